#include "framework/states/statemachine.h"

#include "framework/states/statecache.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>

namespace ZKT::Core {
namespace {

struct Owner : Object {
    std::string calls;
};

/// Tells its owner of every call, as "name.call" and the status, and can act inside one.
class TracedState : public State {
    TF50_CLASS(TracedState, State);

public:
    using State::Update;

    void Enter(Object& owner) override { Trace(owner, "enter"); }
    void Update(Object& owner) override { Trace(owner, "update"); }
    void Exit(Object& owner) override { Trace(owner, "exit"); }
    void Pause(Object& owner) override { Trace(owner, "pause"); }
    void Resume(Object& owner) override { Trace(owner, "resume"); }

    std::map<std::string, std::function<void()>> during;

private:
    void Trace(Object& owner, const std::string& call)
    {
        if (const auto action = std::exchange(during[call], nullptr)) {
            action();
        }
        const int status = static_cast<int>(GetStatus());
        static_cast<Owner&>(owner).calls += GetName().Str() + "." + call + std::to_string(status) + " ";
    }
};

std::shared_ptr<TracedState> Traced(const char* name)
{
    auto state = std::make_shared<TracedState>();
    state->SetName(name);
    return state;
}

class StateStack : public testing::Test {
protected:
    std::string TakeCalls() { return std::exchange(m_owner.calls, {}); }
    TracedState& Top() const { return *StateCast<TracedState>(m_machine->GetCurrentState()); }

    Owner m_owner;
    std::unique_ptr<StateMachine> m_machine = std::make_unique<StateMachine>(m_owner);
};

TEST_F(StateStack, TellsEachStateWhyItComesAndGoes)
{
    m_machine->PopState();
    m_machine->Update();
    m_machine->ChangeState(Traced("a"));
    m_machine->PushState(nullptr);
    m_machine->ChangeState(nullptr);
    m_machine->PushState(Traced("b"));
    m_machine->Update();
    EXPECT_EQ(TakeCalls(), "a.enter2 a.pause2 b.enter1 b.update1 ");

    m_machine->ChangeState(Traced("c"));
    EXPECT_EQ(m_machine->GetPreviousState()->GetName(), "a");
    m_machine->PopState();
    EXPECT_EQ(TakeCalls(), "b.exit2 c.enter2 c.exit3 a.resume2 ");

    m_machine->PushState(Traced("d"));
    m_machine->PopAllStates();
    EXPECT_EQ(TakeCalls(), "a.pause2 d.enter1 d.exit3 a.exit3 ");
    EXPECT_TRUE(m_machine->IsInState(nullptr));
}

TEST_F(StateStack, AStateOutlivesTheCallInWhichItCloses)
{
    m_machine->PushState(Traced("a"));
    const std::weak_ptr weak = m_machine->GetCurrentState();
    Top().during["update"] = [&] {
        Top().Close();
        EXPECT_FALSE(weak.expired());
    };
    m_machine->Update();
    EXPECT_TRUE(weak.expired());
}

TEST_F(StateStack, AnExitMayPushAStateOrDestroyTheMachine)
{
    m_machine->PushState(Traced("a"));
    m_machine->PushState(Traced("b"));
    Top().during["exit"] = [&] { m_machine->PushState(Traced("c")); };
    TakeCalls();
    m_machine->PopState();
    EXPECT_EQ(TakeCalls(), "b.pause3 c.enter1 b.exit3 ");
    EXPECT_EQ(m_machine->GetPreviousState()->GetName(), "a");

    Top().during["exit"] = [&] { m_machine.reset(); };
    m_machine->PopAllStates();
    EXPECT_EQ(TakeCalls(), "c.exit3 ");
}

TEST_F(StateStack, ClosingWithoutAMachineDoesNothing)
{
    const auto state = Traced("a");
    state->Close();
    m_machine->PushState(state);
    m_machine.reset();
    state->Close();
    EXPECT_EQ(TakeCalls(), "a.enter1 ");
}

TEST(StateCache, SharesOneStateOfAClassUntilItIsDestroyed)
{
    const std::weak_ptr shared = MakeState(Create<TracedState>, Sharing::Shared);
    ASSERT_FALSE(shared.expired());
    EXPECT_EQ(MakeState(Create<TracedState>, Sharing::Shared), shared.lock());
    EXPECT_NE(MakeState(Create<TracedState>, Sharing::New), shared.lock());
    EXPECT_FALSE(MakeState(Create<Owner>, Sharing::Shared));
    StateCache::Destroy();
    EXPECT_TRUE(shared.expired());
}

} // namespace
} // namespace ZKT::Core
