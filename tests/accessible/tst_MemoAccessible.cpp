// The editor as a screen reader sees it, in process: the text by character
// (multi-byte characters, NUL bytes, bytes that are not UTF-8), offsets both
// ways, pieces of text by character, word and line, the caret, selections,
// and the events that tell of typing, deleting, undo and a load.
#include "frames/HtmFrame.h"
#include "platform/editor/Memo.h"
#include "platform/editor/MemoAccessible.h"
#include "support/TestSupport.h"
#include "ui_HtmFrame.h"

#include <QAccessible>
#include <QInputMethodEvent>
#include <QRandomGenerator>
#include <QtTest>

using namespace Orvane;
using Sci = QsciScintillaBase;

namespace {

// What one event said, copied out while the handler runs, since the event itself belongs to its
// sender. Position counts characters, not bytes; Text stays empty for a caret move.
struct THeard {
    QAccessible::Event Type;
    int Position;
    QString Text;
};
// Global because the update handler is a plain function with nowhere to keep state. Tests empty it
// just before the action they look at.
QList<THeard> GHeard;

// The type decides which class the event is cast to, so each cast must stay under its own case
// label.
void Hear(QAccessibleEvent* E)
{
    switch (E->type()) {
    case QAccessible::TextInserted: {
        auto* T = static_cast<QAccessibleTextInsertEvent*>(E);
        GHeard.append({E->type(), T->changePosition(), T->textInserted()});
        break;
    }
    case QAccessible::TextRemoved: {
        auto* T = static_cast<QAccessibleTextRemoveEvent*>(E);
        GHeard.append({E->type(), T->changePosition(), T->textRemoved()});
        break;
    }
    case QAccessible::TextCaretMoved:
        GHeard.append({E->type(), static_cast<QAccessibleTextCursorEvent*>(E)->cursorPosition(), {}});
        break;
    // Other kinds of event are dropped, so that the lists hold only text changes and caret moves.
    default:
        break;
    }
}

// Caret moves are left out so that a test can count the insertions and removals exactly, in the
// order they came.
QList<THeard> TextEvents()
{
    QList<THeard> Out;
    for (const THeard& H : GHeard)
        if (H.Type != QAccessible::TextCaretMoved) Out.append(H);
    return Out;
}

// Searches from the newest event back. The -1 for "none heard" can't be mistaken for an offset, as
// those start at 0.
int LastCaret()
{
    for (auto I = GHeard.crbegin(); I != GHeard.crend(); ++I)
        if (I->Type == QAccessible::TextCaretMoved) return I->Position;
    return -1;
}

// What the reader is to get for bytes: U+2400 for NUL, U+FFFD for each byte
// outside well-formed UTF-8.
const QString Nul = QString(QChar(0x2400));
const QString Bad = QString(QChar(0xFFFD));

// Typed as a keyboard would, one character a key; a character past U+FFFF
// comes as an input method sends it.
void Type(QWidget* W, const QString& Text)
{
    // Steps through UTF-16 units, where a character past U+FFFF takes two. For "ö😀" the first unit
    // goes out as a key press, then units 1 and 2 together as one commit.
    for (qsizetype I = 0; I < Text.size(); ++I) {
        if (Text.at(I).isHighSurrogate()) {
            QInputMethodEvent E;
            E.setCommitString(Text.mid(I, 2));
            QApplication::sendEvent(W, &E);
            // Skips the low half of the pair, already sent; the loop's own step then moves to the
            // next character.
            ++I;
            continue;
        }
        QTest::sendKeyEvent(QTest::Click, W, Qt::Key_unknown, Text.mid(I, 1), Qt::NoModifier);
    }
}

// A literal's bytes, NULs included.
template <size_t N>
std::string Bytes(const char (&Literal)[N])
{
    // N counts the literal's closing NUL as well: "a\0\0b" has N = 5 and gives 4 bytes. Building
    // the string from the bare pointer would stop at the first NUL and give 1.
    return std::string(Literal, N - 1);
}

// Replaces the whole text. SCI_ADDTEXT takes a length, so NUL bytes go in like any others. This is
// an edit like the rest: a test that counts events must flush and clear GHeard afterwards.
void SetBytes(TMemo& Memo, const std::string& Bytes)
{
    Memo.Clear();
    Memo.SendScintilla(Sci::SCI_ADDTEXT, Bytes.size(), Bytes.data());
}

} // namespace

