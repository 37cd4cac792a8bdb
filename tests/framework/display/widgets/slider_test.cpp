#include "framework/display/widgets/slider.h"

#include "tests/framework/display/screenfixture.h"
#include "tests/support/oggwriter.h"

namespace ZKT::Core {
namespace {

class SliderTest : public ScreenFixture {
protected:
    static constexpr TPoint kOnThumb{75, 55};

    SliderTest()
    {
        TF50::Test::WritePng("cap.png", 10, 8, kBlue);
        TF50::Test::WritePng("rail.png", 10, 4, kWhite);
        TF50::Test::WritePng("thumb.png", 20, 20, kRed);
        TF50::Test::WritePng("lit.png", 20, 20, kGreen);
        WriteAsset("drop.ogg", TF50::Test::EncodeOgg({.seconds = 2}));
        Show(R"(ZktSlider{ name = "slider", transformMatrix = At(100, 50), h = 100, sound = "drop.ogg",
            railtop = "cap", railmid = "rail", railbot = "cap", sliderimage = "thumb", sliderrollimage = "lit",
            changeCommand = function() gChanges = (gChanges or 0) + 1 end })");
    }

    Slider& GetSlider() const { return Find<Slider>("slider"); }

    void GrabThumb()
    {
        MouseMove(kOnThumb);
        MouseDown(kOnThumb);
    }
};

TEST_F(SliderTest, StretchesItsRailAndPlacesItsThumb)
{
    RunLua("ZktSetSliderValue('slider', 1.5)");
    Draw();
    const std::pair<int, TColor32> rail[] = {{49, kBlack}, {57, kBlue},  {70, kWhite}, {130, kWhite},
                                             {142, kBlue}, {149, kBlue}, {150, kBlack}};
    for (const auto& [y, color] : rail) {
        EXPECT_EQ(Pixel(105, y), color) << y;
    }
    EXPECT_EQ(Pixel(72, 129), kBlack);
    EXPECT_EQ(Pixel(72, 130), kRed);

    MouseMove({75, 135});
    Draw();
    EXPECT_EQ(Pixel(72, 130), kGreen);
    EXPECT_EQ(Evaluate("gChanges"), "nil");
}

TEST_F(SliderTest, FollowsTheMouseAndReportsInEveryUpdate)
{
    GrabThumb();
    for (const auto& [y, value] : {std::pair{75, 0.25f}, {75, 0.25f}, {0, 0.0f}, {230, 1.0f}}) {
        MouseMove({300, y});
        Step();
        EXPECT_EQ(GetSlider().GetValue(), value) << y;
    }
    MouseUp({300, 230});
    EXPECT_TRUE(IsSoundPlaying());
    Step(2);
    EXPECT_EQ(Evaluate("gChanges"), "4");
}

TEST_F(SliderTest, IgnoresClicksBesideItsThumb)
{
    Click(105, 120);
    EXPECT_EQ(GetSlider().GetValue(), 0);
    EXPECT_FALSE(IsSoundPlaying());
}

TEST_F(SliderTest, LetsGoWhenHiddenAndStaysAtZeroWithoutALength)
{
    GetSlider().SetRailImages({}, {}, {});
    GetSlider().SetSize(0, 0);
    GrabThumb();
    Step();
    EXPECT_TRUE(GetSlider().IsDragging());
    EXPECT_EQ(GetSlider().GetValue(), 0);

    GetSlider().SetVisible(false);
    MouseUp(kOnThumb);
    EXPECT_FALSE(GetSlider().IsDragging());
}

} // namespace
} // namespace ZKT::Core
