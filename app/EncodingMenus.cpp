/*
 * Shows the encoding and line breaks of the attached frame's file and lets the user change them,
 * through two menus, a checkable choice and a status bar panel. The frame holds the state, which
 * is read again whenever a menu opens or the format changes. Attach has to come first, since the
 * other methods use the frame without testing for null. Saving in a chosen encoding leaves through
 * the window's save callback, which calls back into QueryEncodingLoss before the file is written;
 * FEncodingChosen carries the choice from one to the other.
 */
#include "app/EncodingMenus.h"

#include "frames/FFrame.h"
#include "frames/encoding/TextEncoding.h"
#include "platform/application/Application.h"
#include "platform/widgets/ConfirmBox.h"
#include "platform/widgets/StatusBar.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSettings>

#include <utility>

namespace Orvane {

namespace {

// The same file as the other View choices.
QSettings FormatSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Orvane"), QStringLiteral("Orvane"));
}

const char* const KeepLineBreaksKey = "View/KeepLineBreaks";

QString Decoded(const std::string& Bytes)
{
    return QFile::decodeName(QByteArray::fromStdString(Bytes));
}

} // namespace

TEncodingMenus::TEncodingMenus(const TParts& Parts, QWidget* Window, std::function<bool()> QuerySave,
                               std::function<bool()> SaveCurrent)
    : QObject(Window), FParts(Parts), FWindow(Window), FQuerySave(std::move(QuerySave)),
      FSaveCurrent(std::move(SaveCurrent))
{
    QLabel* Panel = FParts.StatusBar->Panel(EncodingPanel);
    Panel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Heard as it reads, as the other panels are (a label with no name of
    // its own is named by its text, and says when that changes); what it
    // is for is its description.
    Panel->setAccessibleDescription(QStringLiteral("Encoding and line breaks"));
    Bind(FParts.KeepLineBreaksAction, &QAction::triggered, this, &TEncodingMenus::KeepLineBreaksActionExecute);
    // Both menus are filled as they open, so their items come and go. A choice is therefore heard
    // from the menu itself, and the item's data tells which encoding was meant.
    Bind(FParts.ReopenEncodingMenu, &QMenu::aboutToShow, this, &TEncodingMenus::ReopenEncodingMenuAboutToShow);
    Bind(FParts.SaveEncodingMenu, &QMenu::aboutToShow, this, &TEncodingMenus::SaveEncodingMenuAboutToShow);
    Bind(FParts.ReopenEncodingMenu, &QMenu::triggered, this, &TEncodingMenus::ReopenEncodingMenuTriggered);
    Bind(FParts.SaveEncodingMenu, &QMenu::triggered, this, &TEncodingMenus::SaveEncodingMenuTriggered);
}

void TEncodingMenus::Attach(TFileFrame* Frame)
{
    FFileFrame = Frame;
    const QVariant Keep = FormatSettings().value(QLatin1String(KeepLineBreaksKey));
    // A missing key leaves the choice off, as does any text but "true"; case and outer spaces do
    // not count, so " True " is on. setChecked does not emit triggered, so the action's handler
    // does not run here and the frame is told separately.
    const bool On = Keep.isValid() && Keep.toString().trimmed().toLower() == QLatin1String("true");
    FParts.KeepLineBreaksAction->setChecked(On);
    FFileFrame->SetKeepLineBreaks(On);
}

void TEncodingMenus::FormatChange()
{
    const std::string Encoding = FFileFrame->EncodingCaption();
    const std::string Breaks = FFileFrame->LineBreakCaption();
    QString Text;
    if (!Encoding.empty())
        Text = QString::fromStdString(Encoding) + QStringLiteral(", ") + QString::fromStdString(Breaks);
    FParts.StatusBar->SetPanelText(EncodingPanel, Text);
    const std::string Hint = FFileFrame->TakeFormatHint();
    FParts.StatusBar->Panel(EncodingPanel)->setStatusTip(QString::fromStdString(Hint));
    // An empty hint clears the panel's tip above but leaves panel 1 as it was.
    if (!Hint.empty()) FParts.StatusBar->SetPanelText(1, QString::fromStdString(Hint));
    const bool Open = !FFileFrame->FileName().empty();
    FParts.ReopenEncodingMenu->setEnabled(Open);
    FParts.SaveEncodingMenu->setEnabled(Open);
}

void TEncodingMenus::ReopenEncodingMenuAboutToShow()
{
    FillEncodingMenu(FParts.ReopenEncodingMenu);
}

void TEncodingMenus::SaveEncodingMenuAboutToShow()
{
    FillEncodingMenu(FParts.SaveEncodingMenu);
}

void TEncodingMenus::ReopenEncodingMenuTriggered(QAction* Item)
{
    ReopenWithEncoding(Item->data().toString().toStdString());
}

void TEncodingMenus::SaveEncodingMenuTriggered(QAction* Item)
{
    SaveWithEncoding(Item->data().toString().toStdString());
}

void TEncodingMenus::FillEncodingMenu(QMenu* Menu)
{
    // Deletes the items of the last opening, which the menu owns; without it the list would grow
    // each time.
    Menu->clear();
    const std::string Current = FFileFrame->SaveEncoding();
    for (const std::string& Encoding : FFileFrame->Encodings()) {
        QString Caption = QString::fromStdString(Encoding);
        if (Encoding == "UTF-16LE") Caption = QStringLiteral("UTF-16 LE");
        if (Encoding == "UTF-16BE") Caption = QStringLiteral("UTF-16 BE");
        QAction* A = Menu->addAction(Caption);
        A->setCheckable(true);
        A->setChecked(Encoding == Current);
        // The frame's own name for the encoding, since the caption may differ: "UTF-16LE" is shown
        // as "UTF-16 LE" but must go back to the frame unspaced.
        A->setData(QString::fromStdString(Encoding));
    }
}

void TEncodingMenus::ReopenWithEncoding(const std::string& Encoding)
{
    if (FFileFrame->FileName().empty() || !FQuerySave()) return;
    FFileFrame->ReloadWithEncoding(Encoding);
}

void TEncodingMenus::SaveWithEncoding(const std::string& Encoding)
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
            // Runs on an exception from the save too. If a windows-1252 file is to be saved as
            // UTF-16LE and the user declines to overwrite it, windows-1252 is set again here. The
            // flag is cleared above as well because such a save ends before QueryEncodingLoss can
            // take it.
            if (!Done) Frame->SetSaveEncoding(Old);
        }
    } Restore{FFileFrame, FFileFrame->SaveEncoding(), FEncodingChosen};
    FFileFrame->SetSaveEncoding(Encoding);
    FEncodingChosen = true;
    Restore.Done = FSaveCurrent();
}

