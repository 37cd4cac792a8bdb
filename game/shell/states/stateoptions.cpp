#include "game/shell/states/stateoptions.h"

#include "core/script/windowstyle.h"
#include "core/sound/soundmanager.h"
#include "framework/display/stage.h"
#include "framework/display/widgets/checkbox.h"
#include "framework/display/widgets/slider.h"
#include "framework/settings.h"

namespace ZKT::Nuvra::States {

using Core::Settings;

StateOptions::StateOptions()
{
    SetSoundLayers(false);
}

void StateOptions::PostChildrenInit(const TWindowStyle& style)
{
    NavigationLevel::PostChildrenInit(style);
    m_sampleSound = style.GetString("sampleSound");
    auto* const cursorBox =
        GetRootContainer().FindChildByName<Core::InteractiveObject>("checkboxCustomCursor");
    if (cursorBox && Settings::Instance()->IsCursorLocked()) {
        cursorBox->SetEnabled(false);
    }
}

void StateOptions::Update(Object& owner)
{
    NavigationLevel::Update(owner);
    if (TSoundManager::Instance()) {
        FollowSoundSlider();
        FollowMusicSlider();
    }
    FollowScreenMode();
    m_firstUpdate = false;
}

float StateOptions::ReadSlider(const TString& name) const
{
    const auto* const main =
        GetRootContainer().FindChildByName<Core::DisplayObjectContainer>("MainContainer");
    const auto* const slider = main ? main->FindChildByName<Core::Slider>(name) : nullptr;
    return slider ? slider->GetValue() : 0;
}

void StateOptions::FollowSoundSlider()
{
    const float value = ReadSlider("soundVolumeSlider");
    if (value == m_lastSoundValue) {
        return;
    }
    m_lastSoundValue = value;
    Settings::Instance()->SetSoundVolume(value);
    if (!m_firstUpdate && !m_sampleSound.IsEmpty()) {
        GetSounds().Play(m_sampleSound, /*loop=*/false, /*stopOthers=*/true);
    }
}

// Alt+Enter switches the mode while the options are open.
void StateOptions::FollowScreenMode()
{
    auto* const box = GetRootContainer().FindChildByName<Core::CheckBox>("checkboxFullScreen");
    const bool fullScreen = Settings::Instance()->IsFullScreen();
    if (box && box->IsSelected() != fullScreen) {
        box->SetSelected(fullScreen);
    }
}

void StateOptions::FollowMusicSlider()
{
    const float value = ReadSlider("musicVolumeSlider");
    if (value != m_lastMusicValue) {
        m_lastMusicValue = value;
        Settings::Instance()->SetMusicVolume(value);
    }
}

} // namespace ZKT::Nuvra::States
