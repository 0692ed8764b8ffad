/*
 * Shows suggestions in a list laid over its parent and keeps one row current for the caller to
 * take. Show fills the model, places the widget and selects the first row of a new list; Move and
 * a double-click change the row, and Selected returns the suggestion behind it. The model holds
 * bare pointers, so the suggestions have to stay alive until Show replaces or clears them.
 */
#include "frames/html/SuggestList.h"

#include <QAbstractListModel>
#include <QAccessible>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

namespace Orvane::Html {

class TSuggestModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    std::vector<const TSuggestion*> Items;

    // The reset makes the view drop its current row, so a caller that wants one has to select it
    // afterwards, as Show does.
    void Set(const std::vector<const TSuggestion*>& New)
    {
        beginResetModel();
        Items = New;
        endResetModel();
    }
    int rowCount(const QModelIndex& Parent) const override { return Parent.isValid() ? 0 : int(Items.size()); }
    QVariant data(const QModelIndex& Index, int Role) const override
    {
        if (!Index.isValid() || size_t(Index.row()) >= Items.size()) return {};
        if (Role == Qt::DisplayRole || Role == Qt::AccessibleTextRole)
            return QString::fromStdString(Items[size_t(Index.row())]->Label);
        return {};
    }
};

TSuggestList::TSuggestList(QWidget* Parent) : QListView(Parent), FModel(new TSuggestModel(this))
{
    // The model is a child of the list, so Qt deletes it along with the widget.
    setObjectName(QStringLiteral("SuggestList"));
    setAccessibleName(QStringLiteral("Suggestions"));
    // The editor keeps the focus and the keys; the list only shows.
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setModel(FModel);
    hide();
}

int TSuggestList::Count() const
{
    return int(FModel->Items.size());
}

QString TSuggestList::Text(int Row) const
{
    // A row out of range gives an invalid index, for which data returns nothing and the text is
    // empty.
    return FModel->data(FModel->index(Row), Qt::DisplayRole).toString();
}

QRect TSuggestList::RowRect(int Row) const
{
    return visualRect(FModel->index(Row));
}

void TSuggestList::Show(const std::vector<const TSuggestion*>& Items, const QPoint& At, int LineHeight)
{
    if (Items.empty()) {
        hide();
        // Clears the pointers too, so that none is kept to a list its owner may drop.
        FModel->Set({});
        return;
    }
    // Compares the pointers, not the labels. The same items shown again keep the row the user had
    // moved to; a hidden list always starts afresh.
    const bool Same = isVisible() && Items == FModel->Items;
    if (!Same) FModel->Set(Items);
    const int Rows = std::min(int(Items.size()), 10);
    // Needs the model filled first, as it measures row 0; the floor of 1 covers a hint that is not
    // positive.
    const int RowHeight = std::max(sizeHintForRow(0), 1);
    // Measured from the first labels (shaping each costs), not from a
    // layout of every row; a longer one further down is cut.
    int Width = 0;
    const QFontMetrics Metrics = fontMetrics();
    for (size_t I = 0; I < std::min<size_t>(Items.size(), 30); ++I)
        Width = std::max(Width, Metrics.horizontalAdvance(QString::fromStdString(Items[I]->Label)));
    Width = std::clamp(Width + verticalScrollBar()->sizeHint().width() + 2 * frameWidth() + 12, 120, 480);
    const int Height = Rows * RowHeight + 2 * frameWidth();
    QWidget* Over = parentWidget();
    QPoint Place(At.x(), At.y() + LineHeight);
    // Above the line when it would not fit below.
    if (Over && Place.y() + Height > Over->height() && At.y() - Height >= 0) Place.setY(At.y() - Height);
    // The inner max keeps the upper bound from falling below 0 when the list is wider than its
    // parent, since clamp requires ordered bounds.
    if (Over) Place.setX(std::clamp(Place.x(), 0, std::max(0, Over->width() - Width)));
    setGeometry(QRect(Place, QSize(Width, Height)));
    if (!Same) SetRow(0);
    show();
    raise();
}

void TSuggestList::SetRow(int Row)
{
    // Changing the current index calls currentChanged, which scrolls to the row and announces it.
    setCurrentIndex(FModel->index(Row));
}

const TSuggestion* TSuggestList::Selected() const
{
    const int Row = CurrentRow();
    return isVisible() && Row >= 0 && size_t(Row) < FModel->Items.size() ? FModel->Items[size_t(Row)] : nullptr;
}

bool TSuggestList::Move(int Key)
{
    const int N = Count();
    // One row less than is shown, so that a page keeps a row in common: 25 items move by 9, and 3
    // items by 2.
    const int Page = std::max(1, std::min(N, 10) - 1);
    int Row = CurrentRow();
    switch (Key) {
    case Qt::Key_Up:
        // Wraps from the first row to the last, as Down does the other way. With no current row
        // (-1), Up takes the last and Down the first.
        Row = Row <= 0 ? N - 1 : Row - 1;
        break;
    case Qt::Key_Down:
        Row = Row + 1 >= N ? 0 : Row + 1;
        break;
    case Qt::Key_PageUp:
        Row = std::max(0, Row - Page);
        break;
    case Qt::Key_PageDown:
        Row = std::min(N - 1, Row + Page);
        break;
    default:
        return false;
    }
    SetRow(Row);
    return true;
}

void TSuggestList::mouseDoubleClickEvent(QMouseEvent* E)
{
    // The item under the pointer, whatever the press before it did.
    const QModelIndex At = indexAt(E->position().toPoint());
    if (!At.isValid() || E->button() != Qt::LeftButton) return QListView::mouseDoubleClickEvent(E);
    // Set before the signal, so that Selected returns this item to whoever handles Chosen.
    SetRow(At.row());
    E->accept();
    Q_EMIT Chosen();
}

void TSuggestList::currentChanged(const QModelIndex& Current, const QModelIndex& Previous)
{
    QListView::currentChanged(Current, Previous);
    // A current row that was cleared leaves nothing to scroll to or announce.
    if (!Current.isValid()) return;
    scrollTo(Current);
    // The focus stays in the editor, so the reader is told of the item
    // selected as if it had it.
    QAccessibleEvent Focus(this, QAccessible::Focus);
    Focus.setChild(Current.row());
    QAccessible::updateAccessibility(&Focus);
    QAccessibleEvent Selection(this, QAccessible::Selection);
    Selection.setChild(Current.row());
    QAccessible::updateAccessibility(&Selection);
}

} // namespace Orvane::Html
