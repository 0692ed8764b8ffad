/*
 * Helps with writing HTML in a TMemo: marks the tag at the caret with its partner, renames and
 * adds end tags, indents lines and lists suggestions. The editor's signals keep the scanner and
 * the marks up to date, while eventFilter catches the keys. A key that needs more than the
 * editor's own step is sent on from inside the filter, with the pair looked up before it and the
 * end tag written after it. FScanner is shared, and what it remembers holds for one document, so
 * the text handed to it comes from Text(), which checks the document first. Offsets are bytes.
 */
#include "frames/html/TagTools.h"

#include "frames/html/SuggestList.h"
#include "platform/editor/Memo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPalette>

#include <cstdlib>

namespace Orvane::Html {

namespace {

using S = QsciScintillaBase;

// Scintilla wants the red in the lowest byte: red 255, green 128, blue 0 gives 0x0080FF.
long Rgb(const QColor& C)
{
    return long(C.red()) | (long(C.green()) << 8) | (long(C.blue()) << 16);
}

// Bytes from 0x80 up count as part of a name, so a UTF-8 letter is not cut in two. The cast
// matters where char is signed, as such bytes would compare as negative there.
bool NameChar(char C)
{
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '-' || C == '_' ||
           C == ':' || C == '.' || static_cast<unsigned char>(C) >= 0x80;
}

} // namespace

// The memo is the QObject parent and deletes this object along with itself.
TTagTools::TTagTools(TMemo* Memo) : QObject(Memo), FMemo(Memo)
{
    SetIndicatorLooks();
    connect(Memo, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int Position, int Type, const char*, int, int, int, int, int, int, int) {
                // Told before the edit, while offsets still fit the old text, so the scanner has
                // forgotten what lies past Position by the time the new text is read.
                if (Type & (S::SC_MOD_BEFOREINSERT | S::SC_MOD_BEFOREDELETE)) TextChanging(Position);
            });
    connect(Memo, &TMemo::UpdateUI, this, [this] {
        MarkMatch();
        if (FList && FList->isVisible()) RefreshSuggestions();
    });
    Memo->installEventFilter(this);
}

TTagTools::~TTagTools() = default;

// The view points into the editor's own buffer and holds until the next edit, so callers copy what
// they need into a std::string before they insert or replace.
std::string_view TTagTools::Text()
{
    CheckDocument();
    return {FMemo->CharacterPointer(), FMemo->TextLength()};
}

void TTagTools::CheckDocument()
{
    // A load or a new document replaces the editor's document whole,
    // without an edit to tell of it.
    void* Document = reinterpret_cast<void*>(FMemo->SendScintilla(S::SCI_GETDOCPOINTER));
    if (Document == FDocument) return;
    FDocument = Document;
    FScanner.Reset();
    FMarked = TMarked();
    // No text has this length, so MarkMatch cannot take the new document's marks for already
    // drawn.
    FMarkedLength = -1;
}

void TTagTools::TextChanging(int Position)
{
    FScanner.Changed(Position);
    // The pair kept from the last rename holds while only its names change.
    const auto& K = FRenameKept;
    // One more than the name, so typing just after it still counts: "div" at 1 keeps the pair for
    // edits at 1 to 5. The 64 bytes around the end name take in FinishRename's own edit, which
    // falls off the kept place by the change in length. BeginRename compares both names again
    // before it uses the pair.
    const long Length = long(K.Name.size()) + 1;
    if (K.NameStart >= 0 && !(Position >= K.NameStart && Position <= K.NameStart + Length) &&
        std::abs(Position - K.EndNameStart) > 64)
        FRenameKept.NameStart = -1;
}

