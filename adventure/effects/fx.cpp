#include "adventure/effects/fx.h"

#include "adventure/bitmapmesh.h"
#include "adventure/navigationgame.h"
#include "core/foundation/files/filesystem.h"
#include "core/foundation/numeric.h"
#include "core/foundation/platform.h"
#include "core/render/textures/animatedtexture.h"
#include "core/script/binding.h"
#include "core/script/script.h"
#include "core/script/windows/modalwindow.h"
#include "core/script/windows/windowmanager.h"
#include "core/script/windowstyle.h"
#include "framework/display/bitmap.h"
#include "framework/display/displayobjectcontainer.h"
#include "framework/media/particles.h"
#include "framework/tweening/animator.h"

#include <algorithm>
#include <utility>

namespace ZKT::FreeNavigationLibrary {
namespace {

using Core::Tweening::Animator;

/// The "repeatCount" of a component's animation that the effect does not wait for.
constexpr int kLooping = -1;
constexpr int kNoBlendMode = -1;

/// The global table whose name stands under that key.
std::optional<TLuaTable> FindNamedTable(const TLuaTable& table, const TString& key)
{
    const TString name = table.GetString(key);
    return name.IsEmpty() ? std::nullopt : GetWindowScript()->GetGlobalTable(name);
}

std::unique_ptr<Core::DisplayObjectContainer> MakeGroup()
{
    auto group = std::make_unique<Core::DisplayObjectContainer>();
    group->GetDrawInfo().Set(DrawFlag::FromOrigin);
    return group;
}

/// Effect tables number the blend modes in a way of their own.
BlendMode ToBlendMode(int number)
{
    switch (number) {
    case 1:
        return BlendMode::Normal;
    case 2:
        return BlendMode::AdditiveAlpha;
    case 3:
        return BlendMode::Subtractive;
    case 4:
        return BlendMode::Multiplicative;
    default:
        return BlendMode::Inherit;
    }
}

bool IsUnitScale(float scale)
{
    constexpr int kThousandths = 1000;
    return Truncate(scale * kThousandths) == kThousandths;
}

void CropAndScale(Core::Bitmap& bitmap, const TLuaTable& table)
{
    if (const auto source = table.GetTable("sourceRect")) {
        TDrawInfo& info = bitmap.GetDrawInfo();
        info.Set(DrawFlag::SourceRect);
        info.sourceRect = {source->GetInt("x1"), source->GetInt("y1"), source->GetInt("x2"),
                           source->GetInt("y2")};
    }
    const TVec2 scale{table.GetFloat("scaleX", 1), table.GetFloat("scaleY", 1)};
    if (!IsUnitScale(scale.x) || !IsUnitScale(scale.y)) {
        bitmap.SetScale(scale);
    }
}

/// Frames are drawn about their centre, while a component's position is its top-left corner.
void ShowFrames(Core::Bitmap& bitmap, const std::shared_ptr<TAnimatedTexture>& frames)
{
    bitmap.SetImage(frames);
    if (frames && frames->GetFrameCount() > 0) {
        const TRect frame = frames->GetFrameRect(0);
        bitmap.SetPosition(static_cast<float>(frame.Width()) / 2, static_cast<float>(frame.Height()) / 2);
    }
}

} // namespace

struct Fx::FiniteAnimation {
    std::shared_ptr<Animator> animator;
    std::shared_ptr<bool> finished;
};

Fx::Fx(const TString& scriptName) : m_name(scriptName), m_bindings(std::make_unique<TScriptBindings>())
{
    if (!scriptName.IsEmpty() && FileExists(scriptName)) {
        m_script = std::make_unique<TScript>();
        m_script->RunScript(scriptName);
    }
}

Fx::~Fx()
{
    Clear();
}

std::unique_ptr<Core::DisplayObjectContainer> Fx::CreateFromGlobal(const TString& name, bool startNow)
{
    const TScript* const script = GetWindowScript();
    const auto table = script ? script->GetGlobalTable(name) : std::nullopt;
    return table ? Create(*table, startNow) : nullptr;
}

std::unique_ptr<Core::DisplayObjectContainer> Fx::Create(const TLuaTable& table, bool startNow)
{
    if (!GetWindowScript()) {
        return nullptr;
    }
    m_bindings->Bind("PlaySoundFx", this, &Fx::PlaySoundFx);

    auto root = MakeGroup();
    if (const auto animation = FindNamedTable(table, "animation")) {
        AddFiniteAnimation(std::make_unique<Animator>(*animation, *root));
    }
    for (const TLuaTable& component : table.GetTableOrEmpty("components").Tables()) {
        root->AddChild(BuildComponent(component));
    }
    for (const TLuaTable& value : table.Tables()) {
        if (value.GetString("sfxType") == "soundsFx") {
            AddSounds(value, *root);
            break;
        }
    }

    if (startNow) {
        Play();
    } else {
        m_playing = false;
    }
    return root;
}

std::unique_ptr<Core::DisplayObjectContainer> Fx::BuildComponent(const TLuaTable& table)
{
    auto component = MakeGroup();
    component->SetPosition(table.GetFloat("x"), table.GetFloat("y"));

    if (!table.GetString("img").IsEmpty()) {
        component->AddChild(BuildImage(table));
    } else if (const auto mesh = FindNamedTable(table, "img_mesh")) {
        component->EmplaceChild<Core::BitmapMesh>().InitFromLua(TWindowStyle(*mesh));
    }

    if (const auto animation = FindNamedTable(table, "animation")) {
        auto animator = std::make_unique<Animator>(*animation, *component);
        if (animator->GetRepeatCount() == kLooping) {
            m_loopingAnimators.push_back(std::move(animator));
        } else {
            AddFiniteAnimation(std::move(animator));
        }
    }

    if (!table.GetString("particleFx").IsEmpty()) {
        component->AddChild(BuildParticles(table));
    }
    return component;
}

std::unique_ptr<Core::Bitmap> Fx::BuildImage(const TLuaTable& table)
{
    const TString image = table.GetString("img");
    const TString animation = table.GetString("animatedTexture");
    const int blendMode = table.GetInt("blendMode", kNoBlendMode);

    auto bitmap = std::make_unique<Core::Bitmap>();
    TDrawInfo& info = bitmap->GetDrawInfo();
    info.blendMode = ToBlendMode(blendMode);
    if (animation.IsEmpty()) {
        bitmap->SetImage(NavigationGame::Instance()->GetTexture(image));
        info.Set(DrawFlag::FromOrigin);
    } else {
        ShowFrames(*bitmap, TAnimatedTexture::Get(image));
        m_spriteAnimations.push_back({bitmap.get(), animation});
        if (blendMode == kNoBlendMode && table.GetBool("additive", true)) {
            info.blendMode = BlendMode::AdditiveAlpha;
        }
    }
    CropAndScale(*bitmap, table);
    return bitmap;
}

std::unique_ptr<Core::Particles> Fx::BuildParticles(const TLuaTable& table)
{
    auto particles = std::make_unique<Core::Particles>(table.GetString("particleFx"));
    particles->SetClock(TPlatform::Instance()->GetWindowManager()->GetTopModal()->GetClock());

    const int duration = table.GetInt("particleTime", Core::Particles::kUntilDone);
    if (duration == Core::Particles::kUntilDone) {
        particles->Play();
        m_endlessParticles.emplace_back(particles.get());
    } else {
        const auto finished = std::make_shared<bool>(false);
        particles->SetAction([finished](Core::Particles&) { *finished = true; },
                             Core::Particles::Event::Finished);
        m_timedParticles.push_back({particles.get(), duration, finished});
    }
    return particles;
}

void Fx::AddFiniteAnimation(std::unique_ptr<Animator> animator)
{
    const auto finished = std::make_shared<bool>(false);
    animator->OnFinish([finished] { *finished = true; });
    m_animations.push_back({std::move(animator), finished});
}

void Fx::AddSounds(const TLuaTable& table, Core::DisplayObjectContainer& root)
{
    for (const TLuaTable& sound : table.Tables()) {
        m_soundEntries.push_back({.name = sound.GetString("name"),
                                  .path = sound.GetString("path"),
                                  .loop = sound.GetBool("loop"),
                                  .started = !sound.GetBool("playNow", true)});
    }
    // This animation shows nothing: it is there for its commands, which call "PlaySoundFx".
    if (const auto animation = FindNamedTable(table, "soundAnimation")) {
        m_soundAnimator =
            std::make_shared<Animator>(*animation, root.EmplaceChild<Core::DisplayObjectContainer>());
        m_soundAnimator->PlayFromStart();
    }
}

std::vector<std::shared_ptr<Animator>> Fx::GetAnimators() const
{
    std::vector<std::shared_ptr<Animator>> animators;
    animators.reserve(m_animations.size() + m_loopingAnimators.size());
    for (const FiniteAnimation& animation : m_animations) {
        animators.push_back(animation.animator);
    }
    animators.insert(animators.end(), m_loopingAnimators.begin(), m_loopingAnimators.end());
    return animators;
}

void Fx::Play()
{
    m_playing = m_playing || HasUnfinishedParts();
    for (const TimedParticles& entry : m_timedParticles) {
        if (entry.particles) {
            entry.particles->Play(entry.durationMs);
        }
    }
    for (const auto& animator : GetAnimators()) {
        animator->PlayFromStart();
    }
}

void Fx::Update()
{
    const std::weak_ptr alive = m_lifetime;
    for (const auto step : {&Fx::StepAnimators, &Fx::StartPendingMedia, &Fx::CollectAnimations,
                            &Fx::CheckFinished, &Fx::CollectParticles, &Fx::CheckFinished}) {
        if (!alive.expired()) {
            (this->*step)();
        }
    }
}

void Fx::StepAnimators()
{
    auto animators = GetAnimators();
    if (!animators.empty()) {
        TPlatform::Instance()->GetWindowManager()->Invalidate();
    }
    if (m_soundAnimator) {
        animators.push_back(m_soundAnimator);
    }
    for (const auto& animator : animators) {
        animator->Update();
    }
}

void Fx::StartPendingMedia()
{
    for (SoundEntry& sound : m_soundEntries) {
        if (!std::exchange(sound.started, true)) {
            m_sounds.Play(sound.path, sound.loop, true);
        }
    }
    for (const auto& [bitmap, name] : std::exchange(m_spriteAnimations, {})) {
        if (bitmap) {
            bitmap->PlayAnimation(name);
        }
    }
}

void Fx::CollectAnimations()
{
    const auto isOver = [](const FiniteAnimation& animation) { return *animation.finished; };
    if (std::erase_if(m_animations, isOver) > 0 && m_animations.empty()) {
        Report(Event::AnimationsFinished);
    }
}

void Fx::CollectParticles()
{
    const auto isOver = [](const TimedParticles& entry) { return *entry.finished || !entry.particles; };
    if (std::erase_if(m_timedParticles, isOver) > 0 && m_timedParticles.empty()) {
        Report(Event::ParticlesFinished);
    }
}

bool Fx::HasUnfinishedParts() const
{
    return !m_animations.empty() || !m_timedParticles.empty();
}

void Fx::CheckFinished()
{
    if (!m_playing || HasUnfinishedParts()) {
        return;
    }
    for (const SoundEntry& sound : m_soundEntries) {
        m_sounds.Stop(sound.path);
    }
    m_playing = false;
    Report(Event::Finished);
}

void Fx::Report(Event event)
{
    // A copy, since the action may replace itself.
    if (const Action action = m_action) {
        action(*this, event);
    }
}

void Fx::Clear()
{
    m_timedParticles.clear();
    for (const auto& particles : std::exchange(m_endlessParticles, {})) {
        if (particles) {
            particles->RemoveFromParent();
        }
    }
    m_animations.clear();
    m_loopingAnimators.clear();
    m_soundAnimator.reset();
}

void Fx::SetClock(const std::shared_ptr<TClock>& clock)
{
    const auto giveClock = [&](const Core::ObjectRef<Core::Particles>& particles) {
        if (clock && particles) {
            particles->SetClock(clock);
        }
    };
    std::ranges::for_each(m_timedParticles, giveClock, &TimedParticles::particles);
    std::ranges::for_each(m_endlessParticles, giveClock);
}

void Fx::PlaySoundFx(const TString& name)
{
    const auto sound = std::ranges::find(m_soundEntries, name, &SoundEntry::name);
    if (sound != m_soundEntries.end()) {
        m_sounds.Play(sound->path, sound->loop, true);
    }
}

} // namespace ZKT::FreeNavigationLibrary
