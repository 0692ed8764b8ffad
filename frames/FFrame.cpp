#include "frames/FFrame.h"

namespace Orvane {

TFileFrame::TFileFrame(QWidget* Owner) : QWidget(Owner)
{
    resize(320, 240);
}

void TFileFrame::StoreModified(bool Value)
{
    FModified = Value;
    Q_EMIT OnModifiedChange(this);
}

} // namespace Orvane
