#include "app/PadAbout.h"

#include "platform/application/Application.h"
#include "platform/widgets/Controls.h"
#include "platform/application/KeyState.h"
#include "platform/widgets/MessageBox.h"
#include "ui_PadAbout.h"
#include "util/MiscUnit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextDocument>

namespace Orvane {

TAboutForm* AboutForm = nullptr;

TAboutForm::TAboutForm(QWidget* Owner)
    : QDialog(Owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      ui(new Ui::AboutForm)
{
    ui->setupUi(this);
    // The notice sits on the face colour of buttons, not on an edit field's.
    QPalette P = ui->Memo1->palette();
    P.setColor(QPalette::Base, P.color(QPalette::Button));
    ui->Memo1->setPalette(P);
    // An edit control's narrow inner margin: the nine lines fit at 8 points.
    ui->Memo1->document()->setDocumentMargin(1);
    Bind(ui->AppLabel, &TLabel::Click, this, &TAboutForm::AppLabelClick);
    Bind(ui->Button1, &QPushButton::clicked, this, &TAboutForm::Button1Click);
}

TAboutForm::~TAboutForm() = default;

void TAboutForm::keyPressEvent(QKeyEvent* E)
{
    switch (E->key()) {
    case Qt::Key_Escape:
        // No cancel button: Esc closes nothing.
        E->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // No default button either: Enter presses the button that has the
        // focus, and nothing else (a dialog's own rule would make OK the
        // default once it had been focused).
        if (auto* Button = qobject_cast<QPushButton*>(focusWidget())) Button->click();
        E->accept();
        return;
    default:
        QDialog::keyPressEvent(E);
    }
}

void TAboutForm::Button1Click()
{
    accept();
}

void TAboutForm::AppLabelClick(TLabel*)
{
    if (IsKeyDown(VK_CONTROL)) ShowMessage(QStringLiteral("Yeah!!! This is secret."));
}

namespace {
// The window the box belongs to: the active one (the main window, whose
// command opens the box), else the first main window shown.
QWidget* MainWindow()
{
    if (QWidget* W = QApplication::activeWindow()) return W;
    for (QWidget* W : QApplication::topLevelWidgets())
        if (W->isVisible() && W->isWindow() && !qobject_cast<QDialog*>(W)) return W;
    return nullptr;
}
} // namespace

void ShowAbout(const QString& AppName)
{
    struct TDestroy {
        ~TDestroy()
        {
            delete AboutForm;
            AboutForm = nullptr;
        }
    } Destroy;
    AboutForm = new TAboutForm(MainWindow());
    AboutForm->Form()->AppLabel->setText(AppName);
    AboutForm->Form()->AppLabel->adjustSize();
    AboutForm->setWindowTitle(QStringLiteral("About ") + AppName);
    AboutForm->exec();
}

} // namespace Orvane
