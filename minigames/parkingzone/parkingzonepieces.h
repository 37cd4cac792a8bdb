#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"

namespace ZKT::Core {
class Bitmap;
}

// The objects of a parking zone board, which a level lists in this order: every holder, then the paths,
// glows and beetles that name holders by their colours.

namespace ZKT::ParkingZone {

class StateMGParkingZone;

/// A parking place, known by its "color". Its "state" is 1 where a beetle starts. Scripts know it as
/// "Holder".
class ParkingZoneHolder : public Core::DisplayObjectContainer {
    TF50_CLASS(ParkingZoneHolder, DisplayObjectContainer);

public:
    void PostChildrenInit(const TWindowStyle& style) override;
};

/// Joins the holders of "originHolderColor" and "destinationHolderColor" both ways. It shows whatever
/// children it is given. Scripts know it as "HolderPath".
class ParkingZoneHolderPath : public Core::DisplayObjectContainer {
    TF50_CLASS(ParkingZoneHolderPath, DisplayObjectContainer);

public:
    void PostChildrenInit(const TWindowStyle& style) override;
};

/// Shows whether the beetle of its "color" stands at home: its first child, a picture, changes from
/// "normalImage" to "glowImage". Scripts know it as "HolderGlow".
class ParkingZoneHolderGlow : public Core::DisplayObjectContainer {
    TF50_CLASS(ParkingZoneHolderGlow, DisplayObjectContainer);

public:
    /// The picture changes at the next update.
    void SetGlow(bool on);
    bool IsGlowing() const { return m_glowing; }

    void PostChildrenInit(const TWindowStyle& style) override;
    void Update() override;

private:
    TString m_normalImage;
    TString m_glowImage;
    bool m_glowing = false;
    bool m_pending = false;
};

/// A beetle of a "color", which starts on the holder of "actualParkingColor" and goes to a free neighbour
/// when it is clicked. Its child "anim", an animated picture, walks. Scripts know it as "Beetle".
class ParkingZoneBeetle : public Core::DisplayObjectContainer {
    TF50_CLASS(ParkingZoneBeetle, DisplayObjectContainer);

public:
    void Walk(bool walking);
    bool IsWalking() const;

    void PostChildrenInit(const TWindowStyle& style) override;
    bool OnMouseDown(const TPoint& point) override;

private:
    Core::ObjectRef<Core::Bitmap> m_anim;
    int m_index = -1;
};

} // namespace ZKT::ParkingZone
