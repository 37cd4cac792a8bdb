#include "minigames/marblefire/marble.h"

#include "core/script/luatable.h"
#include "framework/states/game.h"

#include <cmath>

namespace ZKT::MarbleFire {

namespace {

constexpr float kBumpDecay = 0.4f;
constexpr float kBumpRest = 0.1f;

} // namespace

void Marble::BuildPictures(const TLuaTable& description)
{
    Core::Game::Instance()->MakeDisplayHierarchy(*this, description);
    ShowMotion();
}

void Marble::SetBumpOffset(TVec2 offset)
{
    const TVec2 logical = GetLogicalPosition();
    m_bumpOffset = offset;
    SetPosition(logical);
}

TVec2 Marble::GetLogicalPosition() const
{
    return GetPosition() - m_bumpOffset;
}

void Marble::Update()
{
    // A marble's pictures are still frames that it picks itself: its children are not updated.
    DisplayObject::Update(); // NOLINT(bugprone-parent-virtual-call)
    ShowMotion();
    Settle();
}

void Marble::SetPosition(float x, float y)
{
    DisplayObjectContainer::SetPosition(m_bumpOffset.x + x, m_bumpOffset.y + y);
}

void Marble::ShowMotion()
{
    const char* const names[] = {"reverse", "stop", "forward"};
    for (const char* const name : names) {
        if (DisplayObject* const picture = FindChildByName(name)) {
            picture->SetVisible(false);
        }
    }
    const char* shown = "stop";
    if (m_motion == Motion::FastForward || m_motion == Motion::Forward) {
        shown = "forward";
    } else if (m_motion == Motion::Backward) {
        shown = "reverse";
    }
    if (DisplayObject* const picture = FindChildByName(shown)) {
        picture->SetVisible(true);
    }
}

void Marble::Settle()
{
    if (m_bumpOffset == TVec2()) {
        return;
    }
    const TVec2 step = m_bumpOffset * -kBumpDecay;
    if (std::abs(step.x) < kBumpRest && std::abs(step.y) < kBumpRest) {
        SetBumpOffset({});
        m_settled.Invoke(this);
        return;
    }
    SetBumpOffset(m_bumpOffset + step);
}

} // namespace ZKT::MarbleFire
