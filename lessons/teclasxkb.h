#pragma once

#include <cstdint>
#include <optional>

// The key guide works with the virtual-key codes of the Spanish layout. On Linux a key event
// carries the XKB keycode of the physical key (evdev code + 8), which names the key's position
// whatever layout is active; this turns it into the virtual-key code of that position.

// The virtual-key code of the key at XKB keycode `keycode` on a 105-key Spanish keyboard:
// every key of the guide's picture, both Shift, Ctrl and Alt keys, Caps Lock, Tab, Escape, the
// two dead-accent keys, the < > key and the keypad Enter (as Enter). Empty for every other key.
std::optional<std::uint16_t> vkdesdexkb(std::uint32_t keycode);
