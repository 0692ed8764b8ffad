// The kind of document the main window hosts. The window reads FileName,
// Modified and Filter, hears OnModifiedChange and calls the six operations;
// it knows nothing else of the document.
#pragma once

#include <QWidget>
#include <string>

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

    // Stores Value and fires OnModifiedChange, on every call.
    virtual void SetModified(bool Value) = 0;
    virtual void LoadFile(const std::string& FileName) = 0;
    virtual void SaveFile(const std::string& FileName) = 0;
    virtual void ReloadFile() = 0;
    virtual void CloseFile() = 0;
    virtual void NewFile() = 0;

Q_SIGNALS:
    void OnModifiedChange(Orvane::TFileFrame* Sender);

protected:
    // The file that Name means now: the document's own for its own name,
    // otherwise Name against the current folder.
    std::string PathFor(const std::string& Name) const;

    std::string FFilePath;
    std::string FFileName;
    bool FModified = false;
    std::string FFilter;
};

} // namespace Orvane
