#include "game/scenes/griditemaligner.h"

#include "core/script/script.h"
#include "framework/display/displayobjectcontainer.h"

#include <algorithm>

namespace ZKT::Nuvra {

namespace {

constexpr TVec2 kOutOfSight{2000, 2000};

} // namespace

GridItemAligner::GridItemAligner(int columns) : m_columns(std::max(columns, 1)) {}

void GridItemAligner::ReadConfig(const TScript& script)
{
    ItemAligner::ReadConfig(script);
    m_columns = std::max(script.GetGlobal("gGridColumns").ToInt(), 1);
}

void GridItemAligner::Align(Core::DisplayObjectContainer& container, int first)
{
    int cell = -first;
    for (const auto& picture : container.GetChildren()) {
        if (!picture->IsVisible()) {
            continue;
        }
        if (cell >= 0 && cell < GetSettings().numberOfVisibleItems) {
            PlaceInCell(*picture, cell);
        } else {
            picture->SetPosition(kOutOfSight);
        }
        ++cell;
    }
}

void GridItemAligner::PlaceInCell(Core::DisplayObject& picture, int cell) const
{
    const FreeNavigationLibrary::ItemLayoutSettings& settings = GetSettings();
    const TVec2 place = ToVec2({cell % m_columns, cell / m_columns});
    const TVec2 corner{place.x * settings.spaceBetweenItems, place.y * settings.vSpaceBetweenItems};

    // Measured in the box: on the screen a wide display squeezes the picture, but the cell too.
    const TRect bounds = picture.GetBounds(TDrawInfo());
    const int side = settings.maxItemsHeight;
    const TPoint margin{(side - bounds.Width()) / 2, (side - bounds.Height()) / 2};
    picture.SetPosition(settings.itemsOffset + corner + ToVec2(margin));
}

} // namespace ZKT::Nuvra
