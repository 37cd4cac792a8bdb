#include "minigames/lightsout/light.h"

#include "core/script/luatable.h"
#include "framework/states/game.h"
#include "minigames/common/dragging.h"
#include "minigames/common/lookup.h"
#include "minigames/lightsout/statemglightsout.h"

namespace ZKT::LightsOutMG {

namespace {

void BuildPicture(Core::DisplayObjectContainer& holder, const TLuaTable& gameTable, const TString& key)
{
    if (gameTable.Has(key)) {
        Core::Game::Instance()->MakeDisplayHierarchy(holder, gameTable.Get(key));
    }
}

} // namespace

Light::Light(MiniGames::Cell cell)
    : m_cell(cell), m_onImage(EmplaceChild<DisplayObjectContainer>()),
      m_offImage(EmplaceChild<DisplayObjectContainer>())
{
    Show(true);
}

void Light::BuildPictures(const TLuaTable& gameTable)
{
    BuildPicture(m_onImage, gameTable, "lightOnImage");
    BuildPicture(m_offImage, gameTable, "lightOffImage");
}

void Light::Show(bool on)
{
    m_onImage.SetVisible(on);
    m_offImage.SetVisible(!on);
}

bool Light::OnMouseDown(const TPoint& point)
{
    if (!MiniGames::IsHit(*this, point)) {
        return false;
    }
    auto* const game = MiniGames::RequireOwner<StateMGLightsOut>(*this);
    if (!game) {
        return false;
    }
    game->Press(m_cell);
    return true;
}

} // namespace ZKT::LightsOutMG
