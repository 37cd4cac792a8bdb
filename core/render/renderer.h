#pragma once

#include "core/foundation/color.h"
#include "core/foundation/mat4.h"
#include "core/foundation/rect.h"
#include "core/foundation/tstring.h"
#include "core/render/vertex.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace TF50 {

class DeviceTexture;
class GraphicsDevice;
class T2dEffect;
class TEffect;
class TRendererImpl;
class TSurfaceTexture;
class TTexture;
struct TLight;
struct TRendererState;

/// The one renderer through which everything is drawn, on the main thread.
///
/// Drawing happens inside a draw block, which is a frame (`BeginDraw`) or a render target
/// (`BeginRenderTarget`) but never one inside the other, and there inside either 2D or 3D mode. Vertices go
/// through the current chain of effects; runs of them that share a texture and states become one draw call.
class TRenderer {
    /// Keeps the constructor to `Instance`.
    struct Key {
        explicit Key() = default;
    };

public:
    /// The renderer, made on first use. It draws nothing until `OpenDevice` has succeeded.
    static TRenderer& Instance();
    static void Shutdown();
    /// Draws at once what waits to be drawn with the texture or into it. To be called before its pixels
    /// change, so that each draw shows them as they were when it was asked for, and before a render target's
    /// pixels are read, so that they hold every draw. Does nothing off the main thread.
    static void DrawWhatWaitsOn(const TSurfaceTexture& texture);

    explicit TRenderer(Key);
    ~TRenderer();
    TRenderer(const TRenderer&) = delete;
    TRenderer& operator=(const TRenderer&) = delete;

    // The window's side.

    /// Starts to draw with the calling thread's OpenGL context, which must live until `Shutdown`.
    bool OpenDevice();
    /// Null until `OpenDevice` has succeeded.
    GraphicsDevice* GetDevice() const;
    /// Sets the size of the screen, which is the game's size whatever the window's.
    void SetScreenSize(int width, int height);
    /// The screen, or the render target while one is open.
    const TRect& GetTargetRect() const;
    /// Stretches what has changed on the screen since the last time over the window's back buffer, and
    /// gives the area of the window that covers the changes: none when the window shows the screen already,
    /// all of it after a change of its size. With `backBufferKept` the back buffer holds the picture of the
    /// last call, and only the changed areas are drawn into it; without, all of it is.
    std::optional<TRect> Present(int windowWidth, int windowHeight, bool backBufferKept = false);
    /// Has the next `Present` stretch the screen over the window even if nothing has changed, for a window
    /// that has lost its picture.
    void RequestPresent();
    /// The screen's pixels as 0xAARRGGBB, row by row from the top. Slow: it waits for the hardware.
    std::vector<std::uint32_t> ReadScreen();

    // Draw blocks.

    /// False without a device or inside a draw block; the frame is then skipped, and `EndDraw` not called.
    bool BeginDraw();
    void EndDraw();
    /// False inside another draw block, and for a texture that is no render target.
    bool BeginRenderTarget(const std::shared_ptr<TTexture>& target);
    void EndRenderTarget();
    bool IsDrawing() const;
    bool IsScreenTarget() const;

    /// A frame draws only the areas where it differs from the last one, and the screen keeps the rest.
    /// This has the next frame drawn whole, over everything.
    void DrawNextFrameWhole();
    /// The areas of the screen that the last frame drew: none when it was like the frame before.
    std::vector<TRect> GetLastDrawnAreas() const;
    /// Draws every frame whole into `reference` too, a render target of the device of the screen's size, as
    /// it would be drawn without being compared with the last; null stops it. For tests, which compare the
    /// two pictures.
    void DrawFramesWholeInto(DeviceTexture* reference);

    /// Has the screen copied into `texture`, once, when the next draw block ends. A texture whose size is
    /// not the screen's is ignored; an empty handle calls the capture off.
    void SetCaptureTexture(const std::shared_ptr<TTexture>& texture);
    const std::shared_ptr<TTexture>& GetCaptureTexture() const;

    // Modes. They do not nest; `Draw2dScope` is the usual way into 2D.

