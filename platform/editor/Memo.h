// The edit control: a plain multi-line text editor over QScintilla that
// holds the document as bytes, unchanged.
#pragma once

#include "files/DocFile.h"
#include "platform/editor/Colours.h"
#include "platform/editor/Search.h"

#include <Qsci/qsciscintillabase.h>

#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QColor;
class QMenu;
class QsciLexer;

namespace Orvane {

// The largest text the editor holds: Scintilla keeps positions in 32 bits
// unless a document is made with large-text support, which costs memory on
// every line.
constexpr size_t MemoCapacity = 0x7FFFFFFF;

// What a search found: Start -1 when nothing. Problem, when not empty,
// says why the search ended without an answer; TooComplex when it is that
// the expression reached PCRE2's limits.
struct TMemoFound {
    long Start = -1, End = -1;
    std::string Problem;
    bool TooComplex = false;
    int Count = 0; // replaced, for Replace all
};

// Why a document is shown without colours although colouring is asked for.
enum class TColouringRefusal { None, TooLarge, LongLine };

class TMemoSearchJob;

class TMemoAccessible;

class TMemo : public QsciScintillaBase {
    Q_OBJECT

public:
    explicit TMemo(QWidget* Parent = nullptr);
    ~TMemo() override;

    size_t TextLength() const;
    std::string Text() const;
    // The whole text, contiguous, valid until the next change.
    const char* CharacterPointer() const;
    // A copy of the whole text that stays as it is, for a reader on another
    // thread; the same copy until the text changes.
    std::shared_ptr<const std::string> TextCopy();

    // Empties the editor and its undo history. Not an edit: no Change.
    void Clear();

    // A text being loaded into a document of its own, which the editor takes
    // over only in Commit; until then the editor keeps what it shows.
    class TLoader : public TTextSink {
    public:
        ~TLoader() override;
        void Reserve(size_t Bytes) override;
        void Append(const char* Data, size_t Count) override;
        size_t Size() const { return FSize; }

    private:
        friend class TMemo;
        explicit TLoader(TMemo* Memo) : FMemo(Memo) {}
        TMemo* FMemo;
        void* FLoader = nullptr;
        size_t FSize = 0;
    };
    std::unique_ptr<TLoader> BeginLoad();
    // Shows the loaded text with the caret at its start and the view at the
    // top left, with nothing to undo. Sends Change when the text is not empty.
    void CommitLoad(TLoader& Loader);
    // The break Enter types and a paste gets: CR LF (as every new document
    // has it) or LF.
    void SetLineBreaks(TLineBreak Break);
    // New lines get Break, and every line that has another one is given
    // it, as one step to undo; false where none had another (nothing done).
    bool ConvertLineBreaks(TLineBreak Break);

    // ---- editing commands, as the control's own keys give them
    bool CanUndo() const;
    bool CanRedo() const;
    bool HasSelection() const;
    void Undo();
    void Redo();
    // Cut and Copy leave the clipboard alone while nothing is selected.
    void Cut();
    void Copy();
    void Paste();
    void DeleteSelection();
    void SelectAll();
    // The selected text, when the selection lies on one line; else empty.
    std::string SelectedLineText() const;

    // ---- caret and lines, 1-based; the column counts characters
    int CaretLine() const;
    int CaretColumn() const;
    int LineCount() const;
    // Caret to the start of Line (1 to LineCount), scrolled into view.
    void GoToLine(int Line);

    // ---- searching
    // Looks for Search from the selection on (forwards from its end,
    // backwards from its start) on a thread of its own, so that no search
    // holds the window. Done gets what was found, on this thread, once the
    // search has ended and released everything it held; it is not called
    // when the search is cancelled: by another search, Escape, an edit or
    // another document. A regular expression that does not compile raises
    // ESearchError here.
    void StartSearch(const TMemoSearch& Search, bool Forward, std::function<void(const TMemoFound&)> Done);
    // Ends the search, as a change of the text must: a search of plain text
    // reads the text where it lies, and its thread lets go of it (the slice
    // in hand) first; an expression's reads a copy and is not waited for.
    void CancelSearch();
    // Ends the search without waiting: its thread stops at its next slice.
    void StopSearch();
    bool Searching() const;
    // Search threads of every editor still at work, those already told to
    // stop included: a search that was ended may finish its work on its own.
    static int SearchThreads();
    // Selects Start..End and scrolls it into view.
    void SelectRange(long Start, long End);
    // Replaces the selection with With (its groups put in, for an
    // expression) when it is a match of Search.
    bool ReplaceSelection(const TMemoSearch& Search, const std::string& With);
    // Replaces every match in the document, as one step to undo: the
    // matches are looked for as a search is, on its thread, and replaced
    // when all are known; Done then gets how many (Count). Cancelled, or
    // ended by a problem, it changes nothing. A replacement naming a group
    // the pattern lacks raises ESearchError here.
    void StartReplaceAll(const TMemoSearch& Search, const std::string& With,
                         std::function<void(const TMemoFound&)> Done);

