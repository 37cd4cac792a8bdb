#include "core/script/windows/windowmanager.h"
#include "tests/support/engineharness.h"

namespace TF50 {
namespace {

class WindowScriptTest : public Test::EngineTest {
protected:
    WindowScriptTest() { RunLua("trace = '' function Note(text) trace = trace .. text end"); }

    static TWindowScript& Script() { return *TWindowManager::Instance()->GetScript(); }

    static TLuaFunction Command(const TString& body)
    {
        return Script().CallGlobal("loadstring", body)->ToFunction();
    }
    static TString Trace() { return Script().GetGlobalString("trace"); }
};

TEST_F(WindowScriptTest, ACommandRunsAtOnceAndAFailingOneDoesNotEndTheLoop)
{
    RunScriptCallback(Command("Note('early')"));
    RunLua("CommandLoop()");
    RunScriptCallback(Command("Note('a') error('bad button')"));
    RunScriptCallback(Command("Note('b')"));
    EXPECT_EQ(Trace(), "ab");
    EXPECT_TRUE(LogContains("bad button"));
}

TEST_F(WindowScriptTest, CommandsNeverInterruptRunningScriptCode)
{
    Script().Bind("Fire", RunScriptCallback);
    Script().Bind("Inject", [](const TLuaFunction& function) { Script().InjectFunction(function); });
    RunLua("CommandLoop()");

    RunScriptCallback(
        Command("Fire(function() Note('dropped') end) Inject(function() Note('b') end) Note('a')"));
    EXPECT_EQ(Trace(), "ab");

    RunLua("Fire(function() Note('d') end) Note('c')");
    EXPECT_EQ(Trace(), "abc");
    Step();
    EXPECT_EQ(Trace(), "abcd");
}

TEST_F(WindowScriptTest, CommandsAndMessagesWaitOutAPause)
{
    RunLua("Pause(100) Note('a') Note(WaitForMessage().name)");
    RunScriptCallback(Command("Note('b')"));
    TWindowManager::Instance()->PostMessage({.name = "c"});
    StepTime(80);
    EXPECT_EQ(Trace(), "");
    StepTime(32);
    EXPECT_EQ(Trace(), "abc");
}

TEST_F(WindowScriptTest, ACommandCanWaitForADialogsMessage)
{
    Script().Bind("IsClose", [](const TMessage* message) { return message && message->type == 1001; });
    RunLua("assert(not IsClose() and not IsClose({}) and not IsClose(newproxy())) CommandLoop()");
    RunScriptCallback(Command("Note('(') Note(CommandLoop(IsClose).type) Note(')')"));
    RunScriptCallback(Command("PostMessage(kGeneric) Note('button ') PostMessage(kUserMessageBase + 1)"));
    Step();
    EXPECT_EQ(Trace(), "(button 1001)");
}

TEST_F(WindowScriptTest, AnimationSubroutinesReturnBehindTheirCaller)
{
    RunLua(R"(
        thisAnim = { stack = {}, current = { a = 'walk', kf = 3 } }
        Gosub('blink', 2)
        assert(thisAnim.switchtotimeline == 'blink' and thisAnim.jumpto == 2)
        Returnsub()
        assert(thisAnim.switchtotimeline == 'walk' and thisAnim.jumpto == 4)
        Returnsub()
    )");
    EXPECT_TRUE(LogContains("Error! Animation stack empty, but Returnsub() was called!"));
}

TEST_F(WindowScriptTest, SetStateStoresBooleansAsNumbers)
{
    RunLua("SetState(kGameOver, true) SetState(kPause, false)");
    EXPECT_EQ(Evaluate("GetState('gameover') .. GetState('pause')"), "10");
}

} // namespace
} // namespace TF50
