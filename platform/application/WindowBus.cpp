#include "platform/application/WindowBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace Orvane {

const char* const TWindowBus::ServicePrefix = "org.example.Orvane.Window-";
const char* const TWindowBus::ObjectPath = "/org/example/Orvane/Window";
const char* const TWindowBus::Interface = "org.example.Orvane.Window";

namespace {

QString OwnService()
{
    return QLatin1String(TWindowBus::ServicePrefix) + QString::number(::getpid());
}

// A session bus that is there to be joined: one the environment names, or
// the user's own at XDG_RUNTIME_DIR/bus. Never one started for the asking
// (libdbus would launch a daemon on the X display when none is named).
bool SessionBusNamed()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
    const QString Runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !Runtime.isEmpty() && QFileInfo(Runtime + QStringLiteral("/bus")).exists();
}

std::optional<uint> DaemonUid(const QString& Service)
{
    QDBusConnectionInterface* Daemon = QDBusConnection::sessionBus().interface();
    if (!Daemon) return std::nullopt;
    const QDBusReply<uint> Uid = Daemon->serviceUid(Service);
    if (!Uid.isValid()) return std::nullopt;
    return Uid.value();
}

// Waits for every call to be answered (or to time out), the window's events
// but the user's going on meanwhile: a peer asking us at the same moment is
// answered.
void WaitAll(const QList<QDBusPendingCall>& Calls)
{
    QEventLoop Loop;
    int Left = 0;
    for (const QDBusPendingCall& Call : Calls) {
        if (Call.isFinished()) continue;
        ++Left;
        auto* Watcher = new QDBusPendingCallWatcher(Call, &Loop);
        QObject::connect(Watcher, &QDBusPendingCallWatcher::finished, &Loop, [&Left, &Loop] {
            if (--Left == 0) Loop.quit();
        });
    }
    if (Left == 0) return;
    QTimer::singleShot(TWindowBus::CallTimeoutMs + 500, &Loop, &QEventLoop::quit);
    Loop.exec(QEventLoop::ExcludeUserInputEvents);
}

QDBusPendingCall CallPeer(const QString& Peer, const char* Method, const QVariantList& Args = {})
{
    QDBusMessage M = QDBusMessage::createMethodCall(Peer, QLatin1String(TWindowBus::ObjectPath),
                                                    QLatin1String(TWindowBus::Interface), QLatin1String(Method));
    M.setArguments(Args);
    return QDBusConnection::sessionBus().asyncCall(M, TWindowBus::CallTimeoutMs);
}

} // namespace

// The object the window shows on the bus. Every call is checked first.
class TWindowObject : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.example.Orvane.Window")

public:
    explicit TWindowObject(TWindowBus* Bus) : QObject(Bus), FBus(Bus)
    {
        FGone = new QDBusServiceWatcher(this);
        FGone->setConnection(QDBusConnection::sessionBus());
        FGone->setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
        connect(FGone, &QDBusServiceWatcher::serviceUnregistered, this, [this](const QString& Service) {
            FBus->FFollowers.removeAll(Service);
            FGone->removeWatchedService(Service);
        });
    }

