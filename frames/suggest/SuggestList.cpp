#include "frames/suggest/SuggestList.h"

#include <QAbstractListModel>
#include <QAccessible>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

namespace Orvane {

class TSuggestModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    std::vector<const TSuggestion*> Items;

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

TSuggestList::TSuggestList(QWidget* Over) : QListView(Over), FModel(new TSuggestModel(this)), FOver(Over)
{
    // A window of its own that is never activated (the editor's, owned by
    // it), over the editor's window.
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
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
    return FModel->data(FModel->index(Row), Qt::DisplayRole).toString();
}

QRect TSuggestList::RowRect(int Row) const
{
    return visualRect(FModel->index(Row));
}

void TSuggestList::Show(const std::vector<const TSuggestion*>& Items, const QPoint& At, int LineHeight)
{
    // Nothing to show, or the place scrolled out of the editor's view.
    if (Items.empty() || !FOver || At.y() < 0 || At.y() >= FOver->height()) {
        hide();
        FModel->Set({});
        return;
    }
    const bool Same = isVisible() && Items == FModel->Items;
    if (!Same) FModel->Set(Items);
    const int Rows = std::min(int(Items.size()), 10);
    // The rows' height and the labels' widths are kept from one key to the
    // next (each is a text layout) until the font changes.
    if (FRowHeight < 0) FRowHeight = std::max(sizeHintForRow(0), 1);
    const int RowHeight = FRowHeight;
    // Measured from the first labels, not from a layout of every row; a
    // longer one further down is cut.
    int Width = 0;
    if (FWidths.size() > 4096) FWidths.clear();
    for (size_t I = 0; I < std::min<size_t>(Items.size(), 30); ++I) {
        const std::string& Label = Items[I]->Label;
        auto It = FWidths.find(Label);
        if (It == FWidths.end())
            It = FWidths.emplace(Label, fontMetrics().horizontalAdvance(QString::fromStdString(Label))).first;
        Width = std::max(Width, It->second);
    }
    Width = std::clamp(Width + verticalScrollBar()->sizeHint().width() + 2 * frameWidth() + 12, 120, 480);
    const int Height = Rows * RowHeight + 2 * frameWidth();
    QPoint Place(At.x(), At.y() + LineHeight);
    // Above the line when it would not fit below, in the editor and on
    // the screen.
    const QRect Screen = FOver->screen() ? FOver->screen()->availableGeometry() : QRect();
    const int Bottom = std::min(
        FOver->height(), Screen.isValid() ? Screen.bottom() + 1 - FOver->mapToGlobal(QPoint()).y() : FOver->height());
    if (Place.y() + Height > Bottom && At.y() - Height >= 0) Place.setY(At.y() - Height);
    Place.setX(std::clamp(Place.x(), 0, std::max(0, FOver->width() - Width)));
    QPoint Global = FOver->mapToGlobal(Place);
    if (Screen.isValid())
        Global.setX(std::clamp(Global.x(), Screen.left(), std::max(Screen.left(), Screen.right() + 1 - Width)));
    const QRect Want(Global, QSize(Width, Height));
    if (geometry() != Want) setGeometry(Want);
    if (!Same) SetRow(0);
    if (QWidget* Window = FOver->window(); Window != FWatched) {
        if (FWatched) FWatched->removeEventFilter(this);
        FWatched = Window;
        FWatched->installEventFilter(this);
    }
    if (!isVisible()) show();
}

void TSuggestList::changeEvent(QEvent* E)
{
    if (E->type() == QEvent::FontChange || E->type() == QEvent::StyleChange) {
        FRowHeight = -1;
        FWidths.clear();
    }
    QListView::changeEvent(E);
}

bool TSuggestList::eventFilter(QObject* Watched, QEvent* E)
{
    // The editor's window moved, changed its size or was left: the list
    // would stand apart from the text it belongs to.
    if (Watched == FWatched && isVisible()) {
        switch (E->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Hide:
        case QEvent::WindowDeactivate:
        case QEvent::WindowStateChange:
            hide();
            break;
        default:
            break;
        }
    }
    return QListView::eventFilter(Watched, E);
}

void TSuggestList::SetRow(int Row)
{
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
    const int Page = std::max(1, std::min(N, 10) - 1);
    int Row = CurrentRow();
    switch (Key) {
    case Qt::Key_Up:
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
    SetRow(At.row());
    E->accept();
    Q_EMIT Chosen();
}

void TSuggestList::currentChanged(const QModelIndex& Current, const QModelIndex& Previous)
{
    QListView::currentChanged(Current, Previous);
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

} // namespace Orvane
