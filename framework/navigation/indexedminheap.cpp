#include "framework/navigation/indexedminheap.h"

#include <utility>

namespace ZKT::Core::GraphNavigation {
namespace {

size_t ParentOf(size_t slot)
{
    return (slot - 1) / 2;
}

size_t FirstChildOf(size_t slot)
{
    return 2 * slot + 1;
}

} // namespace

IndexedMinHeap::IndexedMinHeap(std::span<const double> keys) : m_keys(keys), m_slots(keys.size()) {}

void IndexedMinHeap::Insert(int node)
{
    m_slots[node] = m_heap.size();
    m_heap.push_back(node);
    SiftUp(m_slots[node]);
}

int IndexedMinHeap::PopMin()
{
    const int least = m_heap.front();
    Swap(0, m_heap.size() - 1);
    m_heap.pop_back();
    SiftDown(0);
    return least;
}

void IndexedMinHeap::Swap(size_t a, size_t b)
{
    std::swap(m_heap[a], m_heap[b]);
    m_slots[m_heap[a]] = a;
    m_slots[m_heap[b]] = b;
}

void IndexedMinHeap::SiftUp(size_t slot)
{
    while (slot > 0 && IsLess(slot, ParentOf(slot))) {
        Swap(slot, ParentOf(slot));
        slot = ParentOf(slot);
    }
}

void IndexedMinHeap::SiftDown(size_t slot)
{
    while (FirstChildOf(slot) < m_heap.size()) {
        size_t child = FirstChildOf(slot);
        if (child + 1 < m_heap.size() && IsLess(child + 1, child)) {
            ++child;
        }
        if (!IsLess(child, slot)) {
            return;
        }
        Swap(child, slot);
        slot = child;
    }
}

} // namespace ZKT::Core::GraphNavigation
