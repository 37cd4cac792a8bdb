#include "framework/states/gamescript.h"

#include "core/script/binding.h"
#include "core/script/script.h"
#include "core/script/windows/message.h"
#include "framework/display/bitmap.h"
#include "framework/display/stage.h"
#include "framework/display/text.h"
#include "framework/display/widgets/checkbox.h"
#include "framework/media/assetmapstack.h"
#include "framework/media/particles.h"
#include "framework/states/basegamestate.h"
#include "framework/states/game.h"
#include "framework/tweening/transitionfade.h"
#include "framework/tweening/transitionnone.h"

namespace ZKT::Core {
namespace {

constexpr ScriptClass kFrameworkClasses[] = {
    {"ZktBitmap", Create<Bitmap>},
    {"ZktButton", Create<SimpleButton>},
    {"ZktCheckBox", Create<CheckBox>},
    {"ZktSimpleCheckBox", Create<SimpleCheckBox>},
    {"ZktContainer", Create<DisplayObjectContainer>},
    {"ZktParticles", Create<Particles>},
    {"ZktText", Create<Text>},
    {"TransitionFade", Create<Tweening::TransitionFade>},
    {"TransitionNone", Create<Tweening::TransitionNone>},
};

void DefineConstants(TScript& script)
{
    script.SetGlobal("SfxGroup", kEffectsGroupSuffix);
    script.SetGlobal("BgmGroup", kMusicGroupSuffix);
    script.SetGlobal("kBlendNormal", static_cast<int>(BlendMode::Normal));
    script.SetGlobal("kBlendAdditiveAlpha", static_cast<int>(BlendMode::AdditiveAlpha));
    script.SetGlobal("kBlendSubtractive", static_cast<int>(BlendMode::Subtractive));
    script.SetGlobal("kBlendMultiplicative", static_cast<int>(BlendMode::Multiplicative));
}

void BindStateFunctions(Game& game, TScriptBindings& bindings)
{
    bindings.Bind("PopState", &game, &Game::PopState);
    bindings.Bind("PopAllStates", &game, &Game::PopAllStates);
    bindings.Bind("GetCurrentStateType", [&game] {
        const auto state = game.GetCurrentState();
        return state ? TString(state->GetClassName()) : TString();
    });
    bindings.Bind("GetCurrentStateName", [&game] {
        const auto state = game.GetCurrentState();
        return state ? state->GetName() : TString();
    });
    bindings.Bind("VerifyCloseState", [](const TMessage* message) {
        return message && message->type == BaseGameState::kDialogClosedMessage;
    });
}

void BindObjectFunctions(Game& game, TScriptBindings& bindings)
{
    bindings.Bind("ZktSetFocus", &game, &Game::SetFocus);
    bindings.Bind("EnableDisplayObject", &game, &Game::EnableDisplayObject);
    bindings.Bind("SetVisibleDisplayObject", &game, &Game::SetVisibleDisplayObject);
}

void BindButtonFunctions(Game& game, TScriptBindings& bindings)
{
    bindings.Bind("ZktGetButtonToggleState", [&game](const TString& name) {
        const auto* const box = game.FindInCurrentState<CheckBox>(name);
        return box && box->IsSelected();
    });
    bindings.Bind("ZktSetButtonToggleState", [&game](const TString& name, bool selected) {
        if (auto* const box = game.FindInCurrentState<CheckBox>(name)) {
            box->SetSelected(selected);
        }
    });
    bindings.Bind("ZktSetDefaultButton", [&game](const TString& name) {
        if (auto* const button = game.FindInCurrentState<SimpleButton>(name)) {
            button->GetStage()->SetDefaultButton(button);
        }
    });
    bindings.Bind("ZktSetCancelButton", [&game](const TString& name) {
        if (auto* const button = game.FindInCurrentState<SimpleButton>(name)) {
            button->GetStage()->SetCancelButton(button);
        }
    });
}

} // namespace

void RegisterGameScript(Game& game, TScript& script, TScriptBindings& bindings)
{
    DefineConstants(script);
    BindStateFunctions(game, bindings);
    BindObjectFunctions(game, bindings);
    BindButtonFunctions(game, bindings);
    RegisterClasses(kFrameworkClasses);
    script.RunScript("zkt/zktutilities.lua");
}

} // namespace ZKT::Core