public Q_SLOTS:
    // The canonical path of the window's file; empty while it has none.
    QByteArray File()
    {
        if (!Allowed()) return {};
        return QByteArray::fromStdString(FBus->FSide.File());
    }
    // The window's text of the file at Path, as it is now.
    QByteArray Text(const QByteArray& Path)
    {
        if (!Allowed()) return {};
        std::string T;
        if (!FBus->FSide.Text(Path.toStdString(), T)) {
            sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("The window has another file"));
            return {};
        }
        return QByteArray::fromStdString(T);
    }
    void Raise()
    {
        if (!Allowed()) return;
        // After the answer: the caller does not wait on the window manager.
        QTimer::singleShot(0, FBus, [Bus = FBus] { Bus->FSide.Raise(); });
    }
    // The caret to a place of the window's file, which must be Path, and
    // the window to the front; only the caret moves.
    void GoTo(const QByteArray& Path, int Line, int Column)
    {
        if (!Allowed()) return;
        if (Line < 1 || Column < 1) {
            sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("No such place"));
            return;
        }
        const std::string File = Path.toStdString();
        if (File.empty() || File != FBus->FSide.File()) {
            sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("The window has another file"));
            return;
        }
        // After the answer, as Raise; the file is looked at again then.
        QTimer::singleShot(0, FBus, [Bus = FBus, File, Line, Column] {
            if (Bus->FSide.GoTo && Bus->FSide.GoTo(File, Line, Column)) Bus->FSide.Raise();
        });
    }
    // The caller is told of each change of the text from now on, by a
    // signal sent to it alone (a signal for every listener would be heard
    // by anyone on the bus).
    void Follow()
    {
        if (!Allowed()) return;
        const QString Caller = message().service();
        if (!FBus->FFollowers.contains(Caller)) {
            FBus->FFollowers.append(Caller);
            FGone->addWatchedService(Caller);
        }
    }

private:
    bool Allowed()
    {
        if (!calledFromDBus() || FBus->OursAt(message().service())) return true;
        sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Only the user's own programs are answered"));
        return false;
    }

    TWindowBus* FBus;
    QDBusServiceWatcher* FGone;
};

TWindowBus::TWindowBus(TWindowSide Side, QObject* Owner) : QObject(Owner), FSide(std::move(Side)) {}

TWindowBus::~TWindowBus()
{
    if (!FJoined) return;
    QDBusConnection C = QDBusConnection::sessionBus();
    C.unregisterService(OwnService());
    C.unregisterObject(QLatin1String(ObjectPath));
}

bool TWindowBus::Join()
{
    if (FTried) return FJoined;
    FTried = true;
    if (!SessionBusNamed()) return false;
    QDBusConnection C = QDBusConnection::sessionBus();
    if (!C.isConnected()) return false;
    FObject = new TWindowObject(this);
    if (!C.registerObject(QLatin1String(ObjectPath), FObject, QDBusConnection::ExportAllSlots)) return false;
    if (!C.registerService(OwnService())) {
        C.unregisterObject(QLatin1String(ObjectPath));
        return false;
    }
    FJoined = true;
    return true;
}

void TWindowBus::SetUidOf(TUidOf UidOf)
{
    FUidOf = std::move(UidOf);
}

bool TWindowBus::OursAt(const QString& Service) const
{
    const std::optional<uint> Uid = FUidOf ? FUidOf(Service) : DaemonUid(Service);
    return Uid && *Uid == uint(::geteuid());
}

void TWindowBus::TextChanged()
{
    if (!FJoined || FFollowers.isEmpty() || FTextPending) return;
    FTextPending = true;
    QTimer::singleShot(0, this, &TWindowBus::SendTextChanged);
}

void TWindowBus::SendTextChanged()
{
    FTextPending = false;
    const QByteArray File = QByteArray::fromStdString(FSide.File());
    QDBusConnection C = QDBusConnection::sessionBus();
    for (const QString& Follower : FFollowers) {
        QDBusMessage M = QDBusMessage::createTargetedSignal(Follower, QLatin1String(ObjectPath),
                                                            QLatin1String(Interface), QStringLiteral("TextChanged"));
        M << File;
        C.send(M);
    }
}

QStringList TWindowBus::Peers()
{
    if (!Join()) return {};
    QDBusConnectionInterface* Daemon = QDBusConnection::sessionBus().interface();
    const QDBusReply<QStringList> Names = Daemon ? Daemon->registeredServiceNames() : QDBusReply<QStringList>();
    QStringList Found;
    const QString Own = OwnService();
    for (const QString& Name : Names.value())
        if (Name.startsWith(QLatin1String(ServicePrefix)) && Name != Own && OursAt(Name)) Found.append(Name);
    return Found;
}

