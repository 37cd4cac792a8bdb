#include "game/shell/states/staterequestname.h"

#include "core/platform/input.h"
#include "framework/display/stage.h"
#include "framework/states/game.h"

namespace ZKT::Nuvra::States {

void StateRequestName::Enter(Object& owner)
{
    NavigationLevel::Enter(owner);
    m_okButton = GetRootContainer().FindChildByName<Core::SimpleButton>("btn_ok");
}

void StateRequestName::Update(Object& owner)
{
    Core::Game::Instance()->SetFocus("editRequestName");
    NavigationLevel::Update(owner);
}

bool StateRequestName::OnKeyDown(int key, int modifiers)
{
    if (key == Key::kEnter && m_okButton) {
        m_okButton->Click();
    }
    return NavigationLevel::OnKeyDown(key, modifiers);
}

} // namespace ZKT::Nuvra::States
