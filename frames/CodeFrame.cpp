#include "frames/CodeFrame.h"

#include "frames/CodeTools.h"
#include "frames/problems/FrameProblems.h"
#include "frames/writing/WritingTools.h"
#include "platform/application/Application.h"
#include "platform/editor/Memo.h"
#include "platform/widgets/ConfirmBox.h"
#include "platform/widgets/PageControl.h"

#include <QApplication>
#include <QResizeEvent>
#include <QTabBar>

namespace Orvane {

TCodeFrame::TCodeFrame(QWidget* Owner) : TTextFrame(Owner), FProblems(new TFrameProblems) {}

TCodeFrame::~TCodeFrame() = default;

void TCodeFrame::AttachForm(const TParts& Parts, std::function<QsciLexer*(QObject* Owner)> MakeLexer, int OperatorStyle,
                            TWritingSyntax Writing)
{
    FParts = Parts;
    FParts.Memo->SetLexerMaker(std::move(MakeLexer));
    // The tools hear the caret before the frame does.
    FTools = new TCodeTools(FParts.Memo, OperatorStyle);
    FTools->SetSuggest([this](bool Asked) { Suggest(Asked); });
    // Made after the code tools, so that it hears Tab before them and hands
    // on what it does not expand.
    FWriting = new TWritingTools(FParts.Memo, Writing);
    FWriting->Notice = [this](const QString& Text) { Q_EMIT OnNotice(this, Text); };
    FWriting->Ask = [this](const QString& Text) {
        return YesNoBox(Text, this, TConfirmAnswer::No) == TConfirmAnswer::Yes;
    };
    FWriting->TabTaken = [this] { return SuggestionsShown(); };
    AttachMemo(FParts.Memo);
    Bind(FParts.Memo, &TMemo::Change, this, &TCodeFrame::MemoChange);
    Bind(FParts.PageControl, &QTabWidget::currentChanged, this, &TCodeFrame::PageControlChange);
    SetViewOptions(FViewOptions);
}

void TCodeFrame::resizeEvent(QResizeEvent* E)
{
    // As the HTML frame's: the page control's left, top and right borders
    // lie just outside the frame.
    FParts.PageControl->setGeometry(-1, -1, E->size().width() + 3, E->size().height() + 1);
    TTextFrame::resizeEvent(E);
}

void TCodeFrame::MemoChange(TMemo*)
{
    // What a check would find is no longer the text's.
    FProblems->Check.Cancel();
    TextEdited();
    TextChanged();
}

void TCodeFrame::PageControlChange(int)
{
    FParts.Memo->StopSearch();
    EditStateChange();
}

bool TCodeFrame::TextShown() const
{
    return !FileName().empty() && FParts.PageControl->ActivePage() == FParts.TextSheet;
}

void TCodeFrame::ShowText()
{
    FParts.PageControl->SetActivePage(FParts.TextSheet);
}

void TCodeFrame::ShowEditor()
{
    TTextFrame::ShowEditor();
    FParts.PageControl->setTabVisible(FParts.PageControl->indexOf(FParts.PreviewSheet), true);
}

void TCodeFrame::HideEditor()
{
    // As the HTML frame does: the focus to the tab strip before the editor
    // goes, so that no hidden editor keeps it.
    QWidget* Focus = QApplication::focusWidget();
    if (Focus && FParts.PageControl->isAncestorOf(Focus) && Focus != FParts.PageControl->tabBar())
        FParts.PageControl->tabBar()->setFocus();
    FParts.PageControl->SetActivePage(FParts.TextSheet);
    TTextFrame::HideEditor();
    FParts.PageControl->setTabVisible(FParts.PageControl->indexOf(FParts.PreviewSheet), false);
}

void TCodeFrame::DocumentChange(TFileEvent Event)
{
    CheckProblems(Event == TFileEvent::Loaded || Event == TFileEvent::Saved);
}

void TCodeFrame::SetProblemsChecked(bool On)
{
    TCheckedAs As{};
    if (FProblems->On == On || !CheckedAs(As)) return;
    FProblems->On = On;
    CheckProblems(FProblems->FromFile);
}

std::vector<TProblem> TCodeFrame::Problems() const
{
    return FProblems->Shown;
}

void TCodeFrame::GoToProblem(size_t Index)
{
    if (Index >= FProblems->Shown.size() || FileName().empty()) return;
    if (!TextShown()) ShowText();
    FProblems->GoTo(*FParts.Memo, Index);
    FParts.Memo->setFocus();
    EditStateChange();
}

void TCodeFrame::CheckProblems(bool FromFile)
{
    TCheckedAs As{};
    if (!CheckedAs(As)) return;
    FProblems->Recheck(FromFile, !FileName().empty() && !Modified(), *FParts.Memo, FilePath(), As,
                       [this](std::vector<TProblem> Found) {
                           // Only for the text as saved: an edit cancels the check.
                           if (Modified()) return;
                           FProblems->Found = std::move(Found);
                           ShowProblems();
                       });
    ShowProblems();
}

void TCodeFrame::ShowProblems()
{
    if (FProblems->Show(*FParts.Memo)) Q_EMIT OnProblemsChange(this);
}

TEditState TCodeFrame::EditState() const
{
    // The "Preview" page holds a sentence: nothing to edit, search or zoom.
    if (!FileName().empty() && !TextShown()) return TEditState();
    TEditState State = TTextFrame::EditState();
    State.CanFormat = !FileName().empty();
    return State;
}

void TCodeFrame::Edit(TEditCommand Command)
{
    if (TextShown()) TTextFrame::Edit(Command);
}

void TCodeFrame::Markup(TMarkupCommand Command)
{
    if (!TextShown()) return;
    switch (Command) {
    case TMarkupCommand::Suggest:
        FTools->Suggest();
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
    case TMarkupCommand::GoToMatchingTag:
    case TMarkupCommand::SelectElement:
    case TMarkupCommand::NextMisspelling:
        // No tags, and no text for readers: the Edit menu has these off
        // for this kind.
        break;
    }
    EditStateChange();
}

void TCodeFrame::SetViewOptions(const TViewOptions& Options)
{
    TTextFrame::SetViewOptions(Options);
    FTools->SetFoldKeys(FViewOptions.FoldElements);
    FTools->SetTabIndents(FViewOptions.TabIndents);
    FTools->SetSuggestAsYouType(FViewOptions.SuggestAsYouType);
    FWriting->SetExpandWithTab(FViewOptions.ExpandWithTab);
}

void TCodeFrame::FocusDocument()
{
    if (TextShown())
        TTextFrame::FocusDocument();
    else if (!FileName().empty())
        FParts.Note->setFocus();
}

} // namespace Orvane
