// The link at a place of a page, and what it names: a table of places
// ('|' marks the caret) and what is found there.
#include "frames/html/Links.h"

#include <QtTest>

using namespace Orvane::Html;
using TKind = TLinkTarget::TKind;

// Lets the kind be held in a QVariant, which the test table's column and QFETCH need. The macro
// has to be at global scope.
Q_DECLARE_METATYPE(TKind)

class TestPageLinks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each document holds exactly one '|'. It is taken out before the search, so the offsets found
    // are those of the document without it.
    void linkAt_data()
    {
        QTest::addColumn<QString>("Doc");
        // The reference as written; empty: no link there.
        QTest::addColumn<QString>("Reference");
        QTest::addColumn<TKind>("Kind");
        // The file (for the document /site/pages/doc.htm) or the address.
        QTest::addColumn<QString>("Target");
        QTest::newRow("href relative") << "<a href=\"abo|ut.htm\">x</a>"
                                       << "about.htm" << TKind::File << "/site/pages/about.htm";
        // The end of the value still belongs to it: a caret between the last letter and the
        // closing quote finds the link.
        QTest::newRow("href, caret at the value's end") << "<a href=\"about.htm|\">x</a>"
                                                        << "about.htm" << TKind::File << "/site/pages/about.htm";
        QTest::newRow("../") << "<link rel=stylesheet href='../css/|site.css'>"
                             << "../css/site.css" << TKind::File << "/site/css/site.css";
        // For a file the query and the fragment are cut off and %20 becomes a space, while the
        // reference keeps all of it as written.
        QTest::newRow("unquoted, percent, query")
            << "<a href=my%20pa|ge.htm?x=1#top>"
            << "my%20page.htm?x=1#top" << TKind::File << "/site/pages/my page.htm";
        // The reference is still undecoded when it is found; "&amp;" turns into "&" only in the
        // resolved path.
        QTest::newRow("character reference") << "<a href=\"a&amp;|b.htm\">"
                                             << "a&amp;b.htm" << TKind::File << "/site/pages/a&b.htm";
        QTest::newRow("file URL") << "<a href=\"file:///etc/ho|sts\">"
                                  << "file:///etc/hosts" << TKind::File << "/etc/hosts";
        QTest::newRow("src") << "<img alt=x src=\"img/lo|go.png\">"
                             << "img/logo.png" << TKind::File << "/site/pages/img/logo.png";
        // Just the candidate under the caret is the reference, without its "2x" and without the
        // other candidate.
        QTest::newRow("srcset second candidate") << "<img srcset=\"small.png 1x, lar|ge.png 2x\">"
                                                 << "large.png" << TKind::File << "/site/pages/large.png";
        // Right after the comma the caret is in neither candidate, so nothing is found though the
        // attribute does hold links.
        QTest::newRow("srcset between candidates") << "<img srcset=\"small.png 1x,| large.png 2x\">"
                                                   << "" << TKind::None << "";
        QTest::newRow("url() in a style attribute") << "<div style=\"background: url('bg/ti|le.png') repeat\">"
                                                    << "bg/tile.png" << TKind::File << "/site/pages/bg/tile.png";
        QTest::newRow("url() in a style element")
            << "<style>\nbody { color: red }\nh1 { background: url(\"../head|er.jpg\") }\n</style>"
            << "../header.jpg" << TKind::File << "/site/header.jpg";
        QTest::newRow("web address") << "<a href=\"https://example.org/|x\">"
                                     << "https://example.org/x" << TKind::Web << "https://example.org/x";
        // An address without a scheme takes https, as the page's own place is a folder and has
        // none to lend.
        QTest::newRow("network path") << "<script src=\"//cdn.example.org/l|ib.js\"></script>"
                                      << "//cdn.example.org/lib.js" << TKind::Web << "https://cdn.example.org/lib.js";
        // This is found as a link but leads to no file and no web address, so its target is empty.
        QTest::newRow("javascript:") << "<a href=\"javascript:go(|)\">"
                                     << "javascript:go()" << TKind::Other << "";
        QTest::newRow("data:") << "<img src=\"data:image/png;base64,AA|AA\">"
                               << "data:image/png;base64,AAAA" << TKind::Other << "";
        // Unlike the rows below with the same kind, a reference is found here; it is resolving it
        // that gives None, as it names a place in the page itself.
        QTest::newRow("fragment") << "<a href=\"#to|p\">"
                                  << "#top" << TKind::None << "";
        QTest::newRow("text, not a tag") << "<p>see ab|out.htm</p>"
                                         << "" << TKind::None << "";
        QTest::newRow("another attribute") << "<a title=\"ab|out.htm\" href=\"x.htm\">"
                                           << "" << TKind::None << "";
        QTest::newRow("a comment") << "<!-- <a href=\"ab|out.htm\"> -->"
                                   << "" << TKind::None << "";
        // The text "url(" counts in styles only: the same letters in a script's string are no
        // link.
        QTest::newRow("a script") << "<script>var s = \"url(a|.png)\";</script>"
                                  << "" << TKind::None << "";
    }

    void linkAt()
    {
        QFETCH(QString, Doc);
        QFETCH(QString, Reference);
        QFETCH(TKind, Kind);
        QFETCH(QString, Target);
        // The caret is a byte offset, so it is looked up in the UTF-8 form and not in the QString.
        // Once the mark is removed, the same number points at the byte that followed it.
        const long Caret = Doc.toUtf8().indexOf('|');
        const std::string Text = Doc.toUtf8().remove(Caret, 1).toStdString();
        TTagScanner Scanner;
        TLinkRef Found;
        const bool Has = LinkAt(Scanner, Text, Caret, Found);
        QCOMPARE(Has, !Reference.isEmpty());
        // With no link there is nothing to resolve, so the kind and target of such rows are not
        // compared.
        if (!Has) return;
        QCOMPARE(QString::fromStdString(Found.Reference), Reference);
        // The range has to contain the reference, and may be wider than it. This ties the two
        // results together: a right reference with a wrong range would fail here.
        QCOMPARE(QString::fromStdString(Text.substr(size_t(Found.Start), size_t(Found.End - Found.Start)))
                     .contains(Reference),
                 true);
        // The base is the page's folder, with its closing slash, and not the page's own path.
        const TLinkTarget T = ResolveLink(Found.Reference, "/site/pages/");
        QCOMPARE(T.Kind, Kind);
        QCOMPARE(QString::fromStdString(Kind == TKind::File ? T.Path : T.Url), Target);
    }

    // A stylesheet's own text, as the stylesheet's frame asks.
    void cssUrlAt()
    {
        // The second address has spaces and quotes inside its parentheses, and neither may end up
        // in the reference. The caret may also stand on the word "url" itself, but not on the
        // property before it.
        const std::string Css = "a { b: url(one.png) }\n@import url( 'two.css' );";
        TLinkRef Found;
        QVERIFY(CssUrlAt(Css, long(Css.find("two")), Found));
        QCOMPARE(Found.Reference, std::string("two.css"));
        QVERIFY(CssUrlAt(Css, long(Css.find("url(one")), Found));
        QCOMPARE(Found.Reference, std::string("one.png"));
        QVERIFY(!CssUrlAt(Css, long(Css.find("b:")), Found));
    }
};

// Needs no window, so the test runs with a QCoreApplication alone.
QTEST_GUILESS_MAIN(TestPageLinks)
#include "tst_PageLinks.moc"
