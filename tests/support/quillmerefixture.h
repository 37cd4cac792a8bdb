#pragma once

#include "framework/display/stage.h"
#include "framework/states/basegamestate.h"
#include "game/shell/nuvragame.h"
#include "tests/support/engineharness.h"

#include <string>

namespace ZKT::Test {

/// The real game on its real content, started as the program starts it, over an empty data folder. Files
/// written with `WriteAsset` lie over the content, and `Restart` starts the game anew over the same data.
///
/// The helpers throw when they cannot do their job, which ends the test. A test also fails when the log holds
/// an error, a missing asset or a missing string at its end: one that provokes them calls `ClearLog`.
class QuillmereFixture : public TF50::Test::EngineTest {
protected:
    enum class Difficulty { Relaxed, Demanding };
    /// `Later` lets a test write the files that the game reads at start-up, before it calls `Start`.
    enum class Launch { Now, Later };

    /// With `checkRedrawsEvery`, every one of that many frames is drawn and compared with a whole drawing of
    /// it (`HarnessOptions::checkRedrawsEvery`).
    explicit QuillmereFixture(Launch launch = Launch::Now, int checkRedrawsEvery = 0);
    void TearDown() override;

    /// How often a test that plays draws a frame and compares it with its whole drawing: every `usual`
    /// frames, unless the environment variable NUVRA_REDRAW_EVERY gives another number; 0 draws none.
    static int RedrawCheckPeriod(int usual);

    static Nuvra::NuvraGame& Game() { return *Nuvra::NuvraGame::Instance(); }
    static Nuvra::UserProgressRecord& Progress() { return Game().GetProgress(); }

    // Getting somewhere.

    /// Clicks through the splash screen, gives that name if the game asks for one, and waits for the menu.
    void ReachMainMenu(const TString& playerName = "Wren");
    /// Stores the choice as the dialog would, without starting the story.
    void SetDifficulty(Difficulty difficulty);
    /// Makes that script's level the only one, and waits until it takes input.
    void OpenLevel(const TString& scriptPath);
    /// Stops the program as a kill does, leaving only what it had written, and starts it again.
    void Kill();

    // Waiting.

    /// Runs frames until the transitions are over and the current scene takes input.
    void Settle();
    /// Waits for the current scene to have that "name", or that script file name without ".lua", and settles.
    void WaitForState(const TString& name);
    static bool IsInState(const TString& name);
    /// Whether the transitions are over and the current scene takes input.
    static bool TakesInput();

    // Looking and clicking.

    /// The innermost scene of the top state, or that state itself.
    template <class T = Core::BaseGameState>
    static T& CurrentScene()
    {
        return Require(Core::ObjectCast<T>(Game().GetCurrentScene().get()), "the current scene");
    }

    /// The first object of that name in the current scene; null when there is none.
    static Core::DisplayObject* TryFind(const TString& name);

    template <class T = Core::DisplayObject>
    static T& Find(const TString& name)
    {
        return Require(Core::ObjectCast<T>(TryFind(name)), name);
    }

    /// Whether there is such an object, and neither it nor an ancestor is hidden.
    static bool IsShown(const TString& name);
    /// The reward that the current scene offers to be taken, such as a solved mini-game's; null when there is
    /// none.
    static const Core::DisplayObject* FindOfferedReward();
    /// The point of the screen over the solid point of the object that is nearest to its middle, or else over
    /// the middle of its bounds. In full screen the game's window may stand aside from the screen's left
    /// edge.
    static TPoint PointOn(const Core::DisplayObject& object);
    /// Clicks with the mouse, and settles.
    void ClickOn(const Core::DisplayObject& object);
    void ClickOn(const TString& name) { ClickOn(Find(name)); }
    /// Clicks every object of the search that is the current scene, while the search lasts.
    void ClickEverySearchObject(const TString& search);

    /// The names of the sounds that are playing, each followed by a blank.
    static TString Sounds();

    /// Draws a frame and saves it as "screenshots/NAME.png" beside the test program.
    void Photograph(const std::string& name);
    /// The lines of the log that tell of an error, a missing asset or a missing string.
    std::string LogProblems() const;
};

} // namespace ZKT::Test
