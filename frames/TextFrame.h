// A document edited as plain text: what every kind of text document has,
// done once over the editor that the kind's own form holds. The file read
// and written in its format, encodings and line breaks, the edits, search
// and Go to line, folding and the text's zoom. A kind adds its own pages
// and tools through the hooks below.
#pragma once

#include "frames/FFrame.h"
#include "frames/encoding/DocumentFormat.h"
#include "frames/outline/OutlineBuild.h"

namespace Orvane {

class TMemo;

class TTextFrame : public TFileFrame {
    Q_OBJECT

public:
    explicit TTextFrame(QWidget* Owner = nullptr);
    ~TTextFrame() override;

    // The Open and Save dialogs' filter of every kind of text document:
    // the web's files together, then each kind's, then all files.
    static const char* const WebFilter;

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
    // Folding at the caret; the other commands are the kind's own.
    void Markup(TMarkupCommand Command) override;
    void FocusDocument() override;
    void SetOutlineShown(bool On) override;
    const std::vector<TOutlineItem>& Outline() const override { return *FOutline; }
    void GoToOutline(size_t Index) override;
    // How long the text is left alone before its outline is made again.
    static constexpr int OutlineQuietMs = 300;

    std::string EncodingCaption() const override;
    std::string LineBreakCaption() const override;
    std::string TakeFormatHint() override;
    std::vector<std::string> Encodings() const override;
    void ReloadWithEncoding(const std::string& Encoding) override;
    std::string SaveEncoding() const override;
    void SetSaveEncoding(const std::string& Encoding) override;
    std::string SaveLoss() override;
    void SetKeepLineBreaks(bool Keep) override;
    bool CanSetLineBreaks() const override;
    void SetLineBreaks(TLineBreak Break) override;
    void GoToMatch(int Line, int Column, int EndLine, int EndColumn) override;
    bool CurrentText(std::string& Text) const override;
    // The kind's link at the caret (LinkAt), while the text is shown.
    bool LinkAtCaret(std::string& Reference) override;

protected:
    // The editor of the kind's form, given once it is made and after
    // whatever must hear its signals before the frame does. The kind binds
    // the editor's change itself (its handler calls TextChanged), under the
    // name its form gives it.
    void AttachMemo(TMemo* Memo);
    TMemo* Memo() const { return FMemo; }
    const TDocumentFormat& DocFormat() const { return FFormat; }

    // The user changed the text.
    void TextChanged();
    // The text is the page shown (a kind with other pages says when).
    virtual bool TextShown() const;
    void EditStateChange();
    // The format from now on, told; KeepEncoded: the text as encoded is
    // still the text's in it.
    void FormatChange(TDocFormat Format, bool KeepEncoded = false);
    // The name a new document bears, in the current folder.
    virtual std::string NewFileName() const = 0;
    // What reads the kind's outline from its text; none: it has none.
    virtual TOutlineReader OutlineReader() const { return nullptr; }
    // The reference to another file written at Position of the text (an
    // href, a src, a CSS url()), for Open linked file and Ctrl+click; a
    // kind that makes none has none.
    virtual bool LinkAt(long Position, std::string& Reference)
    {
        (void)Position;
        (void)Reference;
        return false;
    }
    // Whether the kind writes such references at all.
    virtual bool MakesLinks() const { return false; }
    // A Ctrl+click on a link of the text opens it (OnLinkClick).
    bool eventFilter(QObject* Watched, QEvent* E) override;

    // Hooks of the file operations, in their order. ShowText: the text's
    // page is made the one shown (the editor is emptied or loaded).
    // DocumentChanging: the document is about to be the file at Path
    // (empty: none). ShowEditor and HideEditor: a document is open, or none.
    // DocumentChange: the operation is done.
    enum class TFileEvent { Loaded, Saved, New, Closed };
    virtual void ShowText() {}
    virtual void DocumentChanging(const std::string& Path) { (void)Path; }
    void ClearText();
    virtual void ShowEditor();
    virtual void HideEditor();
    virtual void DocumentChange(TFileEvent Event) { (void)Event; }
    // A save: BeforeWrite may change the text as one step to undo (true:
    // it did, and a failed write takes it back); WrittenHint, what the file
    // written is worth telling of, if anything.
    virtual bool BeforeWrite() { return false; }
    virtual std::string WrittenHint() const { return {}; }

    // The editor's signals that every kind hears the same way.
    virtual void MemoUpdateUI(Orvane::TMemo* Sender);
    void MemoZoomChange(Orvane::TMemo* Sender);
    void MemoColouringChange(Orvane::TMemo* Sender);

    TViewOptions FViewOptions;

private:
    // The document's text as its file's bytes. Reads and puts in the text;
    // its format, for the caller to take once the document bears its name.
    TDocFormat LoadFormatted(const std::string& Path, const std::string& Name, TFileStamp& Seen);
    void WriteFormatted(const std::string& Path, const std::string& Name, TFileStamp& Written);

    // The chosen line breaks applied where the text has others (after an
    // undo), as one step to undo; whether it changed the text.
    bool KeepChosenBreaks();

    TMemo* FMemo = nullptr;
    TDocumentFormat FFormat;
    // A Ctrl+click on a link was taken: its release is too.
    bool FLinkPress = false;

    // The outline while it is shown, made again once the text has been
    // quiet a moment.
    void OutlineDue();
    void BuildOutline();
    bool FOutlineShown = false;
    std::shared_ptr<const std::vector<TOutlineItem>> FOutline = std::make_shared<const std::vector<TOutlineItem>>();
    TOutlineBuild* FOutlineBuild = nullptr;
    QTimer* FOutlineQuiet = nullptr;
    // The line breaks chosen for the document, kept while it is the same file.
    bool FBreaksChosen = false;
    TLineBreak FChosenBreaks = TLineBreak::CRLF;
};

} // namespace Orvane
