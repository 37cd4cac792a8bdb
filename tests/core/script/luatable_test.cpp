#include "core/script/script.h"
#include "core/script/windowstyle.h"

#include <gmock/gmock.h>
#include <lua.hpp>

namespace TF50 {
namespace {

using testing::ElementsAre;

class LuaTableTest : public testing::Test {
protected:
    TLuaTable Make(const TString& constructor)
    {
        m_script.DoLuaString("t = " + constructor);
        return m_script.GetGlobalTable("t").value();
    }

    void TearDown() override { EXPECT_EQ(lua_gettop(m_script.GetLuaState()), 0); }

    TScript m_script;
};

TEST_F(LuaTableTest, GivesTheFallbackOnlyForAMissingField)
{
    const auto table =
        Make("{ 7, 'x', number = -2.9, word = 'abc', zero = 0, no = false, tint = { 0.5, [4] = 0 } }");

    EXPECT_EQ(table.GetInt("number", 1), -2);
    EXPECT_EQ(table.GetNumber("word", 1), 0);
    EXPECT_EQ(table.GetNumber("missing", 1), 1);
    EXPECT_EQ(table.GetString("number"), "-2.9");
    EXPECT_EQ(table.GetString("tint", "?"), "");
    EXPECT_FALSE(table.GetBool("zero", true));
    EXPECT_FALSE(table.GetBool("no", true));
    EXPECT_TRUE(table.GetBool("number"));
    EXPECT_EQ(table.GetColor("tint", {1, 0.25f, 1, 1}), (TColor{0.5f, 0.25f, 1, 0}));
    EXPECT_EQ(table.GetIntAt(1), 7);
    EXPECT_EQ(table.GetStringAt(3, "none"), "none");
    EXPECT_EQ(table.Length(), 2);
    EXPECT_FALSE(table.GetTable("word"));
    EXPECT_FALSE(table.GetFunction("tint"));
}

TEST_F(LuaTableTest, ConvertsBetweenTextsAndNumbersAsLuaDoes)
{
    for (const char* text : {"12", " -1.5e3 ", "+.5", "0x1F", "", "  ", "1 2", "12px", "--1", "0x", "e5"}) {
        const auto expected = m_script.CallGlobal("tonumber", text).value();
        EXPECT_EQ(TLuaObjectWrapper(text).IsNumber(), !expected.IsNil()) << text;
        EXPECT_EQ(TLuaObjectWrapper(text).ToNumber(), expected.ToNumber()) << text;
    }
    for (const double number : {3.0, 0.1, -1.0 / 3, 1e15, 123456789012.0, 1e-7}) {
        EXPECT_EQ(TLuaObjectWrapper(number).ToString(), m_script.CallGlobal("tostring", number)->ToString());
    }
}

TEST_F(LuaTableTest, WalksNumberKeysAscendingThenTextKeysSorted)
{
    const auto table =
        Make("{ 'a', 'b', pear = 'g', ['1'] = 'e', apple = 'f', [100] = 'd', [20] = 'c', [{}] = 'x' }");
    EXPECT_THAT(table.Strings(), ElementsAre("a", "b", "c", "d", "e", "f", "g"));
    EXPECT_EQ(Make("{ {}, 1, last = {} }").Tables().size(), 2u);
}

TEST_F(LuaTableTest, InheritsFromIndexTablesButRunsNoScriptCode)
{
    EXPECT_EQ(Make("setmetatable({}, { __index = { size = 3 } })").GetInt("size"), 3);
    EXPECT_EQ(Make("setmetatable({}, { __index = error })").GetInt("size", 4), 4);
    m_script.DoLuaString("ring = {} ring.__index = ring setmetatable(ring, ring)");
    EXPECT_FALSE(Make("ring").Has("size"));
}

TEST_F(LuaTableTest, WritesReachTheScript)
{
    const auto table = Make("{ old = 1 }");
    table.Set("old", nullptr);
    table.CreateTable("inner").SetAt(1, "first");
    EXPECT_TRUE(m_script.DoLuaString("assert(t.old == nil and t.inner[1] == 'first')"));
}

TEST_F(LuaTableTest, AStyleFallsBackAlongTheDefaultStyleChain)
{
    m_script.DoLuaString("gDefaultStyle = { a = 2, b = 2, parent = { b = 3, c = 3 } }");
    const TWindowStyle style = Make("{ a = 1 }");
    EXPECT_THAT((std::array{style.GetInt("a"), style.GetInt("b"), style.GetInt("c"), style.GetInt("d", 4)}),
                ElementsAre(1, 2, 3, 4));
}

TEST_F(LuaTableTest, HandlesOutliveTheirStateAndDoNotCrossIntoAnother)
{
    TLuaTable table;
    TLuaFunction function;
    {
        TScript other;
        other.DoLuaString("t = { n = 1 } function f() end");
        table = other.GetGlobalTable("t").value();
        function = other.GetGlobalFunction("f");
        m_script.SetGlobal("foreign", table);
        EXPECT_TRUE(m_script.GetGlobal("foreign").IsNil());
    }
    table.Set("n", 2);
    EXPECT_EQ(table.GetInt("n", 9), 9);
    EXPECT_TRUE(table.Pairs().empty());
    EXPECT_FALSE(function);
    EXPECT_FALSE(function.Call());
}

} // namespace
} // namespace TF50