QString TWindowBus::PeerWith(const std::string& Path)
{
    if (Path.empty()) return {};
    const QStringList All = Peers();
    QList<QDBusPendingCall> Calls;
    for (const QString& Peer : All) Calls.append(CallPeer(Peer, "File"));
    WaitAll(Calls);
    for (int I = 0; I < All.size(); ++I) {
        QDBusPendingReply<QByteArray> Reply(Calls[I]);
        if (Reply.isFinished() && Reply.isValid() && Reply.value().toStdString() == Path) return All[I];
    }
    return {};
}

bool TWindowBus::RaisePeer(const QString& Peer)
{
    if (!Join() || !OursAt(Peer)) return false;
    const QDBusPendingCall Call = CallPeer(Peer, "Raise");
    WaitAll({Call});
    return Call.isFinished() && !Call.isError();
}

bool TWindowBus::GoToInPeer(const QString& Peer, const std::string& Path, int Line, int Column)
{
    if (!Join() || !OursAt(Peer)) return false;
    const QDBusPendingCall Call = CallPeer(Peer, "GoTo", {QByteArray::fromStdString(Path), Line, Column});
    WaitAll({Call});
    return Call.isFinished() && !Call.isError();
}

bool TWindowBus::PeerText(const QString& Peer, const std::string& Path, std::string& Text)
{
    if (!Join() || !OursAt(Peer)) return false;
    const QDBusPendingCall Call = CallPeer(Peer, "Text", {QByteArray::fromStdString(Path)});
    WaitAll({Call});
    QDBusPendingReply<QByteArray> Reply(Call);
    if (!Reply.isFinished() || !Reply.isValid()) return false;
    Text = Reply.value().toStdString();
    return true;
}

bool TWindowBus::FollowPeer(const QString& Peer)
{
    if (!Join() || !OursAt(Peer)) return false;
    QDBusConnection C = QDBusConnection::sessionBus();
    if (!C.connect(Peer, QLatin1String(ObjectPath), QLatin1String(Interface), QStringLiteral("TextChanged"), this,
                   SLOT(PeerTextChanged(QByteArray))))
        return false;
    const QDBusReply<QString> Owner = C.interface()->serviceOwner(Peer);
    if (!Owner.isValid()) return false;
    FFollowed.insert(Owner.value(), Peer);
    const QDBusPendingCall Call = CallPeer(Peer, "Follow");
    WaitAll({Call});
    return Call.isFinished() && !Call.isError();
}

void TWindowBus::PeerTextChanged(const QByteArray& File)
{
    // Sent to us alone, by a peer we follow; and only our user's are heard.
    if (!calledFromDBus()) return;
    const QString Sender = message().service();
    const QString Peer = FFollowed.value(Sender);
    if (Peer.isEmpty() || !OursAt(Sender)) return;
    Q_EMIT PeerTextChange(Peer, File);
}

void BringToFront(QWidget* Window)
{
    if (Window->isMinimized()) Window->showNormal();
    Window->show();
    Window->raise();
    Window->activateWindow();
    // On X, a window manager that keeps programs from taking the focus
    // takes a request as a task bar's (source 2), which is what the user
    // asked for in the other window.
    auto* X = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!X || !X->connection()) return;
    xcb_connection_t* C = X->connection();
    const char Name[] = "_NET_ACTIVE_WINDOW";
    std::unique_ptr<xcb_intern_atom_reply_t, void (*)(void*)> Atom(
        xcb_intern_atom_reply(C, xcb_intern_atom(C, 0, sizeof(Name) - 1, Name), nullptr), std::free);
    const xcb_screen_t* Screen = xcb_setup_roots_iterator(xcb_get_setup(C)).data;
    if (!Atom || !Screen) return;
    xcb_client_message_event_t Event;
    std::memset(&Event, 0, sizeof(Event));
    Event.response_type = XCB_CLIENT_MESSAGE;
    Event.format = 32;
    Event.window = xcb_window_t(Window->winId());
    Event.type = Atom->atom;
    Event.data.data32[0] = 2;
    Event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(C, 0, Screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&Event));
    xcb_flush(C);
}

} // namespace Orvane

#include "WindowBus.moc"
