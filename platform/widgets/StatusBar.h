// A status bar of panels: each a fixed width but one (the last, unless told
// otherwise), which fills the rest; a size grip at the right end.
#pragma once

#include <QList>
#include <QStatusBar>

class QLabel;

namespace Orvane {

// The main window's panels, by their place from the left.
enum TStatusPanel : int {
    ModifiedPanel = 0, // "Modified" while the document has unsaved changes
    HintPanel = 1,     // hints and short messages; fills what the others leave
    CaretPanel = 2,    // the caret's line and column, at the right end
};
// The pad's panel that shows the file's encoding and line breaks.
constexpr int EncodingPanel = 3;

class TStatusBar : public QStatusBar {
    Q_OBJECT

public:
    explicit TStatusBar(QWidget* Parent = nullptr);

    // Replaces the panels; the one at Fill (-1: the last) fills what the
    // others leave, its width plays no part.
    void SetPanels(const QList<int>& Widths, int Fill = -1);
    int PanelCount() const { return int(FPanels.size()); }
    QString PanelText(int Index) const;
    void SetPanelText(int Index, const QString& Text);
    QLabel* Panel(int Index) const { return FPanels.value(Index); }

private:
    QList<QLabel*> FPanels;
};

} // namespace Orvane
