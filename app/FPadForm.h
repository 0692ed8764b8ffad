// The pad's components: those of its form, the two file dialogs, and the
// find and go-to-line boxes and the problems panel, which are made when
// first shown rather than with the window.
#pragma once

#include "app/FindForm.h"
#include "platform/widgets/FileDialog.h"
#include "ui_FPad.h"

namespace Orvane {

class TProblemList;

struct TFramePadForm : Ui::FramePad {
    TFileDialog* OpenDialog = nullptr;
    TFileDialog* SaveDialog = nullptr;
    TFindForm* FindForm = nullptr;
    TGoToLineForm* GoToLineForm = nullptr;
    TProblemList* ProblemList = nullptr;
};

} // namespace Orvane
