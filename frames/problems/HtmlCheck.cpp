#include "frames/problems/HtmlCheck.h"

#include "files/SysSeam.h"
#include "files/Utf8.h"
#include "frames/problems/Checker.h"
#include "frames/problems/CssCheck.h"
#include "frames/html/HtmlNames.h"
#include "frames/html/Links.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMetaObject>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <set>
#include <thread>
#include <unordered_map>
#include <vector>
#include <string_view>
#include <sys/stat.h>

namespace Orvane {

namespace {

std::mutex CheckerLock;
std::string& CheckerSet()
{
    static std::string Path;
    return Path;
}

bool KnownElement(std::string_view Name)
{
    // The names table the tag tools read; sorted here once, as the check's
    // thread may be the first to ask. Never destroyed: a check's thread may
    // still run while the program ends.
    static const std::vector<std::string_view>& Sorted = *[] {
        auto* V = new std::vector<std::string_view>(Html::ElementNames());
        std::sort(V->begin(), V->end());
        return V;
    }();
    std::string Lower(Name);
    std::transform(Lower.begin(), Lower.end(), Lower.begin(), [](unsigned char C) { return char(std::tolower(C)); });
    return std::binary_search(Sorted.begin(), Sorted.end(), std::string_view(Lower));
}

bool StartsWithNoCase(const std::string& T, size_t At, const char* What)
{
    const size_t N = std::strlen(What);
    if (At + N > T.size()) return false;
    for (size_t I = 0; I < N; ++I)
        if (std::tolower(static_cast<unsigned char>(T[At + I])) != What[I]) return false;
    return true;
}

// Where a tag of Name (lower case) starts at At: "<name" then a character
// that ends a tag's name.
bool TagAt(const std::string& T, size_t At, const char* Name, bool Closing)
{
    size_t I = At;
    if (T[I] != '<') return false;
    ++I;
    if (Closing) {
        if (I >= T.size() || T[I] != '/') return false;
        ++I;
    }
    if (!StartsWithNoCase(T, I, Name)) return false;
    I += std::strlen(Name);
    return I >= T.size() || std::strchr(" \t\r\n\f/>", T[I]);
}

size_t FindClosing(const std::string& T, size_t From, const char* Name)
{
    for (size_t I = T.find('<', From); I != std::string::npos; I = T.find('<', I + 1))
        if (TagAt(T, I, Name, true)) return I;
    return std::string::npos;
}

// Tidy parses a template's content as if it stood where the template does
// (a row in a template in a list is "discarding unexpected <tr>", and what
// follows it goes wrong too); a browser keeps it apart, inert. So each
// template, content and all, is left out: its characters become spaces
// (one for each character, line breaks kept), which leaves every other
// place on its line and column.
std::string WithoutTemplates(const std::string& T)
{
    std::string Out;
    size_t Copied = 0;
    auto Blank = [&](size_t From, size_t To) {
        Out.append(T, Copied, From - Copied);
        for (size_t I = From; I < To; ++I) {
            const unsigned char C = static_cast<unsigned char>(T[I]);
            if (C == '\r' || C == '\n')
                Out += char(C);
            else if (!Utf8Trail(C))
                Out += ' ';
        }
        Copied = To;
    };
    size_t I = T.find('<');
    while (I != std::string::npos) {
        size_t Next = I + 1;
        if (T.compare(I, 4, "<!--") == 0) {
            const size_t End = T.find("-->", I + 4);
            Next = End == std::string::npos ? T.size() : End + 3;
        } else if (TagAt(T, I, "script", false) || TagAt(T, I, "style", false) || TagAt(T, I, "textarea", false)) {
            const char* Name = TagAt(T, I, "script", false)  ? "script"
                               : TagAt(T, I, "style", false) ? "style"
                                                             : "textarea";
            const size_t End = FindClosing(T, I + 1, Name);
            Next = End == std::string::npos ? T.size() : End + 1;
        } else if (TagAt(T, I, "template", false)) {
            int Depth = 1;
            size_t J = I + 1, End = T.size();
            for (J = T.find('<', J); J != std::string::npos; J = T.find('<', J + 1)) {
                if (TagAt(T, J, "template", false)) ++Depth;
                if (TagAt(T, J, "template", true) && --Depth == 0) {
                    const size_t Gt = T.find('>', J);
                    End = Gt == std::string::npos ? T.size() : Gt + 1;
                    break;
                }
            }
            Blank(I, End);
            Next = End;
        }
        if (Next >= T.size()) break;
        I = T.find('<', Next);
    }
    if (Copied == 0) return T;
    Out.append(T, Copied, std::string::npos);
    return Out;
}

// What is collected while Tidy runs.
struct TFindings {
    std::vector<TProblem>* Found;
    // Values that may name files, copied out of Tidy's document.
    struct TValue {
        std::string Element, Attribute, Value;
        int Line, Column;
    };
    std::vector<TValue> Values;
    std::set<std::string> UnknownKnown; // standard elements Tidy does not know
    bool HasBase = false;
    size_t Beyond = 0; // problems past ProblemListLimit, counted only

