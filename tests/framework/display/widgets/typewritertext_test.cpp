#include "framework/display/widgets/typewritertext.h"

#include "tests/framework/display/screenfixture.h"
#include "tests/support/oggwriter.h"

namespace ZKT::Core {
namespace {

class TypewriterTest : public ScreenFixture {
protected:
    TypewriterText& ShowTypewriter(const std::string& text, const TString& fields = {})
    {
        DefineString("story", text);
        Stage& stage = Show("ZktTypewriterText{ label = 'story', w = 60, " + fields + "}");
        return *stage.GetChildAt<TypewriterText>(0);
    }

    /// One update, long enough after the last to be shown.
    void UpdateSlowly(TypewriterText& text)
    {
        AdvanceTime(17);
        text.Update();
    }
};

TEST_F(TypewriterTest, RevealsAtItsPace)
{
    const struct {
        const char *text, *fields, *shown;
    } cases[] = {
        {"abé", "", "a|ab|abé|abé|"},
        {"abc", "typewriteEvery = 2", "|a|a|ab|"},
        {"abc", "typewriteDelay = 3", "||a|ab|"},
        // A negative number would otherwise keep the text from ever showing.
        {"abc", "typewriteDelay = -2", "a|ab|abc|abc|"},
        {"abc", "typewriteEvery = -3", "a|ab|abc|abc|"},
        {"a<br><b>c</b>", "", "a|a<br><b>c|a<br><b>c</b>|a<br><b>c</b>|"},
    };
    for (const auto& [text, fields, expected] : cases) {
        TypewriterText& typewriter = ShowTypewriter(text, fields);
        TString shown;
        for (int update = 0; update < 4; ++update) {
            UpdateSlowly(typewriter);
            shown += typewriter.GetLabel() + "|";
        }
        EXPECT_EQ(shown, expected) << fields;
    }
}

TEST_F(TypewriterTest, BreaksTheLineBeforeAWordThatWillNotFitAndNeverShowsAhead)
{
    const std::pair<const char*, TString> cases[] = {
        {"a b mmmmm", "a b<br>mmmmm"},
        {"a b <i>mmmmm</i>", "a b <i><br>mmmmm</i>"},
    };
    for (const auto& [text, expected] : cases) {
        const TypewriterText& typewriter = ShowTypewriter(text, "font = {'', 14}");
        for (int update = 0; update < 14; ++update) {
            const int before = typewriter.GetLabel().Find("mm");
            Step();
            EXPECT_FALSE(before == TString::kNotFound && typewriter.GetLabel().Contains("mmmm")) << update;
        }
        EXPECT_EQ(typewriter.GetLabel(), expected);
    }
}

TEST_F(TypewriterTest, ClicksForLettersButNotForSpaces)
{
    WriteAsset("key.ogg", TF50::Test::EncodeOgg({.seconds = 0.1}));
    TypewriterText& typewriter = ShowTypewriter("a b", "sound = 'key.ogg'");
    const auto offStage = typewriter.RemoveFromParent();
    for (const bool clicks : {true, false, true, false}) {
        ASSERT_TRUE(StepUntil([] { return !IsSoundPlaying(); }));
        typewriter.Update();
        EXPECT_EQ(IsSoundPlaying(), clicks) << typewriter.GetLabel();
    }
}

} // namespace
} // namespace ZKT::Core