// Run again at each palette change, since the colours are handed over as fixed numbers and would
// otherwise stay those of the old theme.
void TTagTools::SetIndicatorLooks()
{
    // The selection's colour, which the palette makes readable on the
    // text's background in light and dark themes alike: a pair as a light
    // box behind the names, a tag alone underlined with a squiggle.
    const QColor Colour = FMemo->palette().color(QPalette::Active, QPalette::Highlight);
    FMemo->SendScintilla(S::SCI_INDICSETSTYLE, PairIndicator, long(S::INDIC_ROUNDBOX));
    FMemo->SendScintilla(S::SCI_INDICSETFORE, PairIndicator, Rgb(Colour));
    // Alpha goes from 0 to 255: a faint fill under a much stronger outline.
    FMemo->SendScintilla(S::SCI_INDICSETALPHA, PairIndicator, 70L);
    FMemo->SendScintilla(S::SCI_INDICSETOUTLINEALPHA, PairIndicator, 200L);
    FMemo->SendScintilla(S::SCI_INDICSETUNDER, PairIndicator, 1L);
    FMemo->SendScintilla(S::SCI_INDICSETSTYLE, AloneIndicator, long(S::INDIC_SQUIGGLE));
    FMemo->SendScintilla(S::SCI_INDICSETFORE, AloneIndicator, Rgb(Colour));
}

// Walks back over name characters to what stands before them. With "</div" and the caret at 5 it
// stops at 2, finds the '/' and then the '<' at 0. A name longer than 256 bytes ends the walk
// inside itself and counts as no tag.
bool TTagTools::NearTagName(long Caret) const
{
    // Asked at every caret move: a look at the few bytes before the caret
    // first, without making the whole text contiguous.
    long At = Caret;
    while (At > 0 && Caret - At < 256 && NameChar(char(FMemo->SendScintilla(S::SCI_GETCHARAT, At - 1)))) --At;
    const char Before = char(FMemo->SendScintilla(S::SCI_GETCHARAT, At - 1));
    return Before == '<' || (Before == '/' && FMemo->SendScintilla(S::SCI_GETCHARAT, At - 2) == '<');
}

void TTagTools::MarkMatch()
{
    const long Caret = FMemo->SendScintilla(S::SCI_GETCURRENTPOS);
    // With no marks drawn and no tag near there is nothing to do. When marks are drawn the method
    // must go on, so that they are cleared once the caret leaves.
    if (FMarked.Tag < 0 && !NearTagName(Caret)) return;
    const std::string_view T = Text();
    TTagScanner::TMatch Match;
    TMarked Now;
    // A search that stopped at MarkReach leaves Known false, and then nothing is marked: a tag
    // whose end is merely far away must not get the squiggle of one that stands alone.
    if (NearTagName(Caret) && FScanner.MatchAt(T, Caret, Match, MarkReach) && Match.Known) {
        Now.Tag = Match.Tag.Start;
        Now.TagEnd = Match.Tag.NameEnd;
        Now.Partner = Match.HasPartner ? Match.Partner.Start : -1;
        Now.PartnerEnd = Match.HasPartner ? Match.Partner.NameEnd : -1;
    }
    // Equal offsets are not enough: an edit behind the pair leaves them as they were, so the
    // length must agree too before the old marks are kept.
    if (Now == FMarked && FMarkedLength == long(T.size())) return;
    // Indicators are kept as runs: clearing the whole text costs little.
    for (int Indicator : {PairIndicator, AloneIndicator}) {
        // Clearing and filling act on the current indicator, so it has to be chosen before either
        // call.
        FMemo->SendScintilla(S::SCI_SETINDICATORCURRENT, Indicator);
        FMemo->SendScintilla(S::SCI_INDICATORCLEARRANGE, 0L, long(T.size()));
    }
    FMarked = Now;
    FMarkedLength = long(T.size());
    if (Now.Tag < 0) return;
    // Marked: the tags' "<name" and "</name".
    FMemo->SendScintilla(S::SCI_SETINDICATORCURRENT, Now.Partner >= 0 ? PairIndicator : AloneIndicator);
    // Takes a start and a length, not an end: "<div" at 10 has its name end at 14 and fills 4
    // bytes.
    FMemo->SendScintilla(S::SCI_INDICATORFILLRANGE, Now.Tag, Now.TagEnd - Now.Tag);
    if (Now.Partner >= 0) FMemo->SendScintilla(S::SCI_INDICATORFILLRANGE, Now.Partner, Now.PartnerEnd - Now.Partner);
}

