// What the main window's tool buttons are, as the user meets them: one
// table for every test that needs their facts.
#pragma once

#include <stdexcept>
#include <string>

namespace TestSupport {

struct TToolButtonFacts {
    const char* Button;         // the tool button's object name
    const char* Action;         // the action it runs
    const char* ToolTip;        // its tooltip, with the shortcut
    const char* AccessibleName; // what a screen reader calls it
    const char* Hint;           // the long hint in the status bar
};

// Left to right.
inline constexpr TToolButtonFacts ToolButtons[] = {
    {"ToolButton1", "NewAction", "New (Ctrl+N)", "New", "Creates a new empty file"},
    {"ToolButton2", "OpenAction", "Open (Ctrl+O)", "Open", "Open a file"},
    {"ToolButton3", "SaveAction", "Save (Ctrl+S)", "Save", "Save file"},
    {"ToolButton5", "ReloadAction", "Reload (F5)", "Reload", "Reload file from disk"},
    {"ToolButton4", "CloseAction", "Close (Ctrl+F4)", "Close", "Close file"},
};

// The facts of the button of the given object name.
inline const TToolButtonFacts& ToolButtonFacts(const char* Button)
{
    for (const TToolButtonFacts& B : ToolButtons)
        if (std::string(B.Button) == Button) return B;
    throw std::invalid_argument(std::string("no tool button ") + Button);
}

} // namespace TestSupport
