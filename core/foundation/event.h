#pragma once

#include "core/foundation/rect.h"
#include "core/platform/input.h"

#include <cstdint>

namespace TF50 {

/// An input or system event on its way to the game's event callback.
struct TEvent {
    EventType type = EventType::Redraw;
    /// What it means depends on the type; see `EventType`.
    int32_t parameter = 0;
    /// The pointer's position in game pixels.
    TPoint point{};
    /// The `Modifier` bits of the keys that were held.
    int32_t modifiers = 0;
};

} // namespace TF50