// No reach is given here, unlike in MarkMatch, so the partner is looked for up to the text's end.
// With the caret after "di" in "<div" the offset is 2, and it lands after "</di".
void TTagTools::GoToMatchingTag()
{
    TTagScanner::TMatch Match;
    const long Caret = FMemo->SendScintilla(S::SCI_GETCURRENTPOS);
    if (!FScanner.MatchAt(Text(), Caret, Match) || !Match.HasPartner) return;
    // The same place in the partner's name, as far as it goes.
    const long Offset = std::max(0L, Caret - Match.Tag.NameStart);
    FMemo->SendScintilla(S::SCI_GOTOPOS, std::min(Match.Partner.NameStart + Offset, Match.Partner.NameEnd));
}

// Used again, it selects the next element outwards, because ElementAround looks for one larger
// than the range it is given.
void TTagTools::SelectElement()
{
    const long From = FMemo->SendScintilla(S::SCI_GETSELECTIONSTART);
    const long To = FMemo->SendScintilla(S::SCI_GETSELECTIONEND);
    long Start = -1, End = -1;
    if (!FScanner.ElementAround(Text(), From, To, Start, End)) return;
    FMemo->SendScintilla(S::SCI_SETSEL, Start, End);
}

// ---------------------------------------------------------------- typing

bool TTagTools::eventFilter(QObject* Watched, QEvent* E)
{
    if (Watched != FMemo) return false;
    if (E->type() == QEvent::PaletteChange) SetIndicatorLooks();
    if (E->type() == QEvent::FocusOut || E->type() == QEvent::Hide) CloseSuggestions();
    // FInKey is set while a key is being sent on from here. That key passes through this filter a
    // second time and must reach the editor, or it would be sent on without end.
    if (E->type() != QEvent::KeyPress || FInKey) return false;
    auto* Key = static_cast<QKeyEvent*>(E);
    // Suggestions come first, so that Enter takes the chosen item while the list is open instead
    // of starting a new line.
    if (SuggestionKey(Key) || IndentKey(Key)) return true;
    const Qt::KeyboardModifiers Mods = Key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (Mods != Qt::NoModifier) return false;
    const QString Text = Key->text();
    const bool Erase = Key->key() == Qt::Key_Backspace || Key->key() == Qt::Key_Delete;
    // Stays '\0' for text that is not a single ASCII character; such a key can still rename a tag
    // but does not end one.
    const char C = Text.size() == 1 && Text.at(0).unicode() < 0x80 ? char(Text.at(0).unicode()) : '\0';
    const bool Printable = !Text.isEmpty() && Text.at(0).isPrint();
    const bool Listing = FList && FList->isVisible();
    if (!Erase && !Printable) return false;
    // Must come before the key is sent on: the old name and the place of its end tag can be read
    // only while the text is unchanged.
    if (FCloseTags) BeginRename();
    const long Caret = FMemo->SendScintilla(S::SCI_GETCURRENTPOS);
    const bool Ends =
        FCloseTags && (C == '>' || (C == '/' && Caret > 0 && FMemo->SendScintilla(S::SCI_GETCHARAT, Caret - 1) == '<'));
    const bool Closing = FRename.Active || Ends;
    // Other keys keep the editor's own steps to undo, and go their usual
    // way unless the list is to follow them.
    if (!Closing && !Listing && !(FSuggestAsYouType && Printable)) return false;
    FInKey = true;
    // The key, and what it adds, as one step to undo.
    if (Closing) FMemo->SendScintilla(S::SCI_BEGINUNDOACTION);
    QApplication::sendEvent(FMemo, E);
    if (Closing) {
        // Comes before Typed, because it works out the end tag's place from the name's change in
        // length alone, and text that Typed inserts in between would shift it.
        FinishRename();
        if (Ends) Typed(C);
        FMemo->SendScintilla(S::SCI_ENDUNDOACTION);
    }
    FInKey = false;
    if (Listing) {
        // A key that cannot go on with a name closes the list.
        if (!Erase && !FSuggestions.Continues(C))
            CloseSuggestions();
        else
            RefreshSuggestions();
    }
    // A key that closed the list, or found none open, may itself begin something new to suggest,
    // so the place is looked at afresh.
    if (!(FList && FList->isVisible()) && FSuggestAsYouType && Printable) ShowSuggestions(false);
    // The editor has already had the key through sendEvent; passing it on would type it twice.
    return true;
}

