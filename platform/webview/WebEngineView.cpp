// The web engine behind the browser control: a QWebEngineView on a profile
// of its own. Built as the module the program loads at its first navigation,
// and linked straight into tests.
#include "platform/WebEngine.h"

#include <QChildEvent>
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
        for (QWidget* Child : FView->findChildren<QWidget*>()) Child->setStatusTip(FStatusTip);
        FView->installEventFilter(this);
        if (Host.LoadFinished) QObject::connect(FView, &QWebEngineView::loadFinished, this, Host.LoadFinished);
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

protected:
    bool eventFilter(QObject* Watched, QEvent* E) override
    {
        if (Watched == FView && E->type() == QEvent::ChildAdded) {
            if (auto* Child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(E)->child()))
                Child->setStatusTip(FStatusTip);
        }
        return QObject::eventFilter(Watched, E);
    }

private:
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
