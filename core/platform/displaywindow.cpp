#include "core/platform/displaywindow.h"

#include "core/platform/inputtranslator.h"
#include "core/platform/opengl/backbuffer.h"
#include "core/platform/system.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <string_view>

namespace TF50 {
namespace {

constexpr PixelSize kInitialSize{1024, 768};
constexpr int kOpenGlMajor = 3;
constexpr int kOpenGlMinor = 3;
constexpr int kBitsPerPixel = 32;
/// The swaps of a new size of the window after which the back buffer surely has that size.
constexpr int kSwapsOfANewSize = 2;
/// How long the window must have kept still after a change of mode, a resize or an uncovering before a
/// picture shown in it can be trusted to stay where it was drawn.
constexpr std::chrono::milliseconds kSettleTime{250};

template <auto Free>
struct SdlDeleter {
    void operator()(auto* object) const { Free(object); }
};

template <class Object, auto Free>
using SdlHandle = std::unique_ptr<Object, SdlDeleter<Free>>;

/// Keeps SDL's video subsystem up.
class VideoSystem {
public:
    VideoSystem()
    {
        // Progress is saved as it is made, so Ctrl+C may simply end the process, even a stuck one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // The click that brings the window forward is the player's click, on Resume as anywhere else.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        m_started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }

    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;

    ~VideoSystem()
    {
        if (m_started) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }

    bool IsStarted() const { return m_started; }

private:
    bool m_started = false;
};

SDL_SystemCursor ToSdlCursor(SystemCursor cursor)
{
    switch (cursor) {
    case SystemCursor::Arrow:
        break;
    // SDL has neither shape; both mark something to click on, as the hand does.
    case SystemCursor::Help:
    case SystemCursor::UpArrow:
    case SystemCursor::Hand:
        return SDL_SYSTEM_CURSOR_HAND;
    case SystemCursor::Wait:
        return SDL_SYSTEM_CURSOR_WAIT;
    case SystemCursor::SizeNS:
        return SDL_SYSTEM_CURSOR_SIZENS;
    case SystemCursor::SizeWE:
        return SDL_SYSTEM_CURSOR_SIZEWE;
    case SystemCursor::SizeNESW:
        return SDL_SYSTEM_CURSOR_SIZENESW;
    case SystemCursor::SizeNWSE:
        return SDL_SYSTEM_CURSOR_SIZENWSE;
    case SystemCursor::Cross:
        return SDL_SYSTEM_CURSOR_CROSSHAIR;
    }
    return SDL_SYSTEM_CURSOR_ARROW;
}

PixelSize GetWindowSize(SDL_Window* window)
{
    PixelSize size;
    SDL_GetWindowSize(window, &size.width, &size.height);
    return size;
}

bool CoverDisplay(SDL_Window* window)
{
    // Where no window manager acts on the request for full screen, the size alone has to do.
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) == 0) {
        SDL_SetWindowSize(window, display.w, display.h);
        SDL_SetWindowPosition(window, display.x, display.y);
    }
    return SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
}

bool CentreOnDisplay(SDL_Window* window, PixelSize size)
{
    if (SDL_SetWindowFullscreen(window, 0) != 0) {
        return false;
    }
    const auto centre =
        static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(SDL_GetWindowDisplayIndex(window), 0)));
    SDL_SetWindowSize(window, size.width, size.height);
    SDL_SetWindowPosition(window, centre, centre);
    return true;
}

} // namespace

struct DisplayWindow::Native {
    VideoSystem video;
    SdlHandle<SDL_Window, SDL_DestroyWindow> window;
    SdlHandle<void, SDL_GL_DeleteContext> context;
    SdlHandle<SDL_Cursor, SDL_FreeCursor> cursor;
    InputTranslator input;

    bool OpenWindow()
    {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kOpenGlMajor);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kOpenGlMinor);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        // The window only ever receives a finished picture.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        window.reset(SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kInitialSize.width,
                                      kInitialSize.height,
                                      SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI));
        if (window) {
            context.reset(SDL_GL_CreateContext(window.get()));
        }
        return context != nullptr;
    }

    bool AdoptCursor(SDL_Cursor* created)
    {
        if (created == nullptr) {
            return false;
        }
        SDL_SetCursor(created);
        cursor.reset(created);
        return true;
    }
};

std::unique_ptr<DisplayWindow> DisplayWindow::Create(std::string& error)
{
    auto native = std::make_unique<Native>();
    if (!native->video.IsStarted()) {
        error = std::string("No display is available: ") + SDL_GetError();
        return nullptr;
    }
    // Finding no display, SDL settles for drawing off-screen, which would leave the player waiting for a
    // window.
    if (IsOffscreen() && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
        error = "No display is available: start the game from an X11 or Wayland desktop.";
        return nullptr;
    }
    if (!native->OpenWindow()) {
        error = std::string("OpenGL 3.3 is not available: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_SetSwapInterval(1);
    return std::make_unique<DisplayWindow>(std::move(native));
}

DisplayWindow::DisplayWindow(std::unique_ptr<Native> native) : m_native(std::move(native)) {}

DisplayWindow::~DisplayWindow() = default;

bool DisplayWindow::SetMode(PixelSize gameSize, bool fullScreen)
{
    SDL_Window* const window = m_native->window.get();
    if (gameSize.width <= 0 || gameSize.height <= 0) {
        return false;
    }
    // Off-screen there is no desktop to cover.
    if (!(fullScreen && !IsOffscreen() ? CoverDisplay(window) : CentreOnDisplay(window, gameSize))) {
        return false;
    }
    SDL_ShowWindow(window);
    m_gameSize = gameSize;
    Unsettle();
    return true;
}

void DisplayWindow::SetTitle(const std::string& title)
{
    SDL_SetWindowTitle(m_native->window.get(), title.c_str());
}

bool DisplayWindow::SetIcon(std::span<const uint32_t> pixels, PixelSize size)
{
    if (size.width <= 0 || size.height <= 0 || std::ssize(pixels) < int64_t{size.width} * size.height) {
        return false;
    }
    // SDL only reads the pixels, and the window keeps a copy.
    const SdlHandle<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(pixels.data()), size.width, size.height, kBitsPerPixel,
        size.width * static_cast<int>(sizeof(uint32_t)), SDL_PIXELFORMAT_ARGB8888));
    if (surface) {
        SDL_SetWindowIcon(m_native->window.get(), surface.get());
    }
    return surface != nullptr;
}

