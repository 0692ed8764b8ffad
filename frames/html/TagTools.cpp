#include "frames/html/TagTools.h"

#include "frames/Indentation.h"
#include "frames/suggest/Suggester.h"
#include "platform/editor/Memo.h"

#include <QApplication>
#include <QKeyEvent>

#include <cstdlib>

namespace Orvane::Html {

namespace {

using S = QsciScintillaBase;

// Bytes from 0x80 up count as part of a name, so a UTF-8 letter is not cut in two. The cast
// matters where char is signed, as such bytes would compare as negative there.
bool NameChar(char C)
{
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '-' || C == '_' ||
           C == ':' || C == '.' || static_cast<unsigned char>(C) >= 0x80;
}

} // namespace

TTagTools::TTagTools(TMemo* Memo)
    : QObject(Memo), FMemo(Memo),
      FSuggester(new TSuggester(
          Memo, [this](std::string_view Text, long Caret, bool Asked) { return SuggestionsAt(Text, Caret, Asked); },
          false))
{
    SetIndicatorLooks();
    connect(Memo, &TMemo::ColoursChange, this, [this] { SetIndicatorLooks(); });
    connect(Memo, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int Position, int Type, const char*, int Length, int, int, int, int, int, int) {
                // (The editor tells of edits only before they land.)
                if (Type & (S::SC_MOD_BEFOREINSERT | S::SC_MOD_BEFOREDELETE)) {
                    TextChanging(Position);
                    TextModified(Position, Type, Length);
                }
            });
    connect(Memo, &TMemo::UpdateUI, this, [this] {
        KeepOwnEndTags(FMemo->SendScintilla(S::SCI_GETCURRENTPOS));
        MarkMatch();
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
    ForgetOwnEndTags();
    FMarked = TMarked();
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

void TTagTools::ForgetOwnEndTags()
{
    FOwnEndTags.clear();
    FOver.Active = false;
}

void TTagTools::TextModified(long Position, int Type, long Length)
{
    // Any change but the tool's own (which sets it after) ends a going over.
    FOver.Active = false;
    // An undo or a redo may put back or take away anything: what was added
    // is the text's own.
    if (Type & (S::SC_PERFORMED_UNDO | S::SC_PERFORMED_REDO)) return ForgetOwnEndTags();
    const bool Insert = Type & S::SC_MOD_BEFOREINSERT;

    for (size_t I = FOwnEndTags.size(); I-- > 0;) {
        TOwnEndTag& O = FOwnEndTags[I];
        const long End = O.Start + long(O.Text.size());
        bool Kept = true;
        if (Insert) {
            // Text typed at the element's content's start or just before the
            // end tag goes into the element.
            if (Position < O.From) {
                O.From += Length;
                O.Start += Length;
            } else if (Position <= O.Start) {
                O.Start += Length;
            } else {
                Kept = Position >= End;
            }
        } else {
            const long Gone = Position + Length;
            if (Gone <= O.From) {
                O.From -= Length;
                O.Start -= Length;
            } else if (Gone <= O.Start) {
                O.From = std::min(O.From, Position);
                O.Start -= Length;
            } else {
                Kept = Position >= End;
            }
        }
        if (!Kept) FOwnEndTags.erase(FOwnEndTags.begin() + long(I));
    }
}

void TTagTools::KeepOwnEndTags(long Caret)
{

    // An end tag the caret has left (before its element's content, or past
    // it) is the text's own from then on.
    for (size_t I = FOwnEndTags.size(); I-- > 0;)
        if (Caret < FOwnEndTags[I].From || Caret > FOwnEndTags[I].Start)
            FOwnEndTags.erase(FOwnEndTags.begin() + long(I));
}

bool TTagTools::OverHolds(long Caret)
{
    if (!FOver.Active || FMemo->SendScintilla(S::SCI_GETSELECTIONEMPTY) == 0) return false;
    const long Expected = FOver.Start + long(FOver.CaretAfter ? FOver.Text.size() : FOver.Typed);
    if (Caret != Expected) return false;
    const std::string_view T = Text();
    return FOver.Start + long(FOver.Text.size()) <= long(T.size()) &&
           T.substr(size_t(FOver.Start), FOver.Text.size()) == FOver.Text;
}

void TTagTools::GoOver()
{
    ++FOver.Typed;
    if (!FOver.CaretAfter) FMemo->SendScintilla(S::SCI_GOTOPOS, FOver.Start + long(FOver.Typed));
    if (FOver.Typed == FOver.Text.size()) FOver.Active = false;
}

void TTagTools::PutBackOver()
{
    // What the keys went over, typed where they were typed: before the end
    // tag added after the caret, which stays the tool's, or instead of what
    // "</" completed.
    FOver.Active = false;
    const std::string Typed = FOver.Text.substr(0, FOver.Typed);
    if (FOver.CaretAfter) {
        FMemo->SendScintilla(S::SCI_SETTARGETRANGE, FOver.Start, FOver.Start + long(FOver.Text.size()));
        FMemo->SendScintilla(S::SCI_REPLACETARGET, long(Typed.size()), Typed.c_str());
    } else {
        FMemo->SendScintilla(S::SCI_INSERTTEXT, FOver.Start, Typed.c_str());
        FOwnEndTags.push_back({FOver.From, FOver.Start + long(Typed.size()), FOver.Text});
    }
    FMemo->SendScintilla(S::SCI_SETEMPTYSELECTION, FOver.Start + long(Typed.size()));
}

void TTagTools::GoOverOwnEndTag(size_t Index)
{
    // The '<' just typed and the '/' are the end tag's own: the caret goes
    // past its "</" instead.
    const TOwnEndTag Own = FOwnEndTags[Index];
    FOwnEndTags.erase(FOwnEndTags.begin() + long(Index));
    const long Lt = Own.Start - 1;
    FMemo->SendScintilla(S::SCI_DELETERANGE, Lt, 1L);
    long Start = Lt;
    TTagScanner::TMatch Match;
    if (FTabIndents && FScanner.MatchAt(Text(), Start + 2, Match) && Match.HasPartner) {
        const long Before = long(FMemo->TextLength());
        Reindent(Start, Match.Partner.Start);
        Start += long(FMemo->TextLength()) - Before;
    }
    FMemo->SendScintilla(S::SCI_GOTOPOS, Start + 2);
    FOver.Active = true;
    FOver.Start = Start;
    FOver.From = std::min(Own.From, Start);
    FOver.Text = Own.Text;
    FOver.Typed = 2;
    FOver.CaretAfter = false;
}

bool TTagTools::EndsAt(long Lt, TTag& StartTag)
{
    const std::string_view T = Text();
    const TTagScanner::TPlace Place = FScanner.PlaceOf(T, Lt);
    if (Place != TTagScanner::TPlace::Text && Place != TTagScanner::TPlace::RawText) return false;
    const std::vector<TOpenElement> Open = FScanner.OpenAt(T, Lt);
    if (Open.empty()) return false;
    StartTag = Open.back().Tag;
    return true;
}

void TTagTools::Reindent(long Lt, long StartTag)
{
    auto Blank = [](char C) { return C == ' ' || C == '\t'; };
    const long Line = FMemo->SendScintilla(S::SCI_LINEFROMPOSITION, Lt);
    const long StartLine = FMemo->SendScintilla(S::SCI_LINEFROMPOSITION, StartTag);
    if (StartLine == Line) return;
    const std::string_view T = Text();
    const long LineStart = FMemo->SendScintilla(S::SCI_POSITIONFROMLINE, Line);
    for (long P = LineStart; P < Lt; ++P)
        if (!Blank(T[size_t(P)])) return;
    long P = FMemo->SendScintilla(S::SCI_POSITIONFROMLINE, StartLine);
    const long IndentStart = P;
    while (P < StartTag && Blank(T[size_t(P)])) ++P;
    const std::string Indent(T.substr(size_t(IndentStart), size_t(P - IndentStart)));
    if (T.substr(size_t(LineStart), size_t(Lt - LineStart)) == Indent) return;
    const long Caret = FMemo->SendScintilla(S::SCI_GETCURRENTPOS);
    FMemo->SendScintilla(S::SCI_SETTARGETRANGE, LineStart, Lt);
    FMemo->SendScintilla(S::SCI_REPLACETARGET, long(Indent.size()), Indent.c_str());
    FMemo->SendScintilla(S::SCI_SETEMPTYSELECTION, Caret + long(Indent.size()) - (Lt - LineStart));
}

void TTagTools::SetIndicatorLooks()
{
    // A pair as a light box behind the names, a tag alone underlined with
    // a squiggle, in the editor's colours.
    const TColourSet& Colours = FMemo->Colours();
    FMemo->SendScintilla(S::SCI_INDICSETSTYLE, PairIndicator, long(S::INDIC_ROUNDBOX));
    FMemo->SendScintilla(S::SCI_INDICSETFORE, PairIndicator, ScintillaColour(Colours.TagPair));
    FMemo->SendScintilla(S::SCI_INDICSETALPHA, PairIndicator, long(TColourSet::TagPairAlpha));
    FMemo->SendScintilla(S::SCI_INDICSETOUTLINEALPHA, PairIndicator, long(TColourSet::TagPairOutlineAlpha));
    FMemo->SendScintilla(S::SCI_INDICSETUNDER, PairIndicator, 1L);
    FMemo->SendScintilla(S::SCI_INDICSETSTYLE, AloneIndicator, long(S::INDIC_SQUIGGLE));
    FMemo->SendScintilla(S::SCI_INDICSETFORE, AloneIndicator, ScintillaColour(Colours.TagAlone));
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
    if (E->type() != QEvent::KeyPress || FInKey) return false;
    // Where the last key (or a click, which repaints) left the caret.
    long Caret = FMemo->SendScintilla(S::SCI_GETCURRENTPOS);
    KeepOwnEndTags(Caret);
    auto* Key = static_cast<QKeyEvent*>(E);
    if (FSuggester->ListKey(Key) || IndentKey(Key)) return true;
    const Qt::KeyboardModifiers Mods = Key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (Mods != Qt::NoModifier) return false;
    const QString Text = Key->text();
    const bool Erase = Key->key() == Qt::Key_Backspace || Key->key() == Qt::Key_Delete;
    const char C = Text.size() == 1 && Text.at(0).unicode() < 0x80 ? char(Text.at(0).unicode()) : '\0';
    const bool Printable = !Text.isEmpty() && Text.at(0).isPrint();
    const bool Listing = FSuggester->Listing();
    if (!Erase && !Printable) return false;
    // A key that spells on the end tag being gone over goes over it, and
    // changes nothing; another puts back what was gone over.
    bool PutBack = false;
    if (OverHolds(Caret)) {
        if (!Erase && C != '\0' && C == FOver.Text[FOver.Typed]) {
            GoOver();
            if (Listing) CloseSuggestions();
            return true;
        }
        PutBack = !Erase;
    }
    FOver.Active = PutBack;
    FInKey = true;
    // The key, and what it adds or changes, as one step to undo.
    if (PutBack) {
        FMemo->SendScintilla(S::SCI_BEGINUNDOACTION);
        PutBackOver();
        Caret = FMemo->SendScintilla(S::SCI_GETCURRENTPOS);
    }
    if (FCloseTags) BeginRename();
    const bool EndTagBegun = C == '/' && Caret > 0 && FMemo->SendScintilla(S::SCI_GETCHARAT, Caret - 1) == '<';
    const bool Ends = FCloseTags && (C == '>' || EndTagBegun);
    const bool Reindents = FTabIndents && EndTagBegun;
    // "</" typed in the text just before an end tag the tool added.
    size_t Own = FOwnEndTags.size();
    if (FCloseTags && EndTagBegun && FMemo->SendScintilla(S::SCI_GETSELECTIONEMPTY) != 0)
        for (size_t I = 0; I < FOwnEndTags.size(); ++I)
            if (FOwnEndTags[I].Start == Caret) Own = I;
    if (Own < FOwnEndTags.size()) {
        const TTagScanner::TPlace Place = FScanner.PlaceOf(TTagTools::Text(), Caret - 1);
        if (Place != TTagScanner::TPlace::Text && Place != TTagScanner::TPlace::RawText) Own = FOwnEndTags.size();
    }
    const bool Closing = FRename.Active || Ends || Reindents;
    // Other keys keep the editor's own steps to undo, and go their usual
    // way unless the list is to follow them.
    if (!PutBack && !Closing && !Listing && !(FSuggester->AsYouType() && Printable)) {
        FInKey = false;
        return false;
    }
    if (Closing && !PutBack) FMemo->SendScintilla(S::SCI_BEGINUNDOACTION);
    if (Own < FOwnEndTags.size()) {
        GoOverOwnEndTag(Own);
    } else {
        QApplication::sendEvent(FMemo, E);
        FinishRename();
        if (Ends)
            Typed(C);
        else if (Reindents)
            if (TTag Start; EndsAt(Caret - 1, Start)) Reindent(Caret - 1, Start.Start);
    }
    if (Closing || PutBack) FMemo->SendScintilla(S::SCI_ENDUNDOACTION);
    FInKey = false;
    FSuggester->Typed(C, Erase, Printable, Listing);
    return true;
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

std::string TTagTools::IndentUnit()
{
    return Orvane::IndentUnit(*FMemo);
}

void TTagTools::Indent(bool Out)
{
    IndentLines(*FMemo, Out);
}

void TTagTools::NewLine(QKeyEvent* Key)
{
    const long Caret = FMemo->SendScintilla(S::SCI_GETCURRENTPOS);
    const long Line = FMemo->SendScintilla(S::SCI_LINEFROMPOSITION, Caret);
    const long Start = FMemo->SendScintilla(S::SCI_POSITIONFROMLINE, Line);
    std::string Indent = IndentationBefore(*FMemo, Caret);
    // One level more after a start tag whose element is still open.
    long Last = Caret;
    while (Last > Start && std::string_view(" \t").find(char(FMemo->SendScintilla(S::SCI_GETCHARAT, Last - 1))) !=
                               std::string_view::npos)
        --Last;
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
        FMemo->SendScintilla(S::SCI_GOTOPOS, At + long(Indent.size()));
    }
    FMemo->SendScintilla(S::SCI_ENDUNDOACTION);
    FInKey = false;
}

void TTagTools::Suggest()
{
    FSuggester->Suggest();
}

void TTagTools::SetSuggestAsYouType(bool On)
{
    FSuggester->SetAsYouType(On);
}

TSuggestList* TTagTools::SuggestList() const
{
    return FSuggester->List();
}

void TTagTools::CloseSuggestions()
{
    FSuggester->Close();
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

TSuggestions TTagTools::SuggestionsAt(std::string_view Text, long Caret, bool Asked)
{
    CheckDocument();
    // CSS is asked first: a style's content lies between tags, where the
    // look below would find nothing to suggest.
    if (Css::TCssRange Range; CssAt(FScanner, Text, Caret, Range)) return Css::SuggestAt(Text, Range, Caret, Asked);
    if (!Asked && !MaySuggest(Caret)) return {};
    return SuggestAt(FScanner, Text, Caret, FFolder ? FFolder() : std::string());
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
    if (P < 2 || T[size_t(P - 1)] != C) return;
    std::string Insert;
    if (C == '>') {
        TTag Tag;
        if (FScanner.PlaceOf(T, P - 1, &Tag) != TTagScanner::TPlace::Tag) return;
        if (Tag.Closing || Tag.End != P || TTagScanner::IsVoid(Tag.Name) || T[size_t(P - 2)] == '/') return;
        TTagScanner::TMatch Match;
        if (!FScanner.MatchAt(T, Tag.NameEnd, Match) || Match.HasPartner) return;
        Insert = "</" + std::string(T.substr(size_t(Tag.NameStart), size_t(Tag.NameEnd - Tag.NameStart))) + ">";
        FMemo->SendScintilla(S::SCI_INSERTTEXT, P, Insert.c_str());
        FOwnEndTags.push_back({P, P, Insert});
        return;
    }
    if (T[size_t(P - 2)] != '<') return;
    TTag Innermost;
    if (!EndsAt(P - 2, Innermost)) return;
    Insert = std::string(T.substr(size_t(Innermost.NameStart), size_t(Innermost.NameEnd - Innermost.NameStart))) + ">";
    FMemo->SendScintilla(S::SCI_INSERTTEXT, P, Insert.c_str());
    FMemo->SendScintilla(S::SCI_GOTOPOS, P + long(Insert.size()));
    if (FTabIndents) Reindent(P - 2, Innermost.Start);
    // The keys that type the completion themselves go over it.
    FOver.Active = true;
    FOver.Start = FMemo->SendScintilla(S::SCI_GETCURRENTPOS) - long(Insert.size());
    FOver.From = -1;
    FOver.Text = Insert;
    FOver.Typed = 0;
    FOver.CaretAfter = true;
}

} // namespace Orvane::Html
