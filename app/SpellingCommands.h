// Edit > Next misspelling (F7): the next word the spelling check underlined
// after the caret, around the end (with View > Check spelling off, the
// hint panel says so), for a document with markup.
#pragma once

#include <QObject>

class QAction;
class QWidget;

namespace Orvane {

class TFileFrame;

class TSpellingCommands : public QObject {
    Q_OBJECT

public:
    // Window's Edit menu (EditMenu) gets the item, after Select element.
    explicit TSpellingCommands(QWidget* Window);
    void Attach(TFileFrame* Frame);

private:
    void UpdateAction();
    void FrameEditStateChange(Orvane::TFileFrame* Sender);
    QAction* FNextAction = nullptr;
    TFileFrame* FFileFrame = nullptr;
};

} // namespace Orvane
