#pragma once

#include "core/foundation/assets/asset.h"
#include "core/foundation/tstring.h"
#include "core/sound/sounddatasource.h"

#include <memory>

namespace TF50 {

class TSoundInstance;

/// A sound asset, which can be playing any number of times at once.
///
/// Its name is a file name, with or without ".ogg", and optionally "?" and options: "group=N" puts it under
/// that group's volume, and "inmemory" reads the file once instead of streaming it.
class TSound : public TAsset {
    TF50_CLASS(TSound, TAsset);

public:
    /// Finds or creates the sound; null when there is no such file. A new sound that is not wanted now is
    /// left to the background loader.
    static std::shared_ptr<TSound> Get(const TString& name, bool loadNow = true);

    TSound(TString fileName, int group, SoundStorage storage);
    /// A sound whose samples do not come from a sound file.
    TSound(TString name, int group, std::shared_ptr<TSoundDataSource> source);

    bool Load() override;

    /// Starts a new playing, which goes on even if the handle is dropped. Null when the sound failed to load.
    std::shared_ptr<TSoundInstance> Play(bool loop = false, float fadeInSeconds = 0.0f);
    /// Stops every playing of this sound, whoever started it.
    void Stop();
    /// Pauses or resumes every playing of this sound.
    void Pause(bool pause);

    /// In seconds; 0 when the sound failed to load.
    float GetDuration();
    int GetGroup() const { return m_group; }
    const TString& GetFileName() const { return m_fileName; }
    /// Null unless the sound is loaded.
    const std::shared_ptr<TSoundDataSource>& GetDataSource() const { return m_source; }

private:
    std::shared_ptr<TSound> Self();

    const int m_group;
    const TString m_fileName;
    const SoundStorage m_storage;
    std::shared_ptr<TSoundDataSource> m_source;
};

} // namespace TF50
