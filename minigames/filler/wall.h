#pragma once

#include "framework/display/displayobjectcontainer.h"

namespace ZKT::Filler {

/// A side of the filler's field that nothing passes. Its "width" and "heigth" reach from its position to its
/// sides, so the wall is twice as wide and high. Scripts know it as "WallFiller".
class Wall : public Core::DisplayObjectContainer {
    TF50_CLASS(Wall, DisplayObjectContainer);

public:
    void PostChildrenInit(const TWindowStyle& style) override;
    /// Its pictures stand still.
    void Update() override {}

private:
    TVec2 m_size;
};

} // namespace ZKT::Filler