bool TTagTools::SuggestionKey(QKeyEvent* Key)
{
    const Qt::KeyboardModifiers Mods = Key->modifiers() & ~Qt::KeypadModifier;
    if (Key->key() == Qt::Key_Space && Mods == Qt::ControlModifier) {
        Suggest();
        return true;
    }
    // From here on the keys belong to an open list. With none, or with a modifier held, they go on
    // to IndentKey and the editor.
    if (!FList || !FList->isVisible() || Mods != Qt::NoModifier) return false;
    switch (Key->key()) {
    case Qt::Key_Escape:
        CloseSuggestions();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        AcceptSuggestion();
        return true;
    default:
        return FList->Move(Key->key());
    }
}

bool TTagTools::IndentKey(QKeyEvent* Key)
{
    const Qt::KeyboardModifiers Mods = Key->modifiers() & ~Qt::KeypadModifier;
    const int K = Key->key();
    // With Shift held the same key may be reported as a bracket or as a brace, so both are
    // accepted.
    if (FFoldKeys && Mods == (Qt::ControlModifier | Qt::ShiftModifier) &&
        (K == Qt::Key_BracketLeft || K == Qt::Key_BraceLeft || K == Qt::Key_BracketRight || K == Qt::Key_BraceRight)) {
        FMemo->FoldAt(FMemo->SendScintilla(S::SCI_GETCURRENTPOS), K == Qt::Key_BracketLeft || K == Qt::Key_BraceLeft);
        return true;
    }
    if (!FTabIndents) return false;
    // Ctrl+Tab and Ctrl+Shift+Tab are left to turn the pages.
    if ((K == Qt::Key_Tab || K == Qt::Key_Backtab) && !(Mods & (Qt::ControlModifier | Qt::AltModifier))) {
        // Shift+Tab may come as Backtab or as Tab with Shift; both take a step out.
        Indent(K == Qt::Key_Backtab || (Mods & Qt::ShiftModifier));
        return true;
    }
    if ((K == Qt::Key_Return || K == Qt::Key_Enter) && Mods == Qt::NoModifier) {
        NewLine(Key);
        return true;
    }
    return false;
}

// Lines indented 0, 2, 4, 4 and 2 change by 2, 2, 0 and 2, which gives two spaces. Blank lines are
// passed over and changes above 8 are ignored as alignment rather than a step. A tie between tabs
// and spaces goes to spaces, and a text with no indentation gets two.
std::string TTagTools::IndentUnit()
{
    // From the first lines that are indented: tabs if most are, else the
    // smallest step between one line's indentation and the next's.
    const long Lines = std::min(FMemo->SendScintilla(S::SCI_GETLINECOUNT), 2000L);
    int Tabs = 0, Spaces = 0, Step = 0;
    long Previous = 0;
    for (long Line = 0; Line < Lines; ++Line) {
        const long Start = FMemo->SendScintilla(S::SCI_POSITIONFROMLINE, Line);
        const long End = FMemo->SendScintilla(S::SCI_GETLINEENDPOSITION, Line);
        if (End == Start) continue;
        const char First = char(FMemo->SendScintilla(S::SCI_GETCHARAT, Start));
        if (First == '\t') {
            ++Tabs;
            continue;
        }
        long Width = 0;
        while (Start + Width < End && FMemo->SendScintilla(S::SCI_GETCHARAT, Start + Width) == ' ') ++Width;
        if (Start + Width == End) continue; // blank
        if (Width > 0) ++Spaces;
        const long Change = std::abs(Width - Previous);
        if (Change > 0 && Change <= 8 && (Step == 0 || Change < Step)) Step = int(Change);
        Previous = Width;
    }
    if (Tabs > Spaces) return "\t";
    return std::string(size_t(Step > 0 ? Step : 2), ' ');
}

