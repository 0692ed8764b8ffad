// The window's problems panel: under the frame, fed by the frame's
// problems, shown by View > Problems (kept between runs) or F8, which with
// Shift+F8 steps through them.
#pragma once

#include <QObject>

class QAction;
class QBoxLayout;
class QWidget;

namespace Orvane {

class TFileFrame;
class TProblemList;

class TProblemsPanel : public QObject {
    Q_OBJECT

public:
    struct TParts {
        QAction* ProblemsAction;
        QAction* NextProblemAction;
        QAction* PreviousProblemAction;
        // Where the panel goes when first shown, under the frame.
        QWidget* Client;
        QBoxLayout* ClientLayout;
        // Where the window's form keeps the panel once it is made.
        TProblemList*& List;
    };

    TProblemsPanel(const TParts& Parts, QWidget* Window);

    // Hears the frame's problems, and shows the panel as the last run
    // left it; a frame that takes another's place is checked while the
    // panel shows, and the other is heard no more.
    void Attach(TFileFrame* Frame);

private:
    // The panel, made when first needed.
    TProblemList* Panel();
    bool PanelShown() const;
    void ShowPanel(bool Shown);
    void GoToNextProblem(int Step);
    void ProblemsActionExecute();
    void FrameProblemsChange(Orvane::TFileFrame* Sender);
    void ProblemListActivated(Orvane::TProblemList* Sender, int Row);
    void ProblemListEscaped(Orvane::TProblemList* Sender);

    TParts FParts;
    QWidget* FWindow;
    TFileFrame* FFileFrame = nullptr;
    // F8 before the check answered: the step to take when it does.
    int FProblemStepDue = 0;
};

} // namespace Orvane
