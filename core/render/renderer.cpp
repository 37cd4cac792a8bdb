#include "core/render/renderer.h"

#include "core/foundation/log.h"
#include "core/foundation/settings.h"
#include "core/foundation/thread.h"
#include "core/platform/graphicsdevice.h"
#include "core/render/effects/effect2d.h"
#include "core/render/rendererimpl.h"
#include "core/render/rendererstate.h"
#include "core/render/textures/surfacetexture.h"
#include "core/render/textures/texturelock.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace TF50 {

namespace {

using Block = TRendererState::Block;
using Mode = TRendererState::Mode;

constexpr float kFarthestDepth = 1.0f;

std::unique_ptr<TRenderer> theRenderer;

void FillPixels(TTexture& texture, const TRect& rect, TColor32 color)
{
    const TRect area = rect.Intersect({0, 0, texture.GetWidth(), texture.GetHeight()});
    if (area.IsEmpty()) {
        return;
    }
    if (const TTextureLock pixels{texture, LockMode::ReadWrite}) {
        for (int y = area.top; y < area.bottom; ++y) {
            std::fill_n(&pixels->At(area.left, y), area.Width(), color);
        }
    }
}

/// Goes by way of a texture in memory, because a render target can be copied into but not locked.
void CopyScreen(GraphicsDevice& device, const std::shared_ptr<TTexture>& target)
{
    const TextureDescription& screen = device.Screen()->Description();
    const auto copy = TSurfaceTexture::Create(screen.width, screen.height, false, TextureKind::Slow, true);
    if (!copy) {
        return;
    }
    if (const TTextureLock pixels{*copy, LockMode::WriteOnly}) {
        device.ReadTexture(*device.Screen(), &pixels->pixels->value, pixels->pitch);
    }
    copy->CopyTo(0, 0, std::nullopt, target);
}

/// Where an area of the screen lands when the screen is stretched over the window, with the window's pixels
/// that filtering draws from it.
TRect ToWindowArea(const TRect& area, const TRect& screen, int windowWidth, int windowHeight)
{
    const double scaleX = static_cast<double>(windowWidth) / screen.Width();
    const double scaleY = static_cast<double>(windowHeight) / screen.Height();
    const auto lowEdge = [](int pixel, double scale) {
        return static_cast<int>(std::floor(pixel * scale)) - 1;
    };
    const auto highEdge = [](int pixel, double scale) {
        return static_cast<int>(std::ceil(pixel * scale)) + 1;
    };
    const TRect stretched{lowEdge(area.left, scaleX), lowEdge(area.top, scaleY), highEdge(area.right, scaleX),
                          highEdge(area.bottom, scaleY)};
    return stretched.Intersect({0, 0, windowWidth, windowHeight});
}

void QueueVertices(TDrawCache& cache, PrimitiveType type, const TVertexBuffer& vertices,
                   std::span<const std::uint16_t> indices)
{
    if (indices.empty()) {
        cache.DrawVertices(type, vertices);
    } else {
        cache.DrawIndexedVertices(type, vertices, indices);
    }
}

} // namespace

TRenderer& TRenderer::Instance()
{
    if (!theRenderer) {
        theRenderer = std::make_unique<TRenderer>(Key{});
    }
    return *theRenderer;
}

void TRenderer::Shutdown()
{
    theRenderer.reset();
}

void TRenderer::DrawWhatWaitsOn(const TSurfaceTexture& texture)
{
    if (GetCurrentThreadSerial() == 0 && theRenderer) {
        theRenderer->m_impl->DrawWhatWaitsOn(texture);
    }
}

TRenderer::TRenderer(Key)
    : m_impl(std::make_unique<TRendererImpl>()), m_state(std::make_unique<TRendererState>())
{
    m_state->default2dEffect = CreateDefault2dEffect();
}

TRenderer::~TRenderer() = default;

bool TRenderer::OpenDevice()
{
    if (!m_impl->OpenDevice()) {
        return false;
    }
    SetScreenSize(m_impl->GetScreenRect().right, m_impl->GetScreenRect().bottom);
    return true;
}

GraphicsDevice* TRenderer::GetDevice() const
{
    return m_impl->GetDevice();
}

void TRenderer::SetScreenSize(int width, int height)
{
    m_impl->SetScreenSize(width, height);
    m_state->clipStack.front() = m_impl->GetScreenRect();
    m_state->viewportStack.front() = m_impl->GetScreenRect();
    m_impl->SetScissorRect(m_state->clipStack.back());
    m_impl->SetViewport(m_state->viewportStack.back());
}

const TRect& TRenderer::GetTargetRect() const
{
    return m_impl->GetTargetRect();
}

