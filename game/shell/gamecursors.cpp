#include "game/shell/gamecursors.h"

#include "core/foundation/platform.h"
#include "core/render/textures/texture.h"
#include "core/script/script.h"

#include <algorithm>

namespace ZKT::Nuvra {

namespace {

struct CursorShape {
    CursorId id;
    const char* scriptName;
    const char* texture;
    TPoint hotSpot;
    SystemCursor systemCursor;
};

using enum SystemCursor;

// Level scripts spell "NAVIGATION_CURSORRUP_RIGHT" this way.
constexpr CursorShape kShapes[] = {
    {CursorId::Normal, "NORMAL_CURSOR", "cursor/cursor_a", {1, 1}, Arrow},
    {CursorId::CallToAction, "CALL_TO_ACTION_CURSOR", "cursor/cursor_interaction_a", {1, 1}, Help},
    {CursorId::Navigation, "NAVIGATION_CURSOR", "cursor/cursor_navigation_a", {1, 1}, UpArrow},
    {CursorId::Wait, "WAIT_CURSOR", "cursor/cursor_wait_a", {1, 1}, Wait},
    {CursorId::Up, "NAVIGATION_CURSORUP", "cursor/cursor_navigation_up_a", {26, 1}, UpArrow},
    {CursorId::Down, "NAVIGATION_CURSORDOWN", "cursor/cursor_navigation_dn_a", {16, 22}, SizeNS},
    {CursorId::Left, "NAVIGATION_CURSORLEFT", "cursor/cursor_navigation_lf_a", {1, 25}, SizeWE},
    {CursorId::Right, "NAVIGATION_CURSORRIGHT", "cursor/cursor_navigation_rg_a", {30, 8}, SizeWE},
    {CursorId::UpRight, "NAVIGATION_CURSORRUP_RIGHT", "cursor/cursor_up_right_a", {28, 1}, SizeNESW},
    {CursorId::DownRight, "NAVIGATION_CURSORDOWN_RIGHT", "cursor/cursor_down_right_a", {30, 25}, SizeNWSE},
    {CursorId::UpLeft, "NAVIGATION_CURSORUP_LEFT", "cursor/cursor_up_left_a", {4, 1}, SizeNWSE},
    {CursorId::DownLeft, "NAVIGATION_CURSORDOWN_LEFT", "cursor/cursor_down_left_a", {2, 25}, SizeNESW},
    {CursorId::Glass, "HOG_GLASS_CURSOR", "cursor/magnifying_glass_cursor_a", {19, 18}, Help},
    {CursorId::HandItem, "HAND_ITEM_CURSOR", "cursor/hand_cursor_a", {7, 7}, Hand},
    {CursorId::BlackHint, "BLACK_HINT_CURSOR", "cursor/black_cursor_a", {7, 7}, Cross},
};

} // namespace

GameCursors::GameCursors()
{
    for (const CursorShape& shape : kShapes) {
        m_textures.push_back(TTexture::Get(shape.texture));
    }
}

void GameCursors::DefineScriptConstants(TScript& script)
{
    for (const CursorShape& shape : kShapes) {
        script.SetGlobal(shape.scriptName, shape.id);
    }
}

void GameCursors::Select(CursorId id, bool custom)
{
    const CursorShape* const shape = std::ranges::find(kShapes, id, &CursorShape::id);
    if (shape == std::end(kShapes)) {
        return;
    }
    TPlatform& platform = *TPlatform::Instance();
    if (custom) {
        platform.UseCustomCursor(true);
        platform.SetCursor(m_textures[shape - kShapes], shape->hotSpot.x, shape->hotSpot.y);
    } else {
        if (!m_systemCursorShown) {
            platform.SetCursor(nullptr, 0, 0);
            platform.UseCustomCursor(false);
        }
        platform.SetSystemCursor(shape->systemCursor);
    }
    m_systemCursorShown = !custom;
    m_current = id;
}

void GameCursors::SetImage(const TString& imageName, TPoint hotSpot)
{
    std::shared_ptr<TTexture> image = TTexture::Get(imageName + "_a");
    if (!image) {
        image = TTexture::Get(imageName);
    }
    TPlatform::Instance()->SetCursor(std::move(image), hotSpot.x, hotSpot.y);
    m_systemCursorShown = false;
    m_current = CursorId::Image;
}

} // namespace ZKT::Nuvra