bool TEncodingMenus::QueryEncodingLoss(const std::string& Name)
{
    // Taken and cleared at once, so that a later plain save does not ask about the declaration.
    const bool Chosen = std::exchange(FEncodingChosen, false);
    const std::string Loss = FFileFrame->SaveLoss();
    if (Loss.empty()) {
        if (Chosen) QueryDeclaration();
        return true;
    }
    QString Encoding = QString::fromStdString(FFileFrame->EncodingCaption());
    // One arg call fills all the places in a single pass, so a file name containing "%2" is shown
    // as it is.
    const QString Text = QStringLiteral("%1 cannot be saved in %2: %3.\nSave it as UTF-8 instead?")
                             .arg(Decoded(Name), Encoding, QString::fromStdString(Loss));
    if (YesNoBox(Text, FWindow, TConfirmAnswer::No) != TConfirmAnswer::Yes) return false;
    // Set before the declaration is asked about, as that question names the frame's save encoding.
    // It is asked here whether or not an encoding was chosen, because this answer has just changed
    // it.
    FFileFrame->SetSaveEncoding("UTF-8");
    QueryDeclaration();
    return true;
}

void TEncodingMenus::QueryDeclaration()
{
    // A page saved in another encoding than it declares is read wrongly
    // at its next load: the declaration may change with it.
    const std::string Declared = FFileFrame->DeclarationToChange();
    if (Declared.empty()) return;
    const QString Text = QStringLiteral("The page declares %1. Change the declaration to %2?")
                             .arg(QString::fromStdString(Declared),
                                  QString::fromStdString(Orvane::EncodingCaption(FFileFrame->SaveEncoding())));
    // A No is passed on as well as a Yes.
    FFileFrame->SetDeclarationChange(YesNoBox(Text, FWindow, TConfirmAnswer::Yes) == TConfirmAnswer::Yes);
}

void TEncodingMenus::KeepLineBreaksActionExecute()
{
    const bool On = FParts.KeepLineBreaksAction->isChecked();
    FFileFrame->SetKeepLineBreaks(On);
    QSettings S = FormatSettings();
    // A key not yet stored reads as empty text and matches neither word, so the first use writes
    // even "false".
    if (S.value(QLatin1String(KeepLineBreaksKey)).toString() == (On ? QLatin1String("true") : QLatin1String("false")))
        return;
    S.setValue(QLatin1String(KeepLineBreaksKey), On);
    S.sync();
}

} // namespace Orvane