// Lets QtTest hold std::string in a data column, which keeps raw bytes that a QString could not.
Q_DECLARE_METATYPE(std::string)

class TestMemoAccessible : public QObject {
    Q_OBJECT

    std::unique_ptr<TMemo> Memo;
    // Asked for afresh at each use: init() makes a new memo for every test, and an interface must
    // not be kept past its widget.
    QAccessibleTextInterface* Text() { return QAccessible::queryAccessibleInterface(Memo.get())->textInterface(); }
    // Runs what waits in the event loop, so that anything sent late is in GHeard before a test
    // looks at it or clears it.
    void Flush() { QCoreApplication::processEvents(); }

private Q_SLOTS:
    void initTestCase()
    {
        // Run by session.py: an X server and a D-Bus session with the
        // accessibility bus, the bridge always on; the events come here
        // rather than onto the bus.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
        // Installed once for the whole run, so all the tests share GHeard.
        QAccessible::installUpdateHandler(Hear);
    }
    void init()
    {
        Memo.reset(new TMemo);
        Memo->resize(400, 300);
        Memo->show();
        QVERIFY(QTest::qWaitForWindowExposed(Memo.get()));
        // Last, so that whatever showing the memo raised is not counted in the test.
        GHeard.clear();
    }
    void cleanup() { Memo.reset(); }

    void Characters_data()
    {
        QTest::addColumn<std::string>("Bytes");
        QTest::addColumn<QString>("Expected");
        // CR and LF count as two characters, though they make one line break.
        QTest::newRow("ascii") << std::string("ab\r\ncd") << QString("ab\r\ncd");
        QTest::newRow("two, three and four bytes")
            << std::string("\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80!") << QString::fromUtf8("é€😀!");
        QTest::newRow("NUL bytes") << Bytes("a\0\0b") << "a" + Nul + Nul + "b";
        // Four bytes, four characters: each stray byte gets a mark of its own, and the "z" between
        // them is still read.
        QTest::newRow("lone bytes") << std::string("\xff\x80z\xc3") << Bad + Bad + "z" + Bad;
        // A three-byte sequence that breaks off after two gives two marks, not one for the whole,
        // and the "x" is not swallowed.
        QTest::newRow("cut sequence") << std::string("\xe2\x82x") << Bad + Bad + "x";
        // C0 80 is an overlong form of NUL and ED A0 80 encodes the surrogate U+D800. Neither is
        // well-formed, so the five bytes give five marks.
        QTest::newRow("overlong and surrogate") << std::string("\xc0\x80\xed\xa0\x80") << Bad + Bad + Bad + Bad + Bad;
        // U+FFFE is a noncharacter, but its three bytes are well-formed UTF-8, so it comes through
        // as itself.
        QTest::newRow("noncharacter") << std::string("\xef\xbf\xbe.") << QString(QChar(0xFFFE)) + ".";
        // These bytes would stand for U+110000, one past the last code point, so each of the four
        // is marked.
        QTest::newRow("past U+10FFFF") << std::string("\xf4\x90\x80\x80") << Bad + Bad + Bad + Bad;
        QTest::newRow("long ascii then more")
            << std::string(100, 'x') + "\xc3\xa9" << QString(100, 'x') + QString::fromUtf8("é");
    }
    void Characters()
    {
        QFETCH(std::string, Bytes);
        QFETCH(QString, Expected);
        SetBytes(*Memo, Bytes);
        // Counted in code points, as offsets are. The size of the QString would count UTF-16
        // units: 5 rather than 4 for "é€😀!".
        const int Count = int(Expected.toUcs4().size());
        QCOMPARE(Text()->characterCount(), Count);
        QCOMPARE(Text()->text(0, -1), Expected);
        // Each offset, both ways: the caret put there reads back, and the
        // character there is the one expected.
        const QList<uint> Ucs = Expected.toUcs4();
        // Count itself is included: the caret may stand after the last character, though there is
        // no character to read there.
        for (int O = 0; O <= Count; ++O) {
            Text()->setCursorPosition(O);
            QCOMPARE(Text()->cursorPosition(), O);
            if (O < Count) {
                int S, E;
                QCOMPARE(Text()->textAtOffset(O, QAccessible::CharBoundary, &S, &E),
                         QString::fromUcs4(reinterpret_cast<const char32_t*>(&Ucs[O]), 1));
                QCOMPARE(S, O);
                QCOMPARE(E, O + 1);
            }
        }
    }