void DisplayWindow::Raise()
{
    if (IsMinimized()) {
        SDL_RestoreWindow(m_native->window.get());
    }
    SDL_RaiseWindow(m_native->window.get());
}

PixelSize DisplayWindow::GetDrawableSize() const
{
    PixelSize size;
    SDL_GL_GetDrawableSize(m_native->window.get(), &size.width, &size.height);
    return size;
}

bool DisplayWindow::SwapBuffers()
{
    SDL_GL_SwapWindow(m_native->window.get());
    const PixelSize size = GetDrawableSize();
    m_swapsAtSize = m_swappedSize == size ? m_swapsAtSize + 1 : 1;
    m_swappedSize = size;
    m_mustSwap = false;
    // The window manager may reshape the window in several steps after a change, and the driver's back
    // buffer follows the window a frame or more late: a picture swapped meanwhile can land offset or cut
    // off, and nothing tells when. So it is swapped whole again until the window has kept still.
    return IsSettling() || (m_swapsAtSize < kSwapsOfANewSize && ShowsAreasHere());
}

void DisplayWindow::Unsettle()
{
    m_settledAt = std::chrono::steady_clock::now() + kSettleTime;
}

bool DisplayWindow::IsSettling() const
{
    return std::chrono::steady_clock::now() < m_settledAt;
}

bool DisplayWindow::CanShowArea()
{
    // Some drivers, software drawing among them, give the back buffer the window's new size only after a
    // swap. A copy made before the new size has been swapped twice shows a picture of the old size, or
    // reaches past the end of the buffer, which ends the program.
    if (m_mustSwap || IsSettling() || m_swappedSize != GetDrawableSize() ||
        m_swapsAtSize < kSwapsOfANewSize) {
        return false;
    }
    return ShowsAreasHere();
}

bool DisplayWindow::ShowsAreasHere()
{
    if (!m_showsAreas) {
        // Only X11 windows are drawn through GLX; elsewhere SDL's contexts are EGL's.
        const char* const driver = SDL_GetCurrentVideoDriver();
        m_showsAreas = driver && std::string_view(driver) == "x11" && CanShowBackBufferArea();
    }
    return *m_showsAreas;
}

void DisplayWindow::ShowArea(const DeviceRect& area)
{
    const int height = GetDrawableSize().height;
    ShowBackBufferArea({area.x, height - area.y - area.height, area.width, area.height});
}

std::vector<InputEvent> DisplayWindow::PollEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            SDL_ResetHint(SDL_HINT_MOUSE_AUTO_CAPTURE);
        }
        // The window's size may have changed on the display before it does here.
        if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                              event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
            m_mustSwap = true;
            Unsettle();
        }
        m_native->input.SetSizes(GetWindowSize(m_native->window.get()), m_gameSize);
        m_native->input.Translate(event);
    }
    return m_native->input.TakeEvents();
}

bool DisplayWindow::IsMinimized() const
{
    return (SDL_GetWindowFlags(m_native->window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void DisplayWindow::WarpPointer(int x, int y)
{
    if (m_gameSize == PixelSize{}) {
        return;
    }
    const PixelSize size = GetWindowSize(m_native->window.get());
    SDL_WarpMouseInWindow(m_native->window.get(), x * size.width / m_gameSize.width,
                          y * size.height / m_gameSize.height);
}

void DisplayWindow::ReleasePointer()
{
    // A capture that SDL began by itself ends only when that habit is off. The next press brings it back.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
}

bool DisplayWindow::SetImageCursor(std::span<const uint32_t> pixels, PixelSize size, int hotX, int hotY)
{
    if (size.width <= 0 || size.height <= 0 || std::ssize(pixels) < int64_t{size.width} * size.height) {
        return false;
    }
    if (IsOffscreen()) {
        return true;
    }
    // SDL only reads the pixels, and the cursor keeps a copy.
    const SdlHandle<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(pixels.data()), size.width, size.height, kBitsPerPixel,
        size.width * static_cast<int>(sizeof(uint32_t)), SDL_PIXELFORMAT_ARGB8888));
    return surface &&
           m_native->AdoptCursor(SDL_CreateColorCursor(surface.get(), std::clamp(hotX, 0, size.width - 1),
                                                       std::clamp(hotY, 0, size.height - 1)));
}

void DisplayWindow::SetSystemCursor(SystemCursor cursor)
{
    m_native->AdoptCursor(SDL_CreateSystemCursor(ToSdlCursor(cursor)));
}

void DisplayWindow::ShowCursor(bool visible)
{
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

} // namespace TF50
