// The outlines read from a text: each entry as "depth:text@offset", for
// pages, stylesheets and scripts.
#include "frames/outline/Outline.h"

#include <QtTest>

using namespace Orvane;

namespace {

QString Shown(const std::vector<TOutlineItem>& Items)
{
    // Joined into one string, so a single compare covers depth, text, offset and order together;
    // an outline with no entries gives the empty string that the row "nothing" expects.
    QStringList Out;
    for (const TOutlineItem& I : Items)
        Out << QStringLiteral("%1:%2@%3").arg(I.Depth).arg(QString::fromStdString(I.Text)).arg(I.Position);
    return Out.join(QStringLiteral(" | "));
}

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name plus "_data" has added. The
// three pairs differ in the text they feed and the reader they call; the expected form is the
// same.
class TestOutline : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void Page_data()
    {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<QString>("Outline");
        // Each heading here takes 10 bytes, so the offsets 0, 10, 20 are where the "<" of each
        // start tag stands. D, an h2, closes C and goes back to depth 1 under A.
        QTest::newRow("headings nest by level") << "<h1>A</h1><h2>B</h2><h3>C</h3><h2>D</h2><h1>E</h1>"
                                                << "0:A@0 | 1:B@10 | 2:C@20 | 1:D@30 | 0:E@40";
        // Depth counts the headings still open above, not the level's number: the h3 is at 1
        // straight under the h1, and the h2 after it closes the h3 and takes 1 as well.
        QTest::newRow("a skipped level nests once") << "<h1>A</h1><h3>B</h3><h2>C</h2>"
                                                    << "0:A@0 | 1:B@10 | 1:C@20";
        // Tags inside the heading are dropped, character references decoded, the line break with
        // its two spaces becomes one space, and the leading space goes.
        QTest::newRow("heading text as read") << "<h2> Caf&eacute; <em>&amp;</em>\n  &#x263A;</h2>"
                                              << "0:Caf\u00e9 & \u263a@0";
        QTest::newRow("empty heading by its name") << "<h3><img src=a></h3>"
                                                   << "0:h3@0";
        QTest::newRow("landmarks hold what is in them")
            << "<header><h1>T</h1></header><nav id=menu></nav><main><h2>M</h2></main><footer></footer>"
            << "0:header@0 | 1:T@8 | 0:nav #menu@27 | 0:main@46 | 1:M@52 | 0:footer@69";
        // The first section has neither an id nor a heading and gets no entry, but its 20 bytes
        // still count in the offsets. The article has no id and is listed for the h2 in it.
        QTest::newRow("sections count with an id or a heading")
            << "<section>x</section><section id=s>y</section><article><h2>A</h2></article>"
            << "0:section #s@20 | 0:article@45 | 1:A@54";
        // An empty id is as good as none: the span is left out.
        QTest::newRow("ids of any element, nested by element")
            << "<div id=\"outer\"><p id='in'>t</p></div><span id=\"\">e</span>"
            << "0:div #outer@0 | 1:p #in@16";
        // The paragraphs are siblings of the headings in the markup, yet each is put one deeper
        // than the heading before it: x at 1 under A, y at 2 under B.
        QTest::newRow("a heading holds what follows it up to the next")
            << "<h1>A</h1><p id=a>x</p><h2>B</h2><p id=b>y</p>"
            << "0:A@0 | 1:p #a@10 | 1:B@23 | 2:p #b@33";
        // The paragraph comes after N but is back at depth 0, as N was open only as long as the
        // nav around it.
        QTest::newRow("the end of a landmark ends its headings' reach") << "<nav><h2>N</h2></nav><p id=after></p>"
                                                                        << "0:nav@0 | 1:N@5 | 0:p #after@21";
        QTest::newRow("markup in comments and scripts is not read")
            << "<!-- <h1>no</h1> --><script>var s = '<h1 id=x>';</script><h1>yes</h1>"
            << "0:yes@57";
        // A div cannot be inside a p, so its start tag ends the open paragraph. Without that rule
        // it would be listed at depth 1 under p #a.
        QTest::newRow("an implied end of a paragraph") << "<p id=a>one<div id=b>two</div>"
                                                       << "0:p #a@0 | 0:div #b@11";
        // 100 letters come back as the first 80 and an ellipsis.
        QTest::newRow("a long heading is cut")
            << ("<h1>" + QString(100, 'w') + "</h1>") << ("0:" + QString(80, 'w') + "\u2026@0");
        QTest::newRow("nothing") << "<p>just text</p>"
                                 << "";
    }
    void Page()
    {
        QFETCH(QString, Text);
        QFETCH(QString, Outline);
        // The view passed on borrows these bytes, so they need a name and must live through the
        // call.
        const QByteArray Bytes = Text.toUtf8();
        QCOMPARE(Shown(HtmlOutline(std::string_view(Bytes.data(), size_t(Bytes.size())))), Outline);
    }

