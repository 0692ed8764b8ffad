// The suggestion list of an editor: what its source suggests at the caret,
// opened by Ctrl+Space (Suggest) or, when chosen, while typing; typing
// filters it, Up, Down, Page Up and Page Down move in it, Return or a
// double-click takes an item, Escape or a key that cannot go on with the
// name closes it. The source says what a place suggests (HTML's names,
// CSS's, ...), so any editor gets the same list and keys from its own
// knowledge.
//
// On its own (OwnKeys) it hears the editor's keys itself; a tool that
// handles the keys already (the HTML frame's tag tools) hands them over
// instead, with ListKey before it acts on one and Typed after.
#pragma once

#include "frames/suggest/Suggestions.h"

#include <QObject>

#include <functional>
#include <string_view>

class QKeyEvent;

namespace Orvane {

class TMemo;
class TSuggestList;

class TSuggester : public QObject {
    Q_OBJECT

public:
    // What Text suggests at Caret; Asked: by Ctrl+Space rather than a key
    // typed.
    using TSource = std::function<TSuggestions(std::string_view Text, long Caret, bool Asked)>;
    TSuggester(TMemo* Memo, TSource Source, bool OwnKeys = true);
    ~TSuggester() override;

    void SetAsYouType(bool On) { FAsYouType = On; }
    bool AsYouType() const { return FAsYouType; }
    // Opens the list at the caret, as Ctrl+Space does.
    void Suggest() { Open(true); }
    void Close();
    bool Listing() const;
    TSuggestList* List() const { return FList; }
    const TSuggestions& Current() const { return FSuggestions; }

    // Ctrl+Space, and while the list shows Escape, Return and the keys that
    // move in it: true when the key was the list's.
    bool ListKey(QKeyEvent* Key);
    // After a key typed into the text: C the character it typed ('\0' for
    // another), Erase for Backspace and Delete, Printable for any
    // character; WasListing whether the list showed before it.
    void Typed(char C, bool Erase, bool Printable, bool WasListing);

protected:
    bool eventFilter(QObject* Watched, QEvent* E) override;

private:
    TMemo* FMemo;
    TSource FSource;
    bool FOwnKeys;
    bool FAsYouType = false;
    bool FInKey = false;
    TSuggestions FSuggestions;
    TSuggestList* FList = nullptr; // made when first shown
    long FLine = -1;

    void Open(bool Asked);
    void Refresh();
    void Accept();
};

} // namespace Orvane
