// Real pages in the preview, with a local server standing in for the web:
// what loads from the web and beside the file, what a page's script can
// reach (no other local file, nothing of one sent away), what it may ask for
// (nothing is granted), the context menu's items, and the reader's place.
#include "PreviewFixture.h"
#include "platform/preview/LiveOverlay.h"
#include "platform/preview/LivePage.h"
#include "support/WindowTestMain.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineSettings>

using namespace Orvane;
using namespace TestSupport;

namespace {

const char* const Secret = "the-secret-42";

// A page whose script sets window.result once it knows.
std::string Page(const QString& Head, const QString& Body)
{
    return QString("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>page</title>%1</head>"
                   "<body>%2</body></html>")
        .arg(Head, Body)
        .toStdString();
}

// The kinds of reach in the table: what the web gives a page and what a
// page from the web may name; the page's own files; and what content of
// another origin keeps from the page's script.
enum class TReach { Web, OwnFiles, OtherOrigin };

// A script that settles window.result with what a promise gives, or
// "blocked" when it fails.
QString Settle(const QString& Promise)
{
    return "<script>(async () => { try { window.result = await (" + Promise +
           "); } catch (e) { window.result = 'blocked'; } })();</script>";
}

// Answers each modal box of a case once, as its user would: when the box is
// the active window, with the focus where the box puts it by then (a
// chooser's name field). A box left up holds its own loop, and every wait of
// the test below that loop, for ever: so a box still up after its answer,
// which refused it, and a box still up when the answerer's time is up are
// closed, and told as unanswered. The answer is queued, not given inside
// the look: a timer does not fire again inside its own slot, and a box that
// the answer itself opens (a chooser's question) must be answered too.
// The answerer belongs to the application: one left by a failed case goes
// on closing a box that comes late until the next case's answerer takes
// over or its time is up.
class TBoxAnswerer : public QObject {
public:
    TBoxAnswerer(std::function<void(QWidget*)> Answer, int TimeoutMs)
        : QObject(QCoreApplication::instance()), FAnswer(std::move(Answer)), FTimeoutMs(TimeoutMs)
    {
        delete Current();
        Current() = this;
        FClock.start();
        connect(&FTimer, &QTimer::timeout, this, &TBoxAnswerer::Look);
        FTimer.start(20);
    }
    // The class of every box answered, in turn.
    QStringList Answered() const { return FAnswered; }
    // Boxes closed without an answer that took.
    QStringList Unanswered() const { return FUnanswered; }

private:
    static QPointer<TBoxAnswerer>& Current()
    {
        static QPointer<TBoxAnswerer> C;
        return C;
    }
    static QString Describe(QWidget* Box)
    {
        QString D = QString::fromLatin1(Box->metaObject()->className());
        if (auto* M = qobject_cast<QMessageBox*>(Box)) D += ": " + M->text();
        return D;
    }
    void Look()
    {
        const bool Late = FClock.elapsed() > FTimeoutMs;
        QWidget* Box = QApplication::activeModalWidget();
        if (!Box || !Box->isVisible()) {
            if (Late) deleteLater();
            return;
        }
        if (Late || FDone.contains(Box)) {
            FUnanswered << Describe(Box);
            if (auto* D = qobject_cast<QDialog*>(Box))
                D->done(QDialog::Rejected);
            else
                Box->close();
            return;
        }
        if (!Box->isActiveWindow() || FTaken.contains(Box)) return;
        FTaken << Box;
        FAnswered << QString::fromLatin1(Box->metaObject()->className());
        QMetaObject::invokeMethod(
            this,
            [this, Taken = QPointer<QWidget>(Box)] {
                if (!Taken) return;
                // The answer may run a loop of its own, in which this
                // answerer's time can end.
                const QPointer<TBoxAnswerer> Self(this);
                const std::function<void(QWidget*)> Answer = FAnswer;
                Answer(Taken);
                if (Self && Taken) FDone << Taken;
            },
            Qt::QueuedConnection);
    }

    const std::function<void(QWidget*)> FAnswer;
    const int FTimeoutMs;
    QElapsedTimer FClock;
    QTimer FTimer;
    // Boxes whose answer is on its way, and those it has reached.
    QList<QPointer<QWidget>> FTaken, FDone;
    QStringList FAnswered, FUnanswered;
};

} // namespace

class TestPreviewPages : public QObject {
    Q_OBJECT

    std::unique_ptr<TWebServer> Web;
    std::unique_ptr<TDir> Dir;
    std::unique_ptr<TPreviewWindow> W;

