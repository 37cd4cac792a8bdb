#include "framework/messagedispatcher.h"

#include "core/foundation/clock.h"

#include <gtest/gtest.h>

#include <functional>

namespace ZKT::Core {
namespace {

struct HandClock : TClock {
    uint32_t GetTime() const override { return now; }
    uint32_t now = 1000;
};

struct Receiver : Object {
    bool HandleMessage(const Telegram& telegram) override
    {
        received.push_back(telegram.GetMessage());
        onMessage(telegram);
        return true;
    }
    std::vector<uint32_t> received;
    std::function<void(const Telegram&)> onMessage = [](const Telegram&) {};
};

class MessageDispatcherTest : public testing::Test {
protected:
    using Messages = std::vector<uint32_t>;

    MessageDispatcherTest() { m_dispatcher.SetClock(m_clock); }

    void Send(int delay, uint32_t message) { m_dispatcher.Dispatch(delay, 0, m_receiver.GetId(), message); }

    const Messages& ReceivedAfter(uint32_t milliseconds)
    {
        m_clock->now += milliseconds;
        m_dispatcher.Update();
        return m_receiver.received;
    }

    std::shared_ptr<HandClock> m_clock = std::make_shared<HandClock>();
    MessageDispatcher m_dispatcher;
    Receiver m_receiver;
};

TEST_F(MessageDispatcherTest, DeliversAtOnceWithoutADelayAndOtherwiseAfterItInOrderOfTime)
{
    Send(200, 1);
    Send(100, 2);
    Send(0, 3);
    EXPECT_EQ(m_receiver.received, Messages{3});
    EXPECT_EQ(ReceivedAfter(100), Messages{3});
    EXPECT_EQ(ReceivedAfter(101), (Messages{3, 2, 1}));
}

TEST_F(MessageDispatcherTest, OrdersTelegramsDueTogetherBySenderAsUnsignedNumbers)
{
    m_dispatcher.Dispatch(100, kNoObjectId, m_receiver.GetId(), 1);
    m_dispatcher.Dispatch(100, 0, m_receiver.GetId(), 2);
    EXPECT_EQ(ReceivedAfter(200), (Messages{2, 1}));
}

TEST_F(MessageDispatcherTest, DropsARepeatEvenWithOtherTelegramsDueInBetween)
{
    Send(100, 1);
    Send(105, 2);
    Send(110, 3);
    Send(124, 1);
    Send(125, 1);
    EXPECT_EQ(ReceivedAfter(200), (Messages{1, 2, 3, 1}));
}

TEST_F(MessageDispatcherTest, RemovesOnlyTheEarliestOfANumber)
{
    Send(300, 1);
    Send(100, 1);
    m_dispatcher.RemoveMessage(1);
    EXPECT_EQ(ReceivedAfter(200), Messages{});
    EXPECT_EQ(ReceivedAfter(200), Messages{1});
}

TEST_F(MessageDispatcherTest, SurvivesAReceiverThatDiesOrClearsTheQueue)
{
    m_dispatcher.Dispatch(10, 0, Receiver().GetId(), 9);
    m_dispatcher.Dispatch(20, 0, m_receiver.GetId(), 1, 42);
    Send(30, 2);
    m_receiver.onMessage = [this](const Telegram& telegram) {
        m_dispatcher.Clear();
        EXPECT_EQ(std::any_cast<int>(telegram.GetExtraInfo()), 42);
    };
    EXPECT_EQ(ReceivedAfter(100), Messages{1});
}

} // namespace
} // namespace ZKT::Core
