#include "minigames/potions/statemgpotions.h"

#include "minigames/common/lookup.h"
#include "minigames/potions/cookware.h"
#include "minigames/potions/gamecontroller.h"
#include "minigames/potions/product.h"

namespace ZKT::PotionsMG {

namespace {

constexpr const char* kWaterSound = "audio/fx/fx_water_MG.ogg";

} // namespace

GameController* StateMGPotions::GetController() const
{
    return m_controller.Get();
}

void StateMGPotions::SetController(GameController& controller)
{
    m_controller = controller;
}

void StateMGPotions::OnFinalProduct()
{
    OfferReward();
}

void StateMGPotions::SolveNow()
{
    if (GameController* const controller = GetController()) {
        MiniGames::SetVisibleIfPresent(controller->FindFinalProduct(), true);
        if (const Cookware* const cookware = controller->FindFinalCookware()) {
            cookware->ActivateSuccessCondition();
        }
    }
    OfferReward();
}

void StateMGPotions::PostChildrenInit(const TWindowStyle& style)
{
    RewardMiniGame::PostChildrenInit(style);
    m_potions = MiniGames::FindChild(GetMainContainer(), "potions");
    SetAvailableItemsEnabled(false);
    SetAvailableItemVisible(kRewardItem, false);
}

void StateMGPotions::CreateSkipButton()
{
    AddSkipButton(GetUIContainer(), [this] { SolveNow(); });
}

void StateMGPotions::OfferReward()
{
    EnableAvailableItems();
    PlayEffect(kWaterSound);
    CheckCallToActions();
}

} // namespace ZKT::PotionsMG
