// What a page may load, decided from the request's facts alone: no engine
// runs here. The pages that try these requests for real are
// tst_PreviewPages's.
#include "platform/preview/webview/RequestRules.h"

#include <QtTest>

using namespace Orvane;

// Lets the values of this type travel through the test table, where addColumn stores them and
// QFETCH takes them out again by type. The macro specialises a template, so it stands at global
// scope with the full type name, ahead of the class that uses it.
Q_DECLARE_METATYPE(QWebEngineUrlRequestInfo::ResourceType)
Q_DECLARE_METATYPE(Orvane::TFileKind)
Q_DECLARE_METATYPE(Orvane::TDecision::TAction)
Q_DECLARE_METATYPE(Orvane::TServe)

class TestRequestRules : public QObject {
    Q_OBJECT

    using R = QWebEngineUrlRequestInfo;

    // Builds a fresh rules object for one test, so nothing remembered by one carries over to
    // another. Without an argument each file counts as a regular one.
    static TRequestRules Rules(TFileKind Kind = TFileKind::Regular)
    {
        // Answers the same kind for whatever path is asked, so the paths in the tables need not
        // exist on disk. Kind is captured by value because the parameter is gone once this
        // function returns.
        return TRequestRules([Kind](const QByteArray&) { return Kind; });
    }

private Q_SLOTS:
    // Each request on its own: the address, the document that asked (none
    // for the user's own navigation and for an opaque origin), what it asks
    // for and what the file is, to what is done with it.
    void decision_data()
    {
        // The values streamed into a row must follow the order and the types of these columns. A
        // plain literal such as "" is stored as a QString.
        QTest::addColumn<QString>("Url");
        // An empty initiator alone settles nothing: with it a main frame request for a regular
        // file is redirected, while an image or a subframe is blocked. The type tells the two
        // cases apart.
        QTest::addColumn<QString>("Initiator");
        QTest::addColumn<R::ResourceType>("Type");
        // What the rules are told about the file, whatever the address looks like: "a FIFO as an
        // image" is one only because this column says Other.
        QTest::addColumn<TFileKind>("File");
        QTest::addColumn<TDecision::TAction>("Action");
        // Where a redirect leads. Rows that allow or block leave it empty, and that is compared
        // too, so such a decision must carry no address.
        QTest::addColumn<QString>("To");
        const QString Page("preview-file://page/d/a.htm"), Web("https://example.org/a.htm");
        // Hands out a pointer because a lambda with a deduced return type would return the row by
        // value, and QTestData cannot be copied. Hence the star before each Row.
        const auto Row = [](const char* Name) { return &QTest::newRow(Name); };
        const TFileKind File = TFileKind::Regular;
        const TDecision::TAction Allow = TDecision::Allow, Block = TDecision::Block, Redirect = TDecision::Redirect;
        // The document shown.
        *Row("the user opens a file") << "file:///d/a.htm"
                                      << "" << R::ResourceTypeMainFrame << File << Redirect << Page;
        *Row("shown under our scheme") << Page << "" << R::ResourceTypeMainFrame << File << Allow << "";
        *Row("our page goes to another file") << "file:///d/b.htm" << Page << R::ResourceTypeMainFrame << File
                                              << Redirect << "preview-file://page/d/b.htm";
        *Row("our scheme under another host") << "preview-file://local/d/b.htm" << Page << R::ResourceTypeMainFrame
                                              << File << Redirect << "preview-file://page/d/b.htm";
        *Row("the web sends the window to a file")
            << "file:///d/a.htm" << Web << R::ResourceTypeMainFrame << File << Block << "";
        *Row("a missing file is the engine's to tell")
            << "file:///d/none.htm"
            << "" << R::ResourceTypeMainFrame << TFileKind::Missing << Redirect << "preview-file://page/d/none.htm";
        *Row("a folder") << "file:///d/"
                         << "" << R::ResourceTypeMainFrame << TFileKind::Other << Block << "";
        *Row("a FIFO as an image") << "file:///d/fifo" << Page << R::ResourceTypeImage << TFileKind::Other << Block
                                   << "";
        // The web's own.
        *Row("the web untouched") << "https://example.org/a.png" << Page << R::ResourceTypeImage << File << Allow << "";
        *Row("a web address for a fetch")
            << "https://example.org/a.json" << Page << R::ResourceTypeXhr << File << Allow << "";
        // A page's own files: another origin than the page's, in two steps.
        *Row("image, first step") << "file:///d/a.png" << Page << R::ResourceTypeImage << File << Redirect
                                  << "preview-file://local/d/a.png";
        *Row("image under our scheme's page host") << "preview-file://page/d/a.png" << Page << R::ResourceTypeImage
                                                   << File << Redirect << "preview-file://local/d/a.png";
        *Row("image at the first step's host")
            << "preview-file://local/d/a.png" << Page << R::ResourceTypeImage << File << Allow << "";
        *Row("image as a file with no word of ours") << "file:///d/a.png?guess" << Page << R::ResourceTypeImage << File
                                                     << Redirect << "preview-file://local/d/a.png?guess";
        *Row("stylesheet") << "file:///d/a.css" << Page << R::ResourceTypeStylesheet << File << Redirect
                           << "preview-file://local/d/a.css";
        *Row("script") << "file:///d/a.js" << Page << R::ResourceTypeScript << File << Redirect
                       << "preview-file://local/d/a.js";
        *Row("medium") << "file:///d/a.ogg" << Page << R::ResourceTypeMedia << File << Redirect
                       << "preview-file://local/d/a.ogg";
        *Row("object") << "file:///d/a.svg" << Page << R::ResourceTypeObject << File << Redirect
                       << "preview-file://local/d/a.svg";
        *Row("favicon") << "file:///d/a.ico" << Page << R::ResourceTypeFavicon << File << Redirect
                        << "preview-file://local/d/a.ico";
        *Row("font under our scheme") << "preview-file://page/d/a.woff" << Page << R::ResourceTypeFontResource << File
                                      << Redirect << "file:///d/a.woff";
        *Row("font as a file") << "file:///d/a.woff" << Page << R::ResourceTypeFontResource << File << Allow << "";
        *Row("a framed document of ours asks") << "file:///d/a.png"
                                               << "preview-file://frame3/d/f.htm" << R::ResourceTypeImage << File
                                               << Redirect << "preview-file://local/d/a.png";
        // Reads by a script, and whatever else the web or an opaque origin asks.
        *Row("fetch") << "file:///d/a.json" << Page << R::ResourceTypeXhr << File << Block << "";
        *Row("fetch under our scheme") << "preview-file://local/d/a.json" << Page << R::ResourceTypeXhr << File << Block
                                       << "";
        *Row("worker") << "file:///d/w.js" << Page << R::ResourceTypeWorker << File << Block << "";
        *Row("prefetch") << "file:///d/a.htm" << Page << R::ResourceTypePrefetch << File << Block << "";
        *Row("image for the web") << "file:///d/a.png" << Web << R::ResourceTypeImage << File << Block << "";
        *Row("image for an opaque origin") << "file:///d/a.png"
                                           << "" << R::ResourceTypeImage << File << Block << "";
        *Row("frame for the web") << "file:///d/f.htm" << Web << R::ResourceTypeSubFrame << File << Block << "";
        *Row("frame for an opaque origin") << "file:///d/f.htm"
                                           << "" << R::ResourceTypeSubFrame << File << Block << "";
        // A framed document: a host of its own.
        *Row("frame") << "file:///d/f.htm" << Page << R::ResourceTypeSubFrame << File << Redirect
                      << "preview-file://frame1/d/f.htm";
        *Row("frame under our scheme") << "preview-file://page/d/f.htm" << Page << R::ResourceTypeSubFrame << File
                                       << Redirect << "preview-file://frame1/d/f.htm";
    }
    // Runs once per row, each time with new rules. That is why both frame rows can expect frame1:
    // no host number is left over from the row before.
    void decision()
    {
        QFETCH(QString, Url);
        QFETCH(QString, Initiator);
        QFETCH(R::ResourceType, Type);
        QFETCH(TFileKind, File);
        QFETCH(TDecision::TAction, Action);
        QFETCH(QString, To);
        // The class name is needed here: the variable being declared already hides the static
        // function of the same name.
        TRequestRules Rules = TestRequestRules::Rules(File);
        const TDecision Decision = Rules.Decide({QUrl(Url), QUrl(Initiator), Type});
        // Compared first, since a failed QCOMPARE leaves the function: a wrong action is reported
        // as such and not as a wrong address.
        QCOMPARE(Decision.Action, Action);
        QCOMPARE(Decision.To, QUrl(To));
    }

