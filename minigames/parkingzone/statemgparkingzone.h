#pragma once

#include "minigames/common/rewardminigame.h"
#include "minigames/parkingzone/parkinglot.h"

#include <optional>
#include <vector>

namespace ZKT::ParkingZone {

class ParkingZoneBeetle;
class ParkingZoneHolder;
class ParkingZoneHolderGlow;

/// The parking zone: a click sends a beetle along a path to the free holder beside it, and every beetle at
/// home on the holder of its colour makes that holder glow. When all are home the reward appears.
///
/// Moves take about "velocityMoveBeetle" milliseconds, and after each the beetles that can move turn toward
/// where they would go, in about "velocityTurnBeetle".
class StateMGParkingZone : public MiniGames::RewardMiniGame {
    TF50_CLASS(StateMGParkingZone, RewardMiniGame);

public:
    using RewardMiniGame::Update;

    // The board's objects announce themselves as they are built, and get their numbers in the lot.

    int AddHolder(ParkingZoneHolder& holder, const TString& color, bool occupied);
    /// Reports a colour that no holder has.
    int FindHolderByColor(const TString& color, const Core::DisplayObject& asking) const;
    void AddPath(int origin, int destination);
    int AddBeetle(ParkingZoneBeetle& beetle, const TString& color, int holder);
    /// Every holder of the colour gets the glow.
    void AttachGlow(const TString& color, ParkingZoneHolderGlow& glow);

    void OnBeetleClicked(int beetle);
    const ParkingLot& GetLot() const { return m_lot; }
    /// Null when there is no such beetle, or no more.
    ParkingZoneBeetle* GetBeetle(int beetle) const;
    bool IsBusy() const { return m_move.has_value() || !m_turns.empty(); }
    bool IsSolved() const override { return m_solved; }

    void PostChildrenInit(const TWindowStyle& style) override;
    void Update(Object& owner) override;

protected:
    void CreateSkipButton() override;

private:
    struct Move {
        int beetle = 0;
        int target = 0;
        float timeMs = 0;
    };
    struct Turn {
        int beetle = 0;
        float timeMs = 0;
    };

    TString SolvedCondition() const;
    void OnSolved();
    void StepMove();
    void Arrive();
    /// True when the turn has ended.
    bool StepTurn(Turn& turn);
    void SetGlow(int holder, bool on);
    TVec2 GetHolderPosition(int holder) const;

    ParkingLot m_lot;
    std::vector<Core::ObjectRef<ParkingZoneHolder>> m_holders;
    std::vector<Core::ObjectRef<ParkingZoneHolderGlow>> m_glows; // by holder
    std::vector<Core::ObjectRef<ParkingZoneBeetle>> m_beetles;

    int m_moveTimeMs = 0;
    int m_turnTimeMs = 0;
    std::optional<Move> m_move;
    bool m_startWalking = true;
    std::vector<Turn> m_turns;
    std::optional<uint32_t> m_lastClockTime;
    float m_frameTimeMs = 0;
    bool m_solved = false;
};

} // namespace ZKT::ParkingZone
