#include "frames/FFrame.h"

#include "files/DocFile.h"
#include "platform/application/Logging.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileSystemWatcher>
#include <QTimer>

namespace Orvane {

TFileFrame::TFileFrame(QWidget* Owner) : QWidget(Owner)
{
    resize(320, 240);
}

std::string TFileFrame::PathFor(const std::string& Name) const
{
    if (!FFilePath.empty() && Name == FFileName) return FFilePath;
    return AbsolutePath(Name);
}

void TFileFrame::RememberFile(const std::string& Path, const TFileStamp& Stamp)
{
    FFilePath = Path;
    FKeptCopies.clear();
    FSeen = FTold = Stamp;
    if (FQuiet) FQuiet->stop(); // what was pending is what the document now holds
    Watch();
}

void TFileFrame::ForgetFile(const std::string& Path)
{
    FFilePath = Path;
    FKeptCopies.clear();
    FSeen = FTold = TFileStamp();
    if (FWatch && !FWatch->files().isEmpty()) FWatch->removePaths(FWatch->files());
    if (FQuiet) FQuiet->stop();
    if (FPoll) FPoll->stop();
    FPolledPath.clear();
}

void TFileFrame::Watch()
{
    // Made with the first file: a new document costs nothing.
    if (!FWatch) {
        FWatch = new QFileSystemWatcher(this);
        connect(FWatch, &QFileSystemWatcher::fileChanged, this, &TFileFrame::FileWatchFired);
    }
    const QString Path = QFile::decodeName(QByteArray::fromStdString(FFilePath));
    const QStringList Now = FWatch->files();
    if (Now.size() == 1 && Now.first() == Path) return;
    if (!Now.isEmpty()) FWatch->removePaths(Now);
    if (!FSeen.Present) return;
    // Looked at every few seconds already: a watch that could not be added
    // is not tried again for the same file (each try costs a warning).
    if (FPoll && FPoll->isActive() && FPolledPath == FFilePath) {
        FPolled = FTold;
        return;
    }
    // A file replaced by a rename is a new file under the old name: the
    // watch of the old one has ended, and the name is watched again.
    if (FWatch->addPath(Path)) {
        if (FPoll) FPoll->stop();
        return;
    }
    TFileStamp There;
    // A file that is not there cannot be watched; one that is there was
    // refused a watch (the user's inotify watches are used up).
    if (LookAt(FFilePath, There) && !There.Present) return;
    StartPolling();
}

void TFileFrame::StartPolling()
{
    if (!FPoll) {
        FPoll = new QTimer(this);
        FPoll->setInterval(PollMs);
        connect(FPoll, &QTimer::timeout, this, &TFileFrame::PollFile);
    }
    static bool Told = false;
    if (!Told) {
        Told = true;
        qCWarning(FilesLog,
                  "%s: %s cannot be watched for changes by other programs (no file watch could be added); "
                  "it is looked at every %d seconds and when the window is activated instead",
                  qPrintable(QCoreApplication::applicationName()), FFilePath.c_str(), PollMs / 1000);
    }
    FPolledPath = FFilePath;
    FPolled = FTold;
    FPoll->start();
}

void TFileFrame::PollFile()
{
    TFileStamp Now;
    if (!FSeen.Present || !LookAt(FFilePath, Now) || Now == FPolled) return;
    FPolled = Now;
    DiskEvent();
}

void TFileFrame::FileWatchFired()
{
    if (!FSeen.Present) return;
    Watch();
    DiskEvent();
}

void TFileFrame::DiskEvent()
{
    LookAtDisk();
    if (!FQuiet) {
        FQuiet = new QTimer(this);
        FQuiet->setSingleShot(true);
        FQuiet->setInterval(QuietMs);
        connect(FQuiet, &QTimer::timeout, this, &TFileFrame::FileQuiet);
    }
    LookAt(FFilePath, FQuietStamp);
    FQuiet->start();
}

void TFileFrame::FileQuiet()
{
    TFileStamp Now;
    if (!FSeen.Present || !LookAt(FFilePath, Now)) return;
    // Still being written (a change that no event told of yet): wait on.
    if (Now != FQuietStamp) {
        FQuietStamp = Now;
        FQuiet->start();
        return;
    }
    Q_EMIT OnDiskChange(this);
}

void TFileFrame::LookAtDisk()
{
    if (!FSeen.Present) return;
    TFileStamp Now;
    // Nothing on disk to lose the text to: the document is all there is.
    if (LookAt(FFilePath, Now) && !Now.Present && FTold.Present) {
        FTold = Now;
        SetModified(true);
    }
}

void TFileFrame::LookAtDiskSoon()
{
    if (!FSeen.Present) return;
    DiskEvent();
}

TFileFrame::TDiskChange TFileFrame::TakeDiskChange()
{
    if (!FSeen.Present) return TDiskChange::None;
    TFileStamp Now;
    if (!LookAt(FFilePath, Now)) return TDiskChange::None;
    Watch();
    if (Now == FSeen) {
        FTold = FSeen;
        return TDiskChange::None;
    }
    if (Now == FTold) return TDiskChange::None;
    FTold = Now;
    if (!Now.Present) {
        SetModified(true);
        return TDiskChange::Gone;
    }
    return TDiskChange::Changed;
}

TFileFrame::TSaveRisk TFileFrame::SaveRisk(const std::string& Name) const
{
    const std::string Path = PathFor(Name);
    TFileStamp Now;
    if (!LookAt(Path, Now) || !Now.Present) return TSaveRisk::None; // written anew
    if (FSeen.Present) return Path == FFilePath && Now != FSeen ? TSaveRisk::ChangedSince : TSaveRisk::None;
    return Path == FFilePath ? TSaveRisk::Exists : TSaveRisk::None;
}

void TFileFrame::StoreModified(bool Value)
{
    FModified = Value;
    Q_EMIT OnModifiedChange(this);
}

const std::vector<TOutlineItem>& TFileFrame::Outline() const
{
    static const std::vector<TOutlineItem> None;
    return None;
}

} // namespace Orvane
