#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"

namespace ZKT::Spell {

class StateMGSpell;

/// A disc of the spell, which a click turns by its "rotationDegrees" from its "currentDegrees"; at 0 it is
/// in place. It shows its child "discTexture", or "discTextureMouseOver" under the pointer, or
/// "discTextureActive" once the spell is whole. Clicks count on the opaque pixels of "discTexture", so that
/// a ring lets them through to the disc inside it. Scripts know it as "SpellDisc".
class SpellDisc : public Core::DisplayObjectContainer {
    TF50_CLASS(SpellDisc, DisplayObjectContainer);

public:
    int GetDegrees() const { return m_currentDegrees; }
    int GetType() const { return m_discType; }
    /// The turn of one click, in degrees.
    int GetStep() const { return m_rotationDegrees; }
    /// Hides the other pictures.
    void ShowActive();

    void PostChildrenInit(const TWindowStyle& style) override;
    void Update() override;
    bool OnMouseDown(const TPoint& point) override;
    bool OnMouseUp(const TPoint& point) override;
    bool OnMouseMove(const TPoint& point) override;

private:
    bool IsHit(const TPoint& point) const;
    void ApplyDegrees();
    void ShowHovered(bool hovered);
    /// Null outside a spell game, and once the spell is whole: the disc then ignores the mouse.
    StateMGSpell* GetPlayableGame() const;

    int m_discType = 0;
    int m_currentDegrees = 0;
    int m_rotationDegrees = 0;
    Core::ObjectRef<DisplayObject> m_texture;
    Core::ObjectRef<DisplayObject> m_textureMouseOver;
    Core::ObjectRef<DisplayObject> m_textureActive;
};

} // namespace ZKT::Spell
