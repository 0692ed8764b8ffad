// What the HTML frame keeps of its problems: the check under way, what the
// last one found, the errors the pages reported since, and the marks on
// the lines.
#pragma once

#include "frames/problems/HtmlCheck.h"

#include <QUrl>

namespace Orvane {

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
};

} // namespace Orvane
