// The HTML frame's problems: the check after each load and save, the pages'
// script errors, the marks on the lines, and the way to a problem's place.
#include "frames/HtmFrame.h"

#include "frames/problems/FrameProblems.h"
#include "platform/editor/Memo.h"
#include "platform/preview/WebBrowser.h"
#include "platform/widgets/PageControl.h"
#include "ui_HtmFrame.h"

#include <QFile>

#include <algorithm>
#include <climits>

namespace Orvane {

bool TFrameProblems::ScriptError(int Level, const QString& Message, int Line, const QUrl& Source,
                                 const std::string& DocumentPath, TProblem& Problem)
{
    // The engine's error level: uncaught exceptions and console.error().
    if (Level != 2) return false;
    Problem = {};
    Problem.Kind = TProblemKind::ScriptError;
    Problem.Message = Message.toStdString();
    Problem.Line = std::max(Line, 0);
    const QString Scheme = Source.scheme();
    std::string File;
    if (Scheme == QLatin1String("file") || Scheme == QLatin1String("preview-file")) {
        QUrl Local = Source;
        Local.setScheme(QStringLiteral("file"));
        Local.setHost(QString());
        File = QFile::encodeName(Local.toLocalFile()).toStdString();
        if (File == DocumentPath) return true; // a script in the page
        const size_t Slash = DocumentPath.rfind('/');
        if (Slash != std::string::npos && File.compare(0, Slash + 1, DocumentPath, 0, Slash + 1) == 0)
            File.erase(0, Slash + 1);
    } else if (!Source.isEmpty()) {
        File = Source.toString().toStdString();
    } else {
        Problem.Line = 0; // a place the engine does not tell
        return true;
    }
    Problem.File = File;
    return true;
}

void THtmFrame::SetProblemsChecked(bool On)
{
    if (FProblems->On == On) return;
    FProblems->On = On;
    // What the pages reported meanwhile is the text's still: a page shown
    // before is not shown again for the check, and would not say it again.
    std::vector<TProblem> Reported = std::move(FProblems->Scripts);
    CheckProblems(FProblems->FromFile);
    FProblems->Scripts = std::move(Reported);
    ShowProblems();
}

std::vector<TProblem> THtmFrame::Problems() const
{
    return FProblems->Shown;
}

void THtmFrame::GoToProblem(size_t Index)
{
    if (Index >= FProblems->Shown.size() || FileName().empty()) return;
    const TProblem& P = FProblems->Shown[Index];
    if (ui->PageControl->ActivePage() != ui->TextSheet) {
        // As the user's own turn to the text would.
        ui->HtmView->Stop();
        ui->PageControl->SetActivePage(ui->TextSheet);
    }
    if (P.File.empty() && P.Line > 0) {
        // The mark moves with its line as the text changes.
        const int Marked = FProblems->Marks[Index] >= 0 ? ui->HtmMemo->LineOfMark(FProblems->Marks[Index]) : 0;
        ui->HtmMemo->GoToPlace(Marked > 0 ? Marked : P.Line, P.Column);
    }
    ui->HtmMemo->setFocus();
    EditStateChange();
}

void THtmFrame::FocusDocument()
{
    if (!TextShown() && !FileName().empty())
        ui->HtmView->setFocus();
    else
        TTextFrame::FocusDocument();
}

void THtmFrame::PageConsoleMessage(int Level, const QString& Message, int Line, const QUrl& Source)
{
    if (FileName().empty()) return;
    // A page may report errors without end; each is compared with those
    // kept and the rows made again, so the list has the check's limit.
    if (FProblems->Scripts.size() >= ProblemListLimit) return;
    TProblem P;
    if (!TFrameProblems::ScriptError(Level, Message, Line, Source, FilePath(), P)) return;
    // A page shown again reports the same error again.
    if (std::find(FProblems->Scripts.begin(), FProblems->Scripts.end(), P) != FProblems->Scripts.end()) return;
    // Kept while the problems are not checked too, and listed once they
    // are: the page that said it may never say it again.
    FProblems->Scripts.push_back(std::move(P));
    if (FProblems->On) ShowProblems();
}

void THtmFrame::CheckProblems(bool FromFile)
{
    TFrameProblems& F = *FProblems;
    F.FromFile = FromFile;
    F.Check.Cancel();
    F.Found.clear();
    F.Scripts.clear();
    if (F.On && FromFile && !FileName().empty() && !Modified()) {
        TMemo* Memo = ui->HtmMemo;
        if (Memo->TextLength() > ProblemCheckLimit) {
            F.Found.push_back(
                {TProblemKind::Warning, 0, 0, "The document is larger than 16 MB and was not checked", {}});
        } else {
            // The editor holds the bytes as saved (after a load, with its
            // line breaks made whole, which moves no line).
            F.Check.Start(std::string(Memo->CharacterPointer(), Memo->TextLength()), FilePath(),
                          [this](std::vector<TProblem> Found) {
                              // Only for the text as saved: an edit cancels the check.
                              if (Modified()) return;
                              FProblems->Found = std::move(Found);
                              ShowProblems();
                          });
        }
    }
    ShowProblems();
}

void THtmFrame::ShowProblems()
{
    TFrameProblems& F = *FProblems;
    std::vector<TProblem> Shown = F.Found;
    if (F.On) Shown.insert(Shown.end(), F.Scripts.begin(), F.Scripts.end());
    // In the document's order, those of no line after them; problems of
    // other files last.
    std::stable_sort(Shown.begin(), Shown.end(), [](const TProblem& A, const TProblem& B) {
        if (A.File.empty() != B.File.empty()) return A.File.empty();
        const int LA = A.Line > 0 ? A.Line : INT_MAX, LB = B.Line > 0 ? B.Line : INT_MAX;
        return LA < LB;
    });
    if (Shown == F.Shown) return;
    F.Shown = std::move(Shown);
    TMemo* Memo = ui->HtmMemo;
    Memo->ClearLineMarks();
    F.Marks.assign(F.Shown.size(), -1);
    for (size_t I = 0; I < F.Shown.size(); ++I) {
        const TProblem& P = F.Shown[I];
        if (!P.File.empty() || P.Line <= 0 || P.Line > Memo->LineCount()) continue;
        const auto Kind = P.Kind == TProblemKind::Error     ? TMemo::TLineMark::Error
                          : P.Kind == TProblemKind::Warning ? TMemo::TLineMark::Warning
                                                            : TMemo::TLineMark::ScriptError;
        F.Marks[I] = Memo->AddLineMark(P.Line, Kind);
    }
    Q_EMIT OnProblemsChange(this);
}

} // namespace Orvane
