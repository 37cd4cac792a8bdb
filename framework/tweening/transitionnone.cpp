#include "framework/tweening/transitionnone.h"

#include "framework/display/bitmap.h"

namespace ZKT::Core::Tweening {

TransitionNone::TransitionNone()
{
    GetFromBitmap().SetVisible(false);
    GetToBitmap().SetVisible(false);
}

void TransitionNone::Start()
{
    SetClockMode(true);
    SetDuration(0);
    Transition::Start();
}

} // namespace ZKT::Core::Tweening
