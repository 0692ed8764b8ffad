// The indentation of a text document's lines, as Tab, Shift+Tab and Enter
// change it where the View choice "Tab indents" is on: the same for every
// kind of document, whatever its language adds (a step after a start tag,
// after an opening brace).
#pragma once

#include <string>

namespace Orvane {

class TMemo;

// The document's indentation, as its first indented lines show it: a tab
// if most of them start with one, else the smallest step between one
// line's indentation and the next's; else two spaces.
std::string IndentUnit(TMemo& Memo);
// Indents (Out: outdents) the caret's line, or every line of the
// selection, by one unit, as one step to undo; the selection follows.
void IndentLines(TMemo& Memo, bool Out);
// The blanks that begin the line of Position, up to Position.
std::string IndentationBefore(TMemo& Memo, long Position);

} // namespace Orvane
