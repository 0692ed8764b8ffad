// The check of an HTML page as saved: its markup through HTML Tidy, less
// what Tidy gets wrong of HTML5, and the local files it names that are not
// there. Reads the bytes it is given and the folders the page names;
// changes nothing.
#pragma once

#include "frames/FFrame.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Orvane {

// A larger page is not checked.
constexpr size_t ProblemCheckLimit = 16u << 20;
// No more problems are listed than this (the rest are counted): a list of
// thousands helps no one, and making it would hold the window.
constexpr size_t ProblemListLimit = 1000;

// Checks Text, the page saved at Path (absolute), in UTF-8. Returns false,
// with Found as far as it got, when Cancel was set before the end.
bool CheckHtml(std::string Text, const std::string& Path, std::vector<TProblem>& Found,
               const std::atomic<bool>* Cancel = nullptr);

// CheckHtml on a thread of its own. Only the copy of the text is made on
// the caller's thread; Done is called there, after the check, unless it was
// cancelled or another Start came first.
class TProblemCheck : public QObject {
public:
    explicit TProblemCheck(QObject* Parent = nullptr);
    ~TProblemCheck() override;

    void Start(std::string Text, std::string Path, std::function<void(std::vector<TProblem>)> Done);
    void Cancel();
    bool Running() const { return FJob != nullptr; }

private:
    struct TJob;
    void Finished(const std::shared_ptr<TJob>& Job);
    void JoinEnded();

    std::shared_ptr<TJob> FJob;
    // Threads of cancelled checks, which end soon after: joined once ended,
    // never waited for on the window's thread but at the end.
    std::vector<std::pair<std::shared_ptr<TJob>, std::thread>> FEnding;
    std::thread FThread;
};

} // namespace Orvane
