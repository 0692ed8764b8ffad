// The keyboard as the window system sees it at this moment, not as the
// events that have reached the program so far describe it.
#pragma once

#include <cstdint>

namespace Orvane {

// Virtual-key codes of the keys the window system reports a state for.
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_MENU = 0x12;

// The key's 16-bit asynchronous state: 0x8000 while it is down, 0 otherwise.
// The window system tells the modifier keys only, left and right together
// (so VK_CONTROL is down with either Ctrl key); any other key reads as up.
std::uint16_t AsyncKeyState(int VirtualKey);

} // namespace Orvane
