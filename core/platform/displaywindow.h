#pragma once

#include "core/platform/display.h"
#include "core/platform/drawstate.h"
#include "core/platform/input.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace TF50 {

/// The program's one window, with its OpenGL 3.3 core context, its input and its cursor.
///
/// The context is current on the creating thread from `Create` until destruction and survives every change of
/// mode. The window stays hidden until its first mode is set. Main thread only.
class DisplayWindow {
    struct Native;

public:
    /// Null, with the reason in `error`, when there is no usable display or OpenGL.
    static std::unique_ptr<DisplayWindow> Create(std::string& error);
    explicit DisplayWindow(std::unique_ptr<Native> native);
    ~DisplayWindow();

    /// Shows the window at the game's size, or covering the desktop with the game stretched over it.
    bool SetMode(PixelSize gameSize, bool fullScreen);
    void SetTitle(const std::string& title);
    /// The picture that the desktop shows for the window. `pixels` are as for `SetImageCursor`.
    bool SetIcon(std::span<const uint32_t> pixels, PixelSize size);
    /// Brings the window in front of all others.
    void Raise();

    /// The size of the default framebuffer, which a finished frame is stretched over.
    PixelSize GetDrawableSize() const;
    /// Shows what was drawn into the default framebuffer, at the display's next refresh where the driver can.
    /// The framebuffer's pixels are undefined afterwards. True when the picture must be drawn and swapped
    /// again: the window has a new size, which the back buffer may not have had yet, or has not kept still
    /// since it changed or was uncovered.
    bool SwapBuffers();
    /// Whether `ShowArea` can be used: not before `SwapBuffers` has shown the window's present size twice,
    /// nor once the window has been uncovered or resized until the next `SwapBuffers`.
    bool CanShowArea();
    /// Shows that area of the default framebuffer, in pixels with row 0 on top, and keeps all the
    /// framebuffer's pixels as they are.
    void ShowArea(const DeviceRect& area);

    /// Takes everything that happened since the last call.
    std::vector<InputEvent> PollEvents();
    bool IsMinimized() const;
    /// Moves the pointer to a point given in game pixels.
    void WarpPointer(int x, int y);
    /// Lets go of the pointer, which the window holds on to for as long as a button is down.
    void ReleasePointer();

    /// `pixels` are rows from the top, without padding, each pixel 0xAARRGGBB with straight alpha.
    bool SetImageCursor(std::span<const uint32_t> pixels, PixelSize size, int hotX, int hotY);
    void SetSystemCursor(SystemCursor cursor);
    void ShowCursor(bool visible);

private:
    /// Whether this driver can show part of the back buffer; known after the first question.
    bool ShowsAreasHere();
    /// Starts the wait for the window to keep still again.
    void Unsettle();
    bool IsSettling() const;

    std::unique_ptr<Native> m_native;
    PixelSize m_gameSize;
    /// The drawable's size at the last `SwapBuffers`, and how many swaps in a row it has had.
    std::optional<PixelSize> m_swappedSize;
    int m_swapsAtSize = 0;
    bool m_mustSwap = false;
    std::optional<bool> m_showsAreas;
    std::chrono::steady_clock::time_point m_settledAt;
};

} // namespace TF50
