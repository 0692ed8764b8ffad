/*
 * Lists the frame's problems under it and steps the caret through them. OnProblemsChange leads to
 * FrameProblemsChange, which makes one row for each problem in the frame's order, so a row number
 * is also the index that GoToProblem takes. ShowPanel turns the frame's checking on and off with
 * the list. A step asked for while the list is empty waits in FProblemStepDue until rows arrive.
 * Attach has to come before the commands are used, since they work on FFileFrame.
 */
#include "app/ProblemsPanel.h"

#include "app/Commands.h"
#include "frames/FFrame.h"
#include "platform/application/Application.h"
#include "platform/widgets/ProblemList.h"

#include <QBoxLayout>
#include <QFile>
#include <QSettings>

#include <utility>

namespace Orvane {

namespace {

const char* const ProblemsKey = "View/Problems";

QSettings ProblemSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Orvane"), QStringLiteral("Orvane"));
}

TProblemRow RowOf(const TProblem& P)
{
    TProblemRow R;
    switch (P.Kind) {
    case TProblemKind::Error:
        R.Kind = TProblemRow::Error;
        R.Word = QStringLiteral("Error");
        break;
    case TProblemKind::Warning:
        R.Kind = TProblemRow::Warning;
        R.Word = QStringLiteral("Warning");
        break;
    case TProblemKind::ScriptError:
        R.Kind = TProblemRow::ScriptError;
        R.Word = QStringLiteral("Script error");
        break;
    }
    if (P.Line > 0) R.Line = QString::number(P.Line);
    // Another file's line goes with its name.
    if (!P.File.empty())
        R.Line = QFile::decodeName(QByteArray::fromStdString(P.File)) + (P.Line > 0 ? ':' + R.Line : QString());
    if (P.Column > 0) R.Column = QString::number(P.Column);
    R.Message = QString::fromUtf8(P.Message.data(), qsizetype(P.Message.size()));
    return R;
}

} // namespace

TProblemsPanel::TProblemsPanel(const TParts& Parts, QWidget* Window) : QObject(Window), FParts(Parts), FWindow(Window)
{
    Bind(FParts.ProblemsAction, &QAction::triggered, this, &TProblemsPanel::ProblemsActionExecute);
    BindCommand(FParts.NextProblemAction, this, [this] { GoToNextProblem(1); });
    BindCommand(FParts.PreviousProblemAction, this, [this] { GoToNextProblem(-1); });
}

void TProblemsPanel::Attach(TFileFrame* Frame)
{
    TFileFrame* Old = std::exchange(FFileFrame, Frame);
    Bind(FFileFrame, &TFileFrame::OnProblemsChange, this, &TProblemsPanel::FrameProblemsChange);
    if (Old) {
        // A frame that takes another's place: checked as the panel shows,
        // and its problems in the rows.
        disconnect(Old, nullptr, this, nullptr);
        // A step still waiting was meant for the old frame's problems and must not move the caret
        // in the new one.
        FProblemStepDue = 0;
        FFileFrame->SetProblemsChecked(PanelShown());
        FrameProblemsChange(FFileFrame);
        return;
    }
    // As the last run left it, before the first document.
    const QVariant Kept = ProblemSettings().value(QLatin1String(ProblemsKey));
    const QString K = Kept.toString().trimmed().toLower();
    if (K == QLatin1String("true") || K == QLatin1String("1")) ShowPanel(true);
}

TProblemList* TProblemsPanel::Panel()
{
    // Made once and then only hidden or shown, so its signals are bound a single time.
    if (FParts.List) return FParts.List;
    // Under the frame, a few rows high.
    auto* List = new TProblemList(FParts.Client);
    List->setObjectName(QStringLiteral("ProblemList"));
    List->setAccessibleName(QStringLiteral("Problems"));
    List->setStatusTip(QStringLiteral("Problems of the page as saved: Return goes to one, Escape back to the page"));
    List->setMinimumHeight(60);
    List->setMaximumHeight(140);
    List->setVisible(false);
    FParts.ClientLayout->addWidget(List);
    // FParts.List is a reference, so this sets the form's own pointer as well as the one tested
    // above.
    FParts.List = List;
    Bind(List, &TProblemList::Activated, this, &TProblemsPanel::ProblemListActivated);
    Bind(List, &TProblemList::Escaped, this, &TProblemsPanel::ProblemListEscaped);
    return List;
}

bool TProblemsPanel::PanelShown() const
{
    return FParts.List && FParts.List->isVisibleTo(FWindow);
}

void TProblemsPanel::ShowPanel(bool Shown)
{
    FParts.ProblemsAction->setChecked(Shown);
    if (Shown) Panel()->setVisible(true);
    if (!Shown && FParts.List) {
        // Hiding the list calls off a waiting step; otherwise the caret could jump when the panel
        // is next shown.
        FProblemStepDue = 0;
        if (FParts.List->hasFocus()) FFileFrame->FocusDocument();
        FParts.List->setVisible(false);
    }
    // Only a document whose problems show is checked: with the panel
    // closed, nothing runs and nothing is marked.
    FFileFrame->SetProblemsChecked(Shown);
    // Runs in both cases: it fills the rows when the list shows and empties them when it is
    // hidden.
    FrameProblemsChange(FFileFrame);
}

void TProblemsPanel::ProblemsActionExecute()
{
    const bool Shown = !PanelShown();
    ShowPanel(Shown);
    // Written only when the choice changes, as the other View choices.
    QSettings S = ProblemSettings();
    if (S.value(QLatin1String(ProblemsKey)).toString() != (Shown ? QLatin1String("true") : QLatin1String("false")))
        S.setValue(QLatin1String(ProblemsKey), Shown);
}

void TProblemsPanel::GoToNextProblem(int Step)
{
    if (!PanelShown()) {
        // Also makes the list if there is none yet, so FParts.List can be used below.
        ShowPanel(true);
        QSettings S = ProblemSettings();
        S.setValue(QLatin1String(ProblemsKey), true);
    }
    const int Count = FParts.List->RowCount();
    if (Count == 0) {
        // The check may not have answered yet.
        FProblemStepDue = Step;
        return;
    }
    const int Current = FParts.List->CurrentRow();
    // With no current row, a step forward starts at the first and a step back at the last.
    // Otherwise it wraps: of 3 rows, 2 + 1 gives 0, and 0 - 1 gives -1 % 3 = -1, which adding 3
    // turns into 2.
    const int Row = Current < 0 ? (Step > 0 ? 0 : Count - 1) : ((Current + Step) % Count + Count) % Count;
    FParts.List->SetCurrentRow(Row);
    FFileFrame->GoToProblem(size_t(Row));
}

void TProblemsPanel::FrameProblemsChange(TFileFrame*)
{
    if (!PanelShown()) {
        if (FParts.List) FParts.List->SetRows({});
        return;
    }
    std::vector<TProblemRow> Rows;
    for (const TProblem& P : FFileFrame->Problems()) Rows.push_back(RowOf(P));
    const bool Empty = Rows.empty();
    FParts.List->SetRows(std::move(Rows));
    if (!Empty && FProblemStepDue) {
        const int Step = FProblemStepDue;
        // Cleared before the step is taken, so a further change of the problems does not take it
        // again.
        FProblemStepDue = 0;
        GoToNextProblem(Step);
    }
}

void TProblemsPanel::ProblemListActivated(TProblemList*, int Row)
{
    FFileFrame->GoToProblem(size_t(Row));
}

void TProblemsPanel::ProblemListEscaped(TProblemList*)
{
    FFileFrame->FocusDocument();
}

} // namespace Orvane
