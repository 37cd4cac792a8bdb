#include "framework/display/movieclip.h"

#include "core/foundation/clock.h"
#include "core/foundation/platform.h"
#include "core/script/script.h"
#include "core/script/windowstyle.h"
#include "framework/display/stage.h"
#include "framework/states/basegamestate.h"
#include "framework/states/game.h"
#include "framework/tweening/animatedentity.h"
#include "framework/tweening/animator.h"

#include <algorithm>
#include <limits>

namespace ZKT::Core {
namespace {

constexpr uint32_t kBeyondEveryFrame = std::numeric_limits<uint32_t>::max();

int GameFrameMultiplier()
{
    return Game::Instance() ? Game::Instance()->GetFrameMultiplier() : 0;
}

/// How many of a clip's frames make one frame of a script table.
int FramesPerScriptFrame()
{
    const int multiplier = GameFrameMultiplier();
    return multiplier != 0 ? multiplier : 1;
}

uint32_t LengthOf(const Tweening::Animator& animator)
{
    return static_cast<uint32_t>(animator.GetTimeline().GetLength());
}

} // namespace

MovieClip::Action MovieClip::LuaAction(const TLuaFunction& function)
{
    if (!function) {
        return nullptr;
    }
    return [function](MovieClip&) { RunScriptCallback(function); };
}

MovieClip::MovieClip() = default;

MovieClip::~MovieClip() = default;

void MovieClip::Play()
{
    if (m_frameCount < 2 || m_playing || !IsVisible()) {
        return;
    }
    m_playing = true;
    m_startTime = Now() - m_currentFrame;
    GotoFrame(m_currentFrame, false);
}

void MovieClip::Stop()
{
    if (m_frameCount > 1 && IsVisible()) {
        m_playing = false;
    }
}

void MovieClip::Rewind()
{
    if (m_frameCount < 2) {
        return;
    }
    m_repetitions = 0;
    m_startTime = Now();
    GotoFrame(0, false);
}

void MovieClip::GotoFrame(uint32_t frame, bool runPassed)
{
    if (frame >= m_frameCount) {
        return;
    }
    const uint32_t previous = std::exchange(m_currentFrame, frame);
    if (frame != previous) {
        const ObjectRef self(this);
        const bool arrived = !(runPassed && m_playing) || RunPassedCommands(previous);
        if (arrived) {
            RunCommand(frame);
        }
        if (!self) {
            return;
        }
        m_lastFired = m_currentFrame;
    }
    PoseChildren();
}

/// False when a command moved, stopped or destroyed the clip, which cancels those that were to follow.
bool MovieClip::RunPassedCommands(uint32_t previousFrame)
{
    if (m_currentFrame > previousFrame) {
        return RunCommandsBetween(m_lastFired, m_currentFrame);
    }
    return RunCommandsBetween(m_lastFired, kBeyondEveryFrame) &&
           RunCommandsBetween(std::nullopt, m_currentFrame);
}

bool MovieClip::RunCommandsBetween(std::optional<uint32_t> after, uint32_t before)
{
    const ObjectRef self(this);
    const uint32_t destination = m_currentFrame;
    auto next = after ? m_commands.upper_bound(*after) : m_commands.begin();
    while (next != m_commands.end() && next->first < before) {
        const uint32_t frame = next->first;
        RunCommand(frame);
        if (!self || m_currentFrame != destination || !m_playing) {
            return false;
        }
        next = m_commands.upper_bound(frame);
    }
    return true;
}

void MovieClip::RunCommand(uint32_t frame)
{
    if (const auto found = m_commands.find(frame); found != m_commands.end()) {
        const auto command = found->second;
        (*command)(*this);
    }
}

void MovieClip::PoseChildren()
{
    // An animation has commands of its own, which may remove children or destroy the clip.
    const ObjectRef self(this);
    auto next = m_animators.begin();
    while (next != m_animators.end()) {
        const ObjectId child = next->first;
        next->second->GotoFrame(Truncate(m_currentFrame));
        if (!self) {
            return;
        }
        next = m_animators.upper_bound(child);
    }
}

void MovieClip::SetRepeatCount(uint32_t count)
{
    if (!m_playing) {
        m_repeatCount = count;
        m_repetitions = count == kRepeatForever ? 0 : m_repetitions % count;
    }
}

void MovieClip::SetFrameCount(uint32_t count)
{
    if (!m_playing) {
        m_frameCount = count;
    }
}

void MovieClip::UpdateFrameCount()
{
    uint32_t longest = 0;
    for (const auto& [child, animator] : m_animators) {
        longest = std::max(longest, LengthOf(*animator));
    }
    SetFrameCount(longest);
}

void MovieClip::SetClock(std::shared_ptr<TClock> clock)
{
    const uint32_t elapsed = Now() - m_startTime;
    m_clock = std::move(clock);
    m_startTime = Now() - elapsed;
}

uint32_t MovieClip::Now() const
{
    return m_clock ? m_clock->GetTime() : TPlatform::GetTimer();
}

void MovieClip::SetCommand(Action action, uint32_t frame)
{
    if (action) {
        m_commands[frame] = std::make_shared<Action>(std::move(action));
    } else {
        m_commands.erase(frame);
    }
}

void MovieClip::SetChildAnimation(DisplayObject& child, const TLuaTable& animation, bool goToCurrentFrame)
{
    if (m_playing || child.GetParent() != this) {
        return;
    }
    // Bound only once it can no longer play by itself, or its first frame would become the base pose.
    auto animator = std::make_unique<Tweening::Animator>(animation, nullptr, FramesPerScriptFrame());
    animator->SetRepeatCount(Tweening::Animator::kRepeatForever);
    animator->SetAutoRewind(false);
    animator->SetAutoPlay(false);
    animator->SetEntity(std::make_unique<Tweening::AnimatedEntity>(child));
    if (goToCurrentFrame) {
        animator->GotoFrame(Truncate(m_currentFrame), false);
    }
    m_frameCount = std::max(m_frameCount, LengthOf(*animator));
    m_animators[child.GetId()] = std::move(animator);
}

void MovieClip::RemoveChildAnimation(const DisplayObject& child)
{
    if (!m_playing) {
        m_animators.erase(child.GetId());
    }
}

void MovieClip::RemoveAllAnimations()
{
    m_animators.clear();
    m_playing = false;
    m_repetitions = 0;
    m_currentFrame = 0;
    m_frameCount = 1;
}

void MovieClip::InitFromLua(const TWindowStyle& style)
{
    DisplayObjectContainer::InitFromLua(style);
    m_repeatCount = static_cast<uint32_t>(style.GetInt("repeatCount", 1));
    m_timeBased = GameFrameMultiplier() != 0;
    m_restartOnVisible = style.GetBool("restartOnVisible", true);
    for (const auto& [key, value] : style.GetTableOrEmpty("commands").Pairs()) {
        if (key.IsNumber()) {
            const auto frame = static_cast<uint32_t>(int64_t{key.ToInt()} * FramesPerScriptFrame());
            SetCommand(LuaAction(value.ToFunction()), frame);
        }
    }
}

void MovieClip::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    for (const auto& [child, animator] : m_animators) {
        animator->RebindEntity();
    }
    if (IsVisible() && style.GetBool("autoPlay", true)) {
        Play();
    } else {
        GotoFrame(0, false);
    }
}

