// The writing help's commands: Edit > "Expand abbreviation" (Ctrl+E),
// "Format document" (Ctrl+Shift+I) and "Format selection", and View >
// "Expand abbreviations with Tab", whose choice is kept with the other View
// choices (TViewChoices). The items are added to the window's menus, found
// by their names, and follow what the frame can do.
#pragma once

#include <QObject>

class QAction;
class QWidget;

namespace Orvane {

class TFileFrame;
class TViewChoices;

class TWritingMenus : public QObject {
    Q_OBJECT

public:
    TWritingMenus(QWidget* Window, TViewChoices* Choices);

    void Attach(TFileFrame* Frame);

    QAction* ExpandAction() const { return FExpand; }
    QAction* FormatDocumentAction() const { return FFormatDocument; }
    QAction* FormatSelectionAction() const { return FFormatSelection; }
    QAction* ExpandWithTabAction() const { return FExpandWithTab; }

private:
    void UpdateActions();
    void FrameEditStateChange(Orvane::TFileFrame* Sender);
    TFileFrame* FFileFrame = nullptr;
    QAction* FExpand = nullptr;
    QAction* FFormatDocument = nullptr;
    QAction* FFormatSelection = nullptr;
    QAction* FExpandWithTab = nullptr;
};

} // namespace Orvane
