#pragma once

#include "game/scenes/minigame/stateminigame.h"

namespace ZKT::MiniGames {

/// A mini-game that ends when the player has picked up what solving it uncovers: the scene's available items.
/// They are hidden until `OfferReward`, or `EnableAvailableItems`. Once they show, the instructions say that
/// they wait to be taken.
///
/// The moment the reward shows, the player's progress records that it waits, and whether the game was
/// skipped to it. When the program starts again over the game that it was quit or stopped in with the reward
/// waiting, the game has a new board that would lose that solve: it hands the reward to the player, as the
/// Leave button does, and then runs the level's "actionWhenEnded" in place of its ending, as a game that
/// ended does. Opened again otherwise, as by its Restart, it offers the reward as it always has.
class RewardMiniGame : public Nuvra::States::StateMiniGame {
    TF50_CLASS(RewardMiniGame, StateMiniGame);

public:
    using StateMiniGame::Update;

    void PostChildrenInit(const TWindowStyle& style) override;
    void Enter(Object& owner) override;
    void Update(Object& owner) override;
    void Exit(Object& owner) override;
    /// Opened again by a new start over the game, with the reward still waiting: hands it over.
    void CheckCompleted() override;
    /// A reward that lies on the board has been earned.
    bool IsPlayOver() const override { return StateMiniGame::IsPlayOver() || AnyAvailableItemVisible(); }

protected:
    /// Records the game's result, shows the scene's conditioned containers accordingly and lays the reward
    /// out.
    void OfferReward(const TString& condition);
    /// The last available item has been collected. This one completes the scene from the next update on.
    virtual void OnRewardCollected();

private:
    /// The conditions that say that the reward waits, that the game was skipped to it, and that it has
    /// been taken.
    TString WaitingMark() const;
    TString SkippedMark() const;
    TString TakenMark() const;
    void NoteWaitingReward();
    /// Shows of the board only what holds the reward, and takes that as soon as it takes a click.
    void HandOverWaitingReward();

    TString m_actionWhenEnded;
    bool m_rewardWaiting = false;
    bool m_handingOver = false;
    bool m_handOverBegun = false;
};

} // namespace ZKT::MiniGames
