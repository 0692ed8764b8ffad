// The script document: its text on the "Text" page, coloured as its
// language, with its syntax errors as problems and its functions and
// classes as its outline; its "Preview" page says that a script is seen
// through a page that uses it. What it shares with the other kind of code
// is TCodeFrame's.
#pragma once

#include "frames/CodeFrame.h"

#include <memory>

namespace Ui {
class JsFrame;
}

namespace Orvane {

// Final: the constructor calls CloseFile, and through it SetModified, which
// a descendant's overrides would not take part in while it runs.
class TJsFrame final : public TCodeFrame {
    Q_OBJECT

public:
    explicit TJsFrame(QWidget* Owner = nullptr);
    ~TJsFrame() override;

    // The form's components, for the tests that drive them.
    Ui::JsFrame* Form() const { return ui.get(); }

private:
    std::string NewFileName() const override;
    TOutlineReader OutlineReader() const override;
    bool CheckedAs(TCheckedAs& As) const override;

    std::unique_ptr<Ui::JsFrame> ui;
};

} // namespace Orvane
