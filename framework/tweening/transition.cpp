#include "framework/tweening/transition.h"

#include "core/foundation/clock.h"
#include "core/foundation/platform.h"
#include "core/script/luatable.h"
#include "framework/display/bitmap.h"
#include "framework/tweening/functionease.h"

namespace ZKT::Core::Tweening {

Transition::Transition()
    : m_toBitmap(AddChild(Bitmap::CreateFromTopLeft())), m_fromBitmap(AddChild(Bitmap::CreateFromTopLeft()))
{
}

void Transition::Start()
{
    Rewind();
    m_running = true;
}

void Transition::Finish()
{
    m_running = false;
}

void Transition::Update()
{
    if (m_running) {
        Advance();
    }
}

void Transition::SetFromSnapshot(std::shared_ptr<TTexture> image)
{
    m_fromBitmap.SetImage(std::move(image));
}

void Transition::SetToSnapshot(std::shared_ptr<TTexture> image)
{
    m_toBitmap.SetImage(std::move(image));
}

std::shared_ptr<TTexture> Transition::GetFromImage() const
{
    return m_fromBitmap.GetImage();
}

std::shared_ptr<TTexture> Transition::GetToImage() const
{
    return m_toBitmap.GetImage();
}

uint32_t Transition::Now() const
{
    return m_clock ? m_clock->GetTime() : TPlatform::GetTimer();
}

void Transition::Rewind()
{
    m_elapsed = 0;
    m_startTime = Now();
    Apply();
}

void Transition::Advance()
{
    const auto milliseconds = static_cast<int32_t>(Now() - m_startTime);
    SetElapsed(m_clockMode ? static_cast<float>(milliseconds) / 1000 : m_elapsed + 1);
}

void Transition::SetElapsed(float elapsed)
{
    if (elapsed > m_duration) {
        if (m_clockMode) {
            m_elapsed = m_duration;
            Apply();
        }
        Finish();
        // A copy, because the action may destroy this transition.
        if (const Action action = m_action) {
            action(*this);
        }
    } else if (elapsed < 0) {
        Rewind(); // the clock has been reset
    } else {
        m_elapsed = elapsed;
        Apply();
    }
}

void Transition::Apply()
{
    Progress(EaseValue(m_elapsed));
}

float Transition::EaseValue(float elapsed) const
{
    return m_duration > 0 ? m_ease(elapsed, 0, 1, m_duration, &m_params) : 1;
}

std::unique_ptr<TransitionDescription> ReadTransitionDescription(const TLuaTable& state)
{
    const auto transition = state.GetTable("transition");
    if (!transition) {
        return nullptr;
    }
    auto description = std::make_unique<TransitionDescription>();
    description->creator = GetClassCreator(transition->GetString("type"));
    description->duration = state.GetFloat("duration");
    if (const auto tween = state.GetTable("tween")) {
        const FunctionEase ease(*tween);
        description->ease = ease.GetFunction();
        description->params = ease.GetParams();
    }
    return description;
}

std::unique_ptr<Transition> CreateTransition(const TransitionDescription& description)
{
    auto transition = CreateFromCreator<Transition>(description.creator);
    if (transition) {
        transition->SetClockMode(true);
        transition->SetDuration(description.duration);
        transition->SetEase(description.ease);
        transition->SetParams(description.params);
    }
    return transition;
}

} // namespace ZKT::Core::Tweening
