/*
 * Shows search matches in a flat tree view backed by a model that keeps the rows in a vector and
 * the closing summary as a separate string. The view's methods hand new data to the model, which
 * announces each change so that the view updates without being rebuilt. The summary has no entry
 * in the vector: it is the row whose number equals the vector's size, so comparing a row with that
 * size tells a match from the summary throughout.
 */
#include "platform/widgets/MatchList.h"

#include <QAbstractTableModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>

namespace Orvane {

// Rows without an item each, added at the end as they come: a list of
// thousands grows without being made again.
class TMatchRows final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    std::vector<TMatchRow> Rows;
    QString Summary;

    // Rows the view sees: 5 matches show as 5 rows, or as 6 (0 to 5) once a summary is set.
    int Shown() const { return int(Rows.size()) + (Summary.isEmpty() ? 0 : 1); }
    void Clear()
    {
        // The reset makes the view drop its current row and selection along with the rows.
        beginResetModel();
        Rows.clear();
        Summary.clear();
        endResetModel();
    }
    void Append(std::vector<TMatchRow> New)
    {
        // With nothing to add, the range announced below would end before it starts.
        if (New.empty()) return;
        const int First = int(Rows.size());
        // Both ends are inclusive and the summary moves down: with 5 matches and a summary in row
        // 5, 3 new ones take rows 5 to 7 and the summary becomes row 8.
        beginInsertRows({}, First, First + int(New.size()) - 1);
        Rows.insert(Rows.end(), std::make_move_iterator(New.begin()), std::make_move_iterator(New.end()));
        endInsertRows();
    }
    void SetSummary(const QString& Text)
    {
        // The summary's row comes or goes only when the text turns from empty to set or back;
        // another text in place of the old one just repaints its four cells.
        const int Last = int(Rows.size());
        if (Text.isEmpty() && !Summary.isEmpty()) {
            beginRemoveRows({}, Last, Last);
            Summary.clear();
            endRemoveRows();
        } else if (!Text.isEmpty() && Summary.isEmpty()) {
            beginInsertRows({}, Last, Last);
            Summary = Text;
            endInsertRows();
        } else if (Text != Summary) {
            Summary = Text;
            Q_EMIT dataChanged(index(Last, 0), index(Last, 3));
        }
    }
    QString Text(int Row) const
    {
        if (size_t(Row) >= Rows.size()) return Summary;
        const TMatchRow& R = Rows[size_t(Row)];
        // One arg call with all four strings fills the places in a single pass, so a "%1" inside a
        // file name or matched line stays as it is.
        return QStringLiteral("%1, line %2, column %3: %4").arg(R.File, R.Line, R.Column, R.Text);
    }

    // No row has children; the tree view asks this for every row.
    int rowCount(const QModelIndex& Parent) const override { return Parent.isValid() ? 0 : Shown(); }
    int columnCount(const QModelIndex& Parent) const override { return Parent.isValid() ? 0 : 4; }
    Qt::ItemFlags flags(const QModelIndex& Index) const override
    {
        if (!Index.isValid()) return Qt::NoItemFlags;
        // The last row is read, not gone to.
        if (size_t(Index.row()) >= Rows.size()) return Qt::ItemIsEnabled;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }
    QVariant data(const QModelIndex& Index, int Role) const override
    {
        if (!Index.isValid() || Index.row() >= Shown()) return {};
        // The summary is displayed in the first column only, but its tooltip and accessible text
        // answer in all four.
        if (size_t(Index.row()) >= Rows.size()) {
            if (Role == Qt::AccessibleTextRole || Role == Qt::ToolTipRole) return Summary;
            if (Role == Qt::DisplayRole) return Index.column() == 0 ? Summary : QVariant();
            return {};
        }
        const TMatchRow& R = Rows[size_t(Index.row())];
        switch (Role) {
        case Qt::DisplayRole:
            switch (Index.column()) {
            case 0:
                return R.File;
            case 1:
                return R.Line;
            case 2:
                return R.Column;
            default:
                return R.Text;
            }
        case Qt::ToolTipRole:
            return Index.column() == 0 ? R.File : Index.column() == 3 ? R.Text : QVariant();
        case Qt::AccessibleTextRole:
            return Text(Index.row());
        case Qt::TextAlignmentRole:
            return Index.column() == 1 || Index.column() == 2 ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                              : QVariant();
        default:
            return {};
        }
    }
    QVariant headerData(int Section, Qt::Orientation O, int Role) const override
    {
        if (O != Qt::Horizontal || Role != Qt::DisplayRole) return {};
        static const char* const Names[] = {"File", "Line", "Column", "Text"};
        return QString::fromLatin1(Names[Section]);
    }
};

// The model is a child of the list and is deleted with it.
TMatchList::TMatchList(QWidget* Parent) : QTreeView(Parent), FRows(new TMatchRows(this))
{
    setModel(FRows);
    setRootIsDecorated(false);
    // Lets the view take one row's height for all instead of measuring each.
    setUniformRowHeights(true);
    setItemsExpandable(false);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::StrongFocus);
    // Widths set once: measuring the rows as thousands stream in would
    // cost the window its time.
    header()->setStretchLastSection(true);
    const QFontMetrics M(font());
    header()->resizeSection(0, M.horizontalAdvance(QStringLiteral("folder/some-page-name.html")) + 16);
    header()->resizeSection(1, M.horizontalAdvance(QStringLiteral("Line 999999")) + 8);
    header()->resizeSection(2, M.horizontalAdvance(QStringLiteral("Column 99")) + 8);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& Index) {
        // The summary's row equals RowCount(), so a double-click on it activates nothing.
        if (Index.isValid() && Index.row() < RowCount()) Q_EMIT Activated(this, Index.row());
    });
}

TMatchList::~TMatchList() = default;

void TMatchList::Clear()
{
    FRows->Clear();
}

void TMatchList::AppendRows(std::vector<TMatchRow> Rows)
{
    FRows->Append(std::move(Rows));
}

void TMatchList::SetSummary(const QString& Text)
{
    FRows->SetSummary(Text);
}

QString TMatchList::Summary() const
{
    return FRows->Summary;
}

int TMatchList::RowCount() const
{
    return int(FRows->Rows.size());
}

int TMatchList::CurrentRow() const
{
    const QModelIndex I = currentIndex();
    return I.isValid() && I.row() < RowCount() ? I.row() : -1;
}

void TMatchList::SetCurrentRow(int Row)
{
    // The summary's row is refused too, as RowCount() leaves it out.
    if (Row < 0 || Row >= RowCount()) return;
    const QModelIndex Index = FRows->index(Row, 0);
    setCurrentIndex(Index);
    scrollTo(Index);
}

QString TMatchList::RowText(int Row) const
{
    // Unlike the methods above, this accepts the summary's row; any row outside those shown gives
    // an empty string.
    return Row >= 0 && Row < FRows->Shown() ? FRows->Text(Row) : QString();
}

void TMatchList::keyPressEvent(QKeyEvent* E)
{
    if ((E->key() == Qt::Key_Return || E->key() == Qt::Key_Enter) && E->modifiers() == Qt::NoModifier) {
        // Return is consumed even when no match is current, so the base view never handles it.
        if (CurrentRow() >= 0) Q_EMIT Activated(this, CurrentRow());
        E->accept();
        return;
    }
    if (E->key() == Qt::Key_Escape && E->modifiers() == Qt::NoModifier) {
        Q_EMIT Escaped(this);
        E->accept();
        return;
    }
    QTreeView::keyPressEvent(E);
}

} // namespace Orvane
