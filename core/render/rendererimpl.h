#pragma once

#include "core/foundation/mat4.h"
#include "core/foundation/rect.h"
#include "core/render/drawcache.h"
#include "core/render/framerecorder.h"
#include "core/render/rendersettings.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace TF50 {

class GraphicsDevice;
class TTextureTracker;

/// The layer between the renderer and the graphics device: it holds the states that the next vertices will be
/// drawn with, and the batch of vertices that wait. A setter that changes a value draws that batch first,
/// and one that changes nothing costs a comparison, so effects hand over all their states every time.
class TRendererImpl {
public:
    TRendererImpl();
    ~TRendererImpl();
    TRendererImpl(const TRendererImpl&) = delete;
    TRendererImpl& operator=(const TRendererImpl&) = delete;

    bool OpenDevice();
    GraphicsDevice* GetDevice() const { return m_device.get(); }
    bool IsDeviceOk() const;

    void SetScreenSize(int width, int height);
    const TRect& GetScreenRect() const { return m_screenRect; }
    const TRect& GetTargetRect() const { return m_targetRect; }

    /// False unless the texture is a render target.
    bool BeginRenderTarget(const std::shared_ptr<TTexture>& target);
    void EndRenderTarget();
    /// Draws what waits, lets go of the textures and logs what went wrong on the device.
    void EndScene();

    /// Holds back what is drawn on the screen until `EndFrame`, which draws only where it differs from the
    /// last frame.
    void BeginFrame();
    void EndFrame();
    /// Draws what the frame holds back, and the rest of the frame at once.
    void DrawHeldBack();
    /// Draws the whole of the next frame.
    void ForgetLastFrame() { m_recorder.Forget(); }
    /// The areas of the screen that have changed since `ForgetChangedAreas`; none when nothing has.
    const std::vector<TRect>& GetChangedAreas() const { return m_changedAreas; }
    void ForgetChangedAreas() { m_changedAreas.clear(); }
    const std::vector<DeviceRect>& GetLastDrawnAreas() const { return m_recorder.LastDrawnAreas(); }
    void DrawFramesWholeInto(DeviceTexture* reference) { m_recorder.DrawAlsoInto(reference); }
    /// For the window's first picture, draws the last frame straight over a window of the screen's size,
    /// so that it need not wait until the screen has been drawn, as stretching the screen over it would:
    /// in software drawing that is most of the frame's time. False, where the window has already shown a
    /// picture or the frame cannot be drawn again as it was, and the screen is to be presented instead.
    bool DrawFirstFrameOnWindow(int windowWidth, int windowHeight);

    /// In 2D there are no highlights, and no depth is too near or too far.
    void Begin2dStates();
    void Begin3dStates();

    void SetShadingMode(ShadingMode mode);
    void SelectBlendMode(BlendMode mode) { Change(m_settings.blendMode, mode); }
    void SetColorBlend(bool on) { Change(m_settings.colorBlend, on); }
    void SetWriteAlpha(bool on) { Change(m_settings.writeAlpha, on); }
    void SetAlphaTest(bool on) { Change(m_settings.alphaTest, on); }
    void SetCullMode(CullMode mode) { Change(m_settings.cullMode, mode); }
    void SetDepthTest(bool on) { Change(m_settings.depthTest, on); }
    void SetDepthWrite(bool on) { Change(m_settings.depthWrite, on); }
    void SetTextureFilter(TextureFilter filter);
    void SetAddressModes(AddressMode u, AddressMode v);
    void SetAmbientColor(const TColor& color) { Change(m_settings.ambientColor, color); }
    void SetMaterial(const TMaterial& material) { Change(m_settings.material, material); }
    void SetLight(std::size_t slot, const TLight& light);
    /// Switches off the lights of this slot and all after it.
    void PutOutLightsFrom(std::size_t slot);

