#pragma once

#include "game/hud/statusbar.h"
#include "game/scenes/scene.h"
#include "tests/support/quillmerefixture.h"

namespace ZKT::Test {

/// The game with its real status bar, under scenes that the test writes.
class HudFixture : public QuillmereFixture {
protected:
    HudFixture() : QuillmereFixture(Launch::Later)
    {
        WriteAsset("level/common/characters/character_tasks.lua", R"lua(
            characterTasks = {
                ["task1@oar"] = "fenn", ["task2@lamp_oil"] = "fenn",
                ["a@moonflower"] = "odile", ["b@chart"] = "odile",
            })lua");
        Start();
        ReachMainMenu();
    }

    /// Opens a scene with those keys in its table, and those objects on a painting.
    void OpenScene(const std::string& keys = "", const std::string& objects = "")
    {
        WriteAsset("level/test/room.lua", "MakeState{ type = 'Scene', " + keys + R"lua(
            ZktContainer{ name = "MainContainer", UI.Backdrop("level/menus/title"), )lua" +
                                              objects + R"lua( },
            ZktContainer{ name = "UIContainer" } })lua");
        OpenLevel("level/test/room.lua");
    }

    static Nuvra::StatusBar& Bar() { return *Game().GetStatusBar(); }
    static Nuvra::States::Scene& Scene() { return CurrentScene<Nuvra::States::Scene>(); }

    static void Give(std::initializer_list<const char*> items)
    {
        for (const char* const item : items) {
            Game().AddCondition(TString("_zkt_item_@") + item);
        }
    }

    /// The name of what the player holds; empty when that is nothing.
    static TString Held()
    {
        const Core::DisplayObjectContainer& hand = *Scene().GetHand();
        const Core::DisplayObject* const held = hand.GetChildAt(hand.GetNumChildren() - 1);
        return held ? held->GetName() : TString();
    }

    static bool IsOnScreen(const TString& name)
    {
        return IsShown(name) && Find(name).GetGlobalBounds().right < 1024;
    }
};

} // namespace ZKT::Test
