#pragma once

#include "framework/display/displayobjectcontainer.h"

namespace ZKT::Nuvra {

/// Lines up, once and "offset" apart, those of its children whose conditioned element is shown.
class MapTaskBar : public Core::DisplayObjectContainer {
    TF50_CLASS(MapTaskBar, DisplayObjectContainer);

public:
    void PostChildrenInit(const TWindowStyle& style) override;
};

} // namespace ZKT::Nuvra
