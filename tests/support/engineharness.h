#pragma once

#include "core/foundation/color.h"
#include "core/foundation/enginemain.h"
#include "core/foundation/event.h"
#include "core/foundation/platform.h"
#include "core/foundation/tstring.h"
#include "core/render/images/image.h"
#include "tests/support/redrawcheck.h"
#include "tests/support/temporaryfolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace TF50 {
class TEngine;
} // namespace TF50

namespace TF50::Test {

struct HarnessOptions {
    /// False lets a test write files, or change the options, before it calls `Start`.
    bool start = true;
    /// Adds the built assets beside the test program, below those that the test writes.
    bool gameAssets = false;
    /// Runs before each start, once the settings have been cleared; a game stores its identity here.
    std::function<void()> configure;
    TEngineCallbacks callbacks;
    std::vector<TString> arguments;
    /// The mode to set before the init callback; nothing leaves that to the callback.
    std::optional<PixelSize> screen = PixelSize{1024, 768};
    /// Decides every random number that the engine makes up.
    uint32_t seed = 1;
    /// When positive, every one of this many frames is drawn as the game draws it, only where it differs from
    /// the last one drawn, and whole beside it: a pixel that differs fails the test. Frames that `Draw` draws
    /// are all compared.
    int checkRedrawsEvery = 0;
    /// Says where the game is, for a frame that the check finds wrong.
    std::function<std::string()> describePlace;
};

/// The real engine, off-screen, over a temporary folder. Time and sound stand still except in the steps
/// below, and background loads finish before each frame, so a test gives the same result on every run.
class EngineHarness {
public:
    /// The time that one frame takes.
    static constexpr uint32_t kFrameMs = 16;

    explicit EngineHarness(HarnessOptions options = {});
    ~EngineHarness();

    // Starting and stopping. The folders last as long as the harness.

    HarnessOptions& Options() { return m_options; }
    bool Start();
    void Stop();
    bool Restart();
    /// Whether the game has asked to quit; frames do nothing from then on.
    bool HasQuit() const;

    // Files and scripts.

    /// Holds "program" (with "assets" inside), "user", "common" and "desktop".
    const TemporaryFolder& Folder() const { return m_folder; }
    /// Writes a file that the engine then finds under that name, such as "scripts/menu.lua".
    void WriteAsset(const std::string& name, std::string_view content) const;
    /// Runs Lua text in the window-system script; an error fails the test.
    void RunLua(const TString& text) const;
    /// The value of a Lua expression as `tostring` gives it.
    TString Evaluate(const TString& expression) const;

    /// What has been logged since the start or the last `ClearLog`.
    std::string LogText() const;
    bool LogContains(std::string_view text) const;
    void ClearLog() const;

    // Time. Drawing in software is slow, so these skip the picture; the draw pass's tasks do run.

    void Step(int frames = 1);
    /// Runs frames until exactly this much time has passed.
    void StepTime(uint32_t milliseconds);
    /// Runs frames until the condition holds; false when it still does not after the time limit.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, uint32_t limitMs = 60'000);
    /// Lets time pass without a frame, as when the machine stalls.
    void AdvanceTime(uint32_t milliseconds);

    // Single events, which arrive at once and take no time. Points are in game pixels.

    void Send(const TEvent& event);
    void MouseMove(TPoint point);
    void MouseDown(TPoint point);
    void MouseUp(TPoint point);
    void KeyDown(int key, int modifiers = 0);
    void KeyUp(int key, int modifiers = 0);
    /// Presses and releases the Pause key, which stops the game's time or lets it run on.
    void PressPause();

    // Whole gestures, each followed by one frame.

    void Click(TPoint point);
    void Click(int x, int y) { Click({x, y}); }
    /// Moves in a straight line with the button held, one move and one frame for each of the steps.
    void Drag(TPoint from, TPoint to, int steps = 4);
    void PressKey(int key, int modifiers = 0);
    void Type(const TString& text);

    // The picture.

    /// Draws one frame as the game does, without moving time.
    void Draw();
    /// Draws one frame of the test's own, in 2D mode, on a cleared screen.
    void Draw2d(const std::function<void()>& draw, const TColor& background = {0, 0, 0, 1});
    /// The screen as it was last drawn. Reading it is slow: take one screenshot to look at many pixels.
    Image Screenshot() const;
    TColor32 Pixel(int x, int y) const;
    /// Writes the screen as it was last drawn to "screenshots/NAME.png" beside the test program.
    std::filesystem::path SaveScreenshot(const std::string& name) const;
    std::filesystem::path SaveImage(const std::string& name, const Image& image) const;

    /// Null unless frames are checked.
    const RedrawCheck* GetRedrawCheck() const { return m_redrawCheck.get(); }

private:
    void RunFrame(uint32_t milliseconds);
    /// Runs one frame's drawing, compared when frames are checked.
    void Compared(const std::function<void()>& frame);

    HarnessOptions m_options;
    TemporaryFolder m_folder;
    std::unique_ptr<TEngine> m_engine;
    std::unique_ptr<RedrawCheck> m_redrawCheck;
    int m_framesSinceCheck = 0;
};

/// The fixture of tests that need the engine. It shows the log when a test fails.
class EngineTest : public testing::Test, public EngineHarness {
protected:
    explicit EngineTest(HarnessOptions options = {}) : EngineHarness(std::move(options)) {}
    ~EngineTest() override;

    /// The object, or an exception that ends the test when there is none.
    template <class T>
    static T& Require(T* object, const TString& what)
    {
        if (!object) {
            throw std::runtime_error("Missing, or of another class: " + what.Str());
        }
        return *object;
    }
};

} // namespace TF50::Test
