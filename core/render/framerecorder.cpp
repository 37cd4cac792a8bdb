#include "core/render/framerecorder.h"

#include "core/platform/graphicsdevice.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>
#include <utility>

namespace TF50 {

namespace {

/// Merging two areas into one that covers this many more pixels costs less than another clipped pass. In
/// software drawing a pass costs about as much as this many pixels: each command that it draws again comes
/// with a change of the device's state, which costs the driver more than its pixels.
constexpr std::int64_t kMergeSlack = std::int64_t{32} * 32;
/// Beyond this many changed triangles in a draw, the area around all of its triangles serves.
constexpr std::size_t kMostChangedTriangles = 256;
/// Clipped passes may send the frame's vertices through the device this many times over, and no more, unless
/// they are too few to matter.
constexpr std::size_t kMostVertexPasses = 2;
constexpr std::size_t kFewVertices = 16384;
/// Beyond this share of the screen a frame is drawn whole, in one pass.
constexpr std::int64_t kWholeShareNumerator = 1;
constexpr std::int64_t kWholeShareDenominator = 2;
/// A pixel counts as inside a rectangle only when its centre lies this far inside, as rounding in the
/// device may move the rectangle's edges a little.
constexpr float kCoverTolerance = 0.25f;
/// A vertex this close to the eye's plane may lie anywhere on the screen.
constexpr float kNearestW = 1e-6f;
/// Rounding, lines and points reach a pixel beyond the exact outline.
constexpr int kMargin = 1;

bool IsEmpty(const DeviceRect& rect)
{
    return rect.width <= 0 || rect.height <= 0;
}

std::int64_t AreaOf(const DeviceRect& rect)
{
    return IsEmpty(rect) ? 0 : static_cast<std::int64_t>(rect.width) * rect.height;
}

DeviceRect Intersect(const DeviceRect& a, const DeviceRect& b)
{
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::min(a.y + a.height, b.y + b.height);
    return right > left && bottom > top ? DeviceRect{left, top, right - left, bottom - top} : DeviceRect{};
}

DeviceRect Union(const DeviceRect& a, const DeviceRect& b)
{
    if (IsEmpty(a)) {
        return b;
    }
    if (IsEmpty(b)) {
        return a;
    }
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width);
    const int bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

bool Overlap(const DeviceRect& a, const DeviceRect& b)
{
    return !IsEmpty(Intersect(a, b));
}

bool SameLight(const DeviceLight& a, const DeviceLight& b)
{
    return a.ambient == b.ambient && a.diffuse == b.diffuse && a.specular == b.specular &&
           a.position == b.position && a.axis == b.axis && a.attenuation == b.attenuation && a.cone == b.cone;
}

bool SameLighting(const std::optional<VertexLighting>& a, const std::optional<VertexLighting>& b)
{
    if (!a || !b) {
        return !a && !b;
    }
    if (a->worldView != b->worldView || a->baseColor != b->baseColor ||
        a->specularPower != b->specularPower || a->lightCount != b->lightCount) {
        return false;
    }
    return std::ranges::equal(a->lights, b->lights, SameLight);
}

bool SameToon(const std::optional<ToonShading>& a, const std::optional<ToonShading>& b)
{
    if (!a || !b) {
        return !a && !b;
    }
    return a->world == b->world && a->towardsLight == b->towardsLight && a->color == b->color &&
           a->ramp == b->ramp;
}

bool SameTextureBinding(const TextureBinding& a, const TextureBinding& b)
{
    return a.texture == b.texture && a.filter == b.filter && a.addressU == b.addressU &&
           a.addressV == b.addressV;
}

bool SameState(const DrawState& a, const DrawState& b)
{
    return a.transform == b.transform && a.viewport == b.viewport && a.scissor == b.scissor &&
           SameTextureBinding(a.texture, b.texture) && a.blend == b.blend && a.alphaSource == b.alphaSource &&
           a.discardTransparent == b.discardTransparent && a.cull == b.cull && a.depthTest == b.depthTest &&
           a.depthWrite == b.depthWrite && a.flat == b.flat && a.wireframe == b.wireframe;
}

/// Where a vertex lands on the target, as the vertex shader puts it there; empty when it may land anywhere.
std::optional<std::array<float, 2>> PixelOf(const std::byte* vertex, VertexLayout layout,
                                            const DrawState& state)
{
    std::array<float, 4> position{0, 0, 0, 1};
    std::memcpy(position.data(), vertex, (layout == VertexLayout::Transformed ? 4 : 3) * sizeof(float));
    const auto viewportWidth = static_cast<float>(state.viewport.width);
    const auto viewportHeight = static_cast<float>(state.viewport.height);

    float x = 0;
    float y = 0;
    if (layout == VertexLayout::Transformed) {
        // These are pixels of the target already, divided by a w that must be positive.
        if (!(position[3] > 0)) {
            return std::nullopt;
        }
        x = position[0];
        y = position[1];
    } else {
        std::array<float, 4> clip{};
        for (std::size_t column = 0; column < clip.size(); ++column) {
            for (std::size_t row = 0; row < position.size(); ++row) {
                clip[column] += position[row] * state.transform[row * 4 + column];
            }
        }
        if (!(clip[3] > kNearestW)) {
            return std::nullopt;
        }
        const float ndcX = clip[0] / clip[3] + 1 / viewportWidth;
        const float ndcY = -clip[1] / clip[3] + 1 / viewportHeight;
        x = static_cast<float>(state.viewport.x) + (ndcX + 1) * viewportWidth / 2;
        y = static_cast<float>(state.viewport.y) + (ndcY + 1) * viewportHeight / 2;
    }
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return std::nullopt;
    }
    return std::array{x, y};
}

/// The box around some points, widened by the margin and cut down to `clip`.
class PixelBox {
public:
    explicit PixelBox(const DeviceRect& clip) : m_clip(clip) {}

