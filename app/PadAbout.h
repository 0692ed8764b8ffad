// The about box: the program's name, a line, the notice and an OK button.
#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class AboutForm;
}

namespace Orvane {

class TLabel;

class TAboutForm : public QDialog {
    Q_OBJECT

public:
    explicit TAboutForm(QWidget* Owner = nullptr);
    ~TAboutForm() override;

    // The form's components, for ShowAbout and the tests.
    Ui::AboutForm* Form() const { return ui.get(); }

protected:
    void keyPressEvent(QKeyEvent* E) override;

private:
    void AppLabelClick(Orvane::TLabel* Sender);
    void Button1Click();

    std::unique_ptr<Ui::AboutForm> ui;
};

// The box while ShowAbout runs, otherwise null.
extern TAboutForm* AboutForm;

// Shows the box for AppName over the main window and returns when it is
// closed; the box is destroyed in any case.
void ShowAbout(const QString& AppName);

} // namespace Orvane
