// The file's encoding and line breaks as the window offers them: the
// Reopen with encoding and Save with encoding menus, the Keep line breaks
// choice (kept between runs with the View choices), the status bar's
// encoding panel, and the questions a save in another encoding asks.
#pragma once

#include <QObject>
#include <functional>
#include <string>

class QAction;
class QMenu;
class QWidget;

namespace Orvane {

class TFileFrame;
class TStatusBar;

class TEncodingMenus : public QObject {
    Q_OBJECT

public:
    struct TParts {
        QMenu* ReopenEncodingMenu;
        QMenu* SaveEncodingMenu;
        QAction* KeepLineBreaksAction;
        TStatusBar* StatusBar;
    };

    // Window: what the questions are asked over. QuerySave: whether the
    // document may be replaced; SaveCurrent: saves it under its name, as
    // Save does, and says whether it was written.
    TEncodingMenus(const TParts& Parts, QWidget* Window, std::function<bool()> QuerySave,
                   std::function<bool()> SaveCurrent);

    // The frame whose file this is (from now on, in place of any other);
    // its line-break choice set as the last run left it.
    void Attach(TFileFrame* Frame);
    // The panel and the menus after the frame's format changed.
    void FormatChange();

    void ReopenWithEncoding(const std::string& Encoding);
    void SaveWithEncoding(const std::string& Encoding);
    // Asks what to do with a text the file's encoding cannot hold; false:
    // nothing is to be saved. Where this save writes an encoding chosen for
    // it, asks whether the page's declaration is to name it.
    bool QueryEncodingLoss(const std::string& Name);

private:
    void FillEncodingMenu(QMenu* Menu);
    void QueryDeclaration();
    void ReopenEncodingMenuAboutToShow();
    void SaveEncodingMenuAboutToShow();
    void ReopenEncodingMenuTriggered(QAction* Item);
    void SaveEncodingMenuTriggered(QAction* Item);
    void KeepLineBreaksActionExecute();

    TParts FParts;
    QWidget* FWindow;
    std::function<bool()> FQuerySave;
    std::function<bool()> FSaveCurrent;
    TFileFrame* FFileFrame = nullptr;
    bool FEncodingChosen = false; // for the save under way
};

} // namespace Orvane
