// The kind of document the main window hosts. The window reads FileName,
// Modified and Filter, hears OnModifiedChange and calls the six operations;
// it knows nothing else of the document.
#pragma once

#include "files/DocFile.h"

#include <QWidget>
#include <string>
#include <vector>

class QFileSystemWatcher;

namespace Orvane {

class TFileFrame : public QWidget {
    Q_OBJECT

public:
    explicit TFileFrame(QWidget* Owner = nullptr);

    // The document's path as last loaded or saved, unchanged; empty while no
    // document is open.
    const std::string& FileName() const { return FFileName; }
    // The document has changes that were not saved.
    bool Modified() const { return FModified; }
    // Open and Save dialog filter: "description|patterns|..." pairs.
    const std::string& Filter() const { return FFilter; }
    // The document's file as an absolute path, taken when it was last loaded
    // or saved: later moves of the current folder do not change which file
    // the document is. For a new document, the path its name gives.
    const std::string& FilePath() const { return FFilePath; }
    // Copies of the file's old text that an interrupted save kept and that
    // differ from it, as the last load found them (see KeptCopiesOf).
    const std::vector<std::string>& KeptCopies() const { return FKeptCopies; }

    // Stores Value and fires OnModifiedChange, on every call.
    virtual void SetModified(bool Value) = 0;
    virtual void LoadFile(const std::string& FileName) = 0;
    virtual void SaveFile(const std::string& FileName) = 0;
    virtual void ReloadFile() = 0;
    virtual void CloseFile() = 0;
    virtual void NewFile() = 0;

    // Changes made to the document's file by other programs. The frame
    // watches the file it last loaded or saved; a file deleted or renamed
    // away makes the document modified at once (there is nothing on disk to
    // lose it to). OnDiskChange says that the file may have changed.
    enum class TDiskChange { None, Changed, Gone };
    // One look at the file: how it differs from what the document last
    // loaded or saved, if that was not told before. Each change is told once.
    TDiskChange TakeDiskChange();
    // What saving under Name would overwrite: a file changed by another
    // program since the document last saw it, or, for a document that never
    // came from a file, a file of its name that is there already.
    enum class TSaveRisk { None, ChangedSince, Exists };
    TSaveRisk SaveRisk(const std::string& Name) const;

Q_SIGNALS:
    void OnModifiedChange(Orvane::TFileFrame* Sender);
    void OnDiskChange(Orvane::TFileFrame* Sender);

protected:
    // The file that Name means now: the document's own for its own name,
    // otherwise Name against the current folder.
    std::string PathFor(const std::string& Name) const;
    // The file at Path is the document's, as Stamp shows it (after a load
    // or a save). ForgetFile: the document came from no file (new, closed);
    // Path is where its name points.
    void RememberFile(const std::string& Path, const TFileStamp& Stamp);
    void ForgetFile(const std::string& Path);
    void StoreKeptCopies(std::vector<std::string> Copies) { FKeptCopies = std::move(Copies); }

    // The only writers of the three values. StoreModified stores Value and
    // fires OnModifiedChange, on every call: what SetModified does for every
    // kind of document, so that no descendant can change Modified unheard.
    void StoreFileName(const std::string& Name) { FFileName = Name; }
    void StoreModified(bool Value);
    void StoreFilter(const std::string& Filter) { FFilter = Filter; }

private:
    std::string FFilePath;
    std::string FFileName;
    bool FModified = false;
    std::string FFilter;

    void FileWatchFired();
    void Watch();

    std::vector<std::string> FKeptCopies;
    TFileStamp FSeen; // what the document last loaded or saved
    TFileStamp FTold; // what the file was when last told
    QFileSystemWatcher* FWatch = nullptr;
};

} // namespace Orvane
