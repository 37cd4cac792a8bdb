#pragma once

#include "framework/display/displayobject.h"
#include "framework/media/soundhandler.h"

#include <vector>

namespace ZKT::Nuvra {

/// An unseen object whose "sounds" play, once, for as long as it counts as visible.
class NuvraSoundObject : public Core::DisplayObject {
    TF50_CLASS(NuvraSoundObject, DisplayObject);

public:
    /// Silences every sound object, and lets those go on that are meant to be playing.
    static void PauseAll();
    static void ResumeAll();

    NuvraSoundObject();
    ~NuvraSoundObject() override;

    void InitFromLua(const TWindowStyle& style) override;
    void Update() override;
    void Draw(const TDrawInfo&) override {}

private:
    void SetPlaying(bool playing);

    static inline std::vector<NuvraSoundObject*> s_living;

    Core::SoundHandler m_sounds;
    bool m_playing = false;
};

} // namespace ZKT::Nuvra