void TTagTools::Indent(bool Out)
{
    const std::string Unit = IndentUnit();
    // Anchor and caret are followed separately, so that a selection made backwards is still
    // backwards when it is set again.
    long Anchor = FMemo->SendScintilla(S::SCI_GETANCHOR);
    long Caret = FMemo->SendScintilla(S::SCI_GETCURRENTPOS);
    const bool Selection = Anchor != Caret;
    const long SelStart = std::min(Anchor, Caret), SelEnd = std::max(Anchor, Caret);
    const long First = FMemo->SendScintilla(S::SCI_LINEFROMPOSITION, SelStart);
    long Last = FMemo->SendScintilla(S::SCI_LINEFROMPOSITION, SelEnd);
    // A selection that ends at a line's start leaves that line alone.
    if (Last > First && FMemo->SendScintilla(S::SCI_POSITIONFROMLINE, Last) == SelEnd) --Last;
    // Where the caret and the anchor go: along with the text after them;
    // a selection's end at a line's start keeps the line's indentation in
    // the selection, a lone caret there goes past it.
    auto Moved = [&](long P, long At, long Delta) {
        if (Delta > 0) return P > At || (P == At && !Selection) ? P + Delta : P;
        // With two blanks removed at 10, a place at 15 goes to 13, one at 11 falls back to 10, and
        // one at 8 stays.
        return P >= At - Delta ? P + Delta : std::min(P, At);
    };
    FMemo->SendScintilla(S::SCI_BEGINUNDOACTION);
    for (long Line = Last; Line >= First; --Line) {
        const long Start = FMemo->SendScintilla(S::SCI_POSITIONFROMLINE, Line);
        const long End = FMemo->SendScintilla(S::SCI_GETLINEENDPOSITION, Line);
        long Delta = 0;
        if (!Out) {
            // An empty line of a selection stays empty.
            if (End == Start && First != Last) continue;
            FMemo->SendScintilla(S::SCI_INSERTTEXT, Start, Unit.c_str());
            Delta = long(Unit.size());
        } else {
            // One step of the unit's kind, or whatever blanks there are
            // up to its width.
            long Remove = 0;
            // With a unit of four spaces, a line with two loses both, and a leading tab goes
            // whole; a tab after spaces ends the count and stays.
            const long Most = Unit == "\t" ? 1 : long(Unit.size());
            while (Remove < Most && Start + Remove < End) {
                const char C = char(FMemo->SendScintilla(S::SCI_GETCHARAT, Start + Remove));
                if (C == '\t') {
                    if (Remove == 0) ++Remove;
                    break;
                }
                if (C != ' ') break;
                ++Remove;
            }
            if (Remove == 0) continue;
            FMemo->SendScintilla(S::SCI_DELETERANGE, Start, Remove);
            Delta = -Remove;
        }
        Anchor = Moved(Anchor, Start, Delta);
        Caret = Moved(Caret, Start, Delta);
    }
    FMemo->SendScintilla(S::SCI_ENDUNDOACTION);
    FMemo->SendScintilla(S::SCI_SETSEL, Anchor, Caret);
}

// The indentation is worked out before Enter is sent on, while the caret is still on the old line.
// Blanks are copied up to the caret only: at column 2 of 4, two are copied and the other two move
// down with the text, which makes four again.
void TTagTools::NewLine(QKeyEvent* Key)
{
    const long Caret = FMemo->SendScintilla(S::SCI_GETCURRENTPOS);
    const long Line = FMemo->SendScintilla(S::SCI_LINEFROMPOSITION, Caret);
    const long Start = FMemo->SendScintilla(S::SCI_POSITIONFROMLINE, Line);
    std::string Indent;
    for (long P = Start; P < Caret; ++P) {
        const char C = char(FMemo->SendScintilla(S::SCI_GETCHARAT, P));
        if (C != ' ' && C != '\t') break;
        Indent += C;
    }
    // One level more after a start tag whose element is still open.
    long Last = Caret;
    while (Last > Start && std::string_view(" \t").find(char(FMemo->SendScintilla(S::SCI_GETCHARAT, Last - 1))) !=
                               std::string_view::npos)
        --Last;
    // A '>' may also stand in plain text, in a comment or in a quoted value. PlaceOf and the test
    // that the tag ends right here rule these out, and void tags and those written with "/>" open
    // no level.
    if (Last > Start && FMemo->SendScintilla(S::SCI_GETCHARAT, Last - 1) == '>') {
        const std::string_view T = Text();
        TTag Tag;
        if (FScanner.PlaceOf(T, Last - 1, &Tag) == TTagScanner::TPlace::Tag && !Tag.Closing && Tag.End == Last &&
            !TTagScanner::IsVoid(Tag.Name) && T[size_t(Last - 2)] != '/') {
            const std::vector<TOpenElement> Open = FScanner.OpenAt(T, Last);
            if (!Open.empty() && Open.back().Tag == Tag) Indent += IndentUnit();
        }
    }
    FInKey = true;
    FMemo->SendScintilla(S::SCI_BEGINUNDOACTION);
    QApplication::sendEvent(FMemo, Key);
    if (!Indent.empty()) {
        const long At = FMemo->SendScintilla(S::SCI_GETCURRENTPOS);
        FMemo->SendScintilla(S::SCI_INSERTTEXT, At, Indent.c_str());
        // Text inserted at the caret leaves the caret in front of it, so it is moved past the
        // indentation.
        FMemo->SendScintilla(S::SCI_GOTOPOS, At + long(Indent.size()));
    }
    FMemo->SendScintilla(S::SCI_ENDUNDOACTION);
    FInKey = false;
}

