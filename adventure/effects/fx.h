#pragma once

#include "framework/media/soundhandler.h"
#include "framework/objectref.h"

#include <functional>
#include <memory>
#include <vector>

namespace TF50 {
class TClock;
class TScript;
class TScriptBindings;
} // namespace TF50

namespace ZKT::Core {
class Bitmap;
class DisplayObjectContainer;
class Particles;
namespace Tweening {
class Animator;
}
} // namespace ZKT::Core

namespace ZKT::FreeNavigationLibrary {

/// Builds effects from script tables and plays them, several at once. An effect is a tree of images, meshes
/// and particles, with keyframe animations and sounds. The caller gets the tree, and may destroy it any time.
class Fx {
public:
    enum class Event {
        ParticlesFinished = 0,  ///< All particle effects that have a playing time.
        AnimationsFinished = 1, ///< All animations that do not loop.
        Finished = 3,           ///< Both.
    };
    /// May replace itself, build further effects or destroy the `Fx`.
    using Action = std::function<void(Fx&, Event)>;

    /// Runs the named script, if any, in a script state of its own.
    explicit Fx(const TString& scriptName = {});
    Fx(const Fx&) = delete;
    Fx& operator=(const Fx&) = delete;
    ~Fx();

    const TString& GetName() const { return m_name; }
    void SetName(const TString& name) { m_name = name; }

    /// Builds an effect and, with `startNow`, calls `Play`. From then on "PlaySoundFx" addresses this object.
    std::unique_ptr<Core::DisplayObjectContainer> Create(const TLuaTable& table, bool startNow);
    /// Likewise from a global table of the window-system script; null when there is none of that name.
    std::unique_ptr<Core::DisplayObjectContainer> CreateFromGlobal(const TString& name, bool startNow);

    /// Starts every unfinished part of every effect from its beginning.
    void Play();
    /// One step of the animations. The owner calls it.
    void Update();
    /// Forgets the animations and particles, and destroys the particle effects that have no playing time.
    void Clear();

    void SetAction(Action action) { m_action = std::move(action); }
    /// Gives the clock to the particle effects built so far. An empty handle is ignored.
    void SetClock(const std::shared_ptr<TClock>& clock);
    /// Plays the effects' sound of that name, and stops their others.
    void PlaySoundFx(const TString& name);

private:
    struct FiniteAnimation;

    struct TimedParticles {
        Core::ObjectRef<Core::Particles> particles;
        int durationMs = 0;
        std::shared_ptr<bool> finished; // shared with the particles' action, which may outlive us
    };

    struct SoundEntry {
        TString name;
        TString path;
        bool loop = false;
        bool started = false;
    };

    struct SpriteAnimation {
        Core::ObjectRef<Core::Bitmap> bitmap;
        TString name;
    };

    std::unique_ptr<Core::DisplayObjectContainer> BuildComponent(const TLuaTable& table);
    std::unique_ptr<Core::Bitmap> BuildImage(const TLuaTable& table);
    std::unique_ptr<Core::Particles> BuildParticles(const TLuaTable& table);
    void AddFiniteAnimation(std::unique_ptr<Core::Tweening::Animator> animator);
    void AddSounds(const TLuaTable& table, Core::DisplayObjectContainer& root);
    std::vector<std::shared_ptr<Core::Tweening::Animator>> GetAnimators() const;
    void StepAnimators();
    void StartPendingMedia();
    void CollectAnimations();
    void CollectParticles();
    bool HasUnfinishedParts() const;
    void CheckFinished();
    void Report(Event event);

    TString m_name;
    std::unique_ptr<TScript> m_script;
    std::unique_ptr<TScriptBindings> m_bindings;
    Action m_action;
    bool m_playing = false;

    // Animators are shared with the update that steps them, since a frame's command may clear these lists.
    std::vector<FiniteAnimation> m_animations;
    std::vector<std::shared_ptr<Core::Tweening::Animator>> m_loopingAnimators;
    std::shared_ptr<Core::Tweening::Animator> m_soundAnimator;
    std::vector<TimedParticles> m_timedParticles;
    std::vector<Core::ObjectRef<Core::Particles>> m_endlessParticles;
    std::vector<SpriteAnimation> m_spriteAnimations;
    std::vector<SoundEntry> m_soundEntries;
    Core::SoundHandler m_sounds;
    /// Expires with this object, which tells a call that a callback has destroyed it.
    std::shared_ptr<void> m_lifetime = std::make_shared<char>();
};

} // namespace ZKT::FreeNavigationLibrary
