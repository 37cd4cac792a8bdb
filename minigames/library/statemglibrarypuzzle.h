#pragma once

#include "framework/objectref.h"
#include "minigames/common/rewardminigame.h"
#include "minigames/library/shelfrules.h"

#include <map>

namespace ZKT::LibraryPuzzle {

class LibraryPuzzleItem;

/// The library shelves: the player clicks two books to have them trade places, until every book stands in
/// its slot. That opens the case and uncovers the reward "rose_coin"; the scene ends once it is collected.
/// The shelf is built afresh on every visit, so a solved case can be put in order again; its reward, if not
/// yet taken, lies ready at once.
///
/// A trade plays "swapSound", and the shelf coming into order "onCompleteSound".
class StateMGLibraryPuzzle : public MiniGames::RewardMiniGame {
    TF50_CLASS(StateMGLibraryPuzzle, RewardMiniGame);

public:
    using RewardMiniGame::Update;

    static constexpr const char* kReward = "rose_coin";

    /// Books announce themselves as they are built, under the slots they stand in.
    void AddBook(LibraryPuzzleItem& book);

    void OnBookClicked(LibraryPuzzleItem& book);
    void OnBookHover(LibraryPuzzleItem& book);

    /// Null when no book stands there.
    LibraryPuzzleItem* GetBookInSlot(int slot) const;
    int CountBooks() const { return static_cast<int>(m_books.size()); }
    const BookPicker& GetPicker() const { return m_picker; }
    bool IsSolved() const override { return m_solved; }
    TString SolvedCondition() const;
    TString PickedCondition() const;

    void PostChildrenInit(const TWindowStyle& style) override;
    void Update(Object& owner) override;

protected:
    void CreateSkipButton() override;
    void OnRewardCollected() override;

private:
    void SwapSelectedBooks();
    void CheckSolved();
    void Finish();
    void ShowSolved();
    bool IsRewardTaken() const;

    std::map<int, Core::ObjectRef<LibraryPuzzleItem>> m_books;
    BookPicker m_picker;
    Core::ObjectRef<LibraryPuzzleItem> m_lastHovered;
    TString m_swapSound;
    TString m_onCompleteSound;
    bool m_finished = false;
    bool m_solved = false;
    bool m_solvedShown = false;
    bool m_finishRecorded = false;
};

} // namespace ZKT::LibraryPuzzle
