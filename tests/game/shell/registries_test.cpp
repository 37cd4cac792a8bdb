#include "tests/support/quillmerefixture.h"

namespace ZKT::Test {
namespace {

using Registries = QuillmereFixture;

TEST_F(Registries, GroupWordsIntoItems)
{
    WriteAsset("level/common/linked_assets.lua", R"(
        RegisterItem{ level = 3.9, label = "keys", wordlist = { "a", "b", 7 } }
        RegisterItem{ label = "nothing" }
        RegisterItem{ label = "cups", wordlist = { "c", "a", "" } })");
    const Nuvra::ItemRegistry items;
    EXPECT_EQ(items.FindByWord("a")->label, "keys");
    EXPECT_EQ(items.FindByWord("7")->index, 1);
    EXPECT_EQ(items.FindByWord("b")->level, 3);
    EXPECT_EQ(items.FindByWord("c")->index, 4);
    EXPECT_EQ(items.FindByWord("A"), nullptr);
    EXPECT_EQ(items.FindByWord(""), nullptr);
}

TEST_F(Registries, KnowTheItemsThatAreRewardedAtOnce)
{
    WriteAsset("types.lua", "RegisterImmediatelyRewardedItem('key', 'x') RegisterImmediatelyRewardedItem()");
    const Nuvra::RewardedItemRegistry items("types.lua");
    EXPECT_TRUE(items.Contains("key"));
    EXPECT_FALSE(items.Contains(""));
    EXPECT_FALSE(Nuvra::RewardedItemRegistry("absent.lua").Contains("key"));
}

TEST_F(Registries, HintAtTheScenesOwnStepFirst)
{
    WriteAsset("hints/hints_level_1.lua", R"(hints = {
        "not a hint",
        { stage = "pier", hintName = "rope", condition = "rope" },
        { stage = "hall", hintName = "door", conditions = { "opened", "forced" }, condition = "rope",
          preconditions = { "key", "lamp" } },
    })");
    ReachMainMenu();
    const struct {
        const char* added;
        const char* hint;
    } steps[] = {{"key", "rope"}, {"lamp", "door"}, {"rope", "door"}, {"forced", "none"}};
    for (const auto& [added, expected] : steps) {
        Game().AddCondition(added);
        const Nuvra::HintEntry* const hint = Game().GetHintsRegistry().FindActiveHint("hall");
        EXPECT_EQ(hint ? hint->hintName : "none", expected) << added;
    }
}

} // namespace
} // namespace ZKT::Test
