#include "platform/preview/LiveSite.h"

#include "platform/application/WindowBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QFile>
#include <QFileSystemWatcher>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <climits>
#include <cstdlib>
#include <memory>

namespace Orvane {

namespace {

QByteArray Canonical(const QByteArray& Path)
{
    std::unique_ptr<char, void (*)(void*)> Real(::realpath(Path.constData(), nullptr), std::free);
    return Real ? QByteArray(Real.get()) : Path;
}

bool InPlace(TLocalUse Use)
{
    return Use == TLocalUse::Stylesheet || Use == TLocalUse::Image;
}

// The file's bytes on disk, or nothing for one that cannot be read (or is
// larger than any text an editor would give for it).
bool DiskBytes(const QByteArray& Path, QByteArray& Bytes)
{
    QFile File(QFile::decodeName(Path));
    constexpr qint64 Largest = qint64(256) * 1024 * 1024;
    if (!File.open(QIODevice::ReadOnly) || File.size() > Largest) return false;
    Bytes = File.readAll();
    return true;
}

} // namespace

TLiveSite::TLiveSite(TPage Page, QObject* Parent) : QObject(Parent), FPage(std::move(Page))
{
    FQuiet.setSingleShot(true);
    FQuiet.setInterval(QuietMs);
    connect(&FQuiet, &QTimer::timeout, this, &TLiveSite::Quiet);
    FPoll.setInterval(PollMs);
    connect(&FPoll, &QTimer::timeout, this, &TLiveSite::Poll);
    FTypingQuiet.setSingleShot(true);
    FTypingLongest.setSingleShot(true);
    const auto TypingDone = [this] {
        FTypingQuiet.stop();
        FTypingLongest.stop();
        if (!std::exchange(FReloadDue, false)) return;
        FPage.Reload();
    };
    connect(&FTypingQuiet, &QTimer::timeout, this, TypingDone);
    connect(&FTypingLongest, &QTimer::timeout, this, TypingDone);
    SetTypingTimes(300, 1000);
}

TLiveSite::~TLiveSite() = default;

void TLiveSite::SetBus(TWindowBus* Bus)
{
    if (FBus) disconnect(FBus, nullptr, this, nullptr);
    FBus = Bus;
    if (FBus) connect(FBus, &TWindowBus::PeerTextChange, this, &TLiveSite::PeerChanged);
}

void TLiveSite::SetTypingTimes(int TypingQuietMs, int TypingLongestMs)
{
    FTypingQuiet.setInterval(TypingQuietMs);
    FTypingLongest.setInterval(TypingLongestMs);
}

void TLiveSite::Loaded(const QByteArray& Path, TLocalUse Use)
{
    // Called for every request the engine lets through: cheap when known.
    const auto It = FFiles.find(Path);
    if (It != FFiles.end()) {
        // A file used both ways is loaded afresh when it changes.
        if (!InPlace(Use)) It->Use = Use;
        return;
    }
    if (FFiles.size() >= MaxFiles || Path.isEmpty()) return;
    TFile& File = FFiles[Path];
    File.Use = Use;
    (void)LookAt(Path.toStdString(), File.Seen);
    File.Canonical = Canonical(Path);
    Watch(Path, File);
    // Other windows are asked once the engine's call is over.
    if (FBus && !FLookDue) {
        FLookDue = true;
        QTimer::singleShot(0, this, &TLiveSite::LookForPeers);
    }
}

void TLiveSite::Watch(const QByteArray& Path, TFile& File)
{
    if (!FWatch) {
        FWatch = new QFileSystemWatcher(this);
        connect(FWatch, &QFileSystemWatcher::fileChanged, this, &TLiveSite::Stirred);
    }
    if (File.Polled || !File.Seen.Present) return;
    if (FWatch->addPath(QFile::decodeName(Path))) return;
    // The user's watches are used up: looked at every few seconds instead.
    File.Polled = true;
    if (!FPoll.isActive()) FPoll.start();
}

void TLiveSite::Stirred(const QString& Name)
{
    const QByteArray Path = QFile::encodeName(Name);
    const auto It = FFiles.find(Path);
    if (It == FFiles.end()) return;
    TFileStamp Now;
    (void)LookAt(Path.toStdString(), Now);
    // A file replaced by a rename is a new file under the old name.
    if (Now.Present && !FWatch->files().contains(Name)) Watch(Path, *It);
    // Put in place whole by a rename, as editors save: shown at once. A
    // file written where it is may be half written yet, and waits until it
    // has been left alone.
    if (Now.Present && It->Seen.Present && (Now.Inode != It->Seen.Inode || Now.Device != It->Seen.Device) &&
        !FStirred.contains(Path)) {
        It->Seen = Now;
        DiskChanged(Path);
        return;
    }
    FStirred[Path] = Now;
    FQuiet.start();
}

void TLiveSite::Poll()
{
    for (auto It = FFiles.cbegin(); It != FFiles.cend(); ++It) {
        if (!It->Polled || FStirred.contains(It.key())) continue;
        TFileStamp Now;
        if (LookAt(It.key().toStdString(), Now) && Now != It->Seen) {
            FStirred[It.key()] = Now;
            FQuiet.start();
        }
    }
}

void TLiveSite::Quiet()
{
    QList<QByteArray> Changed;
    for (auto It = FStirred.begin(); It != FStirred.end();) {
        TFileStamp Now;
        const bool Looked = LookAt(It.key().toStdString(), Now);
        // Still being written: waited for again.
        if (Looked && Now != *It) {
            *It = Now;
            ++It;
            continue;
        }
        const auto File = FFiles.find(It.key());
        if (Looked && File != FFiles.end() && Now != File->Seen && Now.Present) {
            File->Seen = Now;
            Changed.append(It.key());
        }
        It = FStirred.erase(It);
    }
    if (!FStirred.isEmpty()) FQuiet.start();
    QPointer<TLiveSite> Self(this);
    for (const QByteArray& Path : Changed) {
        if (!Self || !FFiles.contains(Path)) return;
        DiskChanged(Path);
    }
}

void TLiveSite::DiskChanged(const QByteArray& Path)
{
    if (FGiven.contains(Path)) {
        // Another window's text is shown for it: saved there (the text on
        // disk now the same), the file's own comes back.
        const QByteArray Canonical = FFiles.value(Path).Canonical;
        for (auto It = FGivenBy.cbegin(); It != FGivenBy.cend(); ++It)
            if (It->contains(Canonical)) {
                FetchPeer(It.key(), Canonical);
                return;
            }
    }
    Show(Path, false);
}

void TLiveSite::Show(const QByteArray& Path, bool FromTyping)
{
    const auto It = FFiles.constFind(Path);
    if (It == FFiles.constEnd()) return;
    if (InPlace(It->Use)) {
        ShowInPlace(Path, It->Use);
        return;
    }
    Q_EMIT Followed(Path, false);
    if (FromTyping) {
        ReloadSoon();
        return;
    }
    FReloadDue = false;
    FTypingQuiet.stop();
    FTypingLongest.stop();
    FPage.Reload();
}

void TLiveSite::ShowInPlace(const QByteArray& Path, TLocalUse Use)
{
    const QString Function =
        Use == TLocalUse::Stylesheet ? QStringLiteral("orvaneRestyle(") : QStringLiteral("orvaneReimage(");
    const QJsonObject Given{{QStringLiteral("path"), QFile::decodeName(Path)}};
    const QString Script =
        Function + QString::fromUtf8(QJsonDocument(Given).toJson(QJsonDocument::Compact)) + QLatin1Char(')');
    QPointer<TLiveSite> Self(this);
    const bool Ran = FPage.RunInFront(Script, [Self, Path](const QVariant& Value) {
        if (!Self) return;
        bool Ok = false;
        const int Count = Value.toInt(&Ok);
        // Not the live page's document (the reader went to another page),
        // or no answer: nothing to fetch again there.
        if (!Ok || Count < 0) return;
        if (Count > 0) {
            Q_EMIT Self->Followed(Path, true);
            return;
        }
        // Used by none of the document's elements that can fetch it again
        // (a frame's, say): the page is loaded afresh.
        Q_EMIT Self->Followed(Path, false);
        Self->FPage.Reload();
    });
    if (!Ran) FDue.insert(Path, Use);
}

void TLiveSite::Settled()
{
    const QHash<QByteArray, TLocalUse> Due = std::exchange(FDue, {});
    for (auto It = Due.cbegin(); It != Due.cend(); ++It) ShowInPlace(It.key(), It.value());
}

void TLiveSite::ReloadSoon()
{
    FReloadDue = true;
    FTypingQuiet.start();
    if (!FTypingLongest.isActive()) FTypingLongest.start();
}

void TLiveSite::Forget()
{
    for (auto It = FGiven.cbegin(); It != FGiven.cend(); ++It) FPage.SetFileBytes(It.key(), {}, false);
    FGiven.clear();
    FGivenBy.clear();
    FAsked.clear();
    FFiles.clear();
    FStirred.clear();
    FDue.clear();
    FQuiet.stop();
    FPoll.stop();
    FReloadDue = false;
    FTypingQuiet.stop();
    FTypingLongest.stop();
    if (FWatch && !FWatch->files().isEmpty()) FWatch->removePaths(FWatch->files());
}

void TLiveSite::GiveTo(const std::function<void(const QByteArray&, const QByteArray&)>& Give) const
{
    for (auto It = FGiven.cbegin(); It != FGiven.cend(); ++It) Give(It.key(), It.value());
}

// ---------------------------------------------------------------- other windows

void TLiveSite::LookForPeers()
{
    FLookDue = false;
    if (!FBus || FFiles.isEmpty() || !FBus->Join()) return;
    QPointer<TLiveSite> Self(this);
    if (!FPeersGone) {
        QDBusConnection Bus = QDBusConnection::sessionBus();
        FPeersGone = new QDBusServiceWatcher(this);
        FPeersGone->setConnection(Bus);
        FPeersGone->setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
        connect(FPeersGone, &QDBusServiceWatcher::serviceUnregistered, this, &TLiveSite::PeerGone);
        // A window opened later is followed from its start: its first
        // change tells of the file it has.
        if (QDBusConnectionInterface* Daemon = Bus.interface())
            connect(Daemon, &QDBusConnectionInterface::serviceRegistered, this, [this](const QString& Name) {
                if (!Name.startsWith(QLatin1String(TWindowBus::ServicePrefix)) || FFiles.isEmpty()) return;
                QTimer::singleShot(0, this, [this, Name] { Follow(Name); });
            });
    }
    for (const QString& Peer : FBus->Peers()) {
        Follow(Peer);
        if (!Self) return;
    }
    QList<QByteArray> Canonicals;
    for (const TFile& File : std::as_const(FFiles))
        if (!FAsked.contains(File.Canonical)) Canonicals.append(File.Canonical);
    for (const QByteArray& Canonical : Canonicals) {
        FAsked.insert(Canonical);
        const QString Peer = FBus->PeerWith(Canonical.toStdString());
        if (!Self) return;
        if (!Peer.isEmpty()) FetchPeer(Peer, Canonical);
        if (!Self) return;
    }
}

void TLiveSite::Follow(const QString& Peer)
{
    if (!FBus || FFollowed.contains(Peer)) return;
    if (!FBus->FollowPeer(Peer)) return;
    FFollowed.insert(Peer);
    if (FPeersGone) FPeersGone->addWatchedService(Peer);
}

void TLiveSite::PeerChanged(const QString& Peer, const QByteArray& File)
{
    bool Ours = false;
    for (const TFile& F : std::as_const(FFiles))
        if (F.Canonical == File) Ours = true;
    if (!Ours) return;
    // One fetch at a time; the change that comes meanwhile is fetched next.
    if (FFetching) {
        QTimer::singleShot(0, this, [this, Peer, File] { PeerChanged(Peer, File); });
        return;
    }
    FetchPeer(Peer, File);
}

void TLiveSite::PeerGone(const QString& Peer)
{
    FFollowed.remove(Peer);
    if (FPeersGone) FPeersGone->removeWatchedService(Peer);
    // Closed without saving: the files as they are on disk.
    const QSet<QByteArray> Given = FGivenBy.take(Peer);
    for (const QByteArray& Canonical : Given) Give(Canonical, {}, false, false);
}

void TLiveSite::FetchPeer(const QString& Peer, const QByteArray& Canonical)
{
    if (!FBus) return;
    std::string Text;
    QPointer<TLiveSite> Self(this);
    FFetching = true;
    const bool Has = FBus->PeerText(Peer, Canonical.toStdString(), Text);
    if (!Self) return;
    FFetching = false;
    QByteArray Disk;
    const QByteArray Bytes = QByteArray::fromStdString(Text);
    // Not the window's file any more, or its text as saved: the file's own.
    if (!Has || (DiskBytes(Canonical, Disk) && Disk == Bytes)) {
        if (FGivenBy[Peer].remove(Canonical)) Give(Canonical, {}, false, false);
        return;
    }
    FGivenBy[Peer].insert(Canonical);
    Give(Canonical, Bytes, true, true);
}

void TLiveSite::Give(const QByteArray& Canonical, const QByteArray& Bytes, bool Given, bool FromTyping)
{
    QList<QByteArray> Paths;
    for (auto It = FFiles.cbegin(); It != FFiles.cend(); ++It)
        if (It->Canonical == Canonical) Paths.append(It.key());
    for (const QByteArray& Path : Paths) {
        const auto Was = FGiven.constFind(Path);
        if (Given ? Was != FGiven.constEnd() && *Was == Bytes : Was == FGiven.constEnd()) continue;
        if (Given)
            FGiven.insert(Path, Bytes);
        else
            FGiven.remove(Path);
        FPage.SetFileBytes(Path, Bytes, Given);
        Show(Path, FromTyping);
    }
}

} // namespace Orvane
