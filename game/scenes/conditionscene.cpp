#include "game/scenes/conditionscene.h"

#include "adventure/interactions/interactionmanager.h"
#include "adventure/interactions/twoassetsinteraction.h"
#include "game/shell/nuvragame.h"

namespace ZKT::Nuvra::States {

using FreeNavigationLibrary::Interactions::TwoAssetsInteraction;
using FreeNavigationLibrary::States::LevelEvent;

void ConditionScene::SetUpInteractions()
{
    InteractionScene::SetUpInteractions();
    m_doneAtEntry = NuvraGame::Instance()->GetCondition(GetSceneCondition());
    SetAction([this](InteractiveLevel&, LevelEvent) { CheckInteractions(); }, LevelEvent::UseFinished);
    SetAction([this](InteractiveLevel&, LevelEvent) { OnAllItemsCollected(); }, LevelEvent::AllItemsFound);
    CheckInteractions();
}

void ConditionScene::CheckInteractions()
{
    if (m_doneAtEntry || !AllTwoAssetsInteractionsDone()) {
        return;
    }
    if (AnyAvailableItemVisible()) {
        EnableAvailableItems();
    } else {
        CompleteScene();
    }
}

void ConditionScene::OnAllItemsCollected()
{
    // The last item is still in the air, so this first attempt is usually refused.
    CompleteScene();
    m_completeEachUpdate = true;
}

bool ConditionScene::AllTwoAssetsInteractionsDone()
{
    return !GetInteractions().GetAll<TwoAssetsInteraction>().empty() && !HasPendingTwoAssets(true);
}

void ConditionScene::EnableAvailableItems()
{
    InteractiveLevel::EnableAvailableItems();
}

void ConditionScene::Update(Object& owner)
{
    InteractionScene::Update(owner);
    if (m_completeEachUpdate) {
        CompleteScene();
    }
}

} // namespace ZKT::Nuvra::States
