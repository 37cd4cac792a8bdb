#pragma once

#include "game/scenes/interactionscene.h"

namespace ZKT::Nuvra::States {

/// A scene that ends by itself: when every object in it has had its item and nothing is left to pick up, or
/// when its last item is picked up.
class ConditionScene : public InteractionScene {
    TF50_CLASS(ConditionScene, InteractionScene);

public:
    using InteractionScene::Update;

    /// False for a scene that has none.
    virtual bool AllTwoAssetsInteractionsDone();
    /// Lets the player take the scene's rewards.
    virtual void EnableAvailableItems();

    void Update(Object& owner) override;

protected:
    void SetUpInteractions() override;

private:
    void CheckInteractions();
    void CompleteWhenPossible();

    bool m_doneAtEntry = false;
    bool m_completeEachUpdate = false;
};

} // namespace ZKT::Nuvra::States
