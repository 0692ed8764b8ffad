// A file read in pieces of any size gives the editor the same text and
// format as read whole: the pieces may end inside a character of UTF-8,
// UTF-16 (a unit or a surrogate pair) or a multi-byte encoding, or between
// the CR and LF of a break; and the whole file's text is what its bytes
// decode to, or the file is shown as its bytes.
#include "frames/encoding/DocumentRead.h"
#include "frames/encoding/TextEncoding.h"
#include "platform/editor/Memo.h"
#include "support/TestSupport.h"

#include <QtTest>

using namespace Orvane;
using namespace TestSupport;

namespace {

// More than the first piece of a read holds whatever the size of the
// reads, so that the characters after it are read in pieces.
QByteArray Padding()
{
    return "<!--" + QByteArray(int(BinaryHeadBytes), '-') + "-->\r\n";
}

QByteArray Declared(const char* Charset, const QByteArray& Body)
{
    return QByteArray("<html><head><meta charset=\"") + Charset + "\"></head>\r\n" + Padding() + "<body>" + Body +
           "</body>\r\n";
}

QByteArray Utf16Page(const QString& Body, bool LE, bool Bom)
{
    return Utf16(QString::fromLatin1(Padding()) + Body, LE, Bom);
}

struct TRead {
    std::string Text;
    TDocFormat Format;
};

} // namespace

class TestDocumentRead : public QObject {
    Q_OBJECT

    TDir D;

