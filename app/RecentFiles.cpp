#include "app/RecentFiles.h"

#include "files/DocFile.h"
#include "files/Errors.h"
#include "platform/application/Application.h"

#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QStringList>

#include <utility>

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

TRecentFiles::TRecentFiles(QMenu* ReopenMenu, std::function<bool()> QuerySave,
                           std::function<void(const std::string&)> Open, QObject* Owner)
    : QObject(Owner), FReopenMenu(ReopenMenu), FQuerySave(std::move(QuerySave)), FOpen(std::move(Open))
{
    Bind(FReopenMenu, &QMenu::aboutToShow, this, &TRecentFiles::ReopenMenuAboutToShow);
    Bind(FReopenMenu, &QMenu::triggered, this, &TRecentFiles::ReopenMenuTriggered);
}

void TRecentFiles::Note(const std::string& Path)
{
    ChangeRecent(StoredPath(Path), true);
}

void TRecentFiles::ReopenMenuAboutToShow()
{
    QSettings S = RecentSettings();
    const QStringList List = ReadRecent(S);
    FReopenMenu->clear();
    for (int I = 0; I < List.size(); ++I) {
        // 1 to 9, then 0 for the tenth; the path's own & shown as written.
        QString Text = QFile::decodeName(QByteArray::fromStdString(PathOf(List[I])));
        Text.replace(u'&', QStringLiteral("&&"));
        QAction* A = FReopenMenu->addAction(QStringLiteral("&%1 %2").arg((I + 1) % 10).arg(Text));
        A->setData(QStringList{List[I]});
    }
    FReopenMenu->addSeparator();
    QAction* Clear = FReopenMenu->addAction(QStringLiteral("&Clear list"));
    Clear->setData(QStringLiteral("clear"));
    Clear->setEnabled(!List.isEmpty());
}

void TRecentFiles::ReopenMenuTriggered(QAction* Item)
{
    if (Item->data().typeId() == QMetaType::QString) {
        QSettings S = RecentSettings();
        WriteRecent(S, ReadRecent(S), {});
        return;
    }
    const QString Path = Item->data().toStringList().value(0);
    if (Path.isEmpty() || !FQuerySave()) return;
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
    FOpen(Name);
}

} // namespace Orvane
