// The tag pairs found at the caret, against those a browser builds; the
// element selected around a place; the names table.
#include "frames/html/HtmlNames.h"
#include "frames/html/TagScanner.h"

#include <QtTest>

using namespace Orvane::Html;

namespace {

// A document with '|' at the caret and '@' just before the partner's '<';
// both marks are taken out.
struct TMarked {
    // The document with the marks removed, which is what the scanner is given.
    std::string Text;
    // Byte offsets into Text; -1 means the mark was not in the document, as for Partner in rows
    // where no partner is expected.
    long Caret = -1, Partner = -1;
};

// Each offset is the length of the text copied so far, so marks met earlier do not shift it.
// "<d|iv>a@</div>" gives "<div>a</div>" with Caret 2 and Partner 6. A row cannot use '|' or '@' as
// document text.
TMarked Unmark(const QString& Doc)
{
    TMarked M;
    for (QChar C : Doc) {
        if (C == '|')
            M.Caret = long(M.Text.size());
        else if (C == '@')
            M.Partner = long(M.Text.size());
        else
            M.Text += C.toLatin1();
    }
    return M;
}

} // namespace

// Most cases are tables: a _data slot lists small documents and the slot of the same name runs
// once for each row. Scanners are made inside the test functions, so no kept places pass from one
// row to another.
class TestTagScanner : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A "pair" row needs its '@', since partner() compares offsets and a missing mark would make
    // it look for -1. The other rows leave '@' out.
    void partner_data()
    {
        // Found: "pair" (the partner at '@'), "alone" (a tag with no
        // partner), "none" (the caret is on no tag's name).
        QTest::addColumn<QString>("Doc");
        QTest::addColumn<QString>("Found");
        // The caret is at 2, inside the name, and the end tag starts at 6.
        QTest::newRow("start to end") << "<d|iv>a@</div>"
                                      << "pair";
        QTest::newRow("end to start") << "@<div>a</d|iv>"
                                      << "pair";
        // The end of the name still counts as on it: the caret is 4, which equals NameEnd.
        QTest::newRow("caret after the name") << "<div|>a@</div>"
                                              << "pair";
        // The lowest offset that counts: caret 1, one past the tag's '<' at 0.
        QTest::newRow("caret just after <") << "<|div>a@</div>"
                                            << "pair";
        // The inner pair has to be matched off first. The first "</div>", at 10, belongs to the
        // inner element; the outer one ends at 16.
        QTest::newRow("nested same name, outer") << "<|div><div></div>@</div>"
                                                 << "pair";
        QTest::newRow("nested same name, inner") << "<div><|div>@</div></div>"
                                                 << "pair";
        QTest::newRow("nested, from the end") << "@<div><div></div></|div>"
                                              << "pair";
        // Names are compared without regard to case, so "<DIV>" pairs with "</div>".
        QTest::newRow("case differs") << "<D|IV>a@</div>"
                                      << "pair";
        // A void element has no end tag, so the caret is on a tag but the following "</div>" is
        // not its partner.
        QTest::newRow("void element") << "<div><|br></div>"
                                      << "alone";
        QTest::newRow("void with slash") << "<|img src=x /></p>"
                                         << "alone";
        // img and br must not be left on the stack of open elements, or "</p>" would meet them
        // before the p.
        QTest::newRow("void skipped in between") << "<|p><img><br>@</p>"
                                                 << "pair";
        // The second li start tag ends the first li. That element is over without an end tag, so
        // there is no partner to report.
        QTest::newRow("li ended by li") << "<ul><|li>a<li>b</ul>"
                                        << "alone";
        // The other side of the rule above: the end tag belongs to the li still open, at 9, not to
        // the first one at 4.
        QTest::newRow("last li paired") << "<ul><li>a@<li>b</|li></ul>"
                                        << "pair";
        // "</ul>" closes the li still open inside it and reaches the ul at 0.
        QTest::newRow("ul past open li") << "@<ul><li>a<li>b</|ul>"
                                         << "pair";
        // A div cannot stand in a p, so its start tag ends the p. The "</p>" at the end comes too
        // late to be the partner.
        QTest::newRow("p ended by div") << "<|p>a<div>b</div></p>"
                                        << "alone";
        QTest::newRow("stray </p> after div") << "<p>a<div>b</div></|p>"
                                              << "alone";
        // In tables a new cell ends the open cell, and the next row shows a new row ending both
        // the open cell and its row.
        QTest::newRow("td ended by td") << "<table><tr><|td>a<td>b</table>"
                                        << "alone";
        QTest::newRow("tr ended by tr") << "<table><|tr><td>a<tr><td>b</table>"
                                        << "alone";
        QTest::newRow("option ended by option") << "<select><|option>a<option>b</select>"
                                                << "alone";
        QTest::newRow("dt ended by dd") << "<dl><|dt>a<dd>b</dl>"
                                        << "alone";
        // A table cell is a border for end tags: this "</div>" may not close the div outside the
        // table, or the table would be torn open.
        QTest::newRow("end tag not reaching past a table") << "<div><table><tr><td></|div></td></tr></table></div>"
                                                           << "alone";
        // An end tag with no open element of its name closes nothing; the div around it stays
        // open.
        QTest::newRow("end tag nothing opened") << "<div></|span></div>"
                                                << "alone";
        QTest::newRow("never closed") << "<|section><p>a"
                                      << "alone";
        QTest::newRow("tags in a comment skipped") << "<|div><!-- </div> -->@</div>"
                                                   << "pair";
        // Markup in a comment is no tag at all, so MatchAt itself returns false, unlike the
        // "alone" rows, where it returns true without a partner.
        QTest::newRow("caret in a comment") << "<!-- <d|iv> --><div></div>"
                                            << "none";
        // HTML takes "<!-->" as a complete, empty comment. Waiting for a later "-->" would swallow
        // the "</b>".
        QTest::newRow("short comment <!-->") << "<|b><!-->@</b>"
                                             << "pair";
        // Script text ends just at its own end tag. Neither "</b" nor the quoted "</div>" may be
        // read as a tag here.
        QTest::newRow("script content skipped") << "<|script>if (a</b) x = '</div>';@</script>"
                                                << "pair";
        QTest::newRow("template literal in script") << "<|script>let s = `<li>a</li>`;@</script>"
                                                    << "pair";
        QTest::newRow("caret in script content") << "<script>let s = '<d|iv>';</script>"
                                                 << "none";
        QTest::newRow("style content skipped") << "<|style>a > b { }@</style>"
                                               << "pair";
        // The content of a textarea is text, so the b tags in it open and close nothing.
        QTest::newRow("textarea is text") << "<|textarea><b></b>@</textarea>"
                                          << "pair";
        // A '>' inside quotes does not end the tag, and the "</a>" in the single-quoted value is
        // not an end tag.
        QTest::newRow("value holding >") << "<|a title=\"x > y\" href='</a>'>t@</a>"
                                         << "pair";
        QTest::newRow("caret in a value") << "<a title=\"<d|iv>\"></a>"
                                          << "none";
        // Without quotes the first '>' ends the tag: the value is "x", the "y" is text, and the
        // partner starts at 11.
        QTest::newRow("unquoted value") << "<|a href=x>y@</a>"
                                        << "pair";
        // A '<' starts a tag only with a letter, or a mark such as '/' or '!', after it. Before a
        // space or a digit it is text.
        QTest::newRow("less-than in text") << "<|p>a < b and 1<2@</p>"
                                           << "pair";
        QTest::newRow("caret not on a tag") << "<p>a|b</p>"
                                            << "none";
        // The caret is in the tag but past its name: the caret is 5 and the name ends at 2.
        QTest::newRow("caret on an attribute") << "<p cl|ass=a></p>"
                                               << "none";
        QTest::newRow("doctype") << "<!DOCTYPE html><|html>@</html>"
                                 << "pair";
        QTest::newRow("custom element") << "<|my-card>x@</my-card>"
                                        << "pair";
        // A heading's start tag ends a heading that is still open, whatever its level, so the h1
        // has no end tag.
        QTest::newRow("heading ends heading") << "<|h1>a<h2>b</h2>"
                                              << "alone";
        // A self-closing tag in SVG or MathML is its own element: no end
        // tag pairs with it, and the elements around it pair as they are.
        QTest::newRow("self-closing svg child") << "<svg><|path/></path></svg>"
                                                << "alone";
        // The path must leave no level behind. If it stayed open, the svg would no longer be the
        // innermost element at "</svg>".
        QTest::newRow("svg past a self-closing child") << "@<svg><path/></|svg>"
                                                       << "pair";
        QTest::newRow("svg group past a self-closing child") << "<svg><|g><rect/>@</g></svg>"
                                                             << "pair";
        QTest::newRow("self-closing math child") << "<math><|mi/></mi></math>"
                                                 << "alone";
        QTest::newRow("svg child left open") << "<svg><|g>a@</g></svg>"
                                             << "pair";
        // The start tag keeps SVG's mixed case and the end tag is all lower case; they still pair.
        QTest::newRow("end tags of svg's case") << "<svg><|linearGradient>@</lineargradient></svg>"
                                                << "pair";
        // In an HTML integration point a '/>' is nothing, as in HTML.
        QTest::newRow("foreignObject holds HTML") << "<svg><foreignObject><|div/>a@</div></foreignObject></svg>"
                                                  << "pair";
        // mi holds HTML, where the slash in "<b/>" is ignored. The b stays open and takes the
        // "</b>" at 15.
        QTest::newRow("mi holds HTML") << "<math><mi><|b/>x@</b></mi></math>"
                                       << "pair";
        // The encoding attribute decides how the content is read. With text/html the slash is
        // ignored and x-y stays open; without it, in the next row, the content is MathML and
        // "<x-y/>" closes itself.
        QTest::newRow("annotation-xml as HTML") << "<math><annotation-xml encoding=\"text/html\"><|x-y/>a@</x-y>"
                                                << "pair";
        QTest::newRow("annotation-xml as MathML") << "<math><annotation-xml><|x-y/>a</x-y>"
                                                  << "alone";
        // An svg's title, script and style are markup, not raw text.
        QTest::newRow("svg title is markup") << "<svg><title><|b>x@</b></title></svg>"
                                             << "pair";
        QTest::newRow("svg script is markup") << "<svg><script><|a>x@</a></script></svg>"
                                              << "pair";
        // An HTML element's start tag leaves SVG: what was open in it ends.
        QTest::newRow("svg left by a paragraph") << "<svg><|g><p>a</g>"
                                                 << "alone";
        // "</div>" leaves the svg and ends the g and svg still open on the way to the div at 0.
        QTest::newRow("end tag past svg") << "@<div><svg><g></|div>"
                                          << "pair";
        // The text stops before the '>' of the end tag, as while it is being typed. The name read
        // so far is enough to pair it.
        QTest::newRow("tag left open at the end") << "@<div></d|iv"
                                                  << "pair";
    }
    // Checks one row in both directions with the same scanner, so the way back also runs on
    // whatever was kept from the first look.
    void partner()
    {
        QFETCH(QString, Doc);
        QFETCH(QString, Found);
        const TMarked M = Unmark(Doc);
        TTagScanner Scanner;
        TTagScanner::TMatch Match;
        const bool On = Scanner.MatchAt(M.Text, M.Caret, Match);
        QCOMPARE(On, Found != "none");
        // Off a tag's name there is nothing in Match to check.
        if (!On) return;
        QCOMPARE(Match.HasPartner, Found == "pair");
        // The offset is compared only for a pair, because Partner is -1 in the other rows.
        if (Found == "pair") QCOMPARE(Match.Partner.Start, M.Partner);
        // The caret must lie after the '<' and no further than the end of the name, which holds
        // for end tags too.
        QVERIFY(Match.Tag.Start < M.Caret && M.Caret <= Match.Tag.NameEnd);
        // And back from the partner to the tag.
        if (Found == "pair") {
            // The partner's NameEnd is used as the new caret. In the first row that is 11, the end
            // of "</div", and the answer must be the start tag at 0.
            TTagScanner::TMatch Back;
            QVERIFY(Scanner.MatchAt(M.Text, Match.Partner.NameEnd, Back));
            QVERIFY(Back.HasPartner);
            QCOMPARE(Back.Partner.Start, Match.Tag.Start);
        }
    }

    // The places kept after a first look are used, and forgotten after an
    // edit before them: the answer after an edit is the one a fresh
    // scanner gives.
    void editsForgetWhatFollows()
    {
        std::string Text;
        // Each line is 27 bytes, so the text before the section is 540000 bytes long, enough for a
        // scanner to keep places along the way.
        for (int I = 0; I < 20000; ++I) Text += "<div><p>para<br></p></div>\n";
        const std::string Tail = "<section>x</section>";
        Text += Tail;
        // Two bytes into the tail, on the name of the section's start tag: 540002.
        const long Caret = long(Text.size() - Tail.size()) + 2;
        TTagScanner Scanner;
        TTagScanner::TMatch Match;
        QVERIFY(Scanner.MatchAt(Text, Caret, Match));
        QVERIFY(Match.HasPartner);
        // An open comment put in early swallows everything after it.
        const size_t Line = 27 * 3; // a line's start
        // The order matters: the text is edited first, then Changed is told the first offset that
        // differs, and only then is the scanner asked again.
        Text.insert(Line, "<!--");
        Scanner.Changed(long(Line));
        // The caret moves on by the four bytes put in, so it is still on the section's name, which
        // is now inside an open comment.
        QVERIFY(!Scanner.MatchAt(Text, Caret + 4, Match));
        Text.erase(Line, 4);
        // Taking the comment out is an edit as well. Without this call, places learnt inside the
        // comment could still be used.
        Scanner.Changed(long(Line));
        QVERIFY(Scanner.MatchAt(Text, Caret, Match));
        // "</section>" is 10 bytes long and ends the text.
        QCOMPARE(Match.Partner.Start, long(Text.size()) - 10);
        // A raw text's end edited just after a remembered place.
        std::string Script = std::string(70000, 'a') + "<script>x</script>" + std::string(70000, 'b') + "<p>y</p>";
        // A scanner of its own, since kept places belong to one text and this is another document.
        TTagScanner S2;
        // On the name of the p near the end, which makes the scanner go past the whole script and
        // both long runs.
        QVERIFY(S2.MatchAt(Script, long(Script.size()) - 6, Match));
        QVERIFY(Match.HasPartner);
        const size_t EndTag = Script.find("</script>");
        // The end tag becomes "</scrip>", which does not end a script.
        Script.replace(EndTag + 2, 6, "scrip");
        // The offset is that of the first changed byte, two past the '<' of the end tag, so the
        // edit begins in the middle of a tag and not before it.
        S2.Changed(long(EndTag) + 2);
        QVERIFY(!S2.MatchAt(Script, long(Script.size()) - 5, Match)); // all raw text now
        // Places kept in a long run of '<' that starts no tag, and in text
        // with no '<' at all: an edit there makes a tag of what follows.
        for (const char Run : {'<', 'a'}) {
            // The run starts at 3 and the b element at 100003, so both edit places below fall
            // within the run.
            std::string Long = "<p>" + std::string(100000, Run) + "<b>y</b>";
            // On the name of "</b>", two bytes before the end of the text.
            const long End = long(Long.size()) - 2;
            TTagScanner S3;
            QVERIFY(S3.MatchAt(Long, End, Match));
            QVERIFY(Match.HasPartner);
            for (const long At : {50000L, 99000L}) {
                // "<i" followed by the rest of the run reads as one long start tag, where there
                // was only text before.
                Long.insert(size_t(At), "<i");
                S3.Changed(At);
                // The expected answer comes from a scanner that has kept nothing, so any
                // difference is due to places S3 should have dropped.
                TTagScanner Fresh;
                TTagScanner::TMatch Expected;
                // The caret is two bytes further on because "<i" was put in before it.
                QCOMPARE(S3.MatchAt(Long, End + 2, Match), Fresh.MatchAt(Long, End + 2, Expected));
                QCOMPARE(Match.HasPartner, Expected.HasPartner);
                QCOMPARE(Match.Partner.Start, Expected.Partner.Start);
                // The elements open at the end of the text are compared too, since a wrong kept
                // place could show there and not in the match.
                QCOMPARE(S3.OpenAt(Long, long(Long.size())).size(), Fresh.OpenAt(Long, long(Long.size())).size());
                // Each round puts the text back, so the second edit, at 99000, starts from the
                // same document as the first.
                Long.erase(size_t(At), 2);
                S3.Changed(At);
                QVERIFY(S3.MatchAt(Long, End, Match));
                QVERIFY(Match.HasPartner);
            }
        }
    }

    // A start tag's end looked for only so far: beyond, the match is not
    // known, neither pair nor alone; without a reach it is found.
    void reach()
    {
        // The end tag starts at 50005, far beyond a reach of 1000 and well within one of 60000.
        const std::string Text = "<div>" + std::string(50000, 'x') + "</div>";
        TTagScanner Scanner;
        TTagScanner::TMatch Match;
        // The result is still true, because the caret is on a tag. Only Known tells "not found
        // within reach" from "has no partner", so HasPartner must not be read alone.
        QVERIFY(Scanner.MatchAt(Text, 2, Match, 1000));
        QVERIFY(!Match.Known);
        QVERIFY(!Match.HasPartner);
        QVERIFY(Scanner.MatchAt(Text, 2, Match, 60000));
        QVERIFY(Match.Known && Match.HasPartner);
        QVERIFY(Scanner.MatchAt(Text, 2, Match));
        QCOMPARE(Match.Partner.Start, long(Text.size()) - 6);
        // An end tag's start is found from the places kept, at any distance.
        QVERIFY(Scanner.MatchAt(Text, long(Text.size()) - 2, Match, 1000));
        QVERIFY(Match.Known && Match.HasPartner);
    }

    void elementAround_data()
    {
        // '[' and ']' mark the range asked about, '{' and '}' the element
        // expected; no braces: none.
        QTest::addColumn<QString>("Doc");
        // The offsets are From and To 9, Start 4 and End 15: the element runs from its '<' to just
        // past its end tag.
        QTest::newRow("caret in text") << "<ul>{<li>a[]b</li>}</ul>";
        // A range that already covers an element exactly, here 4 to 15, gives the parent, 0 to 20,
        // so asking again with the answer widens the selection.
        QTest::newRow("element selected: its parent") << "{<ul>[<li>ab</li>]</ul>}";
        // Unlike MatchAt, any place within the tag will do, its attributes included.
        QTest::newRow("caret in a start tag") << "<ul>{<li cl[]ass=a>b</li>}</ul>";
        QTest::newRow("caret in an end tag") << "<ul>{<li>b</l[]i>}</ul>";
        // With no end tag the element stops where the next li begins, at 10.
        QTest::newRow("end tag left out") << "<ul>{<li>a[]b}<li>c</ul>";
        QTest::newRow("open to the end") << "{<div>a[]b}";
        QTest::newRow("past a void element") << "{<p>a<br>b[]c</p>}";
        QTest::newRow("nothing around") << "a[]b<p>c</p>";
        // The marks share offsets: From and Start are 0, To and End are 14. The range is already
        // the outermost element and nothing lies around it.
        QTest::newRow("the whole document") << "[{<html>x</html>}]";
        QTest::newRow("svg child closed at once") << "{<svg><path/>a[]b</svg>}";
        QTest::newRow("math child closed at once") << "<p>{<math><mi/>a[]b</math>}</p>";
    }
    void elementAround()
    {
        QFETCH(QString, Doc);
        std::string Text;
        long From = -1, To = -1, Start = -1, End = -1;
        for (QChar C : Doc) {
            // Taken before the character is looked at, so marks standing side by side, such as
            // "[]" or "[{", get the same offset.
            const long At = long(Text.size());
            if (C == '[')
                From = At;
            else if (C == ']')
                To = At;
            else if (C == '{')
                Start = At;
            else if (C == '}')
                End = At;
            else
                Text += C.toLatin1();
        }
        TTagScanner Scanner;
        long S = -1, E = -1;
        const bool Found = Scanner.ElementAround(Text, From, To, S, E);
        // No element is expected in two cases: the row has no braces, or the braces enclose just
        // the range asked about.
        if (Start < 0 || (Start == From && End == To)) {
            QVERIFY(!Found);
            return;
        }
        QVERIFY(Found);
        QCOMPARE(S, Start);
        QCOMPARE(E, End);
    }

    void openAt()
    {
        // The second li ends the first and br opens nothing, so five elements are left open at the
        // end of the text.
        const std::string Text = "<html><body><ul><li>a<li>b<p>c<br>d";
        TTagScanner Scanner;
        QStringList Names;
        for (const TOpenElement& E : Scanner.OpenAt(Text, long(Text.size())))
            Names << QString::fromStdString(E.Tag.Name);
        QCOMPARE(Names, QStringList({"html", "body", "ul", "li", "p"}));
    }

    // Open lists the names from the outermost inwards, in lower case and separated by spaces; an
    // empty string means that nothing is open.
    void openInForeignContent_data()
    {
        QTest::addColumn<QString>("Doc");
        QTest::addColumn<QString>("Open");
        QTest::newRow("svg path") << "<svg><path/>"
                                  << "svg";
        QTest::newRow("svg g rect") << "<svg><g><rect/></g>"
                                    << "svg";
        QTest::newRow("math mi") << "<math><mi/>"
                                 << "math";
        QTest::newRow("all closed") << "<svg><path/></svg>"
                                    << "";
        QTest::newRow("svg self-closing") << "<p><svg/><math/>"
                                          << "p";
        QTest::newRow("in a paragraph") << "<p><svg><circle/>"
                                        << "p svg";
        // Void elements belong to HTML. In SVG an input without a slash stays open like any other
        // element.
        QTest::newRow("no void elements in svg") << "<svg><input>"
                                                 << "svg input";
        QTest::newRow("foreignObject") << "<svg><foreignObject><div/>"
                                       << "svg foreignobject div";
        QTest::newRow("svg in foreignObject") << "<svg><foreignObject><svg><circle/>"
                                              << "svg foreignobject svg";
        QTest::newRow("desc") << "<svg><desc><i/>"
                              << "svg desc i";
        QTest::newRow("mi") << "<math><mi><b/>"
                            << "math mi b";
        // mglyph is an exception among the start tags in mi: it stays MathML, so its "/>" closes
        // it, where a b would stay open.
        QTest::newRow("mglyph in mi") << "<math><mi><mglyph/>"
                                      << "math mi";
        // The encoding's value is compared without regard to case.
        QTest::newRow("annotation-xml text/html") << "<math><annotation-xml encoding=\"Text/HTML\"><i/>"
                                                  << "math annotation-xml i";
        QTest::newRow("annotation-xml xhtml") << "<math><annotation-xml encoding='application/xhtml+xml'><i/>"
                                              << "math annotation-xml i";
        QTest::newRow("annotation-xml other") << "<math><annotation-xml encoding=\"application/mathml+xml\"><x/>"
                                              << "math annotation-xml";
        QTest::newRow("svg in annotation-xml") << "<math><annotation-xml><svg><path/>"
                                               << "math annotation-xml svg";
        // A div is one of the HTML start tags that end foreign content: g and svg are closed and
        // the div stands alone.
        QTest::newRow("left by a div") << "<svg><g><div>"
                                       << "div";
        // For font it depends on the attributes: with color it leaves the SVG, while the plain
        // font of the next row stays inside it.
        QTest::newRow("left by a font with a colour") << "<svg><font color=red>"
                                                      << "font";
        QTest::newRow("a font without one stays") << "<svg><font>"
                                                  << "svg font";
        QTest::newRow("left by </p>") << "<p><svg><g></p>"
                                      << "";
        QTest::newRow("end tag past svg") << "<div><svg><g></div>"
                                          << "";
        // A foreignObject is a border: "</div>" finds no div within it and closes nothing, so all
        // three stay open.
        QTest::newRow("end tag not past foreignObject") << "<div><svg><foreignObject></div>"
                                                        << "div svg foreignobject";
        // In an unquoted value the slash is part of the value, "x/", so the tag does not close
        // itself.
        QTest::newRow("unquoted value ending in a slash") << "<svg><a href=x/>"
                                                          << "svg a";
        // The slash counts only directly before the '>'. With a space between, the a stays open.
        QTest::newRow("slash and space") << "<svg><a / >"
                                         << "svg a";
    }
    // The open elements in SVG and MathML, as a browser's parser builds them.
    void openInForeignContent()
    {
        QFETCH(QString, Doc);
        QFETCH(QString, Open);
        const std::string Text = Doc.toStdString();
        TTagScanner Scanner;
        QStringList Names;
        for (const TOpenElement& E : Scanner.OpenAt(Text, long(Text.size())))
            Names << QString::fromStdString(E.Tag.Name);
        QCOMPARE(Names.join(' '), Open);
    }

    // Nesting stops at the depth a browser's parser stops at: a start tag
    // beyond it adds no level, and end tags pair within it.
    void depthCapped()
    {
        constexpr long Deep = 600, Cap = 512;
        std::string Text;
        for (long I = 0; I < Deep; ++I) Text += "<div>";
        // 600 start tags of 5 bytes each, so the end tags begin at 3000.
        const long Ends = long(Text.size());
        for (long I = 0; I < Deep; ++I) Text += "</div>";
        TTagScanner Scanner;
        QCOMPARE(long(Scanner.OpenAt(Text, Ends).size()), Cap);
        TTagScanner::TMatch Match;
        QVERIFY(Scanner.MatchAt(Text, Ends + 3, Match)); // the first end tag: the innermost level
        QVERIFY(Match.HasPartner);
        // The innermost level is the 512th div, which starts at 511 * 5 = 2555; the 88 after it
        // have no level.
        QCOMPARE(Match.Partner.Start, (Cap - 1) * 5);
        QVERIFY(Scanner.MatchAt(Text, Ends - 2, Match)); // the last start tag: no level of its own
        QVERIFY(!Match.HasPartner);
        QVERIFY(Scanner.MatchAt(Text, 2, Match)); // the outermost pairs with the cap's last end tag
        QVERIFY(Match.HasPartner);
        // The 512th end tag closes the outermost div: 3000 + 511 * 6 = 6066.
        QCOMPARE(Match.Partner.Start, Ends + (Cap - 1) * 6);
        // The 88 end tags left over find nothing open and must do no harm.
        QVERIFY(Scanner.OpenAt(Text, long(Text.size())).empty());
        // Very deep: the same, and the places kept along the way agree.
        std::string Deeper;
        for (long I = 0; I < 20000; ++I) Deeper += "<div>";
        QCOMPARE(long(Scanner.OpenAt(Deeper, long(Deeper.size())).size()), Cap);
        TTagScanner Again;
        QVERIFY(Again.MatchAt(Deeper, long(Deeper.size()) - 2, Match));
        QVERIFY(!Match.HasPartner);
        // Asked after a look near the end, so the answer for an earlier place must not carry
        // anything over from later ones. 50000 bytes hold 10000 start tags, still the cap.
        QCOMPARE(long(Again.OpenAt(Deeper, long(Deeper.size()) - 50000).size()), Cap);
        // Below the cap the count is exact: 500 bytes are 100 start tags.
        QCOMPARE(long(Again.OpenAt(Deeper, 500).size()), 100L);
        // A script's text is its own at any depth.
        Again.Changed(long(Deeper.size()));
        Deeper += "<script>x";
        QCOMPARE(Again.PlaceOf(Deeper, long(Deeper.size())), TTagScanner::TPlace::RawText);
        const std::vector<TOpenElement> Open = Again.OpenAt(Deeper, long(Deeper.size()));
        // The script is counted on top of the 512, since its end tag has to be known for its text
        // to be read as raw.
        QCOMPARE(long(Open.size()), Cap + 1);
        QCOMPARE(Open.back().Tag.Name, std::string("script"));
    }

    void namesTable()
    {
        const auto& Elements = ElementNames();
        // The search is binary and relies on the order checked after this loop; in an unsorted
        // table it could miss a name that is there.
        for (const char* E : {"main", "picture", "section", "template", "dialog", "search"})
            QVERIFY2(std::binary_search(Elements.begin(), Elements.end(), std::string_view(E)), E);
        QVERIFY(std::is_sorted(Elements.begin(), Elements.end()));
        const auto& Img = AttributesOf("img");
        for (const char* A : {"loading", "srcset", "decoding", "alt"})
            QVERIFY2(std::find(Img.begin(), Img.end(), std::string_view(A)) != Img.end(), A);
        const auto& Global = GlobalAttributes();
        QVERIFY(std::find(Global.begin(), Global.end(), std::string_view("hidden")) != Global.end());
        // An unknown element gives an empty list and not the global attributes.
        QVERIFY(AttributesOf("no-such-element").empty());
        const auto& Refs = CharacterReferences();
        // Finds a reference by its exact name, case included, so "amp" and "AMP" must each have an
        // entry. A missing name gives "?", which none of the expected texts equals.
        auto Text = [&](std::string_view Name) {
            for (const auto& R : Refs)
                if (R.Name == Name) return std::string(R.Text);
            return std::string("?");
        };
        QCOMPARE(Text("amp"), std::string("&"));
        QCOMPARE(Text("AMP"), std::string("&"));
        // The texts are UTF-8: a no-break space takes two bytes.
        QCOMPARE(Text("nbsp"), std::string("\xC2\xA0"));
        QCOMPARE(Text("NewLine"), std::string("\n"));
        QCOMPARE(Text("Afr"), std::string("\xF0\x9D\x94\x84")); // outside the BMP
        QVERIFY(Refs.size() > 2000);
        const std::string Words = LexerWords();
        // The spaces around each word make it a whole word, so "main" inside a longer name would
        // not count. The prefixes must keep their '^'.
        for (const char* W : {" main ", " srcset ", " loading ", " ^data- ", " ^aria- "})
            QVERIFY2(Words.find(W) != std::string::npos, W);
    }
};

// Nothing here needs an application object or an event loop, so none is made.
QTEST_APPLESS_MAIN(TestTagScanner)
#include "tst_TagScanner.moc"
