#pragma once

#include "core/platform/drawstate.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace TF50 {

struct TextureDescription {
    int width = 0;
    int height = 0;
    bool hasAlpha = true; ///< Without it the texture samples, and reads back, as opaque.
    bool mipmaps = false;
    bool renderTarget = false;
};

/// A texture in the graphics device's memory. It may be destroyed on any thread, and may outlive its device.
class DeviceTexture {
public:
    virtual ~DeviceTexture() = default;
    DeviceTexture(const DeviceTexture&) = delete;
    DeviceTexture& operator=(const DeviceTexture&) = delete;

    const TextureDescription& Description() const { return m_description; }

    /// Changes whenever the pixels may have changed: on an upload and on every draw into the texture. No
    /// two textures ever have the same version, so a texture that takes the place of another differs too.
    std::uint64_t Version() const { return m_version; }

protected:
    explicit DeviceTexture(const TextureDescription& description) : m_description(description) {}

    void MarkChanged() { m_version = NextVersion(); }

private:
    static std::uint64_t NextVersion()
    {
        static std::atomic<std::uint64_t> last = 0;
        return ++last;
    }

    TextureDescription m_description;
    std::uint64_t m_version = NextVersion();
};

/// The graphics hardware as the engine sees it; for the main thread only. Pixels are 32-bit words (bytes
/// blue, green, red, alpha) with row 0 on top, and a pitch counts pixels. The screen is an off-screen
/// target of the game's size, which `Present` stretches over the window.
class GraphicsDevice {
public:
    /// Makes the device over the calling thread's OpenGL context, which must outlive it. On failure the
    /// result is null and `error` says why.
    static std::unique_ptr<GraphicsDevice> Create(std::string& error);

    virtual ~GraphicsDevice() = default;

    /// Null when the size cannot be had. A render target starts as transparent black; any other texture
    /// holds nothing definite until it is uploaded.
    virtual std::unique_ptr<DeviceTexture> CreateTexture(const TextureDescription& description) = 0;

    /// Replaces `area`, which must lie inside the texture. `pixels` points at the area's first pixel.
    virtual void UploadTexture(DeviceTexture& texture, const DeviceRect& area, const std::uint32_t* pixels,
                               int pitch) = 0;

    /// Reads the whole texture back. This waits for the hardware, so it is no part of an ordinary frame.
    virtual void ReadTexture(const DeviceTexture& texture, std::uint32_t* pixels, int pitch) = 0;

    /// Makes a black screen of that size, unless it has that size already.
    virtual void SetScreenSize(int width, int height) = 0;

    /// Null until a size has been set.
    virtual const DeviceTexture* Screen() const = 0;

    /// Directs drawing into a render target, which must live while it is set, or with null to the screen.
    virtual void SetTarget(DeviceTexture* target) = 0;

    /// Directs the draws and fills that follow, until the next `SetTarget`, straight at the window's back
    /// buffer, where they show as they would on the screen once it is presented; the window is first
    /// cleared to black. The window has no depth. False, changing nothing, unless the window has the
    /// screen's size.
    virtual bool TargetWindow(int windowWidth, int windowHeight) = 0;

    /// Sets the depth of every pixel of the current target.
    virtual void ClearDepth(float depth) = 0;

    /// Sets every pixel of `area` in the current target to the colour (red, green, blue, alpha), with no
    /// blending.
    virtual void Fill(const DeviceRect& area, const DeviceVector& color) = 0;

    virtual void Draw(const DrawState& state, const Geometry& geometry) = 0;

    /// Builds what `Present` needs, unless it is built already. A frame that calls this before it waits for
    /// its images to load has the work done meanwhile.
    virtual void PreparePresent() = 0;

    /// Stretches the screen over the window's back buffer, which the window then shows, but changes only
    /// the `areas` of it, in pixels of the window with row 0 on top.
    virtual void Present(int windowWidth, int windowHeight, std::span<const DeviceRect> areas) = 0;

    /// The first failure since the last call, or an empty text.
    virtual std::string TakeError() = 0;
};

} // namespace TF50
