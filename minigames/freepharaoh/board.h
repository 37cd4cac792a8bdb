#pragma once

#include "core/script/script.h"
#include "framework/objectref.h"
#include "minigames/freepharaoh/rules.h"

#include <memory>
#include <vector>

namespace ZKT::Nuvra::States::Minigames::FreePharaoh {

/// A sliding-block board: the block templates and configurations of its own script, the cells and blocks of
/// the configuration being played, and the drag of one block by the pointer.
class Board {
public:
    /// Without a container, the first configuration makes one, which its new parent takes over.
    Board(const TString& scriptPath, Core::DisplayObjectContainer* container);
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;
    ~Board();

    std::unique_ptr<Core::DisplayObjectContainer> TakeContainer() { return std::move(m_ownContainer); }
    Core::DisplayObjectContainer* GetContainer() const { return m_container.Get(); }
    const std::vector<Piece*>& GetPlacedPieces() const { return m_placedPieces; }
    const std::vector<Nodes*>& GetCells() const { return m_cells; }
    TVec2 GetPitch() const;
    Piece* GetDragPiece() const { return m_dragPiece; }
    /// The pharaoh has been let go outside the board.
    bool IsSolved() const { return m_solved; }

    /// Lays out that configuration in place of the last one; a missing one leaves only the background.
    void LoadConfig(int index);
    /// A copy of the template on the anchor and the cells after it, when they are all there and free.
    void PlacePiece(const Piece& model, Nodes& anchor);

    /// Takes up the block under the point, if any. The click goes on to others all the same.
    bool OnMouseDown(const TPoint& point);
    void SetMouse(const TPoint& point) { m_mouse = ToVec2(point); }
    /// Has the block that is held follow the pointer.
    void Update();
    /// Whether a block is held.
    bool IsDragging() const;
    /// Puts the held block down on its cells; true when they are others than where it was taken up.
    bool EndDrag();
    /// Puts the held block back on the cells it was taken up from, as if it had never been held.
    void CancelDrag();

private:
    /// A cell and the template of the block that starts on it.
    struct Anchor {
        Nodes* cell;
        int piece;
    };

    void ReadTemplates();
    /// Leaves the background alone on the board.
    void ClearBoard();
    /// Makes the cells of the configuration's rows, linked to their neighbours.
    std::vector<Anchor> LayCells(const TLuaTable& config, const TLuaTable& rows);
    void PlaceAnchoredPieces(const std::vector<Anchor>& anchors);
    DragBoard GetDragBoard() const;

    std::unique_ptr<Core::DisplayObjectContainer> m_ownContainer;
    Core::ObjectRef<Core::DisplayObjectContainer> m_container;
    std::vector<std::unique_ptr<Piece>> m_templates;
    std::vector<Piece*> m_placedPieces;
    std::vector<Nodes*> m_cells;
    TScript m_script;
    Exit m_exit;
    Piece* m_dragPiece = nullptr;
    Nodes* m_dragFrom = nullptr; // the first cell of the held block when it was taken up
    DragReference m_dragReference;
    DragReference m_takenUp; // where the held block and the pointer were as the block was taken up
    std::vector<Nodes*> m_takenUpCells;
    int32_t m_xOffset = 0;
    int32_t m_yOffset = 0;
    bool m_solved = false;
    TVec2 m_mouse;
    bool m_escaping = false;
};

} // namespace ZKT::Nuvra::States::Minigames::FreePharaoh
