// The list of suggestions at the caret: a list over the editor's text that
// never takes the focus from it (the editor's keys move it and accept from
// it), named for a screen reader, which hears each item as it is selected.
#pragma once

#include "frames/html/Suggest.h"

#include <QListWidget>

namespace Orvane::Html {

class TSuggestList : public QListWidget {
    Q_OBJECT

public:
    explicit TSuggestList(QWidget* Parent);

    // Shows Items (nothing: hides); the first is selected.
    void Show(const std::vector<const TSuggestion*>& Items, const QPoint& At, int LineHeight);
    const TSuggestion* Selected() const;
    // Up, Down, Page Up, Page Down: moves the selection and returns true.
    bool Move(int Key);

Q_SIGNALS:
    // A double-click on an item.
    void Chosen();

protected:
    void mouseDoubleClickEvent(QMouseEvent* E) override;

private:
    std::vector<const TSuggestion*> FItems;
    void RowChanged(int Row);
};

} // namespace Orvane::Html