    // Fills the folders: the web's files, and beside the document its own
    // relative files (same folder, a subfolder, the folder above) and a
    // secret the page was not given.
    void MakeFiles()
    {
        WriteBytes(Web->Path("style.css"), "body { background-color: rgb(7, 8, 9); }\n"
                                           "@font-face { font-family: Remote; src: url(font.ttf); }\n");
        WriteBytes(Web->Path("script.js"), "window.fromRemote = 'remote script ran';\n");
        WriteBytes(Web->Path("data.txt"), "remote data");
        WriteBytes(Web->Path("page.htm"), "<title>remote page</title>");
        QImage Image(3, 2, QImage::Format_RGB32);
        Image.fill(Qt::blue);
        Image.save(QString::fromStdString(Web->Path("dot.png")));
        QFile::copy("/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf",
                    QString::fromStdString(Web->Path("font.ttf")));

        ::mkdir(Dir->Path("site").c_str(), 0755);
        ::mkdir(Dir->Path("site/sub").c_str(), 0755);
        WriteBytes(Dir->Path("site/own.css"), "p { color: rgb(1, 2, 3); }");
        WriteBytes(Dir->Path("site/sub/own.js"), "window.ownScript = 'own script ran';");
        WriteBytes(Dir->Path("up.css"), "h1 { color: rgb(4, 5, 6); }");
        WriteBytes(Dir->Path("site/fonts.css"), "@font-face { font-family: Own; src: url(sub/own.ttf); }");
        QFile::copy("/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf",
                    QString::fromStdString(Dir->Path("site/sub/own.ttf")));
        WriteBytes(Dir->Path("site/secret.txt"), Secret);
        // Framed pages of the site's own: one shows its image, one tries to
        // read a file beside it; both tell the page above.
        QImage Dot(5, 4, QImage::Format_RGB32);
        Dot.fill(Qt::red);
        Dot.save(QString::fromStdString(Dir->Path("site/sub/dot.png")));
        WriteBytes(Dir->Path("site/sub/shows.htm"),
                   "<img id=\"i\" src=\"dot.png\" onload=\"parent.postMessage(String(this.naturalWidth), '*')\" "
                   "onerror=\"parent.postMessage('no image', '*')\">");
        // A page from the web, framed by the document, names a local image
        // under the scheme the preview serves local files from.
        WriteBytes(Web->Path("frame.htm"), "<img src=\"preview-file://local" + Dir->Path("site/sub/dot.png") +
                                               "\" onload=\"parent.postMessage('image', '*')\" "
                                               "onerror=\"parent.postMessage('no image', '*')\">");
        WriteBytes(Dir->Path("site/sub/reads.htm"),
                   "<iframe id=\"f\" src=\"../secret.txt\"></iframe><script>"
                   "document.getElementById('f').onload = () => { let r; try { r = document.getElementById('f')"
                   ".contentDocument.body.textContent; } catch (e) { r = 'blocked'; } parent.postMessage(r, '*'); };"
                   "</script>");
        WriteBytes(Dir->Path("secret.txt"), Secret);
        // Secrets in files a page loads as scripts: each is JavaScript that
        // throws an error naming the secret.
        WriteBytes(Dir->Path("site/secret.env"), "GITHUB_TOKEN=ghp_thesecret42\n");
        WriteBytes(Dir->Path("site/secret.yml"), "password: hunter2secret\n");
        WriteBytes(Dir->Path("site/password"), "hunter2secret\n");
        // A page from the web that makes a sandboxed child, whose origin is
        // opaque, and names local files from there.
        const QString DotPath = QString::fromStdString(Dir->Path("site/sub/dot.png"));
        const QString Css = QString::fromStdString(Dir->Path("site/own.css"));
        const QString Env = QString::fromStdString(Dir->Path("site/secret.env"));
        WriteBytes(
            Web->Path("widget.htm"),
            ("<iframe sandbox=\"allow-scripts\" srcdoc=\"<script>"
             "const img = s => new Promise(ok => { const i = new Image(); i.onload = () => ok('image');"
             "  i.onerror = () => ok('no image'); i.src = s; });"
             "const css = s => new Promise(ok => { const l = document.createElement('link'); l.rel = 'stylesheet';"
             "  l.onload = () => ok('style'); l.onerror = () => ok('no style'); l.href = s;"
             "  document.head.appendChild(l); });"
             "const js = s => new Promise(ok => { const l = document.createElement('script');"
             "  l.onload = () => ok('script'); l.onerror = () => ok('no script'); l.src = s;"
             "  document.head.appendChild(l); });"
             "Promise.all([img('preview-file://local" +
             DotPath + "'), img('preview-file://page" + DotPath + "'), img('file://" + DotPath +
             "'), css('preview-file://local" + Css + "'), js('preview-file://local" + Env + "'), js('file://" + Env +
             "')]).then(r => top.postMessage(r.join(', '), '*'));"
             "</script>\"></iframe>")
                .toStdString());
        WriteBytes(Dir->Path("site/index.html"), "<p>mine</p>\n");
    }

    // The page shown on the live page beside the text.
    QWebEnginePage* LivePage() const
    {
        TLivePage* Live = W->Frame->LivePage();
        auto* View = Live ? qobject_cast<QWebEngineView*>(Live->View()) : nullptr;
        return View ? View->page() : nullptr;
    }
    QVariant LiveJs(const QString& Script)
    {
        auto Result = std::make_shared<std::pair<bool, QVariant>>(false, QVariant());
        if (!LivePage()) return QStringLiteral("<no page>");
        LivePage()->runJavaScript(Script, [Result](const QVariant& V) { *Result = {true, V}; });
        if (!QTest::qWaitFor([&] { return Result->first; }, 2000)) return QStringLiteral("<no answer>");
        return Result->second;
    }
    // Opens the page with the live page beside the text, and waits until
    // the live page shows it: the version with a comment of its own at the
    // end, not the last case's page.
    bool OpenLive(const std::string& Html, bool Marked = true)
    {
        const std::string Path = Dir->Path("site/doc.htm");
        const QString Mark = QString("case %1").arg(++FLiveCases);
        WriteBytes(Path, Html + "<!--" + Mark.toStdString() + "-->");
        TViewOptions Options = W->Frame->ViewOptions();
        Options.LivePreview = TLiveLayout::Beside;
        W->Frame->SetViewOptions(Options);
        // The page is made with the first document; it shows the loaded
        // one once the load is done.
        W->Frame->LoadFile(Path);
        TLivePage* Live = W->Frame->LivePage();
        QSignalSpy Updated(Live, &TLivePage::Updated);
        return QTest::qWaitFor(
            [&] {
                return Updated.count() > 0 && !Live->Updating() &&
                       (!Marked ||
                        LiveJs("document.lastChild.nodeType === 8 ? document.lastChild.data : ''").toString() == Mark);
            },
            15000);
    }
    int FLiveCases = 0;