    void CountsAsTheEditorDoes()
    {
        // Random bytes, lines of them: the editor's own index and ours agree
        // on every line.
        auto* Random = QRandomGenerator::global();
        for (int Round = 0; Round < 200; ++Round) {
            // From 1 to 199 bytes, so the text is never empty and the data pointer always has
            // something behind it.
            std::string Bytes(size_t(Random->bounded(1, 200)), '\0');
            for (char& C : Bytes) {
                const int Kind = Random->bounded(4);
                // About a quarter of the bytes are line feeds, to make many short lines, and about
                // half are 0x80 or above, to make plenty of broken sequences. The rest may be
                // anything, NUL and CR included.
                C = char(Kind == 0 ? Random->bounded(0x80, 0x100) : Kind == 1 ? '\n' : Random->bounded(0x100));
            }
            SetBytes(*Memo, Bytes);
            // Two ways to the same number: the interface's answer for the document and a count
            // over the raw bytes.
            QCOMPARE(Text()->characterCount(), int(MemoCharacterCount(Bytes.data(), Bytes.size())));
            const long Lines = Memo->SendScintilla(Sci::SCI_GETLINECOUNT);
            for (long L = 0; L < Lines; ++L) {
                const long S = Memo->SendScintilla(Sci::SCI_POSITIONFROMLINE, L);
                // On the last line L + 1 equals the line count, for which the editor gives the end
                // of the document.
                const long E = Memo->SendScintilla(Sci::SCI_POSITIONFROMLINE, L + 1);
                // Where the next line starts less where this one starts, in characters: the line's
                // length with its line break.
                const long Chars =
                    Memo->SendScintilla(Sci::SCI_INDEXPOSITIONFROMLINE, L + 1, Sci::SC_LINECHARACTERINDEX_UTF32) -
                    Memo->SendScintilla(Sci::SCI_INDEXPOSITIONFROMLINE, L, Sci::SC_LINECHARACTERINDEX_UTF32);
                // Counting a line on its own is sound because a CR or LF is never part of a
                // multi-byte sequence, so no character spans two lines.
                QCOMPARE(long(MemoCharacterCount(Bytes.data() + S, size_t(E - S))), Chars);
            }
            QCOMPARE(int(Text()->text(0, -1).toUcs4().size()), Text()->characterCount());
        }
    }

