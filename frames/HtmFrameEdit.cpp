// The HTML frame's editing: the Edit and View commands on the text, and on
// the rendered page where a page can take them.
#include "frames/HtmFrame.h"

#include "platform/application/Application.h"
#include "platform/editor/Memo.h"
#include "platform/widgets/PageControl.h"
#include "platform/preview/WebBrowser.h"
#include "frames/HtmFrameLive.h"
#include "frames/html/Links.h"
#include "frames/suggest/SuggestList.h"
#include "frames/html/TagTools.h"
#include "frames/writing/HtmlPlace.h"
#include "frames/writing/WritingTools.h"
#include "platform/widgets/ConfirmBox.h"
#include "frames/spell/SpellCheck.h"
#include "ui_HtmFrame.h"

#include <algorithm>
#include <iterator>

namespace Orvane {

namespace {

// A browser's usual steps, from a quarter to five times the normal size.
const double PageZoomFactors[] = {0.25, 0.33, 0.5,  0.67, 0.75, 0.8, 0.9, 1.0, 1.1,
                                  1.25, 1.5,  1.75, 2.0,  2.5,  3.0, 4.0, 5.0};
constexpr int NormalPageZoom = 7; // the index of 1.0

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
    // After the tag tools, which hear the caret first.
    AttachMemo(ui->HtmMemo);
    Bind(ui->HtmView, &TWebBrowser::SelectionChanged, this, &THtmFrame::HtmViewSelectionChanged);
    Bind(ui->HtmView, &TWebBrowser::ZoomWheel, this, &THtmFrame::HtmViewZoomWheel);
    // The program's own page settings as well as the user's turns.
    Bind(ui->PageControl, &QTabWidget::currentChanged, this, &THtmFrame::PageControlChange);
    SetViewOptions(FViewOptions);
}

bool THtmFrame::LinkAt(long Position, std::string& Reference)
{
    Html::TLinkRef Found;
    if (!Html::LinkAt(FTags->Scanner(), FTags->Text(), Position, Found)) return false;
    Reference = Found.Reference;
    return true;
}

void THtmFrame::BindWriting()
{
    // Made after the tag tools, so that it hears Tab before them and hands
    // on what it does not expand.
    FWriting = new TWritingTools(ui->HtmMemo, TWritingSyntax::Html);
    FWriting->PlaceOf = [this](long Position) { return HtmlWritingPlace(FTags->Scanner(), FTags->Text(), Position); };
    FWriting->Notice = [this](const QString& Text) { Q_EMIT OnNotice(this, Text); };
    FWriting->Ask = [this](const QString& Text) {
        return YesNoBox(Text, this, TConfirmAnswer::No) == TConfirmAnswer::Yes;
    };
    FWriting->TabTaken = [this] { return FTags->SuggestList() && FTags->SuggestList()->isVisible(); };
    FWriting->KnownName = HtmlElementName;
}

void THtmFrame::MemoUpdateUI(TMemo* Sender)
{
    FLive->LiveCaretMove();
    TTextFrame::MemoUpdateUI(Sender);
}

void THtmFrame::HtmViewSelectionChanged()
{
    EditStateChange();
}

void THtmFrame::HtmViewZoomWheel(int Steps)
{
    FViewOptions.PageZoom = std::clamp(FViewOptions.PageZoom + Steps, int(MinPageZoom), int(MaxPageZoom));
    ui->HtmView->SetZoomFactor(PageZoomFactor(FViewOptions.PageZoom));
    FLive->ApplyLiveLayout();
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

TEditState THtmFrame::EditState() const
{
    TEditState State = TTextFrame::EditState();
    if (FileName().empty()) return State;
    if (!TextShown()) {
        // The rendered page: read-only, searched and copied from.
        State.CanCopy = ui->HtmView->HasSelection();
        State.CanSelectAll = ui->HtmView->View() != nullptr;
        return State;
    }
    State.CanMatchTags = true;
    State.CanFormat = true;
    return State;
}

void THtmFrame::Edit(TEditCommand Command)
{
    if (FileName().empty()) return;
    if (!TextShown()) {
        if (Command == TEditCommand::Copy) ui->HtmView->Copy();
        if (Command == TEditCommand::SelectAll) ui->HtmView->SelectAll();
        return;
    }
    TTextFrame::Edit(Command);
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
    case TMarkupCommand::NextMisspelling:
        if (FSpell && FSpell->On())
            FSpell->NextMisspelling();
        else
            Q_EMIT OnNotice(this, QStringLiteral("Spelling is not checked: View > Check spelling"));
        break;
    case TMarkupCommand::Fold:
    case TMarkupCommand::Unfold:
        TTextFrame::Markup(Command);
        return;
    case TMarkupCommand::ExpandAbbreviation:
        FWriting->ExpandAbbreviation();
        break;
    case TMarkupCommand::FormatDocument:
    case TMarkupCommand::FormatSelection:
        FWriting->Format(Command == TMarkupCommand::FormatSelection);
        break;
    }
    EditStateChange();
}

void THtmFrame::FindText(const TSearchOptions& Search, bool Forward, std::function<void(bool Found)> Done)
{
    if (!FileName().empty() && !Search.Text.empty() && !TextShown()) {
        // The page's own search: no words or expressions, and it always wraps.
        ui->HtmView->FindText(QString::fromStdString(Search.Text), Search.MatchCase, !Forward, Done);
        return;
    }
    TTextFrame::FindText(Search, Forward, std::move(Done));
}

void THtmFrame::SetViewOptions(const TViewOptions& Options)
{
    const bool LiveFollowsChanged = Options.LiveFollowsTyping != FViewOptions.LiveFollowsTyping;
    TTextFrame::SetViewOptions(Options);
    FViewOptions.PageZoom = std::clamp(Options.PageZoom, int(MinPageZoom), int(MaxPageZoom));
    FTags->SetCloseTags(FViewOptions.CloseTags);
    FTags->SetSuggestAsYouType(FViewOptions.SuggestAsYouType);
    FTags->SetFoldKeys(FViewOptions.FoldElements);
    FTags->SetTabIndents(FViewOptions.TabIndents);
    FWriting->SetExpandWithTab(FViewOptions.ExpandWithTab);
    if (FViewOptions.CheckSpelling && !FSpell) {
        FSpell = new Spell::TSpellCheck(ui->HtmMemo, FTags);
        FSpell->SetNotice([this](const QString& Text) { Q_EMIT OnNotice(this, Text); });
    }
    if (FSpell) FSpell->SetOn(FViewOptions.CheckSpelling);
    ui->HtmView->SetZoomFactor(PageZoomFactor(FViewOptions.PageZoom));
    FLive->ApplyLiveLayout();
    // The other version, the saved file's or the text's, is due.
    if (LiveFollowsChanged) FLive->LiveFileChange();
}

void THtmFrame::Zoom(int Steps)
{
    if (FileName().empty()) return;
    if (TextShown()) {
        TTextFrame::Zoom(Steps);
        return;
    }
    TViewOptions Options = FViewOptions;
    Options.PageZoom = Steps == 0 ? 0 : Options.PageZoom + Steps;
    SetViewOptions(Options);
}

} // namespace Orvane