    TRead Read(const QByteArray& File, const std::string& Encoding, bool Keep, size_t Piece)
    {
        const std::string Path = D.Path("in.htm");
        WriteBytes(Path, File.toStdString());
        TMemo Memo;
        TFileStamp Seen;
        TDocumentRead R = ReadDocument(Memo, Path, Path, Seen, Encoding, Keep, nullptr, Piece);
        Memo.CommitLoad(*R.Loader);
        return {Memo.Text(), R.Format};
    }

private Q_SLOTS:
    void piecesGiveTheWholeText_data()
    {
        QTest::addColumn<QByteArray>("File");
        QTest::addColumn<QString>("Encoding"); // read in; empty: found
        QTest::addColumn<bool>("Keep");        // the breaks most lines have
        QTest::addColumn<QString>("Caption");  // "bytes": shown as its bytes
        QByteArray High;
        for (int I = 0x80; I < 0x100; ++I) High += char(I);
        QTest::newRow("windows-1252") << Declared("windows-1252", High + "\r\n\xe9\r\n") << QString() << false
                                      << "windows-1252";
        QTest::newRow("Shift_JIS") << Declared("Shift_JIS", "\x93\xfa\x96\x7b\x8c\xea \x82\xa0\r\n\x83\x5c\x83\x5c")
                                   << QString() << false << "Shift_JIS";
        QTest::newRow("GB18030, four-byte sequences")
            << Declared("gb18030", "\xd6\xd0\xce\xc4 \x81\x30\x81\x30 \x95\x32\x82\x36\x95\x32\x82\x37") << QString()
            << false << "GB18030";
        QTest::newRow("EUC-KR") << Declared("euc-kr", "\xc7\xd1\xb1\xdb \xc7\xd1\xb1\xdb\r\n\xb0\xa1") << QString()
                                << false << "EUC-KR";
        const QString Page = QStringLiteral("<p>caf\u00e9 \u20ac \U0001F600\U0001F601</p>\r\n\u0d0a\u0a0d");
        QTest::newRow("UTF-16 LE") << Utf16Page(Page, true, true) << QString() << false << "UTF-16LE";
        QTest::newRow("UTF-16 BE without mark") << Utf16Page(Page, false, false) << QString() << false << "UTF-16BE";
        QTest::newRow("UTF-16 LE, lone surrogate")
            << Utf16Page(Page, true, true) + QByteArray("\x3d\xd8 \0", 4) << QString() << false << "bytes";
        QTest::newRow("UTF-16 LE, odd") << Utf16Page(Page, true, true) + "x" << QString() << false << "bytes";
        QTest::newRow("UTF-8, multi-byte")
            << Declared("utf-8", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\r\n\xf0\x9f\x98\x81") << QString() << false
            << "UTF-8";
        QTest::newRow("UTF-8 with bytes that are not")
            << Declared("utf-8", "caf\xc3\xa9 \xe9 \xe2\x82\xac \xf0\x9f\x98\x80\r\n\xf0\x9f\x98") << QString() << false
            << "bytes";
        QTest::newRow("read as UTF-8, bytes that are not")
            << Declared("windows-1252", "caf\xe9 \xe2\x82\xac\r\n") << "UTF-8" << false << "bytes";
        QTest::newRow("read as ISO-8859-15")
            << Declared("windows-1252", "\xa4\xe9\r\n") << "ISO-8859-15" << false << "ISO-8859-15";
        QTest::newRow("Shift_JIS, a sequence that does not come back")
            << Declared("Shift_JIS", "\x93\xfa\x85\x40\x96\x7b") << QString() << false << "bytes";
        QTest::newRow("windows-1252, control character at the end")
            << Declared("windows-1252", "caf\xe9\r\n\x01") << QString() << false << "bytes";
        QTest::newRow("windows-1252, mostly LF")
            << Declared("windows-1252", "a\xe9\nb\nc\r\nd\n\re\n") << QString() << true << "windows-1252";
        QTest::newRow("windows-1252, mostly CR LF")
            << Declared("windows-1252", "\xe9\r\na\r\nb\r\r\nc\n") << QString() << true << "windows-1252";
        QByteArray Binary("\x1f\x8b\x08\x00\0\0\0\0", 8);
        for (int I = 0; I < 9000; ++I) Binary += char((I * 73 + 11) & 0xff);
        QTest::newRow("no text") << Binary << QString() << false << "bytes";
        QTest::newRow("no text, read as ISO-8859-1") << Binary << "ISO-8859-1" << false << "ISO-8859-1";
    }
    void piecesGiveTheWholeText()
    {
        QFETCH(QByteArray, File);
        QFETCH(QString, Encoding);
        QFETCH(bool, Keep);
        QFETCH(QString, Caption);
        const TRead Whole = Read(File, Encoding.toStdString(), Keep, 0);
        QCOMPARE(QString::fromStdString(Whole.Format.Bytes ? "bytes" : Whole.Format.Encoding), Caption);
        const std::string Bytes = File.toStdString();
        if (Whole.Format.Bytes) {
            // Its bytes, breaks made CR LF unless they are UTF-16's or no
            // text's.
            const bool AsTheyAre = Caption == "bytes" && (File.startsWith("\xff\xfe") || File.startsWith("\x1f"));
            QCOMPARE(Whole.Text, AsTheyAre ? Bytes : NormaliseLineBreaks(Bytes));
        } else {
            // UTF-8 is the editor's own: its bytes are the text.
            std::string Text = Bytes, Why;
            bool Bom = false;
            if (Whole.Format.Encoding != Encodings::Utf8)
                QVERIFY(DecodeText(Bytes, Whole.Format.Encoding, Text, Bom, Why));
            QCOMPARE(Whole.Format.Bom, Bom);
            const bool AsTheyAre = Whole.Format.Hint.find("does not look like text") != std::string::npos;
            QCOMPARE(Whole.Text,
                     AsTheyAre ? Text : NormaliseLineBreaks(Text, Whole.Format.LF ? TLineBreak::LF : TLineBreak::CRLF));
        }
        for (const size_t Piece : {1, 2, 3, 5, 7, 64}) {
            const TRead R = Read(File, Encoding.toStdString(), Keep, Piece);
            QCOMPARE(R.Text, Whole.Text);
            QCOMPARE(R.Format.Encoding, Whole.Format.Encoding);
            QCOMPARE(R.Format.Bytes, Whole.Format.Bytes);
            QCOMPARE(R.Format.Bom, Whole.Format.Bom);
            QCOMPARE(R.Format.LF, Whole.Format.LF);
            QCOMPARE(R.Format.Hint, Whole.Format.Hint);
        }
    }
};

QTEST_MAIN(TestDocumentRead)
#include "tst_DocumentRead.moc"
