#pragma once

#include "core/foundation/tstring.h"

#include <vector>

namespace ZKT::ParkingZone {

/// The rules of the parking zone: beetles stand on holders that paths join, a beetle may only go to a free
/// holder beside its own, and the lot is in order when every beetle stands on the holder of its colour.
///
/// Holders, paths and beetles are known by the numbers that adding them gives. A colour names a holder; the
/// first holder of a colour is the one that is found.
class ParkingLot {
public:
    static constexpr int kNone = -1;

    int AddHolder(const TF50::TString& color, bool occupied);
    /// `kNone` when no holder has that colour.
    int FindHolderByColor(const TF50::TString& color) const;
    /// Joins the holders in both directions; an end may be `kNone`.
    int AddPath(int origin, int destination);
    /// The beetle starts on the holder, which must already count as occupied.
    int AddBeetle(const TF50::TString& color, int holder);

    int CountHolders() const { return static_cast<int>(m_holders.size()); }
    int CountBeetles() const { return static_cast<int>(m_beetles.size()); }
    const TF50::TString& GetColor(int holder) const;
    bool IsOccupied(int holder) const;
    int GetHolderOf(int beetle) const;

    /// The first free holder along the holder's paths, in the order they were added, each path's destination
    /// before its origin; `kNone` when there is none.
    int FindFreeNeighbour(int holder) const;
    bool HasFreeNeighbour(int holder) const { return FindFreeNeighbour(holder) != kNone; }
    /// Puts the beetle on the holder: its old one becomes free and the new one occupied.
    void Move(int beetle, int holder);
    bool IsHome(int beetle) const;
    bool IsSolved() const;

private:
    struct Holder {
        TF50::TString color;
        bool occupied = false;
        std::vector<int> paths;
    };
    struct Path {
        int origin = kNone;
        int destination = kNone;
    };
    struct Beetle {
        TF50::TString color;
        int holder = kNone;
    };

    bool IsHolder(int holder) const { return holder >= 0 && holder < CountHolders(); }
    bool IsFree(int holder) const { return IsHolder(holder) && !m_holders[holder].occupied; }

    std::vector<Holder> m_holders;
    std::vector<Path> m_paths;
    std::vector<Beetle> m_beetles;
};

} // namespace ZKT::ParkingZone
