// The File menu's list of the files last opened or saved, kept with the
// View choices: the list in the settings, and the Reopen menu that shows it.
// Each window reads the list afresh before it changes it, so that two
// windows writing it lose nothing of each other's.
#pragma once

#include <QObject>
#include <functional>
#include <string>

class QAction;
class QMenu;

namespace Orvane {

class TRecentFiles : public QObject {
    Q_OBJECT

public:
    // QuerySave: whether the document may be replaced; Open: opens the
    // file as Open does. The menu is filled each time it is about to show.
    TRecentFiles(QMenu* ReopenMenu, std::function<bool()> QuerySave, std::function<void(const std::string&)> Open,
                 QObject* Owner);

    // Puts the file at Path (its bytes, absolute) first in the list.
    void Note(const std::string& Path);

private:
    void ReopenMenuAboutToShow();
    void ReopenMenuTriggered(QAction* Item);

    QMenu* FReopenMenu;
    std::function<bool()> FQuerySave;
    std::function<void(const std::string&)> FOpen;
};

} // namespace Orvane