    bool Full()
    {
        if (Found->size() < ProblemListLimit) return false;
        ++Beyond;
        return true;
    }
};

std::string Lower(const char* S)
{
    std::string L = S ? S : "";
    std::transform(L.begin(), L.end(), L.begin(), [](unsigned char C) { return char(std::tolower(C)); });
    // Tidy gives some names in angle brackets.
    if (L.size() > 2 && L.front() == '<' && L.back() == '>') L = L.substr(1, L.size() - 2);
    return L;
}

void TidyMessageHeard(void* Context, const TTidyMessage& M)
{
    auto& F = *static_cast<TFindings*>(Context);
    TProblemKind Kind;
    // 351 warning, 353 accessibility, 354 error, 355 bad document, 356 fatal;
    // information (350), configuration and Tidy's summaries are not about
    // the page.
    switch (M.Level) {
    case 351:
    case 353:
        Kind = TProblemKind::Warning;
        break;
    case 354:
    case 355:
    case 356:
        Kind = TProblemKind::Error;
        break;
    default:
        return;
    }
    const std::string Key = M.Key ? M.Key : "";
    const std::string Tag = Lower(M.Tag);
    // HTML5 lets a page leave out these start tags; Tidy says it put them in.
    if (Key == "INSERTING_TAG" && (Tag == "html" || Tag == "head" || Tag == "body" || Tag == "tbody")) return;
    // Elements of HTML5 newer than Tidy: not unknown, and their tags are not
    // unexpected.
    if (Key == "UNKNOWN_ELEMENT" && KnownElement(Tag)) {
        F.UnknownKnown.insert(Tag);
        return;
    }
    // An autonomous custom element (a name with a hyphen) is HTML5's own.
    if (Key == "ELEMENT_VERS_MISMATCH_ERROR" && Tag.find('-') != std::string::npos) return;
    if (Key == "DISCARDING_UNEXPECTED" && F.UnknownKnown.count(Tag.size() > 1 && Tag[0] == '/' ? Tag.substr(1) : Tag))
        return;
    if (F.Full()) return;
    TProblem P;
    P.Kind = Kind;
    P.Line = std::max(M.Line, 0);
    P.Column = std::max(M.Column, 0);
    P.Message = M.Text ? M.Text : "";
    F.Found->push_back(std::move(P));
}

void TidyValueHeard(void* Context, const TTidyValue& V)
{
    auto& F = *static_cast<TFindings*>(Context);
    if (std::strcmp(V.Element, "base") == 0 && std::strcmp(V.Attribute, "href") == 0) {
        F.HasBase = true;
        return;
    }
    F.Values.push_back({V.Element, V.Attribute, V.Value, V.Line, V.Column});
}

void CheckReferences(TFindings& F, const std::string& Path, const std::atomic<bool>* Cancel)
{
    const size_t Slash = Path.rfind('/');
    const std::string Folder = Slash == std::string::npos ? std::string("./") : Path.substr(0, Slash + 1);
    // A page names the same few files again and again: each is looked at
    // once.
    std::unordered_map<std::string, bool> There;
    for (size_t N = 0; N < F.Values.size(); ++N) {
        const TFindings::TValue& V = F.Values[N];
        const std::string& Value = V.Value;
        // In a style element's text, the place of each url(), counted on
        // from the one before: the text may hold a great many.
        size_t Counted = 0;
        int Line = V.Line, Column = V.Column;
        for (const Html::TReference& R : Html::ReferencesIn(V.Attribute, Value)) {
            if (Cancel && Cancel->load(std::memory_order_relaxed)) return;
            const std::string& Reference = R.Text;
            const size_t At = R.At;
            const std::string Target = Html::LocalTarget(Reference, Folder, F.HasBase);
            if (Target.empty()) continue;
            auto Seen = There.find(Target);
            if (Seen == There.end()) {
                struct stat St;
                Seen = There.emplace(Target, Sys::Stat(Target.c_str(), &St) == 0).first;
            }
            if (Seen->second || F.Full()) continue;
            TProblem P;
            P.Kind = TProblemKind::Warning;
            P.Line = V.Line;
            P.Column = V.Column;
            if (V.Attribute.empty()) {
                for (; Counted < At; ++Counted) {
                    const auto C = static_cast<unsigned char>(Value[Counted]);
                    if (C == '\n') {
                        ++Line;
                        Column = 1;
                    } else if (!Utf8Trail(C)) {
                        ++Column;
                    }
                }
                P.Line = Line;
                P.Column = Column;
            }
            P.Message = "Missing file " + Reference;
            F.Found->push_back(std::move(P));
        }
    }
}

} // namespace

std::string CheckerProgram()
{
    {
        std::lock_guard<std::mutex> Hold(CheckerLock);
        if (!CheckerSet().empty()) return CheckerSet();
    }
    return QFile::encodeName(QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1String(CheckerPath)))
        .toStdString();
}

