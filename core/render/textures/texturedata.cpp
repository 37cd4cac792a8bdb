#include "core/render/textures/texturedata.h"

#include "core/foundation/thread.h"
#include "core/platform/graphicsdevice.h"
#include "core/render/renderer.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace TF50 {
namespace {

constexpr std::uint8_t kOpaque = 255;

void MakeOpaque(const PixelView& pixels, const TRect& area)
{
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            pixels.At(x, y).SetAlpha(kOpaque);
        }
    }
}

} // namespace

TTextureData::TTextureData() = default;

TTextureData::~TTextureData()
{
    Unlock();
}

void TTextureData::SetPixels(Image image, const Usage& usage)
{
    const std::lock_guard guard(m_mutex);
    m_image = std::move(image);
    m_usage = usage;
    m_needsNewDeviceTexture = true;
    m_changedAreas.clear();
    OnChanged(Bounds());
}

std::optional<PixelView> TTextureData::Lock(LockMode mode)
{
    std::unique_lock guard(m_mutex);
    const bool writesToTarget = m_usage.renderTarget && mode != LockMode::ReadOnly;
    if (m_isLocked || m_image.pixels.empty() || writesToTarget || !RefreshImage()) {
        return std::nullopt;
    }
    m_isLocked = true;
    m_lockMode = mode;
    guard.release();
    return m_image.View();
}

void TTextureData::Unlock()
{
    const std::lock_guard guard(m_mutex);
    if (!m_isLocked) {
        return;
    }
    m_isLocked = false;
    if (m_lockMode != LockMode::ReadOnly) {
        OnChanged(Bounds());
    }
    m_mutex.unlock(); // The hold that Lock left behind.
}

TColor32 TTextureData::GetPixel(TPoint point)
{
    const std::lock_guard guard(m_mutex);
    return Bounds().Contains(point) && RefreshImage() ? m_image.View().At(point.x, point.y) : TColor32();
}

void TTextureData::CopyRect(TPoint position, const TRect& source, TTextureData& target)
{
    const std::scoped_lock guard(m_mutex, target.m_mutex);
    if (source.IsEmpty() || !RefreshImage()) {
        return;
    }
    const ConstPixelView from = m_image.View();
    const PixelView to = target.m_image.View();
    const std::size_t rowBytes = static_cast<std::size_t>(source.Width()) * sizeof(TColor32);

    // Within one texture, a copy downwards must not overwrite the rows that it has yet to read.
    const bool bottomUp = position.y > source.top;
    for (int step = 0; step < source.Height(); ++step) {
        const int row = bottomUp ? source.Height() - 1 - step : step;
        std::memmove(&to.At(position.x, position.y + row), &from.At(source.left, source.top + row), rowBytes);
    }
    target.OnChanged(TRect::FromSize(position, source.Width(), source.Height()));
}

void TTextureData::Clear()
{
    const std::lock_guard guard(m_mutex);
    std::ranges::fill(m_image.pixels, TColor32());
    OnChanged(Bounds());
}

void TTextureData::OnChanged(const TRect& area)
{
    if (!m_image.hasAlpha) {
        MakeOpaque(m_image.View(), area);
    }
    // Between the changed areas of a render target lie pixels that only the device has, so those stay apart.
    if (m_usage.renderTarget || m_changedAreas.empty()) {
        m_changedAreas.push_back(area);
    } else {
        m_changedAreas.front() = m_changedAreas.front().Union(area);
    }
    m_deviceIsStale = true;
}

void TTextureData::UpdateDevice(GraphicsDevice& device)
{
    const std::lock_guard guard(m_mutex);
    if (std::exchange(m_needsNewDeviceTexture, false)) {
        m_deviceTexture = m_usage.slow ? nullptr
                                       : device.CreateTexture({.width = m_image.width,
                                                               .height = m_image.height,
                                                               .hasAlpha = m_image.hasAlpha,
                                                               .mipmaps = m_usage.mipmaps,
                                                               .renderTarget = m_usage.renderTarget});
    }
    if (m_deviceTexture) {
        const ConstPixelView pixels = m_image.View();
        for (const TRect& area : m_changedAreas) {
            device.UploadTexture(*m_deviceTexture, {area.left, area.top, area.Width(), area.Height()},
                                 &pixels.At(area.left, area.top).value, pixels.pitch);
        }
    }
    m_changedAreas.clear();
    m_deviceIsStale = false;
}

/// Makes the image complete. That reads a render target back, which only the main thread can do.
bool TTextureData::RefreshImage()
{
    if (!m_usage.renderTarget) {
        return true;
    }
    GraphicsDevice* device = GetCurrentThreadSerial() == 0 ? TRenderer::Instance().GetDevice() : nullptr;
    const DeviceTexture* texture = device ? PrepareForDevice(*device) : nullptr;
    if (texture) {
        device->ReadTexture(*texture, &m_image.pixels.front().value, m_image.width);
    }
    return texture != nullptr;
}

} // namespace TF50
