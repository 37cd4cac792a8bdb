#include "game/scenes/minigame/minigamestages.h"

#include "framework/display/stage.h"
#include "framework/states/game.h"
#include "framework/states/statecache.h"
#include "framework/utilities.h"
#include "game/scenes/minigame/stateminigame.h"

namespace ZKT::Nuvra::States {

namespace {

constexpr const char* kCloseFunction = "OnCompleteButtonOk";
constexpr Core::ObjectId kNoSender = 0;

StateMiniGame& AsMiniGame(Core::Object& owner)
{
    return static_cast<StateMiniGame&>(owner);
}

template <class Stage>
std::shared_ptr<Core::State> SharedStage()
{
    return Core::MakeState(Core::Create<Stage>, Core::Sharing::Shared);
}

void ReportScore(int32_t score)
{
    const auto screen = Core::Game::Instance()->GetCurrentState();
    if (!screen) {
        return;
    }
    if (const auto* receiver = screen->GetRootContainer().FindChildByName("tmlevel")) {
        screen->GetDispatcher().Dispatch(0, kNoSender, receiver->GetId(), StateMiniGame::kScore, score);
    }
}

} // namespace

void StateMiniGameReady::Enter(Object& owner)
{
    AsMiniGame(owner).Send(StateMiniGame::kStartPlay);
}

bool StateMiniGameReady::OnMessage(Object& owner, const Core::Telegram& telegram)
{
    if (telegram.GetMessage() != StateMiniGame::kStartPlay) {
        return false;
    }
    AsMiniGame(owner).m_stages.ChangeState(SharedStage<StateMiniGameNormal>());
    return true;
}

void StateMiniGameNormal::Enter(Object& owner)
{
    StateMiniGame& game = AsMiniGame(owner);
    game.OnGameStart();
    game.GetRootContainer().SetEnabled(true);
}

bool StateMiniGameNormal::OnMessage(Object& owner, const Core::Telegram& telegram)
{
    if (telegram.GetMessage() != StateMiniGame::kEndPlay) {
        return false;
    }
    AsMiniGame(owner).m_stages.ChangeState(SharedStage<StateMiniGameComplete>());
    return true;
}

void StateMiniGameComplete::Enter(Object& owner)
{
    StateMiniGame& game = AsMiniGame(owner);
    game.m_ending = true;
    game.ShowSkip();
    game.m_miniGameBindings.Bind(kCloseFunction,
                                 [&game] { game.Send(StateMiniGame::kCompleteScreenClosed); });
    Core::PushStateScript("scripts/stages/stageminigamecomplete.lua",
                          TString::Format("score = %d", game.GetScore()));
    game.PauseClock();
    game.GetRootContainer().SetEnabled(false);
}

bool StateMiniGameComplete::OnMessage(Object& owner, const Core::Telegram& telegram)
{
    if (telegram.GetMessage() != StateMiniGame::kCompleteScreenClosed) {
        return false;
    }
    StateMiniGame& game = AsMiniGame(owner);
    game.m_miniGameBindings.Unbind(kCloseFunction);
    Core::Game::Instance()->PopState();
    ReportScore(game.GetScore());
    return true;
}

} // namespace ZKT::Nuvra::States
