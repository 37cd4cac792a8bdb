#pragma once

#include "game/scenes/scene.h"

namespace ZKT::Nuvra::States {

/// A scene with objects to use items on. It builds them from the ".xml" list beside its script, with the
/// pictures in the folder "textures_" + its name.
class InteractionScene : public Scene {
    TF50_CLASS(InteractionScene, Scene);

public:
    void Enter(Object& owner) override;
    void OnItemsEarned(const std::vector<TString>& names) override;

protected:
    virtual void SetUpInteractions();

private:
    void BuildTargets();
    void ForgetUsedTargets();
};

} // namespace ZKT::Nuvra::States
