// The kind of document the main window hosts, and all the window knows of
// it: what it reads (FileName, Modified, Filter, KeptCopies), the file
// operations it calls (SetModified, LoadFile, SaveFile, ReloadFile,
// CloseFile, NewFile), editing, search and view for its Edit and View
// menus, the looks at the file on disk, and the signals it hears.
#pragma once

#include "files/DocFile.h"
#include "platform/editor/Colours.h"

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QFileSystemWatcher;
class QTimer;

namespace Orvane {

// The commands of the window's Edit menu.
enum class TEditCommand { Undo, Redo, Cut, Copy, Paste, Delete, SelectAll };

// What the document's editing can do at this moment: everything false while
// no document is open.
struct TEditState {
    bool CanUndo = false, CanRedo = false, CanCut = false, CanCopy = false, CanPaste = false, CanDelete = false,
         CanSelectAll = false, CanFind = false, CanReplace = false, CanGoToLine = false, CanZoom = false;
    // The document's markup can be walked: Go to matching tag, Select element.
    bool CanMatchTags = false;
    // Abbreviations expand in the text and it can be formatted.
    bool CanFormat = false;
    // The text is shown and its kind writes links to other files (Open
    // linked file).
    bool CanOpenLink = false;
    // The caret, 1-based (the column in characters); 0 while no text is shown.
    int Line = 0, Column = 0;
};

// What a search looks for; Text in UTF-8.
struct TSearchOptions {
    std::string Text;
    bool MatchCase = false, WholeWord = false, RegularExpression = false, WrapAround = true;
};

// Where the live page shows, beside the text or below it, if at all.
enum class TLiveLayout { Off, Beside, Below };

// The View menu's choices, as the user made them.
struct TViewOptions {
    bool Colouring = true, LineNumbers = false, WordWrap = false;
    // Steps from the normal size, of the text and of the rendered page.
    int TextZoom = 0, PageZoom = 0;
    // Help with the markup while typing, for documents that have any.
    bool CloseTags = false, SuggestAsYouType = false, FoldElements = false, TabIndents = false;
    // A page that renders the document as it is being written, beside the
    // text or below it: following the typing, or the saves only. LiveSplit:
    // the text's share of the two, in thousandths.
    TLiveLayout LivePreview = TLiveLayout::Off;
    bool LiveFollowsTyping = true;
    int LiveSplit = 500;
    // The element at the caret outlined on the live page; the width the
    // page is laid out at, in CSS pixels (0: the width it is given).
    bool LiveOutline = true;
    int LiveWidth = 0;
    // The editor's colours: light, dark, or as the desktop is.
    TColourChoice Colours = TColourChoice::Desktop;
    // Tab expands an abbreviation before the caret.
    bool ExpandWithTab = false;
    // Misspelled words of the page's text underlined.
    bool CheckSpelling = false;
    bool operator==(const TViewOptions& O) const
    {
        return Colouring == O.Colouring && LineNumbers == O.LineNumbers && WordWrap == O.WordWrap &&
               TextZoom == O.TextZoom && PageZoom == O.PageZoom && CloseTags == O.CloseTags &&
               SuggestAsYouType == O.SuggestAsYouType && FoldElements == O.FoldElements && TabIndents == O.TabIndents &&
               LivePreview == O.LivePreview && LiveFollowsTyping == O.LiveFollowsTyping && LiveSplit == O.LiveSplit &&
               Colours == O.Colours && ExpandWithTab == O.ExpandWithTab && CheckSpelling == O.CheckSpelling &&
               LiveOutline == O.LiveOutline && LiveWidth == O.LiveWidth;
    }
};

// The commands on the document's markup, where it has any.
enum class TMarkupCommand {
    GoToMatchingTag,
    SelectElement,
    Suggest,
    Fold,
    Unfold,
    // The writing help: the abbreviation before the caret, and the whole
    // document or the lines of the selection re-indented.
    ExpandAbbreviation,
    FormatDocument,
    FormatSelection,
    // The next misspelled word after the caret, selected.
    NextMisspelling
};

// Whether the document is shown coloured.
enum class TColouring { Shown, Off, TooLarge, LongLine };

// A problem found in the document as saved. Line and Column 1-based, the
// column in characters, 0 where unknown; File, for a script error in
// another file, names that file, and Line is then its line. Message in
// UTF-8.
enum class TProblemKind { Error, Warning, ScriptError };
struct TProblem {
    TProblemKind Kind = TProblemKind::Error;
    int Line = 0, Column = 0;
    std::string Message;
    std::string File;
    bool operator==(const TProblem& O) const
    {
        return Kind == O.Kind && Line == O.Line && Column == O.Column && Message == O.Message && File == O.File;
    }
};

// An entry of the document's outline, in document order. Depth: 0 for the
// outermost, one more for each entry that holds it. Text as listed, in
// UTF-8; Position: the byte offset in the text where the caret goes.
struct TOutlineItem {
    int Depth = 0;
    std::string Text;
    long Position = 0;
    bool operator==(const TOutlineItem& O) const
    {
        return Depth == O.Depth && Text == O.Text && Position == O.Position;
    }
};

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
    // Ends a search that has not answered yet; it answers no more.
    virtual void CancelSearch() = 0;
    // Replaces the selection when it is a match; returns whether it was.
    virtual bool ReplaceText(const TSearchOptions& Search, const std::string& With) = 0;
    // Replaces every match as one step to undo; Done hears how many. Like
    // FindText it may answer later, and not at all when an edit or another
    // search came between or when the frame told why it could not; nothing
    // is changed then.
    virtual void ReplaceAllText(const TSearchOptions& Search, const std::string& With,
                                std::function<void(int Count)> Done) = 0;
    virtual int LineCount() const = 0;
    // Caret to the start of Line, scrolled into view.
    virtual void GoToLine(int Line) = 0;
    virtual void SetViewOptions(const TViewOptions& Options) = 0;
    virtual TViewOptions ViewOptions() const = 0;
    virtual TColouring Colouring() const = 0;
    // Zooms the page shown by Steps; 0 brings it back to its normal size.
    virtual void Zoom(int Steps) = 0;
    // A document without markup has nothing to do (EditState says whether).
    virtual void Markup(TMarkupCommand Command) { (void)Command; }

