/*
 * Keeps one plain-text document in an editor that a derived form supplies, so AttachMemo has to
 * run before the file, edit and view methods, which use FMemo unchecked. An empty FileName() means
 * that no document is open, and much of the code tests for that or for TextShown(), which rests on
 * it. Load, save, new and close each put the text, the name, the remembered file and the modified
 * flag in place step by step and end with DocumentChange. Edits arrive through TextChanged, which
 * marks the document modified and puts off a new outline until typing pauses.
 */
#include "frames/TextFrame.h"

#include "files/DocFile.h"
#include "files/Errors.h"
#include "frames/encoding/TextEncoding.h"
#include "platform/application/Application.h"
#include "platform/application/CurrentDirectory.h"
#include "platform/editor/Memo.h"
#include "platform/widgets/MessageBox.h"
#include "util/MiscUnit.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>

namespace Orvane {

namespace {

// Find, replace and replace all share this translation into the editor's own options, so they
// cannot differ in what counts as a match.
TMemoSearch MemoSearch(const TSearchOptions& Search)
{
    TMemoSearch M;
    M.Pattern = Search.Text;
    M.MatchCase = Search.MatchCase;
    M.WholeWord = Search.WholeWord;
    M.RegularExpression = Search.RegularExpression;
    M.WrapAround = Search.WrapAround;
    return M;
}

// An expression too complex for its limits is told like a search that
// found nothing, in the plain box; another failure as an error. The search
// has ended and let go of everything by then.
bool ShownProblem(const TMemoFound& Found)
{
    // Both kinds of failure carry their words in Problem, so TooComplex has to be tested first;
    // the other way round, a too complex expression would be told as an error.
    if (Found.TooComplex)
        ShowMessage(QString::fromStdString(Found.Problem));
    else if (!Found.Problem.empty())
        Guard([&] { throw ESearchError(Found.Problem); });
    // True means that the failure has been shown. FindText and ReplaceAllText then return without
    // calling Done, so Done hears of a search that ran to its end, not of one that failed.
    return !Found.Problem.empty();
}

} // namespace

// Captions and patterns alternate, separated by "|", with the patterns of one caption separated by
// ";". An entry is added or removed as a whole pair, or every later caption is taken for a
// pattern.
const char* const TTextFrame::WebFilter = "Web files (*.htm;*.html;*.css;*.js;*.mjs)|*.htm;*.html;*.css;*.js;*.mjs|"
                                          "Htm files (*.htm;*.html)|*.htm;*.html|"
                                          "Stylesheets (*.css)|*.css|"
                                          "Scripts (*.js;*.mjs)|*.js;*.mjs|"
                                          "All files (*.*)|*.*";

TTextFrame::TTextFrame(QWidget* Owner) : TFileFrame(Owner)
{
    StoreFilter(WebFilter);
}

TTextFrame::~TTextFrame() = default;

void TTextFrame::AttachMemo(TMemo* Memo)
{
    FMemo = Memo;
    Bind(FMemo, &TMemo::UpdateUI, this, &TTextFrame::MemoUpdateUI);
    Bind(FMemo, &TMemo::ZoomChange, this, &TTextFrame::MemoZoomChange);
    Bind(FMemo, &TMemo::ColouringChange, this, &TTextFrame::MemoColouringChange);
    // The editor is a scroll area, whose mouse events go to its viewport and not to the editor
    // widget, so the filter sits there. eventFilter compares against the same viewport.
    FMemo->viewport()->installEventFilter(this);
}

bool TTextFrame::LinkAtCaret(std::string& Reference)
{
    if (!TextShown()) return false;
    return LinkAt(long(FMemo->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS)), Reference);
}

