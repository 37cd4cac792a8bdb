#include "framework/display/movieclip.h"
#include "framework/display/widgets/typewritertext.h"
#include "tests/framework/display/screenfixture.h"

namespace ZKT::Core {
namespace {

using TF50::Test::WritePng;

constexpr const char* kScreen = R"(
    local font = { "", 18, { 1, 1, 1, 1 } }

    local function Caption(text)
        return ZktText{ label = "#" .. text, font = font, w = 110, h = 28 }
    end
    local function Button(name, command)
        return ZktButton{ name = name, label = "#" .. name, font = font, command = command,
            upState = { bitmap = "button" }, overState = { bitmap = "lit" }, downState = { bitmap = "lit" } }
    end
    local function Box(class, name, selected)
        local look = { bitmap = "box" }
        return class{ name = name, selected = selected, upState = look, overState = look, downState = look,
            selectedIcon = { image = "tick", transformMatrix = At(5, 5) } }
    end
    local function Apply()
        gApplied = string.format("%s %.2f %s %s", ZktGetLabel("name"), ZktGetSliderValue("volume"),
            tostring(ZktGetButtonToggleState("hints")), tostring(ZktGetButtonToggleState("cursor")))
    end

    MakeState{
        ZktBitmap{ image = "paper", center = At(0, 0) },
        ZktTypewriterText{ name = "title", label = "title", font = font, transformMatrix = At(20, 12), w = 440 },
        ZktTableLayoutContainer{
            transformMatrix = At(20, 60), h = 150, rowCount = 3, columnCount = 2,
            cellSize = { w = 120 }, horizontalAlign = kColumnAlignLeft,
            Caption("Name"),
            ZktTextField{ name = "name", w = 160, h = 28, border = true, background = true,
                font = { "", 18, { 0, 0, 0, 1 } } },
            Caption("Hints"), Box(ZktCheckBox, "hints", false),
            Caption("Cursor"), Box(ZktSimpleCheckBox, "cursor", true),
        },
        ZktSlider{ name = "volume", transformMatrix = At(400, 70), h = 200, offset = -7,
            railtop = "cap", railmid = "rail", railbot = "cap", sliderimage = "box", sliderrollimage = "box" },
        ZktFlowLayoutContainer{
            transformMatrix = At(20, 230), w = 340,
            Button("Mute", function() ZktSetSliderValue("volume", 0) end), Button("Help"), InsertBreakFlow(),
            Button("Apply", Apply),
        },
        ZktMovieClip{ name = "clip", transformMatrix = At(27, 340),
            ZktBitmap{ name = "runner", image = "tick", animation = { keyframes = {
                { x = 0, tweens = {{ type = "SimpleEase" }} }, { index = 30, x = 300 } } } },
        },
    }
    ZktSetFocus("name"))";

class WidgetScreenTest : public ScreenFixture {
protected:
    WidgetScreenTest() : ScreenFixture({480, 360})
    {
        WritePng("paper.png", 480, 360, TColor32(40, 56, 72));
        WritePng("button.png", 100, 34, TColor32(120, 80, 50));
        WritePng("lit.png", 100, 34, TColor32(190, 130, 60));
        WritePng("box.png", 24, 24, kWhite);
        WritePng("tick.png", 14, 14, kGreen);
        WritePng("cap.png", 10, 8, kRed);
        WritePng("rail.png", 10, 4, TColor32(128, 128, 128));
        DefineString("title", "Every widget, built by a script");
        WriteAsset("screen.lua", kScreen);
        RunLua("PushState('screen.lua')");
    }

    TColor32 ColorOf(const TString& name) const
    {
        const TPoint middle = Find(name).GetGlobalBounds().Centre();
        return Pixel(middle.x, middle.y);
    }
};

TEST_F(WidgetScreenTest, EveryWidgetAnswersToEvents)
{
    EXPECT_EQ(Find("hints").GetGlobalBounds().TopLeft(), (TPoint{140, 123}));
    EXPECT_EQ(Find("Apply").GetGlobalBounds().TopLeft(), (TPoint{20, 274}));

    Type("Mirax");
    PressKey(Key::kBackspace);
    ClickOn("hints");
    ClickOn("cursor");
    Drag({405, 80}, {440, 220});
    ClickOn("Apply");
    StepTime(1600);
    EXPECT_EQ(Evaluate("gApplied"), "Mira 0.75 true false");
    EXPECT_EQ(Find<TypewriterText>("title").GetLabel(), "Every widget, built by a script");
    EXPECT_FALSE(Find<MovieClip>("clip").IsPlaying());

    Draw();
    SaveScreenshot("widgets");
    EXPECT_EQ(ColorOf("hints"), kGreen);
    EXPECT_EQ(ColorOf("cursor"), kWhite);
    EXPECT_EQ(Pixel(405, 212), kWhite);
    EXPECT_EQ(Pixel(327, 340), kGreen);

    ClickOn("Mute");
    EXPECT_EQ(Evaluate("ZktGetSliderValue('volume')"), "0");
    EXPECT_EQ(Evaluate("ZktGetLabel('title')"), "");
    EXPECT_FALSE(LogContains("Error"));
}

} // namespace
} // namespace ZKT::Core
