#pragma once

#include "game/scenes/scene.h"
#include "tests/support/quillmerefixture.h"

#include <string>
#include <vector>

namespace ZKT::Test {

/// The real game with a small adventure in "level/trial/", whose scenes the test writes with the builders of
/// scripts/scenes.lua. Their things are plain squares.
class SceneFixture : public QuillmereFixture {
protected:
    static constexpr int kThingSize = 60;
    /// Where none of the tests' scenes has anything.
    static constexpr TPoint kNowhere{980, 120};

    enum class Kind { Item, Target, Part, Picture };

    struct Thing {
        Kind kind;
        std::string name;
        TPoint corner;
    };

    SceneFixture();

    static TString PathOf(const std::string& scene) { return "level/trial/" + scene; }
    static bool Holds(const TString& condition) { return Game().GetCondition(condition); }
    static bool Owns(const TString& item) { return Holds("_zkt_item_@" + item); }
    static Nuvra::States::Scene& Scene() { return CurrentScene<Nuvra::States::Scene>(); }
    static TString Thought();

    /// Writes the script, and what a recipe would make for it.
    void WriteScene(const std::string& name, const std::string& script,
                    const std::vector<Thing>& things = {});
    /// Starts the adventure in that scene.
    void Visit(const std::string& scene);
    /// Starts the program anew and continues the adventure.
    void RestartAndContinue();

    void Give(const TString& item) { Game().AddCondition("_zkt_item_@" + item); }
    /// Takes the item from the inventory and clicks the object with it.
    void UseOn(const TString& item, const TString& objectName);
    void ClickHintBottle();
    /// Particle effects only move once they have been seen.
    void Watch(uint32_t milliseconds);
};

} // namespace ZKT::Test
