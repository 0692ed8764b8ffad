// Files in other encodings than UTF-8 through the HTML frame: found, shown
// as text, saved back byte for byte; their line breaks kept when asked.
#include "files/Errors.h"
#include "files/Utf8.h"
#include "files/Utf8Check.h"
#include "frames/HtmFrame.h"
#include "frames/encoding/TextEncoding.h"
#include "platform/editor/Memo.h"
#include "support/TestSupport.h"
#include "ui_HtmFrame.h"

#include <QStringEncoder>
#include <QtTest>

using namespace Orvane;
using namespace TestSupport;

namespace {

QByteArray Declared(const char* Charset, const QByteArray& Body)
{
    return QByteArray("<html><head><meta charset=\"") + Charset + "\"></head>\r\n<body>" + Body + "</body>\r\n";
}

// Every byte that is text in a single-byte encoding, on lines of 16.
QByteArray HighBytes(int From)
{
    // Starting at 0x20 gives 224 bytes on 14 lines, at 0xA0 96 bytes on 6. The range from 0x20
    // takes in '<', '>' and quotes as well, so what it makes is no well-formed markup, just bytes
    // to carry through.
    QByteArray B;
    // The counter is an int because a byte could not reach 256 to end the loop.
    for (int I = From; I < 256; ++I) {
        B += char(I);
        if (I % 16 == 15) B += "\r\n";
    }
    return B;
}

} // namespace

// Most cases run one path: Load writes bytes to a file and opens it in the frame, the caption and
// the editor's text are checked, then Saved writes a second file whose bytes are compared with the
// first. The caption "UTF-8*" stands for a file shown as its bytes. The frame is made anew for
// each row, while the folder D lasts for the whole run, so its two files are overwritten again and
// again.
class TestEncodings : public QObject {
    Q_OBJECT

    std::unique_ptr<THtmFrame> Frame;
    TDir D;
    TMemo* Memo() { return Frame->Form()->HtmMemo; }
    // Goes through a real file, so finding the encoding is part of what is tested. A hint the load
    // raises is not read here: it waits in the frame until TakeFormatHint is called.
    std::string Load(const QByteArray& Bytes)
    {
        WriteBytes(D.Path("in.htm"), Bytes.toStdString());
        Frame->LoadFile(D.Path("in.htm"));
        return Frame->EncodingCaption();
    }
    // Saves under another name than Load's, which leaves in.htm as it was written;
    // reopenAndSaveWithEncoding loads that file again after a save. It writes whatever the frame
    // holds at the time, so it can be called again after an edit.
    QByteArray Saved()
    {
        Frame->SaveFile(D.Path("out.htm"));
        return QByteArray::fromStdString(ReadBytes(D.Path("out.htm")));
    }

private Q_SLOTS:
    // Qt Test runs this before each data row, not just once per function, so no row starts with
    // the document an earlier one loaded.
    void init()
    {
        Frame.reset(new THtmFrame);
        Frame->show();
    }
    // Members are destroyed in reverse order, which would take D before Frame; resetting here lets
    // the frame go while its folder is still there.
    void cleanup() { Frame.reset(); }

    // Characters whose two bytes in UTF-16 are a CR and an LF: the breaks
    // are the text's, never those bytes; an edit undone and saved gives the
    // file back.
    void utf16BreaksAreInTheText_data()
    {
        QTest::addColumn<bool>("LE");
        QTest::addColumn<bool>("Bom");
        QTest::newRow("LE") << true << true;
        QTest::newRow("BE") << false << true;
        QTest::newRow("LE without mark") << true << false;
        QTest::newRow("BE without mark") << false << false;
    }
    void utf16BreaksAreInTheText()
    {
        QFETCH(bool, LE);
        QFETCH(bool, Bom);
        // U+0D0A is the bytes 0D 0A in big-endian and U+0A0D is the same pair in little-endian, so
        // whichever order a row takes, a search for breaks among the raw bytes would find false
        // ones.
        const QString Text = QStringLiteral("<p>\u0d0a\u0a0d\r\n\u0a0d</p>\r\n");
        const QByteArray File = Utf16(Text, LE, Bom);
        QCOMPARE(Load(File), std::string(LE ? "UTF-16 LE" : "UTF-16 BE"));
        QCOMPARE(QString::fromStdString(Memo()->Text()), Text);
        // Two real breaks make three lines, the last one empty.
        QCOMPARE(Memo()->LineCount(), 3);
        Memo()->setFocus();
        // Typing and deleting a letter leaves the text as it was but the document modified, so the
        // save that follows is that of an edited document.
        QTest::keyClick(Memo(), Qt::Key_X);
        QTest::keyClick(Memo(), Qt::Key_Backspace);
        QVERIFY(Frame->Modified());
        QCOMPARE(Saved(), File);
    }

