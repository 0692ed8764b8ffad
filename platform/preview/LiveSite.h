// The files a live page uses beside its document: every local stylesheet,
// script, image, font and frame its documents loaded, as the engine's
// request rules let them (a page cannot have a file it may not load looked
// at for it), watched until the page shows another document. When one
// changes on disk, once it has been left alone for a moment, a stylesheet
// or an image is fetched again where the page uses it, in place; for
// anything else the page is loaded afresh and swapped in, its place kept.
//
// Where another window of the program has one of these files with changes
// not saved, its text is used instead of the file's (given to the page's
// views from memory, under the file's own address and origin: the page
// reads no more of it than of the file), followed as that window's typing
// goes on, until that window saves it or closes.
//
// Nothing of this is in the page's reach: the watch is the program's, the
// functions that fetch again run in the program's own world of the page.
#pragma once

#include "files/DocFile.h"
#include "platform/preview/WebEngine.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QVariant>

#include <functional>

class QDBusServiceWatcher;
class QFileSystemWatcher;

namespace Orvane {

class TWindowBus;

class TLiveSite : public QObject {
    Q_OBJECT

public:
    // What the site asks of its live page.
    struct TPage {
        // Runs Script in the program's world of the page in front, and
        // Done hears its value; false when no page is there to run it now
        // (none yet, or a new version on its way: Settled comes after it).
        std::function<bool(const QString& Script, std::function<void(const QVariant&)> Done)> RunInFront;
        // The version shown, loaded afresh behind and swapped in.
        std::function<void()> Reload;
        // What the page's views give for the file at Path (Given), or the
        // file's own again.
        std::function<void(const QByteArray& Path, const QByteArray& Bytes, bool Given)> SetFileBytes;
    };

    explicit TLiveSite(TPage Page, QObject* Parent = nullptr);
    ~TLiveSite() override;

    // The window's part on the session bus, by which the texts of other
    // windows are found and followed; none: files on disk only.
    void SetBus(TWindowBus* Bus);
    // How long the typing in another window is waited for before a version
    // that must be loaded afresh is, and how long at most.
    void SetTypingTimes(int TypingQuietMs, int TypingLongestMs);

    // A document of the page loaded the local file Path as Use.
    void Loaded(const QByteArray& Path, TLocalUse Use);
    // The page shows another document: no file of the last one is
    // watched or given any more.
    void Forget();
    // The page has a new version in front: what waited for it is done.
    void Settled();

    // Each view given the bytes the site gives now (a view made later).
    void GiveTo(const std::function<void(const QByteArray& Path, const QByteArray& Bytes)>& Give) const;
    // The files watched, for tests.
    QList<QByteArray> Watched() const { return FFiles.keys(); }

    // At most this many files are watched.
    static constexpr int MaxFiles = 256;
    // How long a file written where it is must be left alone before its
    // change counts: a program that empties a file and then writes it
    // makes one change. A file put in place by a rename counts at once.
    // Shorter than the frame's wait for its own file: a stylesheet's change
    // is on screen at once.
    static constexpr int QuietMs = 40;
    // How often a file is looked at where it cannot be watched.
    static constexpr int PollMs = 2000;

Q_SIGNALS:
    // A file's change reached the page: fetched again in place (InPlace), or
    // the page loaded afresh for it.
    void Followed(const QByteArray& Path, bool InPlace);

private:
    struct TFile {
        TLocalUse Use = TLocalUse::Other;
        TFileStamp Seen;
        QByteArray Canonical;
        bool Polled = false;
    };

    void Watch(const QByteArray& Path, TFile& File);
    void Stirred(const QString& Name);
    void Quiet();
    void Poll();
    void DiskChanged(const QByteArray& Path);
    // Shows the change of Path: in place or by a load; from another window's
    // typing, a load waits as the page's own typing does.
    void Show(const QByteArray& Path, bool FromTyping);
    void ShowInPlace(const QByteArray& Path, TLocalUse Use);
    void ReloadSoon();

    // Other windows.
    void LookForPeers();
    void Follow(const QString& Peer);
    void PeerChanged(const QString& Peer, const QByteArray& File);
    void PeerGone(const QString& Peer);
    void FetchPeer(const QString& Peer, const QByteArray& Canonical);
    void Give(const QByteArray& Canonical, const QByteArray& Bytes, bool Given, bool FromTyping);

    TPage FPage;
    QHash<QByteArray, TFile> FFiles;
    QFileSystemWatcher* FWatch = nullptr;
    QTimer FQuiet, FPoll;
    // The files an event told of, as they were then.
    QHash<QByteArray, TFileStamp> FStirred;
    // In-place fetches that wait for the page's next version.
    QHash<QByteArray, TLocalUse> FDue;
    // A load that waits for another window's typing to pause.
    QTimer FTypingQuiet, FTypingLongest;
    bool FReloadDue = false;

    QPointer<TWindowBus> FBus;
    QDBusServiceWatcher* FPeersGone = nullptr;
    QSet<QString> FFollowed;
    // The files (canonical) asked for among the peers, and the peer whose
    // text is given for each.
    QSet<QByteArray> FAsked;
    QHash<QString, QSet<QByteArray>> FGivenBy;
    QHash<QByteArray, QByteArray> FGiven; // by the page's path
    bool FLookDue = false, FFetching = false;
};

} // namespace Orvane
