#pragma once

#include "core/foundation/tstring.h"

#include <cstdint>
#include <optional>

namespace TF50 {

class T2dAnimation;

/// What a Lua keyframe asks of its player, by setting fields of "thisAnim".
struct TKeyFrameRequests {
    std::optional<int32_t> frameTime;    ///< "defaulttime"
    TString switchTo;                    ///< "switchtotimeline"
    TString jumpTo;                      ///< "jumpto": an index or a label.
    std::optional<int32_t> delay;        ///< "delay": a keyframe time.
    std::optional<int32_t> textureFrame; ///< "textureframe"
};

/// Runs one player's Lua keyframes in the window-system script. The player's own table is made on first use,
/// is kept in "gAnimData" while this object lives, and is called "thisAnim" during a keyframe.
class TKeyFrameScript {
public:
    TKeyFrameScript() = default;
    ~TKeyFrameScript();

    TKeyFrameScript(const TKeyFrameScript&) = delete;
    TKeyFrameScript& operator=(const TKeyFrameScript&) = delete;

    /// Runs the keyframe at `index` and takes its requests out of the table, so that each acts once.
    TKeyFrameRequests Run(T2dAnimation& timeline, int index, int32_t frameTimeOverride);

private:
    /// Empty until the table is made.
    TString m_key;
};

} // namespace TF50
