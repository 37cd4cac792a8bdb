#include "minigames/spell/spelldisc.h"

#include "core/script/windowstyle.h"
#include "minigames/common/lookup.h"
#include "minigames/spell/discturns.h"
#include "minigames/spell/statemgspell.h"

namespace ZKT::Spell {

using MiniGames::SetVisibleIfPresent;

namespace {

constexpr const char* kTurnSound = "audio/fx/fx_core_popup_hurry_up.ogg";
constexpr int kOpaque = 1; // the alpha that a pixel of a picture needs to take a click

} // namespace

void SpellDisc::ShowActive()
{
    SetVisibleIfPresent(m_texture, false);
    SetVisibleIfPresent(m_textureMouseOver, false);
    SetVisibleIfPresent(m_textureActive, true);
}

void SpellDisc::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    m_discType = style.GetInt("discType");
    m_rotationDegrees = style.GetInt("rotationDegrees");
    m_currentDegrees = style.GetInt("currentDegrees");
    m_texture = MiniGames::RequireChild(this, "discTexture");
    m_textureMouseOver = MiniGames::RequireChild(this, "discTextureMouseOver");
    m_textureActive = MiniGames::RequireChild(this, "discTextureActive");
    ApplyDegrees();
    if (auto* const game = MiniGames::RequireOwner<StateMGSpell>(*this)) {
        game->AddDisc(*this);
    }
}

void SpellDisc::Update()
{
    DisplayObjectContainer::Update();
    const int wrapped = WrapFullTurn(m_currentDegrees);
    if (wrapped != m_currentDegrees) {
        m_currentDegrees = wrapped;
        ApplyDegrees();
    }
}

bool SpellDisc::OnMouseDown(const TPoint& point)
{
    StateMGSpell* const game = GetPlayableGame();
    if (!game || !IsHit(point)) {
        return false;
    }
    m_currentDegrees += m_rotationDegrees;
    ApplyDegrees();
    game->PlayEffect(kTurnSound);
    return true;
}

bool SpellDisc::OnMouseUp(const TPoint& point)
{
    StateMGSpell* const game = GetPlayableGame();
    if (!game || !IsHit(point)) {
        return false;
    }
    game->FinishIfSolved();
    return true;
}

bool SpellDisc::OnMouseMove(const TPoint& point)
{
    StateMGSpell* const game = GetPlayableGame();
    if (!game) {
        return false;
    }
    const bool hit = IsHit(point);
    if (game->FinishIfSolved()) {
        return false;
    }
    // Not consumed, so that the disc that the pointer has left hears of it too.
    ShowHovered(hit);
    return false;
}

bool SpellDisc::IsHit(const TPoint& point) const
{
    const DisplayObject* const picture = m_texture.Get();
    return (picture ? *picture : static_cast<const DisplayObject&>(*this)).HitTestGlobalPoint(point, kOpaque);
}

void SpellDisc::ApplyDegrees()
{
    SetRotation(static_cast<float>(m_currentDegrees));
}

void SpellDisc::ShowHovered(bool hovered)
{
    SetVisibleIfPresent(m_texture, !hovered);
    SetVisibleIfPresent(m_textureMouseOver, hovered);
}

StateMGSpell* SpellDisc::GetPlayableGame() const
{
    auto* const game = MiniGames::RequireOwner<StateMGSpell>(*this);
    return game && !game->IsFinalLookShown() ? game : nullptr;
}

} // namespace ZKT::Spell