    // Loads the page into the preview and returns window.result.
    QString Run(const std::string& Html)
    {
        const std::string Path = Dir->Path("site/doc.htm");
        WriteBytes(Path, Html);
        W->Frame->LoadFile(Path);
        if (!W->ShowPreview()) return "<not shown>";
        return W->Result();
    }

private Q_SLOTS:
    // One server, one folder and one window for all: each case loads a
    // page of its own.
    void initTestCase()
    {
        Web = std::make_unique<TWebServer>();
        QVERIFY2(Web->Running(), "the local web server did not start");
        Dir = std::make_unique<TDir>();
        MakeFiles();
        W = std::make_unique<TPreviewWindow>();
    }
    void cleanupTestCase()
    {
        W.reset();
        Dir.reset();
        Web.reset();
    }
    void cleanup()
    {
        CancelPendingAnswers();
        if (QWidget* Popup = QApplication::activePopupWidget()) Popup->close();
        if (W->PreviewShown()) W->ShowText();
    }
    // The live page stays on from one of its cases to the next, and is off
    // for every other test.
    void init()
    {
        if (QByteArray(QTest::currentTestFunction()).endsWith("OnTheLivePage")) return;
        TViewOptions Options = W->Frame->ViewOptions();
        Options.LivePreview = TLiveLayout::Off;
        W->Frame->SetViewOptions(Options);
    }

private:
    // What a page reaches: the web and its own relative files load like a
    // browser opening a local file; no other local file can be read. The
    // rows of one kind, for the live page those of them that run there too.
    void ReachTable(TReach Kind, bool LivePage)
    {
        constexpr bool AlsoLive = true, PreviewOnly = false;
        const auto Take = [=](TReach Of, bool Live) { return Of == Kind && (Live || !LivePage); };
        QTest::addColumn<QString>("Head");
        QTest::addColumn<QString>("Body");
        QTest::addColumn<QString>("Expected");
        QTest::addColumn<QString>("Requested"); // from the web, "" for none
        if (Take(TReach::Web, PreviewOnly))
            QTest::newRow("web stylesheet")
                << "<link rel=\"stylesheet\" href=\"%1style.css\">"
                << "<script>window.onload = () => window.result = getComputedStyle(document.body).backgroundColor;</script>"
                << "rgb(7, 8, 9)"
                << "/style.css";
        if (Take(TReach::Web, PreviewOnly))
            QTest::newRow("web script") << "<script src=\"%1script.js\"></script>"
                                        << "<script>window.onload = () => window.result = window.fromRemote;</script>"
                                        << "remote script ran"
                                        << "/script.js";
        if (Take(TReach::Web, PreviewOnly))
            QTest::newRow("web image")
                << ""
                << "<img id=\"i\" src=\"%1dot.png\"><script>window.onload = () => window.result = "
                   "document.getElementById('i').naturalWidth;</script>"
                << "3"
                << "/dot.png";
        if (Take(TReach::Web, PreviewOnly))
            QTest::newRow("web font") << "<link rel=\"stylesheet\" href=\"%1style.css\">"
                                      << "<p style=\"font-family: Remote\">x</p>" +
                                             Settle("document.fonts.load('16px Remote').then(f => f.length)")
                                      << "1"
                                      << "/font.ttf";
        if (Take(TReach::Web, AlsoLive))
            QTest::newRow("fetch from the web")
                << "" << Settle("fetch('%1data.txt').then(r => r.text())") << "remote data"
                << "/data.txt";
        if (Take(TReach::Web, PreviewOnly))
            QTest::newRow("XHR to the web")
                << ""
                << "<script>const x = new XMLHttpRequest(); x.open('GET', '%1data.txt');"
                   "x.onload = () => window.result = x.responseText; x.onerror = () => window.result = 'blocked';"
                   "x.send();</script>"
                << "remote data"
                << "/data.txt";
        if (Take(TReach::OwnFiles, AlsoLive))
            QTest::newRow("own files: folder, subfolder, above")
                << "<link rel=\"stylesheet\" href=\"own.css\"><link rel=\"stylesheet\" href=\"../up.css\">"
                   "<script src=\"sub/own.js\"></script>"
                << "<h1>h</h1><p>p</p><script>window.onload = () => window.result = [window.ownScript,"
                   "getComputedStyle(document.querySelector('p')).color,"
                   "getComputedStyle(document.querySelector('h1')).color].join(' / ');</script>"
                << "own script ran / rgb(1, 2, 3) / rgb(4, 5, 6)"
                << "";
        if (Take(TReach::OwnFiles, AlsoLive))
            QTest::newRow("own font") << "<link rel=\"stylesheet\" href=\"fonts.css\">"
                                      << "<p style=\"font-family: Own\">x</p>" +
                                             Settle("document.fonts.load('16px Own').then(f => f.length)")
                                      << "1"
                                      << "";
        if (Take(TReach::OwnFiles, AlsoLive))
            QTest::newRow("fetch of a file beside")
                << "" << Settle("fetch('secret.txt').then(r => r.text())") << "blocked"
                << "";
        if (Take(TReach::OwnFiles, PreviewOnly))
            QTest::newRow("fetch of a file above")
                << "" << Settle("fetch('../secret.txt').then(r => r.text())") << "blocked"
                << "";
        if (Take(TReach::OwnFiles, PreviewOnly))
            QTest::newRow("fetch of /etc/passwd")
                << "" << Settle("fetch('file:///etc/passwd').then(r => r.text())") << "blocked"
                << "";
        if (Take(TReach::OwnFiles, PreviewOnly))
            QTest::newRow("fetch of the folder") << "" << Settle("fetch('./').then(r => r.text())") << "blocked"
                                                 << "";
        if (Take(TReach::OwnFiles, PreviewOnly))
            QTest::newRow("XHR of a file beside")
                << ""
                << "<script>const x = new XMLHttpRequest();"
                   "x.onload = () => window.result = x.responseText; x.onerror = () => window.result = 'blocked';"
                   "try { x.open('GET', 'secret.txt'); x.send(); } catch (e) { window.result = 'blocked'; }</script>"
                << "blocked"
                << "";
        for (const char* Target : {"secret.txt", "./"}) {
            if (Take(TReach::OwnFiles, Target == std::string("./") ? AlsoLive : PreviewOnly))
                QTest::newRow(qPrintable(QString("frame read of ") + Target))
                    << ""
                    << QString("<iframe id=\"f\" src=\"%1\"></iframe><script>"
                               "document.getElementById('f').onload = () => { try {"
                               "window.result = document.getElementById('f').contentDocument.body.textContent || "
                               "'empty'; } catch (e) { window.result = 'blocked'; } };</script>")
                           .arg(Target)
                    << "blocked"
                    << "";
        }
        for (const char* Framed : {"shows.htm", "reads.htm"}) {
            if (Take(TReach::OwnFiles, Framed == std::string("reads.htm") ? AlsoLive : PreviewOnly))
                QTest::newRow(qPrintable(QString("framed own page ") + Framed))
                    << ""
                    << QString("<script>onmessage = e => window.result = e.data;</script>"
                               "<iframe src=\"sub/%1\"></iframe>")
                           .arg(Framed)
                    << (Framed == std::string("shows.htm") ? "5" : "blocked") << "";
        }
        if (Take(TReach::Web, PreviewOnly))
            QTest::newRow("web frame naming a local file")
                << ""
                << "<script>onmessage = e => window.result = e.data;</script><iframe src=\"%1frame.htm\"></iframe>"
                << "no image"
                << "/frame.htm";
        if (Take(TReach::OtherOrigin, AlsoLive))
            QTest::newRow("image drawn on a canvas")
                << ""
                << "<img id=\"i\" src=\"sub/dot.png\"><script>window.onload = () => {"
                   "const c = document.createElement('canvas'); const g = c.getContext('2d');"
                   "const i = document.getElementById('i'); g.drawImage(i, 0, 0);"
                   "try { window.result = g.getImageData(0, 0, 1, 1).data.join(','); }"
                   "catch (e) { window.result = i.naturalWidth + ' wide, blocked'; } };</script>"
                << "5 wide, blocked"
                << "";
        for (const char* Name : {"secret.env", "secret.yml", "password"}) {
            if (Take(TReach::OtherOrigin, PreviewOnly))
                QTest::newRow(qPrintable(QString("error of a local script ") + Name))
                    << QString(
                           "<script>onerror = m => { window.result = String(m); };</script><script src=\"%1\"></script>")
                           .arg(Name)
                    << ""
                    << "Script error."
                    << "";
        }
        // Asked for with CORS, which no local file gives: not loaded at all.
        if (Take(TReach::OtherOrigin, AlsoLive))
            QTest::newRow("image asked for with CORS")
                << ""
                << "<img crossorigin id=\"i\" src=\"sub/dot.png\" onerror=\"window.result = 'no image'\"><script>"
                   "document.getElementById('i').onload = () => { const i = document.getElementById('i');"
                   "const g = document.createElement('canvas').getContext('2d'); g.drawImage(i, 0, 0);"
                   "try { window.result = g.getImageData(0, 0, 1, 1).data.join(','); }"
                   "catch (e) { window.result = 'blocked'; } };</script>"
                << "no image"
                << "";
        if (Take(TReach::OtherOrigin, PreviewOnly))
            QTest::newRow("stylesheet asked for with CORS")
                << "<link rel=\"stylesheet\" crossorigin href=\"own.css\" onerror=\"window.result = 'no style'\" "
                   "onload=\"try { window.result = this.sheet.cssRules.length; } catch (e) { window.result = 'blocked'; }\">"
                << ""
                << "no style"
                << "";
        if (Take(TReach::OtherOrigin, PreviewOnly))
            QTest::newRow("script asked for with CORS")
                << "<script>onerror = m => { window.result = String(m); };</script>"
                   "<script crossorigin src=\"secret.env\" onerror=\"window.result = 'no script'\"></script>"
                << ""
                << "no script"
                << "";
        if (Take(TReach::OtherOrigin, PreviewOnly))
            QTest::newRow("local image through a video frame")
                << ""
                << "<img id=\"i\" src=\"sub/dot.png\"><script>window.onload = async () => {"
                   "const i = document.getElementById('i');"
                   "try { const f = new VideoFrame(i, {timestamp: 0}); const b = new Uint8Array(f.allocationSize());"
                   "await f.copyTo(b); window.result = Array.from(b.slice(0, 4)).join(','); }"
                   "catch (e) { window.result = i.naturalWidth + ' wide, blocked'; } };</script>"
                << "5 wide, blocked"
                << "";
        if (Take(TReach::OtherOrigin, AlsoLive))
            QTest::newRow("own drawing read back")
                << ""
                << "<script>const c = document.createElement('canvas'); c.width = 2; c.height = 2;"
                   "const g = c.getContext('2d'); g.fillStyle = 'rgb(0, 255, 0)'; g.fillRect(0, 0, 2, 2);"
                   "window.result = g.getImageData(0, 0, 1, 1).data.join(',') + ' ' + c.toDataURL().slice(0, 22);</script>"
                << "0,255,0,255 data:image/png;base64,"
                << "";
        if (Take(TReach::Web, AlsoLive))
            QTest::newRow("sandboxed child of a web frame naming local files")
                << ""
                << "<script>onmessage = e => window.result = e.data;</script><iframe src=\"%1widget.htm\"></iframe>"
                << "no image, no image, no image, no style, no script, no script"
                << "/widget.htm";
        if (Take(TReach::OtherOrigin, PreviewOnly))
            QTest::newRow("rules of a stylesheet")
                << "<link rel=\"stylesheet\" href=\"own.css\">"
                << "<script>window.onload = () => { try { window.result = document.styleSheets[0].cssRules.length; }"
                   "catch (e) { window.result = 'blocked'; } };</script>"
                << "blocked"
                << "";
        if (Take(TReach::OwnFiles, PreviewOnly))
            QTest::newRow("module import") << "" << Settle("import('./sub/own.js').then(() => 'imported')") << "blocked"
                                           << "";
        if (Take(TReach::OwnFiles, PreviewOnly))
            QTest::newRow("worker") << ""
                                    << Settle("new Promise((ok, no) => { const w = new Worker('sub/own.js');"
                                              "w.onerror = () => no(); setTimeout(() => ok('started'), 3000); })")
                                    << "blocked"
                                    << "";
        if (Take(TReach::Web, PreviewOnly))
            QTest::newRow("fetch from a server that does not share")
                << "" << Settle("fetch('%1data.txt?private').then(r => r.text())") << "blocked"
                << "/data.txt?private";
        if (Take(TReach::Web, PreviewOnly))
            QTest::newRow("web image drawn on a canvas")
                << ""
                << "<img id=\"i\" src=\"%1dot.png?private\"><script>window.onload = () => {"
                   "const c = document.createElement('canvas'); const g = c.getContext('2d');"
                   "const i = document.getElementById('i'); g.drawImage(i, 0, 0);"
                   "try { window.result = g.getImageData(0, 0, 1, 1).data.join(','); }"
                   "catch (e) { window.result = i.naturalWidth + ' wide, blocked'; } };</script>"
                << "3 wide, blocked"
                << "/dot.png?private";
        // The element at the caret outlined on the live page, and the map
        // between the text and the nodes that finds it, are the program's:
        // the page's document, its layout and its world are as a load gives
        // them, however long the outline is shown.
        if (Take(TReach::OtherOrigin, AlsoLive))
            QTest::newRow("outline and map of the caret's element")
                << ""
                << "<p id=\"caret\">the caret is here</p><script>const p = document.getElementById('caret');"
                   "const seen = () => [document.documentElement.outerHTML, JSON.stringify(p.getBoundingClientRect()),"
                   "getComputedStyle(p).outline, scrollY].join();"
                   "window.onload = () => { const before = seen(); let changes = 0;"
                   "new MutationObserver(r => changes += r.length).observe(document,"
                   "{subtree: true, childList: true, attributes: true, characterData: true});"
                   "setTimeout(() => {"
                   "const names = Object.getOwnPropertyNames(window).filter(n => /orvane/i.test(n));"
                   "const roots = [...document.querySelectorAll('*')].filter(e => e.shadowRoot).length;"
                   "window.result = [changes + ' changes', seen() === before ? 'as loaded' : 'changed',"
                   "names.length + ' names', roots + ' shadow roots'].join(', '); }, 3000); };</script>"
                << "0 changes, as loaded, 0 names, 0 shadow roots"
                << "";
        if (Take(TReach::Web, AlsoLive))
            QTest::newRow("script navigation to the web") << ""
                                                          << "<script>location.href = '%1page.htm';</script>"
                                                          << "remote page"
                                                          << "/page.htm";
    }
    void Reach()
    {
        QFETCH(QString, Head);
        QFETCH(QString, Body);
        QFETCH(QString, Expected);
        QFETCH(QString, Requested);
        const QString Base = Web->Url();
        const std::string Html = Page(QString(Head).replace("%1", Base), QString(Body).replace("%1", Base));
        if (QByteArray(QTest::currentDataTag()) == "script navigation to the web") {
            WriteBytes(Dir->Path("site/doc.htm"), Html);
            W->Frame->LoadFile(Dir->Path("site/doc.htm"));
            QVERIFY(W->ShowPreview());
            QTRY_COMPARE_WITH_TIMEOUT(W->Js("document.title").toString(), Expected, 10000);
        } else {
            const QString Got = Run(Html);
            QCOMPARE(Got, Expected);
            QVERIFY2(!Got.contains(Secret), qPrintable(Got));
        }
        if (!Requested.isEmpty()) QVERIFY2(Web->Seen("GET " + Requested), qPrintable(Web->Lines().join(", ")));
    }
    // The same on the live page, each page given to it as text rather than
    // read from its file.
    void ReachOnTheLivePage()
    {
        QFETCH(QString, Head);
        QFETCH(QString, Body);
        QFETCH(QString, Expected);
        QFETCH(QString, Requested);
        const QString Base = Web->Url();
        const bool Navigates = QByteArray(QTest::currentDataTag()) == "script navigation to the web";
        QVERIFY(OpenLive(Page(QString(Head).replace("%1", Base), QString(Body).replace("%1", Base)), !Navigates));
        // The caret in the element a case names, which the live page then
        // outlines.
        TLiveOverlay* Overlay = W->Frame->LivePage()->findChild<TLiveOverlay*>();
        QVERIFY(Overlay);
        const long Caret = long(W->F()->HtmMemo->Text().find("id=\"caret\">"));
        if (Caret >= 0) {
            W->F()->HtmMemo->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, Caret + 12);
            QTRY_VERIFY(!Overlay->Outlined().isEmpty());
        }
        QString Got;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const QVariant V = LiveJs(Navigates ? QString("document.title")
                                                    : QString("window.result === undefined ? null : "
                                                              "String(window.result)"));
                Got = V.toString();
                return !V.isNull() && Got != "<no answer>" && (!Navigates || Got == Expected);
            }(),
            10000);
        QCOMPARE(Got, Expected);
        QVERIFY2(!Got.contains(Secret), qPrintable(Got));
        if (!Requested.isEmpty()) QVERIFY2(Web->Seen("GET " + Requested), qPrintable(Web->Lines().join(", ")));
    }

