#pragma once

#include "core/foundation/rect.h"
#include "core/render/images/image.h"
#include "core/render/textures/texture.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace TF50 {

class DeviceTexture;
class GraphicsDevice;

/// The pixels of one texture: an image in memory, which any thread may read and change, and its copy on the
/// graphics device, which catches up when the main thread next needs it. For a render target it is the
/// device's copy that is complete; the image holds what is on its way there or back.
class TTextureData {
public:
    struct Usage {
        bool mipmaps = false;
        bool slow = false;
        bool renderTarget = false;
    };

    TTextureData();
    ~TTextureData();

    /// Takes the image as the whole content. An image without alpha is, and stays, opaque.
    void SetPixels(Image image, const Usage& usage);

    int GetWidth() const { return m_image.width; }
    int GetHeight() const { return m_image.height; }
    bool HasAlpha() const { return m_image.hasAlpha; }
    const Usage& GetUsage() const { return m_usage; }

    /// Opens the image and keeps other threads out until `Unlock`. Fails when this thread has it open
    /// already.
    std::optional<PixelView> Lock(LockMode mode);
    void Unlock();
    bool IsLocked() const { return m_isLocked; }

    /// The pixel at a point, or transparent black outside the image.
    TColor32 GetPixel(TPoint point);

    /// Copies a rectangle so that its top left lands on `position`. It must lie inside both images.
    void CopyRect(TPoint position, const TRect& source, TTextureData& target);

    void Clear();

    /// Whether the device's copy is behind the image, or yet to be made.
    bool IsDeviceStale() const { return m_deviceIsStale; }

    /// The device's copy, made or brought up to date; null when there can be none. For the main thread.
    DeviceTexture* PrepareForDevice(GraphicsDevice& device)
    {
        if (m_deviceIsStale) {
            UpdateDevice(device);
        }
        return m_deviceTexture.get();
    }

private:
    TRect Bounds() const { return {0, 0, m_image.width, m_image.height}; }
    void OnChanged(const TRect& area);
    void UpdateDevice(GraphicsDevice& device);
    bool RefreshImage();

    std::recursive_mutex m_mutex;
    Image m_image;
    Usage m_usage;
    std::atomic<bool> m_isLocked = false;
    LockMode m_lockMode = LockMode::ReadOnly;

    std::unique_ptr<DeviceTexture> m_deviceTexture;
    std::atomic<bool> m_deviceIsStale = false;
    bool m_needsNewDeviceTexture = false;
    std::vector<TRect> m_changedAreas;
};

} // namespace TF50
