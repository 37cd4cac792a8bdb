#include "framework/media/soundstack.h"

#include "core/foundation/files/filesystem.h"
#include "core/sound/sound.h"
#include "framework/states/game.h"

namespace ZKT::Core {
namespace {

std::shared_ptr<TSound> LoadSound(TString name, int group)
{
    if (group == SoundStack::kDefaultGroup) {
        group = SoundStack::BGMGroup();
    }
    for (const auto& [suffix, suffixGroup] : {std::pair{kEffectsGroupSuffix, SoundStack::SFXGroup()},
                                              std::pair{kMusicGroupSuffix, SoundStack::BGMGroup()}}) {
        if (name.Contains(suffix)) {
            name.Replace(suffix, "");
            group = suffixGroup;
        }
    }
    if (!FileExists(name)) {
        return nullptr;
    }
    TAssetMap* const preloaded = Game::Instance() ? Game::Instance()->GetAssetMapStack().Current() : nullptr;
    if (auto sound = preloaded ? preloaded->GetSound(name) : nullptr) {
        return sound;
    }
    return TSound::Get(TString::Format("%s?group=%d", name, group));
}

} // namespace

SoundStack::SoundStack()
{
    m_bindings.Bind("PushSound", this, &SoundStack::PushSound);
    m_bindings.Bind("SwapSound", this, &SoundStack::SwapSound);
    m_bindings.Bind("PopSound", this, &SoundStack::PopSound);
    m_bindings.Bind("BGMGroup", &BGMGroup);
    m_bindings.Bind("SFXGroup", &SFXGroup);
    m_bindings.Bind("BGMGroupStr", &BGMGroupStr);
    m_bindings.Bind("SFXGroupStr", &SFXGroupStr);
}

SoundStack::~SoundStack()
{
    StopAll();
}

void SoundStack::PushSound(const TString& name, int group)
{
    if (name.IsEmpty()) {
        m_layers.push_back({.sound = nullptr, .transparent = true});
        return;
    }
    m_layers.push_back({.sound = name == kSilence ? nullptr : LoadSound(name, group)});
    Refresh();
}

void SoundStack::SwapSound(const TString& name, int group)
{
    if (!name.IsEmpty()) {
        PopLayer();
        PushSound(name, group);
    }
}

void SoundStack::PopSound()
{
    PopLayer();
    Refresh();
}

void SoundStack::StopAll()
{
    StopSounds();
    m_layers.clear();
    m_current.reset();
}

void SoundStack::PopLayer()
{
    if (m_layers.empty()) {
        return;
    }
    if (m_current == m_layers.size() - 1) {
        m_current.reset();
    }
    if (const auto& sound = m_layers.back().sound) {
        sound->Stop();
    }
    m_layers.pop_back();
}

void SoundStack::Refresh()
{
    size_t count = m_layers.size();
    while (count > 0 && m_layers[count - 1].transparent) {
        --count;
    }
    if (count == 0 || m_current == count - 1) {
        return;
    }
    // Covered sounds are stopped rather than paused: coming back to the game resumes all that is paused.
    StopSounds();
    m_current = count - 1;
    if (const auto& sound = m_layers[*m_current].sound) {
        sound->Play(true);
    }
}

void SoundStack::StopSounds()
{
    for (const Layer& layer : m_layers) {
        if (layer.sound) {
            layer.sound->Stop();
        }
    }
}

} // namespace ZKT::Core