    void Pieces_data()
    {
        QTest::addColumn<int>("Offset");
        QTest::addColumn<int>("Boundary");
        QTest::addColumn<QString>("At");
        QTest::addColumn<QString>("Before");
        QTest::addColumn<QString>("After");
        // Offsets in the text below: "héllo" is 0 to 4, the space 5, "wörld" 6 to 10, CR and LF 11
        // and 12, NUL 13, "x" 14, "€" 15, CR and LF 16 and 17, "end" 18 to 20. The count is 21.
        const int Line = QAccessible::LineBoundary, Word = QAccessible::WordBoundary, Char = QAccessible::CharBoundary;
        // Text: "héllo wörld\r\n" + NUL + "x€\r\nend"
        QTest::newRow("first line") << 2 << Line << QString::fromUtf8("héllo wörld\r\n") << QString()
                                    << Nul + QString::fromUtf8("x€\r\n");
        QTest::newRow("middle line") << 14 << Line << Nul + QString::fromUtf8("x€\r\n")
                                     << QString::fromUtf8("héllo wörld\r\n") << QString("end");
        // Offset 21 is past the last character, yet it still belongs to the last line; nothing
        // follows, so After is empty.
        QTest::newRow("last line, at the end")
            << 21 << Line << QString("end") << Nul + QString::fromUtf8("x€\r\n") << QString();
        // Offset 8 is inside the word, which is found whole from 6 to 11. The pieces beside it are
        // the space and the line break: separators form pieces too.
        QTest::newRow("word") << 8 << Word << QString::fromUtf8("wörld") << QString(" ") << QString("\r\n");
        QTest::newRow("first word") << 0 << Word << QString::fromUtf8("héllo") << QString() << QString(" ");
        QTest::newRow("char after NUL") << 14 << Char << QString("x") << Nul << QString::fromUtf8("€");
    }
    void Pieces()
    {
        QFETCH(int, Offset);
        QFETCH(int, Boundary);
        QFETCH(QString, At);
        QFETCH(QString, Before);
        QFETCH(QString, After);
        // A hex escape takes in every hex digit that follows it, so the letter right after one
        // must not be a to f. Here they are "l" and "r".
        SetBytes(*Memo, Bytes("h\xc3\xa9llo w\xc3\xb6rld\r\n\0x\xe2\x82\xac\r\nend"));
        const auto Type = QAccessible::TextBoundaryType(Boundary);
        int S, E;
        const QString Got = Text()->textAtOffset(Offset, Type, &S, &E);
        QCOMPARE(Got, At);
        // The bounds given back must name the same piece when read as a range, with the end not
        // included.
        QCOMPARE(Text()->text(S, E), At);
        // The offset lies inside its piece, save at the very end of the text, where it may equal
        // the piece's end.
        QVERIFY(S <= Offset && (Offset < E || Offset == Text()->characterCount()));
        QCOMPARE(Text()->textBeforeOffset(Offset, Type, &S, &E), Before);
        QCOMPARE(Text()->textAfterOffset(Offset, Type, &S, &E), After);
    }

    void Selection()
    {
        SetBytes(*Memo, "\xc3\xa9t\xc3\xa9 \xe2\x82\xac");
        QCOMPARE(Text()->selectionCount(), 0);
        // In "été €" characters 1 to 4 are "té ". The first "é" takes two bytes, so the selection
        // starts at byte 2; "t", "é" and the space add 1, 2 and 1, so it ends at byte 6.
        Text()->setSelection(0, 1, 4);
        QCOMPARE(Text()->selectionCount(), 1);
        int S, E;
        Text()->selection(0, &S, &E);
        QCOMPARE(std::make_pair(S, E), std::make_pair(1, 4));
        QCOMPARE(Memo->SendScintilla(Sci::SCI_GETSELECTIONSTART), 2L);
        QCOMPARE(Memo->SendScintilla(Sci::SCI_GETSELECTIONEND), 6L);
        // The caret goes to the end of the selection, given in characters.
        QCOMPARE(Text()->cursorPosition(), 4);
        Text()->removeSelection(0);
        QCOMPARE(Text()->selectionCount(), 0);
    }

    void Editing()
    {
        SetBytes(*Memo, "\xc3\xa9\xc3\xa9");
        auto* Edit = QAccessible::queryAccessibleInterface(Memo.get())->editableTextInterface();
        QVERIFY(Edit);
        // Each step's offsets are for the text the step before left: "éé" becomes "é€é", then
        // "e€é", then "e€".
        Edit->insertText(1, QString::fromUtf8("€"));
        Edit->replaceText(0, 1, "e");
        Edit->deleteText(2, 3);
        QCOMPARE(Memo->Text(), std::string("e\xe2\x82\xac"));
        QCOMPARE(Memo->SendScintilla(Sci::SCI_CANUNDO), 1L);
    }

