#include "tests/support/engineharness.h"

#include "core/foundation/assets/loader.h"
#include "core/foundation/engine.h"
#include "core/foundation/files/mount.h"
#include "core/foundation/log.h"
#include "core/foundation/settings.h"
#include "core/platform/system.h"
#include "core/render/images/pngcodec.h"
#include "core/render/renderer.h"
#include "core/script/script.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace TF50::Test {
namespace {

constexpr const char* kLogPath = "user/logfile.txt";

TFolders MakeFolders(const TemporaryFolder& root, bool gameAssets)
{
    TFolders folders{.program = root.Path("program"),
                     .assets = {root.Path("program/assets")},
                     .user = root.Path("user"),
                     .common = root.Path("common"),
                     .desktop = root.Path("desktop")};
    fs::create_directories(folders.assets.front());
    fs::create_directories(folders.desktop);
    if (gameAssets) {
        folders.program = GetProgramPath().parent_path();
        folders.assets.push_back(folders.program / "assets");
    }
    return folders;
}

TEngineCallbacks MakeCallbacks(const HarnessOptions& options)
{
    TEngineCallbacks callbacks = options.callbacks;
    callbacks.init = [screen = options.screen, init = callbacks.init](TPlatform& platform) {
        return (!screen || platform.SetDisplayMode(screen->width, screen->height, false)) && init(platform);
    };
    return callbacks;
}

/// The key that types a character, if there is one.
std::optional<int> KeyFor(char32_t character)
{
    if (character >= U'a' && character <= U'z') {
        return character - U'a' + U'A';
    }
    return character < Key::kDelete ? std::optional<int>(character) : std::nullopt;
}

} // namespace

EngineHarness::EngineHarness(HarnessOptions options) : m_options(std::move(options))
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (m_options.start && !Start()) {
        // Whatever the test does next would crash, and hide the reason.
        throw std::runtime_error("The engine did not start.\n" + LogText());
    }
}

EngineHarness::~EngineHarness()
{
    Stop();
}

bool EngineHarness::Start()
{
    Stop();
    SeedGuids(m_options.seed);
    // As the settings file gives it to the program; a test's own configuration may change it.
    SetSetting("encryptionkey", "a key for tests");
    if (m_options.configure) {
        m_options.configure();
    }
    TString error;
    std::optional<TCommandLine> commandLine = TCommandLine::Parse(m_options.arguments, error);
    if (!commandLine) {
        ADD_FAILURE() << error;
        return false;
    }
    commandLine->showErrorBoxes = false;

    m_engine = std::make_unique<TEngine>(MakeCallbacks(m_options));
    const bool started = m_engine->Start({.commandLine = *commandLine,
                                          .folders = MakeFolders(m_folder, m_options.gameAssets),
                                          .manualTime = true});
    if (!started) {
        Stop();
    } else if (m_options.checkRedrawsEvery > 0 && !m_redrawCheck) {
        m_redrawCheck = std::make_unique<RedrawCheck>(*this);
    }
    return started;
}

void EngineHarness::Stop()
{
    if (m_engine && m_redrawCheck) {
        m_redrawCheck->Detach();
    }
    m_engine.reset();
    ClearSettings();
}

bool EngineHarness::Restart()
{
    return Start();
}

bool EngineHarness::HasQuit() const
{
    return !m_engine || TPlatform::Instance()->GetExitCode().has_value();
}

void EngineHarness::WriteAsset(const std::string& name, std::string_view content) const
{
    m_folder.Put("program/assets/" + name, content);
    if (m_engine) {
        RefreshFileIndex();
    }
}

void EngineHarness::RunLua(const TString& text) const
{
    EXPECT_TRUE(GetWindowScript()->DoLuaString(text)) << text;
}

TString EngineHarness::Evaluate(const TString& expression) const
{
    RunLua(TString::Format("gEvaluated = nil; gEvaluated = tostring((%s))", expression));
    return GetWindowScript()->GetGlobalString("gEvaluated");
}

std::string EngineHarness::LogText() const
{
    return m_folder.Get(kLogPath);
}

bool EngineHarness::LogContains(std::string_view text) const
{
    return LogText().find(text) != std::string::npos;
}

void EngineHarness::ClearLog() const
{
    StartLog(m_folder.Path(kLogPath).string());
}

void EngineHarness::RunFrame(uint32_t milliseconds)
{
    TLoader::Instance()->WaitUntilIdle();
    m_engine->AdvanceTime(milliseconds);
    if (!m_redrawCheck || ++m_framesSinceCheck < m_options.checkRedrawsEvery) {
        m_engine->RunFrame(TEngine::Picture::Skip);
    } else {
        m_framesSinceCheck = 0;
        Compared([this] { m_engine->RunFrame(TEngine::Picture::Draw); });
    }
}

void EngineHarness::Compared(const std::function<void()>& frame)
{
    if (!m_redrawCheck) {
        frame();
        return;
    }
    m_redrawCheck->BeforeFrame();
    frame();
    m_redrawCheck->AfterFrame(m_options.describePlace ? m_options.describePlace() : "by the test");
}

