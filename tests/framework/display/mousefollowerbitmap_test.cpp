#include "framework/display/mousefollowerbitmap.h"

#include "tests/framework/display/stagefixture.h"

namespace ZKT::Core {
namespace {

using MouseFollowerTest = StageFixture;

TEST_F(MouseFollowerTest, MovesItsChildrenToTheRimOfTheEllipse)
{
    const struct {
        const char* table;
        TPoint mouse;
        TVec2 offset;
    } cases[] = {
        {"{xRadius = 10, yRadius = 5}", {200, 100}, {10, 0}},
        {"{xRadius = 10, yRadius = 5}", {40, 140}, {-6, 4}},
        {"{xRadius = 10, yRadius = 5}", {105, 101}, {0, 0}},
        {"{xRadius = 10, yRadius = 5}", {100, 10}, {0, 0}},
        {"{xRadius = 10, yRadius = 5, follow = false}", {102, 100}, {-10, 0}},
        {"{xRadius = 10}", {200, 100}, {0, 0}},
    };
    auto& portrait = Build<DisplayObjectContainer>("{transformMatrix = {x = 70, y = 80}}");
    for (const auto& [table, mouse, offset] : cases) {
        auto& eye = Build<MouseFollowerBitmap>(table, &portrait);
        eye.SetPosition(30, 20);
        const auto& pupil = Build<DisplayObjectContainer>("{transformMatrix = {x = 1, y = 2}}", &eye);
        eye.PostChildrenInit({});
        m_stage.DispatchMouseMove(mouse);
        UpdateStage(1);
        EXPECT_LT(Distance(pupil.GetPosition(), TVec2{1, 2} + offset), 0.001f) << table << mouse.x;
    }
}

} // namespace
} // namespace ZKT::Core