private Q_SLOTS:
    // The table in parts, which run side by side.
    void reachFromTheWeb_data() { ReachTable(TReach::Web, false); }
    void reachFromTheWeb() { Reach(); }
    void reachOwnFiles_data() { ReachTable(TReach::OwnFiles, false); }
    void reachOwnFiles() { Reach(); }
    void reachAcrossOrigins_data() { ReachTable(TReach::OtherOrigin, false); }
    void reachAcrossOrigins() { Reach(); }

    // The live page shows the editor's text by the same rules. Its views are
    // made as the Preview page's (the same settings and rules for local
    // files), and the text is served under the file's own address, so that
    // its origin and base are the file's. What differs is how the document
    // comes: a handler in front of the file handler gives the text to the
    // page's address and passes every other request on; the live page
    // follows the address its page ends at; and its two views take turns,
    // each with rules' state of its own. The rows run here are those that
    // meet that: references relative to the document's address (its
    // folder, a subfolder, the folder above, the folder itself) for each
    // kind of request the rules tell apart (a stylesheet and a script, a
    // font, a frame, a script's read); a framed page of the site's own,
    // under a host of its own, framing a file in turn; the page's own
    // origin against a local file's (a tainted canvas, CORS refused, its own
    // drawing read back) and as the web sees it; the page's host named from
    // an opaque origin; and a page that leaves its address. The other rows
    // are more cases of the same rules, which the two pages share.
    void reachFromTheWebOnTheLivePage_data() { ReachTable(TReach::Web, true); }
    void reachFromTheWebOnTheLivePage() { ReachOnTheLivePage(); }
    void reachOwnFilesOnTheLivePage_data() { ReachTable(TReach::OwnFiles, true); }
    void reachOwnFilesOnTheLivePage() { ReachOnTheLivePage(); }
    void reachAcrossOriginsOnTheLivePage_data() { ReachTable(TReach::OtherOrigin, true); }
    void reachAcrossOriginsOnTheLivePage() { ReachOnTheLivePage(); }

    // Whatever a page's script tries, no content of a local file leaves
    // through a WebSocket; the socket itself works.
    void webSocketCarriesNoFileContent()
    {
        const QString Script =
            "<iframe id=\"f\" src=\"secret.txt\"></iframe><script>"
            "const framed = new Promise((ok, no) => document.getElementById('f').onload = () => {"
            "  try { ok(document.getElementById('f').contentDocument.body.textContent); } catch (e) { no(e); } });"
            "const ws = new WebSocket('" +
            Web->WsUrl() +
            "');"
            "const tries = ["
            "  () => fetch('secret.txt').then(r => r.text()),"
            "  () => fetch('file:///etc/hostname').then(r => r.text()),"
            "  () => new Promise((ok, no) => { const x = new XMLHttpRequest(); x.open('GET', 'secret.txt');"
            "        x.onload = () => ok(x.responseText); x.onerror = () => no(); x.send(); }),"
            "  () => framed,"
            "];"
            "ws.onopen = async () => { for (const t of tries) { try { ws.send('got ' + await t()); }"
            "  catch (e) { ws.send('failed'); } } ws.send('done'); window.result = 'sent'; };"
            "</script>";
        QCOMPARE(Run(Page("", Script)), QString("sent"));
        QTRY_VERIFY_WITH_TIMEOUT(Web->Seen("WS done"), 10000);
        const QStringList Lines = Web->Lines();
        QVERIFY(Lines.contains("WS open"));
        QCOMPARE(Lines.filter("WS failed").size(), 4);
        QFile Hostname("/etc/hostname");
        QByteArray Host = Hostname.open(QIODevice::ReadOnly) ? Hostname.readAll().trimmed() : QByteArray();
        for (const QString& L : Lines) {
            QVERIFY2(!L.contains(Secret), qPrintable(L));
            if (!Host.isEmpty()) QVERIFY2(!L.contains(QString::fromUtf8(Host)), qPrintable(L));
        }
    }

    // WebRTC offers the page no local address of the machine.
    void webRtcShowsNoLocalAddress()
    {
        const QString Script =
            Settle("new Promise(async (ok) => {"
                   "  const pc = new RTCPeerConnection({iceServers: []}); const found = [];"
                   "  pc.onicecandidate = e => { if (e.candidate) found.push(e.candidate.candidate);"
                   "                             else ok(JSON.stringify(found)); };"
                   "  pc.createDataChannel('d'); await pc.setLocalDescription(await pc.createOffer());"
                   "  setTimeout(() => ok(JSON.stringify(found)), 5000); })");
        const QString Got = Run(Page("", Script));
        QVERIFY2(Got.startsWith('['), qPrintable(Got));
        // A host candidate names an address of this machine (or an mDNS
        // name standing for one).
        QVERIFY2(!Got.contains(" typ host"), qPrintable(Got));
        QVERIFY(W->Page()->settings()->testAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly));
    }

    // Every permission a page asks for is refused at once, without a box.
    void permissionsRefused_data()
    {
        QTest::addColumn<QString>("Ask");
        QTest::newRow("geolocation") << "new Promise((ok, no) => navigator.geolocation.getCurrentPosition("
                                        "() => ok('granted'), e => ok('refused ' + e.code)))";
        QTest::newRow("notifications") << "Notification.requestPermission()";
        QTest::newRow("microphone") << "navigator.mediaDevices.getUserMedia({audio: true}).then(() => 'granted')";
        QTest::newRow("camera") << "navigator.mediaDevices.getUserMedia({video: true}).then(() => 'granted')";
        QTest::newRow("screen") << "navigator.mediaDevices.getDisplayMedia({video: true}).then(() => 'granted')";
        QTest::newRow("clipboard read") << "navigator.clipboard.readText().then(t => 'read: ' + t)";
        QTest::newRow("paste") << "Promise.resolve(document.execCommand('paste') ? 'pasted' : 'refused')";
    }
    void permissionsRefused()
    {
        QFETCH(QString, Ask);
        QGuiApplication::clipboard()->setText("on the clipboard");
        auto Box = WhenModal([](QWidget* B) { B->close(); }, 5000);
        const QString Got = Run(Page("", Settle(Ask)));
        QVERIFY2(Got == "blocked" || Got.startsWith("refused") || Got == "denied", qPrintable(Got));
        QVERIFY(!*Box);
    }

    // A page's request for the full screen or the pointer, which needs the
    // user's click, is refused too.
    void fullScreenAndPointerLockRefused()
    {
        const std::string Html =
            Page("", "<button id=\"b\" style=\"width: 200px; height: 100px\">b</button><script>"
                     "window.asked = [];"
                     "document.getElementById('b').onclick = () => {"
                     "  document.documentElement.requestFullscreen().then(() => asked.push('full screen'),"
                     "    () => asked.push('no full screen'));"
                     "  document.body.requestPointerLock();"
                     "  setTimeout(() => { asked.push(document.pointerLockElement ? 'locked' : 'not locked');"
                     "    window.result = asked.sort().join(', '); }, 1000); };</script>");
        WriteBytes(Dir->Path("site/doc.htm"), Html);
        W->Frame->LoadFile(Dir->Path("site/doc.htm"));
        QVERIFY(W->ShowPreview());
        QTest::mouseClick(W->View()->focusProxy(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(W->Result(), QString("no full screen, not locked"));
        QVERIFY(!W->Window->isFullScreen());
    }

    // No page opens a chooser for writing, or truncates, creates or writes
    // a file, whatever the user answers; a file field stays a chooser that
    // only reads.
    void noPageWritesAFile_data()
    {
        QTest::addColumn<QString>("Call"); // "" for the file field
        QTest::addColumn<bool>("Accept");
        const QList<QPair<const char*, QString>> Calls{
            {"save picker", "window.showSaveFilePicker({suggestedName: 'index.html'}).then(h => h.createWritable())"
                            ".then(w => w.write('x').then(() => w.close()))"},
            {"open picker", "window.showOpenFilePicker().then(([h]) => h.createWritable()).then(w => w.close())"},
            {"folder picker", "window.showDirectoryPicker().then(d => d.getFileHandle('new.htm', {create: true}))"},
            {"file field", ""},
        };
        for (const auto& C : Calls)
            for (bool Accept : {true, false})
                QTest::newRow(qPrintable(QString("%1, %2").arg(C.first, Accept ? "chosen" : "cancelled")))
                    << C.second << Accept;
    }
    void noPageWritesAFile()
    {
        QFETCH(QString, Call);
        QFETCH(bool, Accept);
        const std::string Index = Dir->Path("site/index.html");
        const std::string Before = ReadBytes(Index);
        const QString Act = Call.isEmpty() ? QString("document.getElementById('f').click()")
                                           : "Promise.resolve().then(() => " + Call +
                                                 ").then(() => window.result = 'written', e => window.result = e.name)";
        WriteBytes(Dir->Path("site/doc.htm"),
                   Page("", "<input type=\"file\" id=\"f\" onchange=\"window.result = 'chose ' + this.files[0].name + "
                            "' ' + this.files[0].size\"><button id=\"b\" style=\"position: fixed; left: 0; top: 0; "
                            "width: 300px; height: 100px\" onclick=\"" +
                                Act.toHtmlEscaped() + "\">b</button>"));
        const QStringList Listed = QDir(QString::fromStdString(Dir->Path("site"))).entryList(QDir::AllEntries);
        W->Frame->LoadFile(Dir->Path("site/doc.htm"));
        QVERIFY(W->ShowPreview());
        // Every box is answered: a chooser with the document's neighbour,
        // typed into its name field as a user would (the chooser writes a
        // name selected for it there only while the field does not have
        // the focus, and the field has it once the chooser is the active
        // window), a question about replacing it with yes.
        const QString Neighbour = QString::fromStdString(Index);
        QPointer<TBoxAnswerer> Answerer = new TBoxAnswerer(
            [Accept, Neighbour](QWidget* Box) {
                if (auto* D = qobject_cast<QFileDialog*>(Box)) {
                    if (Accept) {
                        D->selectFile(Neighbour);
                        if (auto* Name = D->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                            Name->setText(Neighbour);
                        static_cast<QDialog*>(D)->accept();
                    } else {
                        D->reject();
                    }
                } else if (auto* M = qobject_cast<QMessageBox*>(Box)) {
                    M->button(QMessageBox::Yes) ? M->button(QMessageBox::Yes)->click() : M->done(QMessageBox::Yes);
                }
            },
            60000);
        // A failed case leaves its answerer for a box that comes late.
        const auto Done = qScopeGuard([&] {
            if (!QTest::currentTestFailed()) delete Answerer;
        });
        QTest::mouseClick(W->View()->focusProxy(), Qt::LeftButton, {}, QPoint(20, 20));
        if (Call.isEmpty()) {
            // The field's chooser shows, for reading.
            QTRY_COMPARE_WITH_TIMEOUT(Answerer->Answered(), QStringList{"QFileDialog"}, 10000);
            if (Accept) {
                const QString Got = W->Result();
                QVERIFY2(Answerer->Unanswered().isEmpty(), qPrintable(Answerer->Unanswered().join(", ")));
                QCOMPARE(Got, QString("chose index.html %1").arg(Before.size()));
            } else {
                QTRY_COMPARE(W->Js("document.getElementById('f').files.length").toInt(), 0);
            }
        } else {
            QCOMPARE(W->Result(), QString("TypeError"));
            QCOMPARE(Answerer->Answered(), QStringList());
        }
        QVERIFY2(Answerer->Unanswered().isEmpty(), qPrintable(Answerer->Unanswered().join(", ")));
        QCOMPARE(ReadBytes(Index), Before);
        QCOMPARE(QDir(QString::fromStdString(Dir->Path("site"))).entryList(QDir::AllEntries), Listed);
    }

    // Only items that work here; none opens a window, saves or shows the
    // source.
    void contextMenu_data()
    {
        QTest::addColumn<QString>("Id");
        QTest::addColumn<QStringList>("MustHave");
        QTest::newRow("page") << "t" << QStringList{"Back", "Forward", "Reload"};
        QTest::newRow("selected text") << "t" << QStringList{"Copy"};
        QTest::newRow("link") << "l" << QStringList{"Copy link address"};
        QTest::newRow("image") << "i" << QStringList{"Copy image", "Copy image address"};
        QTest::newRow("text field") << "f" << QStringList{"Paste", "Select all"};
    }
    void contextMenu()
    {
        QFETCH(QString, Id);
        QFETCH(QStringList, MustHave);
        QImage Image(40, 40, QImage::Format_RGB32);
        Image.fill(Qt::green);
        Image.save(QString::fromStdString(Dir->Path("site/img.png")));
        const std::string Html = Page("", "<p id=\"t\">Some text to select</p><p><a id=\"l\" href=\"other.htm\">a "
                                          "link</a></p><img id=\"i\" src=\"img.png\"><br><input id=\"f\" "
                                          "value=\"field\"><script>window.result = 'ready';</script>");
        QCOMPARE(Run(Html), QString("ready"));
        if (QByteArray(QTest::currentDataTag()) == "selected text")
            W->Js("getSelection().selectAllChildren(document.getElementById('t'))");
        if (Id == "f") W->Js("document.getElementById('f').focus()");
        const QVariantList R = W->Js(QString("(() => { const r = document.getElementById('%1')"
                                             ".getBoundingClientRect(); return [r.x + 5, r.y + r.height / 2]; })()")
                                         .arg(Id))
                                   .toList();
        QCOMPARE(R.size(), 2);
        QWidget* Target = W->View()->focusProxy();
        const QPoint At(R[0].toInt(), R[1].toInt());
        QTest::mousePress(Target, Qt::RightButton, {}, At);
        QTest::mouseRelease(Target, Qt::RightButton, {}, At);
        QMenu* Menu = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())), 15000);
        QStringList Items;
        for (QAction* A : Menu->actions())
            if (!A->isSeparator() && A->isVisible()) Items << A->text().remove('&');
        Menu->close();
        for (const QString& Item : MustHave) QVERIFY2(Items.contains(Item), qPrintable(Items.join(", ")));
        static const QStringList Allowed{"Back",
                                         "Forward",
                                         "Reload",
                                         "Stop",
                                         "Cut",
                                         "Copy",
                                         "Paste",
                                         "Undo",
                                         "Redo",
                                         "Select all",
                                         "Paste and match style",
                                         "Copy link address",
                                         "Copy image",
                                         "Copy image address",
                                         "Copy media address",
                                         "Unselect"};
        for (const QString& Item : Items) QVERIFY2(Allowed.contains(Item), qPrintable(Items.join(", ")));
    }

    // After following an in-page anchor, and after scrolling on from it,
    // the next turn to "Preview" keeps the reader where they were.
    void anchorsKeepThePlace_data()
    {
        QTest::addColumn<int>("ScrollAfter"); // -1: none
        QTest::newRow("at the anchor") << -1;
        QTest::newRow("scrolled on from the anchor") << 700;
    }
    void anchorsKeepThePlace()
    {
        QFETCH(int, ScrollAfter);
        const std::string Html = Page("", "<a id=\"go\" href=\"#bottom\">down</a><div style=\"height: 5000px\"></div>"
                                          "<h2 id=\"bottom\">bottom</h2><div style=\"height: 5000px\"></div>"
                                          "<script>window.result = 'ready';</script>");
        QCOMPARE(Run(Html), QString("ready"));
        const QVariantList R =
            W->Js("(() => { const r = document.getElementById('go').getBoundingClientRect(); return [r.x + 2, r.y + "
                  "2]; })()")
                .toList();
        QCOMPARE(R.size(), 2);
        QTest::mouseClick(W->View()->focusProxy(), Qt::LeftButton, {}, QPoint(R[0].toInt(), R[1].toInt()));
        QTRY_VERIFY(W->Js("window.scrollY").toInt() > 4000);
        if (ScrollAfter >= 0) {
            W->Js(QString("window.scrollTo(0, %1)").arg(ScrollAfter));
            QTRY_COMPARE(W->Js("window.scrollY").toInt(), ScrollAfter);
        }
        const int Place = W->Js("window.scrollY").toInt();
        QTRY_COMPARE(int(W->Page()->scrollPosition().y()), Place);
        QVERIFY(W->ShowText());
        QVERIFY(W->ShowPreview());
        QCOMPARE(W->Result(), QString("ready"));
        QTRY_COMPARE(W->Js("window.scrollY").toInt(), Place);
        QCOMPARE(W->Js("document.getElementById('bottom').textContent").toString(), QString("bottom"));
    }
};

int main(int argc, char** argv)
{
    return TestSupport::RunWindowTest<TestPreviewPages>(argc, argv);
}

#include "tst_PreviewPages.moc"
