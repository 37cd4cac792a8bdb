#pragma once

#include "core/script/binding.h"
#include "minigames/common/rewardminigame.h"
#include "minigames/pipes/pipeboard.h"

#include <map>

namespace ZKT::Pipes {

class Map;
class Pipe;

/// The pipes: the player lays pipes from the sources onto the board until they lead the water from the inlet
/// to the outlet. Then the clip "dirty_water" of the UI container plays, "erase_water" is added and the
/// reward appears; the scene ends once that is taken.
///
/// Scripts get "CheckPath", which shows the solved board if the pipes are connected, and "ShowPath", which
/// shows it anyway.
class StateMGPipes : public MiniGames::RewardMiniGame {
    TF50_CLASS(StateMGPipes, RewardMiniGame);

public:
    StateMGPipes();

    const PipeBoard& GetBoard() const { return m_board; }
    /// The pipes of that type that the board hands out.
    int GetPipeCount(int type) const;

    /// The board announces itself, before any source pipe.
    void SetMap(Map& map, PipeBoard board, std::map<int, int> pipeCounts);
    /// Gives a new copy its number.
    size_t AddPipe(int type);
    /// Takes back a copy that lies on no cell, newest first; false when the board keeps it.
    bool WithdrawPipe(const Pipe& pipe);
    /// Lays the pipe on the cell nearest to it, if that takes it; false when the pipe stays where it is.
    bool DropOnMap(Pipe& pipe);
    void CheckPath();
    void ShowPath();

    void PostChildrenInit(const TWindowStyle& style) override;

protected:
    void CreateSkipButton() override;

private:
    static constexpr const char* kSolvedCondition = "erase_water";

    PipeBoard m_board;
    Core::ObjectRef<Map> m_map;
    std::map<int, int> m_pipeCounts;
    TScriptBindings m_bindings;
};

} // namespace ZKT::Pipes
