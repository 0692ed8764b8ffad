/*
 * Turns the View menu's items into changes of the attached frame's TViewOptions and keeps those
 * options in the user's configuration. A menu handler copies the frame's options, changes one, and
 * hands the copy to ChangeViewOptions, which sets the frame, refreshes the check marks and writes.
 * Changes the frame reports itself come through FrameViewChange and end in the same refresh and
 * write. FWrittenOptions holds the last set read or written, so an unchanged set costs no write.
 * The handlers and RestoreKept use FFileFrame unchecked, so Attach has to come first.
 */
#include "app/ViewChoices.h"

#include "app/Commands.h"
#include "frames/HtmFrameLive.h"
#include "platform/application/ActionKeys.h"
#include "platform/application/Application.h"

#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QSettings>

#include <utility>

namespace Orvane {

namespace {

const char* const ColouringHint = "Colour the HTML with its CSS and JavaScript";
const char* const TooLargeHint = "Syntax colouring is off: the document is larger than 16 MB";
const char* const LongLineHint = "Syntax colouring is off: the document has a line longer than 100 kB";

// The View choices are the only thing the program keeps between runs, in
// the user's configuration folder ($XDG_CONFIG_HOME/Orvane/Orvane.conf).
QSettings ViewSettings()
{
    // QSettings cannot be copied; the returned temporary is built directly in the caller's
    // variable, so this has to stay a single return expression.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Orvane"), QStringLiteral("Orvane"));
}

// The live page's places as the configuration names them.
const std::pair<TLiveLayout, const char*> LiveLayoutNames[] = {
    {TLiveLayout::Off, "off"}, {TLiveLayout::Beside, "beside"}, {TLiveLayout::Below, "below"}};

// The colour sets as the View menu and the configuration name them.
const struct {
    // Name is the value stored under View/Colours: renaming one makes configurations already
    // written fall back to the default. Caption can change freely. Action becomes the item's
    // object name.
    TColourChoice Choice;
    const char* Caption;
    const char* Name;
    const char* Action;
} ColourChoices[] = {
    {TColourChoice::Light, "Light", "light", "LightColoursAction"},
    {TColourChoice::Dark, "Dark", "dark", "DarkColoursAction"},
    {TColourChoice::Desktop, "As the desktop", "desktop", "DesktopColoursAction"},
};

// Compares text, since an INI file gives its values back as strings. " TRUE " and "1" read as
// true, "yes" gives Default.
bool ReadBool(const QSettings& S, const char* Key, bool Default)
{
    const QVariant V = S.value(QLatin1String(Key));
    if (!V.isValid()) return Default;
    const QString T = V.toString().trimmed().toLower();
    if (T == QLatin1String("true") || T == QLatin1String("1")) return true;
    if (T == QLatin1String("false") || T == QLatin1String("0")) return false;
    return Default; // anything else another program left there
}

// A missing key or text that is no whole number gives 0: "3" reads as 3, "1.5" as 0.
int ReadInt(const QSettings& S, const char* Key)
{
    bool Ok = false;
    const int V = S.value(QLatin1String(Key)).toString().toInt(&Ok);
    return Ok ? V : 0; // the frame keeps it within its range
}

} // namespace

// Parts is copied, but only as pointers: the actions have to live as long as this object. Owner is
// both the QObject parent and the place where the View menu is looked up.
TViewChoices::TViewChoices(const TParts& Parts, QObject* Owner) : QObject(Owner), FParts(Parts)
{
    // On keyboards where plus is the shifted equals key, Ctrl+Equal lets the user zoom in without
    // Shift.
    FParts.ZoomInAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    // Each item and what it does, rather than a handler of its own each.
    BindCommand(FParts.ColouringAction, this, [this] { ToggleColouring(); });
    // Pointers to members let one handler, ToggleViewOption, serve all six items; a new plain
    // on/off choice needs a row here, a line in UpdateViewActions, and one each in reading and
    // writing.
    const std::pair<QAction*, bool TViewOptions::*> Toggles[] = {
        {FParts.LineNumbersAction, &TViewOptions::LineNumbers}, {FParts.WordWrapAction, &TViewOptions::WordWrap},
        {FParts.CloseTagsAction, &TViewOptions::CloseTags},     {FParts.SuggestAction, &TViewOptions::SuggestAsYouType},
        {FParts.FoldAction, &TViewOptions::FoldElements},       {FParts.TabIndentsAction, &TViewOptions::TabIndents},
    };
    for (const auto& [Action, Choice] : Toggles)
        BindCommand(Action, this, [this, Choice = Choice] { ToggleViewOption(Choice); });
    const std::pair<QAction*, int> Zooms[] = {
        {FParts.ZoomInAction, 1}, {FParts.ZoomOutAction, -1}, {FParts.NormalSizeAction, 0}};
    // Step = Step makes a real variable of the structured binding, which a lambda in C++17 cannot
    // capture by its name. Step 0 is the normal size.
    for (const auto& [Action, Step] : Zooms) BindCommand(Action, this, [this, Step = Step] { Zoom(Step); });

    // Exactly one of these two is checked, and clicking the checked one leaves it so. Beside and
    // Below stay out of a group because both may be unchecked, when the live page is off.
    auto* Follows = new QActionGroup(this);
    Follows->addAction(FParts.LiveTypingAction);
    Follows->addAction(FParts.LiveSavingAction);
    Follows->setExclusive(true);
    const std::pair<QAction*, TLiveLayout> Places[] = {{FParts.LiveBesideAction, TLiveLayout::Beside},
                                                       {FParts.LiveBelowAction, TLiveLayout::Below}};
    for (const auto& [Action, Layout] : Places)
        BindCommand(Action, this, [this, Layout = Layout] { ChangeLivePreview(Layout); });
    const std::pair<QAction*, bool> Following[] = {{FParts.LiveTypingAction, true}, {FParts.LiveSavingAction, false}};
    for (const auto& [Action, Typing] : Following)
        BindCommand(Action, this, [this, Typing = Typing] { SetViewOption(&TViewOptions::LiveFollowsTyping, Typing); });
    // Without a menu of this name neither item is made: FSpellingAction stays null and
    // FColourActions empty, which UpdateViewActions allows for.
    if (auto* View = Owner->findChild<QMenu*>(QStringLiteral("View1"))) {
        AddSpellingItem(View);
        AddColoursMenu(View);
    }
}

void TViewChoices::AddSpellingItem(QMenu* View)
{
    FSpellingAction = new QAction(QStringLiteral("Check spelling"), View);
    FSpellingAction->setObjectName(QStringLiteral("CheckSpellingAction"));
    FSpellingAction->setCheckable(true);
    FSpellingAction->setStatusTip(QStringLiteral("Underline the misspelled words of the page's text"));
    BindCommand(FSpellingAction, this, [this] { ToggleViewOption(&TViewOptions::CheckSpelling); });
    const QList<QAction*> Items = View->actions();
    // The item goes before the one that follows Tab indents: found at 6 of 10 items, it is put
    // before item 7. If Tab indents is last or not in the menu, the null position appends it.
    const qsizetype At = Items.indexOf(FParts.TabIndentsAction);
    // The Colours menu, added next, chooses the accelerators of both.
    View->insertAction(At >= 0 && At + 1 < Items.size() ? Items[At + 1] : nullptr, FSpellingAction);
}

void TViewChoices::AddColoursMenu(QMenu* View)
{
    auto* Menu = new QMenu(QStringLiteral("Colours"), View);
    Menu->setObjectName(QStringLiteral("ColoursMenu"));
    Menu->setAccessibleName(QStringLiteral("Colours"));
    auto* Group = new QActionGroup(this);
    Group->setExclusive(true);
    for (const auto& C : ColourChoices) {
        QAction* Action = Menu->addAction(QLatin1String(C.Caption));
        Action->setObjectName(QLatin1String(C.Action));
        Action->setCheckable(true);
        Group->addAction(Action);
        // Sets a value rather than toggling one, so choosing the current colours again changes
        // nothing and leads to no write.
        BindCommand(Action, this, [this, Choice = C.Choice] {
            TViewOptions O = FFileFrame->ViewOptions();
            O.Colours = Choice;
            ChangeViewOptions(O);
        });
        // UpdateViewActions goes through these pairs to check the item whose choice the frame
        // holds.
        FColourActions.emplace_back(Action, C.Choice);
    }
    AutoAccelerators(Menu);
    // Beside the colouring it belongs to.
    const QList<QAction*> Items = View->actions();
    // indexOf gives -1 when the item is not in the menu; then, as when it is last, the submenu is
    // appended.
    const qsizetype At = Items.indexOf(FParts.ColouringAction);
    View->insertMenu(At >= 0 && At + 1 < Items.size() ? Items[At + 1] : nullptr, Menu);
    AutoAccelerators(View);
}

// The check mark is not set here. It appears with the next UpdateViewActions, which Attach and
// RestoreKept both run, so an item is best added before them.
void TViewChoices::AddToggle(QAction* Action, bool TViewOptions::*Choice)
{
    FToggles.emplace_back(Action, Choice);
    BindCommand(Action, this, [this, Choice] { ToggleViewOption(Choice); });
}

// The old frame must still exist at this point, since it is asked to disconnect. Dropping its
// connections first also means that attaching the same frame twice leaves one connection, not two.
// Frame keeps its own options; they are only shown.
void TViewChoices::Attach(TFileFrame* Frame)
{
    // A frame that takes another's place: the old one is heard no more.
    if (FFileFrame) disconnect(FFileFrame, nullptr, this, nullptr);
    FFileFrame = Frame;
    Bind(Frame, &TFileFrame::OnViewChange, this, &TViewChoices::FrameViewChange);
    UpdateViewActions();
}

void TViewChoices::RestoreKept()
{
    // Before the first document.
    FFileFrame->SetViewOptions(ReadViewOptions());
    // Taken back from the frame, which may have brought a zoom into its range. It has to be set
    // before the signal below, which reaches FrameViewChange and so WriteViewOptions: the sets are
    // then equal and restoring writes nothing.
    FWrittenOptions = FFileFrame->ViewOptions();
    UpdateViewActions();
    // The View items of other concerns show them too.
    Q_EMIT FFileFrame->OnViewChange(FFileFrame);
}

void TViewChoices::UpdateViewActions()
{
    const TViewOptions O = FFileFrame ? FFileFrame->ViewOptions() : TViewOptions();
    // Colouring() is what the document really shows, O.Colouring what the user asked for. With a
    // document that is too large the item is unchecked and its status tip gives the reason, even
    // if the option is still on.
    const TColouring C = FFileFrame ? FFileFrame->Colouring() : TColouring::Off;
    FParts.ColouringAction->setChecked(C == TColouring::Shown);
    FParts.ColouringAction->setStatusTip(QLatin1String(C == TColouring::TooLarge   ? TooLargeHint
                                                       : C == TColouring::LongLine ? LongLineHint
                                                                                   : ColouringHint));
    FParts.LineNumbersAction->setChecked(O.LineNumbers);
    FParts.WordWrapAction->setChecked(O.WordWrap);
    FParts.CloseTagsAction->setChecked(O.CloseTags);
    FParts.SuggestAction->setChecked(O.SuggestAsYouType);
    FParts.FoldAction->setChecked(O.FoldElements);
    FParts.TabIndentsAction->setChecked(O.TabIndents);
    // Null when the window has no View1 menu.
    if (FSpellingAction) FSpellingAction->setChecked(O.CheckSpelling);
    for (auto [Action, Choice] : FColourActions) Action->setChecked(O.Colours == Choice);
    for (auto [Action, Choice] : FToggles) Action->setChecked(O.*Choice);
    UpdateLiveActions();
}

// With the layout Off both place items end up unchecked.
void TViewChoices::UpdateLiveActions()
{
    const TViewOptions O = FFileFrame ? FFileFrame->ViewOptions() : TViewOptions();
    FParts.LiveBesideAction->setChecked(O.LivePreview == TLiveLayout::Beside);
    FParts.LiveBelowAction->setChecked(O.LivePreview == TLiveLayout::Below);
    FParts.LiveTypingAction->setChecked(O.LiveFollowsTyping);
    FParts.LiveSavingAction->setChecked(!O.LiveFollowsTyping);
}

void TViewChoices::FrameViewChange(TFileFrame*)
{
    UpdateViewActions();
    WriteViewOptions(FFileFrame->ViewOptions());
}

// Writes what the frame holds afterwards, not Options, so a value the frame adjusted is kept as
// adjusted.
void TViewChoices::ChangeViewOptions(const TViewOptions& Options)
{
    FFileFrame->SetViewOptions(Options);
    UpdateViewActions();
    WriteViewOptions(FFileFrame->ViewOptions());
}

// Starts from the frame's current options, so that the other choices stay as they are.
void TViewChoices::SetViewOption(bool TViewOptions::*Choice, bool Value)
{
    TViewOptions O = FFileFrame->ViewOptions();
    O.*Choice = Value;
    ChangeViewOptions(O);
}

// Goes by the frame's option, not by the item's check mark, which Qt has already flipped when a
// click on a checkable item triggers it.
void TViewChoices::ToggleViewOption(bool TViewOptions::*Choice)
{
    SetViewOption(Choice, !(FFileFrame->ViewOptions().*Choice));
}

void TViewChoices::ToggleColouring()
{
    TViewOptions O = FFileFrame->ViewOptions();
    const TColouring C = FFileFrame->Colouring();
    // A document too large for colours stays without them; the item's hint
    // says why.
    if (C == TColouring::Shown || C == TColouring::Off) O.Colouring = C == TColouring::Off;
    // Needed even when O is unchanged: the click flipped the item's mark, and UpdateViewActions
    // puts it back. The write is then skipped.
    ChangeViewOptions(O);
}

void TViewChoices::ChangeLivePreview(TLiveLayout Layout)
{
    // With the page beside the text, choosing Beside gives Off, while choosing Below moves it
    // there directly.
    TViewOptions O = FFileFrame->ViewOptions();
    // The same choice again turns the page off.
    O.LivePreview = O.LivePreview == Layout ? TLiveLayout::Off : Layout;
    ChangeViewOptions(O);
}

void TViewChoices::Zoom(int Step)
{
    // The frame works out the new zoom, so the options are read back from it. No item shows the
    // zoom, so no marks need refreshing.
    FFileFrame->Zoom(Step);
    WriteViewOptions(FFileFrame->ViewOptions());
}

// O starts with the defaults of TViewOptions, and a missing or unknown value mostly leaves them.
// The zooms fall back to 0 instead. Each key has to match the one in WriteViewOptions.
TViewOptions TViewChoices::ReadViewOptions() const
{
    const QSettings S = ViewSettings();
    TViewOptions O;
    O.Colouring = ReadBool(S, "View/SyntaxColouring", O.Colouring);
    O.LineNumbers = ReadBool(S, "View/LineNumbers", O.LineNumbers);
    O.WordWrap = ReadBool(S, "View/WordWrap", O.WordWrap);
    O.TextZoom = ReadInt(S, "View/TextZoom");
    O.PageZoom = ReadInt(S, "View/PageZoom");
    O.CloseTags = ReadBool(S, "View/CloseTags", O.CloseTags);
    O.SuggestAsYouType = ReadBool(S, "View/SuggestAsYouType", O.SuggestAsYouType);
    O.FoldElements = ReadBool(S, "View/FoldElements", O.FoldElements);
    O.TabIndents = ReadBool(S, "View/TabIndents", O.TabIndents);
    O.ExpandWithTab = ReadBool(S, "View/ExpandAbbreviationsWithTab", O.ExpandWithTab);
    O.CheckSpelling = ReadBool(S, "View/CheckSpelling", O.CheckSpelling);
    const QString Live = S.value(QStringLiteral("View/LivePreview")).toString().trimmed().toLower();
    for (const auto& [Layout, Name] : LiveLayoutNames)
        if (Live == QLatin1String(Name)) O.LivePreview = Layout;
    const QString Follows = S.value(QStringLiteral("View/LivePreviewFollows")).toString().trimmed().toLower();
    // Only "saving" turns this off; a missing or unknown value means following the typing,
    // whatever the default in TViewOptions.
    O.LiveFollowsTyping = Follows != QLatin1String("saving");
    const QString Colours = S.value(QStringLiteral("View/Colours")).toString().trimmed().toLower();
    for (const auto& C : ColourChoices)
        if (Colours == QLatin1String(C.Name)) O.Colours = C.Choice;
    bool SplitRead = false;
    const int Split = S.value(QStringLiteral("View/LivePreviewSplit")).toString().toInt(&SplitRead);
    // A split out of range is dropped, not clamped: 950 is taken, 951 leaves the default.
    if (SplitRead && Split >= 50 && Split <= 950) O.LiveSplit = Split;
    O.LiveOutline = ReadBool(S, "View/LivePreviewOutline", O.LiveOutline);
    const QString Width = S.value(QStringLiteral("View/LivePreviewWidth")).toString().trimmed().toLower();
    for (const TLiveWidth& W : LiveWidths)
        if (Width == QLatin1String(W.Name)) O.LiveWidth = W.Width;
    return O;
}

void TViewChoices::WriteViewOptions(const TViewOptions& Options)
{
    // Nothing is written until a choice changes: a run that changes none
    // leaves no file behind.
    if (Options == FWrittenOptions) return;
    // One changed choice rewrites the whole set, so values that could not be read are replaced by
    // those in use.
    QSettings S = ViewSettings();
    S.setValue(QStringLiteral("View/SyntaxColouring"), Options.Colouring);
    S.setValue(QStringLiteral("View/LineNumbers"), Options.LineNumbers);
    S.setValue(QStringLiteral("View/WordWrap"), Options.WordWrap);
    S.setValue(QStringLiteral("View/TextZoom"), Options.TextZoom);
    S.setValue(QStringLiteral("View/PageZoom"), Options.PageZoom);
    S.setValue(QStringLiteral("View/CloseTags"), Options.CloseTags);
    S.setValue(QStringLiteral("View/SuggestAsYouType"), Options.SuggestAsYouType);
    S.setValue(QStringLiteral("View/FoldElements"), Options.FoldElements);
    S.setValue(QStringLiteral("View/TabIndents"), Options.TabIndents);
    S.setValue(QStringLiteral("View/ExpandAbbreviationsWithTab"), Options.ExpandWithTab);
    S.setValue(QStringLiteral("View/CheckSpelling"), Options.CheckSpelling);
    // Stored by name, not by number, so reordering the enumeration leaves existing configurations
    // valid.
    for (const auto& [Layout, Name] : LiveLayoutNames)
        if (Options.LivePreview == Layout) S.setValue(QStringLiteral("View/LivePreview"), QLatin1String(Name));
    S.setValue(QStringLiteral("View/LivePreviewFollows"),
               Options.LiveFollowsTyping ? QStringLiteral("typing") : QStringLiteral("saving"));
    S.setValue(QStringLiteral("View/LivePreviewSplit"), Options.LiveSplit);
    S.setValue(QStringLiteral("View/LivePreviewOutline"), Options.LiveOutline);
    for (const TLiveWidth& W : LiveWidths)
        if (Options.LiveWidth == W.Width) S.setValue(QStringLiteral("View/LivePreviewWidth"), QLatin1String(W.Name));
    for (const auto& C : ColourChoices)
        if (Options.Colours == C.Choice) S.setValue(QStringLiteral("View/Colours"), QLatin1String(C.Name));
    // Writes to disk now rather than when S goes, and merges in keys another process has changed.
    S.sync();
    // The next comparison is with this set, not with the one read at start: turning word wrap on
    // and off again writes twice.
    FWrittenOptions = Options;
}

} // namespace Orvane