    // Problems: a kind of document that checks itself does so while the
    // window shows its problems (On), after each load and save; the others
    // have none.
    virtual void SetProblemsChecked(bool On) { Q_UNUSED(On); }
    virtual std::vector<TProblem> Problems() const { return {}; }
    // Shows the text with the caret at the problem's place, where it has
    // one in the document.
    virtual void GoToProblem(size_t Index) { Q_UNUSED(Index); }
    // The keyboard focus to the page shown.
    virtual void FocusDocument() { setFocus(); }

    // The outline: a kind of document that has one keeps it while the
    // window shows it (On), made again in the background as the text
    // changes; the others have none.
    virtual void SetOutlineShown(bool On) { Q_UNUSED(On); }
    virtual const std::vector<TOutlineItem>& Outline() const;
    // The caret to the entry's place, the text shown.
    virtual void GoToOutline(size_t Index) { Q_UNUSED(Index); }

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
    // Looks at the file now, before the document is dropped: a file that is
    // gone makes the document modified, whether or not a watch told of it.
    void LookAtDisk();
    // The window is back: the file is looked at, and a change is told
    // (OnDiskChange) once the file has been quiet for a moment.
    void LookAtDiskSoon();
    // How long a file must be left alone before its change is told, so that
    // a program that empties a file and then writes it gets one question.
    static constexpr int QuietMs = 200;
    // How often a file is looked at where it cannot be watched.
    static constexpr int PollMs = 2000;

