/*
 * Runs a reader on a detached thread and queues its result back to the object, where a serial
 * number drops outdated results and a shared, locked owner record lets the thread outlast the
 * object.
 */
#include "frames/outline/OutlineBuild.h"

#include <mutex>
#include <thread>

namespace Orvane {

struct TOutlineBuild::TOwner {
    std::mutex Lock;
    TOutlineBuild* Build = nullptr;
};

TOutlineBuild::TOutlineBuild(QObject* Parent) : QObject(Parent), FOwner(std::make_shared<TOwner>())
{
    FOwner->Build = this;
}

TOutlineBuild::~TOutlineBuild()
{
    // Waits for a thread that is just posting; one that takes the lock later finds null and posts
    // nothing.
    std::lock_guard<std::mutex> Hold(FOwner->Lock);
    FOwner->Build = nullptr;
}

void TOutlineBuild::Start(std::shared_ptr<const std::string> Text, TOutlineReader Reader, TOutline Before,
                          std::function<void(TOutline)> Done)
{
    const unsigned Serial = ++FSerial;
    FDone = std::move(Done);
    std::thread([Text = std::move(Text), Reader, Before = std::move(Before), Serial, Owner = FOwner] {
        auto Items = std::make_shared<const std::vector<TOutlineItem>>(Reader(*Text));
        if (Before && *Items == *Before) return;
        std::lock_guard<std::mutex> Hold(Owner->Lock);
        // Posted while the object cannot go; a call posted to an object
        // that goes before it runs is dropped with it.
        if (TOutlineBuild* To = Owner->Build)
            QMetaObject::invokeMethod(
                To, [To, Serial, Items = std::move(Items)]() mutable { To->Finished(Serial, std::move(Items)); },
                Qt::QueuedConnection);
    }).detach();
}

void TOutlineBuild::Cancel()
{
    ++FSerial;
    FDone = nullptr;
}

void TOutlineBuild::Finished(unsigned Serial, TOutline Items)
{
    if (Serial != FSerial || !FDone) return;
    // Moved out before the call, so that Done may itself call Start without its new callback being
    // cleared afterwards.
    auto Done = std::move(FDone);
    FDone = nullptr;
    Done(std::move(Items));
}

} // namespace Orvane
