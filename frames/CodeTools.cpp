/*
 * Works on the editor from outside, through its signals and an event filter. Each UpdateUI leads
 * to MarkBrackets, which picks a bracket at the caret, has PartnerOf search for its match and lets
 * Mark move the indicators. Key presses go through eventFilter, which either handles them or
 * leaves them to the editor. Some handlers send the same key on to the editor and then add to its
 * result; FInKey is set meanwhile, so that the filter lets that key through.
 */
#include "frames/CodeTools.h"

#include "frames/Indentation.h"
#include "platform/editor/Memo.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <string>

namespace Orvane {

namespace {

using S = QsciScintillaBase;

// The bracket's partner character and whether it opens; '\0' for none.
char PartnerChar(char C, bool& Opens)
{
    Opens = C == '(' || C == '[' || C == '{';
    switch (C) {
    case '(':
        return ')';
    case '[':
        return ']';
    case '{':
        return '}';
    case ')':
        return '(';
    case ']':
        return '[';
    case '}':
        return '{';
    default:
        return '\0';
    }
}

} // namespace

TCodeTools::TCodeTools(TMemo* Memo, int OperatorStyle) : QObject(Memo), FMemo(Memo), FOperatorStyle(OperatorStyle)
{
    SetIndicatorLooks();
    connect(Memo, &TMemo::ColoursChange, this, [this] { SetIndicatorLooks(); });
    connect(Memo, &TMemo::UpdateUI, this, [this] { MarkBrackets(); });
    // Qt asks the filter installed last first, so a filter put on the editor after this one sees
    // the keys before it.
    Memo->installEventFilter(this);
}

TCodeTools::~TCodeTools() = default;

void TCodeTools::SetIndicatorLooks()
{
    // As the tag tools mark a pair of tags, in the colours the editor's
    // set gives those marks.
    const TColourSet& Set = FMemo->Colours();
    FMemo->SendScintilla(S::SCI_INDICSETSTYLE, PairIndicator, long(S::INDIC_ROUNDBOX));
    FMemo->SendScintilla(S::SCI_INDICSETFORE, PairIndicator, ScintillaColour(Set.TagPair));
    FMemo->SendScintilla(S::SCI_INDICSETALPHA, PairIndicator, long(TColourSet::TagPairAlpha));
    FMemo->SendScintilla(S::SCI_INDICSETOUTLINEALPHA, PairIndicator, long(TColourSet::TagPairOutlineAlpha));
    // Drawn beneath the text, so that the box does not cover the bracket itself.
    FMemo->SendScintilla(S::SCI_INDICSETUNDER, PairIndicator, 1L);
    FMemo->SendScintilla(S::SCI_INDICSETSTYLE, AloneIndicator, long(S::INDIC_SQUIGGLE));
    FMemo->SendScintilla(S::SCI_INDICSETFORE, AloneIndicator, ScintillaColour(Set.TagAlone));
}

bool TCodeTools::CodeBracket(long At)
{
    bool Opens = false;
    if (PartnerChar(char(FMemo->SendScintilla(S::SCI_GETCHARAT, At)), Opens) == '\0') return false;
    // Without colours every bracket is code.
    if (!FMemo->ColouringShown()) return true;
    // The lexer may not have come this far yet. The end of the styled text is the first position
    // without a style, so an end equal to At still leaves At to be coloured.
    if (FMemo->SendScintilla(S::SCI_GETENDSTYLED) <= At) FMemo->SendScintilla(S::SCI_COLOURISE, 0L, At + 1);
    return FMemo->SendScintilla(S::SCI_GETSTYLEAT, At) == FOperatorStyle;
}

long TCodeTools::PartnerOf(long At)
{
    // Walks away from the bracket, starting on the bracket itself, so Depth is 1 after the first
    // step. From the first bracket of "(a(b))" it goes 1, 2, 1, 0, and the position where it
    // reaches 0 is the partner. Only this kind of bracket is counted, so a "]" in between changes
    // nothing. A partner beyond MatchReach gives -1, just as a missing one does.
    bool Opens = false;
    const char C = char(FMemo->SendScintilla(S::SCI_GETCHARAT, At));
    const char Partner = PartnerChar(C, Opens);
    const long Length = long(FMemo->TextLength());
    const long From = Opens ? At : std::max(0L, At - MatchReach);
    const long To = Opens ? std::min(Length, At + MatchReach) : At + 1;
    const bool Styled = FMemo->ColouringShown();
    // Only a search forward can run into text without styles; going back, CodeBracket has already
    // had the text coloured up to At. It is done before the pointer to the text is fetched.
    if (Styled && Opens && FMemo->SendScintilla(S::SCI_GETENDSTYLED) < To)
        FMemo->SendScintilla(S::SCI_COLOURISE, 0L, To);
    // The range alone, so that the gap in Scintilla's buffer moves only
    // when the range spans it.
    const auto* Text = reinterpret_cast<const char*>(
        FMemo->SendScintilla(S::SCI_GETRANGEPOINTER, static_cast<unsigned long>(From), To - From));
    if (!Text) return -1;
    int Depth = 0;
    auto Counts = [&](long P) { return !Styled || FMemo->SendScintilla(S::SCI_GETSTYLEAT, P) == FOperatorStyle; };
    for (long I = 0; I < To - From; ++I) {
        const long P = Opens ? From + I : To - 1 - I;
        const char Here = Text[P - From];
        if (Here != C && Here != Partner) continue;
        if (!Counts(P)) continue;
        Depth += Here == C ? 1 : -1;
        if (Depth == 0) return P;
    }
    return -1;
}

void TCodeTools::MarkBrackets()
{
    const long Caret = FMemo->SendScintilla(S::SCI_GETCURRENTPOS);
    // The bracket before the caret, else the one after it.
    long At = -1;
    // In "(|)" both sides qualify and the bracket at 0 wins, with its partner at 1.
    if (Caret > 0 && CodeBracket(Caret - 1))
        At = Caret - 1;
    else if (Caret < long(FMemo->TextLength()) && CodeBracket(Caret))
        At = Caret;
    if (At < 0) return Mark(-1, -1);
    Mark(At, PartnerOf(At));
}

void TCodeTools::Mark(long At, long Partner)
{
    // UpdateUI comes with every move of the caret; an unchanged pair costs nothing more.
    if (At == FMarked && Partner == FPartner) return;
    const long Length = long(FMemo->TextLength());
    // The old marks may be of either kind, so both are cleared. The text may have become shorter
    // since they were set, hence the check against Length.
    for (int Indicator : {PairIndicator, AloneIndicator}) {
        FMemo->SendScintilla(S::SCI_SETINDICATORCURRENT, Indicator);
        for (long P : {FMarked, FPartner})
            if (P >= 0 && P < Length) FMemo->SendScintilla(S::SCI_INDICATORCLEARRANGE, P, 1L);
    }
    FMarked = At;
    FPartner = Partner;
    if (At < 0) return;
    FMemo->SendScintilla(S::SCI_SETINDICATORCURRENT, Partner >= 0 ? PairIndicator : AloneIndicator);
    FMemo->SendScintilla(S::SCI_INDICATORFILLRANGE, At, 1L);
    if (Partner >= 0) FMemo->SendScintilla(S::SCI_INDICATORFILLRANGE, Partner, 1L);
}

void TCodeTools::Suggest()
{
    if (FSuggest) FSuggest(true);
}

bool TCodeTools::eventFilter(QObject* Watched, QEvent* E)
{
    if (Watched != FMemo) return false;
    // Without the FInKey test, a key sent on by a handler below would come back here and be
    // handled again without end.
    if (E->type() != QEvent::KeyPress || FInKey) return false;
    auto* Key = static_cast<QKeyEvent*>(E);
    // The keypad's Enter carries this modifier and would otherwise fail the test for no modifiers.
    const Qt::KeyboardModifiers Mods = Key->modifiers() & ~Qt::KeypadModifier;
    const int K = Key->key();
    if (K == Qt::Key_Space && Mods == Qt::ControlModifier && FSuggest) {
        FSuggest(true);
        return true;
    }
    // With Shift held, the key may be reported as the brace instead of the square bracket, so both
    // are accepted.
    if (FFoldKeys && Mods == (Qt::ControlModifier | Qt::ShiftModifier) &&
        (K == Qt::Key_BracketLeft || K == Qt::Key_BraceLeft || K == Qt::Key_BracketRight || K == Qt::Key_BraceRight)) {
        FMemo->FoldAt(FMemo->SendScintilla(S::SCI_GETCURRENTPOS), K == Qt::Key_BracketLeft || K == Qt::Key_BraceLeft);
        return true;
    }
    if (FTabIndents) {
        // Ctrl+Tab and Ctrl+Shift+Tab are left to turn the pages.
        if ((K == Qt::Key_Tab || K == Qt::Key_Backtab) && !(Mods & (Qt::ControlModifier | Qt::AltModifier))) {
            IndentLines(*FMemo, K == Qt::Key_Backtab || (Mods & Qt::ShiftModifier));
            return true;
        }
        if ((K == Qt::Key_Return || K == Qt::Key_Enter) && Mods == Qt::NoModifier) {
            NewLine(Key);
            return true;
        }
        if (Key->text() == QLatin1String("}") && !(Mods & (Qt::ControlModifier | Qt::AltModifier))) {
            CloseBrace(Key);
            return true;
        }
    }
    const QString Text = Key->text();
    if (FSuggest && FSuggestAsYouType && !Text.isEmpty() && Text.at(0).isPrint() &&
        !(Mods & (Qt::ControlModifier | Qt::AltModifier))) {
        // The list follows the key, once it is typed.
        FInKey = true;
        QApplication::sendEvent(FMemo, Key);
        FInKey = false;
        FSuggest(false);
        return true;
    }
    return false;
}

void TCodeTools::NewLine(QKeyEvent* Key)
{
    // All that depends on the line is read before the key is sent, because the break splits that
    // line. With a unit of two blanks, Enter in "  a {|}" gives Indent two and Inner four blanks:
    // the caret ends after four blanks on a new line, and the brace follows on the next, after
    // two.
    const long Caret = FMemo->SendScintilla(S::SCI_GETCURRENTPOS);
    const std::string Indent = IndentationBefore(*FMemo, Caret);
    // One step more after an opening bracket that ends the line so far;
    // between it and its partner, the partner goes to a line of its own.
    long Last = Caret;
    const long Start =
        FMemo->SendScintilla(S::SCI_POSITIONFROMLINE, FMemo->SendScintilla(S::SCI_LINEFROMPOSITION, Caret));
    while (Last > Start &&
           std::string(" \t").find(char(FMemo->SendScintilla(S::SCI_GETCHARAT, Last - 1))) != std::string::npos)
        --Last;
    bool Step = false;
    // Called for Step alone: an opening bracket sets it to true, a closing one to false.
    if (Last > Start && CodeBracket(Last - 1))
        PartnerChar(char(FMemo->SendScintilla(S::SCI_GETCHARAT, Last - 1)), Step);
    const bool Between =
        Step && Caret < long(FMemo->TextLength()) && CodeBracket(Caret) && PartnerOf(Last - 1) == Caret;
    const std::string Inner = Step ? Indent + IndentUnit(*FMemo) : Indent;
    FInKey = true;
    // One undo takes back the line breaks and the indentation together.
    FMemo->SendScintilla(S::SCI_BEGINUNDOACTION);
    QApplication::sendEvent(FMemo, Key);
    long At = FMemo->SendScintilla(S::SCI_GETCURRENTPOS);
    FMemo->SendScintilla(S::SCI_INSERTTEXT, At, Inner.c_str());
    At += long(Inner.size());
    FMemo->SendScintilla(S::SCI_GOTOPOS, At);
    if (Between) {
        // The caret stands after Inner, so this second break pushes the partner down. Everything
        // is inserted behind At, which therefore still holds for the return.
        QApplication::sendEvent(FMemo, Key);
        FMemo->SendScintilla(S::SCI_INSERTTEXT, FMemo->SendScintilla(S::SCI_GETCURRENTPOS), Indent.c_str());
        FMemo->SendScintilla(S::SCI_GOTOPOS, At);
    }
    FMemo->SendScintilla(S::SCI_ENDUNDOACTION);
    FInKey = false;
}

void TCodeTools::CloseBrace(QKeyEvent* Key)
{
    const long Caret = FMemo->SendScintilla(S::SCI_GETCURRENTPOS);
    const long Start =
        FMemo->SendScintilla(S::SCI_POSITIONFROMLINE, FMemo->SendScintilla(S::SCI_LINEFROMPOSITION, Caret));
    // True when nothing is selected and only indentation precedes the caret: with the line
    // starting at 100 and the caret at 104, the indentation must be 4 long.
    const bool First = FMemo->SendScintilla(S::SCI_GETANCHOR) == Caret &&
                       long(IndentationBefore(*FMemo, Caret).size()) == Caret - Start;
    FInKey = true;
    FMemo->SendScintilla(S::SCI_BEGINUNDOACTION);
    QApplication::sendEvent(FMemo, Key);
    const long Brace = FMemo->SendScintilla(S::SCI_GETCURRENTPOS) - 1;
    // Asked after typing, since only then can the lexer tell a brace of the code from one in a
    // string or comment; PartnerOf relies on it.
    if (First && Brace >= Start && CodeBracket(Brace)) {
        const long Partner = PartnerOf(Brace);
        if (Partner >= 0) {
            const std::string Indent = IndentationBefore(*FMemo, Partner);
            // With Start 100, Brace 104 and an Indent of two, the four blanks become two, the
            // brace moves to 102 and the caret goes to 103. Without a partner the line stays as
            // typed.
            FMemo->SendScintilla(S::SCI_SETTARGETRANGE, Start, Brace);
            FMemo->SendScintilla(S::SCI_REPLACETARGET, long(Indent.size()), Indent.c_str());
            FMemo->SendScintilla(S::SCI_GOTOPOS, Start + long(Indent.size()) + 1);
        }
    }
    FMemo->SendScintilla(S::SCI_ENDUNDOACTION);
    FInKey = false;
}

} // namespace Orvane
