#include "frames/html/LivePatch.h"

#include <QFile>

#include <algorithm>
#include <string>

namespace Orvane::Html {

bool Patchable(std::string_view Bytes)
{
    if (Bytes.find('\0') != std::string_view::npos) return false;
    std::string Lower(Bytes);
    std::transform(Lower.begin(), Lower.end(), Lower.begin(),
                   [](char C) { return C >= 'A' && C <= 'Z' ? char(C + 32) : C; });
    // Words that merely hold "script" (a description, a transcript) are
    // words.
    for (const std::string_view Word :
         {"<script", "<noscript", "javascript:", "http-equiv", "<base", "<frameset", "shadowroot"})
        if (Lower.find(Word) != std::string::npos) return false;
    // An event handler's attribute: on<letters>= after a space, a slash or
    // a quote. Words in the text that look like one only cost a load.
    for (size_t At = Lower.find("on"); At != std::string::npos; At = Lower.find("on", At + 2)) {
        if (At == 0 || std::string_view(" \t\n\r\f/\"'").find(Lower[At - 1]) == std::string_view::npos) continue;
        size_t End = At + 2;
        while (End < Lower.size() && Lower[End] >= 'a' && Lower[End] <= 'z') ++End;
        if (End == At + 2) continue;
        while (End < Lower.size() && std::string_view(" \t\n\r\f").find(Lower[End]) != std::string_view::npos) ++End;
        if (End < Lower.size() && Lower[End] == '=') return false;
    }
    return true;
}

QString ScriptFreeFunction()
{
    // Read once: the page asks for it at every document it is given. A
    // program built without it patches nothing: the page's check fails, and
    // every version is loaded.
    static const QString Source = [] {
        QFile File(QStringLiteral(":/html/ScriptFree.js"));
        return File.open(QIODevice::ReadOnly) ? QString::fromUtf8(File.readAll()) : QString();
    }();
    return Source;
}

QString StartTagsFunction()
{
    static const QString Source = [] {
        QFile File(QStringLiteral(":/html/StartTags.js"));
        return File.open(QIODevice::ReadOnly) ? QString::fromUtf8(File.readAll()) : QString();
    }();
    return Source;
}

namespace {

class THtmlPatchRules final : public TLivePatchRules {
public:
    bool Patchable(std::string_view Bytes) const override { return Html::Patchable(Bytes); }
    QString ScriptFreeFunction() const override { return Html::ScriptFreeFunction(); }
    QString StartTagsFunction() const override { return Html::StartTagsFunction(); }
};

} // namespace

const TLivePatchRules& LivePatchRules()
{
    static const THtmlPatchRules Rules;
    return Rules;
}

} // namespace Orvane::Html
