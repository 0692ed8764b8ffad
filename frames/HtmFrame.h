// The HTML document: its source as plain text on the "Text" page, the file
// as saved rendered on the "Preview" page. What it has as a text document
// is TTextFrame's; what is HTML's is here: the pages that render it, the
// tools on its tags, its problems, and the live page.
#pragma once

#include "frames/TextFrame.h"

#include <memory>

class QSplitter;
class QUrl;

namespace Ui {
class HtmFrame;
}

namespace Orvane {

struct TDeclaredCharset;
class THtmLive;
class TLivePage;
class TWindowBus;
class TMemo;
struct TFrameProblems;
class TWritingTools;
namespace Html {
class TTagTools;
}
namespace Spell {
class TSpellCheck;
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
    TLivePage* LivePage() const;
    QSplitter* LiveSplitter() const;
    // The abbreviations and the formatting on the editor.
    TWritingTools* WritingTools() const { return FWriting; }
    // The window's part on the session bus: the live page follows the
    // unsaved text of the files it uses that other windows have.
    void SetWindowBus(TWindowBus* Bus);
    // The spelling's check of the text, made when first turned on; null
    // until then.
    Spell::TSpellCheck* SpellCheck() const { return FSpell; }

protected:
    void resizeEvent(QResizeEvent* E) override;

private:
    void HtmMemoChange(Orvane::TMemo* Sender);
    void PageControlChanging(QObject* Sender, bool& AllowChange);
    // The text frame's hooks.
    std::string NewFileName() const override;
    TOutlineReader OutlineReader() const override;
    bool LinkAt(long Position, std::string& Reference) override; // HtmFrameEdit.cpp
    bool MakesLinks() const override { return true; }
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
    // The page's CSS and scripts coloured, its colours shown (HtmFrameCode.cpp).
    void BindCode();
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

    std::unique_ptr<Ui::HtmFrame> ui;
    std::unique_ptr<TFrameProblems> FProblems;
    Html::TTagTools* FTags = nullptr;     // the editor's child
    TWritingTools* FWriting = nullptr;    // the editor's child, after the tag tools
    Spell::TSpellCheck* FSpell = nullptr; // the editor's child
    void BindWriting();
    bool FChangeDeclaration = false; // by the next save (the page's declaration)
    // The charset the text's first 1024 bytes declare, and where.
    TDeclaredCharset HeadDeclaration() const;
    // The live page, its views, timers and flags (HtmFrameLive.cpp).
    std::unique_ptr<THtmLive> FLive;
    friend class THtmLive;
    friend class THtmPointer;
};

} // namespace Orvane
