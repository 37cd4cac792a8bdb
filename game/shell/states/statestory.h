#pragma once

#include "core/script/binding.h"
#include "game/scenes/scene.h"
#include "game/scenes/story/storyplayer.h"

namespace ZKT::Nuvra::States {

/// Tells the pages that its "storyScript" adds, turned by "btn_previous" and "btn_next" up to "btn_done".
class StateStory : public Scene {
    TF50_CLASS(StateStory, Scene);

public:
    using Scene::Update;

    void PostChildrenInit(const TWindowStyle& style) override;
    void Enter(Object& owner) override;
    void Update(Object& owner) override;
    void Exit(Object& owner) override;
    void OnSceneActivated() override;

protected:
    void OnFirstUpdate() override { RefreshHudItems(); }

private:
    Core::SimpleButton* FindButton(const TString& name) const;
    void TurnPage(int offset);

    std::shared_ptr<StoryPlayer>
        m_player; // shared with the calls into it, whose scripts may close the screen
    TString m_storyScript;
    TScriptBindings m_storyFunctions;
};

} // namespace ZKT::Nuvra::States
