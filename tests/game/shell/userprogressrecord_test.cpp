#include "core/foundation/prefsdb.h"
#include "framework/settings.h"
#include "tests/support/quillmerefixture.h"

#include <cstring>

namespace ZKT::Test {
namespace {

using Nuvra::ProgressData;
using Texts = std::vector<TString>;

class ProgressRecord : public QuillmereFixture {
protected:
    ProgressRecord() : QuillmereFixture(Launch::Later)
    {
        WriteAsset("level/stages/conditions_config.lua",
                   "hidden_objects_paths = { 5, { 'x', 'y' }, { 'level/stages/', 'L/' }, { 'L/', '' } }");
        Start();
        RunLua("CreateNewUser('Ann'); LoadUserData()");
    }

    static void Add(const Texts& conditions)
    {
        for (const TString& condition : conditions) {
            Progress().AddCondition(condition);
        }
    }

    static TPrefsDB& Prefs() { return Core::Settings::Instance()->GetPrefs(); }
};

TEST_F(ProgressRecord, StoresANewPlayerAsTheseBytes)
{
    std::vector<uint8_t> expected(262'776);
    expected[0] = 0x20;
    expected[16] = 6;
    expected[255'032] = 1;
    expected[255'036] = 1;
    std::fill_n(expected.begin() + 255'044, 200, 0xff);

    std::vector<uint8_t> stored(expected.size());
    ASSERT_TRUE(Prefs().GetBytes("userData", stored.data(), stored.size()));
    EXPECT_TRUE(stored == expected);
}

TEST_F(ProgressRecord, ShortensNamesAndFindsThemByEitherForm)
{
    Add({"level/stages/box", "level/stages/box"});
    EXPECT_EQ(Progress().GetConditions(), Texts{"L/boy"});
    EXPECT_STREQ(Progress().FindCondition("level/stages/box"), "L/boy");
    EXPECT_FALSE(Progress().RenameCondition("level/stages/box", ""));
}

TEST_F(ProgressRecord, RefusesWhatDoesNotFit)
{
    const TString longest(std::string(149, 'a'));
    EXPECT_TRUE(Progress().AddCondition(longest));
    EXPECT_FALSE(Progress().AddCondition(longest + "a"));
    Add({"key@1"});

    EXPECT_FALSE(Progress().RenameCondition(longest, ""));
    Progress().SetConditionValue(1, longest);
    FreeNavigationLibrary::NavigationRecord nodes;
    nodes[0].path = "root";
    nodes[1].SetDepthAndPath(1, std::string(500, 'p'));
    Progress().SaveNavigationTree(nodes);
    EXPECT_EQ(Progress().GetConditions(), (Texts{longest, "key@1"}));
    EXPECT_TRUE(Progress().LoadNavigationTree().empty());
    EXPECT_TRUE(LogContains("too long"));
    ClearLog();

    Progress().conditionCount = ProgressData::kMaxConditions - 1;
    EXPECT_TRUE(Progress().AddCondition("last"));
    EXPECT_FALSE(Progress().AddCondition("one more"));

    for (int page = 0; page < 120; ++page) {
        Progress().AddCheckpointPage(page / 2);
    }
    EXPECT_EQ(Progress().CheckpointPages().back(), 49);
    EXPECT_FALSE(Progress().HasCheckpointPage(50));
}

TEST_F(ProgressRecord, KeepsValuesAfterTheLastAt)
{
    Add({"a", "_mood_@Ann@1"});
    const Nuvra::ConditionValue mood = Progress().GetConditionValue("mood");
    EXPECT_EQ(mood.value, "1");
    Progress().SetConditionValue(mood.slot, "22");
    Progress().SetConditionValue(Progress().GetConditionValue("absent").slot, "3");
    EXPECT_EQ(Progress().GetConditions(), (Texts{"a", "_mood_@Ann@22"}));
    EXPECT_TRUE(Progress().HasCondition("_mood_@Ann@22"));
    EXPECT_FALSE(Progress().HasCondition("_mood_@Ann@1"));
}

TEST_F(ProgressRecord, IsCommittedByEachAdditionAndEachMove)
{
    FreeNavigationLibrary::NavigationRecord nodes;
    nodes[0].SetDepthAndPath(0, "root");
    nodes[1].SetDepthAndPath(1, "hall");
    nodes[2].SetDepthAndPath(2, "desk");
    Progress().SaveNavigationTree(nodes);
    Add({"a"});

    // A connection of its own sees only what a kill would leave.
    const auto stored = std::make_unique<ProgressData>();
    ASSERT_TRUE(TPrefsDB().GetBytes("userData", stored.get(), sizeof(ProgressData)));
    EXPECT_EQ(stored->conditionCount, 1);

    ASSERT_TRUE(Restart());
    EXPECT_TRUE(Progress().HasCondition("a"));
    const auto tree = Progress().LoadNavigationTree();
    ASSERT_EQ(tree.size(), 1u);
    EXPECT_EQ(tree[0].children.at(0).path, "desk");
}

TEST_F(ProgressRecord, ABatchOfAdditionsIsCommittedOnceWhenItEnds)
{
    const auto storedCount = [] {
        const auto stored = std::make_unique<ProgressData>();
        EXPECT_TRUE(TPrefsDB().GetBytes("userData", stored.get(), sizeof(ProgressData)));
        return stored->conditionCount;
    };
    {
        const Nuvra::UserProgressRecord::SaveBatch outer(Progress());
        {
            const Nuvra::UserProgressRecord::SaveBatch inner(Progress());
            Add({"a", "b"});
        }
        Add({"c"});
        EXPECT_EQ(storedCount(), 0);
    }
    EXPECT_EQ(storedCount(), 3);
    Add({"d"});
    EXPECT_EQ(storedCount(), 4);
}

TEST_F(ProgressRecord, SurvivesADamagedOrShortRecord)
{
    for (const char filler : {'\x7f', '\xfe'}) {
        const std::string garbage(sizeof(ProgressData), filler);
        Prefs().SetBytes("userData", garbage.data(), garbage.size());
        ASSERT_TRUE(Progress().LoadRecord());
        const Texts conditions = Progress().GetConditions();
        EXPECT_EQ(conditions, filler > 0 ? Texts(1700, std::string(149, filler)) : Texts());
        EXPECT_TRUE(Progress().LoadNavigationTree().empty());
        EXPECT_LE(Game().NextCycleValue(), 9);
    }

    Prefs().SetBytes("userData", "short", 5);
    RunLua("LoadUserData()");
    EXPECT_EQ(Progress().skipCharges, 6);
}

TEST_F(ProgressRecord, GivesBackTheItemsOfALevelThatIsForgotten)
{
    const TString erased = "_CONDITION_ERASED_@_zkt_item_@";
    Add({"other", erased + "key", erased + "coin", erased + "rod", erased + "hook", "cave@key", "cave@coin",
         "cave@coin_firstTime", "cave@rod", "cave"});
    const Nuvra::ItemPair mixed[] = {{"hook", "rod"}};
    Game().ReconcileItemConditions("cave", mixed);
    EXPECT_EQ(Progress().GetConditions(),
              (Texts{"other", "_zkt_item_@key", erased + "rod", "_zkt_item_@hook"}));
    EXPECT_TRUE(Progress().HasCondition("_zkt_item_@hook"));
}

} // namespace
} // namespace ZKT::Test