    /// Selects and resets the 2D effect, and makes one unit a pixel of the viewport.
    bool Begin2d();
    void End2d();
    /// Starts with all three matrices at the identity.
    bool Begin3d();
    void End3d();
    bool IsIn2d() const;
    bool IsIn3d() const;

    // Effects and lights.

    /// Ignored in 2D mode. With an empty handle nothing is drawn.
    void SetEffect(const std::shared_ptr<TEffect>& effect);
    const std::shared_ptr<TEffect>& GetEffect() const;
    /// The effect of all 2D drawing; set its texture and blend mode before drawing vertices.
    const std::shared_ptr<T2dEffect>& Get2dEffect() const;
    /// The ambient light of 3D effects that have none of their own.
    TColor GetDefaultColor() const;
    /// Sets one of the scene's lights, which fill the slots that an effect's own lights leave free.
    void SetLight(std::size_t index, const TLight& light);

    // Drawing.

    void DrawVertices(PrimitiveType type, const TVertexBuffer& vertices);
    void DrawIndexedVertices(PrimitiveType type, const TVertexBuffer& vertices,
                             std::span<const std::uint16_t> indices);
    /// Replaces the pixels of `rect`, alpha included, without blending. With no `target` the rectangle is
    /// relative to the viewport of the screen or of the open render target.
    void FillRect(const TRect& rect, const TColor& color, const std::shared_ptr<TTexture>& target = nullptr);
    void ClearDepth(float depth);

    // Clip rectangles and viewports, both in pixels of the whole target. The bottom entry of each stack is
    // the screen, and is never popped.

    /// The rectangle replaces the one below it; it is not intersected with it.
    void PushClipRect(const TRect& rect);
    void PopClipRect();
    TRect GetClipRect() const;
    /// In 2D mode the old projection stays until `SetOrthoProjection` or the next `Begin2d`.
    void SetViewport(const TRect& rect);
    void PushViewport(const TRect& rect);
    void PopViewport();
    const TRect& GetViewport() const;

    // Matrices.

    void SetWorldMatrix(const TMat4& matrix);
    void SetViewMatrix(const TMat4& matrix);
    void SetProjectionMatrix(const TMat4& matrix);
    /// The projection in which one unit is one pixel of the viewport and y runs down.
    void SetOrthoProjection(float nearDepth, float farDepth);
    TMat4 GetWorldMatrix() const;
    TMat4 GetViewMatrix() const;
    TMat4 GetProjectionMatrix() const;

    // Options and statistics.

    void ToggleDebugOverlay();
    /// How many draw calls have been made since the device was opened. Of a frame's, the device sees only
    /// those that reach an area where the frame differs from the last one.
    std::uint64_t GetDrawCallCount() const;
    /// Acts on "initcache", "width", "height" and "failure".
    void OnSettingChanged(const TString& key, const TString& value);
    /// Knows "gfxnull", which is "1" while nothing can be drawn; any other key gives "".
    TString GetSetting(const TString& key) const;

private:
    void Draw(PrimitiveType type, const TVertexBuffer& vertices, std::span<const std::uint16_t> indices);
    void DrawPass(TEffect& effect, PrimitiveType type, const TVertexBuffer& vertices,
                  std::span<const std::uint16_t> indices);
    bool MayEnterMode(const char* operation) const;
    void RestoreIdentityMatrices();
    void FillCurrentTarget(const TRect& rect, const TColor& color);
    void FillRenderTarget(const TRect& rect, const TColor& color, const std::shared_ptr<TTexture>& target);
    void FinishDrawBlock();

    std::unique_ptr<TRendererImpl> m_impl;
    std::unique_ptr<TRendererState> m_state;
};

/// Enters 2D mode for a scope, and leaves it again only if it was the one to enter it.
class Draw2dScope {
public:
    Draw2dScope() : m_entered(TRenderer::Instance().Begin2d()) {}
    ~Draw2dScope() { End(); }
    Draw2dScope(const Draw2dScope&) = delete;
    Draw2dScope& operator=(const Draw2dScope&) = delete;

    bool Entered() const { return m_entered; }

    /// Leaves before the scope ends.
    void End()
    {
        if (m_entered) {
            m_entered = false;
            TRenderer::Instance().End2d();
        }
    }

private:
    bool m_entered;
};

} // namespace TF50
