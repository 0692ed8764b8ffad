// The check of an HTML page as saved: its markup through HTML Tidy (in the
// checker's process, TidyCheck.h), less what Tidy gets wrong of HTML5, and
// the local files it names that are not there. Reads the bytes it is given
// and the folders the page names; changes nothing.
#pragma once

#include "frames/FFrame.h"

#include <QObject>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Orvane {

// A larger page is not checked.
constexpr size_t ProblemCheckLimit = 16u << 20;
// No more problems are listed than this (the rest are counted): a list of
// thousands helps no one, and making it would hold the window.
constexpr size_t ProblemListLimit = 1000;

// What the checker may take of a page: its time, as CPU time (rounded up
// to whole seconds) and twice that on the clock (a checker that waits, or
// that a busy machine leaves waiting), its address space, and the stack
// Tidy runs on, which is how deep a page it can follow. Beyond one, the
// check stops with one row that says which ("The check stopped: ...").
struct TCheckLimits {
    std::chrono::milliseconds Time{30000};
    size_t Memory = size_t(1) << 30;
    size_t Stack = size_t(8) << 20;
};

// Checks Text, the page saved at Path (absolute), in UTF-8: its markup,
// the files it names, and the CSS of its style elements and attributes.
// Returns false, with Found as far as it got, when Cancel was set before
// the end.
bool CheckHtml(std::string Text, const std::string& Path, std::vector<TProblem>& Found,
               const std::atomic<bool>* Cancel = nullptr, const TCheckLimits& Limits = {});

// What a document is checked as: a page (CheckHtml), a stylesheet (its CSS),
// a script or a module (its syntax); the last three by the script worker
// (CssCheck.h).
enum class TCheckedAs { Html, Stylesheet, Script, Module };
bool CheckDocument(TCheckedAs As, std::string Text, const std::string& Path, std::vector<TProblem>& Found,
                   const std::atomic<bool>* Cancel = nullptr, const TCheckLimits& Limits = {});

// The checker the check starts: beside the program (TidyCheck.h), unless a
// program of the build tree said where it is instead.
std::string CheckerProgram();
void SetCheckerProgram(std::string Path);

// CheckHtml on a thread of its own. Only the copy of the text is made on
// the caller's thread; Done is called there, after the check, unless it was
// cancelled or another Start came first. Nothing here waits for a check:
// one cancelled, or left running when the object goes, ends on its own (its
// checker killed; a look at a file that does not answer ends when the file
// system does) and its result is dropped.
class TProblemCheck : public QObject {
public:
    explicit TProblemCheck(QObject* Parent = nullptr);
    ~TProblemCheck() override;

    // A frame of another kind than a page says what its text is checked as.
    void Start(std::string Text, std::string Path, std::function<void(std::vector<TProblem>)> Done,
               TCheckedAs As = TCheckedAs::Html);
    void Cancel();
    bool Running() const { return FJob != nullptr; }
    // For the checks started after.
    void SetLimits(const TCheckLimits& Limits) { FLimits = Limits; }

private:
    struct TJob;
    struct TOwner;
    void Finished(const std::shared_ptr<TJob>& Job);

    std::shared_ptr<TJob> FJob;
    std::function<void(std::vector<TProblem>)> FDone;
    // Shared with every check's thread: where to hand its result, while
    // this object is there.
    std::shared_ptr<TOwner> FOwner;
    TCheckLimits FLimits;
};

} // namespace Orvane
