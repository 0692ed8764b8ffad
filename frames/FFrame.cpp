#include "frames/FFrame.h"

#include "files/DocFile.h"

#include <QFile>
#include <QFileSystemWatcher>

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
    Watch();
}

void TFileFrame::ForgetFile(const std::string& Path)
{
    FFilePath = Path;
    FKeptCopies.clear();
    FSeen = FTold = TFileStamp();
    if (FWatch && !FWatch->files().isEmpty()) FWatch->removePaths(FWatch->files());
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
    // A file replaced by a rename is a new file under the old name: the
    // watch of the old one has ended, and the name is watched again.
    if (FSeen.Present) FWatch->addPath(Path);
}

void TFileFrame::FileWatchFired()
{
    if (!FSeen.Present) return;
    Watch();
    TFileStamp Now;
    // Nothing on disk to lose the text to: the document is all there is.
    if (LookAt(FFilePath, Now) && !Now.Present && FTold.Present) {
        FTold = Now;
        SetModified(true);
    }
    Q_EMIT OnDiskChange(this);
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

} // namespace Orvane
