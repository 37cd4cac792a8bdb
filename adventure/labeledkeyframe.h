#pragma once

#include "core/foundation/vec.h"
#include "framework/object.h"
#include "framework/tweening/animatortimeline.h"

namespace ZKT::FreeNavigationLibrary {

/// Aims a scripted animation at a point that is only known now. Nothing happens without such a label.
inline void MoveLabeledKeyframe(Core::Tweening::AnimatorTimeline& timeline, const TString& label,
                                const TVec2& position)
{
    if (const auto* const keyframe = timeline.FindLabel(label)) {
        timeline.SetValue(keyframe->GetIndex(), Core::Tweening::AnimationChannel::X, position.x);
        timeline.SetValue(keyframe->GetIndex(), Core::Tweening::AnimationChannel::Y, position.y);
    }
}

} // namespace ZKT::FreeNavigationLibrary
