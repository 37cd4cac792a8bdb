#include "minigames/parkingzone/parkingzonepieces.h"

#include "core/render/textures/texture.h"
#include "core/script/windowstyle.h"
#include "framework/display/bitmap.h"
#include "minigames/common/dragging.h"
#include "minigames/common/lookup.h"
#include "minigames/parkingzone/statemgparkingzone.h"

namespace ZKT::ParkingZone {

using MiniGames::RequireOwner;

void ParkingZoneHolder::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    if (auto* const game = RequireOwner<StateMGParkingZone>(*this)) {
        game->AddHolder(*this, style.GetString("color"), style.GetInt("state") != 0);
    }
}

void ParkingZoneHolderPath::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    if (auto* const game = RequireOwner<StateMGParkingZone>(*this)) {
        game->AddPath(game->FindHolderByColor(style.GetString("originHolderColor"), *this),
                      game->FindHolderByColor(style.GetString("destinationHolderColor"), *this));
    }
}

void ParkingZoneHolderGlow::SetGlow(bool on)
{
    if (m_glowing != on) {
        m_glowing = on;
        m_pending = true;
    }
}

void ParkingZoneHolderGlow::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    m_normalImage = style.GetString("normalImage");
    m_glowImage = style.GetString("glowImage");
    m_glowing = false;
    m_pending = false;
    if (auto* const game = RequireOwner<StateMGParkingZone>(*this)) {
        game->AttachGlow(style.GetString("color"), *this);
    }
}

void ParkingZoneHolderGlow::Update()
{
    DisplayObjectContainer::Update();
    if (!std::exchange(m_pending, false)) {
        return;
    }
    auto* const picture = GetChildAt<Core::Bitmap>(0);
    if (!picture) {
        MiniGames::ReportLevelFault(*this, "it has no picture to light");
        return;
    }
    picture->SetImage(TTexture::Get(m_glowing ? m_glowImage : m_normalImage));
}

void ParkingZoneBeetle::Walk(bool walking)
{
    if (!m_anim) {
        return;
    }
    if (walking) {
        m_anim->PlayAnimation({}, -1);
    } else {
        m_anim->StopAnimation();
    }
}

bool ParkingZoneBeetle::IsWalking() const
{
    return m_anim && m_anim->IsAnimationPlaying();
}

void ParkingZoneBeetle::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    m_anim = MiniGames::RequireChild<Core::Bitmap>(this, "anim");
    Walk(false);
    if (auto* const game = RequireOwner<StateMGParkingZone>(*this)) {
        const int holder = game->FindHolderByColor(style.GetString("actualParkingColor"), *this);
        m_index = game->AddBeetle(*this, style.GetString("color"), holder);
    }
}

bool ParkingZoneBeetle::OnMouseDown(const TPoint& point)
{
    if (!MiniGames::IsHit(*this, point)) {
        return false;
    }
    auto* const game = RequireOwner<StateMGParkingZone>(*this);
    if (!game) {
        return false;
    }
    game->OnBeetleClicked(m_index);
    return true;
}

} // namespace ZKT::ParkingZone
