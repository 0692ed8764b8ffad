#include "platform/preview/LivePage.h"

#include "platform/application/Application.h"
#include "platform/preview/WebBrowser.h"
#include "platform/preview/WebEngine.h"

#include <QApplication>
#include <QEvent>
#include <QHideEvent>
#include <QResizeEvent>
#include <QShowEvent>

namespace Orvane {

namespace {

const char* const LiveName = "Live preview";

// The address the engine shows the document of the file at Path under.
QUrl DocumentUrl(const std::string& Path)
{
    QUrl Url = TWebBrowser::FileUrl(Path);
    Url.setScheme(QStringLiteral("preview-file"));
    Url.setHost(QStringLiteral("page"));
    return Url;
}

bool SameDocument(const QUrl& A, const QUrl& B)
{
    return A.adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery) == B.adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery);
}

} // namespace

TLivePage::TLivePage(QWidget* Parent) : QWidget(Parent)
{
    setAccessibleName(QLatin1String(LiveName));
    setStatusTip(QLatin1String(LiveName));
    FTimer.setSingleShot(true);
    connect(&FTimer, &QTimer::timeout, this, [this] {
        switch (FStage) {
        case TStage::Idle:
            return;
        case TStage::Asking:
            // The page shown does not answer: a script that never ends. It
            // stays in sight until the new version can take its place.
            FFrontStuck = true;
            Load(FPlace);
            return;
        case TStage::Loading:
            // Still loading (a slow server, say): shown as far as it got,
            // if it answers at all.
            FAnyAddress = true;
            Settle();
            return;
        case TStage::Settling:
            if (!FAnyAddress) {
                // No answer yet: a page still on its way (the engine
                // reloading one it put away) answers nothing.
                FStage = TStage::Loading;
                ++FStep;
                FTimer.start(LoadMs);
                return;
            }
            // The new version does not answer: it is put away, and the old
            // one stays. Tried once more, unless a newer one waits: a
            // renderer that was only slow (a large page on a loaded
            // machine) gets a fresh start.
            PutAway(Back());
            if (!FWaiting.Due && !FLoading.Retried) {
                FWaiting = std::move(FLoading);
                FWaiting.Retried = true;
            }
            Finish();
            return;
        }
    });
}

TLivePage::~TLivePage()
{
    // No answer of the views reaches a control that is going.
    FGoing = true;
    ++FStep;
    FViews[0].reset();
    FViews[1].reset();
}

QWidget* TLivePage::View() const
{
    return FFront >= 0 ? FViews[FFront]->Widget() : nullptr;
}

bool TLivePage::InSight() const
{
    return isVisible() && !window()->isMinimized();
}

void TLivePage::SetZoomFactor(double Factor)
{
    FZoomFactor = Factor;
    for (const auto& V : FViews)
        if (V) V->SetZoomFactor(Factor);
}

void TLivePage::ShowDocument(const std::string& Path, const QByteArray& Bytes)
{
    if (FCannotStart) return;
    FWaiting = {true, false, false, Path, Bytes};
    if (FStage == TStage::Idle && InSight()) Start();
}

void TLivePage::ShowFile(const std::string& Path)
{
    if (FCannotStart) return;
    FWaiting = {true, true, false, Path, {}};
    if (FStage == TStage::Idle && InSight()) Start();
}

TWebEngineView* TLivePage::Make(int Index)
{
    if (FViews[Index]) return FViews[Index].get();
    TWebEngineViewHost Host;
    Host.Parent = this;
    Host.StatusTip = QLatin1String(LiveName);
    Host.DialogTitle = ApplicationTitle();
    Host.LoadFinished = [this, Index](bool Ok) {
        if (!FGoing) Loaded(Index, Ok);
    };
    Host.ConsoleMessage = [this](int Level, const QString& Message, int Line, const QUrl& Source) {
        if (!FGoing) Q_EMIT ConsoleMessage(Level, Message, Line, Source);
    };
    Host.DialogsNotShown = [this] {
        if (!FGoing) Q_EMIT DialogsNotShown();
    };
    Host.ZoomWheel = [this](int Steps) {
        if (!FGoing) Q_EMIT ZoomWheel(Steps);
    };
    FViews[Index] = MakeWebEngineView(Host);
    QWidget* W = FViews[Index]->Widget();
    W->setAccessibleName(QLatin1String(LiveName));
    W->setGeometry(rect());
    W->setVisible(false);
    if (FZoomFactor != 1.0) FViews[Index]->SetZoomFactor(FZoomFactor);
    return FViews[Index].get();
}

void TLivePage::Start()
{
    FLoading = std::move(FWaiting);
    FWaiting = {};
    FAnyAddress = false;
    FFrontStuck = false;
    TWebEngineView* Front = FFront >= 0 ? FViews[FFront].get() : nullptr;
    if (!Front || !Front->Widget()->isVisibleTo(this)) {
        Load(FPlace);
        return;
    }
    // Where the reader is, asked in a world of ours: the page's own scripts
    // could give any answer.
    FStage = TStage::Asking;
    const unsigned Step = ++FStep;
    FTimer.start(AnswerMs);
    Front->RunScript(QStringLiteral("[window.scrollX, window.scrollY]"), [this, Step](const QVariant& Value) {
        if (Step != FStep || FStage != TStage::Asking) return;
        const QVariantList Place = Value.toList();
        if (Place.size() == 2) FPlace = QPointF(Place[0].toDouble(), Place[1].toDouble());
        Load(FPlace);
    });
}

