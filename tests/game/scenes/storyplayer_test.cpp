#include "core/foundation/stringtable.h"
#include "framework/display/widgets/simplebutton.h"
#include "tests/support/quillmerefixture.h"

namespace ZKT::Test {
namespace {

class StoryPlayerTest : public QuillmereFixture {
protected:
    StoryPlayerTest() : QuillmereFixture(Launch::Later)
    {
        WriteAsset("test/story.lua", R"(MakeState{ type = "StateStory", storyScript = "test/pages.lua",
            addStatusBar = false, ZktContainer{ name = "MainContainer",
                ZktContainer{ name = "left", ZktContainer{ name = "inner" } }, ZktContainer{ name = "right" },
                UI.RoundButton{ name = "btn_previous", glyph = "left", x = 100, y = 700,
                    command = function() StoryPreviousPage() end },
                UI.RoundButton{ name = "btn_next", glyph = "right", x = 200, y = 700,
                    command = function() StoryNextPage() end },
                UI.Button{ name = "btn_done", label = "ok", x = 500, y = 700 } } })");
        WriteAsset("test/pages.lua", R"(
            local function Caption(name, container) return { name = name, container = container, label = "ok" } end
            AddStoryPage{ children = {
                { ZktTexts = { Caption("first", "left"), Caption("nested", "inner") } },
                7,
                { ZktBitmaps = { { name = "picture", container = "right", image = "ui/flourish", flip = true,
                    waitAnimation = true, animation = { keyframes = { { index = 0 }, { index = 60 } } } } } },
                { ZktTexts = { Caption("last", "right"), Caption("lost", "nowhere") } },
            } }
            AddStoryPage{ children = { { ZktTexts = { Caption("ending", "right") } } },
                transition = Transitions.quick.transitions.onPush })");
        Start();
        ReachMainMenu();
        OpenLevel("test/story.lua");
        Step();
    }

    static TString DoneLabel()
    {
        return Find<Core::SimpleButton>("btn_done").GetStateLabel(Core::VisualState::Up);
    }
    static TString Text(const char* label)
    {
        return TPlatform::Instance()->GetStringTable().GetString(label);
    }
};

TEST_F(StoryPlayerTest, AStepWaitsForItsAnimation)
{
    Step(5);
    EXPECT_TRUE(IsShown("first") && IsShown("nested"));
    EXPECT_FLOAT_EQ(Find("picture").GetDrawInfo().transform[0][0], -1);
    EXPECT_FALSE(TryFind("last"));
    Step(60);
    EXPECT_TRUE(IsShown("last"));
    EXPECT_FALSE(TryFind("lost"));
}

TEST_F(StoryPlayerTest, TurningClearsThePageAndSetsTheButtons)
{
    EXPECT_FALSE(IsShown("btn_previous"));
    ClickOn("btn_next");
    EXPECT_TRUE(IsShown("ending"));
    EXPECT_FALSE(TryFind("first") || TryFind("inner") || IsShown("btn_next"));
    EXPECT_EQ(DoneLabel(), Text("ms_continue"));

    // The container "inner" went with the first page, so its entry is passed over now.
    ClickOn("btn_previous");
    EXPECT_TRUE(IsShown("first") && IsShown("btn_next"));
    EXPECT_FALSE(TryFind("ending") || TryFind("nested") || IsShown("btn_previous"));
    EXPECT_EQ(DoneLabel(), Text("ms_done"));
}

} // namespace
} // namespace ZKT::Test
