// The tokens of CSS and of JavaScript, as far as colouring them needs: each
// token gets the style number that QScintilla's CSS or JavaScript lexer
// gives that kind of token, so that code coloured from these tokens looks as
// those lexers colour a stylesheet or a script.
//
// A tokenizer reads from a place where its state is known to a later
// place, and leaves there the state the next read starts from: a text may
// be read in pieces (from a line's start, say), and a piece read again
// after an edit gives the same tokens as a read from the start would.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace Orvane::Css {

enum class TLanguage : unsigned char {
    Css,             // a stylesheet: rules
    CssDeclarations, // a style="" value: declarations alone
    JavaScript,
};

// Where a tokenizer stands between two characters.
struct TTokenState {
    // CSS: what the next word is (a selector's part, a property, a value,
    // an at-rule's prelude); JavaScript: 0.
    unsigned char Context = 0;
    // Inside a comment, a string or a template literal's text, which may
    // go on past a line's end.
    unsigned char Inside = 0;
    // CSS: the at-rule just read holds rules (@media) rather than
    // declarations (@font-face). JavaScript: a '/' starts a regular
    // expression, not a division.
    bool Flag = false;
    unsigned char Depth = 0; // CSS: blocks open; JavaScript: template literals open
    // CSS: a bit for each open block, set when it holds declarations.
    // JavaScript: the braces open in each template literal's ${...}, a
    // nibble each.
    std::uint32_t Blocks = 0;
    bool operator==(const TTokenState& O) const
    {
        return Context == O.Context && Inside == O.Inside && Flag == O.Flag && Depth == O.Depth && Blocks == O.Blocks;
    }
    bool operator!=(const TTokenState& O) const { return !(*this == O); }
};

// The state at the start of a text of Language.
TTokenState StartState(TLanguage Language);

// Reads Text from From to To (To at a line's start or the end of the
// code), State being the state at From; calls Token for each token,
// whitespace left out, with the lexer's style of its kind, and leaves
// State as it stands at To. A token that goes on past To (a comment, a
// string) is cut there.
using TTokenSink = std::function<void(long Start, long End, int Style)>;
void Tokenize(TLanguage Language, std::string_view Text, long From, long To, TTokenState& State,
              const TTokenSink& Token);

// Whether Style is what a CSS value's words are given (where a colour may
// be written).
bool IsCssValue(int Style);

} // namespace Orvane::Css
