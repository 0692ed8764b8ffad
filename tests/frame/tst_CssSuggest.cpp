// What CSS suggests at each kind of place: in a stylesheet's text, and the
// same through the HTML frame's list inside a page's <style> and style="";
// what is put in, the list's keys while typing, and the suggestions given
// to a bare editor in one call.
#include "frames/HtmFrame.h"
#include "frames/css/CssSuggest.h"
#include "frames/css/CssSuggester.h"
#include "frames/suggest/SuggestList.h"
#include "frames/suggest/Suggester.h"
#include "platform/editor/Memo.h"
#include "support/TestSupport.h"
#include "ui_HtmFrame.h"

#include <QtTest>

using namespace Orvane;
using namespace TestSupport;
using S = QsciScintillaBase;
using TKind = TSuggestions::TKind;

Q_DECLARE_METATYPE(TKind)

namespace {

// Where a case's CSS stands.
enum class TWhere { Sheet, Style, Attribute };

// Text with '|' at the caret, taken out.
std::string Unmark(const std::string& Doc, long& Caret)
{
    Caret = long(Doc.find('|'));
    std::string T = Doc;
    T.erase(size_t(Caret), 1);
    return T;
}

// Every one of Among in Found, in that order; none of Not.
bool Holds(const QStringList& Found, const QStringList& Among, const QStringList& Not, QString& Why)
{
    int Last = -1;
    for (const QString& A : Among) {
        const int At = Found.indexOf(A);
        if (At <= Last) {
            Why = A + " in " + Found.mid(0, 12).join(',');
            return false;
        }
        Last = At;
    }
    for (const QString& N : Not)
        if (Found.contains(N)) {
            Why = N + " listed";
            return false;
        }
    return true;
}

} // namespace

class TestCssSuggest : public QObject {
    Q_OBJECT

    std::unique_ptr<THtmFrame> Frame;
    std::unique_ptr<TDir> Dir;
    TMemo* Memo() { return Frame->Form()->HtmMemo; }
    long Sci(unsigned int M, unsigned long W = 0, long L = 0) { return Memo()->SendScintilla(M, W, L); }
    TSuggestList* List() { return Memo()->viewport()->findChild<TSuggestList*>(); }
    bool ListShown() { return List() && List()->isVisible(); }
    QStringList Items()
    {
        QStringList R;
        if (ListShown())
            for (int I = 0; I < List()->Count(); ++I) R << List()->Text(I);
        return R;
    }