std::optional<TRect> TRenderer::Present(int windowWidth, int windowHeight, bool backBufferKept)
{
    if (!m_impl->IsDeviceOk()) {
        return std::nullopt;
    }
    const std::vector<TRect>& changed = m_impl->GetChangedAreas();
    const bool resized = windowWidth != m_state->presentedWidth || windowHeight != m_state->presentedHeight;
    const bool wanted = std::exchange(m_state->presentWanted, false);
    if (changed.empty() && !resized && !wanted) {
        return std::nullopt;
    }
    const TRect window{0, 0, windowWidth, windowHeight};
    std::vector<DeviceRect>& areas = m_state->presentedAreas;
    areas.clear();
    TRect shown;
    if (resized || wanted || !backBufferKept || !m_state->backBufferHoldsPicture) {
        areas.push_back({0, 0, windowWidth, windowHeight});
        shown = window;
    } else {
        for (const TRect& area : changed) {
            const TRect stretched = ToWindowArea(area, m_impl->GetScreenRect(), windowWidth, windowHeight);
            if (!stretched.IsEmpty()) {
                areas.push_back({stretched.left, stretched.top, stretched.Width(), stretched.Height()});
                shown = shown.IsEmpty() ? stretched : shown.Union(stretched);
            }
        }
    }
    m_impl->ForgetChangedAreas();
    if (areas.empty()) {
        return std::nullopt;
    }
    m_state->presentedWidth = windowWidth;
    m_state->presentedHeight = windowHeight;
    m_state->backBufferHoldsPicture = backBufferKept;
    if (!m_impl->DrawFirstFrameOnWindow(windowWidth, windowHeight)) {
        GetDevice()->Present(windowWidth, windowHeight, areas);
    }
    return shown;
}

void TRenderer::RequestPresent()
{
    m_state->presentWanted = true;
}

std::vector<std::uint32_t> TRenderer::ReadScreen()
{
    if (!m_impl->IsDeviceOk()) {
        return {};
    }
    m_impl->GetDrawCache().Flush();
    m_impl->DrawHeldBack();
    const DeviceTexture& screen = *GetDevice()->Screen();
    const TextureDescription& size = screen.Description();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.width * size.height));
    GetDevice()->ReadTexture(screen, pixels.data(), size.width);
    return pixels;
}

bool TRenderer::BeginDraw()
{
    if (IsDrawing() || !m_impl->IsDeviceOk()) {
        return false;
    }
    // Before any picture that may have to wait for its image; at the first frame, that one is still loading.
    GetDevice()->PreparePresent();
    if (m_state->overlay) {
        m_state->overlay->GetTextureTracker().Update();
    }
    m_state->block = Block::Frame;
    m_impl->BeginFrame();
    return true;
}

void TRenderer::EndDraw()
{
    if (m_state->block != Block::Frame) {
        return;
    }
    m_impl->GetDrawCache().Flush();
    if (m_state->overlay) {
        m_state->overlay->FinishFrame();
    }
    m_impl->EndFrame();
    FinishDrawBlock();
}

bool TRenderer::BeginRenderTarget(const std::shared_ptr<TTexture>& target)
{
    if (IsDrawing() || !m_impl->BeginRenderTarget(target)) {
        return false;
    }
    m_state->block = Block::RenderTarget;
    PushViewport(GetTargetRect());
    PushClipRect(GetTargetRect());
    ClearDepth(kFarthestDepth);
    return true;
}

void TRenderer::EndRenderTarget()
{
    if (m_state->block != Block::RenderTarget) {
        return;
    }
    m_impl->EndRenderTarget();
    PopClipRect();
    PopViewport();
    FinishDrawBlock();
}

void TRenderer::FinishDrawBlock()
{
    m_impl->EndScene();
    m_state->block = Block::None;
    const auto capture = std::exchange(m_state->captureTexture, nullptr);
    if (capture && m_impl->IsDeviceOk()) {
        CopyScreen(*GetDevice(), capture);
    }
}

bool TRenderer::IsDrawing() const
{
    return m_state->block != Block::None;
}

bool TRenderer::IsScreenTarget() const
{
    return m_state->block != Block::RenderTarget;
}

void TRenderer::DrawNextFrameWhole()
{
    m_impl->ForgetLastFrame();
}

void TRenderer::DrawFramesWholeInto(DeviceTexture* reference)
{
    m_impl->DrawFramesWholeInto(reference);
}

std::vector<TRect> TRenderer::GetLastDrawnAreas() const
{
    std::vector<TRect> areas;
    for (const DeviceRect& area : m_impl->GetLastDrawnAreas()) {
        areas.push_back(TRect::FromSize({area.x, area.y}, area.width, area.height));
    }
    return areas;
}

void TRenderer::SetCaptureTexture(const std::shared_ptr<TTexture>& texture)
{
    const auto fitsScreen = [&] {
        return m_impl->GetScreenRect() == TRect{0, 0, texture->GetWidth(), texture->GetHeight()};
    };
    if (!texture || (AsSurfaceTexture(texture) && fitsScreen())) {
        m_state->captureTexture = texture;
    }
}

