#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "minigames/common/gridnode.h"

#include <memory>
#include <vector>

namespace TF50 {
class TTexture;
}

namespace ZKT::Nuvra::States::Minigames::FreePharaoh {

/// A block of the board: a row or column of cells from its anchor on, along which alone it slides. A placed
/// block is a child of its anchor cell and shows its picture from there.
class Piece : public Core::DisplayObjectContainer {
    TF50_CLASS(Piece, DisplayObjectContainer);

public:
    Piece() = default;
    /// A block like the template, on no cells yet.
    explicit Piece(const Piece& model);
    ~Piece() override;

    const std::shared_ptr<TTexture>& GetImage() const { return m_image; }
    void SetImage(std::shared_ptr<TTexture> image) { m_image = std::move(image); }
    /// The cells it covers, from the anchor along its direction; fewer once the pharaoh is leaving.
    const std::vector<Nodes*>& GetCells() const { return m_cells; }
    void SetCells(std::vector<Nodes*> cells) { m_cells = std::move(cells); }
    bool Covers(const Nodes& cell) const;
    int16_t GetLength() const { return m_length; }
    void SetLength(int16_t length) { m_length = length; }
    bool IsPharaoh() const { return m_isPharaoh; }
    void SetPharaoh(bool pharaoh) { m_isPharaoh = pharaoh; }
    int32_t GetMovementDirection() const { return m_movementDirection; }
    void SetMovementDirection(int32_t direction) { m_movementDirection = direction; }
    bool SlidesVertically() const { return Direction::IsVertical(m_movementDirection); }

private:
    std::shared_ptr<TTexture> m_image;
    std::vector<Nodes*> m_cells;
    int16_t m_length = 0;
    bool m_isPharaoh = false;
    int32_t m_movementDirection = Direction::kEast;
};

} // namespace ZKT::Nuvra::States::Minigames::FreePharaoh
