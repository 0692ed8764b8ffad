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
    if (ui->PageControl->ActivePage() != ui->TextSheet) {
        // As the user's own turn to the text would.
        ui->HtmView->Stop();
        ui->PageControl->SetActivePage(ui->TextSheet);
    }
    FProblems->GoTo(*ui->HtmMemo, Index);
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
    FProblems->Recheck(FromFile, !FileName().empty() && !Modified(), *ui->HtmMemo, FilePath(), TCheckedAs::Html,
                       [this](std::vector<TProblem> Found) {
                           // Only for the text as saved: an edit cancels the check.
                           if (Modified()) return;
                           FProblems->Found = std::move(Found);
                           ShowProblems();
                       });
    ShowProblems();
}

void THtmFrame::ShowProblems()
{
    if (FProblems->Show(*ui->HtmMemo)) Q_EMIT OnProblemsChange(this);
}

} // namespace Orvane
