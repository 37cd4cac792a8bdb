#include "game/shell/states/statemainmenu.h"

#include "adventure/effects/fx.h"
#include "framework/display/stage.h"
#include "framework/display/text.h"
#include "framework/settings.h"
#include "game/scenes/scene.h"
#include "game/shell/nuvragame.h"

namespace ZKT::Nuvra::States {

StateMainMenu::StateMainMenu()
{
    m_bindings.Bind("SetWelcomeName", [this] { SetWelcomeName(); });
}

void StateMainMenu::SetWelcomeName()
{
    if (auto* const label = GetRootContainer().FindChildByName<Core::Text>("username")) {
        const Core::Settings& settings = *Core::Settings::Instance();
        label->SetLabel(settings.GetNumUsers() > 0 ? settings.GetCurrentUserName() : TString());
    }
}

void StateMainMenu::Enter(Object& owner)
{
    NavigationLevel::Enter(owner);
    SetWelcomeName();

    NuvraGame& game = *NuvraGame::Instance();
    game.SetConditionLock(false);
    game.GetEffects().SetClock(GetClock());
    Scene::ClearFoundItemImages();
    if (const auto* main =
            GetRootContainer().FindChildByName<Core::DisplayObjectContainer>("MainContainer")) {
        m_pathButton = main->FindChildByName<Core::SimpleButton>("btnPath");
    }
    game.CreateStatusBar();
}

void StateMainMenu::Update(Object& owner)
{
    NavigationLevel::Update(owner);
    NuvraGame::Instance()->GetEffects().Update();
    if (m_pathButton && !m_pathButton->IsVisible()) {
        m_pathButton->SetVisible(true);
    }
}

} // namespace ZKT::Nuvra::States
