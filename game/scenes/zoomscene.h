#pragma once

#include "game/scenes/multiitemscene.h"

namespace ZKT::Nuvra::States {

/// A close-up of another scene. It carries on that scene's search, so it leaves the status bar's panels as
/// they are, and it never punishes random clicking.
class ZoomScene : public MultiItemScene {
    TF50_CLASS(ZoomScene, MultiItemScene);

public:
    void PostChildrenInit(const TWindowStyle& style) override;
    void ResetItemPanels() override {}
    void EnableAvailableItems() override;

private:
    bool IsContentPanelShowing() const;
};

} // namespace ZKT::Nuvra::States