    // ---- view
    // Colours the text by its lexer (HTML and the JavaScript of its
    // scripts, unless the kind gives another; see README.md), unless the
    // document is too large for it (Refusal says why).
    void SetColouring(bool On);
    bool ColouringShown() const;
    TColouringRefusal ColouringRefusal() const { return FRefusal; }
    // Names the HTML lexer knows beyond its own (its first list: elements
    // and attributes), asked once, when the lexer is first needed.
    void SetLexerWords(std::function<std::string()> Words) { FLexerWords = std::move(Words); }
    // The lexer the editor colours with, made by Maker when first needed,
    // the editor its owner; without one, Scintilla's HTML lexer. Set before
    // the first text.
    void SetLexerMaker(std::function<QsciLexer*(QObject* Owner)> Maker) { FLexerMaker = std::move(Maker); }
    // The lexer, whose styles' colours and fonts are what the text shows;
    // null until first needed.
    QsciLexer* Lexer() const { return FLexer; }
    // The colour Lexer gives Style, as this editor shows it on its
    // background: every lexer's colours pass here (the page's code
    // colouring's too, frames/css/CodeColouring.h).
    QColor StyleColour(const QsciLexer& Lexer, int Style) const;
    void SetLineNumbers(bool On);
    // A margin that folds what the lexer marks as a fold (elements,
    // comments, scripts): only while the text is coloured. Folded text is
    // only hidden; a caret sent into a fold opens it.
    void SetFolding(bool On);
    bool Folding() const { return FFolding; }
    // Folds (or opens) the innermost fold that holds Position's line;
    // returns whether there was one.
    bool FoldAt(long Position, bool Fold);
    void SetWordWrap(bool On);
    // Zoom steps from the normal size (Scintilla's points added to the font).
    void SetZoom(int Steps);
    int Zoom() const;
    static constexpr int MinZoom = -10;
    static constexpr int MaxZoom = 20;

    // ---- colours
    // The set the editor shows (see Colours.h); Desktop follows its
    // palette's lightness (the application's, unless the editor is given
    // one of its own), looked at again whenever the palette changes.
    void SetColours(TColourChoice Choice);
    TColourChoice ColourChoice() const { return FColourChoice; }
    // The set shown now, for what draws over the text (marks, swatches)
    // and to read a style's colour in it.
    const TColourSet& Colours() const { return FColours; }

    // ---- marks in a margin on lines, which move with their lines as the
    // text changes; the margin shows only while a mark stands
    enum class TLineMark { Error, Warning, ScriptError };
    // Marks Line (1-based); returns the mark's handle.
    int AddLineMark(int Line, TLineMark Kind);
    // The line the mark is on now, 1-based; 0 once the mark is gone.
    int LineOfMark(int Handle) const;
    void ClearLineMarks();
    // Caret to Column (1-based, in characters; past the end: the line's
    // end) of Line, scrolled into view.
    void GoToPlace(int Line, int Column);
    // Caret to the byte offset (clamped to the text), its line unfolded and
    // scrolled into view.
    void GoToPosition(long Position);
    // The position of Column (the same measure) of Line, clamped to the text.
    long PositionOf(int Line, int Column) const;

