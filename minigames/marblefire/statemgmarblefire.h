#pragma once

#include "core/script/luatable.h"
#include "game/scenes/minigame/stateminigame.h"
#include "minigames/marblefire/marble.h"
#include "minigames/marblefire/marblepath.h"
#include "minigames/marblefire/regularpathmover.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace TF50 {
class TAnimatedTexture;
}

namespace ZKT::Core {
class Bitmap;
class MovieClip;
class ObjectMover;
} // namespace ZKT::Core

namespace ZKT::MarbleFire {

class Bullet;
class Canon;
class StateMGMarbleFire;

/// Lets new marbles into the back of the chain while it is enabled.
class MarbleGenerator {
public:
    MarbleGenerator(const MarblePath& path, StateMGMarbleFire& game) : m_path(path), m_game(game) {}
    virtual ~MarbleGenerator() = default;

    /// A level may tune a generator of its own from the game's table.
    virtual void Init(const TLuaTable& /*table*/) {}
    void Feed();

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }

private:
    const MarblePath& m_path;
    StateMGMarbleFire& m_game;
    bool m_enabled = true;
};

/// The marble shooter. A chain of marbles rolls along "path" towards its end, and the cannon
/// "MarbleFireCanon" shoots marbles into it; three of a type side by side vanish. Above 100 points no more
/// marbles come, and the game is won when the chain is gone. A chain that reaches the end rolls back and
/// starts again.
class StateMGMarbleFire : public Nuvra::States::StateMiniGame {
    TF50_CLASS(StateMGMarbleFire, StateMiniGame);

public:
    using StateMiniGame::Update;

    struct MarbleType {
        int id = 0;
        TLuaTable description;
    };

    StateMGMarbleFire();
    ~StateMGMarbleFire() override;

    /// From the front, the marble furthest along, to the back.
    std::vector<Marble*> GetChain() const;
    const MarblePath& GetPath() const { return m_path; }
    int GetRadius() const { return m_radius; }
    float GetScore() const { return m_score; }
    bool IsWon() const { return m_won; }
    bool IsSolved() const override { return m_won; }
    Canon* GetCanon() const;
    Bullet* GetFlyingBullet() const;

    std::optional<MarbleType> DrawMarbleType();
    /// A type for the cannon: once no more marbles come, only one of those still in the chain.
    std::optional<MarbleType> DrawBulletType();
    /// Makes a marble of that type in the container, with its pictures.
    template <class Kind>
    Kind& MakeMarble(Core::DisplayObjectContainer& container, const MarbleType& type)
    {
        Kind& marble = container.EmplaceChild<Kind>(type.id);
        marble.BuildPictures(type.description);
        return marble;
    }
    void AddMarbleToChain(Marble& marble);
    /// The cannon hands over its marble; false when there is nowhere to fire it.
    bool Fire(Bullet& bullet);
    void OnMarbleSettled(Marble* marble);

    void PostChildrenInit(const TWindowStyle& style) override;
    void Update(Object& owner) override;
    void Resume(Object& owner) override;

protected:
    void CreateSkipButton() override;

private:
    static constexpr int kFillSpeed = 400;
    static constexpr int kLostRollSpeed = -1200;

    using Chain = std::vector<Core::ObjectRef<Marble>>;

    void ReadMarbleTypes(const TWindowStyle& style);
    void FindCanon();
    bool PlayIntro();
    void RunEnding();
    void HideSpentExplosions();
    void MoveChain(float seconds);
    void JoinAtGap(std::vector<Marble*>& queued);
    void MoveBullet(float seconds);
    void InsertBullet();
    void CheckMatches(Marble& marble);
    void ShowExplosion(size_t index, TVec2 where);
    void LoseChain(float seconds);
    void DropMarbleOffStart();
    void TakeOffChain(const std::vector<Marble*>& leaving);
    void OnWon();

    float SpeedOf(const Marble& marble) const;
    void PlaceOnPath(Marble& marble, float travel, float speed, float seconds);
    std::optional<size_t> IndexInChain(const Marble& marble) const;
    std::vector<int> ChainTypes() const;
    /// Drops the references of marbles that have gone by other ways.
    void PruneChain();

    MarblePath m_path;
    std::unique_ptr<MarbleGenerator> m_generator;
    std::unique_ptr<RegularPathMover> m_chainMover;
    std::unique_ptr<Core::ObjectMover> m_bulletMover;
    Chain m_chain;
    int m_radius = 0;
    int m_fastForwardSpeed = 100;
    int m_forwardSpeed = 50;
    int m_backwardSpeed = -100;
    uint64_t m_lastTime = 0;
    Core::ObjectRef<Canon> m_canon;
    Core::ObjectRef<Bullet> m_flying;
    Core::ObjectRef<Marble> m_settling;
    std::vector<MarbleType> m_types;
    bool m_playing = true;
    bool m_filling = true;
    float m_score = 0;
    int m_junctions = 0;
    std::map<int, int> m_typeCounts;
    std::vector<Core::ObjectRef<Core::Bitmap>> m_explosions;
    std::shared_ptr<TAnimatedTexture> m_explosionImage;
    Core::ObjectRef<Core::DisplayObjectContainer> m_bulletContainer;
    Core::ObjectRef<Core::MovieClip> m_intro;
    Core::ObjectRef<Core::MovieClip> m_ending;
    bool m_won = false;
};

} // namespace ZKT::MarbleFire