    /// Loads the texture if need be, and takes an animated one's current frame. Pieces of one page share a
    /// batch. With no texture, or a slow one, vertices are drawn untextured.
    void SetCurrentTexture(const std::shared_ptr<TTexture>& texture)
    {
        if (texture != m_requestedTexture) {
            SelectTexture(texture);
        }
    }
    void SetRampTexture(const std::shared_ptr<TTexture>& texture);
    /// Draws what waits, if it samples the texture or is drawn into it.
    void DrawWhatWaitsOn(const TSurfaceTexture& texture);

    const TMat4& GetWorldTransform() const { return m_world; }
    const TMat4& GetViewTransform() const { return m_view; }
    const TMat4& GetProjectionTransform() const { return m_projection; }
    void SetWorldTransform(const TMat4& matrix) { Change(m_world, matrix); }
    void SetViewTransform(const TMat4& matrix) { Change(m_view, matrix); }
    void SetProjectionTransform(const TMat4& matrix) { Change(m_projection, matrix); }
    void SetOrthoProjection(float nearDepth, float farDepth);

    const TRect& GetViewport() const { return m_viewport; }
    void SetViewport(const TRect& rect) { Change(m_viewport, rect); }
    void SetScissorRect(const TRect& rect) { Change(m_scissor, rect); }

    TDrawCache& GetDrawCache() { return m_cache; }
    void ClearDepth(float depth);
    /// Fills a rectangle of the viewport. Of all the states only the scissor rectangle applies.
    void FillRect(const TRect& rect, const TColor& color);

    /// The tracker hears of every texture that is drawn, until it is replaced or null.
    void SetTextureTracker(TTextureTracker* tracker) { m_tracker = tracker; }
    std::uint64_t GetDrawCallCount() const { return m_drawCallCount; }

private:
    template <class Value>
    void Change(Value& field, const Value& value)
    {
        if (field != value) {
            m_cache.Flush();
            field = value;
        }
    }

    void SelectTexture(const std::shared_ptr<TTexture>& texture);
    TMat4 PixelProjection(float nearDepth, float farDepth) const;
    DeviceTexture* OnDevice(const std::shared_ptr<TSurfaceTexture>& texture);
    void KeepForFrame(const std::shared_ptr<TSurfaceTexture>& texture);
    void AddChangedArea(const TRect& area);
    BlendState CurrentBlendState();
    /// The default states, within the viewport and the scissor rectangle.
    DrawState PlainState() const;
    DrawState PrepareDraw();
    void DrawPrimitive(const Geometry& geometry);
    void DrawLit(DrawState state, const Geometry& geometry);
    void Submit(const DrawState& state, const Geometry& geometry);
    void ReportDeviceError();

    std::unique_ptr<GraphicsDevice> m_device;
    TDrawCache m_cache;
    TRenderSettings m_settings;
    std::shared_ptr<TTexture> m_requestedTexture;
    std::shared_ptr<TSurfaceTexture> m_renderTarget;
    TMat4 m_world;
    TMat4 m_view;
    TMat4 m_projection;
    TRect m_screenRect;
    TRect m_targetRect;
    TRect m_viewport;
    TRect m_scissor;
    bool m_is3d = false;
    BlendState m_lastBlendState;
    /// The modes without a meaning that have been logged already.
    std::set<BlendMode> m_reportedBlendModes;
    std::string m_lastError;
    TTextureTracker* m_tracker = nullptr;
    std::uint64_t m_drawCallCount = 0;
    TFrameRecorder m_recorder;
    /// What the held-back draws of the frame sample, which must live until they are drawn; until the window
    /// shows a picture, they live until the next frame, for the first one is drawn again there.
    std::vector<std::shared_ptr<TSurfaceTexture>> m_frameTextures;
    bool m_windowShown = false;
    std::vector<TRect> m_changedAreas;
};

/// Logs a failure of the graphics device.
void ReportGraphicsFailure(const TString& what);

} // namespace TF50
