#pragma once

#include "framework/objectref.h"
#include "minigames/common/rewardminigame.h"

namespace ZKT::PotionsMG {

class GameController;

/// The potions: the player drags ingredients into vessels, whose brews give new products and open further
/// vessels, until the final potion is brewed and uncovers the reward. The scene ends once that is collected.
/// Every entry starts brewing again from the beginning. The main container holds the "Potions" controller,
/// named "potions".
class StateMGPotions : public MiniGames::RewardMiniGame {
    TF50_CLASS(StateMGPotions, RewardMiniGame);

public:
    /// The reward that stays hidden until the final potion is brewed.
    static constexpr const char* kRewardItem = "key_mg_potions";

    /// Null until the level's controller has been built.
    GameController* GetController() const;
    void SetController(GameController& controller);

    /// The final potion has been brewed.
    void OnFinalProduct();
    /// Shows the final potion and offers the reward, as though it had been brewed.
    void SolveNow();

    void PostChildrenInit(const TWindowStyle& style) override;

protected:
    void CreateSkipButton() override;

private:
    void OfferReward();

    Core::ObjectRef<Core::DisplayObject> m_potions;
    Core::ObjectRef<GameController> m_controller;
};

} // namespace ZKT::PotionsMG