bool TTextFrame::eventFilter(QObject* Watched, QEvent* E)
{
    // Ctrl+click on a link opens it; anywhere else it is the editor's. The
    // release of a press taken here is taken too.
    if (!FMemo || Watched != FMemo->viewport()) return TFileFrame::eventFilter(Watched, E);
    // Tested before TextShown(): the page may have changed since the press, and the flag must
    // still be cleared, or a later, unrelated release would be swallowed.
    if (E->type() == QEvent::MouseButtonRelease && FLinkPress) {
        FLinkPress = false;
        return true;
    }
    if (E->type() != QEvent::MouseButtonPress || !TextShown()) return false;
    const auto* Mouse = static_cast<QMouseEvent*>(E);
    // The modifiers must be exactly Ctrl, so Ctrl+Shift+click and Ctrl+Alt+click stay with the
    // editor.
    if (Mouse->button() != Qt::LeftButton || Mouse->modifiers() != Qt::ControlModifier) return false;
    const QPoint At = Mouse->position().toPoint();
    // The CLOSE form gives -1 when the point is not near a character. A click in the empty space
    // to the right of a line therefore does not count as one on a link that ends the line.
    const long Position = long(FMemo->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMPOINTCLOSE, At.x(), At.y()));
    std::string Reference;
    if (Position < 0 || !LinkAt(Position, Reference)) return false;
    // OnLinkClick carries only the frame, and the reference found here is dropped. The caret is
    // what remembers the place: LinkAtCaret reads the link again from there.
    FMemo->SendScintilla(QsciScintillaBase::SCI_SETEMPTYSELECTION, Position);
    FLinkPress = true;
    // After the click is done with: what opening does may take the pointer.
    QMetaObject::invokeMethod(
        this, [this] { Q_EMIT OnLinkClick(this); }, Qt::QueuedConnection);
    return true;
}

void TTextFrame::SetModified(bool Value)
{
    StoreModified(Value);
}

void TTextFrame::TextChanged()
{
    // The format hears of the edit first, so that whoever is reached by the calls below and asks
    // about saving gets an answer for the text as it is now.
    FFormat.TextChange();
    SetModified(true);
    OutlineDue();
    Q_EMIT OnTextChange(this);
}

// ---------------------------------------------------------------- outline

void TTextFrame::SetOutlineShown(bool On)
{
    if (FOutlineShown == On) return;
    FOutlineShown = On;
    if (On) {
        BuildOutline();
        return;
    }
    // Nothing runs for a panel no one sees.
    if (FOutlineBuild) FOutlineBuild->Cancel();
    if (FOutlineQuiet) FOutlineQuiet->stop();
    // Replaced by a new empty list, not cleared: the old one is const and may be shared with a
    // reading under way. It is never set to null here either, because Outline() and GoToOutline
    // dereference it unchecked.
    FOutline = std::make_shared<const std::vector<TOutlineItem>>();
}

void TTextFrame::OutlineDue()
{
    if (!FOutlineShown || !OutlineReader()) return;
    // Made at the first need and used again after that. Starting a running timer begins its
    // interval anew: with edits at 0, 200 and 400 ms, the outline is read once, at 700 ms.
    if (!FOutlineQuiet) {
        FOutlineQuiet = new QTimer(this);
        FOutlineQuiet->setSingleShot(true);
        FOutlineQuiet->setInterval(OutlineQuietMs);
        Bind(FOutlineQuiet, &QTimer::timeout, this, &TTextFrame::BuildOutline);
    }
    // A key only moves the timer: the reading waits for a pause.
    FOutlineQuiet->start();
}

void TTextFrame::BuildOutline()
{
    const TOutlineReader Reader = OutlineReader();
    if (!FOutlineShown || !Reader || !FMemo) return;
    // This reading covers the edit that a pending timer was waiting for; left running, it would
    // read the same text a second time.
    if (FOutlineQuiet) FOutlineQuiet->stop();
    if (!FOutlineBuild) FOutlineBuild = new TOutlineBuild(this);
    // Nothing to read, so the empty outline is told at once. The cancel comes first, lest a
    // reading of the earlier text deliver its items after the list was emptied.
    if (FileName().empty() || FMemo->TextLength() == 0) {
        FOutlineBuild->Cancel();
        FOutline = std::make_shared<const std::vector<TOutlineItem>>();
        Q_EMIT OnOutlineChange(this);
        return;
    }
    // The thread compares with the outline before, so that a pause after
    // an edit that left the outline as it was costs this thread nothing.
    FOutlineBuild->Start(FMemo->TextCopy(), Reader, FOutline,
                         [this](std::shared_ptr<const std::vector<TOutlineItem>> Items) {
                             FOutline = std::move(Items);
                             Q_EMIT OnOutlineChange(this);
                         });
}

