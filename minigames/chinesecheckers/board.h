#pragma once

#include "core/script/script.h"
#include "framework/objectref.h"
#include "minigames/chinesecheckers/rules.h"

#include <memory>
#include <vector>

namespace TF50 {
class TTexture;
}

namespace ZKT::Nuvra::States::Minigames::ChineseChecker {

/// One move, enough to take it back.
struct Move {
    Node* from = nullptr;
    Node* to = nullptr;
    Node* over = nullptr;
    Core::DisplayObjectContainer* capturedPiece = nullptr;
    int32_t capturedType = 0;
};

/// The pictures of a board. Image i draws pieces of type i + 1.
struct BoardImages {
    std::vector<std::shared_ptr<TTexture>> pieces;
    std::shared_ptr<TTexture> hole;
    std::shared_ptr<TTexture> goal;
};

/// A board of holes laid out from a table of rows in a script of its own, with its pieces, the player's
/// selection, the moves made and the win test. Its container holds every node; whoever shows the board takes
/// the container over.
class Board {
public:
    /// Runs the script and builds the board, when there is at least one piece image. A goal wins over a
    /// target score; the selection marker stays the caller's.
    Board(BoardImages images, const TString& scriptPath, TString mapName,
          Core::DisplayObjectContainer* selectionMarker, int16_t goal, float targetScore);
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;
    ~Board();

    /// The container, for its new parent; null once taken or before a build.
    std::unique_ptr<Core::DisplayObjectContainer> TakeContainer() { return std::move(m_ownContainer); }
    const std::vector<Node*>& GetNodes() const { return m_nodes; }
    const std::vector<Move>& GetMoves() const { return m_moves; }
    Node* GetSelected() const { return m_selected; }
    float GetScore() const { return m_score; }
    void SetDirectionMask(uint8_t mask) { m_directionMask = mask; }

    void Build();
    /// Back to the first position, with a score of 0.
    void Reset();
    void Layout(float angleX, float angleY) { Slant(m_nodes, angleX, angleY); }

    /// Selects a piece, or moves the selected one; true when the click did either. Points are on the stage.
    bool OnMouseDown(const TPoint& point);
    /// Takes the last move back; with none, only the selection goes.
    void Undo();
    bool IsSolved() const { return ChineseChecker::IsSolved(m_nodes, m_target, m_score); }
    bool HasAnyMove() const { return ChineseChecker::HasAnyMove(m_nodes, m_directionMask); }

private:
    std::vector<std::vector<int>> ReadRows() const;
    Spacing ReadSpacing() const;
    void AddPictures(Node& node);
    bool Select(const TPoint& point);
    bool MoveSelected(const TPoint& point);
    void MakeMove(Node& target, Node& over);
    void Deselect();

    std::unique_ptr<Core::DisplayObjectContainer> m_ownContainer;
    Core::ObjectRef<Core::DisplayObjectContainer> m_container;
    uint8_t m_directionMask = Direction::kAll;
    std::vector<Node*> m_nodes;
    BoardImages m_images;
    Core::ObjectRef<Core::DisplayObjectContainer> m_selectionMarker;
    Node* m_selected = nullptr;
    Node* m_tried = nullptr; // the last hole tried as a landing
    std::vector<Move> m_moves;
    Target m_target{};
    float m_score = 0;
    TScript m_script;
    TString m_mapName;
};

} // namespace ZKT::Nuvra::States::Minigames::ChineseChecker
