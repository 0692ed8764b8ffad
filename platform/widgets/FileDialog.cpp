#include "platform/widgets/FileDialog.h"

#include "files/Errors.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace Orvane {

QStringList QtNameFilters(const std::string& Filter)
{
    const QStringList Parts = QString::fromLocal8Bit(Filter.data(), qsizetype(Filter.size())).split(u'|');
    QStringList Result;
    for (qsizetype I = 0; I + 1 < Parts.size(); I += 2) {
        QStringList Patterns;
        for (QString P : Parts[I + 1].split(u';', Qt::SkipEmptyParts)) {
            P = P.trimmed();
            if (P == QLatin1String("*.*")) P = QStringLiteral("*");
            if (!P.isEmpty()) Patterns << P;
        }
        if (Patterns.isEmpty()) Patterns << QStringLiteral("*");
        // With HideNameFilterDetails the dialog shows what stands before the
        // last parentheses, and matches what stands in them.
        Result << Parts[I] + QStringLiteral(" (") + Patterns.join(u' ') + u')';
    }
    return Result;
}

void CreateEmptyFile(const std::string& FileName)
{
    int Fd = ::open(FileName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (Fd < 0) {
        if (errno == EEXIST) return;
        throw EFCreateError("Cannot create file " + FileName, errno);
    }
    ::close(Fd);
}

namespace {

// Qt's own file dialog, not the desktop's: only it lets the program ask
// about a name that does not exist and show the filter descriptions as they
// are written, and it is the same dialog on every desktop.
class TQtFileDialog : public QFileDialog {
public:
    TQtFileDialog(QWidget* Owner, const QString& Title, bool CreatePrompt)
        : QFileDialog(Owner, Title), FCreatePrompt(CreatePrompt)
    {
    }
    bool FCreateAgreed = false;

    void accept() override
    {
        FCreateAgreed = false;
        if (FCreatePrompt) {
            const QStringList Files = selectedFiles();
            if (Files.size() == 1) {
                const QFileInfo Info(Files.first());
                if (!Info.exists() && !Files.first().endsWith(u'/')) {
                    if (QMessageBox::question(this, windowTitle(),
                                              tr("%1 does not exist.\nDo you want to create it?").arg(Info.fileName()),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
                        return;
                    FCreateAgreed = true;
                }
            }
        }
        QFileDialog::accept();
    }

    void done(int Result) override
    {
        // The name completer's list is a window of its own: Return taken by
        // the name field while the list is up closes the dialog and leaves
        // the list on the screen, where it would catch the next click and
        // keys. Nothing of the dialog outlives it.
        for (QCompleter* Completer : findChildren<QCompleter*>())
            if (QAbstractItemView* Popup = Completer->popup(); Popup && Popup->isVisible()) Popup->hide();
        QFileDialog::done(Result);
    }

protected:
    void showEvent(QShowEvent* E) override
    {
        QFileDialog::showEvent(E);
        if (E->spontaneous()) return;
        // Centred across the owner's monitor, a third of the way down it.
        QScreen* Screen = parentWidget() ? parentWidget()->screen() : screen();
        if (!Screen) return;
        const QRect Area = Screen->availableGeometry();
        const QSize Outer = frameGeometry().size();
        move(Area.left() + (Area.width() - Outer.width()) / 2, Area.top() + (Area.height() - Outer.height()) / 3);
        setAttribute(Qt::WA_Moved, false);
    }

private:
    bool FCreatePrompt;
};

} // namespace

TFileDialog::TFileDialog(TKind Kind, const QString& Title, QWidget* Owner)
    : QObject(Owner), FKind(Kind), FTitle(Title), FOwner(Owner)
{
}

TFileDialog::~TFileDialog()
{
    delete FDialog;
}

bool TFileDialog::Execute()
{
    // Made at the first showing, not with the window: building the dialog
    // costs more than the rest of the start-up.
    if (!FDialog) {
        auto* D = new TQtFileDialog(FOwner, FTitle, FKind == Open);
        D->setObjectName(objectName());
        D->setOption(QFileDialog::DontUseNativeDialog);
        D->setOption(QFileDialog::HideNameFilterDetails);
        D->setFileMode(QFileDialog::AnyFile);
        D->setAcceptMode(FKind == Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        D->setWindowModality(Qt::ApplicationModal);
        FDialog = D;
    }
    auto* D = static_cast<TQtFileDialog*>(FDialog.data());

    const QStringList Filters = QtNameFilters(FFilter);
    D->setNameFilters(Filters.isEmpty() ? QStringList{QStringLiteral("(*)")} : Filters);
    if (FFilterIndex >= 0 && FFilterIndex < Filters.size()) D->selectNameFilter(Filters[FFilterIndex]);

    const QString Name = QFile::decodeName(QByteArray::fromStdString(FFileName));
    if (Name.isEmpty()) {
        D->setDirectory(QDir::currentPath());
        // A name typed before a Cancel is not kept.
        if (auto* Edit = D->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) Edit->clear();
    } else {
        const QFileInfo Info(QDir::current(), Name);
        D->setDirectory(Info.absolutePath());
        D->selectFile(Info.fileName());
    }

    if (D->exec() != QDialog::Accepted) return false;
    const QStringList Chosen = D->selectedFiles();
    if (Chosen.isEmpty()) return false;

    FFileName = QFile::encodeName(Chosen.first()).toStdString();
    // The dialog names its filter by what it shows, the description.
    const QString Shown = D->selectedNameFilter();
    FFilterIndex = 0;
    for (qsizetype I = 0; I < Filters.size(); ++I)
        if (Filters[I] == Shown || Filters[I].left(Filters[I].lastIndexOf(QStringLiteral(" ("))).simplified() == Shown)
            FFilterIndex = int(I);
    FCreateAgreed = D->FCreateAgreed;
    // As the system's dialogs do: the next New lands in this folder.
    const QByteArray Folder = QFile::encodeName(QFileInfo(Chosen.first()).absolutePath());
    if (::chdir(Folder.constData()) != 0) {
        // A folder that cannot be entered keeps the old current directory.
    }
    return true;
}

} // namespace Orvane
