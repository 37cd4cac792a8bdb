#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"

#include <vector>

namespace ZKT::Mozaic {

class Piece;

/// The rack of tiles below the mosaic. It keeps "piecesNumber" tiles, drawn at random from the level's piece
/// files, "piecesXOffset" apart with the first on the right, and throws away a tile dropped on its trash
/// ("trashX1" to "trashX2", "trashY1" to "trashY2" on the stage). Scripts know it as "MozaicPieceBar".
class PieceBar : public Core::DisplayObjectContainer {
    TF50_CLASS(PieceBar, DisplayObjectContainer);

public:
    PieceBar();

    /// Tiles announce themselves as they are built.
    void AddPiece(Piece& piece);
    /// A tile has left the rack; another takes its place, and those behind it close up.
    void RemovePiece(Piece& piece);
    std::vector<Piece*> GetPieces() const;
    /// A tile that is being carried goes back to its place.
    void PutBackCarried();
    /// A tile carried as a press is cut off goes back to its place, as it does when the game is covered.
    void OnMouseCancel() override;
    bool IsOverTrash(const TPoint& point) const;

    void PostChildrenInit(const TWindowStyle& style) override;

private:
    void Refill();
    void ShiftPieces(size_t first);
    TVec2 SlotPosition(size_t slot) const;

    DisplayObjectContainer& m_tiles;
    std::vector<Core::ObjectRef<Piece>> m_pieces;
    int32_t m_piecesNumber = 0;
    int32_t m_slotDistance = 0;
    TRect m_trash;
};

} // namespace ZKT::Mozaic
