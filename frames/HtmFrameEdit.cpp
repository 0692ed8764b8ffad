// The HTML frame's editing: the Edit and View commands on the text, and on
// the rendered page where a page can take them.
#include "frames/HtmFrame.h"

#include "platform/application/Application.h"
#include "platform/editor/Memo.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/preview/WebBrowser.h"
#include "frames/html/TagTools.h"
#include "ui_HtmFrame.h"

#include <algorithm>
#include <iterator>

namespace Orvane {

namespace {

// A browser's usual steps, from a quarter to five times the normal size.
const double PageZoomFactors[] = {0.25, 0.33, 0.5,  0.67, 0.75, 0.8, 0.9, 1.0, 1.1,
                                  1.25, 1.5,  1.75, 2.0,  2.5,  3.0, 4.0, 5.0};
constexpr int NormalPageZoom = 7; // the index of 1.0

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
    // Both kinds of failure carry their text in Problem, so the flag is tested first to pick the
    // plain box.
    if (Found.TooComplex)
        ShowMessage(QString::fromStdString(Found.Problem));
    else if (!Found.Problem.empty())
        Guard([&] { throw ESearchError(Found.Problem); });
    // Either kind of failure returns true, and the callers then stop without touching the
    // selection or calling Done.
    return !Found.Problem.empty();
}

} // namespace

// Steps are counted from the normal size, not from the start of the table: 0 gives index 7 and
// 1.0, 2 gives index 9 and 1.25, -3 gives index 4 and 0.75. Steps beyond either end take the end's
// factor.
double THtmFrame::PageZoomFactor(int Steps)
{
    // The table and the limits change together or the build stops: 17 factors with 1.0 at index 7
    // need a lowest step of -7 and a highest of 9.
    static_assert(std::size(PageZoomFactors) == NormalPageZoom + MaxPageZoom + 1, "steps and factors");
    static_assert(NormalPageZoom + MinPageZoom == 0, "steps and factors");
    return PageZoomFactors[NormalPageZoom + std::clamp(Steps, int(MinPageZoom), int(MaxPageZoom))];
}

void THtmFrame::BindEditing()
{
    Bind(ui->HtmMemo, &TMemo::UpdateUI, this, &THtmFrame::HtmMemoUpdateUI);
    Bind(ui->HtmMemo, &TMemo::ZoomChange, this, &THtmFrame::HtmMemoZoomChange);
    Bind(ui->HtmMemo, &TMemo::ColouringChange, this, &THtmFrame::HtmMemoColouringChange);
    Bind(ui->HtmView, &TWebBrowser::SelectionChanged, this, &THtmFrame::HtmViewSelectionChanged);
    Bind(ui->HtmView, &TWebBrowser::ZoomWheel, this, &THtmFrame::HtmViewZoomWheel);
    // The program's own page settings as well as the user's turns.
    Bind(ui->PageControl, &QTabWidget::currentChanged, this, &THtmFrame::PageControlChange);
    // Puts the frame's current options into the widgets and FTags, which must exist by now. The
    // argument is FViewOptions itself, so the comparison in there finds no change and no live
    // refresh is asked for.
    SetViewOptions(FViewOptions);
}

void THtmFrame::HtmMemoUpdateUI(TMemo*)
{
    // A live page held back because the caret was in a script gets another try here. The flag is
    // tested first, so ordinary caret moves don't pay for a scan of the text.
    if (FLiveWaitsForCaret) LiveCaretMove();
    EditStateChange();
}

void THtmFrame::HtmMemoZoomChange(TMemo* Sender)
{
    // The editor already has this zoom, so it is only recorded. Left out, the next SetViewOptions
    // would put the old zoom back.
    FViewOptions.TextZoom = Sender->Zoom();
    Q_EMIT OnViewChange(this);
}

void THtmFrame::HtmMemoColouringChange(TMemo*)
{
    Q_EMIT OnViewChange(this);
}

void THtmFrame::HtmViewSelectionChanged()
{
    EditStateChange();
}

void THtmFrame::HtmViewZoomWheel(int Steps)
{
    // Clamped before it is stored, so turns past the end don't pile up: at 9 another step up stays
    // 9, and one step down gives 8 at once.
    FViewOptions.PageZoom = std::clamp(FViewOptions.PageZoom + Steps, int(MinPageZoom), int(MaxPageZoom));
    ui->HtmView->SetZoomFactor(PageZoomFactor(FViewOptions.PageZoom));
    // The live page shares PageZoom with the preview and sends its wheel turns here too; this call
    // hands it the new factor.
    ApplyLiveLayout();
    Q_EMIT OnViewChange(this);
}