    // Colouring stops above this size (bytes) or with a line over LongLine.
    static constexpr size_t ColouringLimit = 16u << 20;

Q_SIGNALS:
    // One for each change the user makes, and one for a load that puts text in.
    void Change(Orvane::TMemo* Sender);
    // The caret, the selection, what can be undone or the text changed.
    void UpdateUI(Orvane::TMemo* Sender);
    // Ctrl+wheel changed the zoom.
    void ZoomChange(Orvane::TMemo* Sender);
    // Colouring was dropped for this document (it grew too large for it).
    void ColouringChange(Orvane::TMemo* Sender);
    // Another set of colours is shown (another choice, or the palette
    // changed): what others draw in the editor takes them again.
    void ColoursChange(Orvane::TMemo* Sender);
    // The context menu is about to show, for the text at Position (under
    // the pointer, or the caret for the Menu key and Shift+F10): what
    // others add to it goes in now, at its top.
    void ContextMenuShowing(QMenu* Menu, long Position);

protected:
    bool event(QEvent* E) override;
    void keyPressEvent(QKeyEvent* E) override;
    void contextMenuEvent(QContextMenuEvent* E) override;
    void wheelEvent(QWheelEvent* E) override;
    void changeEvent(QEvent* E) override;
    void focusInEvent(QFocusEvent* E) override;
    void focusOutEvent(QFocusEvent* E) override;
    void paintEvent(QPaintEvent* E) override;

private:
    friend class TMemoSearchJob;
    void InstallDocument(void* Document);
    void SetKeyMap();
    static bool InKeyMap(int Key, Qt::KeyboardModifiers Modifiers);
    void ApplyPalette();
    void ApplyStyles();
    void ApplyLexer();
    void CheckColouringLimits(bool WholeDocument);
    // Without a lexer: the text up to End in two look-alike styles, one for
    // runs of letters and digits, one for the rest (see MemoEdit.cpp).
    void StyleWordRuns(long End);
    void FitLineNumbers();
    void RunSearch(std::unique_ptr<TSearcher> Searcher, bool Forward, bool Wrap, bool ReplaceAll,
                   std::function<void(const TMemoFound&)> Done);
    void SearchEnded(unsigned Serial);
    int ApplyReplacements(const TMemoSearchJob& Job);
    void BeginBatch() { ++FEventDepth; }
    void EndBatch();
    void TextModified(int Position, int ModificationType);
    void FitCaretBlink();
    void FitScrollWidth(long FromLine, long Lines);
    bool CharacterEndsAt(long Position) const;
    // More lines than a screen shows.
    static constexpr long FirstScreenLines = 150;
    // A coloured document this large (bytes) is styled ahead after its load,
    // in slices while the editor is idle, so that a jump to its end does
    // not wait for the lexer to go through all of it (see Memo.cpp).
    static constexpr size_t StyleAheadFrom = 2u << 20;
    bool FStylingAhead = false;
    void StartStylingAhead();
    void StopStylingAhead();

    // A caret line longer than this does not blink (bytes).
    static constexpr long LongLine = 100000;
    long FBlinkPeriod = 0;

    friend class TMemoAccessible;
    TMemoAccessible* FAccessible = nullptr;

    int FEventDepth = 0;
    bool FChangePending = false;

    bool FColouringWanted = false;
    TColouringRefusal FRefusal = TColouringRefusal::None;
    // The caret's column as last counted: the characters before Position on
    // Line.
    mutable struct {
        bool Valid = false;
        long Line = 0, Position = 0, Characters = 0;
    } FColumn;
    QsciLexer* FLexer = nullptr; // made when first needed
    std::function<std::string()> FLexerWords;
    std::function<QsciLexer*(QObject*)> FLexerMaker;
    std::string FHtmlWords; // the lexer's first list, with FLexerWords'
    bool FLexerDeferred = false;
    bool FLineNumbers = false;
    bool FFolding = false;
    void ApplyFolding(); // MemoFold.cpp
    void FitFoldColours();
    void FitMarkColours(); // MemoMarks.cpp
    TColourChoice FColourChoice = TColourChoice::Desktop;
    TColourSet FColours;
    int FNumberFit = 0; // digits and zoom the margin was fitted to, 0: none
    int FWheelZoom = 0;
    std::shared_ptr<TMemoSearchJob> FSearch;
    std::function<void(const TMemoFound&)> FSearchDone;
    unsigned FSearchSerial = 0;
    // Searches told to stop whose threads may still be reading the text
    // where it lies.
    std::vector<std::shared_ptr<TMemoSearchJob>> FRetiredSearches;
    // The text as an expression search last copied it, while no change has
    // come since: Find next on a large document copies it once, not at every
    // key. Searches still running hold it too.
    std::shared_ptr<const std::string> FSearchCopy;
};

} // namespace Orvane
