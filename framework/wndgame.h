#pragma once

#include "core/script/windows/window.h"
#include "framework/object.h"

#include <memory>

namespace ZKT::Core {

/// The engine window that the game lives in: it updates the game object at a fixed rate, draws it, and hands
/// it the left mouse button, the pointer and the keyboard. Scripts open it as `WndGame{ name = "mainwindow"
/// }`.
class WndGame : public TWindow {
    TF50_CLASS(WndGame, TWindow);

public:
    /// The time from one update of the game to the next.
    static constexpr uint32_t kUpdateMs = 16;

    /// The creator for `TWindowManager::RegisterWindowType`.
    static std::shared_ptr<TWindow> Create();
    /// The main window of the top modal layer, or null.
    static WndGame* Find();

    /// Takes the configured size; in full screen, what the side bars leave of it.
    void ApplyWindowSize();

    void PostChildrenInit(const TWindowStyle& style) override;
    void Draw() override;
    bool OnAnimate() override;
    bool OnMouseDown(const TPoint& point) override;
    bool OnMouseUp(const TPoint& point) override;
    bool OnMouseMove(const TPoint& point) override;
    bool OnMouseLeave() override;
    bool OnMouseCancel() override;
    bool OnChar(const TString& text) override;
    bool OnKeyDown(int key, int modifiers) override;
    bool OnKeyUp(int key) override;
};

} // namespace ZKT::Core
