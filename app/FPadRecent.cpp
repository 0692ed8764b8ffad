// The File menu's list of the files last opened or saved, kept with the
// View choices. Each window reads the list afresh before it changes it, so
// that two windows writing it lose nothing of each other's.
#include "app/FPad.h"

#include "app/FPadForm.h"
#include "files/DocFile.h"
#include "files/Errors.h"
#include "platform/application/Application.h"

#include <QFile>
#include <QSettings>
#include <QStringList>

namespace Orvane {

namespace {

constexpr int RecentCount = 10;
const char* const RecentKey = "Recent/Files";

QSettings RecentSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Orvane"), QStringLiteral("Orvane"));
}

// A path as the list keeps it: its name as the system decodes it, where
// that gives its bytes back; else its bytes, percent-encoded, as a file URL,
// which no path in the list (each one absolute) can be taken for.
QString StoredPath(const std::string& Path)
{
    const QByteArray Bytes = QByteArray::fromStdString(Path);
    QString Name = QFile::decodeName(Bytes);
    if (QFile::encodeName(Name) == Bytes) return Name;
    return QStringLiteral("file://") + QString::fromLatin1(Bytes.toPercentEncoding("/"));
}

std::string PathOf(const QString& Stored)
{
    if (Stored.startsWith(QLatin1String("file://")))
        return QByteArray::fromPercentEncoding(Stored.mid(7).toLatin1()).toStdString();
    return QFile::encodeName(Stored).toStdString();
}

// The list as the file holds it now, another program's changes included.
QStringList ReadRecent(QSettings& S)
{
    S.sync();
    QStringList List = S.value(QLatin1String(RecentKey)).toStringList();
    List.removeAll(QString());
    List.removeDuplicates();
    while (List.size() > RecentCount) List.removeLast();
    return List;
}

// Written only when it changed; a folder that cannot be written keeps
// nothing, and says nothing.
void WriteRecent(QSettings& S, const QStringList& Was, const QStringList& List)
{
    if (List == Was) return;
    if (List.isEmpty())
        S.remove(QLatin1String(RecentKey));
    else
        S.setValue(QLatin1String(RecentKey), List);
    S.sync();
}

void ChangeRecent(const QString& Path, bool Add)
{
    QSettings S = RecentSettings();
    const QStringList Was = ReadRecent(S);
    QStringList List = Was;
    List.removeAll(Path);
    if (Add) List.prepend(Path);
    while (List.size() > RecentCount) List.removeLast();
    WriteRecent(S, Was, List);
}

} // namespace

void TFramePad::BindRecent()
{
    Bind(ui->ReopenMenu, &QMenu::aboutToShow, this, &TFramePad::ReopenMenuAboutToShow);
    Bind(ui->ReopenMenu, &QMenu::triggered, this, &TFramePad::ReopenMenuTriggered);
}

void TFramePad::NoteRecent()
{
    if (FFileFrame->FileName().empty()) return;
    ChangeRecent(StoredPath(FFileFrame->FilePath()), true);
}

void TFramePad::ReopenMenuAboutToShow()
{
    QSettings S = RecentSettings();
    const QStringList List = ReadRecent(S);
    ui->ReopenMenu->clear();
    for (int I = 0; I < List.size(); ++I) {
        // 1 to 9, then 0 for the tenth; the path's own & shown as written.
        QString Text = QFile::decodeName(QByteArray::fromStdString(PathOf(List[I])));
        Text.replace(u'&', QStringLiteral("&&"));
        QAction* A = ui->ReopenMenu->addAction(QStringLiteral("&%1 %2").arg((I + 1) % 10).arg(Text));
        A->setData(QStringList{List[I]});
    }
    ui->ReopenMenu->addSeparator();
    QAction* Clear = ui->ReopenMenu->addAction(QStringLiteral("&Clear list"));
    Clear->setData(QStringLiteral("clear"));
    Clear->setEnabled(!List.isEmpty());
}

void TFramePad::ReopenMenuTriggered(QAction* Item)
{
    if (Item->data().typeId() == QMetaType::QString) {
        QSettings S = RecentSettings();
        WriteRecent(S, ReadRecent(S), {});
        return;
    }
    const QString Path = Item->data().toStringList().value(0);
    if (Path.isEmpty() || !QuerySave()) return;
    const std::string Name = PathOf(Path);
    // A file that is gone leaves the list as Open fails on it.
    struct TDropIfGone {
        const QString& Path;
        const std::string& Name;
        ~TDropIfGone()
        {
            TFileStamp Now;
            if (LookAt(Name, Now) && !Now.Present) ChangeRecent(Path, false);
        }
    } Drop{Path, Name};
    OpenDocument(Name);
}

} // namespace Orvane
