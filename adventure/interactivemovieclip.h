#pragma once

#include "framework/display/movieclip.h"
#include "framework/media/soundhandler.h"
#include "framework/objectref.h"

#include <set>
#include <vector>

namespace ZKT::Core {

class Particles;

/// A movie clip that the player switches on. Along with its film it then plays its sounds and the animated
/// images and particle effects under it. When all that is over it can run a script text and hide itself.
class InteractiveMovieClip : public MovieClip {
    TF50_CLASS(InteractiveMovieClip, MovieClip);

public:
    /// Scripts give these numbers as "interactivMovieClipType". With any other only `SetActive` switches it.
    enum class Trigger { Click = 0, Hover = 1, OnceVisible = 3 };

    /// Answers whether the clip has ever been switched on.
    virtual bool SetActive(bool on);
    bool IsActive() const { return m_active; }

    void InitFromLua(const TWindowStyle& style) override;
    void PostChildrenInit(const TWindowStyle& style) override;
    void Update() override;
    bool OnMouseDown(const TPoint& point) override;
    bool OnMouseMove(const TPoint& point) override;

protected:
    bool IsHit(const TPoint& point) const;

private:
    static constexpr int kDefaultHitAlpha = 128;

    void SwitchImages(bool on);
    void SwitchSounds(bool on);
    void SwitchParticles(bool on);
    void FollowTrigger();
    bool HasFinished() const;
    void OnFinished();

    std::set<TString> m_sounds;
    SoundHandler m_soundHandler;
    std::vector<ObjectRef<Particles>> m_particles;
    Trigger m_trigger = Trigger::Click;
    TString m_hint;
    TString m_commandOnFinished;
    int m_hitAlpha = kDefaultHitAlpha;
    TPoint m_mouse;
    bool m_active = false;
    bool m_played = false;
    bool m_autoHideOncePlayed = false;
    bool m_loopSounds = false;
};

} // namespace ZKT::Core
