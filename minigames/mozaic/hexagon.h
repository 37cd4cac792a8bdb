#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"
#include "minigames/mozaic/hexsides.h"

#include <utility>
#include <vector>

namespace ZKT::Core {
class Bitmap;
}

namespace ZKT::Mozaic {

/// One hexagon of the board or of a tile. A board's shows its six sides as wedges in their colours.
class Hexagon : public Core::DisplayObjectContainer {
    TF50_CLASS(Hexagon, DisplayObjectContainer);

public:
    /// `type` names the entry of the level that holds its sides.
    explicit Hexagon(TString type) : m_type(std::move(type)) {}

    const TString& GetType() const { return m_type; }
    const HexSides& GetSides() const { return m_sides; }
    void SetSides(const HexSides& sides) { m_sides = sides; }
    /// Where its middle is on the stage.
    TVec2 GetStagePosition() const;

    /// Gives it its wedges, which then show the sides.
    void CreateSides();
    void ShowSides();
    /// Turns the sides that lie under the tile's hexagon `over` white.
    void HighlightOverlap(const HexSides& over);
    /// The sides under the highlighted tile's are gone for good.
    void Consume();
    /// Turns its sides with its tile, by a sixth of a turn against the clock.
    void RotateSides();

    /// Its wedges stand still.
    void Update() override {}

private:
    void SetSideColour(int side, int32_t value);

    TString m_type;
    HexSides m_sides;
    HexSides m_overlay;
    std::vector<Core::ObjectRef<Core::Bitmap>> m_wedges;
};

} // namespace ZKT::Mozaic
