#pragma once

#include <cstdint>

namespace TF50 {

/// What happened, and what the event's parameter then holds.
enum class EventType {
    Close = 0,              ///< The player asked to close the window.
    MouseDown = 1,          ///< The left button went down.
    MouseUp = 2,            ///< The left button came up.
    MouseMove = 3,          ///< The pointer moved.
    MouseButton = 4,        ///< Another button went down or the wheel turned; a `MouseButton`.
    MouseLeave = 5,         ///< The pointer left the window.
    KeyDown = 6,            ///< A key went down or repeats; its key code.
    KeyUp = 7,              ///< A key came up; its key code.
    Char = 8,               ///< A character was typed; its code point.
    Redraw = 9,             ///< The window was uncovered or resized.
    Activate = 12,          ///< 1 when the application became active, 0 when it became inactive.
    FullScreenToggled = 13, ///< Alt+Enter switched the screen mode; 1 when it is now full screen.
    TimePaused = 14,        ///< The Pause key stopped the game's time, 1, or let it run on, 0.
    /// The press that the left button holds was cut off, as the focus went or the time stopped: whatever it
    /// took up goes back as it stood before the press, and its release counts for nothing.
    MouseCancel = 15,
};

enum class MouseButton { Left, Right, Middle, WheelUp, WheelDown };

/// Bits of an event's modifiers.
namespace Modifier {
inline constexpr int kShift = 1;
inline constexpr int kCtrl = 2;
inline constexpr int kAlt = 4;
} // namespace Modifier

/// Key codes. A key that bears an ASCII character has that character's code, letters in upper case.
namespace Key {
inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kDelete = 127;
inline constexpr int kUp = 0x80;
inline constexpr int kDown = 0x81;
inline constexpr int kLeft = 0x82;
inline constexpr int kRight = 0x83;
inline constexpr int kHome = 0x84;
inline constexpr int kEnd = 0x85;
inline constexpr int kPageUp = 0x86;
inline constexpr int kPageDown = 0x87;
inline constexpr int kInsert = 0x88;
inline constexpr int kF1 = 0x90; ///< F2 to F12 follow.
inline constexpr int kPause = 0x9C;
} // namespace Key

/// An event as the window reports it, with the pointer's position in game pixels.
struct InputEvent {
    EventType type = EventType::Redraw;
    int32_t parameter = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t modifiers = 0;
};

} // namespace TF50
