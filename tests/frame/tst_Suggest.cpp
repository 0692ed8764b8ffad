// What is suggested at each kind of place, the files of a folder included.
#include "frames/html/Suggest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Orvane::Html;
using TKind = TSuggestions::TKind;

// A test column carries its values in a QVariant, which needs the enum known as a metatype. This
// has to stand at global scope and before the first addColumn or QFETCH of the type.
Q_DECLARE_METATYPE(TKind)

class TestSuggest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    // The folder of the page that is being edited, ending in a slash. Relative paths in the test
    // documents are resolved against it.
    std::string Folder;

    // Keeps the order of Matching, on which the comparison in contexts relies. Most caps the
    // number of labels returned.
    static QStringList Labels(const TSuggestions& S, int Most = 1000)
    {
        QStringList R;
        for (const TSuggestion* I : S.Matching())
            if (R.size() < Most) R << QString::fromStdString(I->Label);
        return R;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // page.htm beside: a folder, a file of a name a URL must escape, a
        // hidden file, and a folder above.
        QDir D(Dir.path());
        // The folders come first, because opening a file for writing creates the file but not the
        // folder it is in.
        QVERIFY(D.mkpath("site/img"));
        QVERIFY(D.mkpath("shared"));
        for (const char* F : {"site/page.htm", "site/about.htm", "site/img/logo.png", "site/.hidden",
                              "site/a \"q\".htm", "shared/base.css"}) {
            QFile File(D.filePath(F));
            // Opening is enough to create an empty file. The suggestions list names, so no content
            // is needed.
            QVERIFY(File.open(QIODevice::WriteOnly));
        }
        Folder = D.filePath("site").toStdString() + "/";
    }

    void contexts_data()
    {
        QTest::addColumn<QString>("Doc");
        QTest::addColumn<TKind>("Kind");
        // The piece before the caret that a choice would replace. In a path this is just the part
        // after the last slash: for "../sh" it is "sh".
        QTest::addColumn<QString>("Typed");
        // Labels that must be among the first matching ones (in order), and
        // ones that must not match.
        QTest::addColumn<QStringList>("Among");
        QTest::addColumn<QStringList>("Not");
        // Names are matched by what they begin with: "span" shares the s but not the "se", so it
        // must be left out.
        QTest::newRow("element names") << "<p><se|" << TKind::Element << "se"
                                       << QStringList{"search", "section", "select"} << QStringList{"span"};
        QTest::newRow("after <") << "<|" << TKind::Element << "" << QStringList{"a", "abbr"} << QStringList{};
        // After the opening of an end tag, the innermost open element is offered. The ul is open
        // too, but closing it here would pass over the li.
        QTest::newRow("end tag") << "<ul><li>a</|" << TKind::EndTag << "" << QStringList{"li"} << QStringList{"ul"};
        QTest::newRow("end tag typed") << "<main>a</m|" << TKind::EndTag << "m" << QStringList{"main"} << QStringList{};
        QTest::newRow("attributes") << "<img |>" << TKind::Attribute << "" << QStringList{"accesskey", "alt"}
                                    << QStringList{"href"};
        QTest::newRow("attributes typed")
            << "<img lo|" << TKind::Attribute << "lo" << QStringList{"loading"} << QStringList{"alt"};
        QTest::newRow("after a value") << "<a href=\"x\" ta|>" << TKind::Attribute << "ta"
                                       << QStringList{"tabindex", "target"} << QStringList{};
        QTest::newRow("keywords of type")
            << "<input type=\"|\">" << TKind::Keyword << "" << QStringList{"hidden", "text"} << QStringList{};
        QTest::newRow("keywords typed") << "<input type=\"ch|\">" << TKind::Keyword << "ch" << QStringList{"checkbox"}
                                        << QStringList{"text"};
        // The values depend on the element as well as the attribute: checkbox is a type of input
        // but not of button.
        QTest::newRow("button type") << "<button type='|'>" << TKind::Keyword << ""
                                     << QStringList{"button", "submit", "reset"} << QStringList{"checkbox"};
        QTest::newRow("target") << "<a target=\"_|\">" << TKind::Keyword << "_" << QStringList{"_self", "_blank"}
                                << QStringList{};
        QTest::newRow("method") << "<form method=\"|\">" << TKind::Keyword << "" << QStringList{"get", "post"}
                                << QStringList{};
        QTest::newRow("dir, global") << "<p dir=\"|\">" << TKind::Keyword << "" << QStringList{"ltr", "rtl", "auto"}
                                     << QStringList{};
        QTest::newRow("loading") << "<img loading=\"|\">" << TKind::Keyword << "" << QStringList{"eager", "lazy"}
                                 << QStringList{};
        QTest::newRow("free text value") << "<p title=\"|\">" << TKind::None << "" << QStringList{} << QStringList{};
        // The way up comes first, then folders with a slash at the end, then files. Labels show
        // the plain file name, quotes included; a name starting with a dot is held back until a
        // dot is typed, as a later row checks.
        QTest::newRow("paths") << "<a href=\"|\">" << TKind::Path << ""
                               << QStringList{"../", "img/", "a \"q\".htm", "about.htm", "page.htm"}
                               << QStringList{".hidden"};
        QTest::newRow("paths typed") << "<img src=\"pa|\">" << TKind::Path << "pa" << QStringList{"page.htm"}
                                     << QStringList{"about.htm"};
        // The part up to the slash picks the folder to list, so nothing counts as typed yet, and
        // page.htm, which lies one level higher, must not appear.
        QTest::newRow("into a folder") << "<img src=\"img/|\">" << TKind::Path << "" << QStringList{"../", "logo.png"}
                                       << QStringList{"page.htm"};
        QTest::newRow("climbing") << "<link href=\"../sh|\">" << TKind::Path << "sh" << QStringList{"shared/"}
                                  << QStringList{};
        QTest::newRow("climbing in") << "<link href=\"../shared/|\">" << TKind::Path << ""
                                     << QStringList{"../", "base.css"} << QStringList{};
        QTest::newRow("hidden when asked")
            << "<a href=\".|\">" << TKind::Path << "." << QStringList{".hidden"} << QStringList{};
        // A srcset holds several candidates. The path starts afresh after the comma and the space,
        // so "im" is typed and not the whole value.
        QTest::newRow("srcset after a comma")
            << "<img srcset=\"a.png 1x, im|\">" << TKind::Path << "im" << QStringList{"img/"} << QStringList{};
        QTest::newRow("action, unquoted")
            << "<form action=ab|>" << TKind::Path << "ab" << QStringList{"about.htm"} << QStringList{};
        QTest::newRow("poster") << "<video poster=\"|\">" << TKind::Path << "" << QStringList{"img/"} << QStringList{};
        // A value that begins with a scheme is no local path, so no folder is read. A folder that
        // doesn't exist, in the next row, gives nothing either, not even the way up.
        QTest::newRow("no URL looked up")
            << "<a href=\"https://ex|\">" << TKind::None << "" << QStringList{} << QStringList{};
        QTest::newRow("no folder of a missing path")
            << "<a href=\"nowhere/|\">" << TKind::None << "" << QStringList{} << QStringList{};
        // A label is the reference's name, two spaces and the character it stands for. Upper and
        // lower case differ in these names, so AMP is no match for "am".
        QTest::newRow("references") << "a &am|" << TKind::Reference << "am" << QStringList{"amacr  \xC4\x81", "amp  &"}
                                    << QStringList{"AMP  &"};
        QTest::newRow("reference in a value")
            << "<a title=\"&nb|\">" << TKind::Reference << "nb" << QStringList{"nbsp"} << QStringList{};
        // With letters of the name right after the caret nothing is offered, as a choice would be
        // put in front of the rest of the word.
        QTest::newRow("mid-word") << "<se|ction>" << TKind::None << "" << QStringList{} << QStringList{};
        QTest::newRow("in a comment") << "<!-- <se|" << TKind::None << "" << QStringList{} << QStringList{};
        QTest::newRow("in a script") << "<script>a <b|" << TKind::None << "" << QStringList{} << QStringList{};
        QTest::newRow("plain text") << "<p>wor|" << TKind::None << "" << QStringList{} << QStringList{};
    }
    void contexts()
    {
        QFETCH(QString, Doc);
        QFETCH(TKind, Kind);
        QFETCH(QString, Typed);
        QFETCH(QStringList, Among);
        QFETCH(QStringList, Not);
        // Positions are bytes of UTF-8, so the text is converted before the mark is looked for.
        // The mark is then taken out, which leaves the caret's offset as it was.
        const long Caret = long(Doc.toUtf8().indexOf('|'));
        const std::string Text = Doc.toUtf8().replace("|", "").toStdString();
        TTagScanner Scanner;
        const TSuggestions S = SuggestAt(Scanner, Text, Caret, Folder);
        QCOMPARE(S.Kind, Kind);
        // A place without suggestions is settled by its kind; the other fields are not compared.
        if (Kind == TKind::None) return;
        QCOMPARE(QString::fromStdString(S.Typed), Typed);
        // For "<p><se" the caret is at 6 and two bytes are typed, so the replacement starts at 4,
        // just after the opening bracket.
        QCOMPARE(S.From, Caret - long(Typed.toUtf8().size()));
        const QStringList Found = Labels(S);
        // Starting at -1 makes one comparison do two jobs: a missing label has index -1 and fails,
        // and a present one must come after the label before it. Other labels may stand in
        // between.
        int Last = -1;
        for (const QString& A : Among) {
            const int At = Found.indexOf(A);
            QVERIFY2(At > Last, qPrintable(A + " in " + Found.mid(0, 12).join(',')));
            Last = At;
        }
        for (const QString& N : Not) QVERIFY2(!Found.contains(N), qPrintable(N));
    }

    // What is put in: an attribute with its quotes, the caret between them;
    // an end tag closed; a reference ended; a name a URL must escape escaped.
    void inserts()
    {
        TTagScanner Scanner;
        // Returns a copy, since the suggestions it was picked from end with the call. A label that
        // isn't found gives an empty suggestion, which then fails the comparison of Insert.
        auto First = [&](const std::string& Doc, const QString& Label) -> TSuggestion {
            const long Caret = long(Doc.find('|'));
            std::string Text = Doc;
            Text.erase(size_t(Caret), 1);
            const TSuggestions S = SuggestAt(Scanner, Text, Caret, Folder);
            for (const TSuggestion* I : S.Matching())
                if (QString::fromStdString(I->Label) == Label) return *I;
            return {};
        };
        const TSuggestion Attr = First("<img lo|", "loading");
        QCOMPARE(Attr.Insert, std::string("loading=\"\""));
        // One step back from the end of the inserted text puts the caret between the two quotes,
        // ready for the value.
        QCOMPARE(Attr.CaretBack, 1);
        QCOMPARE(First("<ul>x</|", "ul").Insert, std::string("ul>"));
        QCOMPARE(First("&co|", "copy  \xC2\xA9").Insert, std::string("copy;"));
        // The space becomes %20 and the quotes %22; a bare quote would end the attribute's value.
        // The slash of a folder, in the next line, stays as it is.
        QCOMPARE(First("<a href=\"|", "a \"q\".htm").Insert, std::string("a%20%22q%22.htm"));
        QCOMPARE(First("<a href=\"|", "img/").Insert, std::string("img/"));
    }

    // Checks which characters carry on the word being typed. This depends on the kind alone, so no
    // document is scanned. In a path the slash doesn't continue: the text after it belongs to
    // another folder and needs a new list.
    void continues()
    {
        TSuggestions S;
        S.Kind = TKind::Element;
        QVERIFY(S.Continues('a') && S.Continues('-') && S.Continues('1'));
        QVERIFY(!S.Continues('>') && !S.Continues(' ') && !S.Continues('"'));
        S.Kind = TKind::Reference;
        QVERIFY(S.Continues('a') && !S.Continues(';'));
        S.Kind = TKind::Path;
        QVERIFY(S.Continues('.') && S.Continues('-') && !S.Continues('/') && !S.Continues('"'));
    }
};

// Files and strings are all these tests touch, so a core application without windows is enough.
QTEST_GUILESS_MAIN(TestSuggest)
#include "tst_Suggest.moc"
