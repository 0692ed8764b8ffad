// What the HTML frame's editor knows of tags: the tag at the caret and its
// partner marked, the commands that go to the partner or select an element,
// and, as the user chooses, end tags closed while typing.
#pragma once

#include "frames/html/Suggest.h"
#include "frames/html/TagScanner.h"

#include <QObject>

class QKeyEvent;

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

class TMemo;
class TSuggester;
class TSuggestList;

namespace Html {

class TTagTools : public QObject {
    Q_OBJECT

public:
    explicit TTagTools(TMemo* Memo);
    ~TTagTools() override;

    // The caret to the partner's name; nothing when it has none.
    void GoToMatchingTag();
    // Selects the element around the selection (the caret), or the one
    // around that when the selection is an element already.
    void SelectElement();

    // Typing '>' at a start tag's end adds its end tag, "</" completes the
    // innermost open element's, and an edited start tag's name is followed
    // by its end tag's. An end tag the user types goes over the one added
    // after the caret (while the caret stays in its element) or the one
    // "</" completed, as far as the keys spell it; a key that does not
    // puts back what they went over and is typed there.
    void SetCloseTags(bool On)
    {
        FCloseTags = On;
        ForgetOwnEndTags();
    }
    bool CloseTags() const { return FCloseTags; }

    // Suggestions open by themselves while typing; Ctrl+Space (Suggest)
    // opens them always. Inside CSS (a <style>'s content, a style=""
    // value) they are CSS's, elsewhere HTML's.
    void SetSuggestAsYouType(bool On);
    void Suggest();
    // The folder of the document, whose files links may name.
    void SetFolder(std::function<std::string()> Folder) { FFolder = std::move(Folder); }
    TSuggestList* SuggestList() const;
    void CloseSuggestions();

    // Ctrl+Shift+[ and Ctrl+Shift+] fold and open the element at the caret
    // (the editor's folding shows the margin).
    void SetFoldKeys(bool On) { FFoldKeys = On; }
    // Tab and Shift+Tab indent and outdent the lines of the selection, and
    // Enter keeps the line's indentation (one more after a start tag of an
    // element left open), instead of Tab moving the focus; an end tag begun
    // at a line's start takes the indentation of its start tag's line.
    void SetTabIndents(bool On) { FTabIndents = On; }
    // The document's indentation, as its lines show it; else two spaces.
    std::string IndentUnit();

    // How far past a start tag the marks look for its end: a key's time on
    // a large document (an end further away is not marked either way; the
    // commands look to the text's end).
    static constexpr long MarkReach = 64L * 1024;

    // The indicators that mark the pair and a tag alone.
    static constexpr int PairIndicator = 20, AloneIndicator = 21;

    TTagScanner& Scanner() { return FScanner; }
    std::string_view Text();

protected:
    bool eventFilter(QObject* Watched, QEvent* E) override;

private:
    TMemo* FMemo;
    TTagScanner FScanner;
    void* FDocument = nullptr;
    bool FCloseTags = false;
    // The names marked now.
    struct TMarked {
        long Tag = -1, TagEnd = -1, Partner = -1, PartnerEnd = -1;
        bool operator==(const TMarked& O) const
        {
            return Tag == O.Tag && TagEnd == O.TagEnd && Partner == O.Partner && PartnerEnd == O.PartnerEnd;
        }
    } FMarked;
    long FMarkedLength = -1;
    // A start tag's name being edited, and its end tag's, before the edit.
    struct {
        bool Active = false;
        std::string Name;
        long NameStart = -1, EndNameStart = -1;
    } FRename;
    // The pair the last rename left, so that the next key in the same name
    // need not look for its end tag again.
    struct {
        std::string Name;
        long NameStart = -1, EndNameStart = -1;
    } FRenameKept;
    bool FInKey = false;
    // The end tags that '>' put after the caret, while the caret stays
    // between the start tag (From) and them.
    struct TOwnEndTag {
        long From = -1, Start = -1;
        std::string Text; // "</name>"
    };
    std::vector<TOwnEndTag> FOwnEndTags;
    // An end tag the user's keys are going over: Text at Start, of which
    // Typed characters are typed. Either one of the above (the caret at
    // Start + Typed; From kept), or the name and '>' that "</" completed
    // (the caret after them).
    struct {
        bool Active = false;
        long Start = -1, From = -1;
        std::string Text;
        size_t Typed = 0;
        bool CaretAfter = false;
    } FOver;
    void ForgetOwnEndTags();
    void TextModified(long Position, int Type, long Length);
    void KeepOwnEndTags(long Caret);
    bool OverHolds(long Caret);
    void GoOver();
    void PutBackOver();
    void GoOverOwnEndTag(size_t Index);
    // The element an end tag begun at Lt ('<') would end: the innermost open.
    bool EndsAt(long Lt, TTag& StartTag);
    // The line of Lt, when only blanks come before Lt, to the indentation
    // of the line of StartTag.
    void Reindent(long Lt, long StartTag);
    bool FFoldKeys = false, FTabIndents = false;
    bool IndentKey(QKeyEvent* Key);
    void Indent(bool Out);
    void NewLine(QKeyEvent* Key);
    std::function<std::string()> FFolder;
    TSuggester* FSuggester;
    // What the caret's place suggests: CSS's inside CSS, else HTML's.
    TSuggestions SuggestionsAt(std::string_view Text, long Caret, bool Asked);
    bool MaySuggest(long Caret) const;

    void CheckDocument();
    void TextChanging(int Position);
    void MarkMatch();
    bool NearTagName(long Caret) const;
    void SetIndicatorLooks();
    // After a typed '>' or '/': the end tag it calls for.
    void Typed(char C);
    void BeginRename();
    void FinishRename();
};

} // namespace Html
} // namespace Orvane
