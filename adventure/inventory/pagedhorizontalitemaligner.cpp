#include "adventure/inventory/pagedhorizontalitemaligner.h"

#include "framework/display/displayobjectcontainer.h"

#include <algorithm>

namespace ZKT::FreeNavigationLibrary {

namespace {

constexpr float kOffScreenX = 1024;

} // namespace

void PagedHorizontalItemAligner::Align(Core::DisplayObjectContainer& container, int first)
{
    const ItemLayoutSettings& settings = GetSettings();
    const auto pictures = container.GetChildrenOfKind<Core::DisplayObject>();
    const auto visibleCount =
        static_cast<int>(std::ranges::count_if(pictures, &Core::DisplayObject::IsVisible));
    const int start = std::clamp(first, 0, std::max(0, visibleCount - settings.numberOfVisibleItems));

    int slot = -start;
    for (Core::DisplayObject* const picture : pictures) {
        if (!picture->IsVisible()) {
            // Behind the others, so that it comes last when it is collected.
            container.Adopt(*picture);
            continue;
        }
        if (slot >= 0 && slot < settings.numberOfVisibleItems) {
            const int rise = std::max(0, picture->GetGlobalBounds().Height() - settings.maxItemsHeight) / 2;
            picture->SetPosition(settings.itemsOffset.x +
                                     static_cast<float>(slot) * settings.spaceBetweenItems,
                                 settings.itemsOffset.y - static_cast<float>(rise));
        } else {
            picture->SetPosition(kOffScreenX, settings.itemsOffset.y);
        }
        ++slot;
    }
}

} // namespace ZKT::FreeNavigationLibrary
