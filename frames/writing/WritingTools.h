// Writing help on a text editor of any kind of document: the abbreviation
// before the caret expanded into markup or CSS by emmet, and the document
// (or the lines of the selection) re-indented by js-beautify. Both run in
// the script worker (frames/script/ScriptWorker.h), never in the editor's
// process; the editor only puts in what comes back, and a formatting that
// would change more than whitespace is not put in at all.
#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Orvane {

class TMemo;

// The language of the text at a place.
enum class TWritingSyntax { None, Html, Css, CssDeclarations, Js };

// What a place of the text is: its language, where the piece of it that
// language holds begins (a style element's text, a style attribute's
// value; -1: anywhere on the line), or why nothing expands there.
struct TWritingPlace {
    TWritingSyntax Syntax = TWritingSyntax::None;
    long From = -1;
    std::string Why;
};

// The document's indentation step, as its lines show it: a tab if most
// indented lines begin with one, else the smallest step between a line's
// spaces and the next's; else two spaces.
std::string IndentStep(std::string_view Text);
// The same bytes but for ASCII whitespace (space, tab, CR, LF, FF, VT).
bool SameButWhitespace(std::string_view A, std::string_view B);
// Where a place in Before is in After, which differs from it only in
// whitespace: after as many other bytes, and before the next of them when
// it was just before one.
size_t MapPlace(std::string_view Before, size_t Place, std::string_view After);
// Text's LF line breaks as Break ("\r\n" or "\n"), each new line begun
// with Indent; Places (offsets into Text) moved with their text.
std::string WithBreaks(std::string_view Text, std::string_view Break, std::string_view Indent,
                       std::initializer_list<size_t*> Places);

class TWritingTools : public QObject {
    Q_OBJECT

public:
    // Kind: the document's own language, which Format document formats in
    // and which holds everywhere unless PlaceOf says otherwise.
    TWritingTools(TMemo* Memo, TWritingSyntax Kind);
    ~TWritingTools() override;

    // What the text is at Position (the byte before the caret); by
    // default the document's kind everywhere.
    std::function<TWritingPlace(long Position)> PlaceOf;
    // Told what the user should know (the frame's hint panel).
    std::function<void(const QString&)> Notice;
    // Asked before a document over AskAbove is formatted; true to go on.
    std::function<bool(const QString&)> Ask;
    // Tab is another tool's first (an open suggestion list).
    std::function<bool()> TabTaken;
    // A bare name is an abbreviation for Tab only when it names something
    // (an element of HTML); a command expands any.
    std::function<bool(std::string_view)> KnownName;

    // The abbreviation that ends before the caret replaced by its
    // expansion, as one step to undo, the caret at the first place to type
    // in it; false, with the reason told, when there is none.
    bool ExpandAbbreviation();
    // Tab expands an abbreviation before the caret, and otherwise goes on
    // to whatever Tab does.
    void SetExpandWithTab(bool On) { FExpandWithTab = On; }
    bool ExpandWithTab() const { return FExpandWithTab; }

    // Formats the document, or the whole lines of the selection, in the
    // worker; the answer is put in later (FormatEnded), as one step to
    // undo, unless the text changed meanwhile.
    void Format(bool Selection);
    bool Formatting() const { return FJob != nullptr; }
    void CancelFormat();
    static constexpr size_t AskAbove = size_t(2) << 20;

    // The longest wait for an expansion, the worker's start included.
    static constexpr int ExpandWaitMs = 3000;

Q_SIGNALS:
    // A formatting ended: put in (Applied), or not (told why, or cancelled).
    void FormatEnded(bool Applied);

protected:
    bool eventFilter(QObject* Watched, QEvent* E) override;

private:
    struct TJob;
    TMemo* FMemo;
    TWritingSyntax FKind;
    bool FExpandWithTab = false;
    std::shared_ptr<TJob> FJob;
    bool Expand(bool ByTab);
    void Told(const QString& Text);
    void MemoChange();
    void FormatAnswered(const std::shared_ptr<TJob>& Job);
    std::string LineBreak() const;
};

} // namespace Orvane
