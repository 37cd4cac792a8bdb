#pragma once

#include "core/foundation/drawinfo.h"
#include "core/foundation/task.h"
#include "core/render/vertex.h"
#include "framework/object.h"

#include <memory>
#include <vector>

namespace TF50 {
class TAnimatedTexture;
class TClock;
class TScript;
class TScriptBindings;
class TTexture;
} // namespace TF50

namespace ZKT::Core {

/// An image on a grid of vertices, which can be moved to bend it. The image's top-left corner is the origin.
/// An animated image is driven by the script in its description: see "zkt/zktanimation.lua".
class ZktTexturedMesh {
public:
    using Vertex = T2dVertex;

    /// Columns and rows count vertices, from 2 to 256 each. The texture may be empty.
    static std::shared_ptr<ZktTexturedMesh> Create(std::shared_ptr<TTexture> texture, int columns, int rows);

    ZktTexturedMesh(int columns, int rows);
    virtual ~ZktTexturedMesh();

    /// Shows a copy of the image in the middle of a clear square, over which the grid is spread, so that the
    /// image's edges can move too. An empty handle changes nothing. Like `ShowFrame`, it is not for use while
    /// a frame is being drawn.
    void SetTexture(std::shared_ptr<TTexture> texture);
    /// Draws from this very texture, and leaves the grid to `SetQuad`.
    void SetTextureAsIs(std::shared_ptr<TTexture> texture);
    const std::shared_ptr<TTexture>& GetTexture() const { return m_source; }
    /// The same with the current frame selected; empty when there is no such frame.
    std::shared_ptr<TTexture> GetCurrentImage() const;

    /// Spreads positions and texture coordinates evenly over the grid.
    void SetQuad(TVec2 topLeft, TVec2 bottomRight, TVec2 uvTopLeft, TVec2 uvBottomRight);
    int GetColumns() const { return m_columns; }
    int GetRows() const { return m_rows; }
    Vertex& GetVertex(int column, int row) { return m_vertices[column + row * m_columns]; }
    /// The column and row of the vertex that is nearest to the point.
    TPoint FindNearestVertex(TPoint point) const;

    /// Draws at the position of `info`, whose scale, rotation, tint and alpha do not apply; only the squeeze
    /// for a wide display does. Call it in the renderer's 2D mode, as any other drawing of a display object.
    void DrawAt(const TDrawInfo& info) const;
    /// These three are for animated images; without frames there is nothing to draw, measure or hit.
    virtual void Draw(const TDrawInfo& info) const;
    virtual TRect GetBounds(const TDrawInfo& info) const;
    /// A negative threshold accepts any point within the bounds.
    virtual bool HitTest(const TPoint& point, const TDrawInfo& info, int alphaThreshold) const;

    /// Starts that function of an animated image's script, in place of one that is running.
    void PlayScript(const TString& functionName);
    void StopScript();
    bool IsScriptRunning() const;
    /// Without a clock the script follows the engine's timer.
    void SetClock(std::shared_ptr<TClock> clock);
    /// The time for which the script's "showFrame" waits.
    void SetDelay(int milliseconds);

    /// Frames count from 1. The picture changes at the next `ShowFrame`.
    void SetCurrentFrame(int number) { m_currentFrame = number; }
    void ShowFrame();
    int GetFrameCount() const;
    /// The frame that is selected on the texture, counted from 0.
    int GetCurrentTextureFrame() const;

private:
    static constexpr int kDefaultDelayMs = 100;

    void PaintTarget(TPoint at);
    TPoint GetImageSize() const;
    bool SelectFrame() const;
    TPoint GetFrameShift() const;
    TDrawInfo PlaceFrame(TDrawInfo info) const;
    void BindScriptFunctions();

    const int m_columns;
    const int m_rows;
    std::vector<Vertex> m_vertices; // row by row
    const std::vector<uint16_t> m_indices;

    std::shared_ptr<TTexture> m_source;
    std::shared_ptr<TAnimatedTexture> m_frames; // the source, when it is animated
    std::shared_ptr<TTexture> m_target;         // what is drawn
    TPoint m_offset;                            // of the image in the target

    int m_currentFrame = 1;
    bool m_useFrameOffsets = true;
    uint32_t m_delayMs = kDefaultDelayMs;
    bool m_done = false;
    std::shared_ptr<TClock> m_clock;
    TScopedTask<TScript> m_script;
    std::unique_ptr<TScriptBindings> m_bindings;
};

} // namespace ZKT::Core
