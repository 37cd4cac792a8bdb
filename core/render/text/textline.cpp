#include "core/render/text/textline.h"

#include "core/render/text/textunits.h"
#include "core/render/text/vectorfont.h"

namespace TF50 {

float TTextRun::GetTracking() const
{
    return style.outline.wideTrack ? style.outline.size * kQuartersPerPixel : 0.0f;
}

float TTextRun::GetItalicCorrection() const
{
    return scale * kItalicSlant * (style.italic ? font->GetDescent() : font->GetAscent());
}

} // namespace TF50
