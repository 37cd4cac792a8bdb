#pragma once

#include "game/scenes/minigame/stateminigame.h"

namespace ZKT::MiniGames {

/// A mini-game that ends when the player has picked up what solving it uncovers: the scene's available items.
/// They are hidden until `OfferReward`, or `EnableAvailableItems`. Once they show, the instructions say that
/// they wait to be taken.
class RewardMiniGame : public Nuvra::States::StateMiniGame {
    TF50_CLASS(RewardMiniGame, StateMiniGame);

public:
    using StateMiniGame::Update;

    void PostChildrenInit(const TWindowStyle& style) override;
    void Enter(Object& owner) override;
    void Update(Object& owner) override;
    /// A reward that lies on the board has been earned.
    bool IsPlayOver() const override { return StateMiniGame::IsPlayOver() || AnyAvailableItemVisible(); }

protected:
    /// Records the game's result, shows the scene's conditioned containers accordingly and lays the reward
    /// out.
    void OfferReward(const TString& condition);
    /// The last available item has been collected. This one completes the scene from the next update on.
    virtual void OnRewardCollected();

private:
    bool m_rewardWaiting = false;
};

} // namespace ZKT::MiniGames
