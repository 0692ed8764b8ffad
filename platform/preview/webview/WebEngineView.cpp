// The web engine behind the browser control: a QWebEngineView on a profile
// of its own. Built as the module the program loads at its first navigation,
// and linked straight into tests.
//
// A previewed page is untrusted, and the preview is a browser opening a
// local file: the page gets its own relative files and whatever the web
// serves, and no more. Every setting that matters is set here, never left at
// the engine's defaults.
#include "platform/preview/WebEngine.h"
#include "platform/preview/webview/RequestRules.h"
#include "platform/preview/webview/Schemes.h"

#include <QAction>
#include <QBuffer>
#include <QChildEvent>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QFile>
#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeDatabase>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPrintDialog>
#include <QPrinter>
#include <QMessageBox>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QSet>
#include <QTimer>
#include <QUrl>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineFindTextResult>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineHttpRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineRegisterProtocolHandlerRequest>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>
#include <QWheelEvent>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Orvane {

namespace {

using namespace Engine;

// What a page may load is decided in RequestRules.h and carried out by the
// engine's interceptor and scheme handlers in Schemes.h; the page and the
// view below are the rest of the engine.

// The page: every permission refused at once, and JavaScript boxes that
// cannot hold the window: one per load, the rest answered as dismissed, and
// the host told once that they were.
class TPreviewPage final : public QWebEnginePage {
public:
    TPreviewPage(QWebEngineProfile* Profile, QObject* Parent, const QString& DialogTitle,
                 std::function<void()> DialogsNotShown)
        : QWebEnginePage(Profile, Parent), FDialogTitle(DialogTitle), FDialogsNotShown(std::move(DialogsNotShown))
    {
        connect(this, &QWebEnginePage::featurePermissionRequested, this,
                [this](const QUrl& Origin, Feature F) { setFeaturePermission(Origin, F, PermissionDeniedByUser); });
        connect(this, &QWebEnginePage::fullScreenRequested, this, [](QWebEngineFullScreenRequest R) { R.reject(); });
        connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
                [](QWebEngineRegisterProtocolHandlerRequest R) { R.reject(); });
        connect(this, &QWebEnginePage::fileSystemAccessRequested, this,
                [](QWebEngineFileSystemAccessRequest R) { R.reject(); });
        connect(this, &QWebEnginePage::linkHovered, this, [this](const QString& Url) { FHovered = QUrl(Url); });
        // No window is made: a web link the user clicked goes to the
        // desktop's browser.
        connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& R) {
            const QUrl Url = R.requestedUrl();
            if (ForTheDesktop(Url) && TakeClick(Url)) QDesktopServices::openUrl(Url);
        });
    }

    // The user clicked in the page: the link under the pointer, if any, is
    // the one they chose.
    void NoteClick() { FClicked = FHovered; }

    // The next load may show one box again, and the host hears again of
    // those it does not.
    void AllowOneDialog()
    {
        FDialogAllowed = true;
        FNotShownTold = false;
    }
    std::function<void(int, const QString&, int, const QUrl&)> ConsoleMessage;

