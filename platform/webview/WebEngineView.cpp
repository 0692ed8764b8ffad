// The web engine behind the browser control: a QWebEngineView on a profile
// of its own. Built as the module the program loads at its first navigation,
// and linked straight into tests.
#include "platform/WebEngine.h"

#include <QChildEvent>
#include <QWebEngineFindTextResult>
#include <QWheelEvent>
#include <QQuickWindow>
#include <QUrl>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <exception>

namespace Orvane {

namespace {

class TEngineView final : public QObject, public TWebEngineView {
public:
    explicit TEngineView(const TWebEngineViewHost& Host) : FStatusTip(Host.StatusTip)
    {
        // Off the record: no cache, cookies or storage on disk, nothing kept
        // between runs, and a changed stylesheet is read afresh.
        FProfile = new QWebEngineProfile;
        FProfile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        FProfile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        // Downloads are refused: a request nobody accepts is cancelled.
        FView = new QWebEngineView(FProfile, Host.Parent);
        // New windows are refused as well: the view makes none.
        // The engine's own widget inside the view gets the mouse; it shows
        // the control's hint too, whenever the engine makes a new one.
        FView->setStatusTip(FStatusTip);
        for (QWidget* Child : FView->findChildren<QWidget*>()) Watch(Child);
        FView->installEventFilter(this);
        if (Host.LoadFinished) QObject::connect(FView, &QWebEngineView::loadFinished, this, Host.LoadFinished);
        if (Host.SelectionChanged)
            QObject::connect(FView, &QWebEngineView::selectionChanged, this, Host.SelectionChanged);
        FZoomWheel = Host.ZoomWheel;
    }

    ~TEngineView() override
    {
        // The page must go before its profile.
        delete FView;
        delete FProfile;
    }

    QWidget* Widget() const override { return FView; }
    void Load(const QUrl& Url) override { FView->load(Url); }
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
        return QObject::eventFilter(Watched, E);
    }

private:
    void Watch(QWidget* Child)
    {
        Child->setStatusTip(FStatusTip);
        Child->installEventFilter(this);
    }

    std::function<void(int)> FZoomWheel;
    int FWheel = 0;
    const QString FStatusTip;
    QWebEngineProfile* FProfile = nullptr;
    QWebEngineView* FView = nullptr;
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
        return new Orvane::TEngineView(Host);
    } catch (const std::exception&) {
        return nullptr;
    }
}
