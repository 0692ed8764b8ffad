// Spelling in the HTML frame's editor: the words a reader reads (see
// PageWords.h) checked by the program's speller in the background, what
// is shown first, then the rest, and again only where the text changed; a
// misspelled word underlined with an indicator of its own; its context
// menu's suggestions, "Add to dictionary" and "Ignore"; the next
// misspelling after the caret.
#pragma once

#include "frames/spell/PageWords.h"

#include <QObject>

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class QMenu;
class QTimer;

namespace Orvane {

class TMemo;

namespace Html {
class TTagTools;
}

namespace Spell {

struct TCheckJob;
struct TCheckResult;

class TSpellCheck : public QObject {
    Q_OBJECT

public:
    // Tags: the frame's tag tools, whose scanner knows the elements open
    // at a place.
    TSpellCheck(TMemo* Memo, Html::TTagTools* Tags);
    ~TSpellCheck() override;

    void SetOn(bool On);
    bool On() const { return FOn; }
    // What the hint panel should say (a language without a dictionary,
    // once for each).
    void SetNotice(std::function<void(const QString&)> Notice) { FNotice = std::move(Notice); }

    // Selects the next misspelled word after the caret, going around the
    // end; false when none is marked.
    bool NextMisspelling();

    // The misspelled words as marked now, Start..End in bytes.
    std::vector<std::pair<long, long>> Marked() const;
    std::vector<std::pair<long, long>> Marked(long From, long To) const;
    // Nothing left to check: every change has been checked and answered,
    // or the speller has stopped.
    bool Idle() const;

    // The indicator the misspellings are marked with (the tag tools' are
    // 20 and 21).
    static constexpr int Indicator = 23;
    // The text read at a time on the window's thread, and the jobs the
    // speller may hold at once.
    static constexpr long ChunkBytes = 32L * 1024;
    static constexpr int MaxInFlight = 3;
    // The pause after an edit before its lines are checked again.
    static constexpr int RecheckMs = 150;

private:
    TMemo* FMemo;
    Html::TTagTools* FTags;
    bool FOn = false;
    bool FHeard = false;   // the speller's changes of the accepted words
    bool FStopped = false; // the speller stopped: nothing more is asked
    void* FDocument = nullptr;
    std::function<void(const QString&)> FNotice;
    std::set<std::string> FTold; // the hints told
    QTimer* FPump;

    // Each edit, as the text's version it made: a result for an older
    // version is mapped through those after it.
    struct TEdit {
        unsigned Version;
        long Position, Deleted, Inserted;
    };
    unsigned FVersion = 0;
    unsigned FGeneration = 0; // another document, or checking turned off
    std::deque<TEdit> FEdits;
    // What needs checking again (sorted, apart), and the edits' places,
    // to be widened to their lines (Structural: to the text's end).
    std::vector<std::pair<long, long>> FDirty;
    struct TPending {
        long Start, End;
        bool Structural, Quote;
    };
    std::vector<TPending> FPending;
    struct TFlight {
        unsigned Version;
        long Start, End;
    };
    std::vector<TFlight> FInFlight;
    TReadPoints FPoints;
    // Where the last edit ended, and the misspelled word being typed there,
    // not marked while the caret is in it.
    long FLastEdit = -1;
    std::pair<long, long> FTyping{-1, -1};
    void CaretMoved();

    void SetIndicatorLooks();
    void CheckDocument();
    void Reset();
    void TextModified(long Position, int Type, const char* Text, long Length);
    void Pump();
    void SettlePending(std::string_view Text);
    void MarkDirty(long Start, long End);
    void TakeDirty(long Start, long End);
    bool PickRange(long& From, long& To) const;
    void Checked(unsigned Generation, TFlight Flight, const std::shared_ptr<const TCheckJob>& Job,
                 const TCheckResult& Result);
    // Position at version Version, where it is now; false when an edit
    // since touched Start..End.
    bool MapRange(unsigned Version, long& Start, long& End) const;
    long MapPosition(unsigned Version, long Position) const;
    void ForgetEdits();
    void WordsAccepted(const std::vector<std::string>& Added, bool Removed);
    void ContextMenuShowing(QMenu* Menu, long Position);
    bool MisspelledAt(long Position, long& Start, long& End) const;
    void Replace(long Start, long End, const std::string& Was, const std::string& With);
    std::string Range(long Start, long End) const;
};

} // namespace Spell
} // namespace Orvane