    // A document holding Doc (its line breaks CR LF, as a load makes them),
    // the caret where its '|' is.
    void Open(const std::string& Doc)
    {
        std::string Crlf;
        for (char C : Doc) Crlf += C == '\n' ? std::string("\r\n") : std::string(1, C);
        long Caret;
        const std::string Text = Unmark(Crlf, Caret);
        const std::string Path = Dir->Path("page.htm");
        WriteBytes(Path, Text);
        Frame->LoadFile(Path);
        Sci(S::SCI_GOTOPOS, Caret);
        Memo()->setFocus();
    }
    void SetSuggest(bool On)
    {
        TViewOptions O = Frame->ViewOptions();
        O.SuggestAsYouType = On;
        Frame->SetViewOptions(O);
    }
    // The text with its caret, its line breaks as written in Doc.
    std::string Shown()
    {
        std::string T = Memo()->Text();
        T.insert(size_t(Sci(S::SCI_GETCURRENTPOS)), "|");
        std::string Lf;
        for (char C : T)
            if (C != '\r') Lf += C;
        return Lf;
    }

private Q_SLOTS:
    void init()
    {
        Dir = std::make_unique<TDir>();
        Frame = std::make_unique<THtmFrame>();
        Frame->resize(600, 400);
        Frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(Frame.get()));
    }
    void cleanup()
    {
        Frame.reset();
        Dir.reset();
    }

    // Each place in a stylesheet, and the same CSS in a page's <style>
    // and (for a declaration list) in its style="", as the frame lists it.
    void places_data()
    {
        QTest::addColumn<TWhere>("Where");
        QTest::addColumn<QString>("Css");
        QTest::addColumn<TKind>("Kind");
        QTest::addColumn<QString>("Typed");
        QTest::addColumn<QStringList>("Among");
        QTest::addColumn<QStringList>("Not");
        struct TRow {
            const char* Name;
            const char* Css;      // in a stylesheet and a <style>
            const char* Declared; // the same in a style="" (nullptr: not there)
            TKind Kind;
            const char* Typed;
            QStringList Among, Not;
        };
        const TRow Rows[] = {
            {"property names", "p { col| }", "col|", TKind::Property, "col", {"color", "column-count"}, {"display"}},
            {"after a declaration",
             "p { color: red; dis| }",
             "color: red; dis|",
             TKind::Property,
             "dis",
             {"display"},
             {"color"}},
            {"obsolete marked", "p { clip| }", "clip|", TKind::Property, "clip", {"clip  obsolete", "clip-path"}, {}},
            {"values of display",
             "p { display: |",
             "display: |",
             TKind::Value,
             "",
             {"block", "flex", "inline"},
             {"red"}},
            {"values typed",
             "p { display: fl|; }",
             "display: fl|",
             TKind::Value,
             "fl",
             {"flex", "flow-root"},
             {"block"}},
            {"a colour's names", "p { color: rebe|", "color: rebe|", TKind::Value, "rebe", {"rebeccapurple"}, {}},
            {"a kind's and every property's",
             "p { border-style: |",
             "border-style: |",
             TKind::Value,
             "",
             {"dashed", "solid", "initial", "inherit", "var()"},
             {}},
            {"the second word of a value", "p { margin: 0 au|", "margin: 0 au|", TKind::Value, "au", {"auto"}, {}},
            {"custom properties as var()",
             ":root { --main-color: red; --gap: 2px }\np { color: |",
             "--main-color: red; --gap: 2px; color: |",
             TKind::Value,
             "",
             {"--gap", "--main-color"},
             {}},
            {"custom properties in var(",
             ":root { --main-color: red; --gap: 2px }\np { margin: var(--g|",
             "--main-color: red; --gap: 2px; margin: var(--g|",
             TKind::Variable,
             "--g",
             {"--gap"},
             {"--main-color"}},
            {"at-rules", "@me|", nullptr, TKind::AtRule, "@me", {"@media"}, {"@import"}},
            {"at-rules in a rule set",
             "p { color: red }\n@|",
             nullptr,
             TKind::AtRule,
             "@",
             {"@charset", "@font-face", "@media"},
             {}},
            {"pseudo-classes", "a:ho|", nullptr, TKind::PseudoClass, ":ho", {":hover"}, {":active"}},
            {"pseudo-classes, then elements",
             "li:|",
             nullptr,
             TKind::PseudoClass,
             ":",
             {":active", ":hover", "::after"},
             {}},
            {"pseudo-elements", "p::be|", nullptr, TKind::PseudoElement, "::be", {"::before"}, {":hover", "::after"}},
            {"in @media, a selector", "@media print { a:vi|", nullptr, TKind::PseudoClass, ":vi", {":visited"}, {}},
            {"in @media, a rule's block",
             "@media print { a { font-w|",
             nullptr,
             TKind::Property,
             "font-w",
             {"font-weight"},
             {}},
            {"@font-face holds declarations",
             "@font-face { font-fam|",
             nullptr,
             TKind::Property,
             "font-fam",
             {"font-family"},
             {}},
            {"a nested rule's pseudo-class",
             "a { color: red; &:ho|",
             nullptr,
             TKind::PseudoClass,
             ":ho",
             {":hover"},
             {}},
            {"in a comment", "p { /* col| */ }", "/* col| */", TKind::None, "", {}, {}},
            {"in a string", "p { content: \"col|\" }", nullptr, TKind::None, "", {}, {}},
            {"a selector's name", "di|", nullptr, TKind::None, "", {}, {}},
            {"mid-word", "p { col|or: red }", "col|or: red", TKind::None, "", {}, {}},
            {"a number", "p { width: 10|", "width: 10|", TKind::None, "", {}, {}},
        };
        for (const TRow& R : Rows) {
            const QString Css = QString::fromUtf8(R.Css);
            QTest::addRow("%s, stylesheet", R.Name)
                << TWhere::Sheet << Css << R.Kind << QString(R.Typed) << R.Among << R.Not;
            QTest::addRow("%s, <style>", R.Name)
                << TWhere::Style << Css << R.Kind << QString(R.Typed) << R.Among << R.Not;
            if (R.Declared)
                QTest::addRow("%s, style=\"\"", R.Name) << TWhere::Attribute << QString::fromUtf8(R.Declared) << R.Kind
                                                        << QString(R.Typed) << R.Among << R.Not;
        }
    }
    void places()
    {
        QFETCH(TWhere, Where);
        QFETCH(QString, Css);
        QFETCH(TKind, Kind);
        QFETCH(QString, Typed);
        QFETCH(QStringList, Among);
        QFETCH(QStringList, Not);
        QString Why;
        if (Where == TWhere::Sheet) {
            long Caret;
            const std::string Text = Unmark(Css.toStdString(), Caret);
            const TSuggestions Found = Css::SuggestAt(Text, {}, Caret, true);
            QCOMPARE(Found.Kind, Kind);
            if (Kind == TKind::None) return;
            QCOMPARE(QString::fromStdString(Found.Typed), Typed);
            QCOMPARE(Found.From, Caret - long(Typed.toUtf8().size()));
            QStringList Labels;
            for (const TSuggestion* I : Found.Matching()) Labels << QString::fromStdString(I->Label);
            QVERIFY2(Holds(Labels, Among, Not, Why), qPrintable(Why));
            return;
        }
        // The page: the CSS in its place among other markup, the list
        // opened by Ctrl+Space.
        const std::string Page = Where == TWhere::Style
                                     ? "<!DOCTYPE html>\n<html><head><title>t</title><style>\n" + Css.toStdString() +
                                           "\n</style></head>\n<body><p class=\"a\">x</p></body></html>\n"
                                     : "<!DOCTYPE html>\n<html><body>\n<p id=\"x\" style=\"" + Css.toStdString() +
                                           "\">x</p>\n</body></html>\n";
        Open(Page);
        QTest::keyClick(Memo(), Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(ListShown(), Kind != TKind::None);
        if (Kind == TKind::None) return;
        QVERIFY2(Holds(Items(), Among, Not, Why), qPrintable(Why));
    }

    // Outside CSS the page's suggestions are HTML's as before.
    void htmlBesideCss()
    {
        Open("<style>p { color: red }</style><p |>");
        QTest::keyClick(Memo(), Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(Items().contains("class"));
        Open("<p style=\"color: red\" |>");
        QTest::keyClick(Memo(), Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(Items().contains("style"));
        Open("<script>var a = 'p { col|';</script>");
        QTest::keyClick(Memo(), Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(!ListShown());
    }

    // What goes in: a property with its colon, then its values; a function
    // with the caret between its parentheses; a custom property's name
    // closing its var(; nothing that would end a style=""'s quotes.
    void inserts()
    {
        auto First = [](const std::string& Doc, const QString& Label, TWhere Where = TWhere::Sheet) {
            long Caret;
            const std::string Text = Unmark(Doc, Caret);
            Css::TCssRange Range;
            if (Where == TWhere::Attribute) Range = {0, long(Text.size()), Css::TCssRange::TMode::Declarations, '\''};
            const TSuggestions Found = Css::SuggestAt(Text, Range, Caret, true);
            for (const TSuggestion* I : Found.Matching())
                if (QString::fromStdString(I->Label) == Label) return *I;
            return TSuggestion{};
        };
        QCOMPARE(First("p { colo|", "color").Insert, std::string("color: "));
        QCOMPARE(First("p { colo|: red }", "color").Insert, std::string("color"));
        const TSuggestion Url = First("p { background-image: u|", "url()");
        QCOMPARE(Url.Insert, std::string("url()"));
        QCOMPARE(Url.CaretBack, 1);
        QCOMPARE(First(":root { --a: 1 } p { width: var(|", "--a").Insert, std::string("--a)"));
        QCOMPARE(First(":root { --a: 1 } p { width: var(|)", "--a").Insert, std::string("--a"));
        QCOMPARE(First(":root { --a: 1 } p { width: |", "--a").Insert, std::string("var(--a)"));
        const QString Stack = "'Courier New', Courier, monospace";
        QVERIFY(!First("p { font-family: |", Stack).Insert.empty());
        QVERIFY(First("font-family: |", Stack, TWhere::Attribute).Insert.empty());
    }

    // Typing in a <style> and a style="" with the choice on: a property's
    // first letter opens the list, Return takes it and its values follow,
    // a ';' closes it; the list is a window that never has the keys.
    void typing()
    {
        SetSuggest(true);
        Open("<style>\np {| }\n</style>");
        QTest::keyClick(Memo(), Qt::Key_Space);
        QVERIFY(!ListShown()); // no list for a space alone
        QTest::keyClicks(Memo(), "col");
        QVERIFY(ListShown());
        QVERIFY(List()->isWindow());
        QCOMPARE(List()->accessibleName(), QStringLiteral("Suggestions"));
        QCOMPARE(QApplication::focusWidget(), Memo());
        QCOMPARE(List()->Text(0), QStringLiteral("color"));
        QTest::keyClick(Memo(), Qt::Key_Return);
        QCOMPARE(QString::fromStdString(Shown()), QString("<style>\np { color: | }\n</style>"));
        QVERIFY(ListShown());
        QTest::keyClicks(Memo(), "rebecca");
        QCOMPARE(List()->Count(), 1);
        QTest::keyClick(Memo(), Qt::Key_Return);
        QTest::keyClicks(Memo(), ";");
        QVERIFY(!ListShown());
        QCOMPARE(QString::fromStdString(Shown()), QString("<style>\np { color: rebeccapurple;| }\n</style>"));
        // A pseudo-class as its ':' is typed; Escape closes, typing nothing.
        Open("<style>\na|\n</style>");
        QTest::keyClicks(Memo(), ":");
        QVERIFY(Items().contains(":hover"));
        QTest::keyClick(Memo(), Qt::Key_Escape);
        QVERIFY(!ListShown());
        QCOMPARE(QString::fromStdString(Shown()), QString("<style>\na:|\n</style>"));
        // In a style attribute.
        Open("<p style=\"|\">x</p>");
        QTest::keyClicks(Memo(), "marg");
        QVERIFY(ListShown());
        QTest::keyClick(Memo(), Qt::Key_Return);
        QTest::keyClicks(Memo(), "au");
        QTest::keyClick(Memo(), Qt::Key_Return);
        QCOMPARE(QString::fromStdString(Shown()), QString("<p style=\"margin: auto|\">x</p>"));
    }

    // A bare editor given CSS suggestions in one call, with keys of its own.
    void attached()
    {
        TMemo Bare;
        Bare.resize(400, 300);
        Bare.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Bare));
        const std::string Text = "a { text-al }";
        Bare.SendScintilla(S::SCI_SETTEXT, 0UL, Text.c_str());
        Bare.SendScintilla(S::SCI_GOTOPOS, 11);
        Bare.setFocus();
        TSuggester* Suggester = Css::AttachSuggestions(&Bare);
        QTest::keyClick(&Bare, Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(Suggester->Listing());
        QCOMPARE(Suggester->List()->Text(0), QStringLiteral("text-align"));
        QTest::keyClick(&Bare, Qt::Key_Return);
        QCOMPARE(Bare.Text(), std::string("a { text-align:  }"));
        // As you type, after the follow-up list is closed.
        Suggester->SetAsYouType(true);
        QTest::keyClicks(&Bare, "ce");
        QVERIFY(Suggester->Listing());
        QCOMPARE(Suggester->List()->Text(0), QStringLiteral("center"));
        QTest::keyClick(&Bare, Qt::Key_Escape);
        QVERIFY(!Suggester->Listing());
        QCOMPARE(Bare.Text(), std::string("a { text-align: ce }"));
    }
};

QTEST_MAIN(TestCssSuggest)
#include "tst_CssSuggest.moc"