    /// False once the box is the whole clip area.
    bool Add(const std::optional<std::array<float, 2>>& pixel)
    {
        if (!pixel) {
            m_everywhere = true;
            return false;
        }
        m_left = std::min(m_left, (*pixel)[0]);
        m_top = std::min(m_top, (*pixel)[1]);
        m_right = std::max(m_right, (*pixel)[0]);
        m_bottom = std::max(m_bottom, (*pixel)[1]);
        return true;
    }

    DeviceRect Result() const
    {
        if (m_everywhere) {
            return m_clip;
        }
        if (m_left > m_right) {
            return {};
        }
        // Past the clip area the exact figure no longer matters, and it must still fit an int.
        const auto toPixel = [](float value, const DeviceRect& clip) {
            const float lowest = static_cast<float>(std::min(clip.x, clip.y)) - 2;
            const float highest = static_cast<float>(std::max(clip.x + clip.width, clip.y + clip.height)) + 2;
            return static_cast<int>(std::clamp(value, lowest, highest));
        };
        const int left = toPixel(std::floor(m_left), m_clip) - kMargin;
        const int top = toPixel(std::floor(m_top), m_clip) - kMargin;
        const int right = toPixel(std::ceil(m_right), m_clip) + kMargin;
        const int bottom = toPixel(std::ceil(m_bottom), m_clip) + kMargin;
        return Intersect({left, top, right - left, bottom - top}, m_clip);
    }

private:
    DeviceRect m_clip;
    float m_left = std::numeric_limits<float>::max();
    float m_top = std::numeric_limits<float>::max();
    float m_right = std::numeric_limits<float>::lowest();
    float m_bottom = std::numeric_limits<float>::lowest();
    bool m_everywhere = false;
};

/// Whether pixels drawn in that state replace the colour and alpha that the screen held there, whatever they
/// were.
bool Replaces(const DrawState& state)
{
    const bool everyTriangle = state.cull == CullMode::None || state.cull == CullMode::Unset;
    return state.blend == BlendState{} && !state.discardTransparent && !state.depthTest && !state.wireframe &&
           everyTriangle;
}

/// The pixels that a draw in that state can reach at all.
DeviceRect ReachOf(const DrawState& state, const DeviceRect& screen)
{
    return Intersect(Intersect(state.viewport, state.scissor), screen);
}

} // namespace

