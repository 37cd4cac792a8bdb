#pragma once

#include "core/script/binding.h"
#include "core/sound/soundmanager.h"
#include "framework/media/assetmapstack.h"

#include <memory>
#include <optional>
#include <vector>

namespace ZKT::Core {

/// The background sound of the screens, in layers that follow the state stack. Only the top layer is heard;
/// when it goes, the one below starts again from its beginning. Offers "PushSound", "SwapSound", "PopSound"
/// and the sound groups to scripts.
class SoundStack {
public:
    /// Stands for the music group.
    static constexpr int kDefaultGroup = -1;
    /// The name of a layer that silences those below it.
    static constexpr const char* kSilence = "[silent]";

    SoundStack();
    ~SoundStack();

    static int BGMGroup() { return TSoundManager::kMusicGroup; }
    static int SFXGroup() { return TSoundManager::kEffectsGroup; }
    static TString BGMGroupStr() { return kMusicGroupSuffix; }
    static TString SFXGroupStr() { return kEffectsGroupSuffix; }

    /// Loops the sound in a new layer. An empty name makes a layer that lets the one below play on; a missing
    /// file makes a silent one. A group in the name holds over the argument.
    void PushSound(const TString& name, int group = kDefaultGroup);
    /// Replaces the top layer, unless the name is empty.
    void SwapSound(const TString& name, int group = kDefaultGroup);
    void PopSound();
    /// Removes every layer.
    void StopAll();

private:
    struct Layer {
        std::shared_ptr<TSound> sound; // null in a silent or transparent layer
        bool transparent = false;
    };

    void PopLayer();
    void Refresh();
    void StopSounds();

    std::vector<Layer> m_layers; // the top one last
    std::optional<size_t> m_current;
    TScriptBindings m_bindings;
};

} // namespace ZKT::Core
