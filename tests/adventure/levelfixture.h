#pragma once

#include "adventure/interactions/interactionmanager.h"
#include "tests/adventure/adventurefixture.h"
#include "tests/adventure/playablelevel.h"

namespace ZKT::Test {

/// The test game with things to play with, and the state type "PlayableLevel". Every picture is 40 by 40.
///
/// "w/things.xml" lays the items key, stick and hook at x = 100, 200 and 300, and "w/tools.xml" the camera,
/// the lantern and the magnifying glass; all at y = 100. The inventory is a row at y = 700, from x = 100 in
/// steps of 100. Level scripts can call `Thing(name, x, y)`, `Layers(targets, others)` and `Use(item, target,
/// earned)`.
class LevelFixture : public AdventureFixture {
protected:
    static constexpr TColor32 kWallColor{20, 40, 80};
    static constexpr TColor32 kThingColor{200, 160, 40};

    LevelFixture();

    /// Starts the game anew, over the same progress.
    void RestartGame();
    /// Makes a level "w/hall.lua" with these fields the only one.
    PlayableLevel& OpenHall(const std::string& fields);

    PlayableLevel& Playable() const { return Level<PlayableLevel>(); }
    FreeNavigationLibrary::Interactions::InteractionManager& Manager() const
    {
        return Playable().GetInteractions();
    }
    /// The object of that name in the innermost level.
    Core::DisplayObject& InScene(const TString& name) const;
    void ClickInScene(const TString& name) { ClickOn(InScene(name)); }
    void ClickInInventory(const TString& name);
    /// The names of the visible pictures in the item box, each followed by a space.
    std::string Inventory() const;
    bool Holds(const TString& condition) const { return Game().GetCondition(condition); }
    void LoadEvents(const std::string& luaText);

private:
    void WriteItems() const;
    void ExtendGame();
};

} // namespace ZKT::Test