    // The file's encoding and line breaks; a kind of document without them
    // keeps these defaults. As the status bar shows them: "UTF-8",
    // "windows-1252", "UTF-16 LE", "UTF-8*" (bytes that are not UTF-8);
    // "CR LF" or "LF".
    virtual std::string EncodingCaption() const { return {}; }
    virtual std::string LineBreakCaption() const { return {}; }
    // What the last load or save found worth telling, once; then empty.
    virtual std::string TakeFormatHint() { return {}; }
    // The encodings the document can be read again in or saved in.
    virtual std::vector<std::string> Encodings() const { return {}; }
    virtual void ReloadWithEncoding(const std::string&) {}
    // The encoding the next save writes.
    virtual std::string SaveEncoding() const { return {}; }
    virtual void SetSaveEncoding(const std::string&) {}
    // What keeps the text from being saved in that encoding ("line 3 holds
    // ..."); empty when nothing does.
    virtual std::string SaveLoss() { return {}; }
    // The charset the page declares, as written, where it names another
    // encoding than the one the next save writes; empty otherwise.
    virtual std::string DeclarationToChange() const { return {}; }
    // On: the next save first makes the declaration name the encoding it
    // writes, as one step to undo. Any change of that encoding turns it off.
    virtual void SetDeclarationChange(bool) {}
    // Lines keep the breaks most of the file's lines had, rather than CR LF.
    virtual void SetKeepLineBreaks(bool) {}
    // Whether the document's line breaks can be chosen (it is text), and the
    // choice: every line gets Break as one step to undo, and the document
    // is saved with it from then on, reloads of its file included.
    virtual bool CanSetLineBreaks() const { return false; }
    virtual void SetLineBreaks(TLineBreak) {}
    // Shows the text with the span from Line and Column to EndLine and
    // EndColumn selected (1-based, columns in characters), as a search in
    // the document's file found it.
    virtual void GoToMatch(int Line, int Column, int EndLine, int EndColumn)
    {
        Q_UNUSED(Line);
        Q_UNUSED(Column);
        Q_UNUSED(EndLine);
        Q_UNUSED(EndColumn);
    }
    // Prints the document as its page renders it, through the print dialog
    // over DialogParent; a kind of document that cannot print does nothing.
    virtual bool CanPrint() const { return false; }
    virtual void Print(QWidget*) {}
    // The reference at the caret to another file (an href, a src, a srcset
    // candidate, a CSS url()), as written; false when the caret is on none
    // or the kind of document makes none.
    virtual bool LinkAtCaret(std::string& Reference)
    {
        (void)Reference;
        return false;
    }
    // The document's text as it is now, unsaved changes and all, as the
    // editor holds it (UTF-8 where the file's encoding is known); false for
    // a kind of document that has no text.
    virtual bool CurrentText(std::string& Text) const
    {
        (void)Text;
        return false;
    }

Q_SIGNALS:
    void OnModifiedChange(Orvane::TFileFrame* Sender);
    // The caret, the selection, what can be undone, or the page shown changed.
    void OnEditStateChange(Orvane::TFileFrame* Sender);
    // A view choice changed from inside the frame (Ctrl+wheel), or the
    // colouring of the document did.
    void OnViewChange(Orvane::TFileFrame* Sender);
    void OnDiskChange(Orvane::TFileFrame* Sender);
    // The problems changed: a check ended, a page reported an error, or
    // the document changed.
    void OnProblemsChange(Orvane::TFileFrame* Sender);
    // The outline was made again.
    void OnOutlineChange(Orvane::TFileFrame* Sender);
    // Something the user should know of that needs no answer, for the
    // window's hint panel; empty when what the frame last told is over
    // (the pointer left the link whose address it was).
    void OnNotice(Orvane::TFileFrame* Sender, const QString& Text);
    // The encoding or the line breaks of the document's file changed.
    void OnFormatChange(Orvane::TFileFrame* Sender);
    // The user changed the text (at each edit: a hearer that does much
    // with it gathers them).
    void OnTextChange(Orvane::TFileFrame* Sender);
    // A Ctrl+click on a link of the text; the caret is on it now.
    void OnLinkClick(Orvane::TFileFrame* Sender);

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
    // A change may have happened: a file gone is told at once, any other
    // change once the file is quiet.
    void DiskEvent();
    void FileQuiet();
    void PollFile();
    void StartPolling();

    std::vector<std::string> FKeptCopies;
    TFileStamp FSeen; // what the document last loaded or saved
    TFileStamp FTold; // what the file was when last told
    QFileSystemWatcher* FWatch = nullptr;
    QTimer* FQuiet = nullptr;
    TFileStamp FQuietStamp; // the file as the last event left it
    // Looks at the file every few seconds where no watch could be added.
    QTimer* FPoll = nullptr;
    std::string FPolledPath;
    TFileStamp FPolled;
};

} // namespace Orvane
