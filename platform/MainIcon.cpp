#include "platform/MainIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QString>

namespace Orvane {

namespace {
// The 16 and 32 pixel images where those sizes are asked for (their hand-
// placed pixels read better than the drawing scaled down), the drawing for
// every other size. Qt's SVG engine keeps only one added image, so it cannot
// hold both.
class TMainIconEngine : public QIconEngine {
public:
    TMainIconEngine()
        : FDrawing(QStringLiteral(":/icons/orvane.svg")), F16(QStringLiteral(":/icons/orvane-16.png")),
          F32(QStringLiteral(":/icons/orvane-32.png"))
    {
    }

    QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override
    {
        if (Mode == QIcon::Normal) {
            if (Size == F16.size()) return F16;
            if (Size == F32.size()) return F32;
        }
        return FDrawing.pixmap(Size, Mode, State);
    }

    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode, QIcon::State State) override
    {
        Painter->drawPixmap(Rect, pixmap(Rect.size(), Mode, State));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64), QSize(128, 128), QSize(256, 256)};
    }

    QIconEngine* clone() const override { return new TMainIconEngine(*this); }
    QString key() const override { return QStringLiteral("OrvaneMainIcon"); }

private:
    QIcon FDrawing;
    QPixmap F16, F32;
};
} // namespace

QIcon MainIcon()
{
    return QIcon(new TMainIconEngine);
}

} // namespace Orvane
