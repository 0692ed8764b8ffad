/*
 * Turns the memo's keys into a filtered list and a chosen item into an edit of the text. A key
 * passes through ListKey first; if the list does not take it, the memo handles it and Typed then
 * closes, refilters or opens the list. Open asks the source once and keeps its answer with the
 * line number, and Refresh narrows that answer by the text between From and the caret. Close
 * resets that state, so Accept reads what it needs before calling it.
 */
#include "frames/suggest/Suggester.h"

#include "frames/suggest/SuggestList.h"
#include "platform/editor/Memo.h"

#include <QApplication>
#include <QKeyEvent>

namespace Orvane {

namespace {

using S = QsciScintillaBase;

} // namespace

TSuggester::TSuggester(TMemo* Memo, TSource Source, bool OwnKeys)
    : QObject(Memo), FMemo(Memo), FSource(std::move(Source)), FOwnKeys(OwnKeys)
{
    connect(Memo, &TMemo::UpdateUI, this, [this] {
        if (Listing()) Refresh();
    });
    Memo->installEventFilter(this);
}

TSuggester::~TSuggester() = default;

bool TSuggester::Listing() const
{
    return FList && FList->isVisible();
}

bool TSuggester::eventFilter(QObject* Watched, QEvent* E)
{
    // The event is not consumed here, so the memo still handles its own loss of focus.
    if (Watched != FMemo) return false;
    if (E->type() == QEvent::FocusOut || E->type() == QEvent::Hide) Close();
    if (!FOwnKeys || E->type() != QEvent::KeyPress || FInKey) return false;
    auto* Key = static_cast<QKeyEvent*>(E);
    if (ListKey(Key)) return true;
    // Shift and the keypad still type characters, so they are ignored; with Ctrl, Alt or Meta the
    // key goes to the memo as usual.
    const Qt::KeyboardModifiers Mods = Key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (Mods != Qt::NoModifier) return false;
    const QString Text = Key->text();
    const bool Erase = Key->key() == Qt::Key_Backspace || Key->key() == Qt::Key_Delete;
    const bool Printable = !Text.isEmpty() && Text.at(0).isPrint();
    const bool WasListing = Listing();
    // Other keys go their usual way unless the list is to follow them.
    if ((!Erase && !Printable) || (!WasListing && !(FAsYouType && Printable))) return false;
    const char C = Text.size() == 1 && Text.at(0).unicode() < 0x80 ? char(Text.at(0).unicode()) : '\0';
    // sendEvent comes back through this filter; the flag lets that second pass reach the memo
    // instead of sending the key again without end.
    FInKey = true;
    QApplication::sendEvent(FMemo, E);
    FInKey = false;
    Typed(C, Erase, Printable, WasListing);
    return true;
}

bool TSuggester::ListKey(QKeyEvent* Key)
{
    const Qt::KeyboardModifiers Mods = Key->modifiers() & ~Qt::KeypadModifier;
    if (Key->key() == Qt::Key_Space && Mods == Qt::ControlModifier) {
        Suggest();
        return true;
    }
    if (!Listing() || Mods != Qt::NoModifier) return false;
    switch (Key->key()) {
    case Qt::Key_Escape:
        Close();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Accept();
        return true;
    default:
        // Move returns false for a key it does not know, so letters go on to be typed.
        return FList->Move(Key->key());
    }
}

void TSuggester::Typed(char C, bool Erase, bool Printable, bool WasListing)
{
    if (WasListing) {
        // A key that cannot go on with a name closes the list.
        if (!Erase && !FSuggestions.Continues(C))
            Close();
        else
            Refresh();
    }
    // Also runs when the list was closed just above: a space ends an element's name, and the
    // source is asked afresh for what may follow it.
    if (!Listing() && FAsYouType && Printable) Open(false);
}

void TSuggester::Open(bool Asked)
{
    // Never over a selection.
    if (FMemo->SendScintilla(S::SCI_GETSELECTIONEMPTY) == 0) return Close();
    const long Caret = FMemo->SendScintilla(S::SCI_GETCURRENTPOS);
    FSuggestions = FSource(std::string_view(FMemo->CharacterPointer(), FMemo->TextLength()), Caret, Asked);
    FLine = FMemo->SendScintilla(S::SCI_LINEFROMPOSITION, Caret);
    Refresh();
}

void TSuggester::Refresh()
{
    const long Caret = FMemo->SendScintilla(S::SCI_GETCURRENTPOS);
    if (FSuggestions.Kind == TSuggestions::TKind::None || Caret < FSuggestions.From ||
        FMemo->SendScintilla(S::SCI_LINEFROMPOSITION, Caret) != FLine ||
        FMemo->SendScintilla(S::SCI_GETSELECTIONEMPTY) == 0)
        return Close();
    const std::string_view Text(FMemo->CharacterPointer(), FMemo->TextLength());
    // With From at 10 and the caret at 13, Typed is the three bytes from 10; with the caret at
    // From it is empty and everything matches.
    FSuggestions.Typed.assign(Text.substr(size_t(FSuggestions.From), size_t(Caret - FSuggestions.From)));
    for (char C : FSuggestions.Typed)
        if (!FSuggestions.Continues(C)) return Close();
    const std::vector<const TSuggestion*> Items = FSuggestions.Matching();
    if (Items.empty()) return Close();
    if (!FList) {
        FList = new TSuggestList(FMemo->viewport());
        connect(FList, &TSuggestList::Chosen, this, [this] { Accept(); });
    }
    // Placed at From rather than at the caret, so the list stays still while the name grows.
    const QPoint At(int(FMemo->SendScintilla(S::SCI_POINTXFROMPOSITION, 0UL, FSuggestions.From)),
                    int(FMemo->SendScintilla(S::SCI_POINTYFROMPOSITION, 0UL, FSuggestions.From)));
    FList->Show(Items, At, int(FMemo->SendScintilla(S::SCI_TEXTHEIGHT, FLine)));
}

void TSuggester::Close()
{
    FSuggestions = TSuggestions();
    if (FList) FList->Show({}, {}, 0);
}

void TSuggester::Accept()
{
    const TSuggestion* Chosen = FList ? FList->Selected() : nullptr;
    if (!Chosen) return Close();
    // A copy, because Close lets go of the vector that Chosen points into.
    const TSuggestion Item = *Chosen;
    const long From = FSuggestions.From;
    const long Caret = FMemo->SendScintilla(S::SCI_GETCURRENTPOS);
    const bool FollowedUp = FSuggestions.FollowedUp();
    Close();
    // Grouped so that one undo takes back the whole replacement.
    FMemo->SendScintilla(S::SCI_BEGINUNDOACTION);
    FMemo->SendScintilla(S::SCI_SETTARGETRANGE, From, Caret);
    FMemo->SendScintilla(S::SCI_REPLACETARGET, long(Item.Insert.size()), Item.Insert.c_str());
    FMemo->SendScintilla(S::SCI_ENDUNDOACTION);
    // With From 10, an Insert of 8 bytes such as class="" and CaretBack 1, the caret lands at 17,
    // between the quotes.
    FMemo->SendScintilla(S::SCI_GOTOPOS, From + long(Item.Insert.size()) - Item.CaretBack);
    // Between the quotes of an attribute just chosen, or after a property's
    // colon, what goes there follows.
    if (FollowedUp && FAsYouType) Open(true);
}

} // namespace Orvane
