#pragma once

#include "framework/tweening/animator.h"
#include "minigames/common/glide.h"
#include "minigames/mozaic/hexagoncomposition.h"
#include "minigames/mozaic/hexsides.h"

#include <memory>
#include <optional>
#include <vector>

namespace ZKT::Mozaic {

class PieceBar;

/// A tile of the hexagon mosaic. It waits small in the bar; a click picks it up, and then each click turns it
/// by a sixth of a turn, unless it fits where it is, when it is laid, or unless it is over the bar's trash,
/// when it is thrown away. Scripts know it as "MozaicPiece", and its picture as its child "pieceBitmap".
/// While it is carried, the board measures its places from the tile, which stays under the pointer, but its
/// picture is drawn where a click would lay it, over the panes that shine white.
class Piece : public HexagonComposition {
    TF50_CLASS(Piece, HexagonComposition);

public:
    static constexpr float kScaleInBar = 0.4f;

    Piece();
    ~Piece() override;

    bool IsLaid() const { return m_laid; }
    bool IsTurning() const;
    /// Where its origin is on the stage.
    TVec2 GetStagePosition() const;
    /// Its hexagons as the board's rules see them; those in its first row up to that far from its origin
    /// are anchors.
    std::vector<FitCell> GetCells(uint32_t anchorReach) const;
    /// Where the board last said it would be laid.
    const std::optional<TVec2>& GetSnapPoint() const { return m_snapPoint; }

    /// Puts it on a place of the bar at once.
    void PlaceAt(TVec2 place);
    /// Has it slide to its place in the bar, and stay there.
    void SlideTo(TVec2 slot);
    /// Puts a carried tile down in its place in the bar, small again, with the turns it was given.
    void PutBack(TVec2 slot);

    void PostChildrenInit(const TWindowStyle& style) override;
    void Update() override;
    bool OnMouseDown(const TPoint& point) override;

private:
    void PickUp();
    void Trash();
    void Rotate();
    void Lay();
    void RebindAnimators();
    void ShowGlassWhereItWouldLie();
    void ClearShineOnTheBoard();
    std::unique_ptr<Core::Tweening::Animator> MakeTurn(const TWindowStyle& style, const TString& key);

    Core::ObjectRef<PieceBar> m_bar;
    std::optional<TVec2> m_snapPoint;
    TVec2 m_centre;
    TVec2 m_glassPlace; // where its picture stands in it, as its file puts it
    bool m_laid = false;
    std::optional<TVec2> m_slot;
    MiniGames::Glide m_glide{*this};
    float m_commonSpeed = 0;
    float m_offsetLength = 0;
    std::unique_ptr<Core::Tweening::Animator> m_leftTurn;
    std::unique_ptr<Core::Tweening::Animator> m_rightTurn; // built and kept in step, but never started
};

} // namespace ZKT::Mozaic