void TTextFrame::GoToOutline(size_t Index)
{
    // The index comes from a list the caller got earlier, and the outline may have been made again
    // since with fewer items.
    if (Index >= FOutline->size() || FileName().empty()) return;
    ShowText();
    FMemo->GoToPosition((*FOutline)[Index].Position);
    FMemo->setFocus();
    EditStateChange();
}

bool TTextFrame::CurrentText(std::string& Text) const
{
    if (FileName().empty()) return false;
    Text = FMemo->Text();
    return true;
}

bool TTextFrame::TextShown() const
{
    return !FileName().empty();
}

void TTextFrame::EditStateChange()
{
    Q_EMIT OnEditStateChange(this);
}

// ---------------------------------------------------------------- files

void TTextFrame::ClearText()
{
    FMemo->Clear();
    ShowText();
}

void TTextFrame::ShowEditor()
{
    FMemo->setVisible(true);
}

void TTextFrame::HideEditor()
{
    // A hidden editor with the focus would take typing into a document
    // that is gone.
    QWidget* Focus = QApplication::focusWidget();
    // isAncestorOf does not count the widget itself, so the editor and the widgets inside it need
    // separate tests.
    if (Focus && (Focus == FMemo || FMemo->isAncestorOf(Focus))) setFocus();
    FMemo->setVisible(false);
}

void TTextFrame::LoadFile(const std::string& FileName)
{
    // A copy: FileName may be the frame's own FileName(), which changes below.
    const std::string Name = FileName; // NOLINT(performance-unnecessary-copy-initialization)
    const std::string Path = PathFor(Name);
    // Another file does not take the breaks chosen for this one.
    if (Path != FilePath()) FBreaksChosen = false;
    // Read whole before anything changes: a failed load leaves the editor,
    // the name and the pages as they were.
    TFileStamp Seen;
    TDocFormat Format = LoadFormatted(Path, Name, Seen);
    DocumentChanging(Path);
    StoreFileName(Name);
    // Told once the document bears its name: what the format is shown for
    // is the file (a frame that had none would show none).
    FormatChange(std::move(Format));
    RememberFile(Path, Seen);
    StoreKeptCopies(KeptCopiesOf(Path));
    // After the text and the format are in place: a change signal raised while they are put in
    // would reach TextChanged and set the flag again.
    SetModified(false);
    ShowEditor();
    DocumentChange(TFileEvent::Loaded);
}

void TTextFrame::SaveFile(const std::string& FileName)
{
    const std::string Path = PathFor(FileName);
    TFileStamp Written;
    // Throws if the write fails, and then nothing below has run: the document keeps its old name
    // and its modified flag, also when it was being saved under another name.
    WriteFormatted(Path, FileName, Written);
    StoreFileName(FileName);
    RememberFile(Path, Written);
    SetModified(false);
    DocumentChange(TFileEvent::Saved);
}

void TTextFrame::ReloadFile()
{
    // The path is the same, so LoadFile keeps the line breaks chosen for the document, and the
    // reading applies them again.
    if (!FileName().empty()) LoadFile(FileName());
    SetModified(false);
}

void TTextFrame::CloseFile()
{
    FBreaksChosen = false;
    ClearText();
    DocumentChanging({});
    StoreFileName({});
    ForgetFile({});
    FormatChange(TDocFormat());
    SetModified(false);
    HideEditor();
    DocumentChange(TFileEvent::Closed);
    // With the name now empty this takes the branch that cancels a running reading and tells an
    // outline panel that there are no items.
    BuildOutline();
}

void TTextFrame::NewFile()
{
    FBreaksChosen = false;
    ClearText();
    // The path is empty although a name follows, since no file stands behind a new document. The
    // name is a full path all the same: in a folder "/docs", a script frame gives
    // "/docs/noname.js".
    DocumentChanging({});
    StoreFileName(WithTrailingDelimiter(CurrentDirectory(), PathDelimiter) + NewFileName());
    ForgetFile(FileName());
    FormatChange(TDocFormat());
    SetModified(false);
    ShowEditor();
    DocumentChange(TFileEvent::New);
    BuildOutline();
}

// ---------------------------------------------------------------- format

