#include "core/render/renderer.h"
#include "framework/display/widgets/customtextfield.h"
#include "tests/framework/display/stagefixture.h"

namespace ZKT::Core {
namespace {

class TextFieldTest : public StageFixture {
protected:
    template <class T = TextField>
    T& Focus(const TString& fields)
    {
        m_stage.RemoveAllChildren();
        T& field = Build<T>("{transformMatrix = {x = 10, y = 10}, w = 100, h = 30, " + fields + "}");
        m_stage.SetFocus(&field);
        return field;
    }

    /// "\b" is the Backspace key.
    void Enter(const TString& keys)
    {
        for (const char32_t key : keys.ToCodePoints()) {
            if (key == U'\b') {
                m_stage.OnKeyDown(Key::kBackspace, 0);
            }
            m_stage.OnChar(TString::FromCodePoint(key));
        }
    }

    std::vector<uint32_t> Picture()
    {
        Step();
        DrawStage({1, 1, 1, 1});
        return TRenderer::Instance().ReadScreen();
    }
};

TEST_F(TextFieldTest, AcceptsWhatItsTableAllows)
{
    const struct {
        const char *fields, *keys, *label;
    } cases[] = {
        {"", "0123456789ab\bc", "012345678c"},    {"length_u = 20", "\bZoë é\t~", "Zo ~"},
        {"alphaNumeric = true", "a _-Z9", "aZ9"}, {"ignore = '0'", "101", "11"},
        {"label = '#Zoë'", "\b", "Zo"},           {"label = '#old', enabled = false", "\bx", "old"},
    };
    for (const auto& [fields, keys, label] : cases) {
        const TextField& field = Focus(fields);
        Enter(keys);
        EXPECT_EQ(field.GetLabel(), label) << fields;
    }
}

TEST_F(TextFieldTest, BackspaceIsReadFromTheLowByteOfTheKey)
{
    const struct {
        int key;
        const char* label;
    } cases[] = {{Key::kBackspace, "ab"}, {0x108, "ab"}, {0x7F08, "ab"}, {Key::kInsert, "abc"}, {'H', "abc"}};
    for (const auto& [key, label] : cases) {
        TextField& field = Focus("label = '#abc'");
        const bool consumed = m_stage.OnKeyDown(key, 0);
        EXPECT_EQ(field.GetLabel(), label) << key;
        EXPECT_EQ(consumed, field.GetLabel() != "abc") << key;
    }
}

TEST_F(TextFieldTest, DrawsItsFrameAndBlinksItsCaretWhileFocused)
{
    Focus("border = true, background = true").SetBorderColor({1, 0, 0, 1});
    const auto caretAfter = [this](uint32_t milliseconds) {
        StepTime(milliseconds);
        DrawStage();
        return Pixel(16, 18);
    };
    EXPECT_EQ(caretAfter(700), kRed);
    EXPECT_EQ(caretAfter(200), kWhite);
    EXPECT_EQ(caretAfter(800), kRed);
    m_stage.SetFocus(nullptr);
    EXPECT_EQ(caretAfter(0), kWhite);
    EXPECT_EQ(caretAfter(900), kWhite);

    EXPECT_EQ(Pixel(10, 10), kRed);
    EXPECT_EQ(Pixel(109, 39), kRed);
    EXPECT_EQ(Pixel(108, 38), kWhite);
    EXPECT_EQ(Pixel(110, 39), kBlack);
}

TEST_F(TextFieldTest, ShowsAPasswordAsAsterisks)
{
    for (const TString shadow : {"dropShadow = false", "dropShadow = true"}) {
        Focus("label = '#***', " + shadow);
        const auto asterisks = Picture();
        TextField& field = Focus("password = true, " + shadow);
        Enter("abc");
        EXPECT_TRUE(Picture() == asterisks) << shadow;
        EXPECT_EQ(field.GetLabel(), "abc");
        field.SetPassword(false);
        EXPECT_FALSE(Picture() == asterisks) << shadow;
    }
}

TEST_F(TextFieldTest, APromptGoesAtTheFirstClickOrAcceptedKey)
{
    // The prompt is longer than the field takes, and goes all the same.
    const TString prompt = "label = '#Enter your name', alphaNumeric = true, length_u = 10";
    for (const auto& [keys, label] : {std::pair{"!", "Enter your name"}, {"Al", "Al"}, {"\b", ""}}) {
        const TextField& field = Focus<CustomTextField>(prompt);
        Enter(keys);
        EXPECT_EQ(field.GetLabel(), label);
    }

    const TextField& field = Focus<CustomTextField>(prompt);
    EXPECT_FALSE(m_stage.DispatchMouseUp({200, 20}));
    EXPECT_TRUE(m_stage.DispatchMouseUp({20, 20}));
    Enter("Al");
    EXPECT_FALSE(m_stage.DispatchMouseUp({20, 20}));
    EXPECT_EQ(field.GetLabel(), "Al");
}

} // namespace
} // namespace ZKT::Core
