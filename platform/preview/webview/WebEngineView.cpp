// The web engine behind the browser control: a QWebEngineView on a profile
// of its own. Built as the module the program loads at its first navigation,
// and linked straight into tests.
//
// A previewed page is untrusted, and the preview is a browser opening a
// local file: the page gets its own relative files and whatever the web
// serves, and no more. Every setting that matters is set here, never left at
// the engine's defaults.
#include "platform/preview/WebEngine.h"

#include <QAction>
#include <QChildEvent>
#include <QContextMenuEvent>
#include <QFile>
#include <QInputDialog>
#include <QMenu>
#include <QMimeDatabase>
#include <QPrintDialog>
#include <QPrinter>
#include <QMessageBox>
#include <QQuickWindow>
#include <QSet>
#include <QTimer>
#include <QUrl>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineFindTextResult>
#include <QWebEngineFullScreenRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineRegisterProtocolHandlerRequest>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>
#include <QWheelEvent>

#include <cerrno>
#include <exception>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Orvane {

namespace {

// A page's own files, as a browser opening a local file gives them: its
// stylesheets, scripts, images, media and frames load from anywhere on the
// disk, but no script fetches a local file, and no framed document can be
// read by the page or by another frame. The engine alone cannot do this:
// with access to file: URLs off it loads none of the page's own files, and
// with it on every local file is the page's to read. So the engine keeps
// that access, and every request for a local file other than the document
// itself is sent on to one of two schemes of ours: one for what a page
// shows, which answers no request a script could read the answer of, and
// gives each framed document an origin of its own; and one for fonts only
// (they are fetched as if for a script, and give a script nothing of their
// bytes). The engine still hands a file: page the files it shows as if
// they were its own, whatever their scheme: so no canvas is read back at
// all (PrepareWebEngineEnvironment), and the rules of a local stylesheet
// remain readable.
//
// The engine would open a file with a blocking open on a thread of its
// pool: one of a FIFO never returns, the engine's shutdown waits for that
// thread, and the program would never end; a device could be read for
// ever. So only regular files are read, looked at before they are opened,
// and opened without blocking; a folder is refused too, which the engine
// would list.
const QByteArray ShownScheme = QByteArrayLiteral("preview-file");
const QByteArray FontScheme = QByteArrayLiteral("preview-font");

// Before the first profile: the engine fixes its schemes when it starts.
void RegisterSchemes()
{
    static bool Done = false;
    if (Done) return;
    Done = true;
    // The origin is the scheme and the host: TLocalFileRules gives each
    // framed document a host, and so an origin, of its own.
    QWebEngineUrlScheme Shown(ShownScheme);
    Shown.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    Shown.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(Shown);
    QWebEngineUrlScheme Font(FontScheme);
    Font.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    Font.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(Font);
}

bool LocalScheme(const QUrl& Url)
{
    const QString S = Url.scheme();
    return S == QLatin1String("file") || S == QLatin1String(ShownScheme) || S == QLatin1String(FontScheme);
}

QString LocalPath(QUrl Url)
{
    Url.setScheme(QStringLiteral("file"));
    Url.setHost(QString());
    return Url.toLocalFile();
}

// Host names the file's place in the page: a frame's document gets a host
// of its own, the other resources keep the one they came under.
QUrl InScheme(QUrl Url, const QByteArray& Scheme, const QString& Host = QStringLiteral("local"))
{
    Url.setScheme(QString::fromLatin1(Scheme));
    Url.setHost(Scheme == "file" ? QString() : Host);
    return Url;
}

class TLocalFileRules final : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& Info) override
    {
        const QUrl& Url = Info.requestUrl();
        if (!LocalScheme(Url)) return;
        // No page or frame from the web reaches a local file through our
        // schemes (the engine keeps it from file: URLs itself).
        const QUrl From = Info.initiator();
        if (Url.scheme() != QLatin1String("file") &&
            (!Info.firstPartyUrl().isLocalFile() || (!From.isEmpty() && !LocalScheme(From)))) {
            Info.block(true);
            return;
        }
        struct stat St;
        // A missing file is left to the engine's own answer.
        if (::stat(QFile::encodeName(LocalPath(Url)).constData(), &St) == 0 && !S_ISREG(St.st_mode)) {
            Info.block(true);
            return;
        }
        using R = QWebEngineUrlRequestInfo;
        switch (Info.resourceType()) {
        case R::ResourceTypeMainFrame:
            // The document itself, or one the user goes to.
            if (Url.scheme() != QLatin1String("file")) Info.redirect(InScheme(Url, "file"));
            return;
        case R::ResourceTypeFontResource:
            if (Url.scheme() != QLatin1String(FontScheme)) Info.redirect(InScheme(Url, FontScheme));
            return;
        case R::ResourceTypeSubFrame:
            // Every framed document an origin of its own, even one framed by
            // a framed document: none can read another.
            if (Url.scheme() == QLatin1String(ShownScheme) && FFrameHosts.remove(Url.host())) return;
            if (Url.scheme() == QLatin1String(FontScheme)) {
                Info.block(true);
                return;
            }
            {
                const QString Host = QStringLiteral("frame%1").arg(++FFrames);
                FFrameHosts.insert(Host);
                Info.redirect(InScheme(Url, ShownScheme, Host));
            }
            return;
        case R::ResourceTypeStylesheet:
        case R::ResourceTypeScript:
        case R::ResourceTypeImage:
        case R::ResourceTypeObject:
        case R::ResourceTypeMedia:
        case R::ResourceTypeFavicon:
            if (Url.scheme() == QLatin1String("file"))
                Info.redirect(InScheme(Url, ShownScheme));
            else if (Url.scheme() != QLatin1String(ShownScheme))
                Info.block(true);
            return;
        default:
            // Fetch, XHR, workers, beacons, prefetches: a script's reads.
            Info.block(true);
            return;
        }
    }

