#include "framework/display/stage.h"

#include "core/platform/input.h"
#include "framework/display/widgets/simplebutton.h"

#include <algorithm>
#include <utility>

namespace ZKT::Core {
namespace {

TVec2 g_lastMousePosition;

} // namespace

Stage::Stage(BaseGameState* owner) : m_owner(owner)
{
    GetDrawInfo().blendMode = BlendMode::Normal;
}

TVec2 Stage::GetLastMousePosition()
{
    return g_lastMousePosition;
}

void Stage::SetFocus(InteractiveObject* object)
{
    if (m_focus == object) {
        return;
    }
    const ObjectRef self(this);
    const ObjectRef previous = m_focus;
    const ObjectRef next(object);
    if (previous) {
        previous->OnFocusLost(object);
    }
    if (!self) {
        return;
    }
    m_focus = next;
    if (next) {
        next->OnFocusGained(previous.Get());
    }
}

InteractiveObject* Stage::GetFocus() const
{
    return m_focus.Get();
}

void Stage::SetDefaultButton(SimpleButton* button)
{
    if (!button || button->GetStage() == this) {
        m_defaultButton = button;
    }
}

SimpleButton* Stage::GetDefaultButton() const
{
    return m_defaultButton.Get();
}

void Stage::SetCancelButton(SimpleButton* button)
{
    if (!button || button->GetStage() == this) {
        m_cancelButton = button;
    }
}

SimpleButton* Stage::GetCancelButton() const
{
    return m_cancelButton.Get();
}

void Stage::AddCapture(InteractiveObject& object)
{
    const ObjectRef capture(object);
    if (std::ranges::find(m_captures, capture) == m_captures.end()) {
        m_captures.push_back(capture);
    }
}

void Stage::RemoveCapture(const InteractiveObject& object)
{
    std::erase(m_captures, &object);
}

void Stage::Forget(const DisplayObject& object)
{
    std::erase(m_captures, &object);
    if (m_defaultButton == &object) {
        m_defaultButton.Reset();
    }
    if (m_cancelButton == &object) {
        m_cancelButton.Reset();
    }
    if (m_focus == &object) {
        SetFocus(nullptr);
    }
}

bool Stage::DispatchMouseUp(const TPoint& point)
{
    if (!IsMouseCaptured()) {
        return DisplayObjectContainer::DispatchMouseUp(point);
    }
    const ObjectRef self(this);
    const bool consumed = DispatchToCaptures(&InteractiveObject::DispatchMouseUp, point);
    if (self) {
        DropDeafCaptures();
    }
    return consumed;
}

bool Stage::DispatchMouseDown(const TPoint& point)
{
    return IsMouseCaptured() ? DispatchToCaptures(&InteractiveObject::DispatchMouseDown, point)
                             : DisplayObjectContainer::DispatchMouseDown(point);
}

bool Stage::DispatchMouseMove(const TPoint& point)
{
    g_lastMousePosition = ToVec2(point);
    return IsMouseCaptured() ? DispatchToCaptures(&InteractiveObject::DispatchMouseMove, point)
                             : DisplayObjectContainer::DispatchMouseMove(point);
}

bool Stage::DispatchMouseOther(const TPoint& point)
{
    return IsMouseCaptured() ? DispatchToCaptures(&InteractiveObject::DispatchMouseOther, point)
                             : DisplayObjectContainer::DispatchMouseOther(point);
}

void Stage::DispatchMouseCancel()
{
    const ObjectRef self(this);
    DisplayObjectContainer::DispatchMouseCancel();
    if (!self) {
        return;
    }
    if (const DisplayObjectContainer* const dragged = GetDraggedContainer();
        dragged && dragged->GetStage() == this) {
        CancelDrag();
    }
    for (const auto& capture : std::exchange(m_captures, {})) {
        if (capture) {
            capture->OnCaptureLost();
        }
    }
}

bool Stage::OnKeyUp(int key)
{
    if (key == Key::kEscape && m_cancelButton) {
        m_cancelButton->Click();
        return true;
    }
    if (key == Key::kEnter && m_defaultButton) {
        m_defaultButton->Click();
        return true;
    }
    return m_focus && m_focus->OnKeyUp(key);
}

bool Stage::OnKeyDown(int key, int modifiers)
{
    return m_focus && m_focus->OnKeyDown(key, modifiers);
}

bool Stage::OnChar(const TString& text)
{
    return m_focus && m_focus->OnChar(text);
}

bool Stage::IsMouseCaptured()
{
    std::erase_if(m_captures, [](const auto& capture) { return !capture; });
    return !m_captures.empty();
}

bool Stage::DispatchToCaptures(MouseOperation dispatch, const TPoint& point)
{
    // A handler may change the captures, or destroy the stage.
    const auto captures = m_captures;
    return std::ranges::any_of(captures,
                               [&](const auto& capture) { return capture && (*capture.*dispatch)(point); });
}

/// A hidden or disabled object does not hear the release, and would keep the mouse for good.
void Stage::DropDeafCaptures()
{
    const auto isListening = [](const auto& capture) { return capture && capture->TakesInput(); };
    const auto firstDeaf = std::stable_partition(m_captures.begin(), m_captures.end(), isListening);
    const std::vector deaf(firstDeaf, m_captures.end());
    m_captures.erase(firstDeaf, m_captures.end());
    for (const auto& capture : deaf) {
        if (capture) {
            capture->OnCaptureLost();
        }
    }
}

} // namespace ZKT::Core
