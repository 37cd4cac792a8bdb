#pragma once

#include "adventure/states/navigationlevel.h"
#include "core/script/luafunction.h"
#include "framework/display/widgets/simplebutton.h"

namespace ZKT::Nuvra::States {

/// Asks for a player's name. The field "editRequestName" keeps the keyboard, and Enter clicks "btn_ok". Each
/// key or character that changes the name runs the script's "nameChangeCommand", which can take away what it
/// said of the name before.
class StateRequestName : public FreeNavigationLibrary::States::NavigationLevel {
    TF50_CLASS(StateRequestName, NavigationLevel);

public:
    using NavigationLevel::Update;

    void PostChildrenInit(const TWindowStyle& style) override;
    void Enter(Object& owner) override;
    void Update(Object& owner) override;
    bool OnKeyDown(int key, int modifiers) override;
    bool OnChar(const TString& text) override;

private:
    TString GetName() const;
    void NoticeNameChange(const TString& before) const;

    Core::ObjectRef<Core::SimpleButton> m_okButton;
    TLuaFunction m_nameChangeCommand;
};

} // namespace ZKT::Nuvra::States
