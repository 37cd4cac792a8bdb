#pragma once

#include "framework/display/bitmap.h"

namespace ZKT::Nuvra {

/// A bitmap whose animation stands still while its screen is paused. Scripts know it as "ZKTPausableBitmap".
class PausableBitmap : public Core::Bitmap {
    TF50_CLASS(PausableBitmap, Bitmap);

public:
    void OnAddedToStage(Core::Stage& stage) override;
};

} // namespace ZKT::Nuvra
