#pragma once

#include "game/scenes/minigame/stateminigame.h"
#include "minigames/filler/fillerrules.h"

#include <memory>
#include <vector>

namespace TF50 {
class TAnimatedTexture;
}

namespace ZKT::Core {
class Bitmap;
class Text;
} // namespace ZKT::Core

namespace ZKT::Filler {

class Bullet;
class PhysicsWorld;
class Weight;

/// The filler: the player fills a share of the field with discs that fall and pile up, while balls bounce
/// about and break the discs that they meet as they grow. It completes the scene once the share is beyond
/// the goal. A disc that a ball breaks is seen to burst, and once the discs are spent short of the goal the
/// plaque says so.
///
/// The level's "counterText" and "areaText" tables, when it has them, place the two readouts and give their
/// "font" and "flags".
class StateMGFiller : public Nuvra::States::StateMiniGame {
    TF50_CLASS(StateMGFiller, StateMiniGame);

public:
    using StateMiniGame::Update;

    StateMGFiller();
    ~StateMGFiller() override;

    /// Null until the level has been read.
    PhysicsWorld* GetWorld() const { return m_world.get(); }
    const PhysicsScale& GetScale() const { return m_scale; }
    const PlayableArea& GetPlayableArea() const { return m_field; }
    const FillTally& GetTally() const { return m_tally; }
    std::vector<Bullet*> GetBullets() const;
    /// The discs that have been started and not destroyed, in the order they were started.
    std::vector<Weight*> GetWeights() const;

    bool AnyBulletHits(const Weight& weight) const;
    bool IsOutsidePlayableArea(const Weight& weight) const;
    /// The disc that the growing one overlaps most, or null.
    Weight* FindMostOverlappingWeight(const Weight& weight) const;
    /// A growing disc has met a ball: it is gone, and still counts against the allowance.
    void RemoveWeight(Weight& weight);
    /// The press that started a growing disc was cut off: it is gone as if it had never been started.
    void WithdrawWeight(Weight& weight);
    /// A disc has stopped; `area` is in pixels.
    void AddFilledArea(float area);

    void InitFromLua(const TWindowStyle& style) override;
    void PostChildrenInit(const TWindowStyle& style) override;
    void Update(Object& owner) override;

protected:
    bool OnBoardPress(const TPoint& point) override;

private:
    void CreateWorld();
    void AddBullet();
    Weight* CreateWeight();
    bool HitsWeight(const TPoint& point) const;
    void CreateTexts(const TWindowStyle& style);
    void UpdateCounterText();
    void UpdateAreaText();
    void ShowBurst(const Weight& weight);
    void RemoveSpentBursts();
    /// Tells the player when no disc is left to start and none grows, while the goal is still unmet.
    void CheckSpent();

    std::unique_ptr<PhysicsWorld> m_world;
    PhysicsScale m_scale;
    PlayableArea m_field;
    FillTally m_tally;
    float m_worldMargin = 0;
    float m_gravity = 0;
    float m_growthFactor = 0;
    std::vector<Core::ObjectRef<Weight>> m_weights;
    std::vector<Core::ObjectRef<Bullet>> m_bullets;
    Core::ObjectRef<Core::Text> m_counterText;
    Core::ObjectRef<Core::Text> m_areaText;
    std::shared_ptr<TAnimatedTexture> m_burstImage;
    std::vector<Core::ObjectRef<Core::Bitmap>> m_bursts;
};

} // namespace ZKT::Filler
