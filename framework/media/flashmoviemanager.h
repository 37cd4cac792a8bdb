#pragma once

#include "framework/object.h"

#include <memory>

namespace TF50 {
class TFlashHost;
}

namespace ZKT::Core {

/// Plays the game's cut-scenes, one at a time, over everything else on the screen.
class FlashMovieManager {
public:
    static FlashMovieManager& Instance();

    /// Replaces the open movie. A file that does not exist changes nothing.
    void Play(const TString& path);
    /// A movie that is started looping ends at its last frame as well.
    void PlayLooped(const TString& path, bool loop);
    void Close();

    /// True while a movie is open, even after its end.
    bool IsPlaying() const;
    /// True when no movie is open, or it has come to its end. A paused movie is not finished.
    bool IsFinished() const;

    /// Without a movie there are no variables, and every one reads as empty.
    void SetVariable(const TString& name, const TString& value);
    TString GetVariable(const TString& name, const TString& fallback = {}) const;

    /// Asks for the movie to be paused at the next `ApplyPause` that finds one. It goes on by itself when the
    /// game is active again.
    void RequestPause() { m_pauseRequested = true; }
    void ApplyPause();

private:
    FlashMovieManager();
    ~FlashMovieManager();

    std::unique_ptr<TFlashHost> m_host;
    bool m_pauseRequested = false;
};

} // namespace ZKT::Core
