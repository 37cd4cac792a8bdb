#include "minigames/mathtriangle/countmarker.h"

#include "framework/display/bitmap.h"
#include "framework/display/text.h"
#include "minigames/common/lookup.h"
#include "minigames/mathtriangle/texturekey.h"

namespace ZKT::MathTriangleMG {

void CountMarker::SetCount(int count)
{
    m_count = count;
    if (m_text) {
        m_text->SetLabel(TString::Format("%i", count));
    }
}

void CountMarker::SetCorrect(bool correct)
{
    m_correct = correct;
    if (m_image) {
        m_image->SetImage(correct ? m_correctTexture : m_normalTexture);
    }
}

void CountMarker::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    m_normalTexture = ReadTexture(style, "normalTexture");
    m_correctTexture = ReadTexture(style, "correctTexture");
    m_image = MiniGames::RequireChild<Core::Bitmap>(this, "markerImage");
    m_text = MiniGames::RequireChild<Core::Text>(this, "markerText");
    SetCorrect(false);
    SetCount(0);
}

void CountMarker::Reset()
{
    DisplayObjectContainer::Reset();
    SetCorrect(false);
    SetCount(0);
}

} // namespace ZKT::MathTriangleMG
