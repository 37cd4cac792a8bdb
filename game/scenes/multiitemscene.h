#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "game/scenes/conditionscene.h"
#include "game/scenes/misswindow.h"
#include "game/scenes/randomclickpenalty.h"

namespace ZKT::Core {
class SimpleButton;
}

namespace ZKT::Nuvra::Panels {
class MultiItemCommon;
}

namespace ZKT::Nuvra::States {

/// A scene in which the player gathers the parts, or the pieces, of items. Each find goes to the status
/// bar's panel of that kind.
class MultiItemScene : public ConditionScene {
    TF50_CLASS(MultiItemScene, ConditionScene);

public:
    using ConditionScene::Update;

    MultiItemScene();

    /// Builds the parts of an XML list, which cannot be clicked yet.
    virtual void AddAvailableMultiItem(const TString& listName);
    /// Starts the search, or takes it up again.
    virtual void EnableAvailableMultiItem();
    virtual bool IsMultiItemComplete() const;
    /// The button whose picture flies to the status bar when the search starts.
    void SetPressedNavButton(Core::SimpleButton& button);

    void ShowHintEffect() override;
    void RefreshHudItems() override;
    void CheckCompleted() override;
    void OnChildScenesClosed() override;
    void OnInteractionParticlesFinished(Core::Particles& particles) override;

    void PostChildrenInit(const TWindowStyle& style) override;
    void Enter(Object& owner) override;
    void Update(Object& owner) override;
    bool OnMouseDown(const TPoint& point) override;

protected:
    void OnFirstUpdate() override;
    void DisablePenalty() { m_penaltyEnabled = false; }

private:
    enum class Mode { Parts, Pieces, None };

    /// The status bar's panel for the mode; null when there is none.
    Panels::MultiItemCommon* GetPanel() const;
    void BindScriptFunction();
    void SetUpCaption(const TString& brand);
    void ResumeSearch();
    void OpenSearch();
    bool PlayMechanicAnimation();
    void OnMechanicAnimationEnd();
    bool TakePartsAt(const TPoint& point);
    bool PunishMiss(const TPoint& point);

    /// The parts' list file, which is also the condition that says the search has started.
    TString m_availableMultiItem;
    Mode m_mode = Mode::None;
    std::vector<Core::ObjectRef<Core::DisplayObjectContainer>> m_parts;
    Core::DisplayObjectContainer m_unplacedParts;
    Core::ObjectRef<Core::SimpleButton> m_pressedNavButton;
    bool m_mechanicRunning = false;

    Core::SoundHandler m_clickSounds;
    MissWindow m_misses;
    RandomClickPenalty m_penalty{*this};
    bool m_penaltyEnabled = false;
    bool m_clickLock = false;
};

} // namespace ZKT::Nuvra::States
