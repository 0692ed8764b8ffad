#include "frames/CodeFrame.h"

#include "frames/CodeTools.h"
#include "frames/problems/FrameProblems.h"
#include "platform/application/Application.h"
#include "platform/editor/Memo.h"
#include "platform/widgets/PageControl.h"

#include <QApplication>
#include <QResizeEvent>
#include <QTabBar>

namespace Orvane {

TCodeFrame::TCodeFrame(QWidget* Owner) : TTextFrame(Owner), FProblems(new TFrameProblems) {}

TCodeFrame::~TCodeFrame() = default;

void TCodeFrame::AttachForm(const TParts& Parts, std::function<QsciLexer*(QObject* Owner)> MakeLexer, int OperatorStyle)
{
    FParts = Parts;
    FParts.Memo->SetLexerMaker(std::move(MakeLexer));
    // The tools hear the caret before the frame does.
    FTools = new TCodeTools(FParts.Memo, OperatorStyle);
    FTools->SetSuggest([this](bool Asked) { Suggest(Asked); });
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
    return TTextFrame::EditState();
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
    case TMarkupCommand::GoToMatchingTag:
    case TMarkupCommand::SelectElement:
        // No tags: the Edit menu has these off for this kind.
        break;
    case TMarkupCommand::ExpandAbbreviation:
    case TMarkupCommand::FormatDocument:
    case TMarkupCommand::FormatSelection:
    case TMarkupCommand::NextMisspelling:
        // The writing help and the spelling are the HTML frame's.
        return;
    }
    EditStateChange();
}

void TCodeFrame::SetViewOptions(const TViewOptions& Options)
{
    TTextFrame::SetViewOptions(Options);
    FTools->SetFoldKeys(FViewOptions.FoldElements);
    FTools->SetTabIndents(FViewOptions.TabIndents);
    FTools->SetSuggestAsYouType(FViewOptions.SuggestAsYouType);
}

void TCodeFrame::FocusDocument()
{
    if (TextShown())
        TTextFrame::FocusDocument();
    else if (!FileName().empty())
        FParts.Note->setFocus();
}

} // namespace Orvane