void TTagTools::Suggest()
{
    ShowSuggestions(true);
}

// A cheap sieve: true means no more than that SuggestAt is worth asking. In "<a hr" the walk back
// from "hr" meets the '<' and gives true; in "<b>some wo" it meets the '>' first and gives false.
bool TTagTools::MaySuggest(long Caret) const
{
    // While typing, a look at the bytes before the caret first: in the text
    // between tags only a reference or a tag's start has suggestions.
    long At = Caret;
    while (At > 0 && Caret - At < 64 && NameChar(char(FMemo->SendScintilla(S::SCI_GETCHARAT, At - 1)))) --At;
    const char Before = At > 0 ? char(FMemo->SendScintilla(S::SCI_GETCHARAT, At - 1)) : '\0';
    if (Before == '&' || Before == '<' || Before == '/') return true;
    for (long P = At - 1; P >= 0 && At - P < 4096; --P) {
        const char C = char(FMemo->SendScintilla(S::SCI_GETCHARAT, P));
        if (C == '>') return false;
        if (C == '<') return true;
    }
    return true; // a long tag, or the text's start: asked in full
}

void TTagTools::ShowSuggestions(bool Asked)
{
    // Never over a selection.
    if (FMemo->SendScintilla(S::SCI_GETSELECTIONEMPTY) == 0) return CloseSuggestions();
    const long Caret = FMemo->SendScintilla(S::SCI_GETCURRENTPOS);
    if (!Asked && !MaySuggest(Caret)) return CloseSuggestions();
    FSuggestions = SuggestAt(FScanner, Text(), Caret, FFolder ? FFolder() : std::string());
    // Kept so that RefreshSuggestions can close the list as soon as the caret is on another line.
    FSuggestLine = FMemo->SendScintilla(S::SCI_LINEFROMPOSITION, Caret);
    RefreshSuggestions();
}

// Narrows the suggestions already found to what now stands between From and the caret, without
// asking SuggestAt again. The list closes when the caret is before From, when that text holds a
// character that cannot go on, or when nothing matches.
void TTagTools::RefreshSuggestions()
{
    const long Caret = FMemo->SendScintilla(S::SCI_GETCURRENTPOS);
    if (FSuggestions.Kind == TSuggestions::TKind::None || Caret < FSuggestions.From ||
        FMemo->SendScintilla(S::SCI_LINEFROMPOSITION, Caret) != FSuggestLine ||
        FMemo->SendScintilla(S::SCI_GETSELECTIONEMPTY) == 0)
        return CloseSuggestions();
    FSuggestions.Typed.assign(Text().substr(size_t(FSuggestions.From), size_t(Caret - FSuggestions.From)));
    for (char C : FSuggestions.Typed)
        if (!FSuggestions.Continues(C)) return CloseSuggestions();
    const std::vector<const TSuggestion*> Items = FSuggestions.Matching();
    if (Items.empty()) return CloseSuggestions();
    if (!FList) {
        FList = new TSuggestList(FMemo->viewport());
        connect(FList, &TSuggestList::Chosen, this, [this] { AcceptSuggestion(); });
    }
    // Placed at From rather than at the caret, so the list does not wander while the name grows.
    const QPoint At(int(FMemo->SendScintilla(S::SCI_POINTXFROMPOSITION, 0UL, FSuggestions.From)),
                    int(FMemo->SendScintilla(S::SCI_POINTYFROMPOSITION, 0UL, FSuggestions.From)));
    FList->Show(Items, At, int(FMemo->SendScintilla(S::SCI_TEXTHEIGHT, FSuggestLine)));
}