void MovieClip::Update()
{
    if (!IsVisibleInHierarchy()) {
        m_wasHidden = true;
        return;
    }
    const ObjectRef self(this);
    if (std::exchange(m_wasHidden, false)) {
        Reappear();
    }
    if (self && m_playing) {
        Advance();
    }
    if (self) {
        DisplayObjectContainer::Update();
    }
}

void MovieClip::Reappear()
{
    if (m_restartOnVisible) {
        Rewind();
    } else {
        m_startTime = Now() - m_currentFrame;
    }
}

void MovieClip::Advance()
{
    const auto hasRunOut = [this] {
        return m_repeatCount != kRepeatForever && m_repetitions >= m_repeatCount;
    };
    if (hasRunOut()) {
        Stop();
        return;
    }
    const uint32_t now = Now();
    if (static_cast<int32_t>(now - m_startTime) < 0) {
        m_startTime = now - m_currentFrame; // a state resets its clock when it is entered
    }
    uint32_t next = m_timeBased ? now - m_startTime : m_currentFrame + 1;
    if (next >= m_frameCount) {
        if (m_repeatCount != kRepeatForever) {
            m_repetitions += next / m_frameCount;
        }
        next = hasRunOut() ? m_frameCount - 1 : next % m_frameCount;
        m_startTime = now - next;
    }
    GotoFrame(next, true);
}

void MovieClip::OnAddedToStage(Stage& stage)
{
    const BaseGameState* const state = stage.GetOwnerState();
    SetClock(state ? state->GetClock() : nullptr);
}

void MovieClip::OnRemovedFromStage(Stage&)
{
    SetClock(nullptr);
}

void MovieClip::OnChildAnimationRead(DisplayObject& child, const TLuaTable& animation)
{
    SetChildAnimation(child, animation, false);
}

std::unique_ptr<DisplayObject> MovieClip::RemoveChild(DisplayObject& child)
{
    m_animators.erase(child.GetId());
    return DisplayObjectContainer::RemoveChild(child);
}

void MovieClip::RemoveAllChildren()
{
    DisplayObjectContainer::RemoveAllChildren();
    RemoveAllAnimations();
}

} // namespace ZKT::Core
