// The Find and Replace box, one box in two forms, and the Go to line box:
// boxes that stay open beside the window (not modal), made when first asked
// for. They hold what the user typed; the window does the work.
#pragma once

#include "frames/FFrame.h"

#include <QDialog>
#include <memory>
#include <string>

namespace Ui {
class FindForm;
class GoToLineForm;
} // namespace Ui

namespace Orvane {

class TFindForm : public QDialog {
    Q_OBJECT

public:
    explicit TFindForm(QWidget* Owner);
    ~TFindForm() override;

    // Shows the box as "Find" or as "Replace", in front, with the focus in
    // "Find what"; Seed, when not empty, is put there first.
    void Execute(bool Replace, const std::string& Seed);
    TSearchOptions Options() const;
    std::string ReplaceWith() const;
    // What the page shown can take: the rendered page knows no words or
    // expressions and cannot be changed.
    void SetTextShown(bool TextShown);

    Ui::FindForm* Form() const { return ui.get(); }

Q_SIGNALS:
    void OnFindNext(Orvane::TFindForm* Sender);
    void OnReplace(Orvane::TFindForm* Sender);
    void OnReplaceAll(Orvane::TFindForm* Sender);

private:
    void FindNextButtonClick();
    void ReplaceButtonClick();
    void ReplaceAllButtonClick();
    void CancelButtonClick();

    std::unique_ptr<Ui::FindForm> ui;
    bool FTextShown = true;
};

class TGoToLineForm : public QDialog {
    Q_OBJECT

public:
    explicit TGoToLineForm(QWidget* Owner);
    ~TGoToLineForm() override;

    // Shows the box with Line in "Line number", selected.
    void Execute(int Line);
    // The number typed; 0 when it is none.
    int Line() const;

    Ui::GoToLineForm* Form() const { return ui.get(); }

Q_SIGNALS:
    void OnOk(Orvane::TGoToLineForm* Sender);

private:
    void OkButtonClick();
    void CancelButtonClick();

    std::unique_ptr<Ui::GoToLineForm> ui;
};

} // namespace Orvane
