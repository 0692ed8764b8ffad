// What a frame that checks its text keeps of its problems: the check under
// way, what the last one found, the errors the pages reported since (a
// page's frame has them), and the marks on the lines; and what every such
// frame does with them: the check of the text as saved, the rows and marks
// made again, the way to a problem's place.
#pragma once

#include "frames/problems/HtmlCheck.h"

#include <QUrl>

namespace Orvane {

class TMemo;

struct TFrameProblems {
    TProblemCheck Check;
    bool On = false;
    bool FromFile = false;         // the text is a file's as loaded or saved
    std::vector<TProblem> Found;   // by the check
    std::vector<TProblem> Scripts; // reported by the pages, checked or not
    std::vector<TProblem> Shown;   // both, in the order shown
    std::vector<int> Marks;        // a handle for each shown, or -1

    // A page's console message, as a problem; false when it is none.
    static bool ScriptError(int Level, const QString& Message, int Line, const QUrl& Source,
                            const std::string& DocumentPath, TProblem& Problem);

    // What was found is forgotten, and, while the problems are checked
    // (On), the text is checked again when it is the file's (FromFileNow,
    // and Saved: the document has a file and no change since): Memo's text
    // as saved at Path, checked as As. Done hears the rows unless an edit
    // cancelled the check first (Check.Cancel()).
    void Recheck(bool FromFileNow, bool Saved, const TMemo& Memo, const std::string& Path, TCheckedAs As,
                 std::function<void(std::vector<TProblem>)> Done);
    // The rows made again from what is known, and Memo's marks with them;
    // false when they are as they were.
    bool Show(TMemo& Memo);
    // Memo's caret to the place of the shown problem Index, where it has
    // one in the document (the line its mark has moved to since).
    void GoTo(TMemo& Memo, size_t Index) const;
};

} // namespace Orvane
