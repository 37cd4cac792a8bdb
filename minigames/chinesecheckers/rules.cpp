#include "minigames/chinesecheckers/rules.h"

#include <cmath>
#include <numbers>

namespace ZKT::Nuvra::States::Minigames::ChineseChecker {

namespace {

constexpr int kDirections[] = {Direction::kNorth,     Direction::kNorthEast, Direction::kEast,
                               Direction::kSouthEast, Direction::kSouth,     Direction::kSouthWest,
                               Direction::kWest,      Direction::kNorthWest};

} // namespace

Node::~Node() = default;

Node* Node::GetNode(int direction) const
{
    return Core::ObjectCast<Node>(GetNeighbour(direction));
}

std::optional<Jump> CanJump(const Node* node, int direction, uint8_t directionMask)
{
    if (!node || (direction & directionMask) == 0) {
        return std::nullopt;
    }
    Node* const over = node->GetNode(direction);
    if (!over || !over->HasPiece()) {
        return std::nullopt;
    }
    Node* const landing = over->GetNode(direction);
    if (!landing || !landing->IsEmptyHole()) {
        return std::nullopt;
    }
    return Jump{over, landing};
}

Node* FindJump(const Node* from, const Node* to, uint8_t directionMask)
{
    for (const int direction : kDirections) {
        const auto jump = CanJump(from, direction, directionMask);
        if (jump && jump->landing == to) {
            return jump->over;
        }
    }
    return nullptr;
}

bool HasAnyMove(std::span<Node* const> nodes, uint8_t directionMask)
{
    for (const Node* const node : nodes) {
        if (node->GetPiece() == kEmptyHole || node->GetPiece() == kNoHole) {
            continue;
        }
        for (const int direction : kDirections) {
            if (CanJump(node, direction, directionMask)) {
                return true;
            }
        }
    }
    return false;
}

Target Target::From(int16_t goal, float targetScore)
{
    if (goal != 0) {
        return {Mode::Goal, goal, 0};
    }
    if (targetScore != 0) {
        return {Mode::Score, 0, targetScore};
    }
    return {};
}

bool IsSolved(std::span<Node* const> nodes, const Target& target, float score)
{
    switch (target.mode) {
    case Mode::Goal: {
        int count = 0;
        int last = 0;
        for (size_t position = 0; position < nodes.size(); ++position) {
            const int piece = nodes[position]->GetPiece();
            if (piece != kNoHole && piece != kEmptyHole) {
                ++count;
                last = static_cast<int>(position) + 1;
            }
        }
        return count == 1 && last == target.goal;
    }
    case Mode::Score:
        return target.score <= score;
    case Mode::None:
        return true;
    }
    return true;
}

std::vector<std::unique_ptr<Node>> MakeNodes(const std::vector<std::vector<int>>& rows,
                                             const Spacing& spacing)
{
    std::vector<std::unique_ptr<Node>> nodes;
    Spacing row = spacing;
    float y = spacing.firstY;
    std::optional<size_t> rowLength;
    Node* aboveFirst = nullptr;
    for (const std::vector<int>& values : rows) {
        float x = row.firstX;
        Node* previous = nullptr;
        Node* first = nullptr;
        for (const int value : values) {
            auto node = std::make_unique<Node>(previous, value);
            node->SetPosition(x, y);
            x += row.stepX;
            if (previous) {
                previous->SetRight(node.get());
            } else {
                first = node.get();
            }
            previous = node.get();
            node->SetIndex(static_cast<int16_t>(nodes.size() + 1));
            nodes.push_back(std::move(node));
        }
        if (!rowLength) {
            rowLength = values.size();
        } else if (values.size() != *rowLength) {
            break;
        }
        for (Node *upper = aboveFirst, *lower = first; upper && lower;
             upper = static_cast<Node*>(upper->Right()), lower = static_cast<Node*>(lower->Right())) {
            upper->SetDown(lower);
            lower->SetUp(upper);
        }
        aboveFirst = first;
        y += row.stepY;
        row.stepY += row.stepYGrowth;
        row.stepX += row.stepXGrowth;
        row.firstX += row.firstXGrowth;
    }
    return nodes;
}

void Slant(std::span<Node* const> nodes, float angleX, float angleY)
{
    if (nodes.empty()) {
        return;
    }
    const float leanX = std::tan(angleX);
    const float leanY = angleY == 0 ? 0 : std::tan(std::numbers::pi_v<float> / 2 - angleY);
    for (Nodes* row = nodes.front(); row; row = row->Down()) {
        for (Nodes* node = row; node; node = node->Right()) {
            const TVec2 at = node->GetPosition();
            node->SetPosition(at.x - at.y * leanX, at.y + at.x * leanY);
        }
    }
}

} // namespace ZKT::Nuvra::States::Minigames::ChineseChecker