const std::shared_ptr<TTexture>& TRenderer::GetCaptureTexture() const
{
    return m_state->captureTexture;
}

bool TRenderer::MayEnterMode(const char* operation) const
{
    if (m_state->mode != Mode::None) {
        Log("%s called when already in %s state", operation, IsIn2d() ? "Begin2d" : "Begin3d");
        return false;
    }
    if (!IsDrawing()) {
        Log("ERROR: Calling %s outside of a BeginDraw or BeginRenderTarget block!", operation);
        return false;
    }
    return true;
}

void TRenderer::RestoreIdentityMatrices()
{
    SetWorldMatrix({});
    SetViewMatrix({});
}

bool TRenderer::Begin2d()
{
    if (!MayEnterMode("Begin2d")) {
        return false;
    }
    SetEffect(m_state->default2dEffect);
    m_state->default2dEffect->Reset();
    m_state->has2dStates = false;
    m_impl->Begin2dStates();
    RestoreIdentityMatrices();
    SetOrthoProjection(0, kFarthestDepth);
    m_state->mode = Mode::In2d;
    return true;
}

void TRenderer::End2d()
{
    if (!IsIn2d()) {
        WriteLog("End2d called when not in Begin2d state");
        return;
    }
    if (!IsDrawing()) {
        WriteLog("ERROR: Calling End2d after EndDraw or EndRenderTarget!");
    }
    RestoreIdentityMatrices();
    m_state->mode = Mode::None;
}

bool TRenderer::Begin3d()
{
    if (!MayEnterMode("Begin3d")) {
        return false;
    }
    m_impl->Begin3dStates();
    RestoreIdentityMatrices();
    SetProjectionMatrix({});
    m_state->mode = Mode::In3d;
    return true;
}

void TRenderer::End3d()
{
    if (!IsIn3d()) {
        WriteLog("End3d called when not in Begin3d state");
        return;
    }
    if (!IsDrawing()) {
        WriteLog("Calling End3d after EndDraw or EndRenderTarget!");
    }
    RestoreIdentityMatrices();
    m_state->mode = Mode::None;
}

bool TRenderer::IsIn2d() const
{
    return m_state->mode == Mode::In2d;
}

bool TRenderer::IsIn3d() const
{
    return m_state->mode == Mode::In3d;
}

void TRenderer::SetEffect(const std::shared_ptr<TEffect>& effect)
{
    if (!IsIn2d()) {
        m_state->effect = effect;
    }
}

const std::shared_ptr<TEffect>& TRenderer::GetEffect() const
{
    return m_state->effect;
}

const std::shared_ptr<T2dEffect>& TRenderer::Get2dEffect() const
{
    return m_state->default2dEffect;
}

TColor TRenderer::GetDefaultColor() const
{
    return m_state->defaultColor;
}

void TRenderer::SetLight(std::size_t index, const TLight& light)
{
    if (index >= m_state->lights.size()) {
        m_state->lights.resize(index + 1, {.enabled = false});
    }
    m_state->lights[index] = light;
}

void TRenderer::DrawVertices(PrimitiveType type, const TVertexBuffer& vertices)
{
    if (m_state->mode == Mode::None) {
        WriteLog("DrawVertices called when not in Begin2d or Begin3d state");
        return;
    }
    Draw(type, vertices, {});
}

void TRenderer::DrawIndexedVertices(PrimitiveType type, const TVertexBuffer& vertices,
                                    std::span<const std::uint16_t> indices)
{
    if (m_state->mode == Mode::None) {
        WriteLog("DrawIndexedVertices called when not in Begin2d or Begin3d state");
        return;
    }
    if (!indices.empty()) {
        Draw(type, vertices, indices);
    }
}

void TRenderer::Draw(PrimitiveType type, const TVertexBuffer& vertices,
                     std::span<const std::uint16_t> indices)
{
    TEffect* const first = m_state->effect.get();
    if (!first) {
        return;
    }

    // Nearly every draw is a sprite with the states of the one before.
    const bool isPlain2d = IsIn2d() && !first->GetNext();
    if (isPlain2d && m_state->has2dStates && !first->HasChanged()) {
        m_impl->SetCurrentTexture(first->GetTexture());
        QueueVertices(m_impl->GetDrawCache(), type, vertices, indices);
        return;
    }

    for (TEffect* pass = first; pass; pass = pass->GetNext().get()) {
        DrawPass(*pass, type, vertices, indices);
    }
    m_state->has2dStates = isPlain2d;
}