    void Stylesheet_data()
    {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<QString>("Outline");
        // The line break and indent within the selector list are shown as one space. The second
        // rule starts at 17: 16 bytes of the first and a line break.
        QTest::newRow("rules by their selectors") << "a { color: red }\nul > li,\n  p.x { margin: 0 }"
                                                  << "0:a@0 | 0:ul > li, p.x@17";
        QTest::newRow("at-rules with rules in them")
            << "@media (max-width: 600px) { .a { x: y } @supports (display: grid) { .b {} } }\n.c{}"
            << "0:@media (max-width: 600px)@0 | 1:.a@28 | 1:@supports (display: grid)@40 | 2:.b@68 | 0:.c@78";
        // Braces in a string or a comment open and close nothing: the "{" in the import's address,
        // the pair in the comment and the "}" of the content would each upset the nesting if
        // counted.
        QTest::newRow("comments, strings and imports are not rules")
            << "@import url(\"x{.css\");\n/* .no { } */\n.yes::before { content: \"}\" }"
            << "0:.yes::before@37";
        QTest::newRow("keyframes listed, their steps not") << "@keyframes spin { from {} to {} }\n.d{}"
                                                           << "0:@keyframes spin@0 | 0:.d@34";
        // A rule is listed though the text ends before its closing brace, as happens while one is
        // being typed.
        QTest::newRow("an unclosed block") << ".a { color: red"
                                           << "0:.a@0";
    }
    void Stylesheet()
    {
        QFETCH(QString, Text);
        QFETCH(QString, Outline);
        const QByteArray Bytes = Text.toUtf8();
        QCOMPARE(Shown(CssOutline(std::string_view(Bytes.data(), size_t(Bytes.size())))), Outline);
    }

    void Script_data()
    {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<QString>("Outline");
        // The offset is the name's, not the keyword's: "function " takes 9 bytes, so a is at 9.
        // Parameters are left out of the entry.
        QTest::newRow("functions, nested") << "function a() { function b(x) { return 1; } }\nfunction* g() {}"
                                           << "0:a()@9 | 1:b()@24 | 0:g()@55";
        // The "if (x) {}" in the constructor has the shape of a method and must not be listed.
        // "static" and "get" are kept in the text, but the offset is still the name's: 66 for
        // make, where "static" is at 59.
        QTest::newRow("classes and their methods")
            << "class Shape extends Base {\n  constructor() { if (x) {} }\n  static make(a) {}\n  get area() {}\n}"
            << "0:class Shape@6 | 1:constructor()@29 | 1:static make()@66 | 1:get area()@83";
        // The last line has a name and parentheses but no arrow and no function, so n is not
        // listed.
        QTest::newRow("functions held by a name")
            << "const f = function () {};\nlet g = async (a, b) => { return a; };\nvar h = x => x * 2;\nconst n = (1);"
            << "0:f()@6 | 0:g()@30 | 0:h()@69";
        // That yes() is found after all this shows each literal is also left at its right end: one
        // closed too late would swallow it.
        QTest::newRow("strings, templates, comments and expressions are not code")
            << "const s = 'function no() {}'; // function no2() {}\n"
               "const t = `class No { ${ 'function x' } }`; /* class No2 {} */\n"
               "const r = /function no3\\(/g; function yes() {}"
            << "0:yes()@152";
        QTest::newRow("a call is not a method") << "class A { m() { run(1); } }"
                                                << "0:class A@6 | 1:m()@10";
    }
    void Script()
    {
        QFETCH(QString, Text);
        QFETCH(QString, Outline);
        const QByteArray Bytes = Text.toUtf8();
        QCOMPARE(Shown(ScriptOutline(std::string_view(Bytes.data(), size_t(Bytes.size())))), Outline);
    }
};

QTEST_APPLESS_MAIN(TestOutline)
#include "tst_Outline.moc"
