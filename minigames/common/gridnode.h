#pragma once

#include "framework/display/displayobjectcontainer.h"

#include <cstdint>

namespace ZKT::Nuvra::States::Minigames {

/// The eight directions of a node grid, one bit each. A value with several bits names no direction.
namespace Direction {
inline constexpr uint8_t kNorth = 1;
inline constexpr uint8_t kNorthEast = 2;
inline constexpr uint8_t kEast = 4;
inline constexpr uint8_t kSouthEast = 8;
inline constexpr uint8_t kSouth = 16;
inline constexpr uint8_t kSouthWest = 32;
inline constexpr uint8_t kWest = 64;
inline constexpr uint8_t kNorthWest = 128;
inline constexpr uint8_t kAll = 255;

/// North and south, and back.
bool IsVertical(int direction);
} // namespace Direction

/// A number of a board's script as the grid boards keep it: truncated toward zero, in 16 signed bits.
inline int16_t ToInt16(double number)
{
    return static_cast<int16_t>(static_cast<int32_t>(number));
}

/// A place of a board whose neighbours are known by their links up, down, right and left; the diagonals are
/// found through those. The linked nodes belong to the same board, and the container that holds them all
/// owns them.
class Nodes : public Core::DisplayObjectContainer {
    TF50_CLASS(Nodes, DisplayObjectContainer);

public:
    explicit Nodes(const TString& name = {}, Nodes* up = nullptr, Nodes* down = nullptr,
                   Nodes* right = nullptr, Nodes* left = nullptr);
    ~Nodes() override;

    Nodes* Up() const { return m_up; }
    Nodes* Down() const { return m_down; }
    Nodes* Right() const { return m_right; }
    Nodes* Left() const { return m_left; }
    void SetUp(Nodes* node) { m_up = node; }
    void SetDown(Nodes* node) { m_down = node; }
    void SetRight(Nodes* node) { m_right = node; }
    void SetLeft(Nodes* node) { m_left = node; }

    /// The neighbour in one of the eight directions, or null. A diagonal goes through the vertical link first
    /// and, when there is none, through the horizontal one.
    Nodes* GetNeighbour(int direction) const;

    /// Joins a new node to the east, west, north or south of an existing one, and to the nodes beside that
    /// place which the existing one already knows. Other directions, and a null node, do nothing.
    static void Link(Nodes& existing, int direction, Nodes* added);

private:
    Nodes* m_up;
    Nodes* m_down;
    Nodes* m_right;
    Nodes* m_left;
};

} // namespace ZKT::Nuvra::States::Minigames
