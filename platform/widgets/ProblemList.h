// A list of problems, one row each: an icon and a word for its kind, its
// line and column, and its message. Return or a double-click on a row
// activates it; Escape gives the focus back.
#pragma once

#include <QTreeView>

#include <vector>

namespace Orvane {

struct TProblemRow {
    enum TKind { Error, Warning, ScriptError };
    TKind Kind = Error;
    QString Word, Line, Column, Message;
};

class TProblemRows;

class TProblemList : public QTreeView {
    Q_OBJECT

public:
    explicit TProblemList(QWidget* Parent = nullptr);
    ~TProblemList() override;

    void SetRows(std::vector<TProblemRow> Rows);
    int RowCount() const;
    // The row with the focus, -1 when none.
    int CurrentRow() const;
    void SetCurrentRow(int Row);
    // A row's text, as a screen reader reads it.
    QString RowText(int Row) const;

Q_SIGNALS:
    void Activated(Orvane::TProblemList* Sender, int Row);
    void Escaped(Orvane::TProblemList* Sender);

protected:
    void keyPressEvent(QKeyEvent* E) override;

private:
    TProblemRows* FRows;
};

} // namespace Orvane
