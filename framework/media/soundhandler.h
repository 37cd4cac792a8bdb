#pragma once

#include "framework/object.h"

#include <map>
#include <memory>

namespace TF50 {
class TSound;
class TSoundInstance;
} // namespace TF50

namespace ZKT::Core {

/// Plays sounds by name in one sound group, and remembers them so that its owner can stop or pause them. What
/// it started stops when it is destroyed; it never touches what another handler started.
class SoundHandler {
public:
    /// Plays in the group of the sound effects.
    SoundHandler();
    /// `group` is what follows the names of the sounds that it loads: `kMusicGroupSuffix`, for one.
    explicit SoundHandler(TString group);
    SoundHandler(const SoundHandler&) = default;
    SoundHandler& operator=(const SoundHandler&) = delete;
    ~SoundHandler();

    /// Plays the current screen's preloaded sound of that name, or else the file; nothing when there is
    /// neither.
    void Play(const TString& name, bool loop = false, bool stopOthers = false);
    void Stop(const TString& name);
    void StopAll();
    void SetPaused(const TString& name, bool paused);
    void SetAllPaused(bool paused);

private:
    std::shared_ptr<TSound> FindSound(const TString& name);

    std::multimap<TString, std::shared_ptr<TSoundInstance>> m_playing;
    std::map<TString, std::shared_ptr<TSound>> m_cache;
    TString m_group;
};

} // namespace ZKT::Core
