// The edit control: a plain multi-line text editor over QScintilla that
// holds the document as bytes, unchanged.
#pragma once

#include "files/DocFile.h"

#include <Qsci/qsciscintillabase.h>

#include <memory>
#include <string>
#include <string_view>

namespace Orvane {

// The largest text the editor holds: Scintilla keeps positions in 32 bits
// unless a document is made with large-text support, which costs memory on
// every line.
constexpr size_t MemoCapacity = 0x7FFFFFFF;

class TMemoAccessible;

class TMemo : public QsciScintillaBase {
    Q_OBJECT

public:
    explicit TMemo(QWidget* Parent = nullptr);
    ~TMemo() override;

    size_t TextLength() const;
    std::string Text() const;
    // The whole text, contiguous, valid until the next change.
    const char* CharacterPointer() const;

    // Empties the editor and its undo history. Not an edit: no Change.
    void Clear();

    // A text being loaded into a document of its own, which the editor takes
    // over only in Commit; until then the editor keeps what it shows.
    class TLoader : public TTextSink {
    public:
        ~TLoader() override;
        void Reserve(size_t Bytes) override;
        void Append(const char* Data, size_t Count) override;
        size_t Size() const { return FSize; }

    private:
        friend class TMemo;
        explicit TLoader(TMemo* Memo) : FMemo(Memo) {}
        TMemo* FMemo;
        void* FLoader = nullptr;
        size_t FSize = 0;
    };
    std::unique_ptr<TLoader> BeginLoad();
    // Shows the loaded text with the caret at its start and the view at the
    // top left, with nothing to undo. Sends Change when the text is not empty.
    void CommitLoad(TLoader& Loader);

Q_SIGNALS:
    // One for each change the user makes, and one for a load that puts text in.
    void Change(Orvane::TMemo* Sender);

protected:
    bool event(QEvent* E) override;
    void keyPressEvent(QKeyEvent* E) override;
    void contextMenuEvent(QContextMenuEvent* E) override;
    void focusInEvent(QFocusEvent* E) override;
    void focusOutEvent(QFocusEvent* E) override;

private:
    void InstallDocument(void* Document);
    void TextModified(int Position, int ModificationType);
    void FitCaretBlink();

    // A caret line longer than this does not blink (bytes).
    static constexpr long LongLine = 100000;
    long FBlinkPeriod = 0;

    friend class TMemoAccessible;
    TMemoAccessible* FAccessible = nullptr;

    int FEventDepth = 0;
    bool FChangePending = false;
};

} // namespace Orvane
