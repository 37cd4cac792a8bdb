#pragma once

#include "core/script/binding.h"
#include "minigames/common/rewardminigame.h"

#include <memory>

namespace ZKT::Core {
class SimpleButton;
}

namespace ZKT::Nuvra::States::Minigames {

namespace ChineseChecker {
class Board;
}

/// Chinese checkers: a piece jumps over a neighbour into the empty hole beyond, and takes it. The board comes
/// from its own script; the level gives "mainContainer" to show it in, and may give "btnUndo", whose script
/// calls "UndoLastMovement". Solving it gives the scene's reward.
class MGChineseChecker : public MiniGames::RewardMiniGame {
    TF50_CLASS(MGChineseChecker, RewardMiniGame);

public:
    static constexpr const char* kSolvedCondition = "chineese_checkers_finished";
    static constexpr const char* kFolder = "level/minigames/chinesecheckers/";

    using RewardMiniGame::Update;

    MGChineseChecker();
    ~MGChineseChecker() override;

    /// Null until it is built, and when the game was solved before.
    ChineseChecker::Board* GetBoard() const { return m_board.get(); }

    void PostChildrenInit(const TWindowStyle& style) override;
    void Update(Object& owner) override;

    virtual void DestroyBoard();
    /// Starts again from the first position, behind a fade.
    virtual void RestartBoard();

protected:
    bool OnBoardPress(const TPoint& point) override;
    void CreateSkipButton() override;

private:
    void LoadPieceImages();
    void CreateBoard();
    void OnSolved();
    void Undo();

    Core::ObjectRef<Core::DisplayObjectContainer> m_mainContainer;
    Core::ObjectRef<Core::DisplayObjectContainer> m_piecesContainer;
    Core::ObjectRef<Core::SimpleButton> m_undoButton;
    Core::ObjectRef<Core::DisplayObjectContainer> m_selectionMarker;
    std::vector<std::shared_ptr<TTexture>> m_pieceImages;
    std::unique_ptr<ChineseChecker::Board> m_board;
    TScriptBindings m_bindings;
    bool m_solved = false; // so that a refused condition does not solve the board again at every update
};

} // namespace ZKT::Nuvra::States::Minigames