/// The areas that must be drawn again, kept few: near ones merge.
class TFrameRecorder::Damage {
public:
    /// Keeps the areas in `storage`, which it empties first.
    Damage(const DeviceRect& screen, std::vector<DeviceRect>& storage)
        : m_screen(screen), m_wholeFrom(AreaOf(screen) * kWholeShareNumerator / kWholeShareDenominator),
          m_areas(storage)
    {
        m_areas.clear();
    }

    /// False once drawing the frame whole costs less.
    bool Add(DeviceRect rect)
    {
        rect = Intersect(rect, m_screen);
        if (IsEmpty(rect)) {
            return true;
        }
        for (auto area = m_areas.begin(); area != m_areas.end();) {
            const DeviceRect merged = Union(*area, rect);
            if (AreaOf(merged) <= AreaOf(*area) + AreaOf(rect) + kMergeSlack) {
                rect = merged;
                m_areas.erase(area);
                area = m_areas.begin();
            } else {
                ++area;
            }
        }
        m_areas.push_back(rect);
        if (m_areas.size() > TFrameRecorder::kMostAreas) {
            MergeNearest();
        }
        return Total() < m_wholeFrom;
    }

private:
    std::int64_t Total() const
    {
        std::int64_t total = 0;
        for (const DeviceRect& area : m_areas) {
            total += AreaOf(area);
        }
        return total;
    }

    void MergeNearest()
    {
        std::size_t first = 0;
        std::size_t second = 1;
        std::int64_t leastWaste = std::numeric_limits<std::int64_t>::max();
        for (std::size_t i = 0; i < m_areas.size(); ++i) {
            for (std::size_t j = i + 1; j < m_areas.size(); ++j) {
                const std::int64_t waste =
                    AreaOf(Union(m_areas[i], m_areas[j])) - AreaOf(m_areas[i]) - AreaOf(m_areas[j]);
                if (waste < leastWaste) {
                    leastWaste = waste;
                    first = i;
                    second = j;
                }
            }
        }
        const DeviceRect merged = Union(m_areas[first], m_areas[second]);
        m_areas.erase(m_areas.begin() + static_cast<std::ptrdiff_t>(second));
        m_areas.erase(m_areas.begin() + static_cast<std::ptrdiff_t>(first));
        Add(merged);
    }

    DeviceRect m_screen;
    std::int64_t m_wholeFrom;
    std::vector<DeviceRect>& m_areas;
};

void TFrameRecorder::Frame::Clear()
{
    commands.clear();
    vertices.clear();
    indices.clear();
}

DeviceRect TFrameRecorder::Frame::Bounds(const Command& command) const
{
    if (command.bounds) {
        return *command.bounds;
    }
    DeviceRect bounds = screen;
    if (command.kind == Kind::Fill) {
        bounds = Intersect(command.area, screen);
    } else if (command.kind == Kind::Draw) {
        bounds = IsAffine(command) ? AffineBounds(command) : VertexBounds(command);
    }
    command.bounds = bounds;
    return bounds;
}

bool TFrameRecorder::Frame::IsAffine(const Command& command)
{
    const DeviceMatrix& transform = command.state.transform;
    return command.layout != VertexLayout::Transformed && transform[3] == 0 && transform[7] == 0 &&
           transform[11] == 0;
}

DeviceRect TFrameRecorder::Frame::VertexBounds(const Command& command) const
{
    PixelBox box(ReachOf(command.state, screen));
    const std::size_t stride = VertexSize(command.layout);
    const std::byte* vertex = vertices.data() + command.firstByte;
    const std::byte* const end = vertex + command.byteCount;
    for (; vertex + stride <= end; vertex += stride) {
        if (!box.Add(PixelOf(vertex, command.layout, command.state))) {
            break;
        }
    }
    return box.Result();
}

