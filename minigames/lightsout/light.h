#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "minigames/common/grid.h"

namespace ZKT::LightsOutMG {

/// One light of the board: it shows one of two pictures, and tells the game when it is pressed.
class Light : public Core::DisplayObjectContainer {
    TF50_CLASS(Light, DisplayObjectContainer);

public:
    explicit Light(MiniGames::Cell cell);

    /// Builds the game's "lightOnImage" and "lightOffImage". The light must be on its stage by then.
    void BuildPictures(const TLuaTable& gameTable);
    MiniGames::Cell GetCell() const { return m_cell; }
    void Show(bool on);

    bool OnMouseDown(const TPoint& point) override;

private:
    MiniGames::Cell m_cell;
    DisplayObjectContainer& m_onImage;
    DisplayObjectContainer& m_offImage;
};

} // namespace ZKT::LightsOutMG