TDocFormat TTextFrame::LoadFormatted(const std::string& Path, const std::string& Name, TFileStamp& Seen)
{
    // Read whole before anything changes: a failed load leaves the editor,
    // the name and the pages as they were.
    TDocumentRead Read = ReadDocument(*FMemo, Path, Name, Seen, FFormat.ReadEncoding(), FFormat.KeepLineBreaks(),
                                      FBreaksChosen ? &FChosenBreaks : nullptr);
    // The loaded document takes the old one's place whole, which is what
    // emptying the editor first would give, without a document made only to
    // be dropped; the page is set as emptying it would.
    ShowText();
    FMemo->CommitLoad(*Read.Loader);
    FMemo->SetLineBreaks(Read.Format.LF ? TLineBreak::LF : TLineBreak::CRLF);
    FFormat.Loaded(Read.Format);
    // Format is a member of a local, which a plain return would copy, hence the explicit move. It
    // comes last because Loaded still needs the value.
    return std::move(Read.Format);
}

void TTextFrame::FormatChange(TDocFormat Format, bool KeepEncoded)
{
    FFormat.Set(std::move(Format), KeepEncoded);
    Q_EMIT OnFormatChange(this);
}

std::string TTextFrame::SaveLoss()
{
    // A view of the editor's own buffer, not a copy, so the text must not be edited while the
    // check runs.
    return FFormat.SaveLoss(std::string_view(FMemo->CharacterPointer(), FMemo->TextLength()));
}

void TTextFrame::WriteFormatted(const std::string& Path, const std::string& Name, TFileStamp& Written)
{
    // BeforeWrite goes first so that whatever it adds to the text also gets the chosen line
    // breaks. Each of the two results stands for one undo step, taken back below if the write
    // fails.
    const bool Changed = BeforeWrite();
    const bool Converted = KeepChosenBreaks();
    try {
        if (FFormat.WrittenAsIs()) {
            WriteDocumentFile(Path, FMemo->CharacterPointer(), FMemo->TextLength(), Name, &Written);
        } else {
            // The encoded text is dereferenced below, so this counts on SaveLoss to have filled it
            // whenever it reports no loss. A loss is thrown inside the try, so the undo steps run
            // for it too.
            if (!FFormat.Encoded()) {
                const std::string Loss = SaveLoss();
                if (!Loss.empty())
                    throw EConvertError(Name + " cannot be saved in " +
                                        Orvane::EncodingCaption(FFormat.Format().Encoding) + ": " + Loss + ".");
            }
            const std::string& Encoded = *FFormat.Encoded();
            WriteDocumentFile(Path, Encoded.data(), Encoded.size(), Name, &Written);
        }
    } catch (...) {
        // In the reverse order of the changes, one step for each that was made. An Undo without
        // its change would take back the user's own last edit.
        if (Converted) FMemo->Undo();
        if (Changed) FMemo->Undo();
        throw;
    }
    TDocFormat Format = FFormat.Format();
    std::string Hint = WrittenHint();
    if (!Hint.empty()) Format.Hint = std::move(Hint);
    // The text has not changed since it was encoded, so the encoded bytes are kept and the next
    // save can use them.
    FormatChange(std::move(Format), true);
}

std::string TTextFrame::EncodingCaption() const
{
    if (FileName().empty()) return {};
    return FFormat.EncodingCaption();
}

std::string TTextFrame::LineBreakCaption() const
{
    if (FileName().empty()) return {};
    return FFormat.LineBreakCaption();
}

std::string TTextFrame::TakeFormatHint()
{
    return FFormat.TakeHint();
}

std::vector<std::string> TTextFrame::Encodings() const
{
    return FFormat.Encodings();
}

void TTextFrame::ReloadWithEncoding(const std::string& Encoding)
{
    if (FileName().empty()) return;
    // The encoding holds for this one reading. The destructor of Reset clears it even when
    // LoadFile throws, so later loads detect the encoding as usual.
    FFormat.SetReadEncoding(Encoding);
    struct TReset {
        TDocumentFormat& Format;
        ~TReset() { Format.SetReadEncoding({}); }
    } Reset{FFormat};
    // Taken before the load and put back after it, so that an encoding the user forced does not
    // pass for the detected one.
    const std::string Detected = FFormat.Detected();
    LoadFile(FileName());
    FFormat.SetDetected(Detected);
}

std::string TTextFrame::SaveEncoding() const
{
    return FFormat.SaveEncoding();
}