    // A framed document comes back under the host it was sent to, once:
    // every frame an origin of its own.
    void framesEachAHostOfTheirOwn()
    {
        // One object serves the whole test, because the answer to each request depends on those
        // before it.
        TRequestRules Rules = TestRequestRules::Rules();
        const QUrl Page("preview-file://page/d/a.htm");
        // Each call may change what the next one gets, even for the same address, so the order of
        // the calls below is part of the test.
        const auto Frame = [&](const char* Url) { return Rules.Decide({QUrl(Url), Page, R::ResourceTypeSubFrame}); };
        TDecision First = Frame("file:///d/f.htm");
        QCOMPARE(First.Action, TDecision::Redirect);
        QCOMPARE(First.To, QUrl("preview-file://frame1/d/f.htm"));
        // The redirected request returning. Being let through uses up frame1, so the same address
        // asked once more no longer passes.
        QCOMPARE(Frame("preview-file://frame1/d/f.htm").Action, TDecision::Allow);
        // Asked again, by a page that names that host itself: a new one.
        const TDecision Again = Frame("preview-file://frame1/d/f.htm");
        QCOMPARE(Again.Action, TDecision::Redirect);
        // The number moves on with each redirect and not with the allowed request between them:
        // frame1 is given, frame1 is let through, then frame2 is given for the same path.
        QCOMPARE(Again.To, QUrl("preview-file://frame2/d/f.htm"));
        QCOMPARE(Frame("preview-file://frame2/d/f.htm").Action, TDecision::Allow);
    }

