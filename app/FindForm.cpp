/*
 * Runs two small boxes that turn button clicks into signals and hand out what was typed when
 * asked. An Execute call prepares a box, brings it to the front and returns at once, without
 * waiting for an answer. A receiver of the signals then reads the fields through Options and
 * ReplaceWith, or through Line. SetTextShown limits the find box to what the current page can do,
 * and Execute applies that limit again at each showing.
 */
#include "app/FindForm.h"

#include "platform/application/Application.h"
#include "ui_FindForm.h"
#include "ui_GoToLineForm.h"

#include <QIntValidator>

namespace Orvane {

namespace {
// CustomizeWindowHint turns off the default title bar hints, so just the title and the close
// button named here remain.
constexpr Qt::WindowFlags BoxFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// For a box that is already open show does nothing, so raise and activateWindow are what bring it
// back from behind.
void ShowInFront(QDialog* Box)
{
    Box->show();
    Box->raise();
    Box->activateWindow();
}
} // namespace

// ---------------------------------------------------------------- Find, Replace

TFindForm::TFindForm(QWidget* Owner) : QDialog(Owner, BoxFlags), ui(new Ui::FindForm)
{
    ui->setupUi(this);
    Bind(ui->FindNextButton, &QPushButton::clicked, this, &TFindForm::FindNextButtonClick);
    Bind(ui->ReplaceButton, &QPushButton::clicked, this, &TFindForm::ReplaceButtonClick);
    Bind(ui->ReplaceAllButton, &QPushButton::clicked, this, &TFindForm::ReplaceAllButtonClick);
    Bind(ui->CancelButton, &QPushButton::clicked, this, &TFindForm::CancelButtonClick);
}

// Defined here because the header only declares the Ui class; the unique_ptr needs the full type
// to delete it.
TFindForm::~TFindForm() = default;

void TFindForm::Execute(bool Replace, const std::string& Seed)
{
    setWindowTitle(Replace ? QStringLiteral("Replace") : QStringLiteral("Find"));
    for (QWidget* W :
         std::initializer_list<QWidget*>{ui->ReplaceLabel, ui->ReplaceEdit, ui->ReplaceButton, ui->ReplaceAllButton})
        W->setVisible(Replace);
    SetTextShown(FTextShown);
    // An empty seed keeps the text of the last search.
    if (!Seed.empty()) ui->FindEdit->setText(QString::fromStdString(Seed));
    // The replace fields may just have been shown or hidden, so the box is fitted to what is left.
    adjustSize();
    ShowInFront(this);
    ui->FindEdit->setFocus();
    ui->FindEdit->selectAll();
}

TSearchOptions TFindForm::Options() const
{
    TSearchOptions O;
    O.Text = ui->FindEdit->text().toStdString();
    O.MatchCase = ui->MatchCaseCheck->isChecked();
    // A tick made earlier stays in the disabled box but counts as off while no text is shown, and
    // counts again when text returns.
    O.WholeWord = FTextShown && ui->WholeWordCheck->isChecked();
    O.RegularExpression = FTextShown && ui->RegularExpressionCheck->isChecked();
    O.WrapAround = ui->WrapAroundCheck->isChecked();
    return O;
}

std::string TFindForm::ReplaceWith() const
{
    return ui->ReplaceEdit->text().toStdString();
}

void TFindForm::SetTextShown(bool TextShown)
{
    FTextShown = TextShown;
    for (QWidget* W : std::initializer_list<QWidget*>{ui->WholeWordCheck, ui->RegularExpressionCheck, ui->ReplaceEdit,
                                                      ui->ReplaceButton, ui->ReplaceAllButton})
        W->setEnabled(TextShown);
}

void TFindForm::FindNextButtonClick()
{
    Q_EMIT OnFindNext(this);
}

void TFindForm::ReplaceButtonClick()
{
    Q_EMIT OnReplace(this);
}

void TFindForm::ReplaceAllButtonClick()
{
    Q_EMIT OnReplaceAll(this);
}

void TFindForm::CancelButtonClick()
{
    // Hides the box without deleting it, so its fields keep their contents.
    reject();
}

// ---------------------------------------------------------------- Go to line

TGoToLineForm::TGoToLineForm(QWidget* Owner) : QDialog(Owner, BoxFlags), ui(new Ui::GoToLineForm)
{
    ui->setupUi(this);
    // The upper limit of nine digits fits an int, so a number the validator accepts cannot
    // overflow in Line.
    ui->LineEdit->setValidator(new QIntValidator(0, 999999999, ui->LineEdit));
    Bind(ui->OkButton, &QPushButton::clicked, this, &TGoToLineForm::OkButtonClick);
    Bind(ui->CancelButton, &QPushButton::clicked, this, &TGoToLineForm::CancelButtonClick);
}

TGoToLineForm::~TGoToLineForm() = default;

void TGoToLineForm::Execute(int Line)
{
    ui->LineEdit->setText(QString::number(Line));
    adjustSize();
    ShowInFront(this);
    ui->LineEdit->setFocus();
    ui->LineEdit->selectAll();
}

int TGoToLineForm::Line() const
{
    bool Ok = false;
    const int N = ui->LineEdit->text().toInt(&Ok);
    // An empty field fails to convert and gives 0, which the caller cannot tell from a typed 0.
    return Ok ? N : 0;
}

void TGoToLineForm::OkButtonClick()
{
    // Does not close the box; that is left to whoever receives the signal.
    Q_EMIT OnOk(this);
}

void TGoToLineForm::CancelButtonClick()
{
    reject();
}

} // namespace Orvane
