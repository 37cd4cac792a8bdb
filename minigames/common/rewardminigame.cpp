#include "minigames/common/rewardminigame.h"

#include "core/script/windowstyle.h"
#include "game/shell/nuvragame.h"

#include <algorithm>
#include <utility>

namespace ZKT::MiniGames {

using FreeNavigationLibrary::States::LevelEvent;
using Nuvra::NuvraGame;

namespace {

bool Holds(const Core::DisplayObject& holder, const Core::DisplayObject* object)
{
    for (; object; object = object->GetParent()) {
        if (object == &holder) {
            return true;
        }
    }
    return false;
}

} // namespace

void RewardMiniGame::PostChildrenInit(const TWindowStyle& style)
{
    StateMiniGame::PostChildrenInit(style);
    m_actionWhenEnded = style.GetString("actionWhenEnded");
    // The levels lay the reward over the board. On show before it is earned it would cover pieces that are
    // still to be played, give the ending away, and keep a skip from completing the scene.
    for (const auto& available : GetAvailableItems()) {
        available.object->SetVisible(false);
    }
}

void RewardMiniGame::Enter(Object& owner)
{
    StateMiniGame::Enter(owner);
    SetAction(
        [this](InteractiveLevel&, LevelEvent) {
            NuvraGame::Instance()->AddCondition(TakenMark());
            OnRewardCollected();
        },
        LevelEvent::AllItemsFound);
}

void RewardMiniGame::CheckCompleted()
{
    // Some games count themselves solved while their reward still waits, and end once it is taken.
    NuvraGame& game = *NuvraGame::Instance();
    if (m_actionWhenEnded.IsEmpty() || !game.GetCondition(WaitingMark()) || game.GetCondition(TakenMark())) {
        StateMiniGame::CheckCompleted();
        return;
    }
    m_handingOver = true;
    // What the game's ending would keep of a skip, which that ending no longer shows.
    SetActionOnComplete(
        (game.GetCondition(SkippedMark()) ? TString("MiniGame.KeepEnding('skipped') ") : TString()) +
        m_actionWhenEnded);
}

void RewardMiniGame::Update(Object& owner)
{
    StateMiniGame::Update(owner);
    if (m_handingOver) {
        HandOverWaitingReward();
    }
    // Whichever way a game uncovers its reward, and even when it does so on being entered again; once it is
    // taken, the words that the game began with come back.
    const bool waiting = AnyAvailableItemVisible();
    if (waiting == m_rewardWaiting) {
        return;
    }
    m_rewardWaiting = waiting;
    if (waiting) {
        NoteWaitingReward();
        GetPlaque().Hold("minigame_take_reward");
    } else {
        GetPlaque().Release();
    }
}

void RewardMiniGame::OfferReward(const TString& condition)
{
    Nuvra::NuvraGame::Instance()->AddCondition(condition);
    EnableAvailableItems();
    NoteWaitingReward();
    CheckCallToActions();
}

void RewardMiniGame::Exit(Object& owner)
{
    // A game that shows its reward otherwise than by `OfferReward`, in the update in which the program is
    // quit, has not noted it yet.
    if (AnyAvailableItemVisible()) {
        NoteWaitingReward();
    }
    StateMiniGame::Exit(owner);
}

void RewardMiniGame::NoteWaitingReward()
{
    NuvraGame& game = *NuvraGame::Instance();
    game.AddCondition(WaitingMark());
    if (WasSkipped()) {
        game.AddCondition(SkippedMark());
    }
}

TString RewardMiniGame::WaitingMark() const
{
    return GetSceneCondition() + "@reward_waiting";
}

TString RewardMiniGame::TakenMark() const
{
    return GetSceneCondition() + "@reward_taken";
}

TString RewardMiniGame::SkippedMark() const
{
    return GetSceneCondition() + "@reward_waiting_skipped";
}

void RewardMiniGame::HandOverWaitingReward()
{
    if (!std::exchange(m_handOverBegun, true) && !AnyAvailableItemVisible()) {
        EnableAvailableItems();
    }
    // Until it is on its way to the inventory.
    if (!AnyAvailableItemVisible()) {
        m_handingOver = false;
        return;
    }
    // Nothing of the new board shows, nor what the player could press on it.
    if (Core::DisplayObjectContainer* const controls = GetUIContainer()) {
        controls->SetVisible(false);
    }
    const auto items = GetAvailableItems();
    if (Core::DisplayObjectContainer* const main = GetMainContainer()) {
        for (const auto& child : main->GetChildren()) {
            child->SetVisible(std::ranges::any_of(
                items, [&](const auto& available) { return Holds(*child, available.object.Get()); }));
        }
    }
    // Refused until play has begun.
    TakeOfferedItems();
}

void RewardMiniGame::OnRewardCollected()
{
    KeepCompleting();
}

} // namespace ZKT::MiniGames
