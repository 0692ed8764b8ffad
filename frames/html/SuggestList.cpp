#include "frames/html/SuggestList.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

namespace Orvane::Html {

TSuggestList::TSuggestList(QWidget* Parent) : QListWidget(Parent)
{
    setObjectName(QStringLiteral("SuggestList"));
    setAccessibleName(QStringLiteral("Suggestions"));
    // The editor keeps the focus and the keys; the list only shows.
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hide();
    connect(this, &QListWidget::currentRowChanged, this, &TSuggestList::RowChanged);
}

void TSuggestList::Show(const std::vector<const TSuggestion*>& Items, const QPoint& At, int LineHeight)
{
    if (Items.empty()) {
        hide();
        FItems.clear();
        return;
    }
    const bool Same = isVisible() && Items == FItems;
    if (!Same) {
        FItems = Items;
        setUpdatesEnabled(false);
        clear();
        for (const TSuggestion* S : Items) addItem(QString::fromStdString(S->Label));
        setUpdatesEnabled(true);
    }
    const int Rows = std::min(int(Items.size()), 10);
    const int RowHeight = std::max(sizeHintForRow(0), 1);
    // Measured from the labels themselves, not from the items' layout,
    // which would lay out every item of a long list.
    int Width = 0;
    const QFontMetrics Metrics = fontMetrics();
    for (size_t I = 0; I < std::min<size_t>(Items.size(), 300); ++I)
        Width = std::max(Width, Metrics.horizontalAdvance(QString::fromStdString(Items[I]->Label)));
    Width = std::clamp(Width + verticalScrollBar()->sizeHint().width() + 2 * frameWidth() + 8, 120, 480);
    const int Height = Rows * RowHeight + 2 * frameWidth();
    QWidget* Over = parentWidget();
    QPoint Place(At.x(), At.y() + LineHeight);
    // Above the line when it would not fit below.
    if (Over && Place.y() + Height > Over->height() && At.y() - Height >= 0) Place.setY(At.y() - Height);
    if (Over) Place.setX(std::clamp(Place.x(), 0, std::max(0, Over->width() - Width)));
    setGeometry(QRect(Place, QSize(Width, Height)));
    if (!Same) setCurrentRow(0);
    show();
    raise();
}

const TSuggestion* TSuggestList::Selected() const
{
    const int Row = currentRow();
    return isVisible() && Row >= 0 && size_t(Row) < FItems.size() ? FItems[size_t(Row)] : nullptr;
}

bool TSuggestList::Move(int Key)
{
    const int Page = std::max(1, std::min(count(), 10) - 1);
    int Row = currentRow();
    switch (Key) {
    case Qt::Key_Up:
        Row = Row <= 0 ? count() - 1 : Row - 1;
        break;
    case Qt::Key_Down:
        Row = Row + 1 >= count() ? 0 : Row + 1;
        break;
    case Qt::Key_PageUp:
        Row = std::max(0, Row - Page);
        break;
    case Qt::Key_PageDown:
        Row = std::min(count() - 1, Row + Page);
        break;
    default:
        return false;
    }
    setCurrentRow(Row);
    return true;
}

void TSuggestList::mouseDoubleClickEvent(QMouseEvent* E)
{
    // The item under the pointer, whatever the press before it did.
    const QModelIndex At = indexAt(E->position().toPoint());
    if (!At.isValid() || E->button() != Qt::LeftButton) return QListWidget::mouseDoubleClickEvent(E);
    setCurrentRow(At.row());
    E->accept();
    Q_EMIT Chosen();
}

void TSuggestList::RowChanged(int Row)
{
    if (Row < 0) return;
    scrollToItem(item(Row));
    // The focus stays in the editor, so the reader is told of the item
    // selected as if it had it.
    QAccessibleEvent Focus(this, QAccessible::Focus);
    Focus.setChild(Row);
    QAccessible::updateAccessibility(&Focus);
    QAccessibleEvent Selection(this, QAccessible::Selection);
    Selection.setChild(Row);
    QAccessible::updateAccessibility(&Selection);
}

} // namespace Orvane::Html