void TTextFrame::SetSaveEncoding(const std::string& Encoding)
{
    SetDeclarationChange(false);
    if (FFormat.ChangeSaveEncoding(Encoding)) Q_EMIT OnFormatChange(this);
}

void TTextFrame::SetKeepLineBreaks(bool Keep)
{
    FFormat.SetKeepLineBreaks(Keep);
}

bool TTextFrame::CanSetLineBreaks() const
{
    return !FileName().empty() && !FFormat.Format().Raw;
}

void TTextFrame::SetLineBreaks(TLineBreak Break)
{
    if (!CanSetLineBreaks()) return;
    // Stored before the test below, because KeepChosenBreaks works from these two fields. They
    // also rule later saves and reloads, until another file is loaded or the document is closed or
    // replaced by a new one.
    FBreaksChosen = true;
    FChosenBreaks = Break;
    const bool LF = Break == TLineBreak::LF;
    if (FFormat.Format().LF == LF) {
        // What it has already: only lines that have other breaks change.
        KeepChosenBreaks();
        return;
    }
    FMemo->ConvertLineBreaks(Break);
    TDocFormat Format = FFormat.Format();
    Format.LF = LF;
    Format.Hint.clear();
    FormatChange(std::move(Format));
    // The file has the other breaks, even where the text has no line break
    // to change.
    SetModified(true);
}

bool TTextFrame::KeepChosenBreaks()
{
    // The conversion stands last so that it runs only when the first two tests hold. The result
    // must be true only if the text changed, since WriteFormatted undoes a step on the strength of
    // it.
    return FBreaksChosen && !FFormat.Format().Raw && FMemo->ConvertLineBreaks(FChosenBreaks);
}

void TTextFrame::GoToMatch(int Line, int Column, int EndLine, int EndColumn)
{
    if (FileName().empty()) return;
    if (!TextShown()) ShowText();
    FMemo->SelectRange(FMemo->PositionOf(Line, Column), FMemo->PositionOf(EndLine, EndColumn));
    FMemo->setFocus();
    EditStateChange();
}

// ---------------------------------------------------------------- editing

void TTextFrame::MemoUpdateUI(TMemo*)
{
    EditStateChange();
}

void TTextFrame::MemoZoomChange(TMemo* Sender)
{
    // The editor can change its zoom by itself, as with Ctrl and the wheel. Without this copy the
    // next Zoom or SetViewOptions would start from an outdated value.
    FViewOptions.TextZoom = Sender->Zoom();
    Q_EMIT OnViewChange(this);
}

void TTextFrame::MemoColouringChange(TMemo*)
{
    Q_EMIT OnViewChange(this);
}

TEditState TTextFrame::EditState() const
{
    TEditState State;
    if (FileName().empty()) return State;
    // Every page is searched, and zoomed (each has its own zoom).
    State.CanFind = State.CanZoom = true;
    // The two flags above stay on when another page is shown, yet FindText and Zoom here do
    // nothing then; a kind with such pages has to serve them in its overrides.
    if (!TextShown()) return State;
    const TMemo* Memo = FMemo;
    const bool Selection = Memo->HasSelection();
    State.CanUndo = Memo->CanUndo();
    State.CanRedo = Memo->CanRedo();
    State.CanCut = State.CanCopy = State.CanDelete = Selection;
    State.CanPaste = true;
    State.CanSelectAll = Memo->TextLength() > 0;
    State.CanReplace = State.CanGoToLine = true;
    State.CanOpenLink = MakesLinks();
    State.Line = Memo->CaretLine();
    State.Column = Memo->CaretColumn();
    return State;
}

void TTextFrame::Edit(TEditCommand Command)
{
    if (!TextShown()) return;
    TMemo* Memo = FMemo;
    switch (Command) {
    case TEditCommand::Undo:
        Memo->Undo();
        break;
    case TEditCommand::Redo:
        Memo->Redo();
        break;
    case TEditCommand::Cut:
        Memo->Cut();
        break;
    case TEditCommand::Copy:
        Memo->Copy();
        break;
    case TEditCommand::Paste:
        Memo->Paste();
        break;
    case TEditCommand::Delete:
        Memo->DeleteSelection();
        break;
    case TEditCommand::SelectAll:
        Memo->SelectAll();
        break;
    }
    EditStateChange();
}

