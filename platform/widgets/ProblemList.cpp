/*
 * Shows problems in a four-column list, backed by a model that keeps all rows in one vector.
 * TProblemList hands each new vector to the model, which resets the view, and reads counts and
 * texts back from it. A double-click or the Return key reports a row through Activated, and Escape
 * is reported through Escaped; acting on them is left to the receiver.
 */
#include "platform/widgets/ProblemList.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>

namespace Orvane {

// Rows without an item each: a list of thousands fills at once.
class TProblemRows final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Replace the rows through Set: a change made here directly would not reach the view.
    std::vector<TProblemRow> Rows;

    void Set(std::vector<TProblemRow> New)
    {
        // The swap must stand between the two reset calls, so that the view drops its indexes into
        // the old rows. The current row is lost with them.
        beginResetModel();
        Rows = std::move(New);
        endResetModel();
    }
    QString Text(int Row) const
    {
        const TProblemRow& R = Rows[size_t(Row)];
        QString T = R.Word;
        if (!R.Line.isEmpty()) T += QStringLiteral(", line %1").arg(R.Line);
        if (!R.Column.isEmpty()) T += QStringLiteral(", column %1").arg(R.Column);
        return T + QStringLiteral(": ") + R.Message;
    }

    // Only the invisible root has rows. A count for a valid parent would give each row children in
    // the tree view.
    int rowCount(const QModelIndex& Parent) const override { return Parent.isValid() ? 0 : int(Rows.size()); }
    int columnCount(const QModelIndex& Parent) const override { return Parent.isValid() ? 0 : 4; }
    QVariant data(const QModelIndex& Index, int Role) const override
    {
        if (!Index.isValid() || size_t(Index.row()) >= Rows.size()) return {};
        const TProblemRow& R = Rows[size_t(Index.row())];
        switch (Role) {
        case Qt::DisplayRole:
            switch (Index.column()) {
            case 0:
                return R.Word;
            case 1:
                return R.Line;
            case 2:
                return R.Column;
            default:
                return R.Message;
            }
        case Qt::DecorationRole:
            if (Index.column() == 0) return Icon(R.Kind);
            return {};
        case Qt::ToolTipRole:
            // The message takes what width is left and may be cut short, so its tip shows the full
            // text.
            return Index.column() == 3 ? R.Message : QVariant();
        case Qt::AccessibleTextRole:
            // The same whole sentence for each column, so that a screen reader on one cell reads
            // out the entire problem.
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
        static const char* const Names[] = {"Kind", "Line", "Column", "Message"};
        // Section indexes the names unchecked, so this array and columnCount must change together.
        return QString::fromLatin1(Names[Section]);
    }

private:
    static QIcon Icon(TProblemRow::TKind Kind)
    {
        QStyle* S = QApplication::style();
        switch (Kind) {
        case TProblemRow::Warning:
            return S->standardIcon(QStyle::SP_MessageBoxWarning);
        case TProblemRow::ScriptError:
            return S->standardIcon(QStyle::SP_MessageBoxInformation);
        // Kinds other than Warning and ScriptError get the critical icon.
        default:
            return S->standardIcon(QStyle::SP_MessageBoxCritical);
        }
    }
};

// The model is a child of the view, which deletes it.
TProblemList::TProblemList(QWidget* Parent) : QTreeView(Parent), FRows(new TProblemRows(this))
{
    setModel(FRows);
    setRootIsDecorated(false);
    // Lets the view take one row's height for all instead of measuring thousands.
    setUniformRowHeights(true);
    setItemsExpandable(false);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::StrongFocus);
    header()->setStretchLastSection(true);
    // The three short columns fit their contents, and the stretched last section gives the message
    // the rest.
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& Index) {
        if (Index.isValid()) Q_EMIT Activated(this, Index.row());
    });
}

TProblemList::~TProblemList() = default;

void TProblemList::SetRows(std::vector<TProblemRow> Rows)
{
    FRows->Set(std::move(Rows));
}

int TProblemList::RowCount() const
{
    return int(FRows->Rows.size());
}

int TProblemList::CurrentRow() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

void TProblemList::SetCurrentRow(int Row)
{
    // A row out of range leaves the current one as it is.
    if (Row < 0 || Row >= RowCount()) return;
    const QModelIndex Index = FRows->index(Row, 0);
    setCurrentIndex(Index);
    scrollTo(Index);
}

QString TProblemList::RowText(int Row) const
{
    return Row >= 0 && Row < RowCount() ? FRows->Text(Row) : QString();
}

void TProblemList::keyPressEvent(QKeyEvent* E)
{
    if ((E->key() == Qt::Key_Return || E->key() == Qt::Key_Enter) && E->modifiers() == Qt::NoModifier) {
        if (CurrentRow() >= 0) Q_EMIT Activated(this, CurrentRow());
        // Accepted even when no row is current, so that Return does not travel on to the parent
        // widget.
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
