// The window's problems panel: under the frame, fed by the frame's
// problems, shown by View > Problems (kept between runs) or F8.
#include "app/FPad.h"

#include "app/FPadForm.h"
#include "platform/application/Application.h"
#include "platform/widgets/ProblemList.h"

#include <QFile>
#include <QSettings>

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
    // Zero or less means no known position, and the cell stays blank; the same holds for the
    // column below.
    if (P.Line > 0) R.Line = QString::number(P.Line);
    // Another file's line goes with its name.
    if (!P.File.empty())
        R.Line = QFile::decodeName(QByteArray::fromStdString(P.File)) + (P.Line > 0 ? ':' + R.Line : QString());
    if (P.Column > 0) R.Column = QString::number(P.Column);
    R.Message = QString::fromUtf8(P.Message.data(), qsizetype(P.Message.size()));
    return R;
}

} // namespace

// Needs FFileFrame, and the problems signal is bound before the panel may be shown, so that
// answers to a check started by ShowProblems are heard.
void TFramePad::BindProblems()
{
    Bind(ui->ProblemsAction, &QAction::triggered, this, &TFramePad::ProblemsActionExecute);
    Bind(ui->NextProblemAction, &QAction::triggered, this, &TFramePad::NextProblemActionExecute);
    Bind(ui->PreviousProblemAction, &QAction::triggered, this, &TFramePad::PreviousProblemActionExecute);
    Bind(FFileFrame, &TFileFrame::OnProblemsChange, this, &TFramePad::FrameProblemsChange);
    // As the last run left it, before the first document.
    const QVariant Kept = ProblemSettings().value(QLatin1String(ProblemsKey));
    const QString K = Kept.toString().trimmed().toLower();
    if (K == QLatin1String("true") || K == QLatin1String("1")) ShowProblems(true);
}

TProblemList* TFramePad::ProblemPanel()
{
    // Made once and then reused. The central widget is its parent and deletes it, so the pointer
    // kept in ui owns nothing.
    if (ui->ProblemList) return ui->ProblemList;
    // Under the frame, a few rows high.
    auto* List = new TProblemList(ui->centralwidget);
    List->setObjectName(QStringLiteral("ProblemList"));
    List->setAccessibleName(QStringLiteral("Problems"));
    List->setStatusTip(QStringLiteral("Problems of the page as saved: Return goes to one, Escape back to the page"));
    List->setMinimumHeight(60);
    List->setMaximumHeight(140);
    // Hidden from the start; making the panel and showing it are separate steps, and ShowProblems
    // does the second.
    List->setVisible(false);
    ui->ClientLayout->addWidget(List);
    ui->ProblemList = List;
    Bind(List, &TProblemList::Activated, this, &TFramePad::ProblemListActivated);
    Bind(List, &TProblemList::Escaped, this, &TFramePad::ProblemListEscaped);
    return List;
}

bool TFramePad::ProblemsShown() const
{
    // isVisibleTo asks whether the panel would show if the window did. Plain isVisible is false
    // until the window itself is on screen, and a panel restored before that would count as closed
    // and get no rows.
    return ui->ProblemList && ui->ProblemList->isVisibleTo(this);
}

void TFramePad::ShowProblems(bool Shown)
{
    ui->ProblemsAction->setChecked(Shown);
    if (Shown) ProblemPanel()->setVisible(true);
    if (!Shown && ui->ProblemList) {
        // Forgets a step still waiting for problems, so that a late answer does not move the user
        // after the panel was closed.
        FProblemStepDue = 0;
        // Done before hiding, since Qt would otherwise pass the focus on to a widget of its own
        // choosing.
        if (ui->ProblemList->hasFocus()) FFileFrame->FocusDocument();
        ui->ProblemList->setVisible(false);
    }
    // Only a document whose problems show is checked: with the panel
    // closed, nothing runs and nothing is marked.
    FFileFrame->SetProblemsChecked(Shown);
    // Comes after the visibility is set, because FrameProblemsChange tests it: a shown panel is
    // filled at once, a hidden one emptied.
    FrameProblemsChange(FFileFrame);
}

void TFramePad::ProblemsActionExecute()
{
    // Taken from the panel and not from the action's tick, which the click has already turned;
    // ShowProblems then sets the tick to match.
    const bool Shown = !ProblemsShown();
    ShowProblems(Shown);
    // Written only when the choice changes, as the other View choices.
    QSettings S = ProblemSettings();
    if (S.value(QLatin1String(ProblemsKey)).toString() != (Shown ? QLatin1String("true") : QLatin1String("false")))
        S.setValue(QLatin1String(ProblemsKey), Shown);
}

void TFramePad::NextProblemActionExecute()
{
    GoToNextProblem(1);
}

void TFramePad::PreviousProblemActionExecute()
{
    GoToNextProblem(-1);
}

void TFramePad::GoToNextProblem(int Step)
{
    if (!ProblemsShown()) {
        ShowProblems(true);
        QSettings S = ProblemSettings();
        S.setValue(QLatin1String(ProblemsKey), true);
    }
    const int Count = ui->ProblemList->RowCount();
    if (Count == 0) {
        // The check may not have answered yet.
        FProblemStepDue = Step;
        return;
    }
    const int Current = ui->ProblemList->CurrentRow();
    // Wraps at both ends. With 3 rows, a step of 1 from row 2 gives 0; a step of -1 from row 0
    // gives -1, and adding Count before the second remainder makes it 2. With no current row,
    // forward starts at the first and backward at the last.
    const int Row = Current < 0 ? (Step > 0 ? 0 : Count - 1) : ((Current + Step) % Count + Count) % Count;
    ui->ProblemList->SetCurrentRow(Row);
    // The row number doubles as the index into the frame's problems, so FrameProblemsChange must
    // keep their order and leave none out.
    FFileFrame->GoToProblem(size_t(Row));
}

void TFramePad::FrameProblemsChange(TFileFrame*)
{
    if (!ProblemsShown()) {
        if (ui->ProblemList) ui->ProblemList->SetRows({});
        return;
    }
    std::vector<TProblemRow> Rows;
    for (const TProblem& P : FFileFrame->Problems()) Rows.push_back(RowOf(P));
    // Noted before the rows are moved away, after which the vector can no longer tell.
    const bool Empty = Rows.empty();
    ui->ProblemList->SetRows(std::move(Rows));
    if (!Empty && FProblemStepDue) {
        const int Step = FProblemStepDue;
        // Cleared before the step is made, so that a change reported during it does not make the
        // same step twice. An empty list leaves the step waiting.
        FProblemStepDue = 0;
        GoToNextProblem(Step);
    }
}

void TFramePad::ProblemListActivated(TProblemList*, int Row)
{
    FFileFrame->GoToProblem(size_t(Row));
}

void TFramePad::ProblemListEscaped(TProblemList*)
{
    FFileFrame->FocusDocument();
}

} // namespace Orvane
