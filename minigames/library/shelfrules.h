#pragma once

#include <optional>
#include <span>

// The rules of the library shelves: the player picks two books, which trade their slots unless both are
// clasped to the shelf, and the shelf is in order when every book stands in the slot it belongs in.

namespace ZKT::LibraryPuzzle {

/// Where a book stands now, and where it belongs. Slots count from 1.
struct ShelfPlace {
    int actualId = 0;
    int orderId = 0;
};

/// A clasped book can still trade places with a free one, but two clasped books stay where they are.
bool MayTrade(bool firstSwapeable, bool secondSwapeable);

/// Only books in real slots take part in a trade.
bool StandsInSlot(int slot);

/// True for an empty shelf.
bool IsShelfInOrder(std::span<const ShelfPlace> places);

/// The two clicks that choose the books of a trade, by the slots they stand in. A second click on the first
/// book takes it back.
class BookPicker {
public:
    enum class Pick {
        First,     ///< The book is chosen, and waits for a partner.
        Withdrawn, ///< The first book was clicked again: nothing is chosen now.
        Second,    ///< The pair is complete; trade it, then `Clear`.
    };

    Pick Choose(int slot);
    void Clear();

    std::optional<int> GetFirst() const { return m_first; }
    std::optional<int> GetSecond() const { return m_second; }

private:
    std::optional<int> m_first;
    std::optional<int> m_second;
};

} // namespace ZKT::LibraryPuzzle
