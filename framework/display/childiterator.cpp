#include "framework/display/childiterator.h"

#include "framework/display/displayobjectcontainer.h"

#include <utility>

namespace ZKT::Core {

ChildIterator::ChildIterator(const DisplayObjectContainer& container, Order order)
    : m_container(&container), m_outerWalk(std::exchange(container.m_innermostWalk, this)), m_order(order)
{
    Rewind();
}

ChildIterator::~ChildIterator()
{
    if (!m_container) {
        return;
    }
    ChildIterator** link = &m_container->m_innermostWalk;
    while (*link != this) {
        link = &(*link)->m_outerWalk;
    }
    *link = m_outerWalk;
}

DisplayObject* ChildIterator::First()
{
    Rewind();
    return Next();
}

DisplayObject* ChildIterator::Next()
{
    const bool upwards = m_order == Order::BottomUp;
    while (!m_atEnd && m_container && m_boundary != (upwards ? m_container->GetNumChildren() : 0)) {
        DisplayObject* const child = m_container->m_children[upwards ? m_boundary++ : --m_boundary].get();
        if (child->m_arrival < m_firstLateArrival) {
            return child;
        }
    }
    m_atEnd = true;
    return nullptr;
}

void ChildIterator::Rewind()
{
    if (m_container) {
        m_boundary = m_order == Order::BottomUp ? 0 : m_container->GetNumChildren();
        m_firstLateArrival = m_container->m_arrivals;
        m_atEnd = false;
    }
}

} // namespace ZKT::Core
