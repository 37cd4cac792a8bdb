#include "minigames/jigsaw/puzzlepiece.h"

#include "core/foundation/platform.h"
#include "core/foundation/tasklist.h"
#include "core/render/textures/texture.h"
#include "framework/display/bitmap.h"
#include "framework/display/geometry.h"

#include <cmath>

namespace ZKT::Puzzles {

namespace {

constexpr TVec2 kShadowOffset{5, 5};
constexpr TColor kGlowColour{1, 1, 1, 1};
// How far a shown glow lies up and to the left of its piece: by its whole radius, so that none of it falls
// where the shadow does.
constexpr TVec2 kGlowLean{6, 6};
constexpr TColor kShadowColour{0, 0, 0, 1};
constexpr uint8_t kGlowRadius = 6;
constexpr float kGlowSpread = 6.0f;
constexpr uint8_t kShadowRadius = 8;
constexpr float kShadowSpread = 0.8f;
constexpr uint8_t kQuality = 1;

} // namespace

/// Makes the glow and the shadow again after the graphics device has lost them.
class PuzzlePiece::RefreshTask : public TTask {
public:
    explicit RefreshTask(PuzzlePiece& piece) : m_piece(piece) {}

    bool Run() override
    {
        m_piece.MakePictures();
        return true;
    }

private:
    PuzzlePiece& m_piece;
};

PuzzlePiece::PuzzlePiece(const TString& picture, TVec2 topLeft, Orientation orientation, bool dropShadow)
    : m_orientation(orientation), m_picture(TTexture::Get(picture)), m_glow(EmplaceChild<Core::Bitmap>()),
      m_holder(EmplaceChild<DisplayObjectContainer>())
{
    if (dropShadow) {
        m_shadow = &m_holder.EmplaceChild<Core::Bitmap>();
        m_shadow->SetPosition(kShadowOffset);
    }
    m_holder.EmplaceChild<Core::Bitmap>(m_picture);
    m_glow.SetVisible(false);
    MakePictures();
    GetDrawInfo().transform.SetRotation(m_orientation.GetAngle());
    if (m_picture) {
        m_target = topLeft + ToVec2({m_picture->GetWidth(), m_picture->GetHeight()}) / 2;
    }
    if (const TPlatform* const platform = TPlatform::Instance()) {
        m_refreshTask = TScopedTask<TTask>(platform->GetResetTaskList().Emplace<RefreshTask>(*this));
    }
}

PuzzlePiece::~PuzzlePiece() = default;

void PuzzlePiece::ShowGlow(bool shown)
{
    // A shown glow leans away from the shadow, as if lit from the upper left, so that a loose piece still
    // casts a shadow that can be seen while it glows. A hidden one lies centred, so that the piece's bounds,
    // by which the pieces are dealt, stay even on every side.
    m_glow.SetPosition(shown ? -kGlowLean : TVec2{});
    m_glow.SetVisible(shown);
}

bool PuzzlePiece::IsGlowShown() const
{
    return m_glow.IsVisible();
}

void PuzzlePiece::Turn()
{
    m_turning = true;
    m_orientation.Turn();
}

bool PuzzlePiece::TryPlace()
{
    if (!IsAtPlace(m_orientation, GetPosition(), m_target)) {
        return false;
    }
    SetPosition(m_target);
    if (m_shadow) {
        m_shadow->SetVisible(false);
    }
    return true;
}

void PuzzlePiece::Reset()
{
    DisplayObjectContainer::Reset();
    if (m_shadow) {
        m_shadow->SetVisible(true);
    }
    m_glow.SetVisible(false);
    m_turning = false;
    SetEnabled(true);
}

void PuzzlePiece::Update()
{
    DisplayObjectContainer::Update();
    if (m_turning) {
        StepTurn();
    }
}

void PuzzlePiece::MakePictures()
{
    m_glow.SetImage(m_glowManager.GetGlow(m_picture, kGlowRadius, kGlowColour, kGlowSpread, kQuality));
    if (m_shadow) {
        m_shadow->SetImage(
            m_glowManager.GetGlow(m_picture, kShadowRadius, kShadowColour, kShadowSpread, kQuality));
    }
}

void PuzzlePiece::StepTurn()
{
    TMat3& transform = GetDrawInfo().transform;
    const float current = ToRadians(Core::GetMatrixRotation(transform));
    if (const auto step = TurnStep(current, m_orientation.GetAngle())) {
        transform.Rotate(*step);
        return;
    }
    m_turning = false;
    transform.SetRotation(m_orientation.GetAngle());
}

} // namespace ZKT::Puzzles
