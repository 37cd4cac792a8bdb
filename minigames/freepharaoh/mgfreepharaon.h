#pragma once

#include "minigames/common/rewardminigame.h"

#include <memory>

namespace ZKT::Nuvra::States::Minigames {

namespace FreePharaoh {
class Board;
}

/// The sliding pharaoh: blocks slide along their grooves until the pharaoh can be dragged out of the board.
/// Three configurations follow one another, and the player's record keeps how many are solved. The level
/// gives "mainContainer", and may give "gameMainContainer" for the board, which empties it.
class MGFreePharaon : public MiniGames::RewardMiniGame {
    TF50_CLASS(MGFreePharaon, RewardMiniGame);

public:
    static constexpr int kConfigurations = 3;
    static constexpr const char* kBoardScript = "level/minigames/freepharaoh/freepharaoh.lua";

    using RewardMiniGame::Update;

    MGFreePharaon();
    ~MGFreePharaon() override;

    /// Null until it is built, and when the game was solved before.
    FreePharaoh::Board* GetBoard() const { return m_board.get(); }
    int GetConfigIndex() const { return m_configIndex; }

    void PostChildrenInit(const TWindowStyle& style) override;
    void Update(Object& owner) override;
    TString GetStateType() const override { return {}; }
    bool OnMouseUp(const TPoint& point) override;
    /// The block in hand goes back where it lay.
    void OnMouseCancel() override;
    bool OnMouseMove(const TPoint& point) override;
    bool OnMouseLeave() override;
    bool OnKeyDown(int key, int modifiers) override;

    virtual void DestroyBoard();
    /// Back to the first configuration, behind a fade.
    virtual void RestartBoard();

protected:
    bool OnBoardPress(const TPoint& point) override;
    void CreateSkipButton() override;
    void OnRewardCollected() override;

private:
    /// The player has solved one more configuration, or skipped it; true when a next one is loaded.
    bool Advance();
    void OnSolved();
    TString GetSolvedCondition() const;

    Core::ObjectRef<Core::DisplayObjectContainer> m_mainContainer;
    std::unique_ptr<FreePharaoh::Board> m_board;
    int16_t m_configIndex = 0;
};

} // namespace ZKT::Nuvra::States::Minigames
