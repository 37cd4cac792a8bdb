#pragma once

#include "minigames/common/gridnode.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

// The rules of Chinese checkers, over the nodes of a board and their piece values alone: no picture takes
// part.

namespace ZKT::Nuvra::States::Minigames::ChineseChecker {

inline constexpr int kNoHole = -1;
inline constexpr int kEmptyHole = 0;

/// A hole of the board, or a place without one. Child 0 is the hole's picture, and child 1, while the hole
/// holds a piece, the piece's container.
class Node : public Nodes {
    TF50_CLASS(Node, Nodes);

public:
    Node(Node* left, int piece) : Nodes({}, nullptr, nullptr, nullptr, left), m_piece(piece) {}
    ~Node() override;

    /// 1-based place in the board's list of nodes.
    int16_t GetIndex() const { return m_index; }
    void SetIndex(int16_t index) { m_index = index; }
    /// `kNoHole`, `kEmptyHole`, or the type of the piece, from 1.
    int32_t GetPiece() const { return m_piece; }
    void SetPiece(int32_t piece) { m_piece = piece; }
    bool HasPiece() const { return m_piece > kEmptyHole; }
    bool IsEmptyHole() const { return m_piece == kEmptyHole; }

    /// The neighbour in that direction when it is a node of this kind, else null.
    Node* GetNode(int direction) const;

private:
    int16_t m_index = 0;
    int32_t m_piece;
};

struct Jump {
    Node* over = nullptr;
    Node* landing = nullptr;
};

/// A jump from the node in the direction, over a piece into the empty hole beyond, if the mask allows it.
std::optional<Jump> CanJump(const Node* node, int direction, uint8_t directionMask);
/// The node jumped over by a legal jump from `from` that lands on `to`, or null.
Node* FindJump(const Node* from, const Node* to, uint8_t directionMask);
/// Whether any piece has a legal jump.
bool HasAnyMove(std::span<Node* const> nodes, uint8_t directionMask);

enum class Mode {
    None,  ///< Solved from the start.
    Goal,  ///< One piece left, on the goal.
    Score, ///< The score reaches its target.
};

struct Target {
    Mode mode = Mode::None;
    int16_t goal = 0; ///< 1-based index of the goal's node.
    float score = 0;

    /// A goal wins before a score; neither gives no target.
    static Target From(int16_t goal, float targetScore);
};

bool IsSolved(std::span<Node* const> nodes, const Target& target, float score);

/// Where the rows of a board go. Each row starts further down and may be spread wider than the last.
struct Spacing {
    float firstX = 0, firstY = 0;
    float stepX = 0, stepY = 0;
    float firstXGrowth = 0, stepXGrowth = 0, stepYGrowth = 0;

    /// A goal board stands on an even grid.
    static constexpr Spacing Even() { return {0, 0, 100, 100}; }
};

/// Makes the nodes of a board row by row, each holding the piece value given, linked to its neighbours and
/// placed. Rows are as long as the first; a row of another length ends the board, and stays unlinked to the
/// one above it.
std::vector<std::unique_ptr<Node>> MakeNodes(const std::vector<std::vector<int>>& rows,
                                             const Spacing& spacing);

/// Slants the rows: each moves left by its y times tan(angleX); a non-zero angleY lifts by x as well.
void Slant(std::span<Node* const> nodes, float angleX, float angleY);

} // namespace ZKT::Nuvra::States::Minigames::ChineseChecker
