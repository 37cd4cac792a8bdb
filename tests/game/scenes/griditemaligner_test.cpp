#include "core/render/textures/texture.h"
#include "core/script/script.h"
#include "framework/display/bitmap.h"
#include "game/scenes/griditemaligner.h"
#include "tests/support/gamefixture.h"

namespace ZKT::Test {
namespace {

using GridItemAlignerTest = GameFixture;

TEST_F(GridItemAlignerTest, CentresOnePageOfVisiblePicturesInRows)
{
    Core::DisplayObjectContainer box;
    for (int count = 0; count < 7; ++count) {
        box.AddChild(Core::Bitmap::CreateFromTopLeft(TTexture::Create(20, 30, true))).SetVisible(count != 2);
    }
    constexpr TVec2 kAway{2000, 2000};
    const struct {
        const char* columns;
        std::vector<TVec2> positions;
    } cases[] = {
        {"3", {kAway, {115, 210}, {0, 0}, {175, 210}, {235, 210}, {115, 280}, kAway}},
        {"nil", {kAway, {115, 210}, {0, 0}, {115, 280}, {115, 350}, {115, 420}, kAway}},
    };
    for (const auto& [columns, positions] : cases) {
        TScript config;
        config.DoLuaString(TString("gItemsOffsetX, gItemsOffsetY, gNumberOfVisibleItems = 100, 200, 4 "
                                   "gMaxItemsHeight, gSpaceBetweenItems, gVSpaceBetweenItems = 50, 60, 70 "
                                   "gGridColumns = ") +
                           columns);
        Nuvra::GridItemAligner aligner(3);
        aligner.ReadConfig(config);
        aligner.Align(box, 1);
        for (int index = 0; index < box.GetNumChildren(); ++index) {
            EXPECT_EQ(box.GetChildAt(index)->GetPosition(), positions[index]) << columns << ", " << index;
        }
    }
}

} // namespace
} // namespace ZKT::Test