    // The second step of a page's own file: the file: URL the handler sends
    // it on to opens that file, once.
    void secondStepOnce()
    {
        TRequestRules Rules = TestRequestRules::Rules();
        const QUrl Page("preview-file://page/d/a.htm");
        // Passed wants an object along with the address. A bare QObject will do, and it lives
        // until the end of the test, beyond both decisions.
        QObject Load;
        const QUrl File = Rules.Passed(QUrl("preview-file://local/d/a.png"), Load);
        // The query is left out of the comparison because its value is not fixed here; the next
        // check asks only that there is one.
        QCOMPARE(File.adjusted(QUrl::RemoveQuery), QUrl("file:///d/a.png"));
        QVERIFY(!File.query().isEmpty());
        // The same path without the query is redirected in the table above, as "image, first
        // step". The query from Passed makes the difference, and this request uses it up.
        QCOMPARE(Rules.Decide({File, Page, R::ResourceTypeImage}).Action, TDecision::Allow);
        const TDecision Again = Rules.Decide({File, Page, R::ResourceTypeImage});
        // A spent address is sent back to the first step, not blocked. The target may still carry
        // the old query, as the "?guess" row shows, so it is removed before comparing.
        QCOMPARE(Again.Action, TDecision::Redirect);
        QCOMPARE(Again.To.adjusted(QUrl::RemoveQuery), QUrl("preview-file://local/d/a.png"));
    }

    // Which request for a document's address gets the bytes given for it:
    // the host's load with its word, then the loads without a word of the
    // address last shown; everything else is the file's.
    void givenText_data()
    {
        QTest::addColumn<QString>("Url");
        // Empty for a request that carries no word, such as a reload.
        QTest::addColumn<QByteArray>("Word");
        QTest::addColumn<QString>("Armed");
        QTest::addColumn<QByteArray>("ArmedWord");
        // The address last shown, which counts only for a request without a word.
        QTest::addColumn<QString>("Shown");
        QTest::addColumn<TServe>("Serve");
        // Two addresses that differ in the file name alone, so a match on scheme and host is not
        // enough.
        const QString A("preview-file://page/d/a.htm"), B("preview-file://page/d/b.htm");
        QTest::newRow("the host's load") << A << QByteArray("w") << A << QByteArray("w") << "" << TServe::Armed;
        QTest::newRow("another word") << A << QByteArray("x") << A << QByteArray("w") << A << TServe::Files;
        // B is also the address shown, yet the file is served: a word that fails to match does not
        // fall back to the shown text.
        QTest::newRow("the word for another address")
            << B << QByteArray("w") << A << QByteArray("w") << B << TServe::Files;
        QTest::newRow("no load armed, a word") << A << QByteArray("w") << "" << QByteArray() << A << TServe::Files;
        // A load armed for B does not get in the way of a wordless request for A.
        QTest::newRow("a reload of the address shown")
            << A << QByteArray() << B << QByteArray("w") << A << TServe::Shown;
        QTest::newRow("another address") << B << QByteArray() << "" << QByteArray() << A << TServe::Files;
        QTest::newRow("nothing given") << A << QByteArray() << "" << QByteArray() << "" << TServe::Files;
        QTest::newRow("a page's file under its own host")
            << "preview-file://local/d/a.htm" << QByteArray() << "" << QByteArray() << "preview-file://local/d/a.htm"
            << TServe::Files;
    }
    // ServeGiven is a free function that gets all it needs as arguments, so no rules object is set
    // up.
    void givenText()
    {
        QFETCH(QString, Url);
        QFETCH(QByteArray, Word);
        QFETCH(QString, Armed);
        QFETCH(QByteArray, ArmedWord);
        QFETCH(QString, Shown);
        QFETCH(TServe, Serve);
        // Empty strings become empty URLs, meaning nothing armed or nothing shown. Three arguments
        // are QUrl and two QByteArray, so a swapped pair would still compile: request first, then
        // the armed load, then the address shown.
        QCOMPARE(ServeGiven(QUrl(Url), Word, QUrl(Armed), ArmedWord, QUrl(Shown)), Serve);
    }
};

// Runs with a QCoreApplication, so this test needs no display.
QTEST_GUILESS_MAIN(TestRequestRules)
#include "tst_RequestRules.moc"
