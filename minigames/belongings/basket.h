#pragma once

#include "framework/display/displayobjectcontainer.h"

namespace ZKT::BelongingsMG {

/// Where the belongings of one group go; its "name" is the group's key in "belongingGroups", and a belonging
/// must be let go of near its position. Scripts know it as "MGBasket".
class Basket : public Core::DisplayObjectContainer {
    TF50_CLASS(Basket, DisplayObjectContainer);

public:
    void PostChildrenInit(const TWindowStyle& style) override;
};

} // namespace ZKT::BelongingsMG
