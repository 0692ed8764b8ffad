// The View menu's choices for the document: colouring and its colours
// (View > Colours, light, dark or as the desktop), line numbers, word
// wrap, the tag tools, folding, tab indents, spelling, the zoom, and the live page's
// place (beside the text, below it or neither; F12 turns it beside and off)
// and what it follows (the typing or the saves). Each item changes the
// frame's options; the items show them, and they are kept between runs, in
// the user's configuration folder ($XDG_CONFIG_HOME/Orvane/Orvane.conf).
#pragma once

#include "frames/FFrame.h"

#include <QObject>

#include <utility>
#include <vector>

class QAction;
class QMenu;

namespace Orvane {

class TViewChoices : public QObject {
    Q_OBJECT

public:
    struct TParts {
        QAction* ColouringAction;
        QAction* LineNumbersAction;
        QAction* WordWrapAction;
        QAction* CloseTagsAction;
        QAction* SuggestAction;
        QAction* FoldAction;
        QAction* TabIndentsAction;
        QAction* ZoomInAction;
        QAction* ZoomOutAction;
        QAction* NormalSizeAction;
        QAction* LiveBesideAction;
        QAction* LiveBelowAction;
        QAction* LiveTypingAction;
        QAction* LiveSavingAction;
    };

    // Owner's View menu (View1) gets the Colours menu.
    TViewChoices(const TParts& Parts, QObject* Owner);

    // Hears the frame's changes of its options (and no more the last
    // frame's), and shows them.
    void Attach(TFileFrame* Frame);
    // Gives the frame the choices the last run kept.
    void RestoreKept();
    // A checkable item made elsewhere that turns Choice, shown and kept
    // as the others are.
    void AddToggle(QAction* Action, bool TViewOptions::*Choice);

private:
    void UpdateViewActions();
    void UpdateLiveActions();
    void FrameViewChange(Orvane::TFileFrame* Sender);
    void ChangeViewOptions(const TViewOptions& Options);
    // A View choice set, or a checkable one turned the other way.
    void SetViewOption(bool TViewOptions::*Choice, bool Value);
    void ToggleViewOption(bool TViewOptions::*Choice);
    void ToggleColouring();
    void AddColoursMenu(QMenu* View);
    // View > Check spelling, after the tag tools' choices.
    void AddSpellingItem(QMenu* View);
    void ChangeLivePreview(TLiveLayout Layout);
    void Zoom(int Step);
    TViewOptions ReadViewOptions() const;
    void WriteViewOptions(const TViewOptions& Options);

    TParts FParts;
    std::vector<std::pair<QAction*, TColourChoice>> FColourActions;
    std::vector<std::pair<QAction*, bool TViewOptions::*>> FToggles;
    QAction* FSpellingAction = nullptr;
    TFileFrame* FFileFrame = nullptr;
    TViewOptions FWrittenOptions;
};

} // namespace Orvane
