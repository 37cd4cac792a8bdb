#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/event.h"

namespace ZKT::MarbleFire {

/// A marble of the chain. It is drawn at its place on the track plus a bump offset, which dies away over a
/// few updates so that a marble pushed aside slides into place; then it reports that it has settled.
class Marble : public Core::DisplayObjectContainer {
    TF50_CLASS(Marble, DisplayObjectContainer);

public:
    enum class Motion { FastForward, Forward, Backward, Stopped };

    explicit Marble(int type) : m_type(type) {}

    /// Builds the pictures of a type's description: "forward", "reverse" and "stop", shown by its motion. The
    /// marble must be on its stage by then.
    void BuildPictures(const TLuaTable& description);

    Core::Event1<Marble*>& GetSettledEvent() { return m_settled; }
    int GetType() const { return m_type; }
    float GetTravel() const { return m_travel; }
    void SetTravel(float travel) { m_travel = travel; }
    Motion GetMotion() const { return m_motion; }
    void SetMotion(Motion motion) { m_motion = motion; }
    TVec2 GetBumpOffset() const { return m_bumpOffset; }
    /// Keeps the marble's place and moves its picture.
    void SetBumpOffset(TVec2 offset);
    /// The place on the track, without the bump.
    TVec2 GetLogicalPosition() const;

    /// Shows the picture of the motion and lets the bump die away, once per update whatever its length.
    void Update() override;
    void SetPosition(float x, float y) override;
    using DisplayObjectContainer::SetPosition;

private:
    void ShowMotion();
    void Settle();

    Core::Event1<Marble*> m_settled;
    int m_type = 0;
    float m_travel = 0;
    Motion m_motion = Motion::Forward;
    TVec2 m_bumpOffset;
};

/// A marble that the cannon fires, before it joins the chain.
class Bullet : public Marble {
    TF50_CLASS(Bullet, Marble);

public:
    using Marble::Marble;

    TVec2 GetDirection() const { return m_direction; }
    void SetDirection(TVec2 direction) { m_direction = direction; }

private:
    TVec2 m_direction;
};

} // namespace ZKT::MarbleFire
