#include "minigames/filler/statemgfiller.h"

#include "core/foundation/random.h"
#include "core/render/textures/animatedtexture.h"
#include "core/script/windowstyle.h"
#include "framework/display/bitmap.h"
#include "framework/display/text.h"
#include "framework/settings.h"
#include "framework/states/game.h"
#include "minigames/common/lookup.h"
#include "minigames/filler/bullet.h"
#include "minigames/filler/physicsworld.h"
#include "minigames/filler/weight.h"

#include <algorithm>

namespace ZKT::Filler {

using Core::Text;

namespace {

constexpr float kStepSeconds = 1.0f / 60;
constexpr int kStepIterations = 10;
/// Balls start on the diagonal, this many pixels and up to that many more from the top-left corner.
constexpr int kFirstBulletPlace = 100;
constexpr int kBulletPlaces = 401;
constexpr int kHitAnyAlpha = 1;
constexpr const char* kStartSound = "level/minigames/filler/sounds/pearl_start.ogg";
constexpr const char* kBurstSound = "level/minigames/filler/sounds/pearl_burst.ogg";
constexpr const char* kSetSound = "level/minigames/filler/sounds/pearl_set.ogg";
/// Drawn for a full-grown disc. One that breaks small still bursts at this share of that size, to be seen.
constexpr const char* kBurstImage = "level/minigames/filler/burst";
constexpr const char* kBurstAnimation = "DoAnim";
constexpr float kSmallestBurst = 0.4f;
constexpr const char* kSpentNote = "mg_filler_spent";

struct TextLook {
    int width;
    int height;
    TVec2 position;
    int fontSize;
    std::optional<TColor> color;
};

const TextLook kCounterLook{100, 100, {419, 47}, 30, std::nullopt};
const TextLook kAreaLook{400, 300, {10, 20}, 30, TColor{1, 1, 1, 1}};

/// The look that the level gives, over the game's own.
void ApplyLook(Text& text, const TextLook& look, const std::optional<TLuaTable>& fromLevel)
{
    text.SetPosition(look.position);
    text.SetFontSize(look.fontSize);
    if (look.color) {
        text.SetColor(*look.color);
    }
    if (!fromLevel) {
        return;
    }
    text.SetPosition(fromLevel->GetFloat("x", look.position.x), fromLevel->GetFloat("y", look.position.y));
    text.SetSize(fromLevel->GetInt("w", look.width), fromLevel->GetInt("h", look.height));
    text.SetFlags(fromLevel->GetInt("flags"));
    if (const auto font = fromLevel->GetTable("font")) {
        text.SetFont(Core::FontDescription::FromTable(*font));
    }
}

} // namespace

StateMGFiller::StateMGFiller() = default;

// The bodies go with the world, before the pictures that they move.
StateMGFiller::~StateMGFiller() = default;

std::vector<Bullet*> StateMGFiller::GetBullets() const
{
    return MiniGames::LiveObjects(m_bullets);
}

std::vector<Weight*> StateMGFiller::GetWeights() const
{
    return MiniGames::LiveObjects(m_weights);
}

bool StateMGFiller::AnyBulletHits(const Weight& weight) const
{
    const auto hits = [&](const Bullet* bullet) { return weight.HitTestObject(*bullet); };
    return std::ranges::any_of(GetBullets(), hits);
}

bool StateMGFiller::IsOutsidePlayableArea(const Weight& weight) const
{
    return m_field.IsLeftBy(weight.GetGlobalBounds());
}

Weight* StateMGFiller::FindMostOverlappingWeight(const Weight& weight) const
{
    std::vector<Weight*> others = GetWeights();
    std::erase(others, &weight);
    std::vector<Disc> discs;
    discs.reserve(others.size());
    for (const Weight* const other : others) {
        discs.push_back(other->GetDisc());
    }
    const auto chosen = FindMostOverlapping(weight.GetDisc(), discs);
    return chosen ? others[*chosen] : nullptr;
}

void StateMGFiller::RemoveWeight(Weight& weight)
{
    ShowBurst(weight);
    std::erase(m_weights, &weight);
    Core::Game::Instance()->DeleteLater(weight);
    m_tally.CountDestroyed();
    GetSounds().Play(kBurstSound);
    CheckSpent();
}

void StateMGFiller::WithdrawWeight(Weight& weight)
{
    std::erase(m_weights, &weight);
    Core::Game::Instance()->DeleteLater(weight);
    UpdateCounterText();
}

void StateMGFiller::AddFilledArea(float area)
{
    const bool won = m_tally.AddFilled(area);
    UpdateAreaText();
    GetSounds().Play(kSetSound);
    if (won) {
        if (m_areaText) {
            m_areaText->SetLabel("You Rule!");
        }
        CompleteScene();
    }
    CheckSpent();
}

void StateMGFiller::InitFromLua(const TWindowStyle& style)
{
    StateMiniGame::InitFromLua(style);
    const auto allowance = static_cast<uint16_t>(Truncate<int64_t>(style.GetNumber("maxWeightNumber")));
    m_gravity = style.GetFloat("gravitySpeed");
    m_growthFactor = style.GetFloat("growfactor");
    m_worldMargin = style.GetFloat("box2DOffsetArea");
    const float goal = style.GetFloat("areaGoal");
    m_field.y2 = style.GetInt("y2PlayableArea");
    m_field.x2 = style.GetInt("x2PlayableArea");
    m_field.y1 = style.GetInt("y1PlayableArea");
    m_field.x1 = style.GetInt("x1PlayableArea");
    m_tally = FillTally(allowance, goal, m_field);
    m_burstImage = TAnimatedTexture::Get(kBurstImage);
    if (const Core::Settings* const settings = Core::Settings::Instance()) {
        m_scale.screenHeight = static_cast<float>(settings->GetWindowSize().y);
    }
    CreateWorld();
}

void StateMGFiller::CreateWorld()
{
    const float margin = m_worldMargin;
    const TVec2 far{static_cast<float>(m_field.Width()) + margin,
                    static_cast<float>(m_field.Height()) + margin};
    m_world = std::make_unique<PhysicsWorld>(TVec2{-margin, -margin} / kPixelsPerUnit, far / kPixelsPerUnit,
                                             TVec2{0, -m_gravity});
}

void StateMGFiller::PostChildrenInit(const TWindowStyle& style)
{
    StateMiniGame::PostChildrenInit(style);
    const auto bullets = static_cast<uint16_t>(Truncate<int64_t>(style.GetNumber("bulletNumber")));
    for (int count = 0; count < bullets; ++count) {
        AddBullet();
    }
    CreateTexts(style);
}

void StateMGFiller::Update(Object& owner)
{
    StateMiniGame::Update(owner);
    if (m_world) {
        m_world->Step(kStepSeconds, kStepIterations);
    }
    RemoveSpentBursts();
}

bool StateMGFiller::OnBoardPress(const TPoint& point)
{
    StateMiniGame::OnBoardPress(point);
    if (!m_field.Contains(ToVec2(point)) || HitsWeight(point)) {
        return false;
    }
    Core::DisplayObjectContainer* const main = GetMainContainer();
    Weight* const weight = main && m_world ? CreateWeight() : nullptr;
    if (!weight) {
        UpdateAreaText();
        return true;
    }
    UpdateCounterText();
    weight->SetPosition(main->GetLocalMousePosition());
    weight->StartGrowing(m_growthFactor, *m_world, m_scale);
    GetSounds().Play(kStartSound);
    return true;
}

void StateMGFiller::AddBullet()
{
    Core::DisplayObjectContainer* const main = GetMainContainer();
    if (!main || !m_world) {
        return;
    }
    auto& bullet = main->EmplaceChild<Bullet>();
    m_bullets.emplace_back(bullet);
    const double unit = Core::Game::Instance()->GetRandom().NextReal();
    const auto place = static_cast<float>(kFirstBulletPlace + Truncate(kBulletPlaces * unit));
    bullet.SetPosition(place, place);
    bullet.Launch(*m_world, m_scale);
}

Weight* StateMGFiller::CreateWeight()
{
    if (!m_tally.CanStart(static_cast<int>(GetWeights().size()))) {
        return nullptr;
    }
    auto& weight = GetMainContainer()->EmplaceChild<Weight>();
    m_weights.emplace_back(weight);
    return &weight;
}

bool StateMGFiller::HitsWeight(const TPoint& point) const
{
    const auto hits = [&](const Weight* weight) {
        return weight->HitTestPoint(point, weight->GetParentDrawInfo(), kHitAnyAlpha);
    };
    return std::ranges::any_of(GetWeights(), hits);
}

void StateMGFiller::CreateTexts(const TWindowStyle& style)
{
    Core::DisplayObjectContainer* const main = GetMainContainer();
    if (!main) {
        return;
    }
    Text& counter = main->EmplaceChild<Text>(kCounterLook.width, kCounterLook.height, 0);
    counter.SetName("counterText");
    ApplyLook(counter, kCounterLook, style.GetTable("counterText"));
    m_counterText = counter;
    UpdateCounterText();

    Text& area = main->EmplaceChild<Text>(kAreaLook.width, kAreaLook.height, 0);
    area.SetName("areaText");
    ApplyLook(area, kAreaLook, style.GetTable("areaText"));
    m_areaText = area;
    UpdateAreaText();
}

void StateMGFiller::UpdateCounterText()
{
    if (m_counterText) {
        m_counterText->SetLabel(
            TString::Format("%d", m_tally.Remaining(static_cast<int>(GetWeights().size()))));
    }
}

void StateMGFiller::UpdateAreaText()
{
    if (m_areaText) {
        m_areaText->SetLabel(TString::Format("Current Area Needed: %2.2f Current Area Filled %2.2f",
                                             m_tally.GetGoal(), m_tally.GetFilled()));
    }
}

void StateMGFiller::ShowBurst(const Weight& weight)
{
    Core::DisplayObjectContainer* const main = GetMainContainer();
    if (!main || !m_burstImage) {
        return;
    }
    auto& burst = main->EmplaceChild<Core::Bitmap>();
    burst.SetName("pearlBurst");
    burst.SetAnimatedImage(m_burstImage, kBurstAnimation);
    burst.SetPosition(weight.GetPosition());
    burst.SetScale(std::max(weight.GetScale().x, kSmallestBurst));
    m_bursts.emplace_back(burst);
}

void StateMGFiller::RemoveSpentBursts()
{
    for (Core::Bitmap* const burst : MiniGames::LiveObjects(m_bursts)) {
        if (!burst->IsAnimationPlaying()) {
            std::erase(m_bursts, burst);
            Core::Game::Instance()->DeleteLater(*burst);
        }
    }
}

void StateMGFiller::CheckSpent()
{
    const auto growing = [](const Weight* weight) { return weight->IsGrowing(); };
    const std::vector<Weight*> weights = GetWeights();
    const bool spent = m_tally.Remaining(static_cast<int>(weights.size())) <= 0 &&
                       std::ranges::none_of(weights, growing) && !m_tally.IsWon();
    if (spent) {
        GetPlaque().Hold(kSpentNote);
    }
}

} // namespace ZKT::Filler
