#include "framework/display/stage.h"
#include "tests/framework/display/probe.h"

#include <gtest/gtest.h>

namespace ZKT::Core {
namespace {

/// A stage holding "box", which holds "a", "b" and "c".
class ContainerTest : public testing::Test {
protected:
    ContainerTest() { m_log.clear(); }

    Probe& Add(DisplayObjectContainer& parent, const char* name)
    {
        return parent.EmplaceChild<Probe>(name, m_log);
    }
    std::string TakeLog() { return std::exchange(m_log, {}); }

    std::string Order() const
    {
        std::string names;
        for (const auto& child : m_box.GetChildren()) {
            names += child->GetName().Str();
        }
        return names;
    }

    std::string m_log;
    Stage m_stage;
    Probe& m_box = Add(m_stage, "box");
    Probe& m_a = Add(m_box, "a");
    Probe& m_b = Add(m_box, "b");
    Probe& m_c = Add(m_box, "c");
};

TEST_F(ContainerTest, TellsASubtreeWhenItJoinsAndLeavesTheStageButNotWhenItIsDestroyed)
{
    auto detached = m_stage.RemoveChild(m_box);
    EXPECT_EQ(TakeLog(), "box.unstaged a.unstaged b.unstaged c.unstaged box.removed ");
    EXPECT_EQ(m_a.GetStage(), nullptr);
    EXPECT_EQ(m_stage.RemoveChild(m_a), nullptr);

    m_stage.AddChild(std::move(detached));
    EXPECT_EQ(TakeLog(), "box.added box.staged a.staged b.staged c.staged ");
    EXPECT_EQ(m_a.GetTopLevelObject(), &m_box);

    m_stage.RemoveAllChildren();
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(ContainerTest, AChildMadeOnJoiningTheStageHearsOfItOnce)
{
    auto late = std::make_unique<Probe>("late", m_log);
    late->On("staged", [this, parent = late.get()] { Add(*parent, "inner"); });
    m_stage.AddChild(std::move(late));
    EXPECT_EQ(TakeLog(), "late.added late.staged inner.added inner.staged ");
}

TEST_F(ContainerTest, AdoptingMovesAChildWithinOrBetweenContainers)
{
    m_box.Adopt(m_a);
    EXPECT_EQ(Order(), "bca");
    EXPECT_EQ(TakeLog(), "a.unstaged a.removed a.added a.staged ");
    m_box.AdoptAt(m_c, 0);
    EXPECT_EQ(Order(), "cba");
    m_stage.AdoptAt(m_b, 99);
    EXPECT_EQ(Order(), "ca");
    EXPECT_EQ(m_stage.GetChildAt(1), &m_b);
}

TEST_F(ContainerTest, SortsByLayerOrElseByHeight)
{
    m_a.SetZLayer(5);
    m_b.SetPosition(0, 1.9f);
    m_c.SetZLayer(4);
    m_box.Update();
    EXPECT_EQ(Order(), "abc");
    m_box.SetEnableZSorting(true);
    m_box.Update();
    EXPECT_EQ(Order(), "bca");

    auto equal = std::make_unique<Probe>("d", m_log);
    equal->SetZLayer(4);
    m_box.AddChild(std::move(equal), Placement::Sorted);
    EXPECT_EQ(Order(), "bcda");

    m_a.SetZLayer(0);
    m_box.SortStep();
    EXPECT_EQ(Order(), "bcad");
    m_box.SortAll();
    EXPECT_EQ(Order(), "abcd");
}

TEST_F(ContainerTest, FindsByNameDepthFirstAndByKind)
{
    Probe& first = Add(m_a, "c");
    Probe& second = Add(m_a, "c");
    EXPECT_EQ(m_stage.FindChildByName("c"), &first);
    EXPECT_EQ(m_stage.FindChildByName<Stage>("c"), nullptr);
    EXPECT_EQ(m_box.FindChildByName("box"), nullptr);

    using Found = std::vector<DisplayObject*>;
    EXPECT_EQ(m_box.FindChildrenByName("c", Search::Children), Found{&m_c});
    EXPECT_EQ(m_box.FindChildrenByName("c", Search::Subtree), (Found{&second, &first, &m_c}));
}

TEST_F(ContainerTest, OffersTheMouseFromTheTopDownUntilItIsConsumed)
{
    m_c.SetVisible(false);
    EXPECT_FALSE(m_stage.DispatchMouseDown({}));
    EXPECT_EQ(TakeLog(), "b.down a.down box.down ");

    m_b.ConsumeEvents();
    EXPECT_TRUE(m_stage.DispatchMouseDown({}));
    EXPECT_EQ(TakeLog(), "b.down ");

    m_box.SetEnableChildren(false);
    m_stage.DispatchMouseDown({});
    EXPECT_EQ(TakeLog(), "box.down ");

    m_box.SetEnabled(false);
    m_stage.DispatchMouseDown({});
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(ContainerTest, ADraggedContainerKeepsItsGripAndStaysInBounds)
{
    m_box.SetScale(2);
    m_a.SetPosition(10, 10);
    m_stage.DispatchMouseMove({30, 30});
    m_a.StartDrag(false, {0, 0, 100, 40});
    m_stage.DispatchMouseMove({130, 130});
    m_stage.Update();
    EXPECT_EQ(m_a.GetPosition(), (TVec2{60, 40}));

    const auto detached = m_stage.RemoveChild(m_box);
    EXPECT_EQ(DisplayObjectContainer::GetDraggedContainer(), nullptr);
}

TEST(ChildIterator, SurvivesWhateverTheMiddleChildDoes)
{
    using Box = DisplayObjectContainer;
    const struct {
        const char* what;
        void (*act)(Box&);
        const char* updates;
        const char* presses;
    } cases[] = {
        {"destroys itself", [](Box& box) { box.RemoveChildAt(1); }, "abc", "cbax"},
        {"destroys the first", [](Box& box) { box.RemoveChildAt(0); }, "abc", "cbx"},
        {"destroys the last", [](Box& box) { box.RemoveChildAt(2); }, "ab", "cbax"},
        {"destroys all", [](Box& box) { box.RemoveAllChildren(); }, "ab", "cbx"},
        {"destroys its parent", [](Box& box) { box.RemoveFromParent(); }, "ab", "cb"},
        {"rises", [](Box& box) { box.Adopt(*box.GetChildAt(1)); }, "abc", "cbax"},
        {"sinks", [](Box& box) { box.AdoptAt(*box.GetChildAt(1), 0); }, "abc", "cbax"},
    };
    for (const auto& [what, act, updates, presses] : cases) {
        for (const std::string event : {"update", "down"}) {
            std::string log;
            std::string visited;
            Stage stage;
            auto& box = stage.EmplaceChild<Probe>("x", log);
            box.On("down", [&] { visited += "x"; });
            for (const std::string name : {"a", "b", "c"}) {
                box.EmplaceChild<Probe>(name.c_str(), log).On(event, [&, name, act = act] {
                    visited += name;
                    if (name == "b") {
                        act(box);
                    }
                });
            }
            event == "update" ? stage.Update() : void(stage.DispatchMouseDown({}));
            EXPECT_EQ(visited, event == "update" ? updates : presses) << what;
        }
    }
}

} // namespace
} // namespace ZKT::Core
