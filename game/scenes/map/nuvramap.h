#pragma once

#include "adventure/states/navigationlevel.h"
#include "core/script/binding.h"

#include <memory>
#include <optional>

namespace TF50 {
class TTexture;
}

namespace ZKT::Nuvra::Maps {

/// The map of the game's world: a level whose "MainContainer" shows one page of `MapPlace` objects at a time.
/// It tells the places where the player has come from, and where the next hint leads.
class NuvraMap : public FreeNavigationLibrary::States::NavigationLevel {
    TF50_CLASS(NuvraMap, NavigationLevel);

public:
    /// Chooses the script, under "maps/", that `LoadMap` opens.
    static void SetCurrentMap(const TString& name);
    /// Opens the chosen map over the current level.
    static void LoadMap();

    /// The picture that marks the place which stands for that scene; empty when that is not to be marked.
    std::shared_ptr<TTexture> GetPlayerMarker(const TString& stageName) const;
    std::shared_ptr<TTexture> GetHintMarker(const TString& stageName) const;

    NuvraMap();
    ~NuvraMap() override;

    /// Replaces the page with the objects that the file describes.
    void LoadMapPage(const TString& fileName);

    void InitFromLua(const TWindowStyle& style) override;
    void PostChildrenInit(const TWindowStyle& style) override;

private:
    /// Marks the scene of that level as the player's place, and the place where its hint leads.
    static void MarkPlacesFrom(const FreeNavigationLibrary::States::NavigationLevel& level);

    static inline TString s_mapScript;
    static inline std::optional<TString> s_currentStage;
    static inline std::optional<TString> s_hintStage;

    std::shared_ptr<TTexture> m_playerMarker;
    std::shared_ptr<TTexture> m_hintMarker;
    TScriptBindings m_bindings;
};

} // namespace ZKT::Nuvra::Maps
