#include "framework/display/mousefollowerbitmap.h"

#include "core/script/windowstyle.h"
#include "framework/display/stage.h"

#include <cmath>

namespace ZKT::Core {
namespace {

/// Where a ray from its centre leaves an upright ellipse.
TVec2 PointOnEllipse(TVec2 radii, TVec2 direction)
{
    if (radii.x == 0 || radii.y == 0) {
        return {};
    }
    return direction / TVec2{direction.x / radii.x, direction.y / radii.y}.Length();
}

} // namespace

void MouseFollowerBitmap::InitFromLua(const TWindowStyle& style)
{
    DisplayObjectContainer::InitFromLua(style);
    m_radii = {style.GetFloat("xRadius"), style.GetFloat("yRadius")};
    m_follow = style.GetBool("follow", true);
}

void MouseFollowerBitmap::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    for (const auto& child : GetChildren()) {
        m_homes.try_emplace(child->GetId(), child->GetPosition());
    }
}

void MouseFollowerBitmap::Update()
{
    const ObjectRef self(this);
    DisplayObjectContainer::Update();
    const TPoint mouse = ToPoint(Stage::GetLastMousePosition());
    if (!self || std::exchange(m_lastMouse, mouse) == mouse) {
        return;
    }
    if (const TVec2 toMouse = ToVec2(mouse) - GetGlobalPosition(); toMouse.x != 0) {
        MoveChildren(OffsetFor(toMouse));
    }
}

TVec2 MouseFollowerBitmap::OffsetFor(TVec2 toMouse) const
{
    if (!m_follow) {
        return PointOnEllipse(m_radii, -toMouse);
    }
    const bool isNear =
        std::abs(toMouse.x) < std::abs(m_radii.x) && std::abs(toMouse.y) < std::abs(m_radii.y);
    return isNear ? TVec2() : PointOnEllipse(m_radii, toMouse);
}

void MouseFollowerBitmap::MoveChildren(TVec2 offset)
{
    for (const auto& child : GetChildren()) {
        if (const auto home = m_homes.find(child->GetId()); home != m_homes.end()) {
            child->SetPosition(home->second + offset);
        }
    }
}

} // namespace ZKT::Core
