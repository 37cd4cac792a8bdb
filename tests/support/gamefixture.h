#pragma once

#include "framework/display/stage.h"
#include "framework/states/basegamestate.h"
#include "framework/states/game.h"
#include "tests/support/engineharness.h"

#include <functional>
#include <memory>

namespace ZKT::Test {

/// A game object that adds nothing to the framework's.
class PlainGame : public Core::Game {
public:
    void SetUseCustomCursor(bool use) override { RecordCustomCursor(use); }
};

struct GameOptions {
    /// Makes the game object, and registers whatever classes and state types the test needs.
    std::function<std::unique_ptr<Core::Game>()> createGame = [] { return std::make_unique<PlainGame>(); };
    PixelSize screen{1024, 768};
    /// False lets a test write the files that the game reads at start-up, before it calls `Start`.
    bool start = true;
    /// Adds the built assets, below those that the test writes.
    bool gameAssets = false;
};

/// The engine with the settings, a game object, the real scripts of "zkt/", and the main window in its
/// command loop: each `Step` is one update of the game, and events reach the top state. `Restart` makes it
/// all anew over the same preferences.
///
/// Scripts also get "gClosedDialogs", a count, and `TestButton(image, table)`, a button with one picture.
class GameFixture : public TF50::Test::EngineTest {
protected:
    explicit GameFixture(GameOptions options = {});
    ~GameFixture() override;

    template <class T = Core::Game>
    T& GetGame() const
    {
        return static_cast<T&>(*m_game);
    }

    /// Builds a state from its table, given as Lua text, and pushes it.
    template <class T = Core::BaseGameState>
    T& PushState(const TString& table)
    {
        RunLua("gInsertScene = true; MakeState(" + table + ")");
        return CurrentState<T>();
    }

    // These throw, and so fail the test, when there is no such thing.

    template <class T = Core::BaseGameState>
    T& CurrentState() const
    {
        return Require(Core::ObjectCast<T>(m_game->GetCurrentState().get()), "the current state");
    }

    /// The object of that name in the current state.
    template <class T = Core::DisplayObject>
    T& Find(const TString& name) const
    {
        return Require(m_game->FindInCurrentState<T>(name), name);
    }

    /// Clicks the middle of an object's bounds.
    void ClickOn(const Core::DisplayObject& object);
    void ClickOn(const TString& name) { ClickOn(Find(name)); }

private:
    bool StartGame();
    void StopGame();

    GameOptions m_gameOptions;
    std::unique_ptr<Core::Game> m_game;
};

} // namespace ZKT::Test
