// An icon made when it is first drawn or measured: for images whose making
// (an SVG file's engine, a decoded file) start-up should not pay for.
#pragma once

#include <QIcon>

#include <functional>

namespace Orvane {

QIcon LazyIcon(std::function<QIcon()> Make);

} // namespace Orvane
