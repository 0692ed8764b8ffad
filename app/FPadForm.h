// The pad's components: those of its form, the two file dialogs, and the
// find and go-to-line boxes, which are made when first shown rather than
// with the window.
#pragma once

#include "app/FindForm.h"
#include "platform/widgets/FileDialog.h"
#include "ui_FPad.h"

namespace Orvane {

struct TFramePadForm : Ui::FramePad {
    TFileDialog* OpenDialog = nullptr;
    TFileDialog* SaveDialog = nullptr;
    TFindForm* FindForm = nullptr;
    TGoToLineForm* GoToLineForm = nullptr;
};

} // namespace Orvane
