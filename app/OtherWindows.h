// The program's other windows: this window's part on the session bus (the
// file it has, its text now, coming to the front when another window asks),
// Edit > Open linked file, and the question before a file that another
// window has is opened here too.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>

class QAction;
class QMenu;
class QWidget;

namespace Orvane {

class TFileFrame;
class TWindowBus;

class TOtherWindows : public QObject {
    Q_OBJECT

public:
    // Window: the window raised when a peer asks, whose first paint is
    // when the bus is joined (FirstPainted: a part of it painted then).
    // Notice: puts a text in the hint panel.
    TOtherWindows(QMenu* EditMenu, QWidget* Window, QWidget* FirstPainted, std::function<void(const QString&)> Notice);
    ~TOtherWindows() override;

    void Attach(TFileFrame* Frame);

    // Before a file that the user chose is opened here: when another window
    // has it, asks "... is open in another window. Turn to it?"; Yes brings
    // that window to the front and returns true (nothing is opened here).
    bool TurnedToOther(const std::string& Name);

    // Edit > Open linked file, on the link at the caret.
    void OpenLinkedFile();

    // When another window has the file Name, asks it to put its caret at
    // Line and Column and come to the front, and returns true; false when
    // no other window has it (or it did not answer).
    bool ShowInOther(const std::string& Name, int Line, int Column);

    // The canonical path of the document's file; empty while it has none
    // (no document, or a new one not yet saved).
    std::string OwnFile() const;

    TWindowBus* Bus() const { return FBus; }
    QAction* OpenLinkedFileAction() const { return FAction; }

protected:
    bool eventFilter(QObject* Watched, QEvent* E) override;

private:
    // Starts another process of the program on the file at Path.
    static void StartWindow(const std::string& Path);

    QWidget* FWindow;
    QWidget* FFirstPainted;
    std::function<void(const QString&)> FNotice;
    TFileFrame* FFrame = nullptr;
    TWindowBus* FBus;
    QAction* FAction;
};

} // namespace Orvane
