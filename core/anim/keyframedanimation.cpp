#include "core/anim/keyframedanimation.h"

#include "core/foundation/log.h"

#include <algorithm>

namespace TF50 {

TKeyFramedAnimation::TKeyFramedAnimation(TString name, int32_t frameTime)
    : T2dAnimation(std::move(name)), m_frameTime(frameTime)
{
}

int TKeyFramedAnimation::FindKeyFrame(const TString& name) const
{
    const auto found = std::ranges::find_if(m_keyFrames, [&](const auto& key) { return key.name == name; });
    return found == m_keyFrames.end() ? -1 : static_cast<int>(found - m_keyFrames.begin());
}

void TKeyFramedAnimation::SetFrameTime(int32_t milliseconds)
{
    m_frameTime = milliseconds;
    ComputeDuration();
}

void TKeyFramedAnimation::ResolveJumps()
{
    for (T2dKeyFrame& keyFrame : m_keyFrames) {
        if (keyFrame.type != T2dKeyFrame::Type::Jump || IsDigitChar(keyFrame.target.CharAt(0))) {
            continue;
        }
        const int index = FindKeyFrame(keyFrame.target);
        if (index < 0) {
            Log("Frame name not found: %s", keyFrame.target);
        }
        keyFrame.target = TString::Format("%d;%s", std::max(index, 0), keyFrame.target);
    }
    ComputeDuration();
}

void TKeyFramedAnimation::ComputeDuration()
{
    m_duration = 0.0f;
    for (const T2dKeyFrame& keyFrame : m_keyFrames) {
        if (keyFrame.type == T2dKeyFrame::Type::Frame || keyFrame.type == T2dKeyFrame::Type::Wait) {
            m_duration += static_cast<float>(static_cast<uint32_t>(GetKeyFrameDuration(keyFrame))) / 1000.0f;
        }
    }
}

} // namespace TF50