void THtmFrame::PageControlChange(int)
{
    // A search of the text has nothing to show on the rendered page.
    ui->HtmMemo->StopSearch();
    // What can be done depends on the page in front, so the state is told again though no text
    // changed.
    EditStateChange();
}

// False without a file as well as on the rendered page. Code that must tell the two apart tests
// FileName() first, as Edit and FindText do.
bool THtmFrame::TextShown() const
{
    return !FileName().empty() && ui->PageControl->ActivePage() == ui->TextSheet;
}

void THtmFrame::EditStateChange()
{
    Q_EMIT OnEditStateChange(this);
}

TEditState THtmFrame::EditState() const
{
    TEditState State;
    if (FileName().empty()) return State;
    // Either page is searched, and zoomed (each has its own zoom).
    State.CanFind = State.CanZoom = true;
    if (!TextShown()) {
        // The rendered page: read-only, searched and copied from.
        State.CanCopy = ui->HtmView->HasSelection();
        // With no view there is no page to select from.
        State.CanSelectAll = ui->HtmView->View() != nullptr;
        return State;
    }
    const TMemo* Memo = ui->HtmMemo;
    const bool Selection = Memo->HasSelection();
    State.CanUndo = Memo->CanUndo();
    State.CanRedo = Memo->CanRedo();
    State.CanCut = State.CanCopy = State.CanDelete = Selection;
    // Offered without asking the clipboard.
    State.CanPaste = true;
    State.CanSelectAll = Memo->TextLength() > 0;
    State.CanReplace = State.CanGoToLine = State.CanMatchTags = true;
    State.Line = Memo->CaretLine();
    State.Column = Memo->CaretColumn();
    return State;
}

void THtmFrame::Edit(TEditCommand Command)
{
    if (FileName().empty()) return;
    // Commands other than these two are dropped here. The state is not told from here either:
    // HtmViewSelectionChanged does that when the page's selection changes.
    if (!TextShown()) {
        if (Command == TEditCommand::Copy) ui->HtmView->Copy();
        if (Command == TEditCommand::SelectAll) ui->HtmView->SelectAll();
        return;
    }
    TMemo* Memo = ui->HtmMemo;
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

void THtmFrame::Markup(TMarkupCommand Command)
{
    if (!TextShown()) return;
    switch (Command) {
    case TMarkupCommand::GoToMatchingTag:
        FTags->GoToMatchingTag();
        break;
    case TMarkupCommand::SelectElement:
        FTags->SelectElement();
        break;
    case TMarkupCommand::Suggest:
        FTags->Suggest();
        break;
    case TMarkupCommand::Fold:
    case TMarkupCommand::Unfold:
        // One call serves both commands: the second argument is true to fold and false to unfold
        // at the caret.
        ui->HtmMemo->FoldAt(ui->HtmMemo->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS),
                            Command == TMarkupCommand::Fold);
        break;
    }
    EditStateChange();
}

std::string THtmFrame::SearchSeed() const
{
    return TextShown() ? ui->HtmMemo->SelectedLineText() : std::string();
}

void THtmFrame::FindText(const TSearchOptions& Search, bool Forward, std::function<void(bool Found)> Done)
{
    // Done may be empty, so it is tested before each call. Here it is answered before FindText
    // returns.
    if (FileName().empty() || Search.Text.empty()) {
        if (Done) Done(false);
        return;
    }
    if (!TextShown()) {
        // The page's own search: no words or expressions, and it always wraps.
        ui->HtmView->FindText(QString::fromStdString(Search.Text), Search.MatchCase, !Forward, Done);
        return;
    }
    TMemo* Memo = ui->HtmMemo;
    // Memo and Done are captured by copy, so the callback doesn't depend on this function's
    // locals.
    Memo->StartSearch(MemoSearch(Search), Forward, [Memo, Done](const TMemoFound& Found) {
        if (ShownProblem(Found)) return;
        // A negative Start means nothing was found, and the selection stays as it was. A match is
        // selected, which is what ReplaceText then works on.
        if (Found.Start >= 0) Memo->SelectRange(Found.Start, Found.End);
        if (Done) Done(Found.Start >= 0);
    });
}

