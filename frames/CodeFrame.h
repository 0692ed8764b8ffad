// A document in a language of the web other than HTML: a stylesheet or a
// script. What it has as a text document is TTextFrame's; here are what
// both kinds share: the "Text" page with the editor coloured by the
// kind's lexer, brackets matched, Tab and Enter indenting, and a "Preview"
// page that says why it has nothing to render. A kind gives its form's
// parts, its lexer and its name; its own help plugs in through the hooks.
#pragma once

#include "frames/TextFrame.h"

#include <functional>
#include <memory>

class QsciLexer;

namespace Orvane {

class TCodeTools;
class TPageControl;
class TWritingTools;
enum class TWritingSyntax;
struct TFrameProblems;
enum class TCheckedAs;

class TCodeFrame : public TTextFrame {
    Q_OBJECT

public:
    ~TCodeFrame() override;

    TEditState EditState() const override;
    void Edit(TEditCommand Command) override;
    void SetViewOptions(const TViewOptions& Options) override;
    void Markup(TMarkupCommand Command) override;
    void FocusDocument() override;
    // The problems of a kind that checks its text (CheckedAs): checked
    // after each load and save while the window shows them, as a page's.
    void SetProblemsChecked(bool On) override;
    std::vector<TProblem> Problems() const override;
    void GoToProblem(size_t Index) override;

    // The editor's help with brackets and indentation.
    TCodeTools* Tools() const { return FTools; }
    // The abbreviations and the formatting on the editor.
    TWritingTools* WritingTools() const { return FWriting; }

    // The lexers' styles the brackets of the code are in.
    static constexpr int CssOperatorStyle = 5, ScriptOperatorStyle = 10;

protected:
    explicit TCodeFrame(QWidget* Owner = nullptr);

    // The parts of the kind's form: a page control with the "Text" page,
    // which holds the editor, and the "Preview" page, which holds Note.
    struct TParts {
        TPageControl* PageControl;
        QWidget* TextSheet;
        QWidget* PreviewSheet;
        QWidget* Note;
        TMemo* Memo;
    };
    // Binds the form's parts, once the form is set up; MakeLexer makes the
    // lexer the text is coloured by, OperatorStyle its style of brackets,
    // Writing the language its abbreviations and formatting are in.
    void AttachForm(const TParts& Parts, std::function<QsciLexer*(QObject* Owner)> MakeLexer, int OperatorStyle,
                    TWritingSyntax Writing);
    // A list of the kind's own over the text takes Tab first.
    virtual bool SuggestionsShown() const { return false; }

    // Hooks for a kind's own help. TextEdited: the user changed the text
    // (a check of the old text is stale, and is cancelled before this).
    // Suggest: Ctrl+Space (Asked) or a key typed while "Suggest as you
    // type" is on; nothing by default. CheckedAs: what the worker checks
    // the text as, false for a kind that is not checked (the default).
    virtual void TextEdited() {}
    virtual void Suggest(bool Asked) { (void)Asked; }
    virtual bool CheckedAs(TCheckedAs& As) const
    {
        (void)As;
        return false;
    }
    TMemo* CodeMemo() const { return FParts.Memo; }

    // A kind that overrides this calls it: the problems are checked here.
    void DocumentChange(TFileEvent Event) override;
    void resizeEvent(QResizeEvent* E) override;

private:
    void MemoChange(Orvane::TMemo* Sender);
    void PageControlChange(int Index);
    bool TextShown() const override;
    void ShowText() override;
    void ShowEditor() override;
    void HideEditor() override;

    // A new check of the text as saved (FromFile: it is a file's, just
    // loaded or saved), and the rows and marks made again.
    void CheckProblems(bool FromFile);
    void ShowProblems();

    TParts FParts{};
    TCodeTools* FTools = nullptr;      // the editor's child
    TWritingTools* FWriting = nullptr; // the editor's child, after the code tools
    std::unique_ptr<TFrameProblems> FProblems;
};

} // namespace Orvane
