// The editor's folding: the fold margin, its markers in the colour set's
// colours, and what the HTML lexer is told to fold.
#include "platform/editor/Memo.h"

#include <utility>

namespace Orvane {

namespace {

constexpr int FoldMargin = 2;

using S = QsciScintillaBase;
const std::pair<int, int> FoldMarkers[] = {
    {S::SC_MARKNUM_FOLDEROPEN, S::SC_MARK_BOXMINUS},
    {S::SC_MARKNUM_FOLDER, S::SC_MARK_BOXPLUS},
    {S::SC_MARKNUM_FOLDERSUB, S::SC_MARK_VLINE},
    {S::SC_MARKNUM_FOLDERTAIL, S::SC_MARK_LCORNER},
    {S::SC_MARKNUM_FOLDEREND, S::SC_MARK_BOXPLUSCONNECTED},
    {S::SC_MARKNUM_FOLDEROPENMID, S::SC_MARK_BOXMINUSCONNECTED},
    {S::SC_MARKNUM_FOLDERMIDTAIL, S::SC_MARK_TCORNER},
};

} // namespace

void TMemo::SetFolding(bool On)
{
    if (FFolding == On) return;
    FFolding = On;
    if (!On) {
        // Everything folded opens again before the margin goes.
        SendScintilla(SCI_FOLDALL, long(SC_FOLDACTION_EXPAND));
        SendScintilla(SCI_SETMARGINWIDTHN, FoldMargin, 0L);
    }
    ApplyFolding();
}

void TMemo::ApplyFolding()
{
    // The lexer's properties belong to the document: told again for each.
    SendScintilla(SCI_SETPROPERTY, "fold", FFolding ? "1" : "0");
    SendScintilla(SCI_SETPROPERTY, "fold.html", FFolding ? "1" : "0");
    SendScintilla(SCI_SETPROPERTY, "fold.hypertext.comment", FFolding ? "1" : "0");
    if (!FFolding) return;
    SendScintilla(SCI_SETMARGINTYPEN, FoldMargin, long(SC_MARGIN_SYMBOL));
    SendScintilla(SCI_SETMARGINMASKN, FoldMargin, long(SC_MASK_FOLDERS));
    SendScintilla(SCI_SETMARGINSENSITIVEN, FoldMargin, 1L);
    SendScintilla(SCI_SETMARGINWIDTHN, FoldMargin, 14L);
    // A click folds or opens; an edit that removes a fold's start shows
    // what it hid; a caret sent into a fold opens it.
    SendScintilla(SCI_SETAUTOMATICFOLD, long(SC_AUTOMATICFOLD_SHOW | SC_AUTOMATICFOLD_CLICK | SC_AUTOMATICFOLD_CHANGE));
    for (auto [Number, Symbol] : FoldMarkers) SendScintilla(SCI_MARKERDEFINE, Number, long(Symbol));
    FitFoldColours();
}

void TMemo::FitFoldColours()
{
    const long Fore = ScintillaColour(FColours.FoldSign), Back = ScintillaColour(FColours.FoldLine);
    for (auto [Number, Symbol] : FoldMarkers) {
        SendScintilla(SCI_MARKERSETFORE, Number, Fore);
        SendScintilla(SCI_MARKERSETBACK, Number, Back);
    }
    SendScintilla(SCI_SETFOLDMARGINCOLOUR, 1L, ScintillaColour(FColours.FoldMargin));
    SendScintilla(SCI_SETFOLDMARGINHICOLOUR, 1L, ScintillaColour(FColours.FoldMargin));
}

bool TMemo::FoldAt(long Position, bool Fold)
{
    if (!FFolding) return false;
    // The lexer may not have reached the caret yet.
    SendScintilla(SCI_COLOURISE, 0L,
                  SendScintilla(SCI_POSITIONFROMLINE, SendScintilla(SCI_LINEFROMPOSITION, Position) + 1));
    long Line = SendScintilla(SCI_LINEFROMPOSITION, Position);
    // The fold the caret's line starts, else the one around it.
    if (!(SendScintilla(SCI_GETFOLDLEVEL, Line) & SC_FOLDLEVELHEADERFLAG))
        Line = SendScintilla(SCI_GETFOLDPARENT, Line);
    if (Line < 0) return false;
    SendScintilla(SCI_FOLDLINE, Line, long(Fold ? SC_FOLDACTION_CONTRACT : SC_FOLDACTION_EXPAND));
    if (Fold) SendScintilla(SCI_GOTOLINE, Line);
    return true;
}

} // namespace Orvane
