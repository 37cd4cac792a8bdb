#include "minigames/matchpairs/card.h"

#include "core/foundation/rect.h"
#include "core/render/textures/texture.h"
#include "framework/display/bitmap.h"
#include "minigames/matchpairs/matchpairssettings.h"

namespace ZKT::Nuvra::States::Minigames::MatchPairs {

Card::Card(const MatchPairsSettings& settings, int pairId, const TString& picture)
    : m_shadow(AddChild(Core::Bitmap::CreateFromTopLeft(settings.shadow))),
      m_back(EmplaceChild<Core::Bitmap>(settings.cardBack)), m_face(EmplaceChild<DisplayObjectContainer>()),
      m_pairId(pairId)
{
    m_face.EmplaceChild<Core::Bitmap>(settings.cardFace);
    m_face.EmplaceChild<Core::Bitmap>(TTexture::Get(settings.FileName(picture)));
    if (settings.cardFace) {
        // The shadow's corner meets that of the face, which is centred.
        const TPoint half{settings.cardFace->GetWidth() / 2, settings.cardFace->GetHeight() / 2};
        m_shadow.SetPosition(-ToVec2(half));
    }
    m_face.SetVisible(true);
    m_back.SetVisible(false);
    m_shadow.SetVisible(false);
}

bool Card::IsFaceUp() const
{
    return m_face.IsVisible();
}

void Card::TurnFaceDown()
{
    Show(false);
}

void Card::TurnFaceUp()
{
    Show(true);
}

void Card::Show(bool faceUp)
{
    m_face.SetVisible(faceUp);
    m_back.SetVisible(!faceUp);
    m_shadow.SetVisible(true);
}

} // namespace ZKT::Nuvra::States::Minigames::MatchPairs
