#include "minigames/pipes/pipeboard.h"

#include "framework/navigation/moverpath.h"
#include "minigames/common/chance.h"

#include <algorithm>
#include <set>

namespace ZKT::Pipes {

using MiniGames::Cell;

namespace {

constexpr Cell kNoMove{0, 0};
constexpr Cell kFirstPreviousMove{0, -1};

bool TakesPipe(int value)
{
    return value == kFree || value == kOutlet || value == kInlet || value == kAlsoFree || value == kPipeStand;
}

bool IsPassable(int value)
{
    return value == kFree || value == kOutlet || value == kInlet || value == kAlsoFree;
}

/// The shape that the count goes on with after a step, given the shape before it and the step before that.
int NextCountedShape(int shape, Cell move, Cell previous)
{
    enum { kDown, kUp, kRightward, kOther };
    const int way = move.row == 1 ? kDown : move.row == -1 ? kUp : move.column == 1 ? kRightward : kOther;
    const bool cameRightward = previous.column == 1;
    const bool cameDown = previous.row == 1;
    switch (shape) {
    case kVertical: {
        const int shapes[] = {cameRightward ? kUpRight : kRightDown, cameRightward ? kUpLeft : kLeftDown,
                              kVertical, kVertical};
        return shapes[way];
    }
    case kHorizontal: {
        const int shapes[] = {kHorizontal, kHorizontal, cameDown ? kLeftDown : kRightDown,
                              cameDown ? kUpLeft : kUpRight};
        return shapes[way];
    }
    case kUpRight: {
        const int shapes[] = {kRightDown, kLeftDown, kUpRight, kVertical};
        return shapes[way];
    }
    case kUpLeft: {
        const int shapes[] = {kRightDown, kLeftDown, kRightDown, kVertical};
        return shapes[way];
    }
    case kLeftDown: {
        const int shapes[] = {kLeftDown, kHorizontal, kVertical, kUpRight};
        return shapes[way];
    }
    default: {
        const int shapes[] = {kHorizontal, kUpLeft, kVertical, kUpLeft};
        return shapes[way];
    }
    }
}

} // namespace

Cell GetExitMove(int type, Cell move)
{
    const bool down = move.row > 0 && move.column == 0;
    const bool up = move.row < 0 && move.column == 0;
    const bool right = move.row == 0 && move.column > 0;
    const bool left = move.row == 0 && move.column < 0;
    switch (type) {
    case kVertical:
        return move.column == 0 ? move : kNoMove;
    case kHorizontal:
        return move.row == 0 ? move : kNoMove;
    case kUpRight:
        return down ? MiniGames::kRight : left ? MiniGames::kUp : kNoMove;
    case kUpLeft:
        return down ? MiniGames::kLeft : right ? MiniGames::kUp : kNoMove;
    case kLeftDown:
        return right ? MiniGames::kDown : up ? MiniGames::kLeft : kNoMove;
    case kRightDown:
        return left ? MiniGames::kDown : up ? MiniGames::kRight : kNoMove;
    default:
        return kNoMove;
    }
}

std::map<int, int> CountPipesForPath(const std::vector<Cell>& path, TRandom& random)
{
    std::map<int, int> counts;
    for (int type = 0; type < kPipeTypes; ++type) {
        counts[type] = 0;
    }
    int shape = kVertical;
    Cell previous = kFirstPreviousMove;
    const auto count = [&](Cell move) {
        shape = NextCountedShape(shape, move, previous);
        ++counts[shape];
        previous = move;
    };
    for (size_t step = 1; step < path.size(); ++step) {
        count(path[step] - path[step - 1]);
    }
    if (!path.empty()) {
        count(kNoMove);
    }
    for (int type = 0; type < kPipeTypes; ++type) {
        counts[type] += static_cast<int>(MiniGames::RandomIndex(random, 2));
    }
    return counts;
}

PipeBoard::PipeBoard(MiniGames::Grid<int> cells) : m_cells(std::move(cells))
{
    for (const Cell cell : m_cells.Cells()) {
        const int value = *m_cells.Find(cell);
        if (value == kOutlet) {
            m_outlet = cell;
        } else if (value == kInlet) {
            m_inlet = cell;
        }
    }
}

int PipeBoard::ValueAt(Cell cell) const
{
    return m_cells.ValueOr(cell, -1);
}

std::vector<Cell> PipeBoard::FindPath() const
{
    if (!m_inlet || !m_outlet) {
        return {};
    }
    Core::MoverPath::Grid costs{{}, m_cells.Rows(), m_cells.Columns(), {}, {}};
    for (const Cell cell : m_cells.Cells()) {
        const int value = *m_cells.Find(cell);
        costs.values.push_back(IsPassable(value) ? 0.0f : static_cast<float>(value));
    }
    costs.start = {m_inlet->row - 1, m_inlet->column - 1};
    costs.goal = {m_outlet->row - 1, m_outlet->column - 1};
    std::vector<Cell> path;
    for (const auto [row, column] : Core::MoverPath(std::move(costs)).FindPath()) {
        path.push_back({row + 1, column + 1});
    }
    return path;
}

void PipeBoard::PlaceRocks(int count, TRandom& random)
{
    if (!HasWayThrough()) {
        return;
    }
    const std::vector<Cell> cells = m_cells.Cells();
    std::set<size_t> refused; // a rock there would close the last way, now and after any further rock
    const auto canTakeRock = [&](size_t index) {
        return *m_cells.Find(cells[index]) == kFree && !refused.contains(index);
    };
    for (int placed = 0; placed < count;) {
        bool anyLeft = false;
        for (size_t index = 0; index < cells.size() && !anyLeft; ++index) {
            anyLeft = canTakeRock(index);
        }
        if (!anyLeft) {
            return;
        }
        const size_t index = MiniGames::RandomIndex(random, cells.size());
        if (!canTakeRock(index)) {
            continue;
        }
        m_cells.Set(cells[index], kRock);
        if (HasWayThrough()) {
            ++placed;
        } else {
            m_cells.Set(cells[index], kFree);
            refused.insert(index);
        }
    }
}

PipeBoard::PipeId PipeBoard::AddPipe(int type)
{
    m_pipes.push_back({type, std::nullopt});
    return m_pipes.size() - 1;
}

bool PipeBoard::WithdrawPipe(PipeId id)
{
    if (id + 1 != m_pipes.size() || m_pipes.back().cell) {
        return false;
    }
    m_pipes.pop_back();
    return true;
}

bool PipeBoard::Drop(PipeId id, Cell cell)
{
    int* const target = m_cells.Find(cell);
    if (id >= m_pipes.size() || !target) {
        return false;
    }
    Pipe& pipe = m_pipes[id];
    if (pipe.cell == cell) {
        return true;
    }
    const int value = *target;
    if (!TakesPipe(value)) {
        return false;
    }
    if (pipe.cell) {
        int& left = *m_cells.Find(*pipe.cell);
        if (left == kPipeOnInlet) {
            // Water would otherwise still start wherever this pipe has gone.
            m_inletPipe.reset();
        }
        left = left == kPipeOnOutlet ? kOutlet : left == kPipeOnInlet ? kInlet : kFree;
    }
    switch (value) {
    case kOutlet:
        *target = kPipeOnOutlet;
        break;
    case kInlet:
        *target = kPipeOnInlet;
        m_inletPipe = id;
        break;
    case kPipeStand:
        break;
    default:
        *target = kPipeOnFree;
    }
    pipe.cell = cell;
    return true;
}

bool PipeBoard::IsConnected() const
{
    if (!m_inletPipe) {
        return false;
    }
    PipeId current = *m_inletPipe;
    Cell cell = *m_pipes[current].cell;
    Cell move = MiniGames::kDown; // from above
    std::vector<bool> met(m_pipes.size());
    met[current] = true;
    while (true) {
        move = GetExitMove(m_pipes[current].type, move);
        if (move == kNoMove) {
            return false;
        }
        cell = cell + move;
        const std::optional<PipeId> next = FindPipeAt(cell);
        if (!next || met[*next]) {
            return false;
        }
        met[*next] = true;
        current = *next;
        const int value = ValueAt(cell);
        if (value == kOutlet || value == kPipeOnOutlet) {
            return GetExitMove(m_pipes[current].type, move) == MiniGames::kDown;
        }
    }
}

std::optional<PipeBoard::PipeId> PipeBoard::FindPipeAt(Cell cell) const
{
    if (!m_cells.Contains(cell)) {
        return std::nullopt;
    }
    const auto found = std::ranges::find(m_pipes, std::optional(cell), &Pipe::cell);
    if (found == m_pipes.end()) {
        return std::nullopt;
    }
    return static_cast<PipeId>(found - m_pipes.begin());
}

std::optional<Cell> NearestCell(const MiniGames::GridSize& size, const MiniGames::GridLayout& layout,
                                TVec2 point)
{
    std::optional<Cell> nearest;
    auto nearestDistance = static_cast<float>(layout.pixelDistance);
    for (const Cell cell : size.Cells()) {
        const float distance = Distance(layout.PositionOf(cell), point);
        if (distance <= nearestDistance) {
            nearest = cell;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace ZKT::Pipes
