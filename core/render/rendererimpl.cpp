#include "core/render/rendererimpl.h"

#include "core/foundation/log.h"
#include "core/platform/graphicsdevice.h"
#include "core/render/textures/animatedtexture.h"
#include "core/render/textures/surfacetexture.h"
#include "core/render/texturetracker.h"

#include <algorithm>
#include <utility>

namespace TF50 {

namespace {

/// The device centres pixels on whole coordinates; 2D drawing has their edges there.
constexpr float kHalfPixel = 0.5f;
constexpr std::size_t kMostChangedAreas = TFrameRecorder::kMostAreas;

DeviceRect ToDeviceRect(const TRect& rect)
{
    return rect.IsEmpty() ? DeviceRect{} : DeviceRect{rect.left, rect.top, rect.Width(), rect.Height()};
}

/// The texture whose pixels show when `texture` is drawn.
std::shared_ptr<TTexture> VisibleTexture(const std::shared_ptr<TTexture>& texture)
{
    if (!texture) {
        return nullptr;
    }
    texture->EnsureLoaded();
    if (auto* animated = KindCast<TAnimatedTexture>(texture.get())) {
        return animated->GetCurrentFrameTexture();
    }
    return texture;
}

/// Puts every vertex half-way between the near and the far plane.
void FlattenDepth(TMat4& transform)
{
    for (auto& row : transform.m) {
        row[2] = row[3] / 2;
    }
}

} // namespace

void ReportGraphicsFailure(const TString& what)
{
    Log("DirectX Failure: %s", what);
}

TRendererImpl::TRendererImpl() : m_cache([this](const Geometry& geometry) { DrawPrimitive(geometry); }) {}

TRendererImpl::~TRendererImpl() = default;

bool TRendererImpl::OpenDevice()
{
    if (m_device) {
        return true;
    }
    std::string error;
    m_device = GraphicsDevice::Create(error);
    if (!m_device) {
        ReportGraphicsFailure(error);
    }
    return m_device != nullptr;
}

bool TRendererImpl::IsDeviceOk() const
{
    return m_device && m_device->Screen();
}

void TRendererImpl::SetScreenSize(int width, int height)
{
    m_cache.Flush();
    m_screenRect = {0, 0, width, height};
    if (!m_renderTarget) {
        m_targetRect = m_screenRect;
    }
    if (m_device && !m_screenRect.IsEmpty()) {
        DrawHeldBack();
        m_device->SetScreenSize(width, height);
        ReportDeviceError();
    }
    // The screen may be a new one, black all over.
    m_recorder.Forget();
    m_changedAreas = {m_screenRect};
}

bool TRendererImpl::BeginRenderTarget(const std::shared_ptr<TTexture>& target)
{
    m_cache.Flush();
    const auto surface = KindCast<TSurfaceTexture>(target);
    if (!surface || !surface->IsRenderTarget()) {
        return false;
    }
    if (!m_device) {
        WriteLog("BeginRenderTarget called with no D3D device active.");
        return false;
    }
    DeviceTexture* const deviceTexture = OnDevice(surface);
    if (!deviceTexture) {
        ReportDeviceError();
        return false;
    }
    m_device->SetTarget(deviceTexture);
    m_renderTarget = surface;
    m_targetRect = {0, 0, surface->GetWidth(), surface->GetHeight()};
    return true;
}

void TRendererImpl::EndRenderTarget()
{
    m_cache.Flush();
    m_device->SetTarget(nullptr);
    m_renderTarget.reset();
    m_targetRect = m_screenRect;
}

void TRendererImpl::EndScene()
{
    m_cache.Flush();
    SetCurrentTexture(nullptr);
    SetRampTexture(nullptr);
    ReportDeviceError();
}

void TRendererImpl::BeginFrame()
{
    m_cache.Flush();
    if (IsDeviceOk() && !m_renderTarget) {
        const TextureDescription& screen = m_device->Screen()->Description();
        m_recorder.BeginFrame({0, 0, screen.width, screen.height});
    }
    m_frameTextures.clear();
}

void TRendererImpl::EndFrame()
{
    m_cache.Flush();
    if (m_recorder.IsRecording() && m_recorder.EndFrame(*m_device)) {
        for (const DeviceRect& drawn : m_recorder.LastDrawnAreas()) {
            AddChangedArea(TRect::FromSize({drawn.x, drawn.y}, drawn.width, drawn.height));
        }
    }
    if (m_windowShown) {
        m_frameTextures.clear();
    }
}

bool TRendererImpl::DrawFirstFrameOnWindow(int windowWidth, int windowHeight)
{
    if (std::exchange(m_windowShown, true) || !IsDeviceOk() || m_renderTarget) {
        return false;
    }
    const bool drawn =
        m_device->TargetWindow(windowWidth, windowHeight) && m_recorder.DrawLastFrameAgain(*m_device);
    m_device->SetTarget(nullptr);
    m_frameTextures.clear();
    return drawn;
}

void TRendererImpl::AddChangedArea(const TRect& area)
{
    // Frames that the window never saw add up; past a few areas, one that covers them all serves.
    if (m_changedAreas.size() < kMostChangedAreas) {
        m_changedAreas.push_back(area);
        return;
    }
    TRect all = area;
    for (const TRect& changed : m_changedAreas) {
        all = all.Union(changed);
    }
    m_changedAreas = {all};
}

void TRendererImpl::DrawHeldBack()
{
    if (m_recorder.IsRecording()) {
        m_cache.Flush();
        m_recorder.DrawHeldBack(*m_device);
    }
}

void TRendererImpl::ReportDeviceError()
{
    // What fails in one frame fails in the next too; once in the log is enough.
    const std::string error = m_device->TakeError();
    if (!error.empty() && error != m_lastError) {
        ReportGraphicsFailure(error);
        m_lastError = error;
    }
}

void TRendererImpl::Begin2dStates()
{
    Change(m_is3d, false);
    SetShadingMode(ShadingMode::Gouraud);
}

void TRendererImpl::Begin3dStates()
{
    m_cache.Flush();
    m_is3d = true;
    // Effects only write the slots that they fill, so a light that has been put out would shine on.
    m_settings.lights.clear();
}

void TRendererImpl::SetShadingMode(ShadingMode mode)
{
    Change(m_settings.shadingMode, mode);
    if (mode == ShadingMode::Flat || mode == ShadingMode::Gouraud) {
        m_settings.flat = mode == ShadingMode::Flat;
    }
}

void TRendererImpl::SetTextureFilter(TextureFilter filter)
{
    if (filter != TextureFilter::Unset) {
        Change(m_settings.filter, filter);
    }
}

void TRendererImpl::SetAddressModes(AddressMode u, AddressMode v)
{
    Change(m_settings.addressU, u);
    Change(m_settings.addressV, v);
}

void TRendererImpl::SetLight(std::size_t slot, const TLight& light)
{
    if (slot >= m_settings.lights.size()) {
        m_cache.Flush();
        m_settings.lights.resize(slot + 1);
    }
    Change(m_settings.lights[slot], light);
}

void TRendererImpl::PutOutLightsFrom(std::size_t slot)
{
    for (; slot < m_settings.lights.size(); ++slot) {
        TLight light = m_settings.lights[slot];
        light.enabled = false;
        Change(m_settings.lights[slot], light);
    }
}

void TRendererImpl::SelectTexture(const std::shared_ptr<TTexture>& texture)
{
    // For an animated texture this remembers the frame, so the next draw looks at the animation again.
    m_requestedTexture = VisibleTexture(texture);
    Change(m_settings.texture, AsSurfaceTexture(m_requestedTexture));
    m_cache.SetTextureWindow(m_requestedTexture ? m_requestedTexture->GetSourceRect() : std::nullopt);
}

void TRendererImpl::SetRampTexture(const std::shared_ptr<TTexture>& texture)
{
    Change(m_settings.ramp, AsSurfaceTexture(VisibleTexture(texture)));
}

void TRendererImpl::DrawWhatWaitsOn(const TSurfaceTexture& texture)
{
    // A batch uploads the textures that it samples only when it is drawn, which would show a change in the
    // draws made before it too; and until then the target lacks it.
    if (m_settings.texture.get() == &texture || m_settings.ramp.get() == &texture ||
        m_renderTarget.get() == &texture) {
        m_cache.Flush();
    }
}

TMat4 TRendererImpl::PixelProjection(float nearDepth, float farDepth) const
{
    // The device's viewport is only the part that lies on the target, and the projection must match it.
    const TRect visible = m_viewport.Intersect(m_targetRect).Unoffset(m_viewport.TopLeft());
    if (visible.IsEmpty()) {
        return {};
    }
    const auto edge = [](int pixel) { return static_cast<float>(pixel) + kHalfPixel; };
    return TMat4::Ortho(edge(visible.left), edge(visible.right), edge(visible.bottom), edge(visible.top),
                        nearDepth, farDepth);
}

void TRendererImpl::SetOrthoProjection(float nearDepth, float farDepth)
{
    SetProjectionTransform(PixelProjection(nearDepth, farDepth));
}

void TRendererImpl::ClearDepth(float depth)
{
    m_cache.Flush();
    if (m_recorder.IsRecording()) {
        m_recorder.ClearDepth(*m_device, depth);
    } else if (m_device) {
        m_device->ClearDepth(depth);
    }
}

void TRendererImpl::FillRect(const TRect& rect, const TColor& color)
{
    m_cache.Flush();
    if (!m_device) {
        return;
    }
    // A clear sets the pixels that a rectangle drawn without blending would, at a fraction of its cost where
    // the drawing is done in software. The rectangle is in pixels of the viewport.
    const TRect area = rect.Offset(m_viewport.TopLeft()).Intersect(m_viewport).Intersect(m_targetRect);
    const TVec2 corners[] = {{}, {}, {}, {}};
    const TVec2 coordinates[] = {{0, 0}, {1, 1}};
    const TColor packed = MakeQuadVerticesSimple(corners, coordinates, color.a, color)[0].color.ToColor();
    ++m_drawCallCount;
    const DeviceRect fill = ToDeviceRect(area.Intersect(m_scissor));
    const DeviceVector fillColor{packed.r, packed.g, packed.b, packed.a};
    if (m_recorder.IsRecording()) {
        m_recorder.Fill(*m_device, fill, fillColor);
    } else {
        m_device->Fill(fill, fillColor);
    }
}

DeviceTexture* TRendererImpl::OnDevice(const std::shared_ptr<TSurfaceTexture>& texture)
{
    if (!texture) {
        return nullptr;
    }
    // A held-back draw must see the pixels that the texture had when it was drawn.
    if (m_recorder.IsRecording() && texture->IsDeviceStale() &&
        std::ranges::count(m_frameTextures, texture) != 0) {
        m_recorder.DrawHeldBack(*m_device);
    }
    return texture->PrepareForDevice(*m_device);
}

void TRendererImpl::KeepForFrame(const std::shared_ptr<TSurfaceTexture>& texture)
{
    if (texture && (m_frameTextures.empty() || m_frameTextures.back() != texture)) {
        m_frameTextures.push_back(texture);
    }
}

BlendState TRendererImpl::CurrentBlendState()
{
    if (const auto blend = m_settings.GetBlendState()) {
        m_lastBlendState = *blend;
        return *blend;
    }

    // A model whose effects leave the mode unset is drawn on every frame, between draws that set one.
    if (m_reportedBlendModes.insert(m_settings.blendMode).second) {
        Log("Unknown blendMode %x", static_cast<std::uint32_t>(m_settings.blendMode));
    }
    if (!m_settings.colorBlend) {
        constexpr BlendFactors kKeep{BlendFactor::Zero, BlendFactor::One};
        m_lastBlendState = {kKeep, m_settings.writeAlpha ? BlendFactors{} : kKeep};
    }
    return m_lastBlendState;
}

DrawState TRendererImpl::PlainState() const
{
    DrawState state;
    state.viewport = ToDeviceRect(m_viewport.Intersect(m_targetRect));
    state.scissor = ToDeviceRect(m_scissor.Intersect(m_targetRect));
    return state;
}

DrawState TRendererImpl::PrepareDraw()
{
    TMat4 transform = m_world * m_view * m_projection;
    if (!m_is3d && !m_settings.depthTest && !m_settings.depthWrite) {
        FlattenDepth(transform);
    }

    DrawState state = PlainState();
    state.transform = ToDeviceMatrix(transform);
    state.texture = {OnDevice(m_settings.texture), m_settings.filter, m_settings.addressU,
                     m_settings.addressV};
    state.blend = CurrentBlendState();
    state.alphaSource = m_settings.GetAlphaSource();
    state.discardTransparent = m_settings.NeedsAlphaTest();
    state.cull = m_settings.cullMode;
    state.depthTest = m_settings.depthTest;
    state.depthWrite = m_settings.depthWrite;
    state.flat = m_settings.flat;
    return state;
}

void TRendererImpl::DrawPrimitive(const Geometry& geometry)
{
    if (m_tracker) {
        m_tracker->Touch(m_settings.texture);
    }
    if (geometry.layout == VertexLayout::Normal) {
        DrawLit(PrepareDraw(), geometry);
    } else {
        Submit(PrepareDraw(), geometry);
    }
}

void TRendererImpl::DrawLit(DrawState state, const Geometry& geometry)
{
    if (m_settings.shadingMode == ShadingMode::Shader) {
        ToonShading toon = m_settings.GetToonShading(m_world);
        toon.ramp = OnDevice(m_settings.ramp);
        state.toon = &toon;
        state.texture = {state.texture.texture, TextureFilter::Linear, AddressMode::Wrap, AddressMode::Wrap};
        Submit(state, geometry);
        return;
    }
    const VertexLighting lighting = m_settings.GetLighting(m_world, m_view, m_is3d);
    state.lighting = &lighting;
    state.wireframe = m_settings.IsWireframe();
    Submit(state, geometry);
}

void TRendererImpl::Submit(const DrawState& state, const Geometry& geometry)
{
    ++m_drawCallCount;
    if (!m_recorder.IsRecording()) {
        m_device->Draw(state, geometry);
        return;
    }
    KeepForFrame(m_settings.texture);
    if (state.toon) {
        KeepForFrame(m_settings.ramp);
    }
    m_recorder.Draw(*m_device, state, geometry);
}

} // namespace TF50
