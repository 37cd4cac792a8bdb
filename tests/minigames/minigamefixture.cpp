#include "tests/minigames/minigamefixture.h"

#include "framework/display/text.h"

namespace ZKT::Test {

namespace {

constexpr const char* kRoom = "puzzleroom";

} // namespace

MiniGameFixture::MiniGameFixture()
{
    ReachMainMenu();
    RunLua("OpenPuzzleRoom()");
    WaitForState(kRoom);
}

void MiniGameFixture::WaitForSkip()
{
    const auto usable = [] {
        const Core::DisplayObject* const button = TryFind("skipThisMinigame");
        return button && button->GetAlpha() == 1;
    };
    if (!StepUntil(usable)) {
        throw std::runtime_error("The skip button does not appear");
    }
}

void MiniGameFixture::ClickSkip()
{
    WaitForSkip();
    ClickOn("skipThisMinigame");
}

bool MiniGameFixture::IsRewardOffered()
{
    return FindOfferedReward() != nullptr;
}

void MiniGameFixture::CollectReward()
{
    if (!StepUntil(IsRewardOffered)) {
        throw std::runtime_error("No reward is offered");
    }
    ClickOn(*FindOfferedReward());
}

void MiniGameFixture::FinishGame()
{
    WaitForState("minigame_complete");
    ClickOn("btn_continue");
    WaitForState(kRoom);
}

TString MiniGameFixture::EndingTitle()
{
    WaitForState("minigame_complete");
    return Find<Core::Text>("ending_title").GetLabel();
}

void MiniGameFixture::LeaveGame()
{
    ClickOn("btn_leave");
    WaitForState(kRoom);
}

void MiniGameFixture::PushCustomLevel(const TString& table)
{
    WriteAsset("level/minigames/custom.lua", "MiniGame.Level(" + table.Str() + ")");
    RunLua("ResetPuzzleProgress(); PushIntoTopNavLevel('level/minigames/custom.lua')");
    Settle();
}

} // namespace ZKT::Test
