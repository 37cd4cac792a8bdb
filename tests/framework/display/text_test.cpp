#include "framework/display/text.h"

#include "tests/framework/display/stagefixture.h"

#include <algorithm>

namespace ZKT::Core {
namespace {

class TextTest : public StageFixture {
protected:
    static TString Table(const TString& keys)
    {
        return "{ label = '#Quill mere', w = 200, h = 60, font = { '', 24, { 1, 0, 0, 1 } }, "
               "transformMatrix = { x = 10, y = 20 }, " +
               keys + " }";
    }

    /// The rectangle around the pixels that are mostly red.
    TRect RedInk()
    {
        DrawStage();
        const Image screen = Screenshot();
        std::optional<TRect> ink;
        for (int y = 0; y < screen.height; ++y) {
            for (int x = 0; x < screen.width; ++x) {
                if (screen.View().At(x, y).GetRed() > 127) {
                    const TRect pixel = TRect::FromSize({x, y}, 1, 1);
                    ink = ink.value_or(pixel).Union(pixel);
                }
            }
        }
        return ink.value_or(TRect());
    }
};

TEST_F(TextTest, LooksAlikeThroughATextureAndDrawnDirectlyAndIgnoresTints)
{
    for (const TString flags : {"0", "5", "10"}) {
        Text& text = Build<Text>(Table("tint = { 0, 1, 0, 1 }, flags = " + flags));
        EXPECT_EQ(text.GetGlobalBounds(), (TRect{10, 20, 210, 80}));
        const TRect throughTexture = RedInk();
        EXPECT_GT(throughTexture.Width(), 60);
        EXPECT_EQ(throughTexture.Intersect(text.GetGlobalBounds()), throughTexture);

        text.SetFastText(true);
        EXPECT_EQ(RedInk(), throughTexture) << flags;
        m_stage.RemoveAllChildren();
    }
}

TEST_F(TextTest, DrawsNothingWithoutRoomOrLabel)
{
    for (const char* keys : {"w = 4", "w = 4, useFastText = true", "label = ''", "alpha = 0"}) {
        Build<Text>(Table(keys));
        EXPECT_EQ(RedInk(), TRect()) << keys;
    }
}

TEST_F(TextTest, ADropShadowDarkensTheBackgroundEvenOfAFastText)
{
    const auto darkenedPixels = [this] {
        DrawStage({1, 1, 1, 1});
        return std::ranges::count_if(Screenshot().pixels,
                                     [](TColor32 pixel) { return pixel.GetRed() < 245; });
    };
    Text& text = Build<Text>(Table("useFastText = true"));
    EXPECT_EQ(darkenedPixels(), 0);
    text.SetDropShadow(true);
    EXPECT_GT(darkenedPixels(), 500);
}

TEST_F(TextTest, LaysOutOnceForAllChangesOfAFrameAndLeavesNoTasksBehind)
{
    struct CountingText : Text {
        void Layout() override { ++layouts; }
        int layouts = 0;
    };
    TPlatform& platform = *TPlatform::Instance();
    const auto taskCount = [&] {
        return platform.GetTaskList().GetCount() + platform.GetResetTaskList().GetCount();
    };
    const size_t tasksBefore = taskCount();

    auto& text = Build<CountingText>(Table(""));
    text.SetFontSize(30);
    Step(2);
    text.SetLabel("Quill mere");
    Step();
    EXPECT_EQ(text.layouts, 1);

    platform.SetDisplayMode(320, 200, false);
    Step();
    EXPECT_EQ(text.layouts, 2);

    m_stage.RemoveAllChildren();
    EXPECT_EQ(taskCount(), tasksBefore);
}

} // namespace
} // namespace ZKT::Core
