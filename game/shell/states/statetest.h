#pragma once

#include "framework/states/basegamestate.h"

namespace ZKT {

/// A screen for trying out content: a click that nothing on it takes loads "test/stagetest.lua" anew.
class StateTest : public Core::BaseGameState {
    TF50_CLASS(StateTest, BaseGameState);

public:
    bool OnMouseDown(const TPoint& point) override;
};

} // namespace ZKT
