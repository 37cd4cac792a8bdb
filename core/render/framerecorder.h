#pragma once

#include "core/platform/drawstate.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace TF50 {

class GraphicsDevice;

/// Draws a frame on the screen only where it differs from the frame before.
///
/// Between `BeginFrame` and `EndFrame` the screen's draws, fills and depth clears are held back. At the end
/// they are compared with the last frame's: one by one, and within two draws of the same states and
/// textures triangle by triangle. Only the areas where the two can differ are drawn again, clipped to
/// them; the screen keeps its other pixels, which the frame would have set to what they are. A frame like
/// the last one draws nothing at all. In software drawing most of a frame's cost lies in its pixels, and
/// most frames change few of them.
class TFrameRecorder {
public:
    /// More areas than this are merged, the nearest first: each one draws every command that reaches it.
    static constexpr std::size_t kMostAreas = 16;

    TFrameRecorder();
    ~TFrameRecorder();
    TFrameRecorder(const TFrameRecorder&) = delete;
    TFrameRecorder& operator=(const TFrameRecorder&) = delete;

    /// Starts to hold back what is drawn on a screen of that size.
    void BeginFrame(const DeviceRect& screen);
    bool IsRecording() const { return m_recording; }

    void Draw(GraphicsDevice& device, const DrawState& state, const Geometry& geometry);
    void Fill(GraphicsDevice& device, const DeviceRect& area, const DeviceVector& color);
    void ClearDepth(GraphicsDevice& device, float depth);

    /// Draws what is held back, whole, and what follows in this frame at once: for when something that
    /// the held-back draws use is about to change.
    void DrawHeldBack(GraphicsDevice& device);

    /// Draws what differs from the last frame. False when no pixel of the screen can have changed.
    bool EndFrame(GraphicsDevice& device);

    /// Has the next frame drawn whole, because the screen may no longer show the last one.
    void Forget();

    /// Draws the last frame again, whole, where the device draws now, where that gives the picture that the
    /// frame drew: each texture that it samples must be as it was at its draw, and it must need no depth.
    /// False, drawing nothing, where it would not.
    bool DrawLastFrameAgain(GraphicsDevice& device) const;

    /// The areas that the last frame drew into: none when it was like the one before, and the whole screen
    /// when it was drawn whole.
    const std::vector<DeviceRect>& LastDrawnAreas() const { return m_drawnAreas; }

    /// Sends every call into `reference` as well, at once and as it comes, as if nothing were held back;
    /// null stops it. A test can then hold the screen beside what it should show.
    void DrawAlsoInto(DeviceTexture* reference) { m_reference = reference; }

private:
    enum class Kind { Draw, Fill, ClearDepth };

    /// One call to the device, with copies of all that it points at.
    struct Command {
        Kind kind = Kind::Draw;
        /// Its lighting and toon shading are null; the copies below stand in for them.
        DrawState state;
        std::optional<VertexLighting> lighting;
        std::optional<ToonShading> toon;
        std::uint64_t textureVersion = 0;
        std::uint64_t rampVersion = 0;
        PrimitiveType type = PrimitiveType::TriangleList;
        VertexLayout layout = VertexLayout::Color;
        std::size_t firstByte = 0;
        std::size_t byteCount = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        DeviceRect area;
        DeviceVector color{};
        float depth = 0;
        /// Every pixel that the command can touch lies inside; worked out when first needed.
        mutable std::optional<DeviceRect> bounds;
        /// The command sets every pixel inside to what it is, whatever was there; worked out when first
        /// needed.
        mutable std::optional<DeviceRect> cover;
    };

    struct Frame {
        DeviceRect screen;
        std::vector<Command> commands;
        std::vector<std::byte> vertices;
        std::vector<std::uint16_t> indices;

        void Clear();
        DeviceRect Bounds(const Command& command) const;
        /// Whether the command's transform keeps w, so that its positions need no perspective division.
        static bool IsAffine(const Command& command);
        DeviceRect VertexBounds(const Command& command) const;
        DeviceRect AffineBounds(const Command& command) const;
        DeviceRect TriangleBounds(const Command& command, std::size_t triangle) const;
        DeviceRect Cover(const Command& command) const;
        /// The pixels inside an upright rectangle drawn as two triangles, or none for any other shape.
        DeviceRect RectangleCover(const Command& command) const;
        bool SameTriangle(const Command& command, std::size_t triangle, const Frame& other,
                          const Command& otherCommand, std::size_t otherTriangle) const;
        void Replay(GraphicsDevice& device, const Command& command,
                    const std::optional<DeviceRect>& clip) const;
    };

    class Damage;

    /// Whether two commands differ in nothing but their vertices and indices.
    static bool SameSetup(const Command& a, const Command& b);
    /// Whether a command of the last frame and one of the next draw the very same: setup, vertices, indices.
    bool Unchanged(const Command& before, const Command& after) const;
    void Hold(GraphicsDevice& device, const Command& command);
    template <class Call>
    void AlsoIntoReference(GraphicsDevice& device, const Call& call);
    void DrawWhole(GraphicsDevice& device);
    /// Draws the commands of the next frame that can show in the area, clipped to it.
    void DrawArea(GraphicsDevice& device, const DeviceRect& area, bool clipped) const;
    bool DrawDifferences(GraphicsDevice& device);
    /// False once the damage covers so much of the screen that drawing it whole is cheaper.
    bool AddDifferences(const Command& before, const Command& after, Damage& damage) const;

    Frame m_last;
    Frame m_next;
    bool m_hasLast = false;
    bool m_recording = false;
    bool m_drawsAtOnce = false;
    bool m_forgetsThisFrame = false;
    DeviceTexture* m_reference = nullptr;
    std::vector<DeviceRect> m_drawnAreas;
    /// Room for the areas of the frame being compared, so that a frame allocates nothing.
    std::vector<DeviceRect> m_damagedAreas;
};

} // namespace TF50