void SetCheckerProgram(std::string Path)
{
    std::lock_guard<std::mutex> Hold(CheckerLock);
    CheckerSet() = std::move(Path);
}

namespace {

TScriptLimits ScriptLimits(const TCheckLimits& Limits)
{
    TScriptLimits L;
    L.Time = Limits.Time;
    L.Memory = Limits.Memory;
    return L;
}

bool Check(std::string Text, const std::string& Path, const std::string& Program, std::vector<TProblem>& Found,
           const std::atomic<bool>* Cancel, const TCheckLimits& Limits)
{
    if (Text.size() > ProblemCheckLimit) {
        Found.push_back({TProblemKind::Warning, 0, 0, "The document is larger than 16 MB and was not checked", {}});
        return true;
    }
    const std::string Checked = WithoutTemplates(Text);
    Text.clear();
    TFindings F;
    F.Found = &Found;
    TTidyReport Report;
    Report.Context = &F;
    Report.Message = TidyMessageHeard;
    Report.Value = TidyValueHeard;
    Report.Cancel = Cancel;
    std::string Why;
    switch (RunChecker(Program, Checked, Limits, Report, Why)) {
    case TCheckerEnd::Cancelled:
        return false;
    case TCheckerEnd::NotStarted:
        Found.assign(1, {TProblemKind::Error, 0, 0, "The markup could not be checked: " + Why, {}});
        return true;
    case TCheckerEnd::Stopped:
        // What Tidy said before it stopped is not the page's whole story,
        // and the files are those of a tree it did not finish.
        Found.assign(1, {TProblemKind::Error, 0, 0, "The check stopped: " + Why, {}});
        return true;
    case TCheckerEnd::Failed:
        Found.push_back({TProblemKind::Error, 0, 0, "The markup could not be checked: HTML Tidy failed", {}});
        break;
    case TCheckerEnd::Done:
        break;
    }
    CheckReferences(F, Path, Cancel);
    if (Cancel && Cancel->load()) return false;
    // The page's CSS, by the script worker; what it cannot check is one row.
    TScriptCheckRoom Room;
    Room.Room = Found.size() < ProblemListLimit ? ProblemListLimit - Found.size() : 0;
    if (!CheckPageCss(Checked, Found, Cancel, ScriptLimits(Limits), &Room)) return false;
    F.Beyond += Room.Beyond;
    std::stable_sort(Found.begin(), Found.end(), [](const TProblem& A, const TProblem& B) {
        return A.Line != B.Line ? A.Line < B.Line : A.Column < B.Column;
    });
    if (F.Beyond)
        Found.push_back({TProblemKind::Warning,
                         0,
                         0,
                         std::to_string(F.Beyond) + " more problems are not listed; the first " +
                             std::to_string(ProblemListLimit) + " are",
                         {}});
    return true;
}

} // namespace

