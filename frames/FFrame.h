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
    // The only writers of the three values. StoreModified stores Value and
    // fires OnModifiedChange, on every call: what SetModified does for every
    // kind of document, so that no descendant can change Modified unheard.
    void StoreFileName(const std::string& Name) { FFileName = Name; }
    void StoreModified(bool Value);
    void StoreFilter(const std::string& Filter) { FFilter = Filter; }

private:
    std::string FFileName;
    bool FModified = false;
    std::string FFilter;
};

} // namespace Orvane
