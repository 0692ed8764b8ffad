#include "frames/problems/FrameProblems.h"

#include "platform/editor/Memo.h"

#include <algorithm>
#include <climits>

namespace Orvane {

void TFrameProblems::Recheck(bool FromFileNow, bool Saved, const TMemo& Memo, const std::string& Path, TCheckedAs As,
                             std::function<void(std::vector<TProblem>)> Done)
{
    FromFile = FromFileNow;
    Check.Cancel();
    Found.clear();
    Scripts.clear();
    if (!On || !FromFile || !Saved) return;
    if (Memo.TextLength() > ProblemCheckLimit) {
        Found.push_back({TProblemKind::Warning, 0, 0, "The document is larger than 16 MB and was not checked", {}});
        return;
    }
    // The editor holds the bytes as saved (after a load, with its line
    // breaks made whole, which moves no line).
    Check.Start(std::string(Memo.CharacterPointer(), Memo.TextLength()), Path, std::move(Done), As);
}

bool TFrameProblems::Show(TMemo& Memo)
{
    std::vector<TProblem> Rows = Found;
    if (On) Rows.insert(Rows.end(), Scripts.begin(), Scripts.end());
    // In the document's order, those of no line after them; problems of
    // other files last.
    std::stable_sort(Rows.begin(), Rows.end(), [](const TProblem& A, const TProblem& B) {
        if (A.File.empty() != B.File.empty()) return A.File.empty();
        const int LA = A.Line > 0 ? A.Line : INT_MAX, LB = B.Line > 0 ? B.Line : INT_MAX;
        return LA < LB;
    });
    if (Rows == Shown) return false;
    Shown = std::move(Rows);
    Memo.ClearLineMarks();
    Marks.assign(Shown.size(), -1);
    for (size_t I = 0; I < Shown.size(); ++I) {
        const TProblem& P = Shown[I];
        if (!P.File.empty() || P.Line <= 0 || P.Line > Memo.LineCount()) continue;
        const auto Kind = P.Kind == TProblemKind::Error     ? TMemo::TLineMark::Error
                          : P.Kind == TProblemKind::Warning ? TMemo::TLineMark::Warning
                                                            : TMemo::TLineMark::ScriptError;
        Marks[I] = Memo.AddLineMark(P.Line, Kind);
    }
    return true;
}

void TFrameProblems::GoTo(TMemo& Memo, size_t Index) const
{
    if (Index >= Shown.size()) return;
    const TProblem& P = Shown[Index];
    if (!P.File.empty() || P.Line <= 0) return;
    // The mark moves with its line as the text changes.
    const int Marked = Marks[Index] >= 0 ? Memo.LineOfMark(Marks[Index]) : 0;
    Memo.GoToPlace(Marked > 0 ? Marked : P.Line, P.Column);
}

} // namespace Orvane
