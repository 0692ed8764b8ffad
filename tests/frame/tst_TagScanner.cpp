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
    std::string Text;
    // Byte offsets into Text, or -1 for a mark the document doesn't have, as with the partner in
    // rows that expect none.
    long Caret = -1, Partner = -1;
};

// A mark's position is the length of the text gathered so far, so marks don't count themselves.
// "<d|iv>a@</div>" becomes "<div>a</div>" with the caret at 2 and the partner at 6. Characters are
// stored as Latin-1, one byte each, and neither mark can be part of a document's own text.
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

class TestTagScanner : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void partner_data()
    {
        // Found: "pair" (the partner at '@'), "alone" (a tag with no
        // partner), "none" (the caret is on no tag's name).
        QTest::addColumn<QString>("Doc");
        QTest::addColumn<QString>("Found");
        QTest::newRow("start to end") << "<d|iv>a@</div>"
                                      << "pair";
        QTest::newRow("end to start") << "@<div>a</d|iv>"
                                      << "pair";
        // The place right behind the last letter still belongs to the name, as does the one right
        // behind the opening bracket in the next row.
        QTest::newRow("caret after the name") << "<div|>a@</div>"
                                              << "pair";
        QTest::newRow("caret just after <") << "<|div>a@</div>"
                                            << "pair";
        // Same-named elements inside have to be counted through: the first end tag closes the
        // inner div, and the outer one is paired with the second.
        QTest::newRow("nested same name, outer") << "<|div><div></div>@</div>"
                                                 << "pair";
        QTest::newRow("nested same name, inner") << "<div><|div>@</div></div>"
                                                 << "pair";
        QTest::newRow("nested, from the end") << "@<div><div></div></|div>"
                                              << "pair";
        QTest::newRow("case differs") << "<D|IV>a@</div>"
                                      << "pair";
        // A void element has no content and no end tag, so it stands alone, with or without a
        // closing slash.
        QTest::newRow("void element") << "<div><|br></div>"
                                      << "alone";
        QTest::newRow("void with slash") << "<|img src=x /></p>"
                                         << "alone";
        QTest::newRow("void skipped in between") << "<|p><img><br>@</p>"
                                                 << "pair";
        // The second li closes the first without an end tag. The first is therefore alone, and in
        // the next row the end tag belongs to the last li.
        QTest::newRow("li ended by li") << "<ul><|li>a<li>b</ul>"
                                        << "alone";
        QTest::newRow("last li paired") << "<ul><li>a@<li>b</|li></ul>"
                                        << "pair";
        // The end tag of the list closes the items still open inside it, so they don't keep it
        // from its start tag.
        QTest::newRow("ul past open li") << "@<ul><li>a<li>b</|ul>"
                                         << "pair";
        // A div can't be inside a p, so its start tag ends the paragraph. The later end tag of p
        // no longer belongs to that start tag, and the next row looks at the same document from
        // the end tag's side.
        QTest::newRow("p ended by div") << "<|p>a<div>b</div></p>"
                                        << "alone";
        QTest::newRow("stray </p> after div") << "<p>a<div>b</div></|p>"
                                              << "alone";
        QTest::newRow("td ended by td") << "<table><tr><|td>a<td>b</table>"
                                        << "alone";
        QTest::newRow("tr ended by tr") << "<table><|tr><td>a<tr><td>b</table>"
                                        << "alone";
        QTest::newRow("option ended by option") << "<select><|option>a<option>b</select>"
                                                << "alone";
        QTest::newRow("dt ended by dd") << "<dl><|dt>a<dd>b</dl>"
                                        << "alone";
        // A table cell is a barrier: an end tag inside it can't close an element opened outside
        // the table, although a div is open there.
        QTest::newRow("end tag not reaching past a table") << "<div><table><tr><td></|div></td></tr></table></div>"
                                                           << "alone";
        QTest::newRow("end tag nothing opened") << "<div></|span></div>"
                                                << "alone";
        QTest::newRow("never closed") << "<|section><p>a"
                                      << "alone";
        QTest::newRow("tags in a comment skipped") << "<|div><!-- </div> -->@</div>"
                                                   << "pair";
        QTest::newRow("caret in a comment") << "<!-- <d|iv> --><div></div>"
                                            << "none";
        // In HTML this is a complete, empty comment. Taken as the start of a longer one, it would
        // hide the end tag that follows.
        QTest::newRow("short comment <!-->") << "<|b><!-->@</b>"
                                             << "pair";
        // Inside a script, nothing but its own end tag counts. Both the "</b" of the comparison
        // and the end tag in the string are plain text.
        QTest::newRow("script content skipped") << "<|script>if (a</b) x = '</div>';@</script>"
                                                << "pair";
        QTest::newRow("template literal in script") << "<|script>let s = `<li>a</li>`;@</script>"
                                                    << "pair";
        QTest::newRow("caret in script content") << "<script>let s = '<d|iv>';</script>"
                                                 << "none";
        QTest::newRow("style content skipped") << "<|style>a > b { }@</style>"
                                               << "pair";
        QTest::newRow("textarea is text") << "<|textarea><b></b>@</textarea>"
                                          << "pair";
        // A closing bracket in a quoted value doesn't end the tag, and an end tag written in a
        // value closes nothing, whichever kind of quotes is used.
        QTest::newRow("value holding >") << "<|a title=\"x > y\" href='</a>'>t@</a>"
                                         << "pair";
        QTest::newRow("caret in a value") << "<a title=\"<d|iv>\"></a>"
                                          << "none";
        QTest::newRow("unquoted value") << "<|a href=x>y@</a>"
                                        << "pair";
        // A "<" followed by a space or a digit opens no tag, so the paragraph reaches its end tag.
        QTest::newRow("less-than in text") << "<|p>a < b and 1<2@</p>"
                                           << "pair";
        QTest::newRow("caret not on a tag") << "<p>a|b</p>"
                                            << "none";
        // The caret is within the tag but not on its name, and that counts as being on no tag.
        QTest::newRow("caret on an attribute") << "<p cl|ass=a></p>"
                                               << "none";
        QTest::newRow("doctype") << "<!DOCTYPE html><|html>@</html>"
                                 << "pair";
        QTest::newRow("custom element") << "<|my-card>x@</my-card>"
                                        << "pair";
        // The start of one heading ends another heading that is still open, even one of a
        // different level.
        QTest::newRow("heading ends heading") << "<|h1>a<h2>b</h2>"
                                              << "alone";
        QTest::newRow("self-closing svg child") << "<svg><|path/></svg>"
                                                << "alone";
        // The last tag lacks its closing bracket because the text ends there, as it does while
        // someone is typing; it is paired all the same.
        QTest::newRow("tag left open at the end") << "@<div></d|iv"
                                                  << "pair";
    }
    void partner()
    {
        QFETCH(QString, Doc);
        QFETCH(QString, Found);
        const TMarked M = Unmark(Doc);
        TTagScanner Scanner;
        TTagScanner::TMatch Match;
        // The result says whether the caret is on a tag's name. A tag without a partner still
        // gives true, and HasPartner then tells "alone" from "pair".
        const bool On = Scanner.MatchAt(M.Text, M.Caret, Match);
        QCOMPARE(On, Found != "none");
        if (!On) return;
        QCOMPARE(Match.HasPartner, Found == "pair");
        if (Found == "pair") QCOMPARE(Match.Partner.Start, M.Partner);
        // The caret has to be behind the "<" and may be as far as the end of the name. In "<div|>"
        // the tag starts at 0 and the caret is at 4, which still counts.
        QVERIFY(Match.Tag.Start < M.Caret && M.Caret <= Match.Tag.NameEnd);
        // And back from the partner to the tag.
        if (Found == "pair") {
            TTagScanner::TMatch Back;
            // Pairing has to work in both directions, so asking at the end of the partner's name
            // must lead back to the first tag.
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
        // Each line is 27 bytes long, which makes some 540,000 bytes before the section: far
        // enough that the scanner has places to remember along the way.
        std::string Text;
        for (int I = 0; I < 20000; ++I) Text += "<div><p>para<br></p></div>\n";
        const std::string Tail = "<section>x</section>";
        Text += Tail;
        // Two bytes into the closing section element, on its name. Later checks reuse this offset,
        // adding 4 while the inserted comment opening is in the text.
        const long Caret = long(Text.size() - Tail.size()) + 2;
        // One scanner is kept through the edits on purpose, since a new one would have nothing to
        // forget.
        TTagScanner Scanner;
        TTagScanner::TMatch Match;
        QVERIFY(Scanner.MatchAt(Text, Caret, Match));
        QVERIFY(Match.HasPartner);
        // An open comment put in early swallows everything after it.
        const size_t Line = 27 * 3; // a line's start
        Text.insert(Line, "<!--");
        // Told after the text has changed and before the next question, with the offset of the
        // first changed byte. What was remembered beyond that offset describes the old text and
        // can't be used any more.
        Scanner.Changed(long(Line));
        QVERIFY(!Scanner.MatchAt(Text, Caret + 4, Match));
        Text.erase(Line, 4);
        Scanner.Changed(long(Line));
        QVERIFY(Scanner.MatchAt(Text, Caret, Match));
        // The end tag of section is 10 bytes long and closes the text, so this is where it starts.
        QCOMPARE(Match.Partner.Start, long(Text.size()) - 10);
        // A raw text's end edited just after a remembered place.
        std::string Script = std::string(70000, 'a') + "<script>x</script>" + std::string(70000, 'b') + "<p>y</p>";
        // A scanner of its own, because remembered places belong to one text and this is another.
        TTagScanner S2;
        QVERIFY(S2.MatchAt(Script, long(Script.size()) - 6, Match));
        QVERIFY(Match.HasPartner);
        const size_t EndTag = Script.find("</script>");
        // The six letters of the name become five, which leaves "</scrip>". That doesn't end a
        // script, so the raw text runs on. The edit starts two bytes into the end tag, and this is
        // the offset passed on.
        Script.replace(EndTag + 2, 6, "scrip");
        S2.Changed(long(EndTag) + 2);
        QVERIFY(!S2.MatchAt(Script, long(Script.size()) - 5, Match)); // all raw text now
    }

    // A start tag's end looked for only so far: beyond, the match is not
    // known, neither pair nor alone; without a reach it is found.
    void reach()
    {
        // The end tag starts at 50005. A reach of 1000 gives up long before it, while 60000 takes
        // it in.
        const std::string Text = "<div>" + std::string(50000, 'x') + "</div>";
        TTagScanner Scanner;
        TTagScanner::TMatch Match;
        QVERIFY(Scanner.MatchAt(Text, 2, Match, 1000));
        // MatchAt still returns true here, since the caret is on a tag. A caller has to look at
        // Known before reading a false HasPartner as "no partner".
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
        QTest::newRow("caret in text") << "<ul>{<li>a[]b</li>}</ul>";
        // A range that already covers an element exactly gives the one around it, so repeated
        // calls widen a selection step by step.
        QTest::newRow("element selected: its parent") << "{<ul>[<li>ab</li>]</ul>}";
        QTest::newRow("caret in a start tag") << "<ul>{<li cl[]ass=a>b</li>}</ul>";
        QTest::newRow("caret in an end tag") << "<ul>{<li>b</l[]i>}</ul>";
        // Without an end tag the element reaches up to the start tag that ends it, or, in the next
        // row, to the end of the text.
        QTest::newRow("end tag left out") << "<ul>{<li>a[]b}<li>c</ul>";
        QTest::newRow("open to the end") << "{<div>a[]b}";
        QTest::newRow("past a void element") << "{<p>a<br>b[]c</p>}";
        QTest::newRow("nothing around") << "a[]b<p>c</p>";
        QTest::newRow("the whole document") << "[{<html>x</html>}]";
    }
    // Takes the four marks out while noting their offsets in the remaining text. For the first row
    // this gives a caret at 9 and an element from 4 to 15, the end being the offset just past its
    // end tag.
    void elementAround()
    {
        QFETCH(QString, Doc);
        std::string Text;
        long From = -1, To = -1, Start = -1, End = -1;
        for (QChar C : Doc) {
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
        // Nothing is expected in two cases: the row has no braces, or they coincide with the range
        // asked about. The latter is the whole document selected, where no larger element is left
        // to find.
        if (Start < 0 || (Start == From && End == To)) {
            QVERIFY(!Found);
            return;
        }
        QVERIFY(Found);
        QCOMPARE(S, Start);
        QCOMPARE(E, End);
    }

    // Lists the elements still open at the end of the text, outermost first. The first li is
    // missing because the second ended it, and br because it is void and doesn't stay open.
    void openAt()
    {
        const std::string Text = "<html><body><ul><li>a<li>b<p>c<br>d";
        TTagScanner Scanner;
        QStringList Names;
        for (const TOpenElement& E : Scanner.OpenAt(Text, long(Text.size())))
            Names << QString::fromStdString(E.Tag.Name);
        QCOMPARE(Names, QStringList({"html", "body", "ul", "li", "p"}));
    }

    void namesTable()
    {
        // The names must be sorted, or the binary search below may miss a name that is there; the
        // order itself is checked after the loop.
        const auto& Elements = ElementNames();
        for (const char* E : {"main", "picture", "section", "template", "dialog", "search"})
            QVERIFY2(std::binary_search(Elements.begin(), Elements.end(), std::string_view(E)), E);
        QVERIFY(std::is_sorted(Elements.begin(), Elements.end()));
        const auto& Img = AttributesOf("img");
        for (const char* A : {"loading", "srcset", "decoding", "alt"})
            QVERIFY2(std::find(Img.begin(), Img.end(), std::string_view(A)) != Img.end(), A);
        const auto& Global = GlobalAttributes();
        QVERIFY(std::find(Global.begin(), Global.end(), std::string_view("hidden")) != Global.end());
        // An unknown element gives an empty list and not a failure, so callers may ask for
        // whatever name stands in the document.
        QVERIFY(AttributesOf("no-such-element").empty());
        const auto& Refs = CharacterReferences();
        // Names are stored without the ampersand and the semicolon, and upper and lower case are
        // distinct. A missing name gives "?", which differs from the texts expected below, so it
        // shows up as a failed comparison.
        auto Text = [&](std::string_view Name) {
            for (const auto& R : Refs)
                if (R.Name == Name) return std::string(R.Text);
            return std::string("?");
        };
        QCOMPARE(Text("amp"), std::string("&"));
        QCOMPARE(Text("AMP"), std::string("&"));
        // Texts are UTF-8: the no-break space is one character in two bytes.
        QCOMPARE(Text("nbsp"), std::string("\xC2\xA0"));
        QCOMPARE(Text("NewLine"), std::string("\n"));
        QCOMPARE(Text("Afr"), std::string("\xF0\x9D\x94\x84")); // outside the BMP
        QVERIFY(Refs.size() > 2000);
        const std::string Words = LexerWords();
        // The spaces on both sides make this a search for whole words, so " main " isn't satisfied
        // by a longer word containing it. In a Scintilla word list a leading ^ marks a prefix:
        // ^data- covers a name such as data-id.
        for (const char* W : {" main ", " srcset ", " loading ", " ^data- ", " ^aria- "})
            QVERIFY2(Words.find(W) != std::string::npos, W);
    }
};

// Scanner and tables work on plain strings and need no event loop, so no application object is
// created.
QTEST_APPLESS_MAIN(TestTagScanner)
#include "tst_TagScanner.moc"
