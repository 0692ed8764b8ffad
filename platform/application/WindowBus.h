// The program's windows, each a process of its own, and what they tell one
// another over the user's session bus: which file each one has (by its
// canonical path), its text as it is now, a request to come to the front,
// and one to come to the front with the caret at a place of its file.
// Nothing else passes: no word from the bus opens, saves or changes a
// document. A call is answered only when the bus daemon says that its
// caller runs as our user, and a peer is believed only when it does too.
// With no session bus each window is alone, and says nothing of it.
#pragma once

#include <QDBusContext>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QWidget;

namespace Orvane {

// What a window answers its peers with.
struct TWindowSide {
    // The canonical path of the document's file; empty while it has none.
    std::function<std::string()> File;
    // The document's text now, unsaved changes and all, when it is the
    // file at Path; false otherwise.
    std::function<bool(const std::string& Path, std::string& Text)> Text;
    // Brings the window to the front.
    std::function<void()> Raise;
    // Puts the caret at Line and Column (1-based, the column in
    // characters) of the document when it is the file at Path; false,
    // and nothing moved, otherwise.
    std::function<bool(const std::string& Path, int Line, int Column)> GoTo;
};

class TWindowObject;

class TWindowBus : public QObject, protected QDBusContext {
    Q_OBJECT

public:
    // Each window's name on the bus is the prefix and its process id.
    static const char* const ServicePrefix;
    static const char* const ObjectPath;
    static const char* const Interface;

    TWindowBus(TWindowSide Side, QObject* Owner);
    ~TWindowBus() override;

    // Joins the session bus, once: from then on the window is found by its
    // peers. False when there is no bus to join.
    bool Join();
    bool Joined() const { return FJoined; }

    // The text changed: the peers that follow it are told, once for the
    // edits of one turn of the event loop.
    void TextChanged();

    // The program's other windows of our user, by their names on the bus.
    QStringList Peers();
    // The other window whose file is Path (canonical); empty when none is.
    QString PeerWith(const std::string& Path);
    // Asks Peer to come to the front.
    bool RaisePeer(const QString& Peer);
    // Asks Peer to put its caret at Line and Column of its file, which is
    // to be Path, and to come to the front; false when it did not (it has
    // another file now, or is gone).
    bool GoToInPeer(const QString& Peer, const std::string& Path, int Line, int Column);
    // Peer's text of the file at Path, as it is now in that window.
    bool PeerText(const QString& Peer, const std::string& Path, std::string& Text);
    // From now on PeerTextChange tells of Peer's edits.
    bool FollowPeer(const QString& Peer);

    // Whose a name on the bus is: the bus daemon's word, unless a test put
    // another in (empty: unknown).
    using TUidOf = std::function<std::optional<uint>(const QString& Service)>;
    void SetUidOf(TUidOf UidOf);
    // Whether the caller Service may be answered, or the peer believed.
    bool OursAt(const QString& Service) const;

    // How long a peer is waited for.
    static constexpr int CallTimeoutMs = 2000;

Q_SIGNALS:
    // A followed peer's text of File changed.
    void PeerTextChange(const QString& Peer, const QByteArray& File);

private Q_SLOTS:
    void PeerTextChanged(const QByteArray& File);

private:
    friend class TWindowObject;
    void SendTextChanged();

    TWindowSide FSide;
    TUidOf FUidOf;
    TWindowObject* FObject = nullptr;
    bool FJoined = false, FTried = false, FTextPending = false;
    QStringList FFollowers;
    // The peers followed, by their unique names on the bus.
    QHash<QString, QString> FFollowed;
};

// Brings Window to the front as a task bar would, which the window
// manager allows to a program the user did not just click (the user asked
// for it, in another of the program's windows).
void BringToFront(QWidget* Window);

} // namespace Orvane
