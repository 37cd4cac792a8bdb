#include "core/anim/2danimation.h"

namespace TF50 {

int32_t T2dAnimation::GetKeyFrameTime(int32_t time, int32_t frameTimeOverride) const
{
    if (time == T2dKeyFrame::kPause) {
        return 0;
    }
    if (time == T2dKeyFrame::kFrameTime) {
        return frameTimeOverride != T2dKeyFrame::kFrameTime ? frameTimeOverride : GetFrameTime();
    }
    return time;
}

int32_t T2dAnimation::GetKeyFrameDuration(const T2dKeyFrame& keyFrame, int32_t frameTimeOverride) const
{
    switch (keyFrame.type) {
    case T2dKeyFrame::Type::Jump:
    case T2dKeyFrame::Type::Switch:
    case T2dKeyFrame::Type::Lua:
        return 0;
    default:
        return GetKeyFrameTime(keyFrame.time, frameTimeOverride);
    }
}

} // namespace TF50