void THtmFrame::CancelSearch()
{
    // Stops the text's search only; one on the rendered page is not touched.
    ui->HtmMemo->StopSearch();
}

bool THtmFrame::ReplaceText(const TSearchOptions& Search, const std::string& With)
{
    if (!TextShown() || Search.Text.empty()) return false;
    // Acts on the selection and starts no search, so the caller finds the match first with
    // FindText.
    return ui->HtmMemo->ReplaceSelection(MemoSearch(Search), With);
}

void THtmFrame::ReplaceAllText(const TSearchOptions& Search, const std::string& With,
                               std::function<void(int Count)> Done)
{
    if (!TextShown() || Search.Text.empty()) {
        if (Done) Done(0);
        return;
    }
    ui->HtmMemo->StartReplaceAll(MemoSearch(Search), With, [Done](const TMemoFound& Found) {
        // After a failure Done is not called, so a count of 0 doesn't stand for one.
        if (ShownProblem(Found)) return;
        if (Done) Done(Found.Count);
    });
}

int THtmFrame::LineCount() const
{
    // Unlike GoToLine, this answers on the rendered page too.
    return FileName().empty() ? 0 : ui->HtmMemo->LineCount();
}

void THtmFrame::GoToLine(int Line)
{
    if (!TextShown()) return;
    ui->HtmMemo->GoToLine(Line);
    ui->HtmMemo->setFocus();
}

void THtmFrame::SetViewOptions(const TViewOptions& Options)
{
    // Compared before the assignment below, which would make the two equal.
    const bool LiveFollowsChanged = Options.LiveFollowsTyping != FViewOptions.LiveFollowsTyping;
    FViewOptions = Options;
    // Options from outside may be out of range: a PageZoom of 12 is kept as 9.
    FViewOptions.TextZoom = std::clamp(Options.TextZoom, TMemo::MinZoom, TMemo::MaxZoom);
    FViewOptions.PageZoom = std::clamp(Options.PageZoom, int(MinPageZoom), int(MaxPageZoom));
    TMemo* Memo = ui->HtmMemo;
    Memo->SetColouring(FViewOptions.Colouring);
    Memo->SetLineNumbers(FViewOptions.LineNumbers);
    Memo->SetWordWrap(FViewOptions.WordWrap);
    Memo->SetZoom(FViewOptions.TextZoom);
    FTags->SetCloseTags(FViewOptions.CloseTags);
    FTags->SetSuggestAsYouType(FViewOptions.SuggestAsYouType);
    Memo->SetFolding(FViewOptions.FoldElements);
    FTags->SetFoldKeys(FViewOptions.FoldElements);
    FTags->SetTabIndents(FViewOptions.TabIndents);
    ui->HtmView->SetZoomFactor(PageZoomFactor(FViewOptions.PageZoom));
    // Reads FViewOptions, so it comes after the assignment and the clamping.
    ApplyLiveLayout();
    // The other version, the saved file's or the text's, is due.
    if (LiveFollowsChanged) LiveFileChange();
}

TViewOptions THtmFrame::ViewOptions() const
{
    return FViewOptions;
}

TColouring THtmFrame::Colouring() const
{
    // The user's own setting comes first: a refusal is reported only when colouring is wanted.
    if (!FViewOptions.Colouring) return TColouring::Off;
    switch (ui->HtmMemo->ColouringRefusal()) {
    case TColouringRefusal::TooLarge:
        return TColouring::TooLarge;
    case TColouringRefusal::LongLine:
        return TColouring::LongLine;
    case TColouringRefusal::None:
        break;
    }
    return TColouring::Shown;
}

void THtmFrame::Zoom(int Steps)
{
    if (FileName().empty()) return;
    TViewOptions Options = FViewOptions;
    // A reference into the copy, so the step lands on the zoom of the page in front and leaves the
    // other alone.
    int& Zoom = TextShown() ? Options.TextZoom : Options.PageZoom;
    // 0 means back to normal, not no change: from 3, Zoom(0) gives 0 and Zoom(-1) gives 2. The
    // range is left to SetViewOptions.
    Zoom = Steps == 0 ? 0 : Zoom + Steps;
    SetViewOptions(Options);
}

} // namespace Orvane
