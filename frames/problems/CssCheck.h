// The checks that the script worker runs (frames/script/ScriptWorker.h):
// the CSS of a stylesheet or of a page (its style elements and style
// attributes) by css-tree, and a script's syntax by Qt's JavaScript engine.
// Each gives TProblem rows at the document's own lines and columns (1-based,
// columns in characters, as Tidy's), and one row, not the document's, when
// the worker could not check it.
#pragma once

#include "frames/FFrame.h"
#include "frames/script/ScriptWorker.h"

#include <atomic>
#include <string_view>
#include <vector>

namespace Orvane {

// A piece of a page that holds CSS: a style element's text, or the value of
// a style attribute (Declarations: a declaration list, not a stylesheet).
struct TCssPiece {
    size_t Offset = 0, Size = 0;
    bool Declarations = false;
};
// In the page's order; none inside comments, scripts, textareas.
std::vector<TCssPiece> CssInPage(std::string_view T);

// Each returns false, with Found as far as it got, when Cancel was set
// before the end; otherwise appends its rows to Found, up to Room rows
// (the rest are counted in Beyond).
struct TScriptCheckRoom {
    size_t Room = SIZE_MAX;
    size_t Beyond = 0;
};

// A stylesheet.
bool CheckStylesheet(std::string_view Text, std::vector<TProblem>& Found, const std::atomic<bool>* Cancel = nullptr,
                     const TScriptLimits& Limits = {}, TScriptCheckRoom* Room = nullptr);
// The CSS of a page, each piece of it: the rows at the page's places.
bool CheckPageCss(std::string_view Page, std::vector<TProblem>& Found, const std::atomic<bool>* Cancel = nullptr,
                  const TScriptLimits& Limits = {}, TScriptCheckRoom* Room = nullptr);
// A script (a classic one; Module for an ES module): its first syntax
// error, with its line.
bool CheckScript(std::string_view Text, bool Module, std::vector<TProblem>& Found,
                 const std::atomic<bool>* Cancel = nullptr, const TScriptLimits& Limits = {});

} // namespace Orvane
