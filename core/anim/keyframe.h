#pragma once

#include "core/foundation/tstring.h"

#include <cstdint>

namespace TF50 {

/// One step of a timeline. A keyframe without values is a pause.
struct T2dKeyFrame {
    enum class Type {
        Frame,   ///< Shows `frame`, then waits.
        Jump,    ///< Goes on at the keyframe that `target` names.
        Switch,  ///< Goes on with the timeline that `target` names.
        Lua,     ///< Runs `target` as a script.
        Wait,    ///< Waits and leaves the frame as it is.
        Comment, ///< Is skipped.
    };

    /// As a time: wait until the player is resumed.
    static constexpr int32_t kPause = -1;
    /// As a time: the player's frame time, or the timeline's when the player has none.
    static constexpr int32_t kFrameTime = -2;

    int32_t time = kPause; ///< Milliseconds, or one of the two constants.
    int32_t frame = 0;     ///< Counted from 0.
    Type type = Type::Wait;
    TString name{}; ///< The label that jumps aim at.
    TString target{};
};

} // namespace TF50
