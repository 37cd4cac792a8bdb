#pragma once

#include "core/platform/display.h"
#include "core/platform/input.h"

#include <vector>

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_MouseButtonEvent;
struct SDL_WindowEvent;

namespace TF50 {

/// Turns SDL's events into the engine's, and remembers the pointer and the focus between them.
class InputTranslator {
public:
    /// The game is stretched over the window, so positions scale by the ratio of the two.
    void SetSizes(PixelSize window, PixelSize game);
    void Translate(const SDL_Event& event);
    std::vector<InputEvent> TakeEvents();

private:
    void OnWindowEvent(const SDL_WindowEvent& event);
    void OnFocusChange(bool hasFocus);
    void OnKey(const SDL_KeyboardEvent& event);
    void OnText(const char* text);
    void OnMouseButton(const SDL_MouseButtonEvent& event);
    void OnMouseMove(int windowX, int windowY);
    void SetPointer(int windowX, int windowY);
    void Emit(EventType type, int parameter = 0);

    std::vector<InputEvent> m_events;
    PixelSize m_windowSize;
    PixelSize m_gameSize;
    int m_pointerX = 0;
    int m_pointerY = 0;
    int m_modifiers = 0;
    /// Starts out true: without a window manager the focus is never announced.
    bool m_hasFocus = true;
};

} // namespace TF50