    // What the reader hears as it happens: offsets in characters, with
    // multi-byte characters and a NUL before the place of the change.
    void EventsOfTypingDeletingAndUndo()
    {
        SetBytes(*Memo, Bytes("\xc3\xa9\0\xe2\x82\xac\n")); // "é", NUL, "€", LF: 4 characters
        // Forgets the edits of the set-up, so that the undo further down can only reach what this
        // test does.
        Memo->SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
        Memo->SendScintilla(Sci::SCI_DOCUMENTEND);
        // Flush first, then clear: the other way round, late events of the set-up would land in
        // the emptied list.
        Flush();
        GHeard.clear();

        Type(Memo.get(), QString::fromUtf8("ö😀"));
        Flush();
        QCOMPARE(TextEvents().size(), 2);
        QCOMPARE(TextEvents()[0].Type, QAccessible::TextInserted);
        // Seven bytes come before the caret, but only 4 characters. The "ö" goes in at 4 and the
        // emoji, one character though two UTF-16 units, at 5, which leaves the caret at 6.
        QCOMPARE(TextEvents()[0].Position, 4);
        QCOMPARE(TextEvents()[0].Text, QString::fromUtf8("ö"));
        QCOMPARE(TextEvents()[1].Position, 5);
        QCOMPARE(TextEvents()[1].Text, QString::fromUtf8("😀"));
        QCOMPARE(LastCaret(), 6);
        QCOMPARE(Text()->text(0, -1), QString::fromUtf8("é") + Nul + QString::fromUtf8("€\nö😀"));

        GHeard.clear();
        // One key press takes all four bytes of the emoji, heard as one removal at the offset
        // where it began.
        QTest::keyClick(Memo.get(), Qt::Key_Backspace);
        Flush();
        QCOMPARE(TextEvents().size(), 1);
        QCOMPARE(TextEvents()[0].Type, QAccessible::TextRemoved);
        QCOMPARE(TextEvents()[0].Position, 5);
        QCOMPARE(TextEvents()[0].Text, QString::fromUtf8("😀"));
        QCOMPARE(LastCaret(), 5);

        // Before the NUL: the offsets of what follows move, and the reader
        // hears where.
        GHeard.clear();
        // Between "é" and the NUL, so Delete takes the NUL and the count drops from 5 to 4.
        Text()->setCursorPosition(1);
        QTest::keyClick(Memo.get(), Qt::Key_Delete);
        Flush();
        QCOMPARE(TextEvents().size(), 1);
        QCOMPARE(TextEvents()[0].Position, 1);
        QCOMPARE(TextEvents()[0].Text, Nul);
        QCOMPARE(Text()->characterCount(), 4);

        // Undo puts back what the last action took, and says so.
        GHeard.clear();
        Memo->SendScintilla(Sci::SCI_UNDO);
        Flush();
        QCOMPARE(TextEvents().size(), 1);
        QCOMPARE(TextEvents()[0].Type, QAccessible::TextInserted);
        QCOMPARE(TextEvents()[0].Position, 1);
        QCOMPARE(TextEvents()[0].Text, Nul);
        QCOMPARE(Text()->text(0, -1), QString::fromUtf8("é") + Nul + QString::fromUtf8("€\nö"));

        // Typing over a selection: the removal, then the insertion, each at
        // the offset it has when it happens.
        GHeard.clear();
        // Characters 2 to 5 are "€", LF and "ö". The "Z" then goes in at 2, where the selection
        // began, and the caret ends at 3.
        Text()->setSelection(0, 2, 5);
        QTest::keyClicks(Memo.get(), "Z");
        Flush();
        QCOMPARE(TextEvents().size(), 2);
        QCOMPARE(TextEvents()[0].Type, QAccessible::TextRemoved);
        QCOMPARE(TextEvents()[0].Position, 2);
        QCOMPARE(TextEvents()[0].Text, QString::fromUtf8("€\nö"));
        QCOMPARE(TextEvents()[1].Type, QAccessible::TextInserted);
        QCOMPARE(TextEvents()[1].Position, 2);
        QCOMPARE(TextEvents()[1].Text, QString("Z"));
        QCOMPARE(LastCaret(), 3);
    }

