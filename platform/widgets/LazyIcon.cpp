/*
 * Wraps a function that makes an icon in an icon engine, which calls it at the first request and
 * hands that request and later ones on to the icon made. Copies of the engine share one holder, so
 * whichever copy is asked first makes the icon for the others too.
 */
#include "platform/widgets/LazyIcon.h"

#include <QIconEngine>
#include <QPainter>

#include <memory>
#include <optional>

namespace Orvane {

namespace {
class TLazyIconEngine : public QIconEngine {
public:
    explicit TLazyIconEngine(std::function<QIcon()> Make) : FIcon(std::make_shared<TIcon>(TIcon{std::move(Make), {}}))
    {
    }

    QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override
    {
        return Icon().pixmap(Size, Mode, State);
    }
    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode, QIcon::State State) override
    {
        Icon().paint(Painter, Rect, Qt::AlignCenter, Mode, State);
    }
    QSize actualSize(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override
    {
        return Icon().actualSize(Size, Mode, State);
    }
    QList<QSize> availableSizes(QIcon::Mode Mode, QIcon::State State) override
    {
        return Icon().availableSizes(Mode, State);
    }
    QIconEngine* clone() const override { return new TLazyIconEngine(*this); }
    QString key() const override { return QStringLiteral("OrvaneLazy"); }

private:
    struct TIcon {
        std::function<QIcon()> Make;
        // Empty until the first request. A null icon from Make still counts as made, so Make is
        // not run again for it.
        std::optional<QIcon> Made;
    };
    QIcon& Icon()
    {
        if (!FIcon->Made) FIcon->Made = FIcon->Make();
        return *FIcon->Made;
    }
    // Shared by copies, so that it is made once.
    std::shared_ptr<TIcon> FIcon;
};
} // namespace

QIcon LazyIcon(std::function<QIcon()> Make)
{
    return QIcon(new TLazyIconEngine(std::move(Make)));
}

} // namespace Orvane
