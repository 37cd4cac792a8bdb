#pragma once

#include "core/script/windows/message.h"
#include "core/script/windows/screen.h"
#include "core/script/windows/windowscript.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace TF50 {

class TMouseRouter;
struct TEvent;

/// Owns the window tree with its stack of modal layers, and the window-system script. It routes input and
/// messages to them, and updates and draws them once a frame. One exists at a time.
class TWindowManager {
public:
    using WindowCreator = std::function<std::shared_ptr<TWindow>()>;

    /// Null before start-up and after shutdown.
    static TWindowManager* Instance();

    /// Starts with the script and an empty screen.
    TWindowManager();
    TWindowManager(const TWindowManager&) = delete;
    TWindowManager& operator=(const TWindowManager&) = delete;
    ~TWindowManager();

    TWindowScript* GetScript() const { return m_script.get(); }

    /// Lets scripts make windows of a type: `Name{ name = "a", ... }` gives a function that builds one.
    void RegisterWindowType(const TString& typeName, WindowCreator creator);
    /// Null for an unknown type.
    std::shared_ptr<TWindow> CreateWindow(const TString& typeName) const;

    /// Replaces the whole tree; the screen becomes the only modal layer.
    void SetRootWindow(std::shared_ptr<TScreen> screen);
    /// The root of the tree. Null only after CloseAll, like the top layer.
    TScreen* GetMainWindow() const { return m_root.get(); }
    TModalWindow* GetTopModal() const;
    /// Lays a layer over the whole screen.
    void PushModal(std::shared_ptr<TModalWindow> layer);
    /// Closes the top layer, unless that is the screen.
    void PopModal();
    /// Hides the window now and takes it out of the tree at the end of the update.
    void CloseWindow(TWindow& window);
    void CloseAll();

    /// Gives the keyboard focus to a window, or to none. True when it changed.
    bool SetFocus(TWindow* window);
    TWindow* GetFocus() const { return m_focus.lock().get(); }

    /// Queues a message for the next update.
    void PostMessage(TMessage message);

    /// Routes a mouse event to the windows of the top layer, and a key to the focus window.
    void HandleEvent(const TEvent& event);
    /// Runs the engine's tasks, the script, the top layer's animations, and the message and close queues.
    void Update(float elapsedSeconds);
    /// Runs the draw-phase tasks, then draws one frame.
    void Draw();
    /// The first half of Draw, for a frame whose picture nobody needs.
    void RunDrawTasks();
    /// Has the function draw over all windows, for as long as its owner keeps it. It replaces any other.
    void SetOverlay(std::weak_ptr<std::function<void()>> draw) { m_overlay = std::move(draw); }

    /// Notes that what is on the screen is out of date. Drawing clears it.
    void Invalidate() { m_redrawNeeded = true; }

    /// Makes the modal layers as large as the display mode.
    void FitToDisplay();

private:
    void RouteKey(const TEvent& event);
    void ActivateTopModal();
    void DeliverMessages();
    void Deliver(const TMessage& message);
    void RemoveClosedWindows();

    std::unique_ptr<TWindowScript> m_script;
    std::unique_ptr<TMouseRouter> m_mouse;
    std::map<TString, WindowCreator> m_creators;
    std::shared_ptr<TScreen> m_root;
    std::vector<std::shared_ptr<TModalWindow>> m_modals;
    std::weak_ptr<TWindow> m_focus;
    std::deque<TMessage> m_messages;
    std::vector<std::weak_ptr<TWindow>> m_closing;
    std::weak_ptr<std::function<void()>> m_overlay;
    bool m_redrawNeeded = true;
};

} // namespace TF50