DeviceRect TFrameRecorder::Frame::AffineBounds(const Command& command) const
{
    // A transform without perspective takes the box around the positions to a shape that the box around its
    // eight transformed corners holds, and that box costs one pass without arithmetic.
    std::array<float, 3> lowest{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                                std::numeric_limits<float>::max()};
    std::array<float, 3> highest{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(),
                                 std::numeric_limits<float>::lowest()};
    bool finite = true;
    const std::size_t stride = VertexSize(command.layout);
    const std::byte* vertex = vertices.data() + command.firstByte;
    const std::byte* const end = vertex + command.byteCount;
    for (; vertex + stride <= end; vertex += stride) {
        std::array<float, 3> position{};
        std::memcpy(position.data(), vertex, sizeof(position));
        for (std::size_t axis = 0; axis < position.size(); ++axis) {
            finite = finite && std::isfinite(position[axis]);
            lowest[axis] = std::min(lowest[axis], position[axis]);
            highest[axis] = std::max(highest[axis], position[axis]);
        }
    }
    if (!finite) {
        return ReachOf(command.state, screen);
    }
    if (lowest[0] > highest[0]) {
        return {};
    }
    PixelBox box(ReachOf(command.state, screen));
    for (int corner = 0; corner < 8; ++corner) {
        const std::array<float, 3> position{(corner & 1) != 0 ? highest[0] : lowest[0],
                                            (corner & 2) != 0 ? highest[1] : lowest[1],
                                            (corner & 4) != 0 ? highest[2] : lowest[2]};
        box.Add(PixelOf(reinterpret_cast<const std::byte*>(position.data()), command.layout, command.state));
    }
    return box.Result();
}

DeviceRect TFrameRecorder::Frame::TriangleBounds(const Command& command, std::size_t triangle) const
{
    const std::size_t stride = VertexSize(command.layout);
    PixelBox box(ReachOf(command.state, screen));
    for (std::size_t corner = 0; corner < 3; ++corner) {
        const std::size_t at = triangle * 3 + corner;
        const std::size_t vertex = command.indexCount != 0 ? indices[command.firstIndex + at] : at;
        if ((vertex + 1) * stride > command.byteCount) {
            return ReachOf(command.state, screen);
        }
        box.Add(
            PixelOf(vertices.data() + command.firstByte + vertex * stride, command.layout, command.state));
    }
    return box.Result();
}

DeviceRect TFrameRecorder::Frame::Cover(const Command& command) const
{
    if (command.cover) {
        return *command.cover;
    }
    DeviceRect cover;
    if (command.kind == Kind::Fill) {
        cover = Intersect(command.area, screen);
    } else if (command.kind == Kind::Draw && Replaces(command.state)) {
        cover = RectangleCover(command);
    }
    command.cover = cover;
    return cover;
}