void TTagTools::CloseSuggestions()
{
    FSuggestions = TSuggestions();
    if (FList) FList->Show({}, {}, 0);
}

void TTagTools::AcceptSuggestion()
{
    const TSuggestion* Chosen = FList ? FList->Selected() : nullptr;
    if (!Chosen) return CloseSuggestions();
    // Copied, along with the values below, before CloseSuggestions empties the list and replaces
    // FSuggestions.
    const TSuggestion Item = *Chosen;
    const long From = FSuggestions.From;
    const long Caret = FMemo->SendScintilla(S::SCI_GETCURRENTPOS);
    const bool Attribute = FSuggestions.Kind == TSuggestions::TKind::Attribute;
    CloseSuggestions();
    FMemo->SendScintilla(S::SCI_BEGINUNDOACTION);
    FMemo->SendScintilla(S::SCI_SETTARGETRANGE, From, Caret);
    FMemo->SendScintilla(S::SCI_REPLACETARGET, long(Item.Insert.size()), Item.Insert.c_str());
    FMemo->SendScintilla(S::SCI_ENDUNDOACTION);
    // CaretBack counts from the end of what was inserted: seven bytes put in at 10 with a
    // CaretBack of 1 leave the caret at 16.
    FMemo->SendScintilla(S::SCI_GOTOPOS, From + long(Item.Insert.size()) - Item.CaretBack);
    // Between the quotes of an attribute just chosen, its keywords follow.
    if (Attribute && FSuggestAsYouType) ShowSuggestions(false);
}

// Notes the pair whose start tag's name the caret touches, for FinishRename to use after the key.
// Only a start tag leads: editing an end tag's name leaves the start tag alone. FRename lasts for
// one key, FRenameKept from key to key.
void TTagTools::BeginRename()
{
    FRename.Active = false;
    if (FMemo->SendScintilla(S::SCI_GETSELECTIONEMPTY) == 0) return;
    const long Caret = FMemo->SendScintilla(S::SCI_GETCURRENTPOS);
    const std::string_view T = Text();
    // The partner the last key's edit found, while the same name is edited:
    // its end tag may lie far away, and it is looked for once.
    auto NameAt = [&](long Start) {
        long End = Start;
        while (End < long(T.size()) && NameChar(T[size_t(End)])) ++End;
        return std::string(T.substr(size_t(Start), size_t(End - Start)));
    };
    // The kept pair is used only if the caret is still on the name and both tags still hold it;
    // otherwise it is dropped and the scanner is asked.
    if (FRenameKept.NameStart >= 0 && Caret >= FRenameKept.NameStart &&
        Caret <= FRenameKept.NameStart + long(FRenameKept.Name.size()) &&
        NameAt(FRenameKept.NameStart) == FRenameKept.Name &&
        T.substr(size_t(FRenameKept.EndNameStart), FRenameKept.Name.size()) == FRenameKept.Name) {
        FRename.Active = true;
        FRename.Name = FRenameKept.Name;
        FRename.NameStart = FRenameKept.NameStart;
        FRename.EndNameStart = FRenameKept.EndNameStart;
        return;
    }
    FRenameKept.NameStart = -1;
    TTagScanner::TMatch Match;
    if (!FScanner.MatchAt(T, Caret, Match) || Match.Tag.Closing || !Match.HasPartner) return;
    if (Caret < Match.Tag.NameStart) return;
    FRename.Active = true;
    FRename.Name = std::string(T.substr(size_t(Match.Tag.NameStart), size_t(Match.Tag.NameEnd - Match.Tag.NameStart)));
    FRename.EndNameStart = Match.Partner.NameStart;
    FRename.NameStart = Match.Tag.NameStart;
}

