#include "game/scenes/map/nuvramap.h"

#include "core/foundation/files/filesystem.h"
#include "core/render/textures/texture.h"
#include "core/script/script.h"
#include "core/script/windowstyle.h"
#include "framework/display/stage.h"
#include "game/shell/nuvragame.h"

namespace ZKT::Nuvra::Maps {

namespace {

std::shared_ptr<TTexture> LoadMarker(const TString& name)
{
    return !name.IsEmpty() && FileExists(name + ".png") ? TTexture::Get(name) : nullptr;
}

} // namespace

void NuvraMap::SetCurrentMap(const TString& name)
{
    s_mapScript = "maps/" + name;
}

void NuvraMap::LoadMap()
{
    NuvraGame& game = *NuvraGame::Instance();
    const auto level = game.GetCurrentLevel();
    if (!level) {
        return;
    }
    MarkPlacesFrom(*level);
    game.RunLuaText(TString::Format("PushIntoTopNavLevel(%s);", QuoteLuaString(s_mapScript)));
}

void NuvraMap::MarkPlacesFrom(const FreeNavigationLibrary::States::NavigationLevel& level)
{
    s_currentStage = level.GetSceneName();
    const HintEntry* const hint = NuvraGame::Instance()->GetHintsRegistry().FindActiveHint(*s_currentStage);
    s_hintStage = hint ? std::optional(hint->stage) : std::nullopt;
}

std::shared_ptr<TTexture> NuvraMap::GetPlayerMarker(const TString& stageName) const
{
    return s_currentStage && *s_currentStage == stageName ? m_playerMarker : nullptr;
}

std::shared_ptr<TTexture> NuvraMap::GetHintMarker(const TString& stageName) const
{
    return s_hintStage && *s_hintStage == stageName ? m_hintMarker : nullptr;
}

NuvraMap::NuvraMap()
{
    m_bindings.Bind("LoadMapPage", this, &NuvraMap::LoadMapPage);
}

NuvraMap::~NuvraMap()
{
    s_hintStage.reset();
    s_currentStage.reset();
}

void NuvraMap::LoadMapPage(const TString& fileName)
{
    auto* const page = GetRootContainer().FindChildByName<Core::DisplayObjectContainer>("MainContainer");
    if (!page) {
        return;
    }
    // The button that turns the page is usually on the page.
    Core::Game& game = *Core::Game::Instance();
    for (const auto& child : page->GetChildren()) {
        game.DeleteLater(*child);
    }
    game.LoadDisplayHierarchyFile(*page, fileName);
}

void NuvraMap::InitFromLua(const TWindowStyle& style)
{
    NavigationLevel::InitFromLua(style);
    m_playerMarker = LoadMarker(style.GetString("playerMarker"));
    m_hintMarker = LoadMarker(style.GetString("hintAvailableMarker"));
    // A map that a saved game brings back is built over the scene that it was opened from, without
    // `LoadMap`: it marks that scene's places as `LoadMap` would have.
    if (!s_currentStage) {
        if (const auto level = NuvraGame::Instance()->GetCurrentLevel()) {
            MarkPlacesFrom(*level);
        }
    }
}

void NuvraMap::PostChildrenInit(const TWindowStyle& style)
{
    NavigationLevel::PostChildrenInit(style);
    if (const TString startPage = style.GetString("startPage"); !startPage.IsEmpty()) {
        LoadMapPage(startPage);
    }
}

} // namespace ZKT::Nuvra::Maps
