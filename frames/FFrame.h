// The kind of document the main window hosts. The window reads FileName,
// Modified and Filter, hears OnModifiedChange and calls the six operations;
// it knows nothing else of the document.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

namespace Orvane {

// The commands of the window's Edit menu.
enum class TEditCommand { Undo, Redo, Cut, Copy, Paste, Delete, SelectAll };

// What the document's editing can do at this moment: everything false while
// no document is open.
struct TEditState {
    bool CanUndo = false, CanRedo = false, CanCut = false, CanCopy = false, CanPaste = false, CanDelete = false,
         CanSelectAll = false, CanFind = false, CanReplace = false, CanGoToLine = false;
    // The caret, 1-based (the column in characters); 0 while no text is shown.
    int Line = 0, Column = 0;
};

// What a search looks for; Text in UTF-8.
struct TSearchOptions {
    std::string Text;
    bool MatchCase = false, WholeWord = false, RegularExpression = false, WrapAround = true;
};

// The View menu's choices, as the user made them.
struct TViewOptions {
    bool Colouring = true, LineNumbers = false, WordWrap = false;
    // Steps from the normal size, of the text and of the rendered page.
    int TextZoom = 0, PageZoom = 0;
    bool operator==(const TViewOptions& O) const
    {
        return Colouring == O.Colouring && LineNumbers == O.LineNumbers && WordWrap == O.WordWrap &&
               TextZoom == O.TextZoom && PageZoom == O.PageZoom;
    }
};

// Whether the document is shown coloured.
enum class TColouring { Shown, Off, TooLarge, LongLine };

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

    // Editing, for the window's Edit and View menus; each acts on the page
    // shown (the text, or the rendered page where it can).
    virtual TEditState EditState() const = 0;
    virtual void Edit(TEditCommand Command) = 0;
    // What a new search starts with: the selection, when it is on one line.
    virtual std::string SearchSeed() const = 0;
    // Looks for the next match (or the previous one), selects it and
    // scrolls it into view; Done hears whether there was one. It may answer
    // later, and not at all when an edit or another search came between.
    virtual void FindText(const TSearchOptions& Search, bool Forward, std::function<void(bool Found)> Done) = 0;
    // Replaces the selection when it is a match; returns whether it was.
    virtual bool ReplaceText(const TSearchOptions& Search, const std::string& With) = 0;
    // Replaces every match as one step to undo; returns how many.
    virtual int ReplaceAllText(const TSearchOptions& Search, const std::string& With) = 0;
    virtual int LineCount() const = 0;
    // Caret to the start of Line, scrolled into view.
    virtual void GoToLine(int Line) = 0;
    virtual void SetViewOptions(const TViewOptions& Options) = 0;
    virtual TViewOptions ViewOptions() const = 0;
    virtual TColouring Colouring() const = 0;
    // Zooms the page shown by Steps; 0 brings it back to its normal size.
    virtual void Zoom(int Steps) = 0;

Q_SIGNALS:
    void OnModifiedChange(Orvane::TFileFrame* Sender);
    // The caret, the selection, what can be undone, or the page shown changed.
    void OnEditStateChange(Orvane::TFileFrame* Sender);
    // A view choice changed from inside the frame (Ctrl+wheel), or the
    // colouring of the document did.
    void OnViewChange(Orvane::TFileFrame* Sender);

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
