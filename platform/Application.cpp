/*
 * Keeps one title for the program, cut to 255 characters when set, and shows it on a modal error
 * box over the active window.
 */
#include "platform/Application.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace Orvane {

namespace {
QString& Title()
{
    static QString T;
    return T;
}
} // namespace

QString ApplicationTitle() { return Title(); }

void SetApplicationTitle(const QString& NewTitle) { Title() = NewTitle.left(255); }

QString ErrorBoxText(const QString& Message)
{
    QString Text = Message;
    // Compares character codes: "Failed" gains a stop, "Done." and "Really!" do not.
    if (!Text.isEmpty() && Text.back().unicode() > u'.') Text += u'.';
    return Text;
}

void ShowErrorBox(const std::exception& E)
{
    QMessageBox Box(QMessageBox::Critical, ApplicationTitle(), ErrorBoxText(QString::fromLocal8Bit(E.what())),
                    QMessageBox::Ok, QApplication::activeWindow());
    Box.setObjectName(QStringLiteral("ErrorBox"));
    Box.exec();
}

} // namespace Orvane
