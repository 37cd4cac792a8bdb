#include "framework/display/stage.h"

#include "core/platform/input.h"
#include "framework/display/widgets/simplebutton.h"
#include "tests/framework/display/probe.h"

#include <gtest/gtest.h>

namespace ZKT::Core {
namespace {

class StageTest : public testing::Test {
protected:
    StageTest() { m_log.clear(); }

    std::string TakeLog() { return std::exchange(m_log, {}); }

    SimpleButton& AddButton(const char* name)
    {
        auto& button = m_stage.EmplaceChild<SimpleButton>();
        button.SetAction(ButtonEvent::Click, [this, name] { m_log += name; });
        return button;
    }

    std::string m_log;
    Stage m_stage;
    Probe& m_box = m_stage.EmplaceChild<Probe>("box", m_log);
    Probe& m_inner = m_box.EmplaceChild<Probe>("inner", m_log);
    Probe& m_other = m_stage.EmplaceChild<Probe>("other", m_log);
};

TEST_F(StageTest, OnlyCapturesSeeTheMouseAndEachOnce)
{
    m_stage.AddCapture(m_inner);
    m_stage.AddCapture(m_inner);
    EXPECT_FALSE(m_stage.DispatchMouseUp({}));
    EXPECT_EQ(TakeLog(), "inner.up ");

    m_stage.RemoveCapture(m_inner);
    m_stage.DispatchMouseUp({});
    EXPECT_EQ(TakeLog(), "other.up inner.up box.up ");
}

TEST_F(StageTest, AsksCapturesInTheOrderTheyCapturedTheMouse)
{
    // One of the two orders puts the object at the higher address first.
    const struct {
        Probe *first, *second;
        const char* heard;
    } cases[] = {{&m_other, &m_inner, "other.up inner.up "}, {&m_inner, &m_other, "inner.up other.up "}};
    for (const auto& [first, second, heard] : cases) {
        m_stage.AddCapture(*first);
        m_stage.AddCapture(*second);
        m_stage.AddCapture(*first);
        m_stage.DispatchMouseUp({});
        EXPECT_EQ(TakeLog(), heard);
        m_stage.RemoveCapture(*first);
        m_stage.RemoveCapture(*second);
    }

    m_inner.ConsumeEvents();
    m_stage.AddCapture(m_inner);
    m_stage.AddCapture(m_other);
    EXPECT_TRUE(m_stage.DispatchMouseUp({}));
    EXPECT_EQ(TakeLog(), "inner.up ");
}

TEST_F(StageTest, ForgetsADestroyedFocusAndCaptureWithoutAWord)
{
    m_stage.SetFocus(&m_inner);
    m_stage.AddCapture(m_inner);
    TakeLog();
    m_box.RemoveAllChildren();
    EXPECT_FALSE(m_stage.OnKeyUp('A'));
    m_stage.DispatchMouseDown({});
    EXPECT_EQ(TakeLog(), "other.down box.down ");
}

TEST_F(StageTest, ForgetsAFocusAndCaptureThatLeave)
{
    m_stage.SetFocus(&m_inner);
    m_stage.AddCapture(m_inner);
    TakeLog();
    const auto detached = m_box.RemoveFromParent();
    m_stage.DispatchMouseDown({});
    EXPECT_EQ(TakeLog(), "box.unstaged inner.unfocused inner.unstaged box.removed other.down ");
}

TEST_F(StageTest, EnterAndEscapeClickTheirButtonsAndOtherwiseReachTheFocus)
{
    m_stage.SetFocus(&m_inner);
    m_stage.SetFocus(&m_other);
    m_stage.SetFocus(&m_other);
    m_stage.OnKeyUp(Key::kEscape);
    EXPECT_EQ(TakeLog(), "inner.focused inner.unfocused other.focused other.key ");

    SimpleButton stranger;
    m_stage.SetDefaultButton(&AddButton("ok "));
    m_stage.SetDefaultButton(&stranger);
    m_stage.SetCancelButton(&AddButton("cancel "));
    m_stage.OnKeyUp(Key::kEnter);
    m_stage.OnKeyUp(Key::kEscape);
    EXPECT_EQ(TakeLog(), "ok cancel ");

    m_stage.GetCancelButton()->SetEnabled(false);
    EXPECT_TRUE(m_stage.OnKeyUp(Key::kEscape));
    const auto detached = m_stage.GetDefaultButton()->RemoveFromParent();
    m_stage.OnKeyUp(Key::kEnter);
    EXPECT_EQ(TakeLog(), "other.key ");
}

} // namespace
} // namespace ZKT::Core
