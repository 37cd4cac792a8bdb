#include "framework/media/soundchannels.h"

#include "framework/media/assetmapstack.h"

#include <array>
#include <optional>

namespace ZKT::Core {
namespace {

struct Channels {
    std::array<SoundHandler, kAmbientChannelCount> ambient;
    SoundHandler music{kMusicGroupSuffix};
};

std::optional<Channels> g_channels;

Channels& GetChannels()
{
    return g_channels ? *g_channels : g_channels.emplace();
}

} // namespace

std::span<SoundHandler, kAmbientChannelCount> AmbientSoundHandlers()
{
    return GetChannels().ambient;
}

SoundHandler& MusicSoundHandler()
{
    return GetChannels().music;
}

void ResetSoundChannels()
{
    g_channels.reset();
}

} // namespace ZKT::Core
