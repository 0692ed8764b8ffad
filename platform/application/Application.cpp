#include "platform/application/Application.h"

#include "files/Errors.h"
#include "platform/application/Logging.h"
#include "platform/widgets/Style.h"

#include <QAbstractEventDispatcher>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace Orvane {

namespace {
QString& Title()
{
    static QString T;
    return T;
}

QString KindOf(const std::exception& E)
{
    if (auto* Own = dynamic_cast<const Exception*>(&E)) return QString::fromLatin1(Own->KindName());
    int Status = 0;
    std::unique_ptr<char, void (*)(void*)> Name(abi::__cxa_demangle(typeid(E).name(), nullptr, nullptr, &Status),
                                                std::free);
    return QString::fromLatin1(Status == 0 && Name ? Name.get() : typeid(E).name());
}
} // namespace

QString ApplicationTitle()
{
    return Title();
}

void SetApplicationTitle(const QString& NewTitle)
{
    Title() = NewTitle.left(255);
}

QString ErrorBoxText(const QString& Message)
{
    QString Text = Message;
    if (!Text.isEmpty() && Text.back().unicode() > u'.') Text += u'.';
    return Text;
}

namespace {
// The box says what failed in the words the user knows; the system's reason
// (a full disk, a refusal) goes to standard error beside it, for whoever
// looks into it later.
void WriteReason(const std::string& Message, int SysError)
{
    if (SysError == 0) return;
    const QString Program =
        QCoreApplication::instance() ? QCoreApplication::applicationName() : QStringLiteral("orvane");
    qCWarning(ErrorsLog, "%s: %s: %s", qPrintable(Program), Message.c_str(), qPrintable(qt_error_string(SysError)));
}

void ShowErrorBoxHere(const std::string& Message, int SysError)
{
    WriteReason(Message, SysError);
    QMessageBox Box(QMessageBox::Critical, ApplicationTitle(), ErrorBoxText(QString::fromLocal8Bit(Message.c_str())),
                    QMessageBox::Ok, QApplication::activeWindow());
    Box.setObjectName(QStringLiteral("ErrorBox"));
    Box.exec();
}
} // namespace

void ShowErrorBox(const std::exception& E)
{
    auto* Own = dynamic_cast<const Exception*>(&E);
    std::string Message = E.what();
    const int SysError = Own ? Own->SysError() : 0;
    QCoreApplication* App = QCoreApplication::instance();
    if (App && QThread::currentThread() == App->thread()) {
        ShowErrorBoxHere(Message, SysError);
        return;
    }
    // Widgets live on the GUI thread only: the box is shown there, once the
    // GUI thread is back in its event loop. The thread that failed does not
    // wait for the user's answer.
    if (App)
        QMetaObject::invokeMethod(
            App, [Message = std::move(Message), SysError] { ShowErrorBoxHere(Message, SysError); },
            Qt::QueuedConnection);
    else
        std::fprintf(stderr, "%s\n", Message.c_str());
}

QString StartupFailureText(const std::exception& E, const QString& Module, const void* Address)
{
    QString Message = QString::fromLocal8Bit(E.what());
    if (!Message.endsWith(u'.')) Message += u'.';
    // Addresses as the run time prints them: hex digits, upper case, no 0x.
    const QString At = QStringLiteral("%1").arg(quintptr(Address), int(sizeof(void*) * 2), 16, QChar(u'0')).toUpper();
    return QStringLiteral("Exception %1 in module %2 at %3.\n%4").arg(KindOf(E), Module, At, Message);
}

void ShowStartupFailure(const std::exception& E, const void* Address)
{
    QString Module = QStringLiteral("orvane");
    if (QCoreApplication::instance()) Module = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QString Text = StartupFailureText(E, Module, Address);
    std::fprintf(stderr, "%s\n", Text.toLocal8Bit().constData());
    std::fflush(stderr);
    if (auto* Own = dynamic_cast<const Exception*>(&E)) WriteReason(Own->Message(), Own->SysError());
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    // No window of the program is up: the box stands for the whole task.
    QMessageBox Box(QMessageBox::Critical, QStringLiteral("Application Error"), Text, QMessageBox::Ok);
    Box.setObjectName(QStringLiteral("StartupFailureBox"));
    Box.setWindowModality(Qt::ApplicationModal);
    Box.exec();
}

