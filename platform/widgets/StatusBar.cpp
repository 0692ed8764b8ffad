/*
 * Keeps plain-text labels in one list, in order from the left, and reads or writes a panel's text
 * by its index there. An index outside the list reads as empty and is ignored on writing, so
 * SetPanels comes first.
 */
#include "platform/widgets/StatusBar.h"

#include <QLabel>

namespace Orvane {

TStatusBar::TStatusBar(QWidget* Parent) : QStatusBar(Parent)
{
    setSizeGripEnabled(true);
}

void TStatusBar::SetPanels(const QList<int>& Widths, int Fill)
{
    if (Fill < 0) Fill = int(Widths.size()) - 1;
    // The old texts go with the old labels: callers set them again after this.
    qDeleteAll(FPanels);
    FPanels.clear();
    for (qsizetype I = 0; I < Widths.size(); ++I) {
        auto* Panel = new QLabel(this);
        Panel->setObjectName(QStringLiteral("Panel%1").arg(I));
        Panel->setTextFormat(Qt::PlainText);
        if (I == Fill) {
            // A long text is cut, it does not widen the window.
            Panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            addWidget(Panel, 1);
        } else {
            Panel->setFixedWidth(Widths[I]);
            addWidget(Panel);
        }
        FPanels << Panel;
    }
}

QString TStatusBar::PanelText(int Index) const
{
    QLabel* P = Panel(Index);
    return P ? P->text() : QString();
}

void TStatusBar::SetPanelText(int Index, const QString& Text)
{
    if (QLabel* P = Panel(Index)) P->setText(Text);
}

} // namespace Orvane
