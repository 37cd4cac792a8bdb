#include "game/scenes/scenesounds.h"

#include "adventure/textfunctions.h"
#include "framework/media/soundchannels.h"

namespace ZKT::Nuvra {

using FreeNavigationLibrary::TextAfterLast;
using FreeNavigationLibrary::TextBeforeLast;

void SceneSounds::PlayASound(const TString& name, bool loop)
{
    if (name.IsEmpty() || name == m_music) {
        return;
    }
    m_music = name;
    Core::MusicSoundHandler().Play(name, loop, true);
}

void SceneSounds::PlayAmbient(const TString& names)
{
    if (names.IsEmpty() || names == m_ambient) {
        return;
    }
    StopAmbient();
    m_ambient = names;

    // The list is read from its end, up to the first empty name.
    TString rest = names;
    for (Core::SoundHandler& channel : Core::AmbientSoundHandlers()) {
        const TString name = TextAfterLast(rest, ',');
        if (name.IsEmpty()) {
            return;
        }
        channel.Play(name, true, true);
        rest = TextBeforeLast(rest, ',', true);
    }
}

void SceneSounds::StopMusic()
{
    m_music = {};
    Core::MusicSoundHandler().StopAll();
}

void SceneSounds::StopAmbient()
{
    m_ambient = {};
    for (Core::SoundHandler& channel : Core::AmbientSoundHandlers()) {
        channel.StopAll();
    }
}

void SceneSounds::KillAllSounds()
{
    StopAmbient();
    StopMusic();
}

} // namespace ZKT::Nuvra
