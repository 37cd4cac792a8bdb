#include "game/hud/nameplate.h"

#include "core/render/textures/texture.h"
#include "framework/display/bitmap.h"

#include <algorithm>

namespace ZKT::Nuvra {
namespace {

// The widths of the three pictures that hud/art.py cuts from one plate.
constexpr int kEndWidth = 20;
constexpr int kMiddleWidth = 8;

Core::Bitmap& AddPiece(Core::DisplayObjectContainer& plate, const char* piece)
{
    return plate.AddChild(Core::Bitmap::CreateFromTopLeft(TTexture::Get(TString("hud/name_plate_") + piece)));
}

} // namespace

NamePlate::NamePlate()
    : m_left(AddPiece(*this, "left")), m_middle(AddPiece(*this, "middle")), m_right(AddPiece(*this, "right"))
{
    SetName("ItemNamePlate");
    SetEnabled(false);
    SetWidth(0);
}

void NamePlate::SetWidth(int width)
{
    m_width = std::max(width, 2 * kEndWidth);
    const int stretch = m_width - 2 * kEndWidth;
    m_middle.SetPosition({static_cast<float>(kEndWidth), 0});
    m_middle.SetScale(static_cast<float>(stretch) / kMiddleWidth, 1);
    m_middle.SetVisible(stretch > 0);
    m_right.SetPosition({static_cast<float>(kEndWidth + stretch), 0});
}

} // namespace ZKT::Nuvra
