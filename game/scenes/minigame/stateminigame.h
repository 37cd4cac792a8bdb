#pragma once

#include "core/foundation/assets/assetmap.h"
#include "core/script/binding.h"
#include "framework/states/statemachine.h"
#include "game/scenes/minigame/minigamenote.h"
#include "game/scenes/scene.h"

#include <functional>

namespace ZKT::Core {
class SimpleButton;
}

namespace ZKT::Nuvra::States {

/// The scene that every mini-game derives from. It preloads the game's assets, hides the status bar, offers
/// the skip button, and shows the complete screen when a script calls "EndMinigame".
///
/// An override of `PostChildrenInit`, `Enter` or `Update` calls this class's first.
class StateMiniGame : public Scene {
    TF50_CLASS(StateMiniGame, Scene);

public:
    /// The telegrams that move a mini-game from stage to stage.
    enum Message : uint32_t {
        kCompleteScreenClosed = 2,
        kEndPlay = 3,
        kScore =
            4, ///< To the object "tmlevel" of the screen below the complete screen; carries an `int32_t`.
        kStartPlay = 5,
    };

    using Scene::Update;

    StateMiniGame();
    ~StateMiniGame() override;

    int32_t GetScore() const { return m_score; }
    /// Whether the game sees its board solved. A game that cannot tell says no, so that an ending the player
    /// asked for claims nothing that the game did not see.
    virtual bool IsSolved() const { return false; }
    /// Whether the game's time limit ran out on a board that it did not see solved. Its ending then says so,
    /// however the player lets the game end afterwards.
    virtual bool IsTimeUp() const { return false; }
    /// Whether the player passed the game over with the skip button.
    bool WasSkipped() const { return m_skipped; }
    /// Whether the game has come to its end, solved, skipped or ending: the skip then has nothing to pass
    /// over.
    virtual bool IsPlayOver() const;
    /// Plays an effect once, in place of the scene's other sounds.
    void PlayEffect(const TString& sound);
    /// Has the plaque under the board, "instructions", tell the player for a while the words of that label.
    void TellOnPlaque(const TString& label);

    bool HandleMessage(const Core::Telegram& telegram) override;
    /// A press on a button of the level is the button's alone; any other goes to `OnBoardPress`.
    bool OnMouseDown(const TPoint& point) final;
    void PostChildrenInit(const TWindowStyle& style) override;
    void Enter(Object& owner) override;
    void Update(Object& owner) override;
    void Exit(Object& owner) override;
    /// A game that is opened again once it has ended, as when the program starts again over the game that
    /// it was stopped in, has a new board, of which its ending would tell as of the board that it ended
    /// with. Its "actionWhenEnded", when the level gives one, runs instead of the ending, and nothing of the
    /// new board shows.
    void CheckCompleted() override;

protected:
    /// Play begins; this is still within `Enter`.
    virtual void OnGameStart() {}
    /// A press that no button takes. This one offers it to the scene, and through it to the board. A game
    /// that acts on presses of its own, such as one anywhere on the screen, does so here.
    virtual bool OnBoardPress(const TPoint& point);
    /// Called at every update, for a player who may skip, until it has made a button. This one's button
    /// completes the scene. A game that would rather show itself solved does:
    ///
    ///     void CreateSkipButton() override
    ///     {
    ///         AddSkipButton(FindSkipContainer(), [this] { PlaySkipSound(); OnSolved(); });
    ///     }
    virtual void CreateSkipButton();

    /// Builds the skip button in the container, if there is one. `skip` runs at each click that is allowed.
    void AddSkipButton(Core::DisplayObjectContainer* container, std::function<void()> skip);
    /// The stage's "SkipContainer", or null.
    Core::DisplayObjectContainer* FindSkipContainer() const;
    /// Null until it has been built.
    Core::SimpleButton* GetSkipButton() const;
    void PlaySkipSound();

    /// The plaque, to have it hold words of the game's while something lasts.
    MiniGameNote& GetPlaque() { return m_plaque; }

    /// Has every update from now on call `CompleteScene`, which refuses while something is still flying.
    void KeepCompleting() { m_completing = true; }

private:
    friend class StateMiniGameReady;
    friend class StateMiniGameNormal;
    friend class StateMiniGameComplete;

    enum class Skip { NotOffered, Withheld, Loading, Usable };

    void Send(Message message, int32_t delayMs = 0);
    void PreloadAssets();
    void ShowStatusBar(bool visible);
    void OfferSkip();
    void OnSkipLoaded();
    /// Shows the skip, or its wait, only while there is play to pass over.
    void ShowSkip();

    Core::StateMachine m_stages{*this};
    TString m_assetScript;
    TString m_actionWhenEnded;
    TAssetMap m_assets;
    int32_t m_score = 0;
    bool m_completing = false;
    bool m_skipped = false;
    bool m_ending = false;
    Skip m_skip = Skip::NotOffered;
    Core::ObjectRef<Core::SimpleButton> m_skipButton;
    Core::ObjectRef<Core::DisplayObject> m_skipLoadAnimation;
    TScriptBindings m_miniGameBindings;
    MiniGameNote m_plaque;
};

} // namespace ZKT::Nuvra::States