void TLivePage::Load(QPointF Place)
{
    FPlace = Place;
    FStage = TStage::Loading;
    ++FStep;
    const int Index = Back();
    TWebEngineView* View = nullptr;
    try {
        View = Make(Index);
    } catch (...) {
        // Told once: the page tries again only once it has been turned off
        // and on, not at every pause in the typing.
        FStage = TStage::Idle;
        FTimer.stop();
        FWaiting = {};
        FCannotStart = true;
        throw;
    }
    FExpected = DocumentUrl(FLoading.Path);
    // Shown first, behind the front: a page the engine put away reloads
    // what it had when it is shown again, and the new version must come
    // after that, not be replaced by it.
    QWidget* W = View->Widget();
    if (FFront >= 0) W->stackUnder(FViews[FFront]->Widget());
    W->setVisible(true);
    // The document there now is marked, in our world: the end of its own
    // load, or of one before it, is not taken for the new version's.
    View->RunScript(QStringLiteral("window.orvaneStale = true"), {});
    if (FLoading.File)
        View->Load(TWebBrowser::FileUrl(FLoading.Path));
    else
        View->LoadDocument(TWebBrowser::FileUrl(FLoading.Path), FLoading.Bytes);
    FTimer.start(LoadMs);
}

void TLivePage::Loaded(int Index, bool)
{
    if (FStage != TStage::Loading || Index != Back()) return;
    Settle();
}

void TLivePage::Settle()
{
    FStage = TStage::Settling;
    const unsigned Step = ++FStep;
    FTimer.start(SettleMs);
    // Scrolled where the reader was, then two frames drawn: the first
    // frame after the scroll is on the screen.
    const QString Script = QStringLiteral("(() => { window.scrollTo(%1, %2); window.orvaneDrawn = false;"
                                          " requestAnimationFrame(() => requestAnimationFrame(() => {"
                                          " window.orvaneDrawn = true; }));"
                                          " return window.orvaneStale === true ? '' : location.href; })()")
                               .arg(FPlace.x())
                               .arg(FPlace.y());
    FViews[Back()]->RunScript(Script, [this, Step](const QVariant& Value) {
        if (Step != FStep || FStage != TStage::Settling) return;
        if (!FAnyAddress && !SameDocument(QUrl(Value.toString()), FExpected)) {
            // The end of an earlier load in that view (the blank page it
            // was left with): the new version is still on its way.
            FStage = TStage::Loading;
            ++FStep;
            FTimer.start(LoadMs);
            return;
        }
        FPolls = 0;
        Poll(Step);
    });
}

void TLivePage::Poll(unsigned Step)
{
    FTimer.start(SettleMs);
    FViews[Back()]->RunScript(QStringLiteral("window.orvaneDrawn === true"), [this, Step](const QVariant& Value) {
        if (Step != FStep || FStage != TStage::Settling) return;
        // A window that is not drawn draws no frame: shown as it is after
        // a while.
        if (Value.toBool() || ++FPolls > MaxPolls) {
            Swap();
            return;
        }
        FTimer.stop();
        QTimer::singleShot(PollMs, this, [this, Step] {
            if (Step == FStep && FStage == TStage::Settling) Poll(Step);
        });
    });
}

void TLivePage::Swap()
{
    ++FStep;
    const int Old = FFront;
    FFront = Back();
    QWidget* New = FViews[FFront]->Widget();
    QWidget* Focus = QApplication::focusWidget();
    const bool HadFocus = Old >= 0 && Focus && FViews[Old]->Widget()->isAncestorOf(Focus);
    New->raise();
    setFocusProxy(New);
    // The reader who was in the page stays in it; nobody else is taken
    // there.
    if (HadFocus) New->setFocus();
    if (Old >= 0) {
        if (FFrontStuck)
            PutAway(Old);
        else
            // Out of sight now: its scripts stop, and its renderer is kept
            // for the next version.
            FViews[Old]->Load(QUrl(QStringLiteral("about:blank")));
    }
    FFrontStuck = false;
    Finish();
}

void TLivePage::PutAway(int Index)
{
    // Hidden by the program, the engine's page ends for good, its renderer
    // and a script that never returns with it.
    if (FViews[Index]) FViews[Index]->Widget()->setVisible(false);
}

void TLivePage::Finish()
{
    FTimer.stop();
    ++FStep;
    FStage = TStage::Idle;
    Q_EMIT Updated();
    if (FWaiting.Due && InSight()) Guard([this] { Start(); });
}

void TLivePage::resizeEvent(QResizeEvent* E)
{
    for (const auto& V : FViews)
        if (V) V->Widget()->setGeometry(QRect(QPoint(0, 0), E->size()));
    QWidget::resizeEvent(E);
}

void TLivePage::showEvent(QShowEvent* E)
{
    QWidget::showEvent(E);
    if (window() != FWatchedWindow) {
        if (FWatchedWindow) FWatchedWindow->removeEventFilter(this);
        FWatchedWindow = window();
        FWatchedWindow->installEventFilter(this);
    }
    if (InSight()) Q_EMIT CameIntoSight();
    if (FStage == TStage::Idle && FWaiting.Due && InSight()) Guard([this] { Start(); });
}

void TLivePage::hideEvent(QHideEvent* E)
{
    if (!E->spontaneous() && isHidden()) FCannotStart = false;
    QWidget::hideEvent(E);
}

bool TLivePage::eventFilter(QObject* Watched, QEvent* E)
{
    if (Watched == FWatchedWindow && E->type() == QEvent::WindowStateChange && InSight()) {
        Q_EMIT CameIntoSight();
        if (FStage == TStage::Idle && FWaiting.Due) Guard([this] { Start(); });
    }
    return QWidget::eventFilter(Watched, E);
}

} // namespace Orvane
