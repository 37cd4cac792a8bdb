#include "game/scenes/book/dynamicbook.h"
#include "tests/support/quillmerefixture.h"

namespace ZKT::Test {
namespace {

class DynamicBookTest : public QuillmereFixture {
protected:
    DynamicBookTest() : QuillmereFixture(Launch::Later)
    {
        WriteAsset("level/books/diary/dynamicdiary.lua",
                   "tables = {}; for n = 1, 5 do tables[n] = { ZktContainer{ name = 'page' .. n } } end");
        WriteAsset("test/diary.lua",
                   R"(MakeState{ type = "StateDynamicDiary", ZktContainer{ name = "MainContainer",
            ZktContainer{ name = "left_page" }, ZktContainer{ name = "right_page" },
            UI.RoundButton{ name = "btn_back_diary", glyph = "left", x = 100, y = 100,
                command = function() BookGoToNextSheet(false) end },
            UI.RoundButton{ name = "btn_next_diary", glyph = "right", x = 200, y = 100,
                command = function() BookGoToNextSheet(true) end } } })");
        Start();
        ReachMainMenu();
        Game().GetDiaryBook();
    }

    static TString PageIn(const TString& holder)
    {
        const auto* page =
            Find<Core::DisplayObjectContainer>(holder).GetChildAt<Core::DisplayObjectContainer>(0);
        return page ? page->GetChildAt(0)->GetName() : "";
    }

    static TString Sheet() { return PageIn("left_page") + "|" + PageIn("right_page"); }
};

TEST_F(DynamicBookTest, KeepsEachPageOnceInTheOrderReachedAcrossARestart)
{
    RunLua("for _, page in ipairs{ 1, 4, 4, 9, 2.7 } do PushCheckPointPage(page) end");
    Progress().Save();
    Restart();
    ReachMainMenu();
    OpenLevel("test/diary.lua");

    EXPECT_EQ(Sheet(), "page2|");
    RunLua("BookGoToNextSheet(true)");
    EXPECT_EQ(Sheet(), "page2|");
    ClickOn("btn_back_diary");
    EXPECT_EQ(Sheet(), "page1|page4");
    EXPECT_FALSE(IsShown("btn_back_diary"));
    RunLua("BookGoToNextSheet(false)");
    ClickOn("btn_next_diary");
    EXPECT_EQ(Sheet(), "page2|");
}

TEST_F(DynamicBookTest, ItsFunctionsWorkWhileItIsClosedAndAfterANewStart)
{
    RunLua("PushCheckPointPage(1); BookGoToNextSheet(true); BookGoToNextSheet(false)");
    Game().ClearUserData();
    RunLua("PushCheckPointPage(3)");
    EXPECT_EQ(Game().GetDiaryBook().GetPageCount(), 1);
    EXPECT_EQ(Progress().CheckpointPages(), std::vector<int>{3});
}

} // namespace
} // namespace ZKT::Test