void EngineHarness::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        RunFrame(kFrameMs);
    }
}

void EngineHarness::StepTime(uint32_t milliseconds)
{
    for (uint32_t passed = 0; passed < milliseconds; passed += kFrameMs) {
        RunFrame(std::min(kFrameMs, milliseconds - passed));
    }
}

bool EngineHarness::StepUntil(const std::function<bool()>& condition, uint32_t limitMs)
{
    for (uint32_t passed = 0; !condition(); passed += kFrameMs) {
        if (passed >= limitMs) {
            return false;
        }
        Step();
    }
    return true;
}

void EngineHarness::AdvanceTime(uint32_t milliseconds)
{
    m_engine->AdvanceTime(milliseconds);
}

void EngineHarness::Send(const TEvent& event)
{
    TPlatform::Instance()->PostEvent(event);
    m_engine->PumpEvents();
}

void EngineHarness::MouseMove(TPoint point)
{
    Send({.type = EventType::MouseMove, .point = point});
}

void EngineHarness::MouseDown(TPoint point)
{
    Send({.type = EventType::MouseDown, .point = point});
}

void EngineHarness::MouseUp(TPoint point)
{
    Send({.type = EventType::MouseUp, .point = point});
}

void EngineHarness::KeyDown(int key, int modifiers)
{
    Send({.type = EventType::KeyDown, .parameter = key, .modifiers = modifiers});
}

void EngineHarness::KeyUp(int key, int modifiers)
{
    Send({.type = EventType::KeyUp, .parameter = key, .modifiers = modifiers});
}

void EngineHarness::PressPause()
{
    KeyDown(Key::kPause);
    KeyUp(Key::kPause);
}

void EngineHarness::Click(TPoint point)
{
    MouseMove(point);
    MouseDown(point);
    MouseUp(point);
    Step();
}

void EngineHarness::Drag(TPoint from, TPoint to, int steps)
{
    MouseMove(from);
    MouseDown(from);
    for (int step = 1; step <= steps; ++step) {
        MouseMove({from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps});
        Step();
    }
    MouseUp(to);
    Step();
}

void EngineHarness::PressKey(int key, int modifiers)
{
    KeyDown(key, modifiers);
    KeyUp(key, modifiers);
    Step();
}

void EngineHarness::Type(const TString& text)
{
    for (const char32_t character : text.ToCodePoints()) {
        const std::optional<int> key = KeyFor(character);
        if (key) {
            KeyDown(*key);
        }
        Send({.type = EventType::Char, .parameter = static_cast<int32_t>(character)});
        if (key) {
            KeyUp(*key);
        }
    }
    Step();
}

void EngineHarness::Draw()
{
    TLoader::Instance()->WaitUntilIdle();
    Compared([this] { m_engine->DrawFrame(TEngine::Picture::Draw); });
}

void EngineHarness::Draw2d(const std::function<void()>& draw, const TColor& background)
{
    TLoader::Instance()->WaitUntilIdle();
    m_engine->DrawFrame(TEngine::Picture::Skip);
    TRenderer& renderer = TRenderer::Instance();
    ASSERT_TRUE(renderer.BeginDraw());
    renderer.FillRect(renderer.GetTargetRect(), background);
    {
        const Draw2dScope scope;
        draw();
    }
    renderer.EndDraw();
}

Image EngineHarness::Screenshot() const
{
    // A test may have sized the screen apart from the display mode.
    const TRect& size = TRenderer::Instance().GetTargetRect();
    Image image{.width = size.Width(), .height = size.Height()};
    const std::vector<uint32_t> screen = TRenderer::Instance().ReadScreen();
    image.pixels = std::vector<TColor32>(screen.begin(), screen.end());
    EXPECT_EQ(image.pixels.size(), static_cast<size_t>(image.width * image.height));
    return image;
}

TColor32 EngineHarness::Pixel(int x, int y) const
{
    const TDisplayMode mode = TPlatform::Instance()->GetDisplayMode();
    if (x < 0 || y < 0 || x >= mode.width || y >= mode.height) {
        ADD_FAILURE() << "The pixel " << x << ", " << y << " is off the screen.";
        return {};
    }
    return TColor32(TRenderer::Instance().ReadScreen().at((static_cast<size_t>(y) * mode.width) + x));
}

fs::path EngineHarness::SaveScreenshot(const std::string& name) const
{
    return SaveImage(name, Screenshot());
}

fs::path EngineHarness::SaveImage(const std::string& name, const Image& image) const
{
    EXPECT_TRUE(PngSave("desktop:screenshot.png", image.View()));
    fs::path path = GetProgramPath().parent_path() / "screenshots" / (name + ".png");
    fs::create_directories(path.parent_path());
    fs::copy_file(m_folder.Path("desktop/screenshot.png"), path, fs::copy_options::overwrite_existing);
    return path;
}

EngineTest::~EngineTest()
{
    if (HasFailure()) {
        std::cerr << "The engine's log:\n" << LogText();
    }
}

} // namespace TF50::Test
