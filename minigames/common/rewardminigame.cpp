#include "minigames/common/rewardminigame.h"

#include "game/shell/nuvragame.h"

namespace ZKT::MiniGames {

using FreeNavigationLibrary::States::LevelEvent;

void RewardMiniGame::PostChildrenInit(const TWindowStyle& style)
{
    StateMiniGame::PostChildrenInit(style);
    // The levels lay the reward over the board. On show before it is earned it would cover pieces that are
    // still to be played, give the ending away, and keep a skip from completing the scene.
    for (const auto& available : GetAvailableItems()) {
        available.object->SetVisible(false);
    }
}

void RewardMiniGame::Enter(Object& owner)
{
    StateMiniGame::Enter(owner);
    SetAction([this](InteractiveLevel&, LevelEvent) { OnRewardCollected(); }, LevelEvent::AllItemsFound);
}

void RewardMiniGame::Update(Object& owner)
{
    StateMiniGame::Update(owner);
    // Whichever way a game uncovers its reward, and even when it does so on being entered again; once it is
    // taken, the words that the game began with come back.
    const bool waiting = AnyAvailableItemVisible();
    if (waiting == m_rewardWaiting) {
        return;
    }
    m_rewardWaiting = waiting;
    if (waiting) {
        GetPlaque().Hold("minigame_take_reward");
    } else {
        GetPlaque().Release();
    }
}

void RewardMiniGame::OfferReward(const TString& condition)
{
    Nuvra::NuvraGame::Instance()->AddCondition(condition);
    EnableAvailableItems();
    CheckCallToActions();
}

void RewardMiniGame::OnRewardCollected()
{
    KeepCompleting();
}

} // namespace ZKT::MiniGames
