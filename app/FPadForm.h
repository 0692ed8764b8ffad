// The pad's components: those of its form, and the two file dialogs, which
// are made when first shown rather than with the window.
#pragma once

#include "platform/FileDialog.h"
#include "ui_FPad.h"

namespace Orvane {

struct TFramePadForm : Ui::FramePad {
    TFileDialog* OpenDialog = nullptr;
    TFileDialog* SaveDialog = nullptr;
};

} // namespace Orvane
