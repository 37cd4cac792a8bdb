#pragma once

#include "game/hud/widgets/scontainer.h"

namespace ZKT::Nuvra {

/// A conditioned container that records having been shown, as "_NUVRA_FLAG_@" followed by its name.
class SFlag : public SContainer {
    TF50_CLASS(SFlag, SContainer);

public:
    void SetConditionedVisible(bool visible) override;
};

} // namespace ZKT::Nuvra
