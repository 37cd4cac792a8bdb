#include "minigames/marblefire/statemgmarblefire.h"

#include "core/foundation/clock.h"
#include "core/render/textures/animatedtexture.h"
#include "core/script/windowstyle.h"
#include "framework/display/bitmap.h"
#include "framework/display/movieclip.h"
#include "framework/navigation/objectmover.h"
#include "game/shell/nuvragame.h"
#include "minigames/common/chance.h"
#include "minigames/common/lookup.h"
#include "minigames/marblefire/canon.h"
#include "minigames/marblefire/chainrules.h"

#include <algorithm>

namespace ZKT::MarbleFire {

using namespace MiniGames;
using Core::Bitmap;
using Core::DisplayObjectContainer;
using Core::MovieClip;
using Nuvra::NuvraGame;

namespace {

constexpr const char* kIntroPlayed = "intro_played@level/minigames/marblefire/marblefire";
constexpr const char* kEndingPlayed = "ending_played@level/minigames/marblefire/marblefire";
constexpr const char* kExplosionAnimation = "DoAnim";
constexpr const char* kLostNote = "mg_marblefire_lost";
constexpr float kMsPerSecond = 1000;
constexpr float kMostBulletSpeed = 30000;
// A fired marble that leaves the game's screen by more than its radius is lost.
constexpr TVec2 kScreenSize{1024, 768};

} // namespace

void MarbleGenerator::Feed()
{
    DisplayObjectContainer* const main = m_game.GetMainContainer();
    if (!m_enabled || !main) {
        return;
    }
    const std::vector<Marble*> chain = m_game.GetChain();
    const std::optional<float> back =
        chain.empty() ? std::nullopt : std::optional<float>(chain.back()->GetTravel());
    for (const float travel : FeedTravels(back, m_game.GetRadius())) {
        const auto type = m_game.DrawMarbleType();
        if (!type) {
            return;
        }
        auto& marble = m_game.MakeMarble<Marble>(*main, *type);
        marble.SetTravel(travel);
        m_game.AddMarbleToChain(marble);
    }
}

StateMGMarbleFire::StateMGMarbleFire() = default;

StateMGMarbleFire::~StateMGMarbleFire() = default;

std::vector<Marble*> StateMGMarbleFire::GetChain() const
{
    std::vector<Marble*> chain;
    for (const auto& marble : m_chain) {
        if (marble) {
            chain.push_back(marble.Get());
        }
    }
    return chain;
}

Canon* StateMGMarbleFire::GetCanon() const
{
    return m_canon.Get();
}

Bullet* StateMGMarbleFire::GetFlyingBullet() const
{
    return m_flying.Get();
}

std::optional<StateMGMarbleFire::MarbleType> StateMGMarbleFire::DrawMarbleType()
{
    if (m_types.empty()) {
        return std::nullopt;
    }
    return m_types[RandomIndex(NuvraGame::Instance()->GetRandom(), m_types.size())];
}

std::optional<StateMGMarbleFire::MarbleType> StateMGMarbleFire::DrawBulletType()
{
    if (m_generator && m_generator->IsEnabled()) {
        return DrawMarbleType();
    }
    // Drawing among the types still in the chain is drawing again until one of them comes up, and it ends.
    std::vector<MarbleType> present;
    for (const MarbleType& type : m_types) {
        if (m_typeCounts[type.id] > 0) {
            present.push_back(type);
        }
    }
    if (present.empty()) {
        return std::nullopt;
    }
    return present[RandomIndex(NuvraGame::Instance()->GetRandom(), present.size())];
}

void StateMGMarbleFire::AddMarbleToChain(Marble& marble)
{
    ++m_typeCounts[marble.GetType()];
    m_chain.emplace_back(marble);
    if (DisplayObjectContainer* const main = GetMainContainer(); main && marble.GetParent() != main) {
        main->Adopt(marble);
    }
    PlaceOnPath(marble, marble.GetTravel(), 0, 0);
}

bool StateMGMarbleFire::Fire(Bullet& bullet)
{
    DisplayObjectContainer* const main = GetMainContainer();
    if (!m_bulletContainer || !main || !bullet.GetParent()) {
        return false;
    }
    const TVec2 global = bullet.GetParent()->LocalToGlobal(bullet.GetLogicalPosition());
    bullet.SetPosition(main->GlobalToLocal(global));
    m_flying = bullet;
    m_bulletMover->SetTarget(&bullet);
    m_bulletMover->SetDirection(bullet.GetDirection());
    m_bulletContainer->Adopt(bullet);
    if (m_canon) {
        m_canon->SetEnabled(false);
    }
    return true;
}

void StateMGMarbleFire::OnMarbleSettled(Marble* marble)
{
    if (!marble) {
        return;
    }
    marble->GetSettledEvent().Clear();
    if (m_settling == marble) {
        m_settling = nullptr;
    }
    if (m_canon) {
        m_canon->SetEnabled(true);
    }
    CheckMatches(*marble);
}

void StateMGMarbleFire::PostChildrenInit(const TWindowStyle& style)
{
    StateMiniGame::PostChildrenInit(style);
    m_bulletContainer = RequireChild<DisplayObjectContainer>(GetMiddleContainer(), "bulletContainer");
    if (const TString explosion = style.GetString("explosionAnimation"); !explosion.IsEmpty()) {
        m_explosionImage = TAnimatedTexture::Get(explosion);
    }
    ReadMarbleTypes(style);
    m_path = ReadMarblePath(style.GetTableOrEmpty("path"));
    m_radius = style.GetInt("marbleRadius");
    m_generator = std::make_unique<MarbleGenerator>(m_path, *this);
    m_generator->Init(style);
    m_fastForwardSpeed = style.GetInt("fastForwardSpeed", m_fastForwardSpeed);
    m_forwardSpeed = style.GetInt("forwardSpeed", m_forwardSpeed);
    m_backwardSpeed = style.GetInt("backwardSpeed", m_backwardSpeed);
    m_chainMover = std::make_unique<RegularPathMover>(m_path, /*rotate=*/true);
    m_lastTime = GetClock()->GetTime();

    m_bulletMover = std::make_unique<Core::ObjectMover>();
    m_bulletMover->SetSpeed(style.GetFloat("bulletSpeed", 200));
    m_bulletMover->SetMaxSpeed(kMostBulletSpeed);
    FindCanon();

    m_intro = FindChild<MovieClip>(GetUIContainer(), "intro_animation");
    if (NuvraGame::Instance()->GetCondition(kIntroPlayed)) {
        SetVisibleIfPresent(m_intro, false);
    }
    m_ending = FindChild<MovieClip>(GetUIContainer(), "ending_animation");
}

void StateMGMarbleFire::Update(Object& owner)
{
    const uint64_t now = GetClock()->GetTime();
    StateMiniGame::Update(owner);
    if (PlayIntro()) {
        return;
    }
    if (m_won) {
        RunEnding();
        m_lastTime = now;
        return;
    }
    HideSpentExplosions();
    const float seconds = static_cast<float>(now - m_lastTime) / kMsPerSecond;
    MoveChain(seconds);
    if (m_filling && m_chain.size() >= kFilledLength) {
        m_filling = false;
        if (m_canon) {
            m_canon->SetEnabled(true);
            if (!m_playing) {
                m_canon->LoadBullet();
            }
        }
    }
    MoveBullet(seconds);
    m_generator->Feed();
    PruneChain();

    if (m_chain.empty()) {
        if (m_playing) {
            OnWon();
        } else {
            m_playing = true;
            m_filling = true;
            m_generator->SetEnabled(true);
        }
    } else if (m_playing && m_path.IsPastEnd(m_chain.front()->GetTravel())) {
        LoseChain(seconds);
    } else if (!m_playing) {
        DropMarbleOffStart();
    }
    m_lastTime = now;
}

void StateMGMarbleFire::Resume(Object& owner)
{
    StateMiniGame::Resume(owner);
    RefreshHudItems();
}

void StateMGMarbleFire::CreateSkipButton()
{
    // The button waits for the intro, so as not to cover it.
    if (m_intro && m_intro->IsVisible()) {
        return;
    }
    AddSkipButton(FindSkipContainer(), [this] {
        PlaySkipSound();
        OnWon();
    });
}

void StateMGMarbleFire::ReadMarbleTypes(const TWindowStyle& style)
{
    for (const LuaTableEntry& entry : style.GetTableOrEmpty("marbleTypes").Pairs()) {
        if (const auto description = entry.value.ToTable()) {
            m_types.push_back({Truncate(entry.key.ToNumber()), *description});
        }
    }
}

void StateMGMarbleFire::FindCanon()
{
    m_canon = RequireChild<Canon>(GetMainContainer(), "MarbleFireCanon");
    if (!m_canon) {
        return;
    }
    m_canon->SetGame(*this);
    m_canon->LoadBullet();
    m_canon->SetEnabled(false);
}

/// True while the intro holds the game back.
bool StateMGMarbleFire::PlayIntro()
{
    if (!m_intro || !m_intro->IsVisible()) {
        return false;
    }
    if (m_intro->IsPlaying()) {
        return true;
    }
    m_intro->SetVisible(false);
    NuvraGame::Instance()->AddCondition(kIntroPlayed);
    return false;
}

void StateMGMarbleFire::RunEnding()
{
    if (m_ending && m_ending->IsVisible() && !m_ending->IsPlaying()) {
        NuvraGame::Instance()->AddCondition(kEndingPlayed);
        KeepCompleting();
    }
}

void StateMGMarbleFire::HideSpentExplosions()
{
    for (const auto& explosion : m_explosions) {
        if (explosion && !explosion->IsAnimationPlaying()) {
            explosion->StopAnimation();
            explosion->SetVisible(false);
        }
    }
}

void StateMGMarbleFire::MoveChain(float seconds)
{
    if (m_chainMover && !m_chain.empty()) {
        for (Marble* const marble : GetChain()) {
            const float speed = m_filling ? static_cast<float>(kFillSpeed) : SpeedOf(*marble);
            PlaceOnPath(*marble, marble->GetTravel(), speed, seconds);
        }
        std::vector<Marble*> queued;
        JoinAtGap(queued);
        m_junctions = queued.empty() ? 0 : m_junctions + 1;
        for (Marble* const marble : queued) {
            CheckMatches(*marble);
        }
    }
    if (m_canon && !m_canon->GetLoadedBullet() && !m_flying) {
        m_canon->LoadBullet();
    }
}

/// Where a part of the chain that rolls one way meets a part that rolls the other, the front part joins the
/// back part, and the marble at the join may make a run.
void StateMGMarbleFire::JoinAtGap(std::vector<Marble*>& queued)
{
    const std::vector<Marble*> chain = GetChain();
    const float spacing = 2 * static_cast<float>(m_radius);
    for (size_t index = chain.size(); index-- > 1;) {
        Marble& behind = *chain[index];
        Marble& marble = *chain[index - 1];
        if (behind.GetMotion() == marble.GetMotion() ||
            !Touch(marble.GetLogicalPosition(), behind.GetLogicalPosition(), static_cast<float>(m_radius))) {
            continue;
        }
        queued.push_back(&marble);
        for (size_t joining = index; joining-- > 0;) {
            chain[joining]->SetMotion(behind.GetMotion());
            PlaceOnPath(*chain[joining], chain[joining + 1]->GetTravel() + spacing, 0, 0);
        }
        return;
    }
}

void StateMGMarbleFire::MoveBullet(float seconds)
{
    if (!m_flying || !m_bulletMover->GetTarget()) {
        return;
    }
    m_bulletMover->Update(seconds);
    const TVec2 at = m_flying->GetLogicalPosition();
    const auto radius = static_cast<float>(m_radius);
    const bool lost =
        at.x < -radius || at.x > kScreenSize.x + radius || at.y < -radius || at.y > kScreenSize.y + radius;
    if (!lost) {
        InsertBullet();
        return;
    }
    if (m_canon) {
        m_canon->SetEnabled(true);
    }
    m_bulletMover->SetTarget(nullptr);
    if (DisplayObjectContainer* const holder = m_flying->GetParent()) {
        holder->RemoveChild(*m_flying);
    }
    m_flying = nullptr;
}

void StateMGMarbleFire::InsertBullet()
{
    Bullet& bullet = *m_flying;
    DisplayObjectContainer* const main = GetMainContainer();
    const std::vector<Marble*> chain = GetChain();
    const auto radius = static_cast<float>(m_radius);
    const TVec2 flying = bullet.GetLogicalPosition();
    const auto hit = std::ranges::find_if(
        chain, [&](const Marble* marble) { return Touch(marble->GetLogicalPosition(), flying, radius); });
    if (hit == chain.end() || !main || !bullet.GetParent()) {
        return;
    }
    Marble& touched = **hit;
    if (m_path.IndexOf(touched.GetTravel()) >= m_path.PointCount() - 1) {
        return;
    }

    // The touched marble's x axis points along the track, so its sign tells ahead from behind.
    const TVec2 global = bullet.GetParent()->LocalToGlobal(flying);
    auto reference = static_cast<size_t>(hit - chain.begin());
    if (touched.GlobalToLocal(global).x < 0 && reference + 1 < chain.size()) {
        ++reference;
    }
    Marble& behind = *chain[reference];
    const float spacing = 2 * radius;

    const TVec2 before = main->GlobalToLocal(global);
    main->Adopt(bullet);
    PlaceOnPath(bullet, behind.GetTravel() + spacing, 0, 0);
    bullet.SetBumpOffset(before - bullet.GetLogicalPosition());
    m_chain.insert(std::ranges::find(m_chain, Core::ObjectRef<Marble>(behind)),
                   Core::ObjectRef<Marble>(bullet));
    for (size_t ahead = 0; ahead < reference; ++ahead) {
        Marble& pushed = *chain[ahead];
        const TVec2 shown = pushed.GetPosition();
        PlaceOnPath(pushed, pushed.GetTravel() + spacing, 0, 0);
        pushed.SetBumpOffset(shown - pushed.GetLogicalPosition());
    }

    ++m_typeCounts[bullet.GetType()];
    bullet.SetMotion(behind.GetMotion());
    m_flying = nullptr;
    m_bulletMover->SetTarget(nullptr);
    m_settling = bullet;
    if (bullet.GetBumpOffset() == TVec2()) {
        OnMarbleSettled(&bullet);
        return;
    }
    bullet.GetSettledEvent().Add(this, &StateMGMarbleFire::OnMarbleSettled);
}

void StateMGMarbleFire::CheckMatches(Marble& marble)
{
    const auto index = IndexInChain(marble);
    if (!index) {
        return;
    }
    const MarbleRun run = FindRun(ChainTypes(), *index);
    if (run.Length() < kMatchLength) {
        return;
    }
    const std::vector<Marble*> chain = GetChain();
    m_typeCounts[marble.GetType()] -= static_cast<int>(run.Length());
    for (size_t each = run.first; each <= run.last; ++each) {
        NuvraGame::Instance()->DeleteLater(*chain[each]);
    }
    if (run.last + 1 < chain.size()) {
        for (size_t ahead = 0; ahead < run.first; ++ahead) {
            chain[ahead]->SetMotion(Marble::Motion::Backward);
        }
    }
    PlayEffect("audio/fx/fx_anm_destroy_marbles.ogg");
    m_score += ScoreOf(run.Length(), m_junctions);
    if (m_score > kEnoughScore) {
        m_generator->SetEnabled(false);
    }
    for (size_t each = run.first; each <= run.last; ++each) {
        ShowExplosion(each - run.first, chain[each]->GetLogicalPosition());
    }
    TakeOffChain(std::vector<Marble*>(chain.begin() + static_cast<std::ptrdiff_t>(run.first),
                                      chain.begin() + static_cast<std::ptrdiff_t>(run.last) + 1));
}

void StateMGMarbleFire::ShowExplosion(size_t index, TVec2 where)
{
    Bitmap* explosion = index < m_explosions.size() ? m_explosions[index].Get() : nullptr;
    if (!explosion) {
        DisplayObjectContainer* const main = GetMainContainer();
        if (!m_explosionImage || !main) {
            return;
        }
        explosion = &main->EmplaceChild<Bitmap>();
        explosion->SetAnimatedImage(m_explosionImage, "");
        if (index < m_explosions.size()) {
            m_explosions[index] = explosion;
        } else {
            m_explosions.emplace_back(explosion);
        }
    }
    explosion->SetVisible(true);
    explosion->SetPosition(where);
    explosion->PlayAnimation(kExplosionAnimation);
}

void StateMGMarbleFire::LoseChain(float seconds)
{
    if (m_canon) {
        m_canon->SetEnabled(false);
    }
    m_generator->SetEnabled(false);
    m_score = 0;
    TellOnPlaque(kLostNote);
    for (Marble* const marble : GetChain()) {
        marble->SetMotion(Marble::Motion::Backward);
        PlaceOnPath(*marble, marble->GetTravel(), kLostRollSpeed, seconds);
    }
    m_playing = false;
}

void StateMGMarbleFire::DropMarbleOffStart()
{
    Marble& back = *GetChain().back();
    if (back.GetTravel() >= 0) {
        return;
    }
    --m_typeCounts[back.GetType()];
    TakeOffChain({&back});
    if (DisplayObjectContainer* const holder = back.GetParent()) {
        holder->RemoveChild(back);
    }
}

void StateMGMarbleFire::TakeOffChain(const std::vector<Marble*>& leaving)
{
    // A fired marble that leaves before it settles would otherwise keep the cannon waiting for ever.
    if (m_settling && std::ranges::find(leaving, m_settling.Get()) != leaving.end()) {
        m_settling = nullptr;
        if (m_canon) {
            m_canon->SetEnabled(true);
        }
    }
    std::erase_if(m_chain, [&](const auto& marble) {
        return !marble || std::ranges::find(leaving, marble.Get()) != leaving.end();
    });
}

void StateMGMarbleFire::OnWon()
{
    m_won = true;
    if (m_canon) {
        m_canon->SetEnabled(false);
        SetVisibleIfPresent(m_canon->GetLoadedBullet(), false);
    }
    if (!m_ending || NuvraGame::Instance()->GetCondition(kEndingPlayed)) {
        KeepCompleting();
        return;
    }
    m_ending->SetVisible(true);
    m_ending->Rewind();
    m_ending->Play();
}

float StateMGMarbleFire::SpeedOf(const Marble& marble) const
{
    switch (marble.GetMotion()) {
    case Marble::Motion::FastForward:
        return static_cast<float>(m_fastForwardSpeed);
    case Marble::Motion::Forward:
        return static_cast<float>(m_forwardSpeed);
    case Marble::Motion::Backward:
        return static_cast<float>(m_backwardSpeed);
    case Marble::Motion::Stopped:
        break;
    }
    return 0;
}

void StateMGMarbleFire::PlaceOnPath(Marble& marble, float travel, float speed, float seconds)
{
    m_chainMover->SetTarget(&marble);
    m_chainMover->SetSpeed(speed);
    m_chainMover->SetTravelled(travel);
    m_chainMover->Update(seconds);
    marble.SetTravel(m_chainMover->GetTravelled());
}

std::optional<size_t> StateMGMarbleFire::IndexInChain(const Marble& marble) const
{
    const std::vector<Marble*> chain = GetChain();
    const auto found = std::ranges::find(chain, &marble);
    if (found == chain.end()) {
        return std::nullopt;
    }
    return static_cast<size_t>(found - chain.begin());
}

std::vector<int> StateMGMarbleFire::ChainTypes() const
{
    std::vector<int> types;
    for (const Marble* const marble : GetChain()) {
        types.push_back(marble->GetType());
    }
    return types;
}

void StateMGMarbleFire::PruneChain()
{
    std::erase_if(m_chain, [](const auto& marble) { return !marble; });
}

} // namespace ZKT::MarbleFire
