// What the editor control asks of Scintilla through the parts it declares
// or works out itself: a text given to the loader (declared by hand, as
// Scintilla's ILoader) is what the editor then holds, byte for byte, as a
// fresh document; and the scroll width it sets before the first paint is
// never narrower than Scintilla draws the line, whatever bytes it holds.
#include "platform/editor/Memo.h"

#include <QtTest>

#include <string>

using namespace Orvane;
using Sci = QsciScintillaBase;

namespace {

// Every byte value, with line breaks of each kind among them.
std::string AllBytes()
{
    std::string S;
    for (int I = 0; I < 256; ++I) S += char(I);
    return S + "\r\n\r\r\n\n";
}

// Lines as Scintilla counts them: CR LF, a lone CR and a lone LF each end
// one.
long LinesIn(const std::string& S)
{
    long Lines = 1;
    for (size_t I = 0; I < S.size(); ++I) {
        if (S[I] == '\r' && I + 1 < S.size() && S[I + 1] == '\n') ++I;
        if (S[I] == '\r' || S[I] == '\n') ++Lines;
    }
    return Lines;
}

std::string Held(const TMemo& M)
{
    return std::string(M.CharacterPointer(), M.TextLength());
}

} // namespace

class TestMemoScintilla : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void loaderGivesTheTextAsItIs_data()
    {
        QTest::addColumn<QByteArray>("Text");
        QTest::addColumn<int>("Piece"); // bytes per Append; 0: all at once
        QTest::newRow("nothing") << QByteArray() << 0;
        QTest::newRow("one line") << QByteArray("<p>one</p>") << 0;
        QTest::newRow("every byte, whole") << QByteArray::fromStdString(AllBytes()) << 0;
        QTest::newRow("every byte, one at a time") << QByteArray::fromStdString(AllBytes()) << 1;
        QTest::newRow("CR LF split between pieces") << QByteArray("a\r\nb\r\nc") << 2;
        // Past the size below which a document keeps a style byte per
        // character.
        QTest::newRow("past the colouring limit")
            << QByteArray(int(TMemo::ColouringLimit) + 4096, 'x').append("\r\nend") << (1 << 20);
    }
    void loaderGivesTheTextAsItIs()
    {
        QFETCH(QByteArray, Text);
        QFETCH(int, Piece);
        const std::string Bytes = Text.toStdString();
        TMemo M;
        const std::string Old = "old text\r\nto be replaced";
        M.SendScintilla(Sci::SCI_ADDTEXT, Old.size(), Old.data());
        QVERIFY(M.SendScintilla(Sci::SCI_CANUNDO));

        auto Loader = M.BeginLoad();
        Loader->Reserve(Bytes.size());
        const size_t Step = Piece > 0 ? size_t(Piece) : std::max<size_t>(Bytes.size(), 1);
        for (size_t At = 0; At < Bytes.size(); At += Step)
            Loader->Append(Bytes.data() + At, std::min(Step, Bytes.size() - At));
        // Until the commit the editor shows what it showed.
        QCOMPARE(Held(M), Old);
        QCOMPARE(Loader->Size(), Bytes.size());
        M.CommitLoad(*Loader);

        QVERIFY(Held(M) == Bytes);
        QCOMPARE(long(M.SendScintilla(Sci::SCI_GETLENGTH)), long(Bytes.size()));
        QCOMPARE(long(M.SendScintilla(Sci::SCI_GETLINECOUNT)), LinesIn(Bytes));
        // A document of its own: nothing to undo, unmodified, caret at the
        // start, and the editor's settings on it.
        QVERIFY(!M.SendScintilla(Sci::SCI_CANUNDO));
        QVERIFY(!M.SendScintilla(Sci::SCI_GETMODIFY));
        QCOMPARE(long(M.SendScintilla(Sci::SCI_GETCURRENTPOS)), 0L);
        QCOMPARE(long(M.SendScintilla(Sci::SCI_GETCODEPAGE)), long(Sci::SC_CP_UTF8));
        QCOMPARE(long(M.SendScintilla(Sci::SCI_GETEOLMODE)), long(Sci::SC_EOL_CRLF));
        const long Options =
            Bytes.size() <= TMemo::ColouringLimit ? Sci::SC_DOCUMENTOPTION_DEFAULT : Sci::SC_DOCUMENTOPTION_STYLES_NONE;
        QCOMPARE(long(M.SendScintilla(Sci::SCI_GETDOCUMENTOPTIONS)), Options);
        // And it edits like any other.
        M.SendScintilla(Sci::SCI_APPENDTEXT, 1, "!");
        QVERIFY(Held(M) == Bytes + "!");
        M.SendScintilla(Sci::SCI_UNDO);
        QVERIFY(Held(M) == Bytes);
    }

    void loadNotCommittedChangesNothing()
    {
        TMemo M;
        M.SendScintilla(Sci::SCI_ADDTEXT, 4, "kept");
        {
            auto Loader = M.BeginLoad();
            Loader->Reserve(5);
            Loader->Append("never", 5);
        }
        QCOMPARE(Held(M), std::string("kept"));
        QVERIFY(M.SendScintilla(Sci::SCI_CANUNDO));
    }

    void scrollWidthCoversTheLine_data()
    {
        QTest::addColumn<QByteArray>("Unit");
        QTest::newRow("ASCII") << QByteArray("<p>text</p>");
        QTest::newRow("tabs") << QByteArray("\ta\t\tb");
        QTest::newRow("two-byte letters") << QByteArray("h\xc3\xa9");
        QTest::newRow("wide characters") << QByteArray("\xe4\xb8\xad\xe6\x96\x87");
        QTest::newRow("emoji") << QByteArray("\xf0\x9f\x98\x80");
        QTest::newRow("control characters") << QByteArray("\x01\x1b\x7f");
        QTest::newRow("lead without its trail bytes") << QByteArray("\xe3"
                                                                    "ab");
        QTest::newRow("trail bytes alone") << QByteArray("\x80\xbf");
        QTest::newRow("overlong") << QByteArray("\xc0\x80\xe0\x80\x80");
        QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80");
        QTest::newRow("bytes that start nothing") << QByteArray("\xf8\xff");
        QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80");
    }
    void scrollWidthCoversTheLine()
    {
        QFETCH(QByteArray, Unit);
        const std::string Line = Unit.repeated(40).toStdString();
        TMemo M;
        M.resize(400, 300);
        auto Loader = M.BeginLoad();
        Loader->Reserve(Line.size());
        Loader->Append(Line.data(), Line.size());
        M.CommitLoad(*Loader);
        // Read before any paint: Scintilla widens the range itself only
        // after a paint has met a wider line.
        const long Width = M.SendScintilla(Sci::SCI_GETSCROLLWIDTH);
        const long Drawn =
            M.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0L, long(Line.size())) + M.SendScintilla(Sci::SCI_GETXOFFSET);
        QVERIFY2(Width >= Drawn, qPrintable(QString("scroll width %1, line drawn %2 wide").arg(Width).arg(Drawn)));
    }
};

QTEST_MAIN(TestMemoScintilla)
#include "tst_MemoScintilla.moc"
