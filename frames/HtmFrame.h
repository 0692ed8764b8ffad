// The HTML document: its source as plain text on the "Text" page, the file
// as saved rendered on the "Preview" page. What it has as a text document
// is TTextFrame's; what is HTML's is here: the pages that render it, the
// tools on its tags, its problems, and the live page.
#pragma once

#include "frames/TextFrame.h"

#include <QByteArray>
#include <memory>

class QSplitter;
class QTimer;
class QUrl;

namespace Ui {
class HtmFrame;
}

namespace Orvane {

class TLivePage;
class TMemo;
struct TFrameProblems;
namespace Html {
class TTagTools;
}

// Final: the constructor calls CloseFile, and through it SetModified, which
// a descendant's overrides would not take part in while it runs.
class THtmFrame final : public TTextFrame {
    Q_OBJECT

public:
    explicit THtmFrame(QWidget* Owner = nullptr);
    ~THtmFrame() override;

    TEditState EditState() const override;
    void Edit(TEditCommand Command) override;
    void FindText(const TSearchOptions& Search, bool Forward, std::function<void(bool Found)> Done) override;
    void SetViewOptions(const TViewOptions& Options) override;
    void Zoom(int Steps) override;
    void SetProblemsChecked(bool On) override;
    std::vector<TProblem> Problems() const override;
    void GoToProblem(size_t Index) override;
    void FocusDocument() override;
    // A console message of a page that shows the document: the "Preview"
    // page's browser reports here, and so may any other page of it.
    void PageConsoleMessage(int Level, const QString& Message, int Line, const QUrl& Source);
    void Markup(TMarkupCommand Command) override;

    std::string DeclarationToChange() const override;
    void SetDeclarationChange(bool On) override;
    bool CanPrint() const override;
    void Print(QWidget* DialogParent) override;

    // Told when the user turns to "Preview" while the text has changes.
    static const char* const PreviewAsSaved;

    // The page's zoom factor for a number of steps from the normal size.
    static double PageZoomFactor(int Steps);
    static constexpr int MinPageZoom = -7, MaxPageZoom = 9;

    // The form's components, for the tests that drive them.
    Ui::HtmFrame* Form() const { return ui.get(); }
    // The live page and its splitter with the editor, made when first
    // turned on; null until then.
    TLivePage* LivePage() const { return FLivePage; }
    QSplitter* LiveSplitter() const { return FLiveSplitter; }

    // The live page shows the typing this long after it stops, and at
    // least this often while it goes on; above LiveTypingLimit bytes it
    // shows the saves only.
    static constexpr int LiveQuietMs = 300, LiveLongestMs = 1000;
    static constexpr size_t LiveTypingLimit = size_t(2) * 1024 * 1024;

protected:
    void resizeEvent(QResizeEvent* E) override;
    bool eventFilter(QObject* Watched, QEvent* E) override;

private:
    void HtmMemoChange(Orvane::TMemo* Sender);
    void PageControlChanging(QObject* Sender, bool& AllowChange);
    // The text frame's hooks.
    std::string NewFileName() const override;
    void ShowText() override;
    void DocumentChanging(const std::string& Path) override;
    void ShowEditor() override;
    void HideEditor() override;
    void DocumentChange(TFileEvent Event) override;
    bool BeforeWrite() override;
    std::string WrittenHint() const override;
    bool TextShown() const override;
    void MemoUpdateUI(Orvane::TMemo* Sender) override;
    void BindEditing();
    void HtmViewSelectionChanged();
    void HtmViewZoomWheel(int Steps);
    void HtmViewDialogsNotShown();
    void PageControlChange(int Index);
    // Problems (HtmFrameProblems.cpp): a new check of the text as saved
    // (FromFile: it is a file's, just loaded or saved), and the rows and
    // marks made again from what is known.
    void CheckProblems(bool FromFile);
    void ShowProblems();

    // The "Preview" page for its reader (HtmFramePreview.cpp).
    void BindPreview();
    void HtmViewBack();
    void HtmViewForward();
    void HtmViewLinkHovered(const QString& Text);
    // The user is turning to "Preview".
    void PreviewShowing();
    // The document is to be the file at Path (empty: none).
    void PreviewDocumentChange(const std::string& Path);
    bool FLinkShown = false;
    // The live page (HtmFrameLive.cpp): laid out as the View choices say,
    // told of each edit, load and save, and given the text when it is due
    // and in sight.
    void ApplyLiveLayout();
    void ApplyLiveSplit();
    void MakeLivePage();
    bool LiveOn() const;
    bool LiveFollowsTyping() const;
    void LiveTextChange();
    void LiveFileChange();
    void LiveTimeUp();
    void LiveIntoSight();
    void LiveCaretMove();
    void LiveSplitterMoved();
    void TellLiveLimit();
    bool CaretInScript() const;
    void RenderLive();
    QByteArray LiveBytes(bool& Utf8) const;

    std::unique_ptr<Ui::HtmFrame> ui;
    std::unique_ptr<TFrameProblems> FProblems;
    Html::TTagTools* FTags = nullptr; // the editor's child
    bool FChangeDeclaration = false;  // by the next save (the page's declaration)
    TLivePage* FLivePage = nullptr;
    QSplitter* FLiveSplitter = nullptr;
    QTimer* FLiveQuiet = nullptr;
    QTimer* FLiveLongest = nullptr;
    // A version not shown yet; from a load or save (not from typing); one
    // that waits for the caret to leave a script.
    bool FLiveDue = false, FLiveFromFile = false, FLiveWaitsForCaret = false;
    bool FLiveLimitTold = false;
    bool FLiveSplitDue = false; // the kept split, once the splitter has a size
};

} // namespace Orvane
