#include "tests/adventure/adventurefixture.h"

namespace ZKT::Test {
namespace {

constexpr const char* kTransitionScript = R"(
    local function Between(first, last)
        first.index, last.index = 0, 10
        first.tweens = { { type = "SimpleEase" } }
        return { keyframes = { first, last } }
    end
    TestFadeIn = Between({ alpha = 0 }, { alpha = 1 })
    TestFadeOut = Between({ alpha = 1 }, { alpha = 0 })
    TestZoomIn = Between({ label = "initPosition", scaleX = 0.1, scaleY = 0.1 },
                         { x = 0, y = 0, scaleX = 1, scaleY = 1 }))";

constexpr const char* kTransitionRecords = R"(
    local kFadeIn = { "FadeIn", "transitions.lua", "TestFadeIn" }
    local kFadeOut = { "FadeOut", "transitions.lua", "TestFadeOut" }
    local kZoomIn = { "ZoomIn", "transitions.lua", "TestZoomIn" }
)";

std::string Describe(const Core::StateMachine& stack)
{
    std::string text;
    for (const auto& level : stack.GetStatesOfKind<FreeNavigationLibrary::States::NavigationLevel>()) {
        const std::string scenes = level->GetSceneStack() ? Describe(*level->GetSceneStack()) : "";
        text += (text.empty() ? "" : " ") + level->GetOwnSceneName().Str();
        text += scenes.empty() ? "" : "(" + scenes + ")";
    }
    return text;
}

} // namespace

AdventureFixture::AdventureFixture()
    : GameFixture({.createGame = [this] { return std::make_unique<TestGame>(m_progress); }, .start = false})
{
    WriteAsset("transitions.lua", kTransitionScript);
    if (!Start()) {
        throw std::runtime_error("The game did not start.\n" + LogText());
    }
}

AdventureFixture::~AdventureFixture()
{
    Stop();
}

void AdventureFixture::WriteLevel(const std::string& path, const std::string& fields,
                                  const std::string& type) const
{
    WriteAsset(path, std::string(kTransitionRecords) + "MakeState{ type = '" + type + "', " + fields + " }");
}

void AdventureFixture::Settle()
{
    // A level takes an update to open its children, and each of those another to start.
    constexpr int kQuietFrames = 6;
    int quietFrames = 0;
    EXPECT_TRUE(StepUntil([&] {
        quietFrames = Game().IsInputBlocked() ? 0 : quietFrames + 1;
        return quietFrames > kQuietFrames;
    }));
}

void AdventureFixture::Navigate(const TString& luaText)
{
    RunLua(luaText);
    Settle();
}

std::string AdventureFixture::OpenLevels() const
{
    return Describe(Game().GetStateMachine());
}

} // namespace ZKT::Test
