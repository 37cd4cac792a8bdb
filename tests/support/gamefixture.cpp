#include "tests/support/gamefixture.h"

#include "core/script/windows/windowmanager.h"
#include "framework/settings.h"
#include "framework/states/statecache.h"
#include "framework/wndgame.h"

#include <filesystem>

namespace ZKT::Test {
namespace {

constexpr const char* kMainLoop = R"(
    function TestButton(image, description)
        local look = { bitmap = image }
        description.upState, description.overState, description.downState = look, look, look
        return ZktButton(description)
    end

    gClosedDialogs = 0
    OpenWindow(WndGame{ name = "mainwindow" })
    CommandLoop(function(message)
        if VerifyCloseState(message) then
            gClosedDialogs = gClosedDialogs + 1
        end
    end))";

} // namespace

GameFixture::GameFixture(GameOptions options)
    : EngineTest({.start = false, .gameAssets = options.gameAssets, .screen = std::nullopt}),
      m_gameOptions(std::move(options))
{
    const PixelSize screen = m_gameOptions.screen;
    WriteAsset("scripts/config.lua", TString::Format("width = %d; height = %d", screen.width, screen.height));
    std::filesystem::copy(NUVRA_FRAMEWORK_SCRIPTS, Folder().Path("program/assets/zkt"),
                          std::filesystem::copy_options::recursive);

    Options().callbacks.init = [this](TPlatform&) { return StartGame(); };
    Options().callbacks.shutdown = [this] { StopGame(); };
    if (m_gameOptions.start && !Start()) {
        throw std::runtime_error("The game did not start.\n" + LogText());
    }
}

GameFixture::~GameFixture()
{
    Stop();
}

void GameFixture::ClickOn(const Core::DisplayObject& object)
{
    const TRect bounds = object.GetGlobalBounds();
    const TPoint window = Core::WndGame::Find()->GetPosition();
    Click(window.x + bounds.left + bounds.Width() / 2, window.y + bounds.top + bounds.Height() / 2);
}

bool GameFixture::StartGame()
{
    Core::Settings& settings = Core::Settings::Create();
    settings.Load("scripts/config.lua");
    if (!settings.DisplayModeSwitchSucceeded()) {
        return false;
    }
    TWindowManager::Instance()->RegisterWindowType("WndGame", Core::WndGame::Create);
    m_game = m_gameOptions.createGame();
    return GetWindowScript()->DoLuaString(kMainLoop);
}

void GameFixture::StopGame()
{
    Core::StateCache::Destroy();
    m_game.reset();
    Core::Settings::Destroy();
    Core::Game::SetCheatMode(false);
}

} // namespace ZKT::Test
