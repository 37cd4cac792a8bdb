#pragma once

#include <cstdint>
#include <iterator>

namespace ZKT::Core {

class DisplayObject;
class DisplayObjectContainer;

/// A walk over a container's children that survives whatever the visited code does. Children that leave are
/// skipped, children that arrive (or move) meanwhile wait for the next walk, and if the container itself is
/// destroyed the walk ends.
///
///     for (DisplayObject& child : ChildIterator(container)) { child.Update(); }
///
/// It costs no allocation: the container knows the walks under way and corrects their positions.
class ChildIterator {
public:
    enum class Order { BottomUp, TopDown };

    explicit ChildIterator(const DisplayObjectContainer& container, Order order = Order::BottomUp);
    ChildIterator(const ChildIterator&) = delete;
    ChildIterator& operator=(const ChildIterator&) = delete;
    ~ChildIterator();

    /// Starts again and answers the first child, or null.
    DisplayObject* First();
    /// The next child; null at the end and thereafter.
    DisplayObject* Next();
    bool AtEnd() const { return m_atEnd; }
    bool IsContainerAlive() const { return m_container != nullptr; }

    /// What a range-for needs.
    struct Cursor {
        ChildIterator* walk;
        DisplayObject* child;

        DisplayObject& operator*() const { return *child; }
        void operator++() { child = walk->Next(); }
        bool operator==(std::default_sentinel_t) const { return child == nullptr; }
    };
    Cursor begin() { return {this, First()}; }
    std::default_sentinel_t end() const { return {}; }

private:
    friend class DisplayObjectContainer;

    void Rewind();

    const DisplayObjectContainer* m_container;
    ChildIterator* m_outerWalk;
    Order m_order;
    int m_boundary = 0; // the children below this index lie on one side of the walk
    uint64_t m_firstLateArrival = 0;
    bool m_atEnd = false;
};

} // namespace ZKT::Core
