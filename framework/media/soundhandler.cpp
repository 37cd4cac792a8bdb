#include "framework/media/soundhandler.h"

#include "core/foundation/files/filesystem.h"
#include "core/sound/sound.h"
#include "core/sound/soundinstance.h"
#include "framework/media/assetmapstack.h"
#include "framework/states/game.h"

namespace ZKT::Core {
namespace {

std::shared_ptr<TSound> FindPreloadedSound(const TString& name)
{
    if (!Game::Instance()) {
        return nullptr;
    }
    AssetMapStack& maps = Game::Instance()->GetAssetMapStack();
    TAssetMap* const map = maps.Current();
    const TString key = maps.MapSoundName(name);
    // The map logs a miss, which is no fault while there is a file to fall back on.
    return map && (map->Contains(key) || !FileExists(name)) ? map->GetSound(key) : nullptr;
}

} // namespace

SoundHandler::SoundHandler() : SoundHandler(kEffectsGroupSuffix) {}

SoundHandler::SoundHandler(TString group) : m_group(std::move(group)) {}

SoundHandler::~SoundHandler()
{
    StopAll();
}

void SoundHandler::Play(const TString& name, bool loop, bool stopOthers)
{
    const std::shared_ptr<TSound> sound = FindSound(name);
    if (!sound) {
        return;
    }
    if (stopOthers) {
        StopAll();
    }
    std::erase_if(m_playing, [](const auto& entry) { return entry.second->IsDonePlaying(); });
    if (auto playing = sound->Play(loop)) {
        m_playing.emplace(name, std::move(playing));
    }
}

void SoundHandler::Stop(const TString& name)
{
    while (const auto entry = m_playing.extract(name)) {
        entry.mapped()->Kill();
    }
}

void SoundHandler::StopAll()
{
    for (const auto& [name, playing] : m_playing) {
        playing->Kill();
    }
    m_playing.clear();
}

void SoundHandler::SetPaused(const TString& name, bool paused)
{
    for (const auto& [playingName, playing] : m_playing) {
        if (playingName == name) {
            playing->SetPaused(paused);
        }
    }
}

void SoundHandler::SetAllPaused(bool paused)
{
    for (const auto& [name, playing] : m_playing) {
        playing->SetPaused(paused);
    }
}

std::shared_ptr<TSound> SoundHandler::FindSound(const TString& name)
{
    if (auto preloaded = FindPreloadedSound(name)) {
        return preloaded;
    }
    if (!FileExists(name)) {
        return nullptr;
    }
    const auto [entry, isNew] = m_cache.try_emplace(name);
    if (isNew) {
        entry->second = TSound::Get(name + m_group);
    }
    return entry->second;
}

} // namespace ZKT::Core
