#pragma once

#include "game/scenes/minigame/stateminigame.h"
#include "tests/support/quillmerefixture.h"

namespace ZKT::Test {

/// The real game with a new player in the puzzle room. Games are known by their folders in "level/minigames".
class MiniGameFixture : public QuillmereFixture {
protected:
    MiniGameFixture();

    /// Clicks the game's card, and gives the game once it takes input.
    template <class Game = Nuvra::States::StateMiniGame>
    Game& OpenGame(const TString& id)
    {
        ClickOn("play_" + id);
        WaitForState("mg_" + id);
        return CurrentScene<Game>();
    }

    /// Opens a level of the test's own, given as the table for "MiniGame.Level". Its "id" names its texts.
    template <class Game = Nuvra::States::StateMiniGame>
    Game& OpenCustomGame(const TString& table)
    {
        PushCustomLevel(table);
        return CurrentScene<Game>();
    }

    /// Waits until the skip button may be used.
    void WaitForSkip();
    /// Waits until the skip button may be used, and clicks it.
    void ClickSkip();
    /// Whether a reward lies on the desk to be picked up.
    static bool IsRewardOffered();
    /// Waits for the reward, and clicks it.
    void CollectReward();
    /// Waits for the complete screen and closes it, which leads back to the room.
    void FinishGame();
    /// Waits for the complete screen, and gives its title.
    TString EndingTitle();
    /// Leaves as a player does who gives up.
    void LeaveGame();

private:
    void PushCustomLevel(const TString& table);
};

} // namespace ZKT::Test
