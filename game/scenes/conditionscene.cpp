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
    SetAction([this](InteractiveLevel&, LevelEvent) { CompleteWhenPossible(); }, LevelEvent::AllItemsFound);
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
        CompleteWhenPossible();
    }
}

void ConditionScene::CompleteWhenPossible()
{
    // This attempt is refused while the last item, or a hint, is still in the air.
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