private:
    // Hosts given to frames whose request has not come back yet.
    QSet<QString> FFrameHosts;
    quint64 FFrames = 0;
};

// Serves a local file under one of our schemes: a regular file only, opened
// without blocking and looked at once open, so that nothing swapped in
// after the request was let through can block either.
class TLocalFileScheme final : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void requestStarted(QWebEngineUrlRequestJob* Job) override
    {
        const QString Path = LocalPath(Job->requestUrl());
        const int Fd = ::open(QFile::encodeName(Path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (Fd < 0) {
            Job->fail(errno == ENOENT || errno == ENOTDIR ? QWebEngineUrlRequestJob::UrlNotFound
                                                          : QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        struct stat St;
        if (::fstat(Fd, &St) != 0 || !S_ISREG(St.st_mode)) {
            ::close(Fd);
            Job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        auto* File = new QFile(Job);
        if (!File->open(Fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(Fd);
            Job->fail(QWebEngineUrlRequestJob::RequestFailed);
            return;
        }
        Job->reply(FMimeTypes.mimeTypeForFile(Path).name().toLatin1(), File);
    }

private:
    QMimeDatabase FMimeTypes;
};

// What a page may do of its own accord: the settings a browser opening a
// local file has, and nothing that reaches the user's other files, the
// machine's addresses or the window.
void Harden(QWebEngineSettings* S)
{
    // Stylesheets, scripts, fonts, images and fetches from the web load.
    S->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    // Without it the engine loads none of the page's own files; what keeps
    // them from the page's script is TLocalFileRules.
    S->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    // WebRTC shows the page no local address of the machine.
    S->setAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly, true);
    // No reading of the clipboard, no pasting by script.
    S->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    S->setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
    // Nothing that takes the screen, opens or raises windows.
    S->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, false);
    S->setAttribute(QWebEngineSettings::ScreenCaptureEnabled, false);
    S->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    S->setAttribute(QWebEngineSettings::AllowWindowActivationFromJavaScript, false);
    S->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    // No traffic the page did not ask for.
    S->setAttribute(QWebEngineSettings::HyperlinkAuditingEnabled, false);
    S->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
}

// The page: every permission refused at once, and JavaScript boxes that
// cannot hold the window: one per load, the rest answered as dismissed.
class TPreviewPage final : public QWebEnginePage {
public:
    TPreviewPage(QWebEngineProfile* Profile, QObject* Parent, const QString& DialogTitle)
        : QWebEnginePage(Profile, Parent), FDialogTitle(DialogTitle)
    {
        connect(this, &QWebEnginePage::featurePermissionRequested, this,
                [this](const QUrl& Origin, Feature F) { setFeaturePermission(Origin, F, PermissionDeniedByUser); });
        connect(this, &QWebEnginePage::fullScreenRequested, this, [](QWebEngineFullScreenRequest R) { R.reject(); });
        connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
                [](QWebEngineRegisterProtocolHandlerRequest R) { R.reject(); });
        connect(this, &QWebEnginePage::fileSystemAccessRequested, this,
                [](QWebEngineFileSystemAccessRequest R) { R.reject(); });
    }

    // The next load may show one box again.
    void AllowOneDialog() { FDialogAllowed = true; }

protected:
    void javaScriptAlert(const QUrl&, const QString& Message) override
    {
        if (!TakeDialog()) return;
        QMessageBox Box(QMessageBox::NoIcon, FDialogTitle, Message, QMessageBox::Ok, View());
        Box.setTextFormat(Qt::PlainText);
        Box.exec();
    }
    bool javaScriptConfirm(const QUrl&, const QString& Message) override
    {
        if (!TakeDialog()) return false;
        QMessageBox Box(QMessageBox::Question, FDialogTitle, Message, QMessageBox::Ok | QMessageBox::Cancel, View());
        Box.setTextFormat(Qt::PlainText);
        return Box.exec() == QMessageBox::Ok;
    }
    bool javaScriptPrompt(const QUrl&, const QString& Message, const QString& Default, QString* Result) override
    {
        if (!TakeDialog()) return false;
        QInputDialog Box(View());
        Box.setWindowTitle(FDialogTitle);
        Box.setLabelText(Message);
        Box.setTextValue(Default);
        if (Box.exec() != QDialog::Accepted) return false;
        *Result = Box.textValue();
        return true;
    }

private:
    QWidget* View() const { return QWebEngineView::forPage(this); }
    bool TakeDialog()
    {
        const bool Allowed = FDialogAllowed;
        FDialogAllowed = false;
        return Allowed;
    }

    const QString FDialogTitle;
    bool FDialogAllowed = true;
};

// The view's context menu keeps only items that work in a preview: none
// that opens a window, saves, downloads or shows the source.
class TPreviewView final : public QWebEngineView {
public:
    using QWebEngineView::QWebEngineView;

protected:
    void contextMenuEvent(QContextMenuEvent* E) override
    {
        static const QWebEnginePage::WebAction Kept[] = {
            QWebEnginePage::Back,
            QWebEnginePage::Forward,
            QWebEnginePage::Stop,
            QWebEnginePage::Reload,
            QWebEnginePage::Cut,
            QWebEnginePage::Copy,
            QWebEnginePage::Paste,
            QWebEnginePage::Undo,
            QWebEnginePage::Redo,
            QWebEnginePage::SelectAll,
            QWebEnginePage::PasteAndMatchStyle,
            QWebEnginePage::Unselect,
            QWebEnginePage::CopyLinkToClipboard,
            QWebEnginePage::CopyImageToClipboard,
            QWebEnginePage::CopyImageUrlToClipboard,
            QWebEnginePage::CopyMediaUrlToClipboard,
            QWebEnginePage::ToggleMediaControls,
            QWebEnginePage::ToggleMediaLoop,
            QWebEnginePage::ToggleMediaPlayPause,
            QWebEnginePage::ToggleMediaMute,
        };
        QList<QAction*> Allowed;
        for (QWebEnginePage::WebAction A : Kept) Allowed << page()->action(A);
        QMenu* Menu = createStandardContextMenu();
        Menu->setAttribute(Qt::WA_DeleteOnClose);
        bool SeparatorDue = false;
        for (QAction* A : Menu->actions()) {
            if (A->isSeparator()) {
                SeparatorDue = true;
                Menu->removeAction(A);
            } else if (!Allowed.contains(A)) {
                Menu->removeAction(A);
            } else if (SeparatorDue) {
                SeparatorDue = false;
                if (!Menu->actions().isEmpty() && Menu->actions().first() != A) Menu->insertSeparator(A);
            }
        }
        if (Menu->actions().isEmpty()) {
            delete Menu;
            return;
        }
        Menu->popup(E->globalPos());
    }
};

class TEngineView final : public QObject, public TWebEngineView {
public:
    explicit TEngineView(const TWebEngineViewHost& Host) : FStatusTip(Host.StatusTip)
    {
        // Off the record: no cache, cookies or storage on disk, nothing kept
        // between runs, and a changed stylesheet is read afresh.
        FProfile = new QWebEngineProfile;
        FProfile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        FProfile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        FProfile->setUrlRequestInterceptor(new TLocalFileRules(FProfile));
        auto* Files = new TLocalFileScheme(FProfile);
        FProfile->installUrlSchemeHandler(ShownScheme, Files);
        FProfile->installUrlSchemeHandler(FontScheme, Files);
        Harden(FProfile->settings());
        // Downloads are refused: a request nobody accepts is cancelled.
        FView = new TPreviewView(Host.Parent);
        FPage = new TPreviewPage(FProfile, FView, Host.DialogTitle);
        FView->setPage(FPage);
        // New windows are refused as well: the view makes none.
        // The engine's own widget inside the view gets the mouse; it shows
        // the control's hint too, whenever the engine makes a new one.
        FView->setStatusTip(FStatusTip);
        for (QWidget* Child : FView->findChildren<QWidget*>()) Watch(Child);
        FView->installEventFilter(this);
        if (Host.LoadFinished) QObject::connect(FView, &QWebEngineView::loadFinished, this, Host.LoadFinished);
        QObject::connect(
            FPage, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus Status, int Code) { RendererEnded(Status, Code); });
        if (Host.SelectionChanged)
            QObject::connect(FView, &QWebEngineView::selectionChanged, this, Host.SelectionChanged);
        FZoomWheel = Host.ZoomWheel;
    }

    ~TEngineView() override
    {
        // A print still going on paints into its printer from the engine's
        // own thread, which nothing here can wait for: that printer is left
        // to the end of the process rather than freed under the painter.
        if (FPrinting) (void)FPrinter.release();
        // The page must go before its profile.
        delete FView;
        delete FProfile;
    }

    QWidget* Widget() const override { return FView; }
    void Load(const QUrl& Url) override
    {
        FPage->AllowOneDialog();
        // After an in-page anchor the page shows the same file under a
        // fragment: loaded as it is shown, the engine takes the load as a
        // reload and the reader keeps the place, as after scrolling.
        const QUrl Shown = FPage->url();
        if (Shown.hasFragment() && Shown.adjusted(QUrl::RemoveFragment) == Url)
            FView->load(Shown);
        else
            FView->load(Url);
    }
    void Stop() override { FView->stop(); }

    void FindText(const QString& Text, bool MatchCase, bool Backward, std::function<void(bool)> Done) override
    {
        QWebEnginePage::FindFlags Flags;
        if (MatchCase) Flags |= QWebEnginePage::FindCaseSensitively;
        if (Backward) Flags |= QWebEnginePage::FindBackward;
        FView->page()->findText(Text, Flags, [Done](const QWebEngineFindTextResult& Result) {
            if (Done) Done(Result.numberOfMatches() > 0);
        });
    }
    void SetZoomFactor(double Factor) override { FView->setZoomFactor(Factor); }
    bool HasSelection() const override { return FView->hasSelection(); }
    void Copy() override { FView->triggerPageAction(QWebEnginePage::Copy); }
    void SelectAll() override { FView->triggerPageAction(QWebEnginePage::SelectAll); }
    void Print(QWidget* DialogParent, std::function<void(bool)> Done) override
    {
        // One print at a time.
        if (FPrinting) {
            if (Done) Done(false);
            return;
        }
        // The engine's worker thread paints into the printer until after it
        // has said it is done: the printer is kept until the next print, or
        // until the view (which waits for that thread) has gone.
        if (FPrinter) FPrinted.push_back(std::move(FPrinter));
        FPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        QPrintDialog Dialog(FPrinter.get(), DialogParent);
        Dialog.setObjectName(QStringLiteral("PrintDialog"));
        if (Dialog.exec() != QDialog::Accepted) {
            if (Done) Done(false);
            return;
        }
        FPrinting = true;
        QObject::disconnect(FPrintDone);
        FPrintDone = QObject::connect(FView, &QWebEngineView::printFinished, this, [this, Done](bool Printed) {
            QObject::disconnect(FPrintDone);
            FPrinting = false;
            if (Done) Done(Printed);
        });
        FView->print(FPrinter.get());
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* E) override
    {
        if (Watched == FView && E->type() == QEvent::ChildAdded) {
            if (auto* Child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(E)->child())) Watch(Child);
        }
        if (E->type() == QEvent::Wheel && FZoomWheel) {
            // The engine would zoom by itself, out of the host's sight.
            auto* Wheel = static_cast<QWheelEvent*>(E);
            if (Wheel->modifiers() & Qt::ControlModifier) {
                FWheel += Wheel->angleDelta().y();
                const int Steps = FWheel / 120;
                FWheel -= Steps * 120;
                if (Steps) FZoomWheel(Steps);
                return true;
            }
        }
        // Hidden by the program (the user turned to the other page, or the
        // document changed), not by the window being minimised: the page
        // stops for good, scripts and all, even one that never returns, so
        // that it uses nothing while it cannot be seen. The engine ends its
        // renderer; the next load starts one afresh.
        if (Watched == FView && E->type() == QEvent::Hide && !E->spontaneous()) {
            QTimer::singleShot(0, this, [this] {
                if (!FView->isVisible() && FPage->lifecycleState() != QWebEnginePage::LifecycleState::Discarded)
                    FPage->setLifecycleState(QWebEnginePage::LifecycleState::Discarded);
            });
        }
        return QObject::eventFilter(Watched, E);
    }

private:
    std::unique_ptr<QPrinter> FPrinter;
    std::vector<std::unique_ptr<QPrinter>> FPrinted; // the earlier prints'
    bool FPrinting = false;
    QMetaObject::Connection FPrintDone;

    void RendererEnded(QWebEnginePage::RenderProcessTerminationStatus Status, int Code)
    {
        QString Reason;
        switch (Status) {
        case QWebEnginePage::NormalTerminationStatus:
            return;
        case QWebEnginePage::AbnormalTerminationStatus:
            Reason = QStringLiteral("its process ended with code %1").arg(Code);
            break;
        case QWebEnginePage::CrashedTerminationStatus:
            Reason = QStringLiteral("its process crashed");
            break;
        case QWebEnginePage::KilledTerminationStatus:
            Reason = QStringLiteral("its process was killed");
            break;
        }
        // Shown in the view, after the engine is done with the old process;
        // the next turn to "Preview" loads the file afresh.
        QTimer::singleShot(0, this, [this, Reason] {
            FPage->setHtml(QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title>"
                                          "</head><body><p>%1</p></body></html>")
                               .arg(QStringLiteral("The preview stopped: %1").arg(Reason).toHtmlEscaped()));
        });
    }

    void Watch(QWidget* Child)
    {
        Child->setStatusTip(FStatusTip);
        Child->installEventFilter(this);
    }

    std::function<void(int)> FZoomWheel;
    int FWheel = 0;
    const QString FStatusTip;
    QWebEngineProfile* FProfile = nullptr;
    TPreviewView* FView = nullptr;
    TPreviewPage* FPage = nullptr;
};

} // namespace

} // namespace Orvane

extern "C" Q_DECL_EXPORT Orvane::TWebEngineView* OrvaneCreateWebEngineView(const Orvane::TWebEngineViewHost& Host)
{
    try {
        // What Qt WebEngine asks of a program that links it, done here
        // because the module comes after the application object: scenes
        // drawn with OpenGL (the browser control made the shared context).
        const auto Api = QQuickWindow::graphicsApi();
        if (Api != QSGRendererInterface::OpenGL && Api != QSGRendererInterface::Vulkan)
            QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        Orvane::RegisterSchemes();
        return new Orvane::TEngineView(Host);
    } catch (const std::exception&) {
        return nullptr;
    }
}
