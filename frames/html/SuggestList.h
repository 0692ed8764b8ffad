// The list of suggestions at the caret: a list over the editor's text that
// never takes the focus from it (the editor's keys move it and accept from
// it), named for a screen reader, which hears each item as it is selected.
// Its rows are read from the suggestions as they are drawn, so that a list
// of thousands costs no more to show than the rows in view.
#pragma once

#include "frames/html/Suggest.h"

#include <QListView>

namespace Orvane::Html {

class TSuggestModel;

class TSuggestList : public QListView {
    Q_OBJECT

public:
    explicit TSuggestList(QWidget* Parent);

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

private:
    TSuggestModel* FModel;
    void SetRow(int Row);
};

} // namespace Orvane::Html
