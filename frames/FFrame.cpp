#include "frames/FFrame.h"

#include "files/DocFile.h"

namespace Orvane {

TFileFrame::TFileFrame(QWidget* Owner) : QWidget(Owner)
{
    resize(320, 240);
}

std::string TFileFrame::PathFor(const std::string& Name) const
{
    if (!FFilePath.empty() && Name == FFileName) return FFilePath;
    return AbsolutePath(Name);
}

} // namespace Orvane
