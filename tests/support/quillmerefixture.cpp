#include "tests/support/quillmerefixture.h"

#include "adventure/states/navigationlevel.h"
#include "app/startup.h"
#include "core/foundation/files/xmldocument.h"
#include "core/foundation/random.h"
#include "core/foundation/settings.h"
#include "core/platform/system.h"
#include "core/script/script.h"
#include "core/sound/sound.h"
#include "core/sound/soundinstance.h"
#include "core/sound/soundmanager.h"
#include "framework/wndgame.h"
#include "game/scenes/hidden/hogmanager.h"
#include "game/scenes/hidden/hogplane.h"
#include "game/scenes/hidden/nuvralevel.h"
#include "game/scenes/scene.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <sstream>

namespace ZKT::Test {

using FreeNavigationLibrary::States::NavigationLevel;

namespace {

constexpr TPoint kScreenMiddle{512, 384};
constexpr int kSolidAlpha = 200;
constexpr int kProbeStep = 3;
constexpr const char* kProblemWords[] = {"error",  "warning", "fail",   "missing",   "not found",
                                         "cannot", "can't",   "unable", "could not", "couldn't"};

/// The settings file has to be read before the engine has mounted the test's folders.
void Configure()
{
    tinyxml2::XMLDocument settings;
    settings.LoadFile((GetProgramPath().parent_path() / "assets/settings.xml").c_str());
    for (const TiXmlElement* setting : ChildElements(settings.RootElement())) {
        SetSetting(setting->Name(), setting->GetText());
    }
    Nuvra::SetGameIdentity();
}

/// The scene, the state that holds it, and the game's clock.
std::string DescribePlace()
{
    Nuvra::NuvraGame* const game = Nuvra::NuvraGame::Instance();
    if (!game) {
        return "with no game";
    }
    const auto scene = game->GetCurrentScene();
    const auto state = game->GetCurrentState();
    std::string place = scene ? "in \"" + scene->GetName().Str() + "\"" : "with no scene";
    if (state && state != scene) {
        place += " of \"" + state->GetName().Str() + "\"";
    }
    return place + " at " + std::to_string(TPlatform::GetTimer()) + " ms";
}

TF50::Test::HarnessOptions MakeOptions(bool start, int checkRedrawsEvery)
{
    TF50::Test::HarnessOptions options;
    options.start = start;
    options.checkRedrawsEvery = checkRedrawsEvery;
    options.describePlace = DescribePlace;
    options.gameAssets = true;
    options.configure = Configure;
    options.screen = std::nullopt;
    options.callbacks = Nuvra::MakeGameCallbacks();
    options.callbacks.init = [init = options.callbacks.init, seed = options.seed](TPlatform& platform) {
        if (!init(platform)) {
            return false;
        }
        Core::Game::Instance()->GetRandom().Seed(seed);
        return true;
    };
    return options;
}

} // namespace

QuillmereFixture::QuillmereFixture(Launch launch, int checkRedrawsEvery)
    : EngineTest(MakeOptions(launch == Launch::Now, checkRedrawsEvery))
{
}

int QuillmereFixture::RedrawCheckPeriod(int usual)
{
    const char* const period = std::getenv("NUVRA_REDRAW_EVERY");
    return period && *period ? std::atoi(period) : usual;
}

void QuillmereFixture::TearDown()
{
    EXPECT_EQ(LogProblems(), "");
}

void QuillmereFixture::ReachMainMenu(const TString& playerName)
{
    WaitForState("splash");
    Click(kScreenMiddle);
    if (!StepUntil([] { return IsInState("newplayer") || IsInState("mainmenu"); })) {
        throw std::runtime_error("The loading screen led nowhere");
    }
    Settle();
    if (IsInState("newplayer")) {
        Type(playerName);
        PressKey(Key::kEnter);
    }
    WaitForState("mainmenu");
}

void QuillmereFixture::SetDifficulty(Difficulty difficulty)
{
    RunLua(difficulty == Difficulty::Demanding ? "ChooseDifficulty(kDemanding)"
                                               : "ChooseDifficulty(kRelaxed)");
}

void QuillmereFixture::OpenLevel(const TString& scriptPath)
{
    Game().GameToSingleState("SwapToNavLevel", scriptPath);
    Settle();
}

void QuillmereFixture::Kill()
{
    namespace fs = std::filesystem;
    const fs::path data = Folder().Path("user");
    const fs::path kept = Folder().Path("kept");
    fs::remove_all(kept);
    fs::copy(data, kept, fs::copy_options::recursive);
    Stop();
    fs::remove_all(data);
    fs::rename(kept, data);
    if (!Start()) {
        throw std::runtime_error("The game does not start after a kill");
    }
}

void QuillmereFixture::Settle()
{
    if (!StepUntil([this] { return HasQuit() || TakesInput(); })) {
        throw std::runtime_error("The game does not take input again");
    }
}

bool QuillmereFixture::IsInState(const TString& name)
{
    const auto scene = Game().GetCurrentScene();
    const auto level = Core::StateCast<NavigationLevel>(scene);
    return scene && (scene->GetName() == name || (level && level->GetOwnSceneName() == name));
}

bool QuillmereFixture::TakesInput()
{
    const auto level = Core::StateCast<NavigationLevel>(Game().GetCurrentScene());
    return !Game().IsInputBlocked() && (!level || (level->HasStarted() && !level->HasPendingChildren()));
}

void QuillmereFixture::WaitForState(const TString& name)
{
    if (!StepUntil([&] { return IsInState(name); })) {
        throw std::runtime_error("The game did not come to " + name.Str());
    }
    Settle();
}

Core::DisplayObject* QuillmereFixture::TryFind(const TString& name)
{
    return CurrentScene().GetRootContainer().FindChildByName(name);
}

bool QuillmereFixture::IsShown(const TString& name)
{
    const Core::DisplayObject* const object = TryFind(name);
    return object && object->IsVisibleInHierarchy();
}

const Core::DisplayObject* QuillmereFixture::FindOfferedReward()
{
    const auto* const scene = Nuvra::States::Scene::CurrentInteractive();
    if (!scene) {
        return nullptr;
    }
    for (const auto& available : scene->GetAvailableItems()) {
        if (available.object->TakesInput()) {
            return available.object.Get();
        }
    }
    return nullptr;
}

TPoint QuillmereFixture::PointOn(const Core::DisplayObject& object)
{
    const Core::WndGame* const window = Core::WndGame::Find();
    const TPoint origin = window ? window->GetPosition() : TPoint{};
    const TRect bounds = object.GetGlobalBounds();
    const TPoint middle{(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
    if (object.HitTestGlobalPoint(middle, kSolidAlpha)) {
        return {origin.x + middle.x, origin.y + middle.y};
    }
    TPoint nearest = middle;
    int leastDistance = std::numeric_limits<int>::max();
    for (int y = bounds.top; y < bounds.bottom; y += kProbeStep) {
        for (int x = bounds.left; x < bounds.right; x += kProbeStep) {
            const int distance = (x - middle.x) * (x - middle.x) + (y - middle.y) * (y - middle.y);
            if (distance < leastDistance && object.HitTestGlobalPoint({x, y}, kSolidAlpha)) {
                nearest = {x, y};
                leastDistance = distance;
            }
        }
    }
    return {origin.x + nearest.x, origin.y + nearest.y};
}

void QuillmereFixture::ClickOn(const Core::DisplayObject& object)
{
    Click(PointOn(object));
    Settle();
}

void QuillmereFixture::ClickEverySearchObject(const TString& search)
{
    const auto& manager = *CurrentScene<Nuvra::States::NuvraLevel>().GetManager();
    std::vector<TString> names;
    for (const Nuvra::HOGPlane* object : manager.GetChildrenOfKind<Nuvra::HOGPlane>()) {
        if (object->TakesInput()) {
            names.push_back(object->GetName());
        }
    }
    // A click may end the search, and the objects with it, so each is looked up again.
    for (const TString& name : names) {
        if (const auto* object = manager.FindChildByName<Nuvra::HOGPlane>(name);
            object && IsInState(search)) {
            Click(object->GetGlobalBounds().Centre());
            Step(5);
        }
    }
}

TString QuillmereFixture::Sounds()
{
    TString names;
    for (const auto& instance : TSoundManager::Instance()->GetInstances()) {
        if (!instance->IsDonePlaying()) {
            names += instance->GetSound()->GetFileName() + " ";
        }
    }
    return names;
}

void QuillmereFixture::Photograph(const std::string& name)
{
    Draw();
    SaveScreenshot(name);
}

std::string QuillmereFixture::LogProblems() const
{
    std::istringstream log(LogText());
    std::string problems;
    for (std::string line; std::getline(log, line);) {
        const TString lowerCase = TString(line).ToLower();
        if (std::ranges::any_of(kProblemWords, [&](const char* word) { return lowerCase.Contains(word); })) {
            problems += line + '\n';
        }
    }
    return problems;
}

} // namespace ZKT::Test