    // A surrogate with no partner is no character: UTF-8 cannot hold it, so
    // the file is shown as bytes and an edit undone gives it back whole.
    void utf16LoneSurrogateIsBytes_data()
    {
        QTest::addColumn<QByteArray>("File");
        // The length is given because the data holds NULs, at which a plain C string would end.
        // The literal is split after \xd8 since a hex escape takes in every hex digit after it,
        // and 'b' is one. Here 00 D8 is U+D800, followed by 'b' where its low half should be.
        QTest::newRow("LE, high") << QByteArray("\xff\xfe<\0p\0>\0a\0\0\xd8"
                                                "b\0<\0/\0p\0>\0\r\0\n\0",
                                                26);
        // 00 DC is U+DC00, the second half of a pair, with no first half before it.
        QTest::newRow("LE, low") << QByteArray("\xff\xfe<\0p\0>\0a\0\0\xdc"
                                               "b\0<\0/\0p\0>\0\r\0\n\0",
                                               26);
        QTest::newRow("BE, high") << QByteArray("\xfe\xff\0<\0p\0>\0a\xd8\0\0b\0<\0/\0p\0>\0\r\0\n", 26);
        // The high surrogate is the last unit, so the text ends while its partner is still
        // awaited. With no mark, the byte order must be found before the fault in the pair can be.
        QTest::newRow("LE without mark, at the end") << QByteArray("<\0p\0>\0a\0\r\0\n\0\0\xd8", 14);
    }
    void utf16LoneSurrogateIsBytes()
    {
        QFETCH(QByteArray, File);
        QCOMPARE(Load(File), std::string("UTF-8*"));
        QVERIFY(Frame->TakeFormatHint().find("bytes") != std::string::npos);
        Memo()->setFocus();
        QTest::keyClick(Memo(), Qt::Key_X);
        // Undo brings the text back, yet the frame is expected to count as modified still, so the
        // comparison below is of a save after editing.
        Memo()->Undo();
        QVERIFY(Frame->Modified());
        QCOMPARE(Saved(), File);
    }

