#include "core/foundation/assets/assetmanager.h"
#include "core/foundation/clock.h"
#include "core/script/script.h"
#include "core/script/scriptcode.h"
#include "tests/support/engineharness.h"

#include <lua.hpp>

namespace TF50 {
namespace {

class ScriptTest : public Test::EngineTest {
protected:
    void TearDown() override { EXPECT_EQ(lua_gettop(m_script.GetLuaState()), 0); }

    TScript m_script;
};

TEST_F(ScriptTest, LogsEachKindOfFailureAndStaysUsable)
{
    WriteAsset("broken.lua", "x = = 1");
    WriteAsset("failing.lua", "\nerror('100% wrong')");
    const struct {
        std::function<bool()> run;
        const char* logged;
    } cases[] = {
        {[&] { return m_script.RunScript("absent.lua"); }, "Failed to run script absent.lua: 6"},
        {[&] { return m_script.RunScript("broken.lua"); }, "broken.lua:1: unexpected symbol"},
        {[&] { return m_script.RunScript("failing.lua"); }, "Lua Error: failing.lua:2: 100% wrong"},
        {[&] { return m_script.DoLuaString("if"); }, "DoLuaString if "},
        {[&] { return m_script.DoLuaString("error({})"); }, "\n\twhen running error({})"},
        {[&] { return m_script.DoLuaString("local function f() f() end f()"); }, "stack overflow"},
        {[&] { return m_script.DoLuaString("require('absent')"); }, "module 'absent' not found"},
        {[&] { return m_script.CallGlobal("Absent").has_value(); }, "when calling Absent"},
        {[&] { return m_script.RunFunction({}); }, "attempt to call a nil value"},
        {[&] { return m_script.DoLuaString("_ALERT = error error('unheard')"); }, "unheard"},
    };
    for (const auto& [run, logged] : cases) {
        ClearLog();
        EXPECT_FALSE(run()) << logged;
        EXPECT_TRUE(LogContains(logged)) << logged;
        EXPECT_TRUE(m_script.DoLuaString("x = 1"));
    }
}

TEST_F(ScriptTest, ReadsModulesThroughTheFileLayerAndNothingElse)
{
    WriteAsset("lib/counter.lua", "runs = (runs or 0) + 1 return runs");
    EXPECT_TRUE(m_script.DoLuaString(R"(
        assert(require('lib/counter') == 1 and require('lib/counter') == 1)
        assert(dofile('LIB\\Counter.lua') == 2)
        assert(not loadfile('/etc/passwd') and not loadfile('../../../../../etc/passwd'))
        assert(not io and not os and not package.loadlib and not pcall(require, 'ffi'))
    )"));
}

TEST_F(ScriptTest, CompilesAFileOnceUntilItChanges)
{
    WriteAsset("fx/a.lua", "version = 1");
    const auto first = TScriptCode::Get("a", "other/?;fx/?");
    ASSERT_TRUE(first);
    EXPECT_EQ(TScriptCode::Get("fx/a.lua"), first);
    EXPECT_EQ(GetAssetManager()->LoadAsset("fx/a"), first);

    WriteAsset("fx/a.lua", "version = 2");
    m_script.RunScript("fx/a.lua");
    EXPECT_EQ(m_script.GetGlobalNumber("version"), 2);
}

TEST_F(ScriptTest, AYieldedRunGoesOnByItsClock)
{
    const auto script = TPlatform::Instance()->GetTaskList().Emplace<TScript>();
    const auto clock = TClock::Create();
    script->SetClock(clock);
    EXPECT_TRUE(script->DoLuaString("stage = 1 pcall(coroutine.yield, 100) stage = stage + 1"));
    EXPECT_TRUE(script->IsYielded());

    EXPECT_TRUE(script->DoLuaString("stage = 10"));
    EXPECT_FALSE(script->DoLuaString("coroutine.yield()"));
    StepTime(200);
    clock->Resume();
    StepTime(90);
    EXPECT_EQ(script->GetGlobalNumber("stage"), 10);
    StepTime(20);
    EXPECT_EQ(script->GetGlobalNumber("stage"), 11);
    EXPECT_FALSE(script->IsYielded());
}

TEST_F(ScriptTest, AQuotedTextArrivesUnchanged)
{
    using namespace std::string_view_literals;
    const TString text = "a\"); error(\\'\n\r]]\0001 \xC3\xA9"sv;
    ASSERT_TRUE(m_script.DoLuaString("text = " + QuoteLuaString(text)));
    EXPECT_EQ(m_script.GetGlobalString("text"), text);
}

} // namespace
} // namespace TF50
