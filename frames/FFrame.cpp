#include "frames/FFrame.h"

namespace Orvane {

TFileFrame::TFileFrame(QWidget* Owner) : QWidget(Owner)
{
    resize(320, 240);
}

} // namespace Orvane
