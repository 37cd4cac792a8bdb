#include "framework/event.h"

#include <gtest/gtest.h>

namespace ZKT::Core {
namespace {

struct Listener : Object {
    void Add(int amount) { total += amount; }
    void Double(int) { total *= 2; }
    void DestroyEvent(int) { event.reset(); }
    bool HasTotal() const { return total != 0; }

    int total = 0;
    std::unique_ptr<Event1<int>> event = std::make_unique<Event1<int>>();
};

TEST(Event, CallsEachHandlerOnceInOrder)
{
    Listener listener;
    Event1<int> event;
    event.Add(&listener, &Listener::Add);
    event.Add(&listener, &Listener::Double);
    event.Add(&listener, &Listener::Add);
    event.Invoke(3);
    EXPECT_EQ(listener.total, 6);

    event.Remove(&listener, &Listener::Double);
    event.Invoke(1);
    EXPECT_EQ(listener.total, 7);
}

TEST(Event, AnswersWithTheLastListenerThatStillExists)
{
    Event0<bool> query;
    EXPECT_FALSE(query.Invoke());
    Listener first;
    first.total = 1;
    auto last = std::make_unique<Listener>();
    query.Add(&first, &Listener::HasTotal);
    query.Add(last.get(), &Listener::HasTotal);
    EXPECT_FALSE(query.Invoke());
    last.reset();
    EXPECT_TRUE(query.Invoke());
}

TEST(Event, StopsWhenAHandlerDestroysIt)
{
    Listener listener;
    listener.event->Add(&listener, &Listener::DestroyEvent);
    listener.event->Add(&listener, &Listener::Add);
    listener.event->Invoke(1);
    EXPECT_EQ(listener.total, 0);
}

} // namespace
} // namespace ZKT::Core
