// The pad's commands for the file's encoding and line breaks, a second
// window, and the desktop's usual second shortcuts.
#include "app/FPad.h"

#include "app/FPadForm.h"
#include "files/Errors.h"
#include "frames/encoding/TextEncoding.h"
#include "platform/application/Application.h"
#include "platform/widgets/ConfirmBox.h"
#include "platform/widgets/StatusBar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QProcess>
#include <QSettings>

#include <tuple>

namespace Orvane {

namespace {

// The same file as the other View choices.
QSettings FormatSettings()
{
    // QSettings cannot be copied; returning it as an unnamed temporary builds it directly in the
    // caller, so this has to stay a single return expression.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Orvane"), QStringLiteral("Orvane"));
}

const char* const KeepLineBreaksKey = "View/KeepLineBreaks";

QString Decoded(const std::string& Bytes)
{
    return QFile::decodeName(QByteArray::fromStdString(Bytes));
}

} // namespace

void TFramePad::BindFormat()
{
    QLabel* Panel = ui->StatusBar->Panel(EncodingPanel);
    Panel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Heard as it reads, as the other panels are (a label with no name of
    // its own is named by its text, and says when that changes); what it
    // is for is its description.
    Panel->setAccessibleDescription(QStringLiteral("Encoding and line breaks"));
    Bind(ui->NewWindowAction, &QAction::triggered, this, &TFramePad::NewWindowActionExecute);
    Bind(ui->PrintAction, &QAction::triggered, this, &TFramePad::PrintActionExecute);
    ui->PrintAction->setEnabled(false);
    Bind(ui->KeepLineBreaksAction, &QAction::triggered, this, &TFramePad::KeepLineBreaksActionExecute);
    Bind(ui->ReopenEncodingMenu, &QMenu::aboutToShow, this, &TFramePad::ReopenEncodingMenuAboutToShow);
    Bind(ui->SaveEncodingMenu, &QMenu::aboutToShow, this, &TFramePad::SaveEncodingMenuAboutToShow);
    Bind(ui->ReopenEncodingMenu, &QMenu::triggered, this, &TFramePad::ReopenEncodingMenuTriggered);
    Bind(ui->SaveEncodingMenu, &QMenu::triggered, this, &TFramePad::SaveEncodingMenuTriggered);
    // The desktop's usual keys for three commands, beside those the menus
    // show: each acts as its command does, and not while it is disabled.
    const std::tuple<QAction*, QKeySequence, void (TFramePad::*)()> Keys[] = {
        {ui->CloseAction, QKeySequence(Qt::CTRL | Qt::Key_W), &TFramePad::CloseKeyExecute},
        {ui->SaveAsAction, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &TFramePad::SaveAsKeyExecute},
        {ui->ExitAction, QKeySequence(Qt::CTRL | Qt::Key_Q), &TFramePad::ExitKeyExecute},
    };
    for (auto [Command, Key, Handler] : Keys) {
        auto* Second = new QAction(this);
        Second->setObjectName(Command->objectName() + QStringLiteral("Key"));
        Second->setShortcut(Key);
        addAction(Second);
        Bind(Second, &QAction::triggered, this, Handler);
    }
}

void TFramePad::AttachFormat()
{
    Bind(FFileFrame, &TFileFrame::OnFormatChange, this, &TFramePad::FrameFormatChange);
    const QVariant Keep = FormatSettings().value(QLatin1String(KeepLineBreaksKey));
    const bool On = Keep.isValid() && Keep.toString().trimmed().toLower() == QLatin1String("true");
    ui->KeepLineBreaksAction->setChecked(On);
    FFileFrame->SetKeepLineBreaks(On);
    // A frame that holds a document already is not told again.
    FrameFormatChange(FFileFrame);
}

void TFramePad::FrameFormatChange(TFileFrame*)
{
    const std::string Encoding = FFileFrame->EncodingCaption();
    const std::string Breaks = FFileFrame->LineBreakCaption();
    QString Text;
    if (!Encoding.empty())
        Text = QString::fromStdString(Encoding) + QStringLiteral(", ") + QString::fromStdString(Breaks);
    ui->StatusBar->SetPanelText(EncodingPanel, Text);
    const std::string Hint = FFileFrame->TakeFormatHint();
    ui->StatusBar->Panel(EncodingPanel)->setStatusTip(QString::fromStdString(Hint));
    if (!Hint.empty()) ui->StatusBar->SetPanelText(1, QString::fromStdString(Hint));
    const bool Open = !FFileFrame->FileName().empty();
    ui->ReopenEncodingMenu->setEnabled(Open);
    ui->SaveEncodingMenu->setEnabled(Open);
    ui->PrintAction->setEnabled(FFileFrame->CanPrint());
}

void TFramePad::PrintActionExecute()
{
    FFileFrame->Print(this);
}

void TFramePad::CloseKeyExecute()
{
    // The second action is never disabled itself, so the state of the menu's command is what
    // decides here.
    if (ui->CloseAction->isEnabled()) ui->CloseAction->trigger();
}

void TFramePad::SaveAsKeyExecute()
{
    if (ui->SaveAsAction->isEnabled()) ui->SaveAsAction->trigger();
}

void TFramePad::ExitKeyExecute()
{
    ui->ExitAction->trigger();
}

void TFramePad::ReopenEncodingMenuAboutToShow()
{
    FillEncodingMenu(ui->ReopenEncodingMenu);
}

void TFramePad::SaveEncodingMenuAboutToShow()
{
    FillEncodingMenu(ui->SaveEncodingMenu);
}

void TFramePad::ReopenEncodingMenuTriggered(QAction* Item)
{
    ReopenWithEncoding(Item->data().toString().toStdString());
}

void TFramePad::SaveEncodingMenuTriggered(QAction* Item)
{
    SaveWithEncoding(Item->data().toString().toStdString());
}

void TFramePad::FillEncodingMenu(QMenu* Menu)
{
    // Deletes the items of the last opening, which the menu owns; without it the list would grow
    // each time.
    Menu->clear();
    // The tick marks the encoding the next save would use, in the Reopen menu as well as in the
    // Save menu.
    const std::string Current = FFileFrame->SaveEncoding();
    for (const std::string& Encoding : FFileFrame->Encodings()) {
        QString Caption = QString::fromStdString(Encoding);
        if (Encoding == "UTF-16LE") Caption = QStringLiteral("UTF-16 LE");
        if (Encoding == "UTF-16BE") Caption = QStringLiteral("UTF-16 BE");
        QAction* A = Menu->addAction(Caption);
        A->setCheckable(true);
        A->setChecked(Encoding == Current);
        // The handlers read the encoding from here and not from the caption, since the two can
        // differ: the item shown as "UTF-16 LE" carries "UTF-16LE".
        A->setData(QString::fromStdString(Encoding));
    }
}

void TFramePad::ReopenWithEncoding(const std::string& Encoding)
{
    // The name is tested first, so with no file open nothing is asked. When QuerySave returns
    // false the document is left as it is.
    if (FFileFrame->FileName().empty() || !QuerySave()) return;
    FFileFrame->ReloadWithEncoding(Encoding);
}

void TFramePad::SaveWithEncoding(const std::string& Encoding)
{
    if (FFileFrame->FileName().empty()) return;
    // The encoding the file had comes back unless the save is done. The
    // declaration is asked about once the save is sure to write: after the
    // questions of what it overwrites and of what it loses.
    struct TRestore {
        TFileFrame* Frame;
        std::string Old;
        bool& Chosen;
        bool Done = false;
        ~TRestore()
        {
            Chosen = false;
            if (!Done) Frame->SetSaveEncoding(Old);
        }
    } Restore{FFileFrame, FFileFrame->SaveEncoding(), FEncodingChosen};
    FFileFrame->SetSaveEncoding(Encoding);
    FEncodingChosen = true;
    Restore.Done = SaveCurrentDocument();
}

bool TFramePad::QueryEncodingLoss(const std::string& Name)
{
    const bool Chosen = std::exchange(FEncodingChosen, false);
    const std::string Loss = FFileFrame->SaveLoss();
    if (Loss.empty()) {
        if (Chosen) QueryDeclaration();
        return true;
    }
    QString Encoding = QString::fromStdString(FFileFrame->EncodingCaption());
    const QString Text = QStringLiteral("%1 cannot be saved in %2: %3.\nSave it as UTF-8 instead?")
                             .arg(Decoded(Name), Encoding, QString::fromStdString(Loss));
    if (YesNoBox(Text, this, TConfirmAnswer::No) != TConfirmAnswer::Yes) return false;
    FFileFrame->SetSaveEncoding("UTF-8");
    QueryDeclaration();
    return true;
}

void TFramePad::QueryDeclaration()
{
    // A page saved in another encoding than it declares is read wrongly
    // at its next load: the declaration may change with it.
    const std::string Declared = FFileFrame->DeclarationToChange();
    if (Declared.empty()) return;
    const QString Text = QStringLiteral("The page declares %1. Change the declaration to %2?")
                             .arg(QString::fromStdString(Declared),
                                  QString::fromStdString(Orvane::EncodingCaption(FFileFrame->SaveEncoding())));
    FFileFrame->SetDeclarationChange(YesNoBox(Text, this, TConfirmAnswer::Yes) == TConfirmAnswer::Yes);
}

void TFramePad::NewWindowActionExecute()
{
    // Another process of this program, as if started again from the same
    // folder: a page that holds one window's engine cannot touch the other.
    if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), {}, QDir::currentPath()))
        throw EFOpenError("Cannot start " + QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString());
}

void TFramePad::KeepLineBreaksActionExecute()
{
    // A checkable action has already changed its state when triggered arrives, so this is the new
    // choice.
    const bool On = ui->KeepLineBreaksAction->isChecked();
    FFileFrame->SetKeepLineBreaks(On);
    QSettings S = FormatSettings();
    // Compared as text, so a key not yet written, which reads as empty, matches neither word and
    // the first choice is stored.
    if (S.value(QLatin1String(KeepLineBreaksKey)).toString() == (On ? QLatin1String("true") : QLatin1String("false")))
        return;
    S.setValue(QLatin1String(KeepLineBreaksKey), On);
    // Writes the value out now instead of at Qt's next convenient moment, so a window started
    // afterwards reads it.
    S.sync();
}

} // namespace Orvane