protected:
    // A mailto: or tel: link goes to the desktop's handler (the engine hands
    // it to QDesktopServices once this accepts it) only when the user
    // clicked that link; no script sends one there, nor any other scheme
    // the engine does not know.
    bool acceptNavigationRequest(const QUrl& Url, NavigationType Type, bool IsMainFrame) override
    {
        static const QStringList Known{"http", "https", "file",  QString::fromLatin1(ShownScheme),
                                       "data", "blob",  "about", "javascript"};
        if (!Known.contains(Url.scheme())) return ForTheDesktop(Url) && TakeClick(Url);
        return QWebEnginePage::acceptNavigationRequest(Url, Type, IsMainFrame);
    }
    // A file field chooses files to read, never one to write.
    QStringList chooseFiles(FileSelectionMode Mode, const QStringList& OldFiles,
                            const QStringList& AcceptedMimeTypes) override
    {
        if (Mode == FileSelectSave) return {};
        return QWebEnginePage::chooseFiles(Mode, OldFiles, AcceptedMimeTypes);
    }

    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel Level, const QString& Message, int Line,
                                  const QString& Source) override
    {
        if (ConsoleMessage) ConsoleMessage(int(Level), Message, Line, QUrl(Source));
    }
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
    static bool ForTheDesktop(const QUrl& Url)
    {
        static const QStringList Schemes{"http", "https", "mailto", "tel"};
        return Schemes.contains(Url.scheme());
    }
    // Whether Url is the link of the user's last click, which counts once.
    // A request for another address leaves the click alone: a script's
    // navigation that arrives late (its page slow) must not use up the
    // click the user has just made on a link.
    bool TakeClick(const QUrl& Url)
    {
        if (FClicked.isEmpty() || FClicked != Url) return false;
        FClicked.clear();
        return true;
    }
    QWidget* View() const { return QWebEngineView::forPage(this); }
    bool TakeDialog()
    {
        const bool Allowed = FDialogAllowed;
        FDialogAllowed = false;
        if (!Allowed && !FNotShownTold) {
            FNotShownTold = true;
            if (FDialogsNotShown) FDialogsNotShown();
        }
        return Allowed;
    }

    const QString FDialogTitle;
    const std::function<void()> FDialogsNotShown;
    bool FDialogAllowed = true;
    bool FNotShownTold = false;
    QUrl FHovered, FClicked;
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
        auto* Rules = new TLocalFileRules(FProfile);
        Rules->Loaded = Host.LocalFileLoaded;
        FProfile->setUrlRequestInterceptor(Rules);
        FRules = Rules;
        FProfile->installUrlSchemeHandler(ShownScheme, new TLocalFileScheme(Rules, FProfile));
        Harden(FProfile->settings());
        // Downloads are refused: a request nobody accepts is cancelled.
        FView = new TPreviewView(Host.Parent);
        FPage = new TPreviewPage(FProfile, FView, Host.DialogTitle, Host.DialogsNotShown);
        FView->setPage(FPage);
        // New windows are refused as well: the view makes none.
        // The engine's own widget inside the view gets the mouse; it shows
        // the control's hint too, whenever the engine makes a new one.
        FView->setStatusTip(FStatusTip);
        for (QWidget* Child : FView->findChildren<QWidget*>()) Watch(Child);
        FView->installEventFilter(this);
        if (Host.LoadFinished)
            QObject::connect(FView, &QWebEngineView::loadFinished, this, [this, Done = Host.LoadFinished](bool Ok) {
                // Our own page about a load that failed is no load of the host's.
                if (FNoticeShown) {
                    FNoticeShown = false;
                    return;
                }
                Done(Ok);
            });
        QObject::connect(FPage, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& Info) {
            if (Info.status() == QWebEngineLoadingInfo::LoadFailedStatus) ExplainFailure(Info.url());
        });
        QObject::connect(
            FPage, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus Status, int Code) { RendererEnded(Status, Code); });
        if (Host.SelectionChanged)
            QObject::connect(FView, &QWebEngineView::selectionChanged, this, Host.SelectionChanged);
        FZoomWheel = Host.ZoomWheel;
        FPage->ConsoleMessage = Host.ConsoleMessage;
        BindReading(Host);
        FPick = Host.Pick;
        // The window's commands take their keys before the focused control
        // does (Ctrl+Return is one): the page's keys are looked at first.
        if (FPick) FPickKeys = std::make_unique<TPickKeys>(*this);
        if (Host.PageMoved) {
            QObject::connect(FPage, &QWebEnginePage::scrollPositionChanged, this, Host.PageMoved);
            QObject::connect(FPage, &QWebEnginePage::contentsSizeChanged, this, Host.PageMoved);
        }
    }

    ~TEngineView() override
    {
        // A print still going on paints into its printer from the engine's
        // own thread, which nothing here can wait for: that printer is left
        // to the end of the process rather than freed under the painter.
        if (FPrinting) (void)FPrinter.release();
        FPickKeys.reset();
        // The page must go before its profile.
        delete FView;
        delete FProfile;
    }

    QWidget* Widget() const override { return FView; }
    void Load(const QUrl& Url) override
    {
        // The file itself, not the bytes given for its address before.
        if (FGiven) FGiven->Forget();
        FPage->AllowOneDialog();
        FDocument = ShownUrl(Url);
        FPlaceDue = true;
        ++FLoads;
        // After an in-page anchor the page shows the same file under a
        // fragment: loaded as it is shown, the engine takes the load as a
        // reload and the reader keeps the place, as after scrolling.
        const QUrl Shown = FPage->url(), Target = ShownUrl(Url);
        if (Shown.hasFragment() && Shown.adjusted(QUrl::RemoveFragment) == Target)
            FView->load(Shown);
        else
            FView->load(Target);
    }
    void Stop() override { FView->stop(); }
    void LoadDocument(const QUrl& Url, const QByteArray& Bytes, bool Utf8) override
    {
        if (!FGiven) {
            // The file handler stays, behind the one for given documents.
            auto* Files = const_cast<QWebEngineUrlSchemeHandler*>(FProfile->urlSchemeHandler(ShownScheme));
            FProfile->removeUrlScheme(ShownScheme);
            FGiven = new TGivenDocumentScheme(Files, FProfile);
            FProfile->installUrlSchemeHandler(ShownScheme, FGiven);
            // A page that loads is no reason to take the user's focus.
            FPage->settings()->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
        }
        FPage->AllowOneDialog();
        FDocument = ShownUrl(Url);
        QWebEngineHttpRequest Request(FDocument);
        Request.setHeader(DocumentWordHeader, FGiven->Arm(FDocument, Bytes, Utf8));
        FView->load(Request);
    }
    QUrl DocumentUrl() const override { return FDocument; }
    void DocumentChanged(const QByteArray& Bytes) override
    {
        if (FGiven) FGiven->Changed(FDocument, Bytes);
    }
    void RunScript(const QString& Script, std::function<void(const QVariant&)> Done) override
    {
        FPage->runJavaScript(Script, QWebEngineScript::ApplicationWorld, [Done](const QVariant& Value) {
            if (Done) Done(Value);
        });
    }

    void AddScript(const QString& Name, const QString& Source) override
    {
        QWebEngineScript Script;
        Script.setName(Name);
        Script.setSourceCode(Source);
        Script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        Script.setWorldId(QWebEngineScript::ApplicationWorld);
        Script.setRunsOnSubFrames(false);
        FPage->scripts().insert(Script);
    }

    void SetFileBytes(const QByteArray& Path, const QByteArray& Bytes, bool Given) override
    {
        FRules->Mirror.Set(Path, Bytes, Given);
    }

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
        // A PDF file is the engine's own PDF, whose text stays text; painted
        // into the printer it would be pictures of the pages.
        if (FPrinter->outputFormat() == QPrinter::PdfFormat || !FPrinter->outputFileName().isEmpty()) {
            const QString File = FPrinter->outputFileName();
            FPrintDone = QObject::connect(FPage, &QWebEnginePage::pdfPrintingFinished, this,
                                          [this, Done, File](const QString& Written, bool Printed) {
                                              if (Written != File) return;
                                              QObject::disconnect(FPrintDone);
                                              FPrinting = false;
                                              if (Done) Done(Printed);
                                          });
            FPage->printToPdf(File, FPrinter->pageLayout(), FPrinter->pageRanges());
            return;
        }
        FPrintDone = QObject::connect(FView, &QWebEngineView::printFinished, this, [this, Done](bool Printed) {
            QObject::disconnect(FPrintDone);
            FPrinting = false;
            if (Done) Done(Printed);
        });
        FView->print(FPrinter.get());
    }
    void GoBack() override { FView->back(); }
    void GoForward() override { FView->forward(); }
    void ForgetPlace() override { FPlace = {}; }

