// What every test of the program's window starts from: a folder of the
// test's own, and the window with an HTML frame in it, made anew for each
// test function and gone after it. A test class derives from it; one that
// needs more at the start or the end declares its own init or cleanup slot
// and calls this one's first (init) or last (cleanup).
#pragma once

#include "app/FPad.h"
#include "app/FPadForm.h"
#include "frames/HtmFrame.h"
#include "platform/editor/Memo.h"
#include "support/TestSupport.h"
#include "support/WindowTestMain.h"
#include "ui_HtmFrame.h"

#include <QObject>
#include <QtTest>

#include <memory>
#include <string>

namespace TestSupport {

class TPadFixture : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<TDir> Dir;
    std::unique_ptr<Orvane::TFramePad> Pad;
    Orvane::THtmFrame* Frame = nullptr;

    Orvane::TFramePadForm* F() const { return Pad->Form(); }
    Ui::HtmFrame* HF() const { return Frame->Form(); }
    Orvane::TMemo* Memo() const { return HF()->HtmMemo; }

    // The window, shown and active, opened on Argument (a document's path)
    // as the command line gives it.
    void Start(const std::string& Argument = {})
    {
        Pad = std::make_unique<Orvane::TFramePad>();
        Frame = new Orvane::THtmFrame(Pad.get());
        Pad->AttachFrame(Frame, Argument);
        Pad->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Pad.get()));
    }

protected Q_SLOTS:
    void init() { Dir = std::make_unique<TDir>(); }
    // No answerer of one test takes a box of the next; the window goes
    // before its folder.
    void cleanup()
    {
        CancelPendingAnswers();
        Pad.reset();
        Frame = nullptr;
        Dir.reset();
    }
};

} // namespace TestSupport
