#include "framework/states/gamescript.h"

#include "core/script/binding.h"
#include "core/script/script.h"
#include "core/script/windows/message.h"
#include "framework/display/bitmap.h"
#include "framework/display/layout/layoutscript.h"
#include "framework/display/movieclip.h"
#include "framework/display/stage.h"
#include "framework/display/text.h"
#include "framework/display/widgets/checkbox.h"
#include "framework/display/widgets/slider.h"
#include "framework/display/widgets/textfield.h"
#include "framework/display/widgets/typewritertext.h"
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
    {"ZktMovieClip", Create<MovieClip>},
    {"ZktParticles", Create<Particles>},
    {"ZktSlider", Create<Slider>},
    {"ZktText", Create<Text>},
    {"ZktTypewriterText", Create<TypewriterText>},
    {"ZktTextField", Create<TextField>},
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

void BindValueFunctions(Game& game, TScriptBindings& bindings)
{
    bindings.Bind("ZktGetLabel", [&game](const TString& name) {
        const auto* const field = game.FindInCurrentState<TextField>(name);
        return field ? field->GetLabel() : TString();
    });
    bindings.Bind("ZktGetSliderValue", [&game](const TString& name) {
        const auto* const slider = game.FindInCurrentState<Slider>(name);
        return slider ? slider->GetValue() : 0.0f;
    });
    bindings.Bind("ZktSetSliderValue", [&game](const TString& name, float value) {
        if (auto* const slider = game.FindInCurrentState<Slider>(name)) {
            slider->SetValue(value);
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
    BindValueFunctions(game, bindings);
    RegisterClasses(kFrameworkClasses);
    RegisterFlowLayoutScript(script);
    RegisterTableLayoutScript(script);
    script.RunScript("zkt/zktutilities.lua");
}

} // namespace ZKT::Core