void TRenderer::DrawPass(TEffect& effect, PrimitiveType type, const TVertexBuffer& vertices,
                         std::span<const std::uint16_t> indices)
{
    m_impl->SetCurrentTexture(effect.GetTexture());
    if (effect.Apply(*m_impl, *m_state)) {
        QueueVertices(m_impl->GetDrawCache(), type, vertices, indices);
    } else {
        effect.DrawCustom(*m_impl, type, vertices, indices);
    }
}

void TRenderer::FillRect(const TRect& rect, const TColor& color, const std::shared_ptr<TTexture>& target)
{
    // What waits may show the target as it is now.
    m_impl->GetDrawCache().Flush();
    if (!target) {
        FillCurrentTarget(rect, color);
    } else if (target->IsRenderTarget()) {
        FillRenderTarget(rect, color, target);
    } else {
        FillPixels(*target, rect, TColor32(color));
    }
}

void TRenderer::FillCurrentTarget(const TRect& rect, const TColor& color)
{
    const TRect& viewport = GetViewport();
    const TRect area = rect.Intersect(viewport.Intersect(GetTargetRect()).Unoffset(viewport.TopLeft()));
    if (area.IsEmpty()) {
        return;
    }
    if (IsDrawing()) {
        m_impl->FillRect(area, color);
    } else if (BeginDraw()) {
        m_impl->FillRect(area, color);
        EndDraw();
    }
}

void TRenderer::FillRenderTarget(const TRect& rect, const TColor& color,
                                 const std::shared_ptr<TTexture>& target)
{
    if (!BeginRenderTarget(target)) {
        WriteLog("Attempt to draw to a render target texture with FillRect, and BeginRenderTarget() failed");
        return;
    }
    FillCurrentTarget(rect, color);
    EndRenderTarget();
}

void TRenderer::ClearDepth(float depth)
{
    m_impl->ClearDepth(depth);
}

void TRenderer::PushClipRect(const TRect& rect)
{
    m_state->clipStack.push_back(rect);
    m_impl->SetScissorRect(m_state->clipStack.back());
}

void TRenderer::PopClipRect()
{
    if (m_state->clipStack.size() > 1) {
        m_state->clipStack.pop_back();
        m_impl->SetScissorRect(m_state->clipStack.back());
    }
}

TRect TRenderer::GetClipRect() const
{
    return m_state->clipStack.back();
}

void TRenderer::SetViewport(const TRect& rect)
{
    m_state->viewportStack.back() = rect;
    m_impl->SetViewport(rect);
}

void TRenderer::PushViewport(const TRect& rect)
{
    m_state->viewportStack.push_back(rect);
    m_impl->SetViewport(rect);
}

void TRenderer::PopViewport()
{
    if (m_state->viewportStack.size() > 1) {
        m_state->viewportStack.pop_back();
        m_impl->SetViewport(m_state->viewportStack.back());
    }
}

const TRect& TRenderer::GetViewport() const
{
    return m_impl->GetViewport();
}

void TRenderer::SetWorldMatrix(const TMat4& matrix)
{
    m_impl->SetWorldTransform(matrix);
}

void TRenderer::SetViewMatrix(const TMat4& matrix)
{
    m_impl->SetViewTransform(matrix);
}

void TRenderer::SetProjectionMatrix(const TMat4& matrix)
{
    m_impl->SetProjectionTransform(matrix);
}

void TRenderer::SetOrthoProjection(float nearDepth, float farDepth)
{
    m_impl->SetOrthoProjection(nearDepth, farDepth);
}

TMat4 TRenderer::GetWorldMatrix() const
{
    return m_impl->GetWorldTransform();
}

TMat4 TRenderer::GetViewMatrix() const
{
    return m_impl->GetViewTransform();
}

TMat4 TRenderer::GetProjectionMatrix() const
{
    return m_impl->GetProjectionTransform();
}

void TRenderer::ToggleDebugOverlay()
{
    m_state->overlay = m_state->overlay ? nullptr : std::make_unique<DebugOverlay>();
    m_impl->SetTextureTracker(m_state->overlay ? &m_state->overlay->GetTextureTracker() : nullptr);
}

std::uint64_t TRenderer::GetDrawCallCount() const
{
    return m_impl->GetDrawCallCount();
}

void TRenderer::OnSettingChanged(const TString& key, const TString& value)
{
    const TRect screen = m_impl->GetScreenRect();
    if (key == "initcache") {
        m_impl->GetDrawCache().Reserve();
    } else if (key == "width") {
        SetScreenSize(value.ToInt(), screen.Height());
    } else if (key == "height") {
        SetScreenSize(screen.Width(), value.ToInt());
    } else if (key == "failure") {
        ReportGraphicsFailure(value);
    }
}

TString TRenderer::GetSetting(const TString& key) const
{
    if (key != "gfxnull") {
        return {};
    }
    return !GetDevice() || TF50::GetSetting("shutdown") == "1" ? "1" : "0";
}

} // namespace TF50
