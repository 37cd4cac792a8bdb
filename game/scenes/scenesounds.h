#pragma once

#include "framework/object.h"

namespace ZKT::Nuvra {

/// The music and the ambient sounds, which carry on from scene to scene. Asking for what is playing already,
/// or for an empty name, changes nothing.
class SceneSounds {
public:
    /// Plays on the music channel, in place of what it played.
    void PlayASound(const TString& name, bool loop);
    void PlayMusic(const TString& name) { PlayASound(name, true); }
    /// Loops up to five sounds, named with commas between them, in place of the ambient sounds before.
    void PlayAmbient(const TString& names);

    void StopMusic();
    void StopAmbient();
    void KillAllSounds();

private:
    TString m_music;
    TString m_ambient;
};

} // namespace ZKT::Nuvra
