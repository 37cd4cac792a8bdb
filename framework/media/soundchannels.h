#pragma once

#include "framework/media/soundhandler.h"

#include <span>

namespace ZKT::Core {

inline constexpr size_t kAmbientChannelCount = 5;

/// The channels of the scenes' ambient sounds, one sound each, in the effects group. Like the music channel
/// they belong to no screen, so what they play carries on from one to the next.
std::span<SoundHandler, kAmbientChannelCount> AmbientSoundHandlers();
SoundHandler& MusicSoundHandler();

/// Stops all these channels and lets go of the sounds that they have loaded; for the end of a game.
void ResetSoundChannels();

} // namespace ZKT::Core