DeviceRect TFrameRecorder::Frame::RectangleCover(const Command& command) const
{
    constexpr std::size_t kCorners = 6;
    const std::size_t stride = VertexSize(command.layout);
    const std::size_t count = command.indexCount != 0 ? command.indexCount : command.byteCount / stride;
    if (command.type != PrimitiveType::TriangleList || count != kCorners) {
        return {};
    }
    std::array<const std::byte*, kCorners> corners{};
    std::array<std::array<float, 2>, kCorners> pixels{};
    for (std::size_t at = 0; at < kCorners; ++at) {
        const std::size_t vertex = command.indexCount != 0 ? indices[command.firstIndex + at] : at;
        if ((vertex + 1) * stride > command.byteCount) {
            return {};
        }
        corners[at] = vertices.data() + command.firstByte + vertex * stride;
        const std::optional<std::array<float, 2>> pixel = PixelOf(corners[at], command.layout, command.state);
        if (!pixel) {
            return {};
        }
        pixels[at] = *pixel;
    }
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float top = std::numeric_limits<float>::max();
    float bottom = std::numeric_limits<float>::lowest();
    for (const auto& pixel : pixels) {
        left = std::min(left, pixel[0]);
        right = std::max(right, pixel[0]);
        top = std::min(top, pixel[1]);
        bottom = std::max(bottom, pixel[1]);
    }
    // Each triangle is half of the rectangle, and the two share its diagonal: each corner of one is a corner
    // of the rectangle, and the other holds the corner that the first leaves out.
    const auto corner = [&](std::size_t at) {
        const bool onLeft = pixels[at][0] == left;
        const bool onTop = pixels[at][1] == top;
        if ((!onLeft && pixels[at][0] != right) || (!onTop && pixels[at][1] != bottom)) {
            return -1;
        }
        return (onLeft ? 0 : 1) + (onTop ? 0 : 2);
    };
    std::array<int, kCorners> index{};
    for (std::size_t at = 0; at < kCorners; ++at) {
        index[at] = corner(at);
        if (index[at] < 0) {
            return {};
        }
    }
    const auto missing = [&](std::size_t first) {
        int seen = 0;
        for (std::size_t at = first; at < first + 3; ++at) {
            seen |= 1 << index[at];
        }
        return std::popcount(static_cast<unsigned>(seen)) == 3 ? std::countr_one(static_cast<unsigned>(seen))
                                                               : -1;
    };
    const int firstMissing = missing(0);
    const int secondMissing = missing(3);
    // Corners 0 and 3, and 1 and 2, lie across the rectangle from one another.
    if (firstMissing < 0 || secondMissing != 3 - firstMissing || left == right || top == bottom) {
        return {};
    }
    // The triangles meet without a gap only where their shared corners are the very same positions.
    const std::size_t positionSize = (command.layout == VertexLayout::Transformed ? 4 : 3) * sizeof(float);
    for (std::size_t at = 0; at < 3; ++at) {
        for (std::size_t other = 3; other < kCorners; ++other) {
            if (index[at] == index[other] && std::memcmp(corners[at], corners[other], positionSize) != 0) {
                return {};
            }
        }
    }
    // The pixels whose centres lie inside, with room for the device's rounding. Past the screen the exact
    // figure no longer matters, and it must still fit an int.
    const auto far = static_cast<float>(std::max(screen.width, screen.height) + 2);
    const auto pixel = [far](float edge) { return static_cast<int>(std::clamp(edge, -far, 2 * far)); };
    const int firstColumn = pixel(std::floor(left + kCoverTolerance - 0.5f)) + 1;
    const int endColumn = pixel(std::ceil(right - kCoverTolerance - 0.5f));
    const int firstRow = pixel(std::floor(top + kCoverTolerance - 0.5f)) + 1;
    const int endRow = pixel(std::ceil(bottom - kCoverTolerance - 0.5f));
    if (endColumn <= firstColumn || endRow <= firstRow) {
        return {};
    }
    return Intersect({firstColumn, firstRow, endColumn - firstColumn, endRow - firstRow},
                     ReachOf(command.state, screen));
}

bool TFrameRecorder::Frame::SameTriangle(const Command& command, std::size_t triangle, const Frame& other,
                                         const Command& otherCommand, std::size_t otherTriangle) const
{
    const std::size_t stride = VertexSize(command.layout);
    for (std::size_t corner = 0; corner < 3; ++corner) {
        const std::size_t at = triangle * 3 + corner;
        const std::size_t otherAt = otherTriangle * 3 + corner;
        const std::size_t vertex = command.indexCount != 0 ? indices[command.firstIndex + at] : at;
        const std::size_t otherVertex =
            otherCommand.indexCount != 0 ? other.indices[otherCommand.firstIndex + otherAt] : otherAt;
        if ((vertex + 1) * stride > command.byteCount ||
            (otherVertex + 1) * stride > otherCommand.byteCount) {
            return false;
        }
        if (std::memcmp(vertices.data() + command.firstByte + vertex * stride,
                        other.vertices.data() + otherCommand.firstByte + otherVertex * stride, stride) != 0) {
            return false;
        }
    }
    return true;
}

void TFrameRecorder::Frame::Replay(GraphicsDevice& device, const Command& command,
                                   const std::optional<DeviceRect>& clip) const
{
    switch (command.kind) {
    case Kind::Draw: {
        DrawState state = command.state;
        state.lighting = command.lighting ? &*command.lighting : nullptr;
        state.toon = command.toon ? &*command.toon : nullptr;
        if (clip) {
            state.scissor = Intersect(state.scissor, *clip);
            if (IsEmpty(state.scissor)) {
                return;
            }
        }
        const Geometry geometry{
            .type = command.type,
            .layout = command.layout,
            .vertices = std::span(vertices).subspan(command.firstByte, command.byteCount),
            .indices = std::span(indices).subspan(command.firstIndex, command.indexCount),
        };
        device.Draw(state, geometry);
        break;
    }
    case Kind::Fill:
        device.Fill(clip ? Intersect(command.area, *clip) : command.area, command.color);
        break;
    case Kind::ClearDepth:
        device.ClearDepth(command.depth);
        break;
    }
}

