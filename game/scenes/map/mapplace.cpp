#include "game/scenes/map/mapplace.h"

#include "core/render/textures/texture.h"
#include "core/script/script.h"
#include "core/script/windowstyle.h"
#include "framework/display/bitmap.h"
#include "framework/display/stage.h"
#include "game/scenes/map/nuvramap.h"
#include "game/shell/nuvragame.h"

#include <algorithm>

namespace ZKT::Nuvra::Maps {

namespace {

bool AllConditionsHold(const TLuaTable& conditions)
{
    return std::ranges::all_of(conditions.Strings(), [](const TString& condition) {
        return NuvraGame::Instance()->GetCondition(condition);
    });
}

} // namespace

MapPlace::~MapPlace()
{
    if (Core::Game* const game = Core::Game::Instance(); game && m_hintBox) {
        game->DeleteLater(*m_hintBox);
    }
}

void MapPlace::PostChildrenInit(const TWindowStyle& style)
{
    m_stageScript = style.GetString("stage");
    m_unlocked = AllConditionsHold(style.GetTableOrEmpty("conditions"));
    m_hintBox = FindChildByName("hintBox");
    HideHintBox();
    BuildLook(style);
}

void MapPlace::BuildLook(const TWindowStyle& style)
{
    const TString imageName = style.GetString(m_unlocked ? "texture_unlocked" : "texture_locked");
    m_image = EmplaceChild<Core::Bitmap>(imageName.IsEmpty() ? nullptr : TTexture::Get(imageName));

    const Core::Stage* const stage = GetStage();
    const auto* const map = stage ? Core::ObjectCast<NuvraMap>(stage->GetOwnerState()) : nullptr;
    if (map) {
        const TString stageName = style.GetString("stageName");
        AddMarker(map->GetPlayerMarker(stageName), {style.GetFloat("here_x"), style.GetFloat("here_y")});
        AddMarker(map->GetHintMarker(stageName), {style.GetFloat("hint_x"), style.GetFloat("hint_y")});
    }
}

void MapPlace::AddMarker(std::shared_ptr<TTexture> marker, TVec2 position)
{
    if (marker) {
        EmplaceChild<Core::Bitmap>(std::move(marker)).SetPosition(position);
    }
}

bool MapPlace::OnMouseDown(const TPoint& point)
{
    if (!m_unlocked || !IsHit(point)) {
        return false;
    }
    HideHintBox();
    // The journey destroys the map, so it waits until the click is over.
    NuvraGame::Instance()->QueueLuaText(
        TString::Format("SwapTopNavLevelParent(%s);", QuoteLuaString(m_stageScript)));
    return true;
}

bool MapPlace::OnMouseMove(const TPoint& point)
{
    if (IsHit(point)) {
        ShowHintBox();
    } else {
        HideHintBox();
    }
    return false;
}

bool MapPlace::IsHit(const TPoint& point) const
{
    return m_image && m_image->HitTestGlobalPoint(point, Core::kHitAnyPixel);
}

void MapPlace::ShowHintBox()
{
    const Core::Stage* const stage = GetStage();
    if (!stage || !m_hintBox || m_hintBox->IsVisible()) {
        return;
    }
    if (auto* const overlay = stage->FindChildByName<DisplayObjectContainer>("UIContainer")) {
        m_hintBox->SetVisible(true);
        overlay->Adopt(*m_hintBox);
    }
}

void MapPlace::HideHintBox()
{
    if (m_hintBox && m_hintBox->GetParent() != &m_hintBoxShelf) {
        m_hintBox->SetVisible(false);
        m_hintBoxShelf.Adopt(*m_hintBox);
    }
}

} // namespace ZKT::Nuvra::Maps