void TTextFrame::Markup(TMarkupCommand Command)
{
    if (!TextShown()) return;
    if (Command == TMarkupCommand::Fold || Command == TMarkupCommand::Unfold)
        FMemo->FoldAt(FMemo->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS), Command == TMarkupCommand::Fold);
    EditStateChange();
}

std::string TTextFrame::SearchSeed() const
{
    return TextShown() ? FMemo->SelectedLineText() : std::string();
}

void TTextFrame::FindText(const TSearchOptions& Search, bool Forward, std::function<void(bool Found)> Done)
{
    // Here Done is called before FindText returns, so a caller must have its own state ready
    // before the call.
    if (!TextShown() || Search.Text.empty()) {
        if (Done) Done(false);
        return;
    }
    TMemo* Memo = FMemo;
    // The search may end after this method has returned, so the options are converted now and the
    // editor pointer and Done are captured by value, not by reference.
    Memo->StartSearch(MemoSearch(Search), Forward, [Memo, Done](const TMemoFound& Found) {
        if (ShownProblem(Found)) return;
        // A negative Start means no match; the selection then stays where it was.
        if (Found.Start >= 0) Memo->SelectRange(Found.Start, Found.End);
        if (Done) Done(Found.Start >= 0);
    });
}

void TTextFrame::CancelSearch()
{
    FMemo->StopSearch();
}

bool TTextFrame::ReplaceText(const TSearchOptions& Search, const std::string& With)
{
    if (!TextShown() || Search.Text.empty()) return false;
    return FMemo->ReplaceSelection(MemoSearch(Search), With);
}

void TTextFrame::ReplaceAllText(const TSearchOptions& Search, const std::string& With,
                                std::function<void(int Count)> Done)
{
    if (!TextShown() || Search.Text.empty()) {
        if (Done) Done(0);
        return;
    }
    FMemo->StartReplaceAll(MemoSearch(Search), With, [Done](const TMemoFound& Found) {
        if (ShownProblem(Found)) return;
        if (Done) Done(Found.Count);
    });
}

int TTextFrame::LineCount() const
{
    // 0 stands for no document, since the editor counts one line even in an empty text.
    return FileName().empty() ? 0 : FMemo->LineCount();
}

void TTextFrame::GoToLine(int Line)
{
    if (!TextShown()) return;
    FMemo->GoToLine(Line);
    FMemo->setFocus();
}

void TTextFrame::SetViewOptions(const TViewOptions& Options)
{
    FViewOptions = Options;
    // Limited before it is stored, so steps past the limit do not pile up: after several Zoom(1)
    // at the maximum, a single Zoom(-1) already shows. The zoom signal that SetZoom may raise
    // below then writes back the same value.
    FViewOptions.TextZoom = std::clamp(Options.TextZoom, TMemo::MinZoom, TMemo::MaxZoom);
    TMemo* Memo = FMemo;
    Memo->SetColouring(FViewOptions.Colouring);
    Memo->SetLineNumbers(FViewOptions.LineNumbers);
    Memo->SetWordWrap(FViewOptions.WordWrap);
    Memo->SetZoom(FViewOptions.TextZoom);
    Memo->SetFolding(FViewOptions.FoldElements);
    Memo->SetColours(FViewOptions.Colours);
}

TViewOptions TTextFrame::ViewOptions() const
{
    return FViewOptions;
}

TColouring TTextFrame::Colouring() const
{
    // The user's choice comes first: a refusal by the editor is reported only while colouring is
    // wanted.
    if (!FViewOptions.Colouring) return TColouring::Off;
    switch (FMemo->ColouringRefusal()) {
    case TColouringRefusal::TooLarge:
        return TColouring::TooLarge;
    case TColouringRefusal::LongLine:
        return TColouring::LongLine;
    case TColouringRefusal::None:
        break;
    }
    return TColouring::Shown;
}

void TTextFrame::Zoom(int Steps)
{
    if (!TextShown()) return;
    TViewOptions Options = FViewOptions;
    // Zero steps means back to the normal size: from 3, Zoom(2) gives 5 if the limit allows it,
    // and Zoom(0) gives 0.
    Options.TextZoom = Steps == 0 ? 0 : Options.TextZoom + Steps;
    SetViewOptions(Options);
}

void TTextFrame::FocusDocument()
{
    if (TextShown()) FMemo->setFocus();
}

} // namespace Orvane
