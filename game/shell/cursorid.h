#pragma once

namespace ZKT::Nuvra {

/// The game's mouse cursors. Scripts use the same numbers, under names such as "NORMAL_CURSOR".
enum class CursorId {
    /// None of the others: an image that was given to `SetCursorImage`.
    Image = 0,
    Normal = 1,
    CallToAction = 2,
    Navigation = 3,
    Wait = 4,
    Up = 5,
    Down = 6,
    Left = 7,
    Right = 8,
    UpRight = 9,
    DownRight = 10,
    UpLeft = 11,
    DownLeft = 12,
    Glass = 13,
    HandItem = 14,
    BlackHint = 15,
};

} // namespace ZKT::Nuvra
