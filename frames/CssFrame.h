// The stylesheet document: its text on the "Text" page, coloured as its
// language, with CSS's suggestions, its colours' swatches, its mistakes as
// problems, its rules as its outline and its url()s as links; its "Preview"
// page says that a stylesheet is seen through a page that uses it. What it
// shares with the other kind of code is TCodeFrame's.
#pragma once

#include "frames/CodeFrame.h"

#include <memory>

namespace Ui {
class CssFrame;
}

namespace Orvane {

class TSuggester;

// Final: the constructor calls CloseFile, and through it SetModified, which
// a descendant's overrides would not take part in while it runs.
class TCssFrame final : public TCodeFrame {
    Q_OBJECT

public:
    explicit TCssFrame(QWidget* Owner = nullptr);
    ~TCssFrame() override;

    void SetViewOptions(const TViewOptions& Options) override;

    // The form's components, for the tests that drive them.
    Ui::CssFrame* Form() const { return ui.get(); }
    TSuggester* Suggester() const { return FSuggester; }

private:
    std::string NewFileName() const override;
    TOutlineReader OutlineReader() const override;
    void Suggest(bool Asked) override;
    bool CheckedAs(TCheckedAs& As) const override;
    bool LinkAt(long Position, std::string& Reference) override;
    bool MakesLinks() const override { return true; }
    bool SuggestionsShown() const override;

    std::unique_ptr<Ui::CssFrame> ui;
    TSuggester* FSuggester = nullptr; // the editor's child
};

} // namespace Orvane
