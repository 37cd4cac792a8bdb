#include "core/script/binding.h"
#include "core/script/script.h"

#include <gtest/gtest.h>

namespace TF50 {
namespace {

enum class Suit { Hearts, Spades };

class Counter {
public:
    Counter(TScript& script, int start) : m_count(start), m_bindings(script)
    {
        m_bindings.Bind("Add", this, &Counter::Add);
        m_bindings.Bind("Count", this, &Counter::GetCount);
    }

    void Add(int amount) { m_count += amount; }
    int GetCount() const noexcept { return m_count; }
    TScriptBindings& GetBindings() { return m_bindings; }

private:
    int m_count;
    TScriptBindings m_bindings;
};

TString Describe(int integer, float real, bool flag, const TString& text)
{
    return TString::Format("%d %g %d [%s]", integer, real, flag ? 1 : 0, text);
}

TEST(Binding, ConvertsArgumentsWithoutEverRaisingAnError)
{
    TScript script;
    script.Bind("Describe", Describe);
    const struct {
        const char* arguments;
        const char* expected;
    } cases[] = {
        {"", "0 0 0 []"},
        {"2.9, 0.5, true, 'a', 'extra'", "2 0.5 1 [a]"},
        {"-2.9, '1.5', 0, 12", "-2 1.5 1 [12]"},
        {"'2', {}, '', {}", "2 0 1 []"},
        {"1e30, 'x', false, true", "2147483647 0 0 []"},
    };
    for (const auto& [arguments, expected] : cases) {
        ASSERT_TRUE(script.DoLuaString(TString::Format("result = Describe(%s)", arguments)));
        EXPECT_EQ(script.GetGlobalString("result"), expected);
    }
}

TEST(Binding, PassesHandlesOptionalsAndAnyNumberOfValues)
{
    TScript script;
    script.Bind("Nothing", [] {});
    script.Bind("Several", [](Suit suit) { return std::tuple(suit, TString("b"), true); });
    script.Bind("Maybe", [](std::optional<int> value) { return value; });
    script.Bind("Rest", [](int, TLuaArguments rest) { return rest.size(); });
    script.Bind("Apply",
                [](const TLuaFunction& function, const TLuaTable& table) { return function.Call(table, 2); });

    EXPECT_TRUE(script.DoLuaString(R"(
        assert(select('#', Nothing()) == 0)
        local a, b, c = Several(1)
        assert(a == 1 and b == 'b' and c == true)
        assert(Maybe() == nil and Maybe(0) == 0)
        assert(Rest() == 0 and Rest(1, nil, 3) == 2)
        assert(Apply(rawget, { 'x', 'y' }) == 'y')
    )"));
}

TEST(Binding, ExpiresWithItsObjectButSparesASuccessor)
{
    TScript script;
    auto first = std::make_unique<Counter>(script, 10);
    script.DoLuaString("Add(5) OldCount = Count");
    EXPECT_EQ(first->GetCount(), 15);

    auto second = std::make_unique<Counter>(script, 20);
    first->GetBindings().Rebind();
    EXPECT_EQ(script.CallGlobal("Count")->ToInt(), 15);
    second->GetBindings().Rebind();

    first.reset();
    EXPECT_TRUE(script.DoLuaString("assert(OldCount() == nil and Count() == 20)"));
    second.reset();
    EXPECT_TRUE(script.DoLuaString("Add(1) assert(Count() == nil)"));
}

TEST(Binding, AFunctionMayDestroyItsOwnBindings)
{
    TScript script;
    auto bindings = std::make_unique<TScriptBindings>(script);
    bindings->Bind("Quit", [&bindings, farewell = TString("a text too long to be stored inline")] {
        bindings.reset();
        return farewell;
    });
    EXPECT_TRUE(script.DoLuaString("assert(Quit():find('inline')) assert(Quit() == nil)"));
}

} // namespace
} // namespace TF50
