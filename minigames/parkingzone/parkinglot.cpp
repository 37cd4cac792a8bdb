#include "minigames/parkingzone/parkinglot.h"

#include <algorithm>

namespace ZKT::ParkingZone {

using TF50::TString;

int ParkingLot::AddHolder(const TString& color, bool occupied)
{
    m_holders.push_back({color, occupied, {}});
    return CountHolders() - 1;
}

int ParkingLot::FindHolderByColor(const TString& color) const
{
    const auto found = std::ranges::find(m_holders, color, &Holder::color);
    return found == m_holders.end() ? kNone : static_cast<int>(found - m_holders.begin());
}

int ParkingLot::AddPath(int origin, int destination)
{
    const int path = static_cast<int>(m_paths.size());
    m_paths.push_back({origin, destination});
    for (const int end : {origin, destination}) {
        if (IsHolder(end)) {
            m_holders[end].paths.push_back(path);
        }
    }
    return path;
}

int ParkingLot::AddBeetle(const TString& color, int holder)
{
    m_beetles.push_back({color, IsHolder(holder) ? holder : kNone});
    return CountBeetles() - 1;
}

const TString& ParkingLot::GetColor(int holder) const
{
    static const TString none;
    return IsHolder(holder) ? m_holders[holder].color : none;
}

bool ParkingLot::IsOccupied(int holder) const
{
    return IsHolder(holder) && m_holders[holder].occupied;
}

int ParkingLot::GetHolderOf(int beetle) const
{
    return beetle >= 0 && beetle < CountBeetles() ? m_beetles[beetle].holder : kNone;
}

int ParkingLot::FindFreeNeighbour(int holder) const
{
    if (!IsHolder(holder)) {
        return kNone;
    }
    for (const int path : m_holders[holder].paths) {
        for (const int end : {m_paths[path].destination, m_paths[path].origin}) {
            if (IsFree(end)) {
                return end;
            }
        }
    }
    return kNone;
}

void ParkingLot::Move(int beetle, int holder)
{
    if (beetle < 0 || beetle >= CountBeetles() || !IsHolder(holder)) {
        return;
    }
    int& from = m_beetles[beetle].holder;
    if (IsHolder(from)) {
        m_holders[from].occupied = false;
    }
    from = holder;
    m_holders[holder].occupied = true;
}

bool ParkingLot::IsHome(int beetle) const
{
    const int holder = GetHolderOf(beetle);
    return IsHolder(holder) && m_holders[holder].color == m_beetles[beetle].color;
}

bool ParkingLot::IsSolved() const
{
    for (int beetle = 0; beetle < CountBeetles(); ++beetle) {
        if (!IsHome(beetle)) {
            return false;
        }
    }
    return true;
}

} // namespace ZKT::ParkingZone
