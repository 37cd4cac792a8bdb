#include "minigames/library/shelfrules.h"

#include <algorithm>

namespace ZKT::LibraryPuzzle {

bool MayTrade(bool firstSwapeable, bool secondSwapeable)
{
    return firstSwapeable || secondSwapeable;
}

bool StandsInSlot(int slot)
{
    return slot > 0;
}

bool IsShelfInOrder(std::span<const ShelfPlace> places)
{
    return std::ranges::all_of(places,
                               [](const ShelfPlace& place) { return place.actualId == place.orderId; });
}

BookPicker::Pick BookPicker::Choose(int slot)
{
    if (!m_first || m_second) {
        Clear();
        m_first = slot;
        return Pick::First;
    }
    if (*m_first == slot) {
        Clear();
        return Pick::Withdrawn;
    }
    m_second = slot;
    return Pick::Second;
}

void BookPicker::Clear()
{
    m_first.reset();
    m_second.reset();
}

} // namespace ZKT::LibraryPuzzle