// Follows the pointer from the mouse events the window system sends to the
// program's windows, so that the idle step needs no round trip to the window
// system to know where it is.
class THintTracker : public QObject {
public:
    using QObject::QObject;

    // The widget under the pointer, or null.
    QWidget* Under() const
    {
        if (!FWindow || !FWindow->isVisible()) return nullptr;
        if (!FTop || FTop->windowHandle() != FWindow) {
            FTop = nullptr;
            for (QWidget* W : QApplication::topLevelWidgets()) {
                if (W->windowHandle() == FWindow) {
                    FTop = W;
                    break;
                }
            }
        }
        if (!FTop || !FTop->isVisible()) return nullptr;
        QWidget* W = FTop->childAt(FPos);
        return W ? W : FTop.data();
    }

    // Whether the user pressed a key or a button, turned the wheel or moved
    // the pointer since the last Arm.
    bool Acted() const { return FActed; }
    void Arm()
    {
        FActed = false;
        FArmedAt = FGlobal;
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* E) override
    {
        switch (E->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::Enter:
            // Only a window that is on screen: a view drawn by a scene of its
            // own (the browser's) passes the pointer's events on to the
            // scene's window, which has no place there, and no widget of
            // ours would be under the pointer in it.
            if (Watched->isWindowType() && static_cast<QWindow*>(Watched)->handle()) {
                FWindow = static_cast<QWindow*>(Watched);
                if (E->type() == QEvent::Enter) {
                    FPos = static_cast<QEnterEvent*>(E)->position().toPoint();
                } else {
                    const auto* Mouse = static_cast<QMouseEvent*>(E);
                    FPos = Mouse->position().toPoint();
                    FGlobal = Mouse->globalPosition().toPoint();
                    // A window made anew under a pointer at rest gets a
                    // move that goes nowhere.
                    if (E->type() == QEvent::MouseButtonPress ||
                        (E->type() == QEvent::MouseMove && FGlobal != FArmedAt))
                        FActed = true;
                }
            }
            break;
        case QEvent::Wheel:
            if (Watched->isWindowType()) FActed = true;
            break;
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
            // Sent on to the focused widget, not to its window.
            if (E->spontaneous()) FActed = true;
            break;
        case QEvent::Leave:
            if (Watched == FWindow) FWindow = nullptr;
            break;
        default:
            break;
        }
        return false;
    }

private:
    QPointer<QWindow> FWindow;
    QPoint FPos, FGlobal, FArmedAt;
    bool FActed = false;
    mutable QPointer<QWidget> FTop;
};

TApplication::TApplication(int& Argc, char** Argv) : QApplication(Argc, Argv), FTracker(new THintTracker(this))
{
    // Before any widget: the style Qt picked (or -style named) itself, not a
    // second one made from its name, under our own.
    setStyle(new TStyle(style()));
    installEventFilter(FTracker);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, &TApplication::Idle);
}

TApplication::~TApplication()
{
    removeEventFilter(FTracker);
}

TApplication* TApplication::Instance()
{
    return qobject_cast<TApplication*>(QCoreApplication::instance());
}

bool TApplication::notify(QObject* Receiver, QEvent* E)
{
    bool Result = false;
    Guard([&] { Result = QApplication::notify(Receiver, E); });
    return Result;
}

QString TApplication::CurrentHint() const
{
    if (QWidget* Popup = QApplication::activePopupWidget()) {
        if (auto* Menu = qobject_cast<QMenu*>(Popup)) {
            QAction* Item = Menu->activeAction();
            return Item && !Item->isSeparator() && !Item->menu() ? Item->statusTip() : QString();
        }
    }
    for (QWidget* W = FTracker->Under(); W; W = W->parentWidget()) {
        if (!W->statusTip().isEmpty()) return W->statusTip();
        if (W->isWindow()) break;
    }
    return {};
}

void TApplication::HoldHint()
{
    FHold = THold::Pending;
}

void TApplication::Idle()
{
    QString Now = CurrentHint();
    // The command that put the notice up is done by the first idle.
    if (FHold == THold::Pending) {
        FHold = THold::Holding;
        FTracker->Arm();
    }
    if (FHold == THold::Holding) {
        if (!FTracker->Acted()) {
            FHint = Now;
            return;
        }
        FHold = THold::None;
    }
    if (Now == FHint) return;
    FHint = Now;
    Q_EMIT OnHint(this);
}

} // namespace Orvane
