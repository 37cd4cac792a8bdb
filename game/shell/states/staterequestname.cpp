#include "game/shell/states/staterequestname.h"

#include "core/platform/input.h"
#include "core/script/script.h"
#include "core/script/windowstyle.h"
#include "framework/display/stage.h"
#include "framework/display/widgets/textfield.h"
#include "framework/states/game.h"

namespace ZKT::Nuvra::States {
namespace {

constexpr const char* kNameField = "editRequestName";

} // namespace

void StateRequestName::PostChildrenInit(const TWindowStyle& style)
{
    NavigationLevel::PostChildrenInit(style);
    m_nameChangeCommand = style.GetFunction("nameChangeCommand");
}

void StateRequestName::Enter(Object& owner)
{
    NavigationLevel::Enter(owner);
    m_okButton = GetRootContainer().FindChildByName<Core::SimpleButton>("btn_ok");
}

void StateRequestName::Update(Object& owner)
{
    Core::Game::Instance()->SetFocus(kNameField);
    NavigationLevel::Update(owner);
}

bool StateRequestName::OnKeyDown(int key, int modifiers)
{
    if (key == Key::kEnter && m_okButton) {
        m_okButton->Click();
    }
    // After the click, which may have closed the screen and its field with it.
    const TString before = GetName();
    const bool handled = NavigationLevel::OnKeyDown(key, modifiers);
    NoticeNameChange(before);
    return handled;
}

bool StateRequestName::OnChar(const TString& text)
{
    const TString before = GetName();
    const bool handled = NavigationLevel::OnChar(text);
    NoticeNameChange(before);
    return handled;
}

TString StateRequestName::GetName() const
{
    const auto* const field = GetRootContainer().FindChildByName<Core::TextField>(kNameField);
    return field ? field->GetLabel() : TString();
}

void StateRequestName::NoticeNameChange(const TString& before) const
{
    // Watching the keys rather than each update keeps a letter and the Return after it in their order.
    if (GetName() != before) {
        RunScriptCallback(m_nameChangeCommand);
    }
}

} // namespace ZKT::Nuvra::States
