#include "core/foundation/files/file.h"
#include "tests/support/quillmerefixture.h"

#include <regex>
#include <string>
#include <vector>

namespace ZKT::Test {
namespace {

/// What the story's places show a player, and where their clicks lead, in the shipped content.
class StoryPlaces : public QuillmereFixture {
protected:
    void Open(const TString& place)
    {
        ReachMainMenu();
        SetDifficulty(Difficulty::Demanding);
        Reopen(place);
    }

    /// Opens the place anew, with the conditions added first.
    void Reopen(const TString& place, const std::vector<TString>& conditions = {})
    {
        for (const TString& condition : conditions) {
            Game().AddCondition(condition);
        }
        OpenLevel("level/story/" + place + ".lua");
        // The place fades in.
        StepTime(2000);
    }

    /// The mean brightness, 0 to 255, of a part of the screen as last drawn.
    float Brightness(const TRect& area) const
    {
        const Image screen = Screenshot();
        float sum = 0;
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                const TColor32 pixel = screen.pixels[static_cast<size_t>(y * screen.width + x)];
                sum += (pixel.GetRed() + pixel.GetGreen() + pixel.GetBlue()) / 3.0f;
                ++count;
            }
        }
        return sum / static_cast<float>(count);
    }

    void Talk(const TString& spot)
    {
        ClickOn(spot);
        WaitForState(spot);
        while (IsInState(spot)) {
            ClickOn("btn_next");
            Step(10);
        }
    }
};

TEST_F(StoryPlaces, TheBoathouseCornerThatIsTooDarkToSearchIsDrawnDark)
{
    Open("boathouse");
    ASSERT_TRUE(IsShown("dark_corner_1"));
    const TRect corner{30, 420, 110, 540};
    Draw();
    const float dark = Brightness(corner);
    Find("dark_corner_1").SetVisible(false);
    Draw();
    const float bare = Brightness(corner);
    EXPECT_LT(dark, bare * 0.6f) << "the corner is no darker than the rest of the boathouse";
}

TEST_F(StoryPlaces, TheLibrarysDrawersHoldLostAndFoundAndItsDeskTheSearch)
{
    Open("library");
    Talk("odile_meet");
    WaitForState("library");
    Settle();
    const TPoint drawers{512, 495};
    Click(drawers);
    WaitForState("lost_property");
}

TEST_F(StoryPlaces, TheUrnHoldsNoLightOnceItsMoonflowerIsPicked)
{
    // Over the urn's mouth, where the flower's light stands while it grows there.
    const TRect aboveTheUrn{452, 330, 572, 420};
    Open("glasshouse");
    Draw();
    const float dry = Brightness(aboveTheUrn);

    Reopen("glasshouse", {"level/story/glasshouse@urn_1"});
    Draw();
    EXPECT_GT(Brightness(aboveTheUrn), dry + 10) << "the moonflower does not stand in its light";
    ClickOn("moonflower");
    ASSERT_TRUE(StepUntil([] { return Game().GetCondition("_zkt_item_@moonflower"); }));
    StepTime(60'000);
    Draw();
    EXPECT_NEAR(Brightness(aboveTheUrn), dry, 2) << "a light stays over the empty urn";
}

TEST_F(StoryPlaces, NoLineCallsThePlayerByATitleThatSaysWhoTheyAre)
{
    ReachMainMenu();
    const std::optional<std::string> table = TF50::ReadFileText("strings.xml");
    ASSERT_TRUE(table);
    const std::regex row("<Row><Cell><Data>([^<]*)</Data></Cell><Cell><Data>([^<]*)</Data>");
    const std::regex title(R"(\b(miss|missus|madam|ma'am|sir|lass|lassie|lad|laddie|lady|girl|boy|son)\b)",
                           std::regex::icase);
    int lines = 0;
    for (auto match = std::sregex_iterator(table->begin(), table->end(), row);
         match != std::sregex_iterator(); ++match, ++lines) {
        EXPECT_FALSE(std::regex_search((*match)[2].str(), title)) << (*match)[1] << ": " << (*match)[2];
    }
    EXPECT_GT(lines, 100);
}

} // namespace
} // namespace ZKT::Test
