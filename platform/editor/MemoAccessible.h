// What a screen reader sees of the edit control: its text by character, the
// caret, the selections, and every change as it happens, in characters
// (Unicode code points) counted through Scintilla's character index, so that
// nothing is counted again from the start of the text.
//
// The text as the reader gets it: a NUL byte is U+2400 (D-Bus strings cannot
// hold a NUL), and a byte that is not part of valid UTF-8 is U+FFFD; each
// counts as one character, as the editor counts it.
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaObject>
#include <QString>

#include <cstddef>

class QsciScintillaBase;

namespace Orvane {

class TMemo;

// How the editor's bytes count as characters: each well-formed UTF-8 sequence
// is one, every other byte one of its own.
size_t MemoCharacterCount(const char* Data, size_t Bytes);
// The bytes of the first Characters characters of Data (at most Bytes).
size_t MemoCharacterBytes(const char* Data, size_t Bytes, size_t Characters);
// The bytes as the reader gets them.
QString MemoReaderText(const char* Data, size_t Bytes);

class TMemoAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface,
                        private QAccessible::ActivationObserver {
public:
    explicit TMemoAccessible(TMemo* Memo);
    ~TMemoAccessible() override;

    // The editor is about to take another document, and has taken it.
    static void DocumentReplacing(TMemo* Memo);
    static void DocumentReplaced(TMemo* Memo);

    void* interface_cast(QAccessible::InterfaceType Type) override;
    QAccessible::State state() const override;

    // QAccessibleTextInterface
    void selection(int SelectionIndex, int* StartOffset, int* EndOffset) const override;
    int selectionCount() const override;
    void addSelection(int StartOffset, int EndOffset) override;
    void removeSelection(int SelectionIndex) override;
    void setSelection(int SelectionIndex, int StartOffset, int EndOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int Position) override;
    QString text(int StartOffset, int EndOffset) const override;
    QString textBeforeOffset(int Offset, QAccessible::TextBoundaryType Type, int* StartOffset,
                             int* EndOffset) const override;
    QString textAfterOffset(int Offset, QAccessible::TextBoundaryType Type, int* StartOffset,
                            int* EndOffset) const override;
    QString textAtOffset(int Offset, QAccessible::TextBoundaryType Type, int* StartOffset,
                         int* EndOffset) const override;
    int characterCount() const override;
    QRect characterRect(int Offset) const override;
    int offsetAtPoint(const QPoint& Point) const override;
    void scrollToSubstring(int StartIndex, int EndIndex) override;
    QString attributes(int Offset, int* StartOffset, int* EndOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int StartOffset, int EndOffset) override;
    void insertText(int Offset, const QString& Text) override;
    void replaceText(int StartOffset, int EndOffset, const QString& Text) override;

    using QAccessibleWidget::text;

private:
    QsciScintillaBase* Editor() const;
    long Send(unsigned Message, unsigned long WParam = 0, long LParam = 0) const;

    void accessibilityActiveChanged(bool Active) override;
    bool Listening() const;
    // The character index on the document shown, made when first needed.
    void EnsureIndex() const;
    void ReleaseIndex();

    long LineCount() const;
    long LineStart(long Line) const;
    long LineIndex(long Line) const;
    long Length() const;
    // Byte position <-> character offset.
    int OffsetOf(long Position) const;
    long PositionOf(int Offset) const;
    QString Range(long Start, long End) const;
    // The start and end offsets of the piece of text of this kind at Offset;
    // false where there is none.
    bool Piece(int Offset, QAccessible::TextBoundaryType Type, int* Start, int* End) const;

    void Modified(int Position, int Type, int Length);
    void UpdateUi(int Updated);
    void FlushInsert();
    void SendCaretAndSelection();

    mutable void* FIndexedDocument = nullptr;
    mutable long FCount = -1;
    // An insertion heard of before it landed: its text is read once it has.
    struct TPendingInsert {
        bool Pending = false;
        long Position = 0;
        long Length = 0;
        int Offset = 0;
    } FInsert;
    bool FFlushPosted = false;
    int FCaret = -1;
    int FSelectionStart = -1;
    int FSelectionEnd = -1;
    QString FReplacedText;
    QMetaObject::Connection FModified;
    QMetaObject::Connection FUpdateUi;
};

} // namespace Orvane
