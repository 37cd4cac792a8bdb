#include "game/scenes/zoomscene.h"

#include "game/hud/statusbar.h"

namespace ZKT::Nuvra::States {

void ZoomScene::PostChildrenInit(const TWindowStyle& style)
{
    MultiItemScene::PostChildrenInit(style);
    DisablePenalty();
    if (IsContentPanelShowing() && AllTwoAssetsInteractionsDone()) {
        EnableAvailableMultiItem();
    }
}

void ZoomScene::EnableAvailableItems()
{
    MultiItemScene::EnableAvailableItems();
    if (IsContentPanelShowing()) {
        EnableAvailableMultiItem();
    }
}

bool ZoomScene::IsContentPanelShowing() const
{
    const Core::DisplayObject* const panel =
        GetStatusBar() ? GetStatusBar()->GetCurrentContentPanel() : nullptr;
    return panel && panel->IsVisible();
}

} // namespace ZKT::Nuvra::States
