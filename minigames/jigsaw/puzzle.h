#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/media/soundhandler.h"
#include "framework/objectref.h"

#include <vector>

namespace ZKT::Puzzles {

class PuzzlePiece;

/// The jigsaw's board. It builds its pieces from the XML file "puzzlePath", whose elements each name a
/// picture ("url", in the folder "imagePath") and where its top left corner lies in the finished puzzle
/// ("x", "y"), and then takes the mouse for them: a piece is dragged to its place, where it stays once it
/// faces the right way; a piece dropped anywhere else is selected, and the right arrow or the space bar turns
/// it while the board has the keyboard. Scripts know it as "MGPuzzle".
///
/// Its keys: "dragAlpha" (how opaque a dragged piece is), "showGlow", "dropShadow", "imagePath", "dragArea"
/// ({w, h}: where dragged pieces may go, from the board's origin) and "puzzlePath". It tells nobody that it
/// is finished; it only plays a sound.
class Puzzle : public Core::DisplayObjectContainer {
    TF50_CLASS(Puzzle, DisplayObjectContainer);

public:
    Puzzle();
    ~Puzzle() override;

    /// In the order in which they were built.
    std::vector<PuzzlePiece*> GetLoosePieces() const;
    /// In the order in which they were placed.
    std::vector<PuzzlePiece*> GetPlacedPieces() const;
    PuzzlePiece* GetSelected() const;
    PuzzlePiece* GetDragged() const;

    void PostChildrenInit(const TWindowStyle& style) override;
    /// Every piece loose again, where it lies.
    void Reset() override;
    bool OnKeyDown(int key, int modifiers) override;
    bool OnMouseUp(const TPoint& point) override;
    bool OnMouseDown(const TPoint& point) override;
    /// The piece in hand goes back where it lay, and what was selected before the press is again.
    void OnMouseCancel() override;
    bool OnMouseOther(const TPoint& point) override;

private:
    void BuildPieces(const TString& descriptionFile, const TString& imagePath, bool dropShadow);
    /// The top-most piece that can be moved and whose picture is under the point.
    PuzzlePiece* FindPieceAt(const TPoint& point) const;
    void Select(PuzzlePiece* piece);
    void Place(PuzzlePiece& piece);
    void Play(const char* sound);

    std::vector<Core::ObjectRef<PuzzlePiece>> m_loose;
    std::vector<Core::ObjectRef<PuzzlePiece>> m_placed;
    Core::ObjectRef<PuzzlePiece> m_dragged;
    Core::ObjectRef<PuzzlePiece> m_selected;
    Core::ObjectRef<PuzzlePiece> m_selectedBeforeDrag;
    float m_dragAlpha = 1;
    bool m_showGlow = false;
    TRect m_dragArea;
    Core::SoundHandler m_sounds;
};

} // namespace ZKT::Puzzles
