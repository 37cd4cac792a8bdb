#pragma once

#include "game/scenes/zoomscene.h"

namespace ZKT::Nuvra::States {

/// A close-up whose objects give way to a bare click, without any item.
class ClickScene : public ZoomScene {
    TF50_CLASS(ClickScene, ZoomScene);

public:
    ClickScene();
};

} // namespace ZKT::Nuvra::States