bool CheckHtml(std::string Text, const std::string& Path, std::vector<TProblem>& Found, const std::atomic<bool>* Cancel,
               const TCheckLimits& Limits)
{
    return Check(std::move(Text), Path, CheckerProgram(), Found, Cancel, Limits);
}

namespace {

bool CheckAs(TCheckedAs As, std::string Text, const std::string& Path, const std::string& Program,
             std::vector<TProblem>& Found, const std::atomic<bool>* Cancel, const TCheckLimits& Limits)
{
    if (As == TCheckedAs::Html) return Check(std::move(Text), Path, Program, Found, Cancel, Limits);
    if (Text.size() > ProblemCheckLimit) {
        Found.push_back({TProblemKind::Warning, 0, 0, "The document is larger than 16 MB and was not checked", {}});
        return true;
    }
    if (As == TCheckedAs::Stylesheet) {
        TScriptCheckRoom Room;
        Room.Room = ProblemListLimit;
        if (!CheckStylesheet(Text, Found, Cancel, ScriptLimits(Limits), &Room)) return false;
        if (Room.Beyond)
            Found.push_back({TProblemKind::Warning,
                             0,
                             0,
                             std::to_string(Room.Beyond) + " more problems are not listed; the first " +
                                 std::to_string(ProblemListLimit) + " are",
                             {}});
        return true;
    }
    return CheckScript(Text, As == TCheckedAs::Module, Found, Cancel, ScriptLimits(Limits));
}

} // namespace

bool CheckDocument(TCheckedAs As, std::string Text, const std::string& Path, std::vector<TProblem>& Found,
                   const std::atomic<bool>* Cancel, const TCheckLimits& Limits)
{
    return CheckAs(As, std::move(Text), Path, CheckerProgram(), Found, Cancel, Limits);
}

struct TProblemCheck::TJob {
    std::atomic<bool> Cancel{false};
    TCheckedAs As = TCheckedAs::Html;
    std::string Text, Path, Program;
    TCheckLimits Limits;
    std::vector<TProblem> Found;
    bool Complete = false;
};

struct TProblemCheck::TOwner {
    std::mutex Lock;
    TProblemCheck* Check = nullptr;
};

TProblemCheck::TProblemCheck(QObject* Parent) : QObject(Parent), FOwner(std::make_shared<TOwner>())
{
    FOwner->Check = this;
}

TProblemCheck::~TProblemCheck()
{
    Cancel();
    // The threads still running hand their results to no one; none is
    // waited for.
    std::lock_guard<std::mutex> Hold(FOwner->Lock);
    FOwner->Check = nullptr;
}

void TProblemCheck::Start(std::string Text, std::string Path, std::function<void(std::vector<TProblem>)> Done,
                          TCheckedAs As)
{
    Cancel();
    auto Job = std::make_shared<TJob>();
    Job->As = As;
    Job->Text = std::move(Text);
    Job->Path = std::move(Path);
    Job->Program = CheckerProgram();
    Job->Limits = FLimits;
    FJob = Job;
    FDone = std::move(Done);
    // The thread keeps its job, and the owner's cell, as long as it runs:
    // it may outlive this object, which it then leaves alone.
    std::thread([Job, Owner = FOwner] {
        Job->Complete =
            CheckAs(Job->As, std::move(Job->Text), Job->Path, Job->Program, Job->Found, &Job->Cancel, Job->Limits);
        std::lock_guard<std::mutex> Hold(Owner->Lock);
        // Posted while the object cannot go; a call posted to an object
        // that goes before it runs is dropped with it.
        if (TProblemCheck* To = Owner->Check)
            QMetaObject::invokeMethod(
                To, [To, Job] { To->Finished(Job); }, Qt::QueuedConnection);
    }).detach();
}

void TProblemCheck::Cancel()
{
    if (!FJob) return;
    FJob->Cancel = true;
    FJob.reset();
    FDone = nullptr;
}

void TProblemCheck::Finished(const std::shared_ptr<TJob>& Job)
{
    if (Job != FJob) return;
    FJob.reset();
    auto Done = std::move(FDone);
    FDone = nullptr;
    if (Job->Complete && !Job->Cancel && Done) Done(std::move(Job->Found));
}

} // namespace Orvane
