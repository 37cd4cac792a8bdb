#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"
#include "minigames/marblefire/marble.h"

namespace ZKT::MarbleFire {

class StateMGMarbleFire;

/// The cannon, which turns towards the pointer and fires its loaded marble at any click that reaches it.
/// Scripts know it as "MarbleFireCanon"; a loaded marble waits in its child "bulletContainer".
class Canon : public Core::DisplayObjectContainer {
    TF50_CLASS(Canon, DisplayObjectContainer);

public:
    void SetGame(StateMGMarbleFire& game);
    Bullet* GetLoadedBullet() const { return m_loaded.Get(); }
    /// Takes a marble of a type that the game chooses; none when the game offers none.
    void LoadBullet();

    void PostChildrenInit(const TWindowStyle& style) override;
    void Update() override;
    bool OnMouseDown(const TPoint& point) override;

private:
    Core::ObjectRef<StateMGMarbleFire> m_game;
    Core::ObjectRef<DisplayObjectContainer> m_bulletContainer;
    Core::ObjectRef<Bullet> m_loaded;
};

} // namespace ZKT::MarbleFire
