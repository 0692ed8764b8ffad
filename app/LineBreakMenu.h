// File > Line breaks: "CR LF" or "LF" for the document, which is saved
// with them from then on; the choice shown follows the document's format.
#pragma once

#include <QObject>

class QAction;
class QMenu;

namespace Orvane {

class TFileFrame;

class TLineBreakMenu : public QObject {
    Q_OBJECT

public:
    // Finds the File menu by its name; the submenu goes after Save with
    // encoding.
    explicit TLineBreakMenu(QWidget* Window);

    void Attach(TFileFrame* Frame);

    QMenu* Menu() const { return FMenu; }
    QAction* CrLfAction() const { return FCrLf; }
    QAction* LfAction() const { return FLf; }

private:
    void FrameFormatChange(Orvane::TFileFrame* Sender);

    TFileFrame* FFileFrame = nullptr;
    QMenu* FMenu = nullptr;
    QAction* FCrLf = nullptr;
    QAction* FLf = nullptr;
};

} // namespace Orvane
