#include "minigames/parkingzone/statemgparkingzone.h"

#include "core/foundation/clock.h"
#include "core/script/windowstyle.h"
#include "game/shell/nuvragame.h"
#include "minigames/common/lookup.h"
#include "minigames/parkingzone/parkingzonepieces.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ZKT::ParkingZone {

using MiniGames::ReportLevelFault;

namespace {

constexpr const char* kHomeSound = "audio/fx/fx_core_popup_hurry_up.ogg";
constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;

/// The share of a motion that `elapsedMs` of a `durationMs` have covered; a motion without a duration is
/// over.
float Progress(float elapsedMs, int durationMs)
{
    return durationMs > 0 ? elapsedMs / static_cast<float>(durationMs) : 1.0f;
}

} // namespace

int StateMGParkingZone::AddHolder(ParkingZoneHolder& holder, const TString& color, bool occupied)
{
    m_holders.emplace_back(holder);
    m_glows.emplace_back();
    return m_lot.AddHolder(color, occupied);
}

int StateMGParkingZone::FindHolderByColor(const TString& color, const Core::DisplayObject& asking) const
{
    const int holder = m_lot.FindHolderByColor(color);
    if (holder == ParkingLot::kNone) {
        ReportLevelFault(asking, TString::Format("no holder before it has the colour \"%s\"", color));
    }
    return holder;
}

void StateMGParkingZone::AddPath(int origin, int destination)
{
    m_lot.AddPath(origin, destination);
}

int StateMGParkingZone::AddBeetle(ParkingZoneBeetle& beetle, const TString& color, int holder)
{
    m_beetles.emplace_back(beetle);
    return m_lot.AddBeetle(color, holder);
}

void StateMGParkingZone::AttachGlow(const TString& color, ParkingZoneHolderGlow& glow)
{
    bool attached = false;
    for (int holder = 0; holder < m_lot.CountHolders(); ++holder) {
        if (m_lot.GetColor(holder) == color) {
            m_glows[holder] = glow;
            attached = true;
        }
    }
    if (!attached) {
        ReportLevelFault(glow, TString::Format("no holder before it has the colour \"%s\"", color));
    }
}

void StateMGParkingZone::OnBeetleClicked(int beetle)
{
    if (m_solved || IsBusy()) {
        return;
    }
    const int target = m_lot.FindFreeNeighbour(m_lot.GetHolderOf(beetle));
    if (target != ParkingLot::kNone) {
        m_move = Move{beetle, target};
    }
}

void StateMGParkingZone::PostChildrenInit(const TWindowStyle& style)
{
    RewardMiniGame::PostChildrenInit(style);
    m_moveTimeMs = style.GetInt("velocityMoveBeetle");
    m_turnTimeMs = style.GetInt("velocityTurnBeetle");
    SetAvailableItemsEnabled(false);
    if (Nuvra::NuvraGame::Instance()->GetCondition(SolvedCondition())) {
        EnableAvailableItems();
    }
}

void StateMGParkingZone::Update(Object& owner)
{
    RewardMiniGame::Update(owner);
    if (!m_solved && m_lot.IsSolved()) {
        OnSolved();
    }
    const uint32_t now = GetClock()->GetTime();
    m_frameTimeMs = m_lastClockTime ? static_cast<float>(now - *m_lastClockTime) : 0.0f;
    m_lastClockTime = now;
    if (m_solved) {
        return;
    }
    if (m_move) {
        StepMove();
    }
    std::erase_if(m_turns, [this](Turn& turn) { return StepTurn(turn); });
}

void StateMGParkingZone::CreateSkipButton()
{
    AddSkipButton(FindSkipContainer(), [this] {
        PlaySkipSound();
        OnSolved();
    });
}

TString StateMGParkingZone::SolvedCondition() const
{
    return GetSceneName() + "finish_parking";
}

void StateMGParkingZone::OnSolved()
{
    m_solved = true;
    OfferReward(SolvedCondition());
}

void StateMGParkingZone::StepMove()
{
    ParkingZoneBeetle* const beetle = GetBeetle(m_move->beetle);
    if (!beetle) {
        m_move.reset();
        return;
    }
    if (std::exchange(m_startWalking, false)) {
        beetle->Walk(true);
    }
    const TVec2 from = beetle->GetPosition();
    const TVec2 to = GetHolderPosition(m_move->target);
    if (from == to) {
        Arrive();
        return;
    }
    // Each step covers a growing share of what is left, so the beetle sets off slowly and hurries on.
    m_move->timeMs += m_frameTimeMs;
    const float share = Progress(m_move->timeMs, m_moveTimeMs);
    beetle->SetPosition(share >= 1 ? to : from + (to - from) * share);
}

void StateMGParkingZone::Arrive()
{
    const Move move = *std::exchange(m_move, std::nullopt);
    m_startWalking = true;
    if (ParkingZoneBeetle* const beetle = GetBeetle(move.beetle)) {
        beetle->Walk(false);
    }
    SetGlow(m_lot.GetHolderOf(move.beetle), false);
    m_lot.Move(move.beetle, move.target);
    const bool home = m_lot.IsHome(move.beetle);
    SetGlow(move.target, home);
    if (home) {
        PlayEffect(kHomeSound);
    }
    for (int beetle = 0; beetle < m_lot.CountBeetles(); ++beetle) {
        if (m_lot.HasFreeNeighbour(m_lot.GetHolderOf(beetle))) {
            m_turns.push_back({beetle});
        }
    }
}

bool StateMGParkingZone::StepTurn(Turn& turn)
{
    ParkingZoneBeetle* const beetle = GetBeetle(turn.beetle);
    const int holder = m_lot.GetHolderOf(turn.beetle);
    const int next = m_lot.FindFreeNeighbour(holder);
    if (!beetle || next == ParkingLot::kNone) {
        return true;
    }
    const TVec2 way = GetHolderPosition(next) - GetHolderPosition(holder);
    const float target = std::atan2(way.y, way.x) * kDegreesPerRadian;
    const float rotation = beetle->GetRotation();
    if (std::floor(rotation + 0.5f) == std::floor(target + 0.5f)) {
        return true;
    }
    // The angle that the matrix gives back for a half turn may lie on the other side of it, so the turn ends
    // by its time.
    turn.timeMs += m_frameTimeMs;
    const float share = Progress(turn.timeMs, m_turnTimeMs);
    beetle->SetRotation(share >= 1 ? target : rotation + (target - rotation) * share);
    return share >= 1;
}

void StateMGParkingZone::SetGlow(int holder, bool on)
{
    if (holder >= 0 && holder < static_cast<int>(m_glows.size()) && m_glows[holder]) {
        m_glows[holder]->SetGlow(on);
    }
}

ParkingZoneBeetle* StateMGParkingZone::GetBeetle(int beetle) const
{
    return beetle >= 0 && beetle < static_cast<int>(m_beetles.size()) ? m_beetles[beetle].Get() : nullptr;
}

TVec2 StateMGParkingZone::GetHolderPosition(int holder) const
{
    if (holder < 0 || holder >= static_cast<int>(m_holders.size()) || !m_holders[holder]) {
        return {};
    }
    return m_holders[holder]->GetPosition();
}

} // namespace ZKT::ParkingZone
