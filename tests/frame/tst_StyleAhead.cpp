// A large coloured page is styled ahead after its load, while the editor is
// idle: a jump to its end then shows the colours the lexer gives when it
// styles from the start, whether the styling ahead has reached it or not,
// and the styling stops at the first edit.
#include "platform/editor/Memo.h"

#include <QtTest>

#include <string>

using namespace Orvane;
using Sci = QsciScintillaBase;

namespace {

// Past the size from which a page is styled ahead: markup, scripts,
// stylesheets and comments, some spanning lines.
std::string Page()
{
    const std::string Lines[] = {
        "<div class=\"row\"><span style=\"color: red\">Lorem ipsum</span> sit amet</div>\r\n",
        "<script>var total = 0; for (var i = 0; i < 10; i++) {\r\n total += i; }</script>\r\n",
        "<style>p.note { margin: 0 2px; color: #336699 }</style>\r\n",
        "<!-- a comment that runs\r\n on for a while -->\r\n",
    };
    std::string S;
    for (size_t I = 0; S.size() < 3u << 20; ++I) S += Lines[I % 4];
    return S + "<p title=\"end\">The <b>end</b></p>\r\n";
}

void Load(TMemo& M, const std::string& Text)
{
    auto Loader = M.BeginLoad();
    Loader->Reserve(Text.size());
    Loader->Append(Text.data(), Text.size());
    M.CommitLoad(*Loader);
}

// Each byte's style from Start to the end.
std::string Styles(TMemo& M, long Start)
{
    const long End = M.SendScintilla(Sci::SCI_GETLENGTH);
    std::string S;
    for (long P = Start; P < End; ++P) S += char(M.SendScintilla(Sci::SCI_GETSTYLEAT, P));
    return S;
}

// The styles the lexer gives the whole text, styled from its start at once.
std::string Reference(const std::string& Text, long Start)
{
    TMemo M;
    M.SetColouring(true);
    Load(M, Text);
    M.SendScintilla(Sci::SCI_COLOURISE, 0L, -1L);
    return Styles(M, Start);
}

bool StyledToTheEnd(TMemo& M)
{
    return M.SendScintilla(Sci::SCI_GETENDSTYLED) >= M.SendScintilla(Sci::SCI_GETLENGTH);
}

} // namespace

class TestStyleAhead : public QObject {
    Q_OBJECT

    std::string Text = Page();

private Q_SLOTS:
    void endShownInItsColours_data()
    {
        QTest::addColumn<bool>("Idle"); // the styling ahead let run first
        QTest::newRow("right after the load") << false;
        QTest::newRow("styled ahead") << true;
    }
    void endShownInItsColours()
    {
        QFETCH(bool, Idle);
        TMemo M;
        M.resize(600, 400);
        M.SetColouring(true);
        M.show();
        QVERIFY(QTest::qWaitForWindowExposed(&M));
        Load(M, Text);
        M.viewport()->repaint();
        QVERIFY(!StyledToTheEnd(M));
        if (Idle) QTRY_VERIFY_WITH_TIMEOUT(StyledToTheEnd(M), 20000);
        M.setFocus();
        QTest::keyClick(&M, Qt::Key_End, Qt::ControlModifier);
        M.viewport()->repaint();
        QVERIFY(StyledToTheEnd(M));
        const long Start = M.SendScintilla(Sci::SCI_POSITIONFROMLINE, M.SendScintilla(Sci::SCI_GETLINECOUNT) - 40);
        const std::string Shown = Styles(M, Start);
        QCOMPARE(Shown, Reference(Text, Start));
        // The end tag's name is coloured, not plain.
        QVERIFY(Shown[Shown.size() - 4] != 0);
    }

    // Styled ahead, the whole text has the styles of styling from the start.
    void styledAheadAsFromTheStart()
    {
        TMemo M;
        M.resize(600, 400);
        M.SetColouring(true);
        M.show();
        QVERIFY(QTest::qWaitForWindowExposed(&M));
        Load(M, Text);
        QTRY_VERIFY_WITH_TIMEOUT(StyledToTheEnd(M), 20000);
        QCOMPARE(Styles(M, 0) == Reference(Text, 0), true);
    }

    // An edit stops it: the lexer would go through the rest at every key.
    void editStopsIt()
    {
        TMemo M;
        M.resize(600, 400);
        M.SetColouring(true);
        M.show();
        QVERIFY(QTest::qWaitForWindowExposed(&M));
        Load(M, Text);
        M.setFocus();
        QTest::keyClick(&M, Qt::Key_X);
        QTest::qWait(500);
        QVERIFY(!StyledToTheEnd(M));
    }

    // A small page is styled only as far as it is shown, as before.
    void smallPageNotStyledAhead()
    {
        TMemo M;
        M.resize(600, 400);
        M.SetColouring(true);
        M.show();
        QVERIFY(QTest::qWaitForWindowExposed(&M));
        Load(M, Text.substr(Text.size() - (1u << 20)));
        QTest::qWait(500);
        QVERIFY(!StyledToTheEnd(M));
    }
};

QTEST_MAIN(TestStyleAhead)
#include "tst_StyleAhead.moc"
