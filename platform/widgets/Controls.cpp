#include "platform/widgets/Controls.h"

#include <QMouseEvent>
#include <QPainter>

namespace Orvane {

TLabel::TLabel(QWidget* Owner) : QLabel(Owner) {}

void TLabel::mousePressEvent(QMouseEvent* E)
{
    if (E->button() == Qt::LeftButton) FPressed = true;
    QLabel::mousePressEvent(E);
}

void TLabel::mouseReleaseEvent(QMouseEvent* E)
{
    // Like a button: the click counts only where the press began, and only
    // if the pointer is still over the label.
    const bool Clicked = FPressed && E->button() == Qt::LeftButton && rect().contains(E->position().toPoint());
    if (E->button() == Qt::LeftButton) FPressed = false;
    QLabel::mouseReleaseEvent(E);
    if (Clicked) Q_EMIT Click(this);
}

TBevel::TBevel(QWidget* Owner) : QWidget(Owner) {}

void TBevel::paintEvent(QPaintEvent*)
{
    QPainter P(this);
    const int W = width();
    P.setPen(palette().color(QPalette::Dark));
    P.drawLine(0, 0, W - 1, 0);
    P.setPen(palette().color(QPalette::Light));
    P.drawLine(0, 1, W - 1, 1);
}

} // namespace Orvane
