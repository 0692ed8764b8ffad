// The caret's column, counted on from where it was last asked for: it must
// match a count from the line's start after any mix of typing, deleting,
// undo, caret moves and loads, on lines with multi-byte characters and with
// bytes that are no part of a whole one (a lead without its trail bytes,
// a trail byte alone, bytes that start no sequence).
#include "platform/editor/Memo.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <iterator>

using namespace Orvane;
using Sci = QsciScintillaBase;

class TestMemoColumn : public QObject {
    Q_OBJECT

    static int Truth(const TMemo& M)
    {
        const long Caret = M.SendScintilla(Sci::SCI_GETCURRENTPOS);
        const long Start =
            M.SendScintilla(Sci::SCI_POSITIONFROMLINE, M.SendScintilla(Sci::SCI_LINEFROMPOSITION, Caret));
        return int(M.SendScintilla(Sci::SCI_COUNTCHARACTERS, Start, Caret)) + 1;
    }

private Q_SLOTS:
    void MatchesACountFromTheLineStart()
    {
        TMemo M;
        M.resize(400, 300);
        M.show();
        const std::string Start = "h\xc3\xa9llo \xe2\x82\xac\r\nsecond line\r\n\xf0\x9f\x98\x80 end";
        M.SendScintilla(Sci::SCI_ADDTEXT, Start.size(), Start.data());
        const QStringList Typed = {"a", QString::fromUtf8("é"), QString::fromUtf8("€"), " "};
        const Qt::Key Moves[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_Up, Qt::Key_Down};
        // Put in elsewhere, as bytes: each may complete or break up a
        // sequence it lands beside.
        const char* const Pieces[] = {"x",        "\xc3",     "\xa9", "\xe2\x82",    "\x82\xac",
                                      "\xf0\x9f", "\xc0\x80", "\xff", "\xed\xa0\x80"};
        auto* R = QRandomGenerator::global();
        for (int Step = 0; Step < 400; ++Step) {
            QCOMPARE(M.CaretColumn(), Truth(M));
            switch (R->bounded(7)) {
            case 0:
            case 1:
                QTest::sendKeyEvent(QTest::Click, &M, Qt::Key_unknown, Typed[R->bounded(Typed.size())], Qt::NoModifier);
                break;
            case 2:
                QTest::keyClick(&M, R->bounded(2) ? Qt::Key_Backspace : Qt::Key_Delete);
                break;
            case 3:
                QTest::keyClick(&M, Moves[R->bounded(6)]);
                break;
            case 4:
                M.SendScintilla(R->bounded(2) ? Sci::SCI_UNDO : Sci::SCI_REDO);
                break;
            case 5: {
                // Bytes right at the caret or just after it, where they can
                // join the character before it.
                const long Caret = M.SendScintilla(Sci::SCI_GETCURRENTPOS);
                const long At = std::min(Caret + R->bounded(4), long(M.TextLength()));
                M.SendScintilla(Sci::SCI_INSERTTEXT, uintptr_t(At), Pieces[R->bounded(int(std::size(Pieces)))]);
                break;
            }
            default:
                // A change elsewhere in the text, before or after the caret.
                M.SendScintilla(Sci::SCI_INSERTTEXT, uintptr_t(R->bounded(int(M.TextLength()) + 1)),
                                Pieces[R->bounded(int(std::size(Pieces)))]);
                break;
            }
        }
        M.Clear();
        QCOMPARE(M.CaretColumn(), 1);
    }
};

QTEST_MAIN(TestMemoColumn)
#include "tst_MemoColumn.moc"
