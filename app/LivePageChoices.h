// The View menu's choices for the live page beside the text and the text
// pointing at each other: "Show the element at the caret" (the element the
// caret is in outlined on the page), and "Live preview width" (the width
// the page is laid out at: the room it has, or a phone's, a tablet's or a
// desktop's). Each changes the frame's options, which the View choices keep
// between runs with the others.
#pragma once

#include <QObject>

#include <utility>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace Orvane {

class TFileFrame;

class TLivePageChoices : public QObject {
    Q_OBJECT

public:
    // Finds the View menu by its name; the items go after "Live preview
    // follows".
    explicit TLivePageChoices(QWidget* Window);

    void Attach(TFileFrame* Frame);

    QAction* OutlineAction() const { return FOutline; }
    QMenu* WidthMenu() const { return FWidthMenu; }

private:
    void FrameViewChange(Orvane::TFileFrame* Sender);
    void Update();
    void SetWidth(int Width);
    void ToggleOutline();

    TFileFrame* FFileFrame = nullptr;
    QAction* FOutline = nullptr;
    QMenu* FWidthMenu = nullptr;
    std::vector<std::pair<QAction*, int>> FWidths;
};

} // namespace Orvane
