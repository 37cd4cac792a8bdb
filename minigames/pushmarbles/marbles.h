#pragma once

#include "framework/display/displayobjectcontainer.h"

namespace ZKT::PushMarble {

/// A marble of pushing marbles, which scripts know as "PushMarbleMarbles": the player's ("marbleType" 3) or
/// one to be pushed (4, the default). It puts itself on its cell of the board built before it.
class Marbles : public Core::DisplayObjectContainer {
    TF50_CLASS(Marbles, DisplayObjectContainer);

public:
    void PostChildrenInit(const TWindowStyle& style) override;
    /// It moves only when the game moves it.
    void Update() override {}
};

} // namespace ZKT::PushMarble
