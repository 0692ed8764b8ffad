// The HTML document: its source as plain text on the "Text" page, the file
// as saved rendered on the "Preview" page.
#pragma once

#include "frames/FFrame.h"
#include "frames/encoding/DocumentRead.h"

#include <memory>

class QUrl;

namespace Ui {
class HtmFrame;
}

namespace Orvane {

class TMemo;
struct TFrameProblems;
namespace Html {
class TTagTools;
}

// Final: the constructor calls CloseFile, and through it SetModified, which
// a descendant's overrides would not take part in while it runs.
class THtmFrame final : public TFileFrame {
    Q_OBJECT

public:
    explicit THtmFrame(QWidget* Owner = nullptr);
    ~THtmFrame() override;

    void SetModified(bool Value) override;
    void LoadFile(const std::string& FileName) override;
    void SaveFile(const std::string& FileName) override;
    void ReloadFile() override;
    void CloseFile() override;
    void NewFile() override;

    TEditState EditState() const override;
    void Edit(TEditCommand Command) override;
    std::string SearchSeed() const override;
    void FindText(const TSearchOptions& Search, bool Forward, std::function<void(bool Found)> Done) override;
    void CancelSearch() override;
    bool ReplaceText(const TSearchOptions& Search, const std::string& With) override;
    void ReplaceAllText(const TSearchOptions& Search, const std::string& With,
                        std::function<void(int Count)> Done) override;
    int LineCount() const override;
    void GoToLine(int Line) override;
    void SetViewOptions(const TViewOptions& Options) override;
    TViewOptions ViewOptions() const override;
    TColouring Colouring() const override;
    void Zoom(int Steps) override;
    void SetProblemsChecked(bool On) override;
    std::vector<TProblem> Problems() const override;
    void GoToProblem(size_t Index) override;
    void FocusDocument() override;
    // A console message of a page that shows the document: the "Preview"
    // page's browser reports here, and so may any other page of it.
    void PageConsoleMessage(int Level, const QString& Message, int Line, const QUrl& Source);
    void Markup(TMarkupCommand Command) override;

    std::string EncodingCaption() const override;
    std::string LineBreakCaption() const override;
    std::string TakeFormatHint() override;
    std::vector<std::string> Encodings() const override;
    void ReloadWithEncoding(const std::string& Encoding) override;
    std::string SaveEncoding() const override;
    void SetSaveEncoding(const std::string& Encoding) override;
    std::string SaveLoss() override;
    void SetKeepLineBreaks(bool Keep) override;
    bool CanPrint() const override;
    void Print(QWidget* DialogParent) override;

    // Told when the user turns to "Preview" while the text has changes.
    static const char* const PreviewAsSaved;

    // The page's zoom factor for a number of steps from the normal size.
    static double PageZoomFactor(int Steps);
    static constexpr int MinPageZoom = -7, MaxPageZoom = 9;

    // The form's components, for the tests that drive them.
    Ui::HtmFrame* Form() const { return ui.get(); }

protected:
    void resizeEvent(QResizeEvent* E) override;

private:
    void HtmMemoChange(Orvane::TMemo* Sender);
    void PageControlChanging(QObject* Sender, bool& AllowChange);
    void ClearText();
    void ShowEditor();
    void HideEditor();
    void BindEditing();
    void HtmMemoUpdateUI(Orvane::TMemo* Sender);
    void HtmMemoZoomChange(Orvane::TMemo* Sender);
    void HtmMemoColouringChange(Orvane::TMemo* Sender);
    void HtmViewSelectionChanged();
    void HtmViewZoomWheel(int Steps);
    void HtmViewDialogsNotShown();
    void PageControlChange(int Index);
    bool TextShown() const;
    void EditStateChange();
    // Problems (HtmFrameProblems.cpp): a new check of the text as saved
    // (FromFile: it is a file's, just loaded or saved), and the rows and
    // marks made again from what is known.
    void CheckProblems(bool FromFile);
    void ShowProblems();

    // The document's text as its file's bytes (HtmFrameFormat.cpp).
    void LoadFormatted(const std::string& Path, const std::string& Name, TFileStamp& Seen);
    void WriteFormatted(const std::string& Path, const std::string& Name, TFileStamp& Written);
    void FormatChange(TDocFormat Format);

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
    TViewOptions FViewOptions;
    std::unique_ptr<TFrameProblems> FProblems;
    Html::TTagTools* FTags = nullptr; // the editor's child
    TDocFormat FFormat;
    std::string FReadEncoding; // for the next load; empty: found
    bool FKeepLineBreaks = false;
    std::string FDetected; // the encoding the file was found to be in
    // The text in its encoding, as last made, while no edit came since.
    struct {
        bool Valid = false;
        std::string Bytes;
    } FEncoded;
};

} // namespace Orvane
