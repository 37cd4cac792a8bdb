#include "core/platform/inputtranslator.h"

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

namespace TF50 {
namespace {

/// The position of events that have none.
constexpr int kNowhere = -10000;

constexpr std::pair<SDL_Keycode, int> kNamedKeys[] = {
    {SDLK_KP_ENTER, Key::kEnter}, {SDLK_UP, Key::kUp},         {SDLK_DOWN, Key::kDown},
    {SDLK_LEFT, Key::kLeft},      {SDLK_RIGHT, Key::kRight},   {SDLK_HOME, Key::kHome},
    {SDLK_END, Key::kEnd},        {SDLK_PAGEUP, Key::kPageUp}, {SDLK_PAGEDOWN, Key::kPageDown},
    {SDLK_INSERT, Key::kInsert},  {SDLK_PAUSE, Key::kPause},
};

std::optional<int> ToKeyCode(SDL_Keycode key)
{
    if (key > SDLK_UNKNOWN && key <= SDLK_DELETE) {
        return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return Key::kF1 + (key - SDLK_F1);
    }
    for (const auto& [sdlKey, code] : kNamedKeys) {
        if (key == sdlKey) {
            return code;
        }
    }
    return std::nullopt;
}

int ToModifiers(int sdlModifiers)
{
    return ((sdlModifiers & KMOD_SHIFT) != 0 ? Modifier::kShift : 0) |
           ((sdlModifiers & KMOD_CTRL) != 0 ? Modifier::kCtrl : 0) |
           ((sdlModifiers & KMOD_ALT) != 0 ? Modifier::kAlt : 0);
}

int ToGamePixels(int position, int windowLength, int gameLength)
{
    if (windowLength <= 0 || gameLength <= 0) {
        return position;
    }
    // Rounding down keeps a drag just left of or above the window outside the game.
    return static_cast<int>(std::floor(static_cast<double>(position) * gameLength / windowLength));
}

} // namespace

void InputTranslator::SetSizes(PixelSize window, PixelSize game)
{
    m_windowSize = window;
    m_gameSize = game;
}

void InputTranslator::Translate(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        Emit(EventType::Close);
        break;
    case SDL_WINDOWEVENT:
        OnWindowEvent(event.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        OnKey(event.key);
        break;
    case SDL_TEXTINPUT:
        OnText(event.text.text);
        break;
    case SDL_MOUSEMOTION:
        OnMouseMove(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        OnMouseButton(event.button);
        break;
    case SDL_MOUSEWHEEL:
        if (event.wheel.y != 0) {
            const MouseButton wheel = event.wheel.y > 0 ? MouseButton::WheelUp : MouseButton::WheelDown;
            Emit(EventType::MouseButton, static_cast<int>(wheel));
        }
        break;
    default:
        break;
    }
}

std::vector<InputEvent> InputTranslator::TakeEvents()
{
    return std::exchange(m_events, {});
}

void InputTranslator::OnWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        OnFocusChange(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    case SDL_WINDOWEVENT_LEAVE:
        Emit(EventType::MouseLeave);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        Emit(EventType::Redraw);
        break;
    default:
        break;
    }
}

void InputTranslator::OnFocusChange(bool hasFocus)
{
    if (std::exchange(m_hasFocus, hasFocus) != hasFocus) {
        m_events.push_back({EventType::Activate, hasFocus ? 1 : 0, kNowhere, kNowhere, 0});
    }
}

void InputTranslator::OnKey(const SDL_KeyboardEvent& event)
{
    m_modifiers = ToModifiers(event.keysym.mod);
    // Holding Alt+Enter or Pause down must not flip the screen mode or the pause over and over.
    const std::optional<int> code = ToKeyCode(event.keysym.sym);
    const bool repeatsShortcut =
        event.repeat != 0 && ((m_modifiers & Modifier::kAlt) != 0 || code == Key::kPause);
    if (code && !repeatsShortcut) {
        Emit(event.type == SDL_KEYDOWN ? EventType::KeyDown : EventType::KeyUp, *code);
    }
}

void InputTranslator::OnText(const char* text)
{
    char* const converted = SDL_iconv_string("UTF-32LE", "UTF-8", text, std::strlen(text) + 1);
    const std::unique_ptr<Uint32[], decltype(&SDL_free)> codePoints(reinterpret_cast<Uint32*>(converted),
                                                                    &SDL_free);
    for (size_t index = 0; codePoints && codePoints[index] != 0; ++index) {
        Emit(EventType::Char, static_cast<int>(SDL_SwapLE32(codePoints[index])));
    }
}

void InputTranslator::OnMouseButton(const SDL_MouseButtonEvent& event)
{
    SetPointer(event.x, event.y);
    const bool pressed = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button == SDL_BUTTON_LEFT) {
        Emit(pressed ? EventType::MouseDown : EventType::MouseUp);
    } else if (pressed && event.button == SDL_BUTTON_RIGHT) {
        Emit(EventType::MouseButton, static_cast<int>(MouseButton::Right));
    } else if (pressed && event.button == SDL_BUTTON_MIDDLE) {
        Emit(EventType::MouseButton, static_cast<int>(MouseButton::Middle));
    }
}

void InputTranslator::OnMouseMove(int windowX, int windowY)
{
    SetPointer(windowX, windowY);
    // A fast mouse reports many times per frame, and each report costs a walk over the scene.
    if (!m_events.empty() && m_events.back().type == EventType::MouseMove) {
        m_events.pop_back();
    }
    Emit(EventType::MouseMove);
}

void InputTranslator::SetPointer(int windowX, int windowY)
{
    m_pointerX = ToGamePixels(windowX, m_windowSize.width, m_gameSize.width);
    m_pointerY = ToGamePixels(windowY, m_windowSize.height, m_gameSize.height);
}

void InputTranslator::Emit(EventType type, int parameter)
{
    m_events.push_back({type, parameter, m_pointerX, m_pointerY, m_modifiers});
}

} // namespace TF50
