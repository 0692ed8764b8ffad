// Two small controls that forms place by hand: a label that reports a click
// and a bevel that draws an etched line.
#pragma once

#include <QLabel>
#include <QWidget>

namespace Orvane {

// A label with a click event: a left-button press and release over it.
class TLabel : public QLabel {
    Q_OBJECT

public:
    explicit TLabel(QWidget* Owner = nullptr);

Q_SIGNALS:
    void Click(Orvane::TLabel* Sender);

protected:
    void mousePressEvent(QMouseEvent* E) override;
    void mouseReleaseEvent(QMouseEvent* E) override;

private:
    bool FPressed = false;
};

// An etched line along the top edge of its rectangle: a shadow line with a
// light line under it.
class TBevel : public QWidget {
    Q_OBJECT

public:
    explicit TBevel(QWidget* Owner = nullptr);

protected:
    void paintEvent(QPaintEvent* E) override;
};

} // namespace Orvane
