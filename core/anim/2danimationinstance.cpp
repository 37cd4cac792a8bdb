#include "core/anim/2danimationinstance.h"

#include "core/anim/keyframedanimation.h"
#include "core/foundation/log.h"
#include "core/render/textures/animatedtexture.h"

#include <algorithm>
#include <utility>

namespace TF50 {
namespace {

using Type = T2dKeyFrame::Type;

// After a hitch the animation goes on from where it was, instead of racing to catch up.
constexpr int32_t kLongestUpdateMs = 200;

// Jumps and switches can form a cycle that takes too little time, or none, to ever use up an update.
constexpr int kMostKeyFramesAtOnce = 1024;

constexpr int32_t kGoOn = 0;
constexpr int32_t kShortestWait = 1;

int FindJumpTarget(const T2dAnimation& timeline, const TString& indexOrLabel)
{
    const int index = indexOrLabel.ToInt();
    return index != 0 || indexOrLabel.StartsWith("0") ? index : timeline.FindKeyFrame(indexOrLabel);
}

} // namespace

std::shared_ptr<T2dAnimationInstance> T2dAnimationInstance::Create(std::shared_ptr<TAnimation> animation,
                                                                   std::shared_ptr<TClock> clock)
{
    return std::make_shared<T2dAnimationInstance>(std::move(animation), std::move(clock));
}

T2dAnimationInstance::T2dAnimationInstance(std::shared_ptr<TAnimation> animation,
                                           std::shared_ptr<TClock> clock)
    : TAnimationInstance(std::move(animation), std::move(clock)),
      m_timeline(AnimationCast<T2dAnimation>(GetAnimation())), m_lastUpdate(GetTimeMs())
{
}

void T2dAnimationInstance::Update()
{
    TAnimationInstance::Update();
    const uint32_t now = GetTimeMs();
    if (now == m_lastUpdate && m_index != kNotStarted && !m_rewound) {
        return;
    }
    // A Lua keyframe may make the owner drop this instance.
    const auto keepAlive = weak_from_this().lock();

    m_executedCount = 0;
    while (m_playing && !IsPaused()) {
        if (NeedsStart()) {
            Start();
        }
        if (!std::exchange(m_switched, false)) {
            if (CatchUp(now)) {
                return;
            }
        } else if (m_executedCount >= kMostKeyFramesAtOnce) {
            m_lastUpdate = now;
            return;
        }
    }
}

void T2dAnimationInstance::SetAnimation(std::shared_ptr<TAnimation> animation)
{
    m_timeline = AnimationCast<T2dAnimation>(animation);
    TAnimationInstance::SetAnimation(std::move(animation));
}

void T2dAnimationInstance::SetClock(std::shared_ptr<TClock> clock)
{
    const float time = GetTime();
    TAnimationInstance::SetClock(std::move(clock));
    SetTime(time);
}

void T2dAnimationInstance::SetPaused(bool pause)
{
    const bool resumes = IsPaused() && !pause;
    TAnimationInstance::SetPaused(pause);
    if (!resumes || m_index >= GetKeyFrameCount() || GetCurrentKeyFrame().time != T2dKeyFrame::kPause) {
        return;
    }
    const auto keepAlive = weak_from_this().lock();
    ++m_index;
    if (!StopIfAtEnd()) {
        ExecuteUntilWait();
    }
}

void T2dAnimationInstance::SetTime(float seconds)
{
    TAnimationInstance::SetTime(seconds);
    m_playing = true;
    m_rewound = true;
    m_index = 0;
    m_remaining = 0;
    m_resumeIndex.reset();
    m_lastUpdate = GetTimeMs();
    if (seconds != 0.0f) {
        Log("Tumblefold doesn't support arbitrary time offsets within a keyframed animation; rewinding.");
    }
}

int T2dAnimationInstance::GetCurrentFrame() const
{
    return m_index == kNotStarted ? kNoFrame : m_frame;
}

bool T2dAnimationInstance::SwitchTimeline(const TString& name)
{
    const std::string_view text = name.View();
    const size_t bracket = text.find('<');
    const bool namesFile = bracket != std::string_view::npos;

    std::shared_ptr<TAnimatedTexture> texture = m_timeline ? m_timeline->GetOwner() : nullptr;
    std::string_view timelineName = text;
    if (namesFile) {
        texture = TAnimatedTexture::Get(text.substr(0, bracket), /*immediate=*/false);
        timelineName = text.substr(bracket + 1);
        timelineName = timelineName.substr(0, timelineName.find('>'));
    }
    std::shared_ptr<TKeyFramedAnimation> timeline = texture ? texture->GetTimeline(timelineName) : nullptr;
    if (!timeline) {
        return false;
    }
    if (namesFile) {
        m_pendingTexture = std::move(texture);
    }
    SetAnimation(std::move(timeline));
    m_index = kNotStarted;
    m_frame = kNoFrame;
    m_switched = true;
    return true;
}

std::shared_ptr<TAnimatedTexture> T2dAnimationInstance::TakePendingTexture()
{
    return std::exchange(m_pendingTexture, nullptr);
}

int T2dAnimationInstance::GetKeyFrameCount() const
{
    return m_timeline ? static_cast<int>(m_timeline->GetKeyFrames().size()) : 0;
}

const T2dKeyFrame& T2dAnimationInstance::GetCurrentKeyFrame() const
{
    static const T2dKeyFrame kPauseOutsideTimeline;
    if (m_index < 0 || m_index >= GetKeyFrameCount()) {
        return kPauseOutsideTimeline;
    }
    return m_timeline->GetKeyFrames()[static_cast<size_t>(m_index)];
}

int32_t T2dAnimationInstance::GetCurrentDuration() const
{
    return m_timeline ? m_timeline->GetKeyFrameDuration(GetCurrentKeyFrame(), m_frameTimeOverride) : 0;
}

bool T2dAnimationInstance::NeedsStart() const
{
    return m_index == kNotStarted || m_frame == kNoFrame || m_rewound;
}

bool T2dAnimationInstance::StopIfAtEnd()
{
    if (m_index != GetKeyFrameCount()) {
        return false;
    }
    --m_index;
    m_playing = false;
    return true;
}

void T2dAnimationInstance::Start()
{
    if (m_index == kNotStarted) {
        m_index = 0;
    }
    m_frame = 0;
    m_rewound = false;
    m_switched = false;
    Step();
}

/// Spends the time since the last update on keyframes. False when a switch interrupts that.
bool T2dAnimationInstance::CatchUp(uint32_t now)
{
    int64_t delta = std::clamp(static_cast<int32_t>(now - m_lastUpdate), 0, kLongestUpdateMs);
    while (m_playing && m_remaining + delta >= 0) {
        if (m_executedCount >= kMostKeyFramesAtOnce) {
            delta = 0;
            break;
        }
        // A keyframe without a duration has either moved the index itself, or holds for ever.
        if (GetCurrentDuration() != 0) {
            ++m_index;
            if (StopIfAtEnd()) {
                return true;
            }
        }
        delta += m_remaining;
        Step();

        const bool switched = std::exchange(m_switched, false);
        if (IsPaused() || switched) {
            return IsPaused();
        }
    }
    m_remaining += delta;
    m_lastUpdate = now;
    return true;
}

void T2dAnimationInstance::Step()
{
    m_remaining = -static_cast<int64_t>(ExecuteUntilWait());
}

int32_t T2dAnimationInstance::ExecuteUntilWait()
{
    for (int count = 0; count < kMostKeyFramesAtOnce; ++count) {
        ++m_executedCount;
        if (const int32_t wait = ExecuteKeyFrame(); wait != kGoOn) {
            return wait;
        }
    }
    return kShortestWait;
}

int32_t T2dAnimationInstance::ExecuteKeyFrame()
{
    // The keyframe may switch away from the timeline that holds it.
    const std::shared_ptr<T2dAnimation> keepAlive = m_timeline;
    const T2dKeyFrame& keyFrame = GetCurrentKeyFrame();
    switch (keyFrame.type) {
    case Type::Frame:
        m_frame = keyFrame.frame;
        return ExecuteWait();
    case Type::Wait:
        return ExecuteWait();
    case Type::Jump:
        return ExecuteJump();
    case Type::Switch:
        return ExecuteSwitch();
    case Type::Lua:
        return ExecuteLua();
    case Type::Comment:
        break;
    }
    return MoveTo(m_index + 1);
}

int32_t T2dAnimationInstance::ExecuteWait()
{
    if (GetCurrentKeyFrame().time == T2dKeyFrame::kPause) {
        SetPaused(true);
    }
    const int32_t duration = GetCurrentDuration();
    return duration != 0 ? duration : kShortestWait;
}

int32_t T2dAnimationInstance::ExecuteJump()
{
    const int index = GetCurrentKeyFrame().target.ToInt();
    if (index < 0 || index >= GetKeyFrameCount()) {
        Log("Animation failure: Timeline %s has a jumpto command that references an illegal keyframe %d",
            m_timeline->GetName(), index);
        return MoveTo(0);
    }
    return MoveTo(index);
}

int32_t T2dAnimationInstance::ExecuteSwitch()
{
    const TString& target = GetCurrentKeyFrame().target;
    if (SwitchTimeline(target)) {
        return kShortestWait;
    }
    Log("Animation switch-to command has invalid target animation %s", target);
    return MoveTo(m_index + 1);
}

int32_t T2dAnimationInstance::ExecuteLua()
{
    if (const std::optional<int> resumeIndex = std::exchange(m_resumeIndex, std::nullopt)) {
        return MoveTo(*resumeIndex);
    }
    return Obey(m_script.Run(*m_timeline, m_index, m_frameTimeOverride));
}

int32_t T2dAnimationInstance::Obey(const TKeyFrameRequests& requests)
{
    int next = m_index + 1;
    int32_t wait = kGoOn;
    m_frameTimeOverride = requests.frameTime.value_or(m_frameTimeOverride);

    if (!requests.switchTo.IsEmpty()) {
        if (SwitchTimeline(requests.switchTo)) {
            next = kNotStarted;
            wait = kShortestWait;
        } else {
            Log("Animation Lua command failed: switchtotimeline target timeline [%s] not found.",
                requests.switchTo);
        }
    }
    if (!requests.jumpTo.IsEmpty()) {
        next = FindJumpTarget(*m_timeline, requests.jumpTo);
    }
    if (!requests.delay && !requests.textureFrame) {
        return MoveTo(next, wait);
    }

    // The player stays on this keyframe, and executes it once more when the wait is over.
    m_resumeIndex = next;
    m_frame = requests.textureFrame.value_or(m_frame);
    const int32_t delay = requests.delay.value_or(T2dKeyFrame::kFrameTime);
    if (delay == T2dKeyFrame::kPause) {
        SetPaused(true);
        return kShortestWait;
    }
    return m_timeline->GetKeyFrameTime(delay, m_frameTimeOverride);
}

int32_t T2dAnimationInstance::MoveTo(int index, int32_t wait)
{
    m_index = index;
    return StopIfAtEnd() ? kShortestWait : wait;
}

} // namespace TF50