    void EventsOfALoad()
    {
        TestSupport::TDir Dir;
        const std::string Name = Dir.Path("page.htm");
        TestSupport::WriteBytes(Name, Bytes("<p>\xc3\xa9\0\xe2\x82\xac</p>"));
        THtmFrame Frame;
        Frame.resize(400, 300);
        Frame.show();
        TMemo* M = Frame.Form()->HtmMemo;
        // Gives the load something to replace, so that a removal has to be heard before the
        // insertion.
        SetBytes(*M, "old");
        Flush();
        GHeard.clear();
        Frame.LoadFile(Name);
        Flush();
        auto* T = QAccessible::queryAccessibleInterface(M)->textInterface();
        const QString Loaded = "<p>" + QString::fromUtf8("é") + Nul + QString::fromUtf8("€</p>");
        // The whole load is heard as two changes, the old text out and the new one in, not piece
        // by piece.
        QCOMPARE(TextEvents().size(), 2);
        QCOMPARE(TextEvents()[0].Type, QAccessible::TextRemoved);
        QCOMPARE(TextEvents()[0].Text, QString("old"));
        QCOMPARE(TextEvents()[1].Type, QAccessible::TextInserted);
        QCOMPARE(TextEvents()[1].Position, 0);
        QCOMPARE(TextEvents()[1].Text, Loaded);
        QCOMPARE(T->text(0, -1), Loaded);
        // Three for "<p>", one each for "é", NUL and "€", four for "</p>".
        QCOMPARE(T->characterCount(), 10);
        QCOMPARE(T->cursorPosition(), 0);
        // The index of the new document is there for the next edit.
        M->SendScintilla(Sci::SCI_DOCUMENTEND);
        Flush();
        GHeard.clear();
        QTest::keyClicks(M, "!");
        Flush();
        QCOMPARE(TextEvents().size(), 1);
        QCOMPARE(TextEvents()[0].Position, 10);
        // Characters 9 and 10: the last of the loaded text and the new one, which went in at 10.
        QCOMPARE(T->text(9, 11), QString(">!"));
    }

    // When the reader goes, the index goes with it; it comes back when one
    // asks again.
    void IndexOnlyWhileAReaderIsThere()
    {
        SetBytes(*Memo, "abc");
        QCOMPARE(Text()->characterCount(), 3);
        QCOMPARE(Memo->SendScintilla(Sci::SCI_GETLINECHARACTERINDEX), long(Sci::SC_LINECHARACTERINDEX_UTF32));
        // No flush follows: the index must be gone by the time this call returns.
        QAccessible::setActive(false);
        QCOMPARE(Memo->SendScintilla(Sci::SCI_GETLINECHARACTERINDEX), 0L);
        QAccessible::setActive(true);
        // Typed before the count is asked for, so the 6 must cover the "abc" from before the break
        // as well as the "xyz" after it.
        QTest::keyClicks(Memo.get(), "xyz");
        QCOMPARE(Text()->characterCount(), 6);
        QCOMPARE(Memo->SendScintilla(Sci::SCI_GETLINECHARACTERINDEX), long(Sci::SC_LINECHARACTERINDEX_UTF32));
    }
};

// Makes the main function with its QApplication. The moc include has to come after the class,
// whose Q_OBJECT is in this source file and not in a header.
QTEST_MAIN(TestMemoAccessible)
#include "tst_MemoAccessible.moc"
