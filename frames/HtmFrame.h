// The HTML document: its source as plain text on the "Text" page, the file
// as saved rendered on the "Preview" page.
#pragma once

#include "frames/FFrame.h"

#include <memory>

namespace Ui {
class HtmFrame;
}

namespace Orvane {

class TMemo;

class THtmFrame : public TFileFrame {
    Q_OBJECT

public:
    explicit THtmFrame(QWidget* Owner = nullptr);
    ~THtmFrame() override;

    void SetModified(bool Value) override;
    void LoadFile(const std::string& FileName) override;
    void SaveFile(const std::string& FileName) override;
    void ReloadFile() override;
    void CloseFile() override;
    void NewFile() override;

    // The form's components, for the tests that drive them.
    Ui::HtmFrame* Form() const { return ui.get(); }

protected:
    void resizeEvent(QResizeEvent* E) override;

private:
    void HtmMemoChange(Orvane::TMemo* Sender);
    void PageControlChanging(QObject* Sender, bool& AllowChange);
    void ClearText();
    void ShowEditor();
    void HideEditor();

    std::unique_ptr<Ui::HtmFrame> ui;
};

} // namespace Orvane