// In "<div></div>" the names start at 1 and 7. An 'x' typed after the first gives "divx", so the
// end name is now at 8, where "div" is replaced by "divx".
void TTagTools::FinishRename()
{
    if (!FRename.Active) return;
    FRename.Active = false;
    const std::string_view T = Text();
    long End = FRename.NameStart;
    while (End < long(T.size()) && NameChar(T[size_t(End)])) ++End;
    const std::string Name(T.substr(size_t(FRename.NameStart), size_t(End - FRename.NameStart)));
    const long Delta = long(Name.size()) - long(FRename.Name.size());
    const long EndName = FRename.EndNameStart + Delta;
    if (Name == FRename.Name || Name.empty()) {
        // A key that left the name as it was (a move): the pair is still known.
        FRenameKept = {FRename.Name, FRename.NameStart, FRename.EndNameStart};
        return;
    }
    // The end tag must still hold the old name where it was.
    if (T.substr(size_t(EndName), FRename.Name.size()) != FRename.Name) return;
    const long Caret = FMemo->SendScintilla(S::SCI_GETCURRENTPOS);
    FMemo->SendScintilla(S::SCI_SETTARGETRANGE, EndName, EndName + long(FRename.Name.size()));
    FMemo->SendScintilla(S::SCI_REPLACETARGET, long(Name.size()), Name.c_str());
    // The caret is in the start tag, ahead of the replaced text, so its old offset still holds.
    FMemo->SendScintilla(S::SCI_SETEMPTYSELECTION, Caret);
    // Set after the replacement, because that edit runs TextChanging, which may drop the pair kept
    // before.
    FRenameKept = {Name, FRename.NameStart, EndName};
}

void TTagTools::Typed(char C)
{
    const std::string_view T = Text();
    const long P = FMemo->SendScintilla(S::SCI_GETCURRENTPOS);
    // The character may not have gone in, so the text is checked for it; the lower bound on P
    // keeps the look two bytes back inside the text.
    if (P < 2 || T[size_t(P - 1)] != C) return;
    std::string Insert;
    if (C == '>') {
        TTag Tag;
        if (FScanner.PlaceOf(T, P - 1, &Tag) != TTagScanner::TPlace::Tag) return;
        if (Tag.Closing || Tag.End != P || TTagScanner::IsVoid(Tag.Name) || T[size_t(P - 2)] == '/') return;
        TTagScanner::TMatch Match;
        // A start tag that already has its end tag gets no second one.
        if (!FScanner.MatchAt(T, Tag.NameEnd, Match) || Match.HasPartner) return;
        // Taken from the text and not from Tag.Name, which is lower case, so "<DIV>" gets
        // "</DIV>". The caret is not moved and stays between the two tags.
        Insert = "</" + std::string(T.substr(size_t(Tag.NameStart), size_t(Tag.NameEnd - Tag.NameStart))) + ">";
        FMemo->SendScintilla(S::SCI_INSERTTEXT, P, Insert.c_str());
        return;
    }
    if (T[size_t(P - 2)] != '<') return;
    const TTagScanner::TPlace Place = FScanner.PlaceOf(T, P - 2);
    if (Place != TTagScanner::TPlace::Text && Place != TTagScanner::TPlace::RawText) return;
    // Asked at the '<', so that the half-typed "</" does not count. Inside an open div, "</" is
    // completed with "div>" and the caret goes behind it.
    const std::vector<TOpenElement> Open = FScanner.OpenAt(T, P - 2);
    if (Open.empty()) return;
    const TTag& Innermost = Open.back().Tag;
    Insert = std::string(T.substr(size_t(Innermost.NameStart), size_t(Innermost.NameEnd - Innermost.NameStart))) + ">";
    FMemo->SendScintilla(S::SCI_INSERTTEXT, P, Insert.c_str());
    FMemo->SendScintilla(S::SCI_GOTOPOS, P + long(Insert.size()));
}

} // namespace Orvane::Html