protected:
    bool eventFilter(QObject* Watched, QEvent* E) override
    {
        if (Watched == FView && E->type() == QEvent::ChildAdded) {
            if (auto* Child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(E)->child())) Watch(Child);
        }
        if (Watched != FView && FPick && E->type() != QEvent::ShortcutOverride && E->type() != QEvent::KeyPress &&
            E->type() != QEvent::KeyRelease && TakePick(E))
            return true;
        if (E->type() == QEvent::MouseButtonRelease && Watched != FView) {
            const Qt::MouseButton B = static_cast<QMouseEvent*>(E)->button();
            if (B == Qt::LeftButton || B == Qt::MiddleButton) FPage->NoteClick();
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
            NotePlace();
            QTimer::singleShot(0, this, [this] {
                if (!FView->isVisible() && FPage->lifecycleState() != QWebEnginePage::LifecycleState::Discarded)
                    FPage->setLifecycleState(QWebEnginePage::LifecycleState::Discarded);
            });
        }
        return QObject::eventFilter(Watched, E);
    }

private:
    // A Ctrl+click or Ctrl+Return the host takes: the page sees nothing of
    // it, not the press, the moves while the button is held nor the release,
    // and no shortcut of the window takes the key first.
    bool TakePick(QEvent* E)
    {
        switch (E->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto* Mouse = static_cast<QMouseEvent*>(E);
            if (FPickPress) return true;
            if (Mouse->button() != Qt::LeftButton || Mouse->modifiers() != Qt::ControlModifier) return false;
            const QPointF At = FView->mapFromGlobal(Mouse->globalPosition());
            FPickPress = FPick(false, At);
            return FPickPress;
        }
        case QEvent::MouseMove:
            return FPickPress;
        case QEvent::MouseButtonRelease:
            if (!FPickPress) return false;
            if (static_cast<QMouseEvent*>(E)->buttons() == Qt::NoButton) FPickPress = false;
            return true;
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto* Key = static_cast<QKeyEvent*>(E);
            const bool Return = Key->key() == Qt::Key_Return || Key->key() == Qt::Key_Enter;
            if (E->type() == QEvent::KeyRelease) return Return && std::exchange(FPickKey, Key->isAutoRepeat());
            if (!Return || (Key->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier) return false;
            if (E->type() == QEvent::ShortcutOverride) {
                // The key is the page's, not the window's Ctrl+Return.
                E->accept();
                return true;
            }
            FPickKey = FPick(true, {});
            return FPickKey;
        }
        default:
            return false;
        }
    }
    std::function<bool(bool, QPointF)> FPick;
    bool FPickPress = false, FPickKey = false;
    // Watches every key of the application for the view's own.
    class TPickKeys final : public QObject {
    public:
        explicit TPickKeys(TEngineView& View) : FView(View) { qApp->installEventFilter(this); }
        ~TPickKeys() override { qApp->removeEventFilter(this); }

    protected:
        // The engine's own widgets are built without type information, which
        // the sanitizer's check of a cast would take for broken objects.
        __attribute__((no_sanitize("vptr"))) bool eventFilter(QObject* Watched, QEvent* E) override
        {
            const QEvent::Type Type = E->type();
            if (Type != QEvent::ShortcutOverride && Type != QEvent::KeyPress && Type != QEvent::KeyRelease)
                return false;
            if (!Watched->isWidgetType() || !FView.FView->isAncestorOf(static_cast<QWidget*>(Watched))) return false;
            return FView.TakePick(E);
        }

    private:
        TEngineView& FView;
    };
    std::unique_ptr<TPickKeys> FPickKeys;

    std::unique_ptr<QPrinter> FPrinter;
    std::vector<std::unique_ptr<QPrinter>> FPrinted; // the earlier prints'
    bool FPrinting = false;
    QMetaObject::Connection FPrintDone;

    // The reader's place: where the document was scrolled to when the page
    // was last hidden, and put back once it has loaded again. Known from
    // the engine's own scroll position, never asked of the page; put back by
    // a script of ours in a world of its own, which sees the page's
    // document but none of its scripts' changes to the window (a page may
    // replace scrollTo, or scrollY, in its own world).
    struct TPlace {
        QUrl Url; // as shown then, fragment and all
        double X = 0, Y = 0;
        bool Valid = false;
    };
    TPlace FPlace;
    // The place is put back after a load of ours, not after the user's
    // own (Back and Forward have the engine's).
    bool FPlaceDue = false;
    quint64 FLoads = 0;
    // The load whose place is being put back, until the page says it is.
    quint64 FRestoring = 0;
    // The zoom that the engine's last scroll position was told under: it
    // comes a frame after a change of zoom.
    double FScrollZoom = 1.0;

    void BindReading(const TWebEngineViewHost& Host)
    {
        QObject::connect(FPage, &QWebEnginePage::loadFinished, this, [this](bool Ok) {
            if (std::exchange(FPlaceDue, false) && Ok) RestorePlace();
        });
        QObject::connect(FPage, &QWebEnginePage::scrollPositionChanged, this,
                         [this] { FScrollZoom = FView->zoomFactor(); });
        if (Host.LinkHovered)
            QObject::connect(FPage, &QWebEnginePage::linkHovered, this,
                             [Hovered = Host.LinkHovered](const QString& Link) {
                                 // Our scheme is ours alone: the host hears of the file.
                                 const QUrl Url(Link);
                                 Hovered(OurScheme(Url) ? InScheme(Url, "file") : Url);
                             });
    }

    // The page is being hidden: where its reader was, if on the document.
    // Read now, while the page is still there, for it goes once hidden.
    void NotePlace()
    {
        if (FPage->lifecycleState() == QWebEnginePage::LifecycleState::Discarded) return;
        // Hidden again before the place was put back: it is still the one.
        if (FPlaceDue || FRestoring == FLoads) return;
        const QUrl Shown = FPage->url();
        if (Shown.adjusted(QUrl::RemoveFragment) != FDocument) {
            // Away on a page the user went to: the document starts at its
            // top next time.
            FPlace = {};
            return;
        }
        // In the page's own pixels, whatever its zoom.
        const QPointF At = FPage->scrollPosition() / FScrollZoom;
        FPlace = {Shown, At.x(), At.y(), true};
    }

    // After a load of the document shown as it was left. A page shorter
    // now stops at its end; one that grows as its late images and fonts
    // come is scrolled once more, unless something moved it meanwhile (the
    // user, a link to a fragment, its own script).
    void RestorePlace()
    {
        if (!FPlace.Valid || FPage->url() != FPlace.Url) return;
        const quint64 Load = FRestoring = FLoads;
        const double X = FPlace.X, Y = FPlace.Y;
        const auto Number = [](double V) { return QString::number(V, 'f', 2); };
        FPage->runJavaScript(
            QStringLiteral("window.scrollTo(%1, %2); [window.scrollX, window.scrollY]").arg(Number(X), Number(Y)),
            QWebEngineScript::ApplicationWorld, [this, Load, X, Y, Number](const QVariant& Value) {
                const QVariantList At = Value.toList();
                if (At.size() != 2 || Load != FLoads) return;
                FRestoring = 0;
                const double AtX = At[0].toDouble(), AtY = At[1].toDouble();
                if (std::abs(AtX - X) < 1 && std::abs(AtY - Y) < 1) return;
                QTimer::singleShot(500, this, [this, Load, X, Y, AtX, AtY, Number] {
                    if (Load != FLoads || FPage->url() != FPlace.Url) return;
                    FPage->runJavaScript(QStringLiteral("if (Math.abs(window.scrollX - %1) < 1 && "
                                                        "Math.abs(window.scrollY - %2) < 1) window.scrollTo(%3, %4);")
                                             .arg(Number(AtX), Number(AtY), Number(X), Number(Y)),
                                         QWebEngineScript::ApplicationWorld);
                });
            });
    }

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

    // A local file that could not be shown gets a plain page of ours that
    // says why, in place of the engine's, which names no file. A load that
    // failed otherwise (stopped, say) is left as it is.
    void ExplainFailure(const QUrl& Url)
    {
        if (!LocalScheme(Url)) return;
        const QByteArray Path = LocalPath(Url);
        const QString Name = QFile::decodeName(Path);
        struct stat St;
        QString Text;
        if (::stat(Path.constData(), &St) != 0) {
            const int Error = errno;
            if (Error == ENOENT || Error == ENOTDIR)
                Text = Url.adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery) == FDocument
                           ? QStringLiteral("%1 does not exist: save the document to see it here.").arg(Name)
                           : QStringLiteral("%1 does not exist.").arg(Name);
            else
                Text = QStringLiteral("%1 cannot be read: %2.").arg(Name, QString::fromLocal8Bit(::strerror(Error)));
        } else if (S_ISDIR(St.st_mode)) {
            Text = QStringLiteral("%1 is a folder: the preview shows files only.").arg(Name);
        } else if (!S_ISREG(St.st_mode)) {
            Text = QStringLiteral("%1 is not a regular file: the preview shows files only.").arg(Name);
        } else if (::access(Path.constData(), R_OK) != 0) {
            Text = QStringLiteral("%1 cannot be read: %2.").arg(Name, QString::fromLocal8Bit(::strerror(errno)));
        } else {
            return;
        }
        QTimer::singleShot(0, this, [this, Text] {
            FNoticeShown = true;
            FPage->setHtml(QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title>"
                                          "</head><body><p>%1</p></body></html>")
                               .arg(Text.toHtmlEscaped()));
        });
    }

    void Watch(QWidget* Child)
    {
        Child->setStatusTip(FStatusTip);
        Child->installEventFilter(this);
    }

    std::function<void(int)> FZoomWheel;
    int FWheel = 0;
    // The document of the last load, as shown.
    QUrl FDocument;
    bool FNoticeShown = false;
    const QString FStatusTip;
    TGivenDocumentScheme* FGiven = nullptr; // the profile's, once a document was given
    TLocalFileRules* FRules = nullptr;      // the profile's
    QWebEngineProfile* FProfile = nullptr;
    TPreviewView* FView = nullptr;
    TPreviewPage* FPage = nullptr;
};

} // namespace

} // namespace Orvane

