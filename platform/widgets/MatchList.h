// A list of the matches of a search through files, one row each: the
// file, the line and column, and the line's text; and a last row that says
// what the search left out, which is no match. Rows are added as they are
// found. Return or a double-click on a match activates it; Escape is told.
#pragma once

#include <QTreeView>

#include <vector>

namespace Orvane {

struct TMatchRow {
    QString File, Line, Column, Text;
};

class TMatchRows;

class TMatchList : public QTreeView {
    Q_OBJECT

public:
    explicit TMatchList(QWidget* Parent = nullptr);
    ~TMatchList() override;

    void Clear();
    void AppendRows(std::vector<TMatchRow> Rows);
    // The last row's text; empty: no last row.
    void SetSummary(const QString& Text);
    QString Summary() const;
    // The matches, not counting the last row.
    int RowCount() const;
    // The match with the focus, -1 when none (or the last row has it).
    int CurrentRow() const;
    void SetCurrentRow(int Row);
    // A row's text, as a screen reader reads it.
    QString RowText(int Row) const;

Q_SIGNALS:
    void Activated(Orvane::TMatchList* Sender, int Row);
    void Escaped(Orvane::TMatchList* Sender);

protected:
    void keyPressEvent(QKeyEvent* E) override;

private:
    TMatchRows* FRows;
};

} // namespace Orvane