    // Loaded and saved unchanged, a file keeps its bytes; the text shown is
    // the characters.
    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("File");
        QTest::addColumn<QString>("Caption");
        QTest::addColumn<QString>("Shown"); // a part of the text as shown
        // The part looked for is bytes 80, 81 and 82. Windows-1252 gives 81 no character, so it
        // has to show as the control U+0081 for the save to have something to turn back into 81.
        QTest::newRow("windows-1252, every byte")
            << Declared("windows-1252", HighBytes(0x20)) << "windows-1252" << QStringLiteral("\u20ac\u0081\u201a");
        QTest::newRow("ISO-8859-1") << Declared("iso-8859-1", HighBytes(0xa0)) << "ISO-8859-1"
                                    << QStringLiteral("\u00a4\u00a5");
        // Byte A4 tells this encoding from ISO-8859-1: the euro sign here, U+00A4 in the row
        // above. A5 is the yen sign in both.
        QTest::newRow("ISO-8859-15") << Declared("ISO-8859-15", HighBytes(0xa0)) << "ISO-8859-15"
                                     << QStringLiteral("\u20ac\u00a5");
        // The last character is 83 5C, whose second byte is a backslash in ASCII; taking the bytes
        // one at a time would split it.
        QTest::newRow("Shift_JIS") << Declared("Shift_JIS", "\x93\xfa\x96\x7b\x8c\xea \x82\xa0\r\n\x83\x5c")
                                   << "Shift_JIS" << QStringLiteral("\u65e5\u672c\u8a9e \u3042\r\n\u30bd");
        // Sequences of two and four bytes together: 81 30 81 30 is U+0080, and 95 32 82 36 is
        // U+20000, which lies outside the BMP and so takes a surrogate pair in a QString.
        QTest::newRow("GB18030") << Declared("gb18030", "\xd6\xd0\xce\xc4 \x81\x30\x81\x30 \x95\x32\x82\x36")
                                 << "GB18030" << QStringLiteral("\u4e2d\u6587 \u0080 \U00020000");
        const QString Page = QStringLiteral("<p>caf\u00e9 \u20ac \U0001F600</p>\r\n");
        QTest::newRow("UTF-16 LE") << Utf16(Page, true, true) << "UTF-16 LE" << Page;
        QTest::newRow("UTF-16 BE") << Utf16(Page, false, true) << "UTF-16 BE" << Page;
        QTest::newRow("UTF-16 LE without mark") << Utf16(Page, true, false) << "UTF-16 LE" << Page;
        QTest::newRow("UTF-16 BE without mark") << Utf16(Page, false, false) << "UTF-16 BE" << Page;
        // The caption does not tell of the mark; that it is kept shows only in the saved bytes.
        QTest::newRow("UTF-8 with mark") << QByteArray("\xef\xbb\xbf<p>\xc3\xa9</p>\r\n") << "UTF-8"
                                         << QStringLiteral("<p>\u00e9");
    }
    void roundTrip()
    {
        QFETCH(QByteArray, File);
        QFETCH(QString, Caption);
        QFETCH(QString, Shown);
        QCOMPARE(QString::fromStdString(Load(File)), Caption);
        QVERIFY2(QString::fromStdString(Memo()->Text()).contains(Shown), Memo()->Text().c_str());
        // An empty string means that the encoding can hold every character of the text; otherwise
        // it names the first trouble, as in characterTheEncodingLacks.
        QCOMPARE(Frame->SaveLoss(), std::string());
        QCOMPARE(Saved(), File);
    }

    // Encodings whose converter answers with no name of its own: the label
    // it was found by is kept, so the page is read and saved in it, and a
    // letter of it typed is held.
    void encodingsWithoutConverterName_data()
    {
        QTest::addColumn<QByteArray>("File");
        QTest::addColumn<QString>("Caption");
        QTest::addColumn<QString>("Shown");
        QTest::addColumn<QByteArray>("Typed"); // as UTF-8
        QTest::addColumn<QByteArray>("Written");
        // In these three encodings a Thai letter's byte less 0xA0 is its offset from U+0E00: C0
        // gives U+0E20, the first letter shown. The letter typed, U+0E01, is therefore written as
        // A1.
        const QByteArray Thai = "<title>\xc0\xd2\xc9\xd2\xe4\xb7\xc2</title>";
        const QString ThaiShown = QStringLiteral("\u0e20\u0e32\u0e29\u0e32\u0e44\u0e17\u0e22");
        for (const char* Label : {"windows-874", "TIS-620", "ISO-8859-11"})
            QTest::newRow(Label) << Declared(Label, Thai) << Label << ThaiShown << QByteArray("\xe0\xb8\x81")
                                 << QByteArray("\xa1");
        // The letter typed is the first one shown: three bytes in the editor's UTF-8, and the two
        // bytes C4 E3 in the file.
        QTest::newRow("EUC-TW") << Declared("EUC-TW", "\xc4\xe3\xc5\xc6\xea\xbd\xd3\xf7") << "EUC-TW"
                                << QStringLiteral("\u4e2d\u6587\u7db2\u9801") << QByteArray("\xe4\xb8\xad")
                                << QByteArray("\xc4\xe3");
        // The detector names it so.
        const QByteArray Sentence = "\xca\xc7\xd1\xca\xb4\xd5\xa4\xc3\xd1\xba \xc2\xd4\xb9\xb4\xd5\xb5"
                                    "\xe9\xcd\xb9\xc3\xd1\xba\xca\xd9\xe8\xe0\xc7\xe7\xba\xe4\xab\xb5\xec"
                                    "\xa2\xcd\xa7\xe0\xc3\xd2 ";
        // There is no declaration here, so the name can come only from the detector; the sentence
        // is repeated to give it enough text to judge by.
        QTest::newRow("detected TIS-620") << "<p>" + Thai + Sentence.repeated(10) + "</p>\r\n"
                                          << "TIS-620" << ThaiShown << QByteArray("\xe0\xb8\x81") << QByteArray("\xa1");
    }
    void encodingsWithoutConverterName()
    {
        QFETCH(QByteArray, File);
        QFETCH(QString, Caption);
        QFETCH(QString, Shown);
        QFETCH(QByteArray, Typed);
        QFETCH(QByteArray, Written);
        QCOMPARE(QString::fromStdString(Load(File)), Caption);
        QVERIFY2(QString::fromStdString(Memo()->Text()).contains(Shown), Memo()->Text().c_str());
        QCOMPARE(Saved(), File);
        // Appends at the end of the text wherever the caret is, and takes UTF-8 with its length in
        // bytes. The file ends there too, so the second save must be the old bytes followed by
        // Written.
        Memo()->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, Typed.size(), Typed.constData());
        QCOMPARE(Frame->SaveLoss(), std::string());
        QCOMPARE(Saved(), File + Written);
        QCOMPARE(QString::fromStdString(Frame->EncodingCaption()), Caption);
        QVERIFY(std::find(Frame->Encodings().begin(), Frame->Encodings().end(), Caption.toStdString()) !=
                Frame->Encodings().end());
    }

    // A mark, then valid UTF-8, then the page's declaration, then the
    // detector; bytes that no encoding would give back are shown as bytes.
    void detectionOrder_data()
    {
        QTest::addColumn<QByteArray>("File");
        QTest::addColumn<QString>("Caption");
        const QString Declaring = QStringLiteral("<meta charset=\"windows-1252\"><p>\u00e9</p>");
        QTest::newRow("mark beats declaration") << Utf16(Declaring, true, true) << "UTF-16 LE";
        // C3 A9 is valid in both encodings, one letter in UTF-8 and two in windows-1252, so only
        // the order of the tests decides the caption.
        QTest::newRow("UTF-8 beats declaration") << Declared("windows-1252", "caf\xc3\xa9") << "UTF-8";
        QTest::newRow("declaration beats detector") << Declared("ISO-8859-15", "caf\xe9 \xa4") << "ISO-8859-15";
        QTest::newRow("http-equiv") << QByteArray("<META HTTP-EQUIV='Content-Type' CONTENT='text/html; "
                                                  "charset=ISO-8859-1'>\r\n<p>caf\xe9</p>")
                                    << "ISO-8859-1";
        // A search for the first "charset" would stop at Shift_JIS inside the comment; the
        // declaration that counts is the one after it.
        QTest::newRow("declaration in a comment") << QByteArray("<!-- <meta charset=\"Shift_JIS\"> -->"
                                                                "<meta charset=\"iso-8859-15\">caf\xe9")
                                                  << "ISO-8859-15";
        const QByteArray Russian = "\xcf\xf0\xe8\xe2\xe5\xf2, \xec\xe8\xf0! \xdd\xf2\xee \xf1\xf2\xf0\xe0\xed\xe8"
                                   "\xf6\xe0 \xed\xe0 \xf0\xf3\xf1\xf1\xea\xee\xec \xff\xe7\xfb\xea\xe5. ";
        QTest::newRow("detector") << QByteArray("<p>") + Russian.repeated(30) + "</p>"
                                  << "windows-1251";
        // The sentence is 44 bytes, so thirty of them with the paragraph's tags put 1327 bytes
        // before the declaration, past the part that is searched for one. The detector's answer
        // stands.
        QTest::newRow("declaration past 1024 bytes")
            << QByteArray("<p>") + Russian.repeated(30) + "</p><meta charset=\"ISO-8859-15\">"
            << "windows-1251";
        // E9 followed by '<' is no UTF-8 sequence, and the encoding declared is the very one that
        // fails, so the file is shown as bytes.
        QTest::newRow("UTF-8 declared, bytes are not") << Declared("utf-8", "caf\xe9") << "UTF-8*";
        QTest::newRow("control characters") << QByteArray("caf\xe9\x01\x02") << "UTF-8*";
        // Seven bytes: the mark, two whole units, and half of a third.
        QTest::newRow("odd UTF-16") << QByteArray("\xff\xfe<\0p\0>", 7) << "UTF-8*";
    }
    void detectionOrder()
    {
        QFETCH(QByteArray, File);
        QFETCH(QString, Caption);
        QCOMPARE(QString::fromStdString(Load(File)), Caption);
        // Whatever it was found to be, the file comes back as it was.
        QCOMPARE(Saved(), File);
    }

    // A page whose declaration was read in ASCII bytes is in no encoding of
    // two or four bytes a character, whatever it names: as a browser takes
    // it, such a declaration means UTF-8, and bytes that are not UTF-8 are
    // found as if it declared nothing.
    void declaredWideUnicode_data()
    {
        QTest::addColumn<QByteArray>("Label");
        QTest::addColumn<QByteArray>("Body");
        QTest::addColumn<QString>("Caption");
        // The literal is split after \xe9 and \xe7 because the 'e' and 'a' that follow are hex
        // digits and would be read into the escape.
        const QByteArray French = "<p>Caf\xe9 cr\xe8me br\xfbl\xe9"
                                  "e, \xe0 la fran\xe7"
                                  "aise.</p>\r\n";
        for (const char* Label : {"utf-16", "UTF-16", "utf-16le", "utf-16be", "utf-32", "utf-32le", "ucs-2", "ucs-4",
                                  "unicode", "iso-10646-ucs-2", "unicodefffe", "unicodefeff", "csUnicode"})
            QTest::newRow(Label) << QByteArray(Label) << French << "ISO-8859-1";
        QTest::newRow("utf-16, UTF-8") << QByteArray("utf-16") << QByteArray("<p>caf\xc3\xa9</p>\r\n") << "UTF-8";
        // The spaces inside the quotes must not hide the label, and a body of plain ASCII is valid
        // UTF-8 already.
        QTest::newRow("utf-16, ASCII") << QByteArray(" utf-16 ") << QByteArray("<p>cafe</p>\r\n") << "UTF-8";
    }
    void declaredWideUnicode()
    {
        QFETCH(QByteArray, Label);
        QFETCH(QByteArray, Body);
        QFETCH(QString, Caption);
        // An even number of bytes, which UTF-16 would read.
        for (const QByteArray& Space : {QByteArray(), QByteArray(" ")}) {
            // With and without the space the file's length differs by one, so one of the two is
            // even whatever the label's length. The second pass loads over a document that was
            // changed in the first.
            const QByteArray File = "<meta charset=\"" + Label + "\">" + Space + Body;
            QCOMPARE(QString::fromStdString(Load(File)), Caption);
            QCOMPARE(Saved(), File);
            // A letter typed is one byte.
            Memo()->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, 1, "x");
            // One byte more shows that the file is not being written in units of two or four.
            QCOMPARE(Saved(), File + "x");
        }
    }

    // A file that is no text (compressed data, an image, UTF-32) is shown as
    // its bytes, told of, and saved as it was, its line-break bytes and all,
    // whatever the breaks are set to; read in an encoding chosen for it, the
    // same.
    void notTextKeepsItsBytes_data()
    {
        QTest::addColumn<QByteArray>("File");
        QTest::addColumn<QString>("Encoding"); // read in; empty: found
        QByteArray Gzip("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10);
        // 73 is odd, so each run of 256 steps goes through all byte values once: 11, 84, 157 and
        // so on. 2048 steps hold every value eight times, among them NULs, controls and stray
        // break bytes.
        for (int I = 0; I < 2048; ++I) Gzip += char((I * 73 + 11) & 0xff);
        // Read as breaks these are LF, CR LF and CR. Made CR LF they would grow from four bytes to
        // six, so any normalising shows in the saved file.
        Gzip += "\n\r\n\r";
        const QByteArray Png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0\x1f\xf3\xff"
                             "a\n",
                             34);
        // Eight characters of four bytes, each byte below 0x80, so a check for UTF-8 alone would
        // pass it; it is the NULs that show it to be no text.
        const QByteArray Utf32("<\0\0\0p\0\0\0>\0\0\0a\0\0\0\n\0\0\0b\0\0\0\r\0\0\0\n\0\0\0", 32);
        const QByteArray Controls = "\x01\x02\x03\x04"
                                    "a\nb\x05\x06\x0e\x0f\nc\rd\n";
        QTest::newRow("gzip") << Gzip << QString();
        QTest::newRow("gzip read as ISO-8859-1") << Gzip << "ISO-8859-1";
        QTest::newRow("gzip read as UTF-8") << Gzip << "UTF-8";
        QTest::newRow("PNG") << Png << QString();
        QTest::newRow("UTF-32 LE, valid UTF-8") << Utf32 << QString();
        QTest::newRow("controls, valid UTF-8") << Controls << QString();
        QTest::newRow("controls read as windows-1252") << Controls << "windows-1252";
    }
    void notTextKeepsItsBytes()
    {
        QFETCH(QByteArray, File);
        QFETCH(QString, Encoding);
        // Both settings run in one frame, and the setting is made before the load because the
        // breaks are dealt with as the file is read.
        for (const bool Keep : {false, true}) {
            Frame->SetKeepLineBreaks(Keep);
            QCOMPARE(Load(File), std::string("UTF-8*"));
            // Taking the hint clears it, so the one read after ReloadWithEncoding below must come
            // from that reload.
            const std::string Hint = Frame->TakeFormatHint();
            QVERIFY2(Hint.find("does not look like text") != std::string::npos, Hint.c_str());
            if (!Encoding.isEmpty()) {
                Frame->ReloadWithEncoding(Encoding.toStdString());
                // Choosing UTF-8 cannot make the gzip bytes valid, so the caption keeps its star;
                // a single-byte encoding takes every byte and gives its own name.
                QCOMPARE(QString::fromStdString(Frame->EncodingCaption()),
                         Encoding == "UTF-8" ? QStringLiteral("UTF-8*") : Encoding);
                const std::string Again = Frame->TakeFormatHint();
                QVERIFY2(Again.find("does not look like text") != std::string::npos, Again.c_str());
            }
            // The text equals the file only when shown as bytes. Read as ISO-8859-1, each byte
            // from 80 up is two bytes of UTF-8 in the editor.
            if (Frame->EncodingCaption() == "UTF-8*") QCOMPARE(QByteArray::fromStdString(Memo()->Text()), File);
            Memo()->setFocus();
            // Goes to the end first, so that the letter is typed and undone right after the file's
            // last break bytes, where a change to them would be easiest to cause.
            QTest::keyClick(Memo(), Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(Memo(), Qt::Key_X);
            Memo()->Undo();
            QVERIFY(Frame->Modified());
            QCOMPARE(Saved(), File);
        }
    }

    // A character the encoding cannot hold: the save refuses it and says
    // which; in UTF-8 it goes, and the page's declaration is told of.
    void characterTheEncodingLacks()
    {
        Load(Declared("windows-1252", "caf\xe9"));
        Memo()->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, 5, "\r\n\xe4\xb8\xad");
        QCOMPARE(Frame->SaveLoss(), std::string("line 4 holds \"\xe4\xb8\xad\" (U+4E2D)"));
        const auto [Kind, Message] = Raised([&] { Frame->SaveFile(D.Path("lost.htm")); });
        QCOMPARE(Kind, std::string("EConvertError"));
        // The refusal must leave no file behind, not even an empty or partly written one.
        QVERIFY(!Exists(D.Path("lost.htm")));
        QVERIFY(Frame->Modified());
        // Drops any hint still waiting, so that the one checked at the end is the save's own.
        Frame->TakeFormatHint();
        Frame->SetSaveEncoding(Encodings::Utf8);
        QCOMPARE(Frame->SaveLoss(), std::string());
        // The é goes from E9 to C3 A9 while the declaration stays as it was: changing it has to be
        // asked for with SetDeclarationChange.
        QCOMPARE(Saved(), Declared("windows-1252", "caf\xc3\xa9") + "\r\n\xe4\xb8\xad");
        QCOMPARE(Frame->EncodingCaption(), std::string("UTF-8"));
        QCOMPARE(Frame->TakeFormatHint(), std::string("Saved as UTF-8: the page still declares charset=windows-1252"));
    }

    // The declaration changed for a save goes with a save that fails; one
    // that is done writes it. A new encoding chosen meanwhile forgets it.
    void declarationChangeGoesWithTheSave()
    {
        const QByteArray File = Declared("windows-1252", "caf\xe9");
        Load(File);
        const std::string Text = Memo()->Text();
        Frame->SetSaveEncoding(Encodings::Utf8);
        QCOMPARE(Frame->DeclarationToChange(), std::string("windows-1252"));
        Frame->SetDeclarationChange(true);
        // The folder does not exist, so the file cannot be created. The declaration's change was
        // asked for before this, and the next check wants the editor's text without it.
        const auto [Kind, Message] = Raised([&] { Frame->SaveFile(D.Path("no folder/out.htm")); });
        QCOMPARE(Kind, std::string("EFCreateError"));
        QCOMPARE(Memo()->Text(), Text);
        // Asked for again, since the failed save used up the request; then another encoding is
        // chosen, which must drop it. The save below would show a changed declaration otherwise.
        // E9 is é in ISO-8859-15 too, so its bytes match the original file.
        Frame->SetDeclarationChange(true);
        Frame->SetSaveEncoding("ISO-8859-15");
        QCOMPARE(Saved(), Declared("windows-1252", "caf\xe9"));
        Frame->SetSaveEncoding(Encodings::Utf8);
        Frame->SetDeclarationChange(true);
        // Both go together: the declaration now names UTF-8 and é is two bytes. Page and encoding
        // then agree, so nothing is left to change and no hint is given.
        QCOMPARE(Saved(), Declared("UTF-8", "caf\xc3\xa9"));
        QCOMPARE(Frame->DeclarationToChange(), std::string());
        QCOMPARE(Frame->TakeFormatHint(), std::string());
    }

    void reopenAndSaveWithEncoding()
    {
        // Nothing is declared, and A4 E9 is not UTF-8, so the load has to guess. A4 is the euro
        // sign only once ISO-8859-15 is chosen.
        const QByteArray File = "<p>\xa4\xe9</p>\r\n";
        Load(File);
        Frame->ReloadWithEncoding("ISO-8859-15");
        QCOMPARE(Frame->EncodingCaption(), std::string("ISO-8859-15"));
        QCOMPARE(QString::fromStdString(Memo()->Text()), QStringLiteral("<p>\u20ac\u00e9</p>\r\n"));
        QVERIFY(!Frame->Modified());
        // A choice of UTF-8 that the bytes do not bear out shows them as bytes. Choosing
        // ISO-8859-15 again after it gives the euro sign back, so the detour loses nothing.
        Frame->ReloadWithEncoding(Encodings::Utf8);
        QCOMPARE(Frame->EncodingCaption(), std::string("UTF-8*"));
        QCOMPARE(QByteArray::fromStdString(Memo()->Text()), File);
        Frame->ReloadWithEncoding("ISO-8859-15");
        Frame->SetSaveEncoding(Encodings::Utf16BE);
        // The file had no mark, but saving in a UTF-16 chosen for it writes one.
        QCOMPARE(Saved(), Utf16(QStringLiteral("<p>\u20ac\u00e9</p>\r\n"), false, true));
        QCOMPARE(Frame->EncodingCaption(), std::string("UTF-16 BE"));
        // The next load finds the encoding again.
        Frame->LoadFile(D.Path("in.htm"));
        QVERIFY(Frame->EncodingCaption() != "ISO-8859-15");
        QVERIFY(Frame->Encodings().size() >= 6);
    }

    void lineBreaks_data()
    {
        QTest::addColumn<bool>("Keep");
        QTest::addColumn<QByteArray>("File");
        QTest::addColumn<QByteArray>("Saved"); // after an Enter typed at the end
        QTest::addColumn<QString>("Caption");
        QTest::addColumn<bool>("Hint");
        QTest::newRow("LF, not kept") << false << QByteArray("a\nb") << QByteArray("a\r\nb\r\n") << "CR LF" << false;
        QTest::newRow("LF kept") << true << QByteArray("a\nb") << QByteArray("a\nb\n") << "LF" << false;
        QTest::newRow("CR LF kept") << true << QByteArray("a\r\nb") << QByteArray("a\r\nb\r\n") << "CR LF" << false;
        // One CR LF against two LFs: LF wins, the odd break is made LF too, and the hint tells of
        // the change. The next row is the same with the numbers turned round.
        QTest::newRow("mixed, mostly LF")
            << true << QByteArray("a\r\nb\nc\nd") << QByteArray("a\nb\nc\nd\n") << "LF" << true;
        QTest::newRow("mixed, mostly CR LF")
            << true << QByteArray("a\nb\r\nc\r\nd") << QByteArray("a\r\nb\r\nc\r\nd\r\n") << "CR LF" << true;
        QTest::newRow("windows-1252 LF kept") << true << Declared("windows-1252", "\xe9").replace("\r\n", "\n")
                                              << Declared("windows-1252", "\xe9").replace("\r\n", "\n") + "\n"
                                              << "LF" << false;
        // The hint here is for the bytes that are not UTF-8, not for the breaks. Unlike a file
        // that is no text at all, this one still has its breaks made CR LF.
        QTest::newRow("not UTF-8, LF, not kept") << false << QByteArray("<meta charset=utf-8>a\xff\nb")
                                                 << QByteArray("<meta charset=utf-8>a\xff\r\nb\r\n") << "CR LF" << true;
        QTest::newRow("not UTF-8, LF kept") << true << QByteArray("<meta charset=utf-8>a\xff\nb")
                                            << QByteArray("<meta charset=utf-8>a\xff\nb\n") << "LF" << true;
        QTest::newRow("UTF-16 LF kept") << true << Utf16(QStringLiteral("a\nb"), true, true)
                                        << Utf16(QStringLiteral("a\nb\n"), true, true) << "LF" << false;
    }
    void lineBreaks()
    {
        QFETCH(bool, Keep);
        QFETCH(QByteArray, File);
        // This local hides the method of the same name, hence this->Saved() at the end.
        QFETCH(QByteArray, Saved);
        QFETCH(QString, Caption);
        QFETCH(bool, Hint);
        Frame->SetKeepLineBreaks(Keep);
        Load(File);
        QCOMPARE(QString::fromStdString(Frame->LineBreakCaption()), Caption);
        QCOMPARE(!Frame->TakeFormatHint().empty(), Hint);
        QCOMPARE(Frame->TakeFormatHint(), std::string()); // told once
        Memo()->setFocus();
        QTest::keyClick(Memo(), Qt::Key_End, Qt::ControlModifier);
        // The break typed must be of the file's kind: a lone LF where LF was kept, CR LF
        // elsewhere.
        QTest::keyClick(Memo(), Qt::Key_Return);
        QCOMPARE(this->Saved(), Saved);
    }
    // The one rule for a UTF-8 sequence, the check that reads bytes in
    // pieces, and Qt's own decoder say the same of every run of up to four
    // bytes from those at the rule's edges.
    void utf8RuleAgreesWithTheCheckAndQt()
    {
        const unsigned char Edges[] = {0x00, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1,
                                       0xC2, 0xDF, 0xE0, 0xE1, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF};
        const size_t N = sizeof Edges;
        // Twenty edges in runs of one to four make 20 + 400 + 8000 + 160000 = 168420 cases.
        for (size_t Count = 1; Count <= 4; ++Count) {
            size_t Runs = 1;
            for (size_t K = 0; K < Count; ++K) Runs *= N;
            for (size_t Run = 0; Run < Runs; ++Run) {
                unsigned char B[4];
                // Run is read as a number in base 20, lowest digit first, each digit picking an
                // edge. With Count 2, run 23 has the digits 3 and 1, which gives 8F 7F.
                for (size_t K = 0, R = Run; K < Count; ++K, R /= N) B[K] = Edges[R % N];
                bool ByRule = true;
                for (size_t I = 0; I < Count && ByRule;) {
                    const int Length = Utf8SequenceLength(B + I, Count - I);
                    ByRule = Length > 0;
                    I += size_t(Length);
                }
                TUtf8Check Check;
                // Finish is needed because a run may stop inside a sequence, such as E0 A0, where
                // no byte fed so far is wrong.
                const bool ByCheck = Check.Feed(reinterpret_cast<const char*>(B), Count) && Check.Finish();
                const QByteArray Bytes(reinterpret_cast<const char*>(B), qsizetype(Count));
                // Qt puts U+FFFD for what it cannot decode, so bad bytes do not come back the
                // same. It also drops a leading EF BB BF; BB is not among the edges, and adding it
                // would make Qt seem to disagree.
                const bool ByQt = QString::fromUtf8(Bytes).toUtf8() == Bytes;
                // Only a run that is one whole character has a single code to compare: C2 80 must
                // give U+0080 from both.
                if (ByRule && Utf8SequenceLength(B, Count) == int(Count))
                    QCOMPARE(uint(Utf8Code(B, int(Count))), QString::fromUtf8(Bytes).toUcs4().value(0));
                if (ByRule != ByCheck || ByRule != ByQt)
                    QFAIL(qPrintable(QStringLiteral("%1: rule %2, check %3, Qt %4")
                                         .arg(QString::fromLatin1(Bytes.toHex(' ')))
                                         .arg(ByRule)
                                         .arg(ByCheck)
                                         .arg(ByQt)));
            }
        }
    }
};

QTEST_MAIN(TestEncodings)
#include "tst_Encodings.moc"
