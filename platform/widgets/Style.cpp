#include "platform/widgets/Style.h"

#include "platform/widgets/LazyIcon.h"

#include <QPointer>
#include <QStyleOption>

#include <optional>

namespace Orvane {

TStyle::TStyle(QStyle* Base) : QProxyStyle(Base) {}

QIcon TStyle::standardIcon(StandardPixmap Which, const QStyleOption* Option, const QWidget* Widget) const
{
    if (Which != SP_ToolBarHorizontalExtensionButton && Which != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(Which, Option, Widget);
    // What the base style looks at: the direction an option gives, else the
    // application's at the time the arrow is drawn.
    std::optional<Qt::LayoutDirection> Direction;
    if (Option) Direction = Option->direction;
    const QPointer<QStyle> Base(baseStyle());
    return LazyIcon([Base, Which, Direction] {
        if (!Base) return QIcon();
        if (!Direction) return Base->standardIcon(Which);
        QStyleOption Arrow;
        Arrow.direction = *Direction;
        return Base->standardIcon(Which, &Arrow);
    });
}

} // namespace Orvane
