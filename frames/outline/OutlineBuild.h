// An outline made on a thread of its own over a copy of the text, so that
// neither a long document nor a slow reading of it holds the window. A new
// build forgets the one before; the object may go while a thread still
// runs, which then hands its result to no one.
#pragma once

#include "frames/FFrame.h"

#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

using TOutlineReader = std::vector<TOutlineItem> (*)(std::string_view Text);

class TOutlineBuild : public QObject {
    Q_OBJECT

public:
    explicit TOutlineBuild(QObject* Parent = nullptr);
    ~TOutlineBuild() override;

    using TOutline = std::shared_ptr<const std::vector<TOutlineItem>>;
    // Done is called on this object's thread, once, unless another Start
    // or a Cancel comes first, or the outline read equals Before.
    void Start(std::shared_ptr<const std::string> Text, TOutlineReader Reader, TOutline Before,
               std::function<void(TOutline)> Done);
    void Cancel();

private:
    struct TOwner;
    std::shared_ptr<TOwner> FOwner;
    unsigned FSerial = 0;
    std::function<void(TOutline)> FDone;
    void Finished(unsigned Serial, TOutline Items);
};

} // namespace Orvane
