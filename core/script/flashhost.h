#pragma once

#include "core/foundation/rect.h"
#include "core/foundation/task.h"
#include "core/foundation/tstring.h"

#include <functional>
#include <map>
#include <memory>

namespace TF50 {

class TSound;
class TSoundInstance;
class TTexture;
class VideoDecoder;

/// Plays one SWF file that carries a video stream and, if it likes, sound. The movie lies over all windows,
/// takes no input, and moves on by itself in the engine's updates. Shapes and scripts in the file are
/// ignored, so a movie always ends at its last frame.
class TFlashHost {
public:
    /// The movie's volume, from 0 to 100. Until it is set, that of the sound effects holds.
    static constexpr const char* kSoundLevelVariable = "c_soundLevel";
    /// "true" holds the movie until an update finds the game active.
    static constexpr const char* kPauseVariable = "c_pauseCutScene";

    /// The movie covers the window of that name, or the whole screen while there is none.
    explicit TFlashHost(TString path, TString windowName = {});
    TFlashHost(const TFlashHost&) = delete;
    TFlashHost& operator=(const TFlashHost&) = delete;
    ~TFlashHost();

    /// Starts from the beginning. A movie that cannot be decoded is logged and has ended at once.
    void Play();
    /// Also takes the picture off the screen, where the last frame stays when a movie ends by itself.
    void Stop();
    /// True until the end, paused or not.
    bool IsPlaying() const { return m_video != nullptr; }
    bool IsReady() const { return true; }

    void SetVariable(const TString& name, const TString& value);
    /// The fallback stands in for a variable that was never set or reads "undefined".
    TString GetVariable(const TString& name, const TString& fallback = {}) const;

private:
    class UpdateTask;

    bool OpenVideo();
    void StartSound();
    bool IsPaused() const;
    void ApplyVariables();
    void Update();
    void AdvancePosition();
    void ReportIfCutShort() const;
    void ShowPicture();
    void EndPlayback();
    TRect GetArea() const;
    void Draw() const;

    const TString m_path;
    const TString m_windowName;
    std::map<TString, TString> m_variables;

    std::unique_ptr<VideoDecoder> m_video;
    std::shared_ptr<TTexture> m_picture;
    std::shared_ptr<TSound> m_track;
    std::shared_ptr<TSoundInstance> m_sound;
    uint32_t m_position = 0; // milliseconds into the movie
    uint32_t m_lastUpdate = 0;
    /// Whether the game's time stood at the last update.
    bool m_timePaused = false;

    std::shared_ptr<std::function<void()>> m_overlay;
    TScopedTask<UpdateTask> m_task;
};

} // namespace TF50