TFrameRecorder::TFrameRecorder() = default;

TFrameRecorder::~TFrameRecorder() = default;

void TFrameRecorder::BeginFrame(const DeviceRect& screen)
{
    m_next.Clear();
    m_next.screen = screen;
    m_recording = true;
    // With nothing to compare with, there is nothing to hold back for.
    m_drawsAtOnce = !m_hasLast || m_last.screen != screen;
    m_forgetsThisFrame = false;
}

void TFrameRecorder::Hold(GraphicsDevice& device, const Command& command)
{
    m_next.commands.push_back(command);
    if (m_drawsAtOnce) {
        m_next.Replay(device, m_next.commands.back(), std::nullopt);
    }
}

template <class Call>
void TFrameRecorder::AlsoIntoReference(GraphicsDevice& device, const Call& call)
{
    if (m_reference) {
        // Only the screen's draws are held back, so the screen is the target to return to.
        device.SetTarget(m_reference);
        call();
        device.SetTarget(nullptr);
    }
}

void TFrameRecorder::Draw(GraphicsDevice& device, const DrawState& state, const Geometry& geometry)
{
    AlsoIntoReference(device, [&] { device.Draw(state, geometry); });
    Command command{.kind = Kind::Draw, .state = state, .type = geometry.type, .layout = geometry.layout};
    command.state.lighting = nullptr;
    command.state.toon = nullptr;
    if (state.lighting) {
        command.lighting = *state.lighting;
    }
    if (state.toon) {
        command.toon = *state.toon;
        command.rampVersion = state.toon->ramp ? state.toon->ramp->Version() : 0;
    }
    command.textureVersion = state.texture.texture ? state.texture.texture->Version() : 0;

    command.firstByte = m_next.vertices.size();
    command.byteCount = geometry.vertices.size();
    m_next.vertices.insert(m_next.vertices.end(), geometry.vertices.begin(), geometry.vertices.end());
    command.firstIndex = m_next.indices.size();
    command.indexCount = geometry.indices.size();
    m_next.indices.insert(m_next.indices.end(), geometry.indices.begin(), geometry.indices.end());
    if (geometry.vertices.empty() || IsEmpty(command.state.viewport) || IsEmpty(command.state.scissor)) {
        command.bounds = DeviceRect{};
    }
    Hold(device, command);
}

void TFrameRecorder::Fill(GraphicsDevice& device, const DeviceRect& area, const DeviceVector& color)
{
    AlsoIntoReference(device, [&] { device.Fill(area, color); });
    Hold(device, {.kind = Kind::Fill, .area = area, .color = color});
}

void TFrameRecorder::ClearDepth(GraphicsDevice& device, float depth)
{
    AlsoIntoReference(device, [&] { device.ClearDepth(depth); });
    Hold(device, {.kind = Kind::ClearDepth, .depth = depth});
}

void TFrameRecorder::DrawHeldBack(GraphicsDevice& device)
{
    if (!m_recording || m_drawsAtOnce) {
        return;
    }
    m_drawsAtOnce = true;
    for (const Command& command : m_next.commands) {
        m_next.Replay(device, command, std::nullopt);
    }
}

void TFrameRecorder::Forget()
{
    m_hasLast = false;
    m_forgetsThisFrame = m_recording;
}

bool TFrameRecorder::EndFrame(GraphicsDevice& device)
{
    if (!m_recording) {
        return false;
    }
    m_recording = false;
    bool changed = true;
    if (m_drawsAtOnce) {
        m_drawnAreas = {m_next.screen};
    } else if (!m_hasLast || m_last.screen != m_next.screen) {
        DrawWhole(device);
    } else {
        changed = DrawDifferences(device);
    }
    std::swap(m_last, m_next);
    m_next.Clear();
    m_hasLast = !m_forgetsThisFrame;
    return changed;
}

