#include "framework/tweening/transitionfade.h"

#include "framework/display/bitmap.h"

namespace ZKT::Core::Tweening {

TransitionFade::TransitionFade()
{
    GetToBitmap().SetVisible(false);
}

void TransitionFade::Progress(float progress)
{
    GetFromBitmap().SetAlpha(1 - progress);
}

} // namespace ZKT::Core::Tweening
