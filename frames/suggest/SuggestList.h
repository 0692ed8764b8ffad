// The list of suggestions at the caret: a list over the editor's text that
// never takes the focus from it (the editor's keys move it and accept from
// it), named for a screen reader, which hears each item as it is selected.
// Its rows are read from the suggestions as they are drawn, so that a list
// of thousands costs no more to show than the rows in view.
//
// It is a window of its own, as a tool tip is (and QCompleter's popup):
// were it a child of the editor, every key would repaint the editor's text
// under it and the list with it, and each move or resize of the list would
// repaint the text it uncovered. A window is composed by the window system
// instead, so a key costs the editor what it costs without the list. It is
// never activated, so the keys stay with the editor, and it hides when the
// editor's window moves, resizes or loses the focus.
#pragma once

#include "frames/suggest/Suggestions.h"

#include <QListView>

#include <string>
#include <unordered_map>

namespace Orvane {

class TSuggestModel;

class TSuggestList : public QListView {
    Q_OBJECT

public:
    // Over: the editor's viewport, which At is given in.
    explicit TSuggestList(QWidget* Over);

    // Shows Items (nothing: hides); the first is selected.
    void Show(const std::vector<const TSuggestion*>& Items, const QPoint& At, int LineHeight);
    const TSuggestion* Selected() const;
    // Up, Down, Page Up, Page Down: moves the selection and returns true.
    bool Move(int Key);
    int Count() const;
    int CurrentRow() const { return currentIndex().row(); }
    QString Text(int Row) const;
    QRect RowRect(int Row) const;

Q_SIGNALS:
    // A double-click on an item.
    void Chosen();

protected:
    void mouseDoubleClickEvent(QMouseEvent* E) override;
    void currentChanged(const QModelIndex& Current, const QModelIndex& Previous) override;
    bool eventFilter(QObject* Watched, QEvent* E) override;
    void changeEvent(QEvent* E) override;

private:
    TSuggestModel* FModel;
    QWidget* FOver;
    QWidget* FWatched = nullptr; // the editor's window, while the list shows
    int FRowHeight = -1;
    std::unordered_map<std::string, int> FWidths; // of labels, in the list's font
    void SetRow(int Row);
};

} // namespace Orvane