bool TFrameRecorder::DrawLastFrameAgain(GraphicsDevice& device) const
{
    const auto drawsAsItDid = [](const Command& command) {
        if (command.kind != Kind::Draw) {
            return command.kind == Kind::Fill;
        }
        const DeviceTexture* texture = command.state.texture.texture;
        const DeviceTexture* ramp = command.toon ? command.toon->ramp : nullptr;
        return !command.state.depthTest && !command.state.depthWrite &&
               (!texture || texture->Version() == command.textureVersion) &&
               (!ramp || ramp->Version() == command.rampVersion);
    };
    if (m_recording || !m_hasLast || !std::ranges::all_of(m_last.commands, drawsAsItDid)) {
        return false;
    }
    for (const Command& command : m_last.commands) {
        m_last.Replay(device, command, std::nullopt);
    }
    return true;
}

void TFrameRecorder::DrawWhole(GraphicsDevice& device)
{
    DrawArea(device, m_next.screen, false);
    m_drawnAreas = {m_next.screen};
}

void TFrameRecorder::DrawArea(GraphicsDevice& device, const DeviceRect& area, bool clipped) const
{
    const std::vector<Command>& commands = m_next.commands;
    // What comes before the last command that sets every pixel of the area does not show there, unless it
    // leaves depth behind for what comes after.
    std::size_t firstShown = 0;
    for (std::size_t at = commands.size(); at > 0; --at) {
        if (Intersect(m_next.Cover(commands[at - 1]), area) == area) {
            firstShown = at - 1;
            break;
        }
    }
    for (std::size_t at = 0; at < commands.size(); ++at) {
        const Command& command = commands[at];
        const bool leavesDepthAlone =
            command.kind == Kind::Fill || (command.kind == Kind::Draw && !command.state.depthWrite);
        if ((at >= firstShown || !leavesDepthAlone) && Overlap(m_next.Bounds(command), area)) {
            m_next.Replay(device, command, clipped ? std::optional(area) : std::nullopt);
        }
    }
}

bool TFrameRecorder::SameSetup(const Command& a, const Command& b)
{
    if (a.kind != b.kind) {
        return false;
    }
    switch (a.kind) {
    case Kind::Fill:
        return a.area == b.area && a.color == b.color;
    case Kind::ClearDepth:
        return a.depth == b.depth;
    case Kind::Draw:
        break;
    }
    return a.type == b.type && a.layout == b.layout && a.textureVersion == b.textureVersion &&
           a.rampVersion == b.rampVersion && SameState(a.state, b.state) &&
           SameLighting(a.lighting, b.lighting) && SameToon(a.toon, b.toon);
}

bool TFrameRecorder::AddDifferences(const Command& before, const Command& after, Damage& damage) const
{
    const bool triangles =
        before.kind == Kind::Draw && before.type == PrimitiveType::TriangleList && SameSetup(before, after);
    if (!triangles) {
        return damage.Add(m_last.Bounds(before)) && damage.Add(m_next.Bounds(after));
    }

    // Triangles that stay the same and in the same order set the same pixels, whatever moves around them.
    const std::size_t stride = VertexSize(before.layout);
    const auto count = [stride](const Command& command) {
        return (command.indexCount != 0 ? command.indexCount : command.byteCount / stride) / 3;
    };
    const std::size_t beforeCount = count(before);
    const std::size_t afterCount = count(after);
    std::size_t head = 0;
    while (head < beforeCount && head < afterCount &&
           m_last.SameTriangle(before, head, m_next, after, head)) {
        ++head;
    }
    std::size_t tail = 0;
    while (tail < beforeCount - head && tail < afterCount - head &&
           m_last.SameTriangle(before, beforeCount - 1 - tail, m_next, after, afterCount - 1 - tail)) {
        ++tail;
    }
    const bool paired = beforeCount == afterCount;
    if (!paired && beforeCount + afterCount - 2 * (head + tail) > kMostChangedTriangles) {
        return damage.Add(m_last.Bounds(before)) && damage.Add(m_next.Bounds(after));
    }
    if (paired) {
        std::size_t changed = 0;
        for (std::size_t triangle = head; triangle < beforeCount - tail; ++triangle) {
            changed += m_last.SameTriangle(before, triangle, m_next, after, triangle) ? 0 : 1;
            if (changed > kMostChangedTriangles) {
                return damage.Add(m_last.Bounds(before)) && damage.Add(m_next.Bounds(after));
            }
        }
    }
    for (std::size_t triangle = head; triangle < beforeCount - tail; ++triangle) {
        const bool same = paired && m_last.SameTriangle(before, triangle, m_next, after, triangle);
        if (!same && !damage.Add(m_last.TriangleBounds(before, triangle))) {
            return false;
        }
    }
    for (std::size_t triangle = head; triangle < afterCount - tail; ++triangle) {
        const bool same = paired && m_last.SameTriangle(before, triangle, m_next, after, triangle);
        if (!same && !damage.Add(m_next.TriangleBounds(after, triangle))) {
            return false;
        }
    }
    return true;
}

