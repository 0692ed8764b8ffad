// The application's style: the one Qt picks for the desktop, unchanged but
// for when it loads the images of the tool bar's and the menu bar's
// overflow arrows.
#pragma once

#include <QProxyStyle>

namespace Orvane {

class TStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Over Base, which it takes over (QProxyStyle's ownership).
    explicit TStyle(QStyle* Base);

    // The overflow arrows, which show only when the window is too narrow for
    // its tool bar or menu bar, are loaded when first drawn: Qt otherwise
    // reads their images when each bar is made, and finding the reader for
    // the first image loads every image format plugin, all before the window
    // shows. Every other image is the base style's as it stands.
    QIcon standardIcon(StandardPixmap Which, const QStyleOption* Option, const QWidget* Widget) const override;
};

} // namespace Orvane
