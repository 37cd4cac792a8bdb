#include "minigames/library/statemglibrarypuzzle.h"

#include "adventure/interactions/item.h"
#include "core/script/windowstyle.h"
#include "game/shell/nuvragame.h"
#include "minigames/common/lookup.h"
#include "minigames/library/librarypuzzleitem.h"

#include <algorithm>
#include <vector>

namespace ZKT::LibraryPuzzle {

using MiniGames::ReportLevelFault;

void StateMGLibraryPuzzle::AddBook(LibraryPuzzleItem& book)
{
    auto& slot = m_books[book.GetActualId()];
    if (slot && slot != &book) {
        ReportLevelFault(book, TString::Format("it takes slot %d from another book", book.GetActualId()));
    }
    slot = book;
}

void StateMGLibraryPuzzle::OnBookClicked(LibraryPuzzleItem& book)
{
    if (m_solved) {
        return;
    }
    switch (m_picker.Choose(book.GetActualId())) {
    case BookPicker::Pick::First:
        book.Select();
        break;
    case BookPicker::Pick::Withdrawn:
        book.Deselect();
        break;
    case BookPicker::Pick::Second:
        book.Select();
        SwapSelectedBooks();
        break;
    }
}

void StateMGLibraryPuzzle::OnBookHover(LibraryPuzzleItem& book)
{
    if (book.IsSelected() || m_solved) {
        return;
    }
    LibraryPuzzleItem* const last = m_lastHovered.Get();
    if (last && last != &book && !last->IsSelected()) {
        last->SetGlow(false);
    }
    book.SetGlow(true);
    m_lastHovered = book;
}

LibraryPuzzleItem* StateMGLibraryPuzzle::GetBookInSlot(int slot) const
{
    const auto found = m_books.find(slot);
    return found == m_books.end() ? nullptr : found->second.Get();
}

TString StateMGLibraryPuzzle::SolvedCondition() const
{
    return GetSceneName() + "open_library_case";
}

TString StateMGLibraryPuzzle::PickedCondition() const
{
    return GetSceneName() + "open_library_case_picked";
}

void StateMGLibraryPuzzle::PostChildrenInit(const TWindowStyle& style)
{
    RewardMiniGame::PostChildrenInit(style);
    m_picker.Clear();
    m_lastHovered.Reset();
    m_solved = false;
    m_swapSound = style.GetString("swapSound");
    m_onCompleteSound = style.GetString("onCompleteSound");
    SetAvailableItemsEnabled(false);
    SetAvailableItemVisible(kReward, false);
    if (Nuvra::NuvraGame::Instance()->GetCondition(SolvedCondition())) {
        EnableAvailableItems();
    }
}

void StateMGLibraryPuzzle::Update(Object& owner)
{
    RewardMiniGame::Update(owner);
    if (m_finished) {
        Finish();
    }
    if (m_solved) {
        ShowSolved();
    }
    m_solvedShown = m_solved;
    CheckSolved();
}

void StateMGLibraryPuzzle::CreateSkipButton()
{
    AddSkipButton(FindSkipContainer(), [this] {
        PlaySkipSound();
        m_solved = true;
    });
}

void StateMGLibraryPuzzle::OnRewardCollected()
{
    m_finished = true;
}

void StateMGLibraryPuzzle::SwapSelectedBooks()
{
    const int first = m_picker.GetFirst().value_or(0);
    const int second = m_picker.GetSecond().value_or(0);
    m_picker.Clear();
    LibraryPuzzleItem* const a = GetBookInSlot(first);
    LibraryPuzzleItem* const b = GetBookInSlot(second);
    // A book outside the slots may be chosen, but then the pair is only let go.
    if (a && b && StandsInSlot(first) && StandsInSlot(second) &&
        MayTrade(a->IsSwapeable(), b->IsSwapeable())) {
        const TVec2 position = a->GetPosition();
        a->SetPosition(b->GetPosition());
        b->SetPosition(position);
        a->SetActualId(second);
        b->SetActualId(first);
        m_books[second] = *a;
        m_books[first] = *b;
        if (!m_swapSound.IsEmpty()) {
            PlayEffect(m_swapSound);
        }
    }
    for (LibraryPuzzleItem* const book : {a, b}) {
        if (book) {
            book->Deselect();
        }
    }
}

void StateMGLibraryPuzzle::CheckSolved()
{
    std::vector<ShelfPlace> places;
    for (int slot = 1; slot <= CountBooks(); ++slot) {
        if (!GetBookInSlot(slot)) {
            ReportLevelFault(*this, TString::Format("no book stands in slot %d", slot));
        }
    }
    for (const auto& [slot, book] : m_books) {
        if (book) {
            places.push_back({book->GetActualId(), book->GetOrderId()});
        }
    }
    m_solved = IsShelfInOrder(places);
}

void StateMGLibraryPuzzle::Finish()
{
    if (!std::exchange(m_finishRecorded, true)) {
        Nuvra::NuvraGame& game = *Nuvra::NuvraGame::Instance();
        game.AddCondition(PickedCondition());
        game.EraseCondition(SolvedCondition());
        CheckCallToActions();
    }
    // Refused while the reward is still flying to the inventory, so tried again at every update.
    CompleteScene();
}

void StateMGLibraryPuzzle::ShowSolved()
{
    if (!m_solvedShown) {
        OfferReward(SolvedCondition());
        if (!m_onCompleteSound.IsEmpty()) {
            PlayEffect(m_onCompleteSound);
        }
    }
    if (IsRewardTaken()) {
        m_finished = true;
    }
}

bool StateMGLibraryPuzzle::IsRewardTaken() const
{
    return std::ranges::all_of(GetAvailableItems(),
                               [](const auto& available) { return available.item->IsCollected(); });
}

} // namespace ZKT::LibraryPuzzle
