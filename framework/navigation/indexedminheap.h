#pragma once

#include <span>
#include <vector>

namespace ZKT::Core::GraphNavigation {

/// A priority queue of node indices whose keys its user keeps, and may lower while a node is queued. Equal
/// keys never change places.
class IndexedMinHeap {
public:
    explicit IndexedMinHeap(std::span<const double> keys);

    bool IsEmpty() const { return m_heap.empty(); }
    void Insert(int node);
    int PopMin();
    /// Restores the order after the key of a queued node was lowered.
    void DecreaseKey(int node) { SiftUp(m_slots[node]); }

private:
    bool IsLess(size_t a, size_t b) const { return m_keys[m_heap[a]] < m_keys[m_heap[b]]; }
    void Swap(size_t a, size_t b);
    void SiftUp(size_t slot);
    void SiftDown(size_t slot);

    std::span<const double> m_keys;
    std::vector<int> m_heap;
    std::vector<size_t> m_slots; // where each queued node is in the heap
};

} // namespace ZKT::Core::GraphNavigation