namespace {

// Whether the OpenGL the window system gives is a rasteriser on the CPU
// (no graphics card: Mesa's llvmpipe and softpipe, SwiftShader).
bool SoftwareOpenGL()
{
    QOffscreenSurface Surface;
    Surface.create();
    QOpenGLContext Context;
    if (QOpenGLContext* Share = QOpenGLContext::globalShareContext()) Context.setFormat(Share->format());
    if (!Surface.isValid() || !Context.create() || !Context.makeCurrent(&Surface)) return false;
    const auto* Renderer = reinterpret_cast<const char*>(Context.functions()->glGetString(GL_RENDERER));
    const QString Name = QString::fromLatin1(Renderer ? Renderer : "").toLower();
    Context.doneCurrent();
    return Name.contains(QLatin1String("llvmpipe")) || Name.contains(QLatin1String("softpipe")) ||
           Name.contains(QLatin1String("swiftshader")) || Name.contains(QLatin1String("software rasterizer"));
}

} // namespace

extern "C" Q_DECL_EXPORT Orvane::TWebEngineView* OrvaneCreateWebEngineView(const Orvane::TWebEngineViewHost& Host)
{
    try {
        // What Qt WebEngine asks of a program that links it, done here
        // because the module comes after the application object: scenes
        // drawn with OpenGL (the browser control made the shared context).
        // But where OpenGL is drawn by the CPU, a window holding a web view
        // is composed through it at every repaint of the window, each key
        // typed into the editor beside the page included (seven times the
        // CPU of a key, measured): there the engine draws in software and
        // the window stays a plain one. A scene graph the user chose
        // (QT_QUICK_BACKEND) is left as chosen.
        static const bool Software = qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") &&
                                     qEnvironmentVariableIsEmpty("QMLSCENE_DEVICE") && SoftwareOpenGL();
        const auto Api = QQuickWindow::graphicsApi();
        if (Software)
            QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        else if (Api != QSGRendererInterface::OpenGL && Api != QSGRendererInterface::Vulkan)
            QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        Orvane::Engine::RegisterSchemes();
        return new Orvane::TEngineView(Host);
    } catch (const std::exception&) {
        return nullptr;
    }
}
