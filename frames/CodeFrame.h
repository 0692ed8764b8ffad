// A document in a language of the web other than HTML: a stylesheet or a
// script. What it has as a text document is TTextFrame's; here are what
// both kinds share: the "Text" page with the editor coloured by the
// kind's lexer, brackets matched, Tab and Enter indenting, and a "Preview"
// page that says why it has nothing to render. A kind gives its form's
// parts, its lexer and its name; its own help plugs in through the hooks.
#pragma once

#include "frames/TextFrame.h"

#include <functional>

class QsciLexer;

namespace Orvane {

class TCodeTools;
class TPageControl;

class TCodeFrame : public TTextFrame {
    Q_OBJECT

public:
    ~TCodeFrame() override;

    TEditState EditState() const override;
    void Edit(TEditCommand Command) override;
    void SetViewOptions(const TViewOptions& Options) override;
    void Markup(TMarkupCommand Command) override;
    void FocusDocument() override;

    // The editor's help with brackets and indentation.
    TCodeTools* Tools() const { return FTools; }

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
    // lexer the text is coloured by, OperatorStyle its style of brackets.
    void AttachForm(const TParts& Parts, std::function<QsciLexer*(QObject* Owner)> MakeLexer, int OperatorStyle);

    // Hooks for a kind's own help. TextEdited: the user changed the text
    // (a check of the old text is stale). Suggest: Ctrl+Space (Asked) or a
    // key typed while "Suggest as you type" is on; nothing by default. A
    // kind that checks its text overrides SetProblemsChecked, Problems and
    // GoToProblem, and DocumentChange (calling this one's) to check after
    // each load and save.
    virtual void TextEdited() {}
    virtual void Suggest(bool Asked) { (void)Asked; }

    void DocumentChange(TFileEvent Event) override;
    void resizeEvent(QResizeEvent* E) override;

private:
    void MemoChange(Orvane::TMemo* Sender);
    void PageControlChange(int Index);
    bool TextShown() const override;
    void ShowText() override;
    void ShowEditor() override;
    void HideEditor() override;

    TParts FParts{};
    TCodeTools* FTools = nullptr; // the editor's child
};

} // namespace Orvane