bool TFrameRecorder::Unchanged(const Command& before, const Command& after) const
{
    if (!SameSetup(before, after) || before.byteCount != after.byteCount ||
        before.indexCount != after.indexCount) {
        return false;
    }
    const bool sameVertices =
        before.byteCount == 0 || std::memcmp(m_last.vertices.data() + before.firstByte,
                                             m_next.vertices.data() + after.firstByte, before.byteCount) == 0;
    const bool sameIndices =
        before.indexCount == 0 ||
        std::memcmp(m_last.indices.data() + before.firstIndex, m_next.indices.data() + after.firstIndex,
                    before.indexCount * sizeof(std::uint16_t)) == 0;
    return sameVertices && sameIndices;
}

bool TFrameRecorder::DrawDifferences(GraphicsDevice& device)
{
    const std::vector<Command>& before = m_last.commands;
    const std::vector<Command>& after = m_next.commands;
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && Unchanged(before[head], after[head])) {
        ++head;
    }
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           Unchanged(before[before.size() - 1 - tail], after[after.size() - 1 - tail])) {
        ++tail;
    }
    const std::size_t beforeEnd = before.size() - tail;
    const std::size_t afterEnd = after.size() - tail;
    if (head == beforeEnd && head == afterEnd) {
        m_drawnAreas.clear();
        return false;
    }

    // Commands that stay the same and in the same order set the same pixels, wherever no other command
    // changed; a command between them that changed may have changed anything it reaches, before or after.
    Damage damage(m_next.screen, m_damagedAreas);
    bool worthClipping = true;
    if (beforeEnd - head == afterEnd - head) {
        for (std::size_t at = head; at < beforeEnd && worthClipping; ++at) {
            worthClipping = Unchanged(before[at], after[at]) || AddDifferences(before[at], after[at], damage);
        }
    } else {
        for (std::size_t at = head; at < beforeEnd && worthClipping; ++at) {
            worthClipping = damage.Add(m_last.Bounds(before[at]));
        }
        for (std::size_t at = head; at < afterEnd && worthClipping; ++at) {
            worthClipping = damage.Add(m_next.Bounds(after[at]));
        }
    }
    if (!worthClipping) {
        DrawWhole(device);
        return true;
    }

    // Every pass sends the vertices of each command that reaches its area through the device again.
    std::size_t vertices = 0;
    std::size_t replayedVertices = 0;
    for (const Command& command : after) {
        const std::size_t count = command.byteCount / VertexSize(command.layout);
        vertices += count;
        for (const DeviceRect& area : m_damagedAreas) {
            replayedVertices += Overlap(m_next.Bounds(command), area) ? count : 0;
        }
    }
    if (m_damagedAreas.size() > 1 && replayedVertices > vertices * kMostVertexPasses &&
        replayedVertices > kFewVertices) {
        DeviceRect all;
        for (const DeviceRect& area : m_damagedAreas) {
            all = Union(all, area);
        }
        if (AreaOf(all) >= AreaOf(m_next.screen) * kWholeShareNumerator / kWholeShareDenominator) {
            DrawWhole(device);
            return true;
        }
        m_damagedAreas = {all};
    }

    m_drawnAreas.swap(m_damagedAreas);
    for (const DeviceRect& area : m_drawnAreas) {
        DrawArea(device, area, true);
    }
    return true;
}

} // namespace TF50
