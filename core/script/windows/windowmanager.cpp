#include "core/script/windows/windowmanager.h"

#include "core/foundation/event.h"
#include "core/foundation/platform.h"
#include "core/render/renderer.h"
#include "core/script/scriptcode.h"
#include "core/script/windows/mouserouter.h"

#include <algorithm>

namespace TF50 {

namespace {

TWindowManager* s_instance = nullptr;

void RunEngineTasks(TaskPhase phase)
{
    if (const TPlatform* platform = TPlatform::Instance()) {
        platform->GetTaskList().Run(phase);
    }
}

/// Offers something to a window and then to its ancestors within the same modal layer, until one takes it.
bool OfferUpwards(std::shared_ptr<TWindow> window, const std::function<bool(TWindow&)>& handler)
{
    while (window) {
        if (handler(*window)) {
            return true;
        }
        TWindow* parent = window->IsKindOf(TModalWindow::ClassId()) ? nullptr : window->GetParent();
        window = parent ? parent->shared_from_this() : nullptr;
    }
    return false;
}

} // namespace

TScript* GetWindowScript()
{
    return s_instance ? s_instance->GetScript() : nullptr;
}

void RunScriptCallback(const TLuaFunction& callback)
{
    TScript* script = GetWindowScript();
    if (callback && script && script->IsYielded()) {
        script->InjectFunction(callback);
    }
}

TWindowManager* TWindowManager::Instance()
{
    return s_instance;
}

TWindowManager::TWindowManager() : m_mouse(std::make_unique<TMouseRouter>())
{
    s_instance = this;
    TScriptCode::RegisterAssetType();
    m_script = std::make_unique<TWindowScript>(*this);
    RegisterWindowType("Window", [] { return std::make_shared<TWindow>(); });
    SetRootWindow(std::make_shared<TScreen>());
}

TWindowManager::~TWindowManager()
{
    CloseAll();
    m_script.reset();
    s_instance = nullptr;
}

void TWindowManager::RegisterWindowType(const TString& typeName, WindowCreator creator)
{
    m_creators[typeName] = std::move(creator);
    m_script->CallGlobal("DefineWindowType", typeName);
}

std::shared_ptr<TWindow> TWindowManager::CreateWindow(const TString& typeName) const
{
    const auto found = m_creators.find(typeName);
    return found != m_creators.end() ? found->second() : nullptr;
}

void TWindowManager::SetRootWindow(std::shared_ptr<TScreen> screen)
{
    CloseAll();
    m_root = std::move(screen);
    if (m_root) {
        m_modals.push_back(m_root);
        FitToDisplay();
        ActivateTopModal();
    }
}

TModalWindow* TWindowManager::GetTopModal() const
{
    return m_modals.empty() ? nullptr : m_modals.back().get();
}

void TWindowManager::PushModal(std::shared_ptr<TModalWindow> layer)
{
    if (!layer || !m_root) {
        return;
    }
    m_mouse->Leave();
    GetTopModal()->Activate(false);
    m_root->AddChild(layer);
    m_modals.push_back(std::move(layer));
    FitToDisplay();
    ActivateTopModal();
}

void TWindowManager::PopModal()
{
    if (m_modals.size() < 2) {
        return;
    }
    const auto layer = m_modals.back();
    m_modals.pop_back();
    m_mouse->Leave();
    layer->Activate(false);
    CloseWindow(*layer);
    ActivateTopModal();
    GetTopModal()->OnModalPopped();
    PostMessage({.type = TMessage::kModalClosed, .name = layer->GetName()});
}

void TWindowManager::CloseWindow(TWindow& window)
{
    if (&window == m_root.get()) {
        return;
    }
    const auto isWindow = [&window](const auto& layer) { return layer.get() == &window; };
    if (std::ranges::any_of(m_modals, isWindow)) {
        // A layer takes those above it along. Popping brings each of them back here.
        while (std::ranges::any_of(m_modals, isWindow)) {
            PopModal();
        }
        return;
    }
    window.SetFlag(WindowFlag::Visible, false);
    m_closing.push_back(window.weak_from_this());
    if (const TWindow* focus = GetFocus(); focus && focus->IsWithin(window)) {
        SetFocus(nullptr);
    }
}

void TWindowManager::CloseAll()
{
    m_focus.reset();
    m_messages.clear();
    m_closing.clear();
    m_modals.clear();
    m_root.reset();
}

bool TWindowManager::SetFocus(TWindow* window)
{
    const auto previous = m_focus.lock();
    const auto next = window ? window->weak_from_this().lock() : nullptr;
    if (next == previous) {
        return false;
    }
    m_focus = next;
    if (previous) {
        previous->OnFocusLost();
    }
    if (next) {
        next->OnFocusGained(previous.get());
    }
    return true;
}

void TWindowManager::PostMessage(TMessage message)
{
    m_messages.push_back(std::move(message));
}

void TWindowManager::HandleEvent(const TEvent& event)
{
    if (m_modals.empty()) {
        return;
    }
    const auto layer = m_modals.back();
    switch (event.type) {
    case EventType::MouseDown:
    case EventType::MouseUp:
    case EventType::MouseMove:
    case EventType::MouseButton:
    case EventType::MouseCancel:
        m_mouse->Route(*layer, event);
        break;
    case EventType::MouseLeave:
        m_mouse->Leave();
        break;
    case EventType::KeyDown:
    case EventType::KeyUp:
    case EventType::Char:
        RouteKey(event);
        break;
    default:
        Invalidate();
        break;
    }
}

void TWindowManager::Update(float)
{
    RunEngineTasks(TaskPhase::Update);
    if (m_script->IsReady(TaskPhase::Update)) {
        m_script->Run();
    }
    if (!m_modals.empty()) {
        const auto layer = m_modals.back();
        m_mouse->Update(*layer);
        layer->GetTaskList().Run(TaskPhase::Update);
    }
    DeliverMessages();
    RemoveClosedWindows();
}

void TWindowManager::Draw()
{
    RunDrawTasks();
    TRenderer& renderer = TRenderer::Instance();
    const auto root = m_root;
    if (!root || !renderer.BeginDraw()) {
        return;
    }
    m_redrawNeeded = false;
    root->DrawTree();
    if (const auto drawOverlay = m_overlay.lock()) {
        (*drawOverlay)();
    }
    renderer.EndDraw();
}

void TWindowManager::RunDrawTasks()
{
    RunEngineTasks(TaskPhase::Draw);
}

void TWindowManager::FitToDisplay()
{
    const TPlatform* platform = TPlatform::Instance();
    const TDisplayMode mode = platform ? platform->GetDisplayMode() : TDisplayMode();
    for (const auto& layer : m_modals) {
        layer->SetSize(mode.width, mode.height);
    }
}

void TWindowManager::RouteKey(const TEvent& event)
{
    auto receiver = m_focus.lock();
    if (!receiver || receiver->GetModal() != GetTopModal()) {
        receiver = m_modals.back();
    }
    OfferUpwards(receiver, [&event](TWindow& window) {
        if (event.type == EventType::KeyDown) {
            return window.OnKeyDown(event.parameter, event.modifiers);
        }
        if (event.type == EventType::KeyUp) {
            return window.OnKeyUp(event.parameter);
        }
        return window.OnChar(TString::FromCodePoint(static_cast<char32_t>(event.parameter)));
    });
}

void TWindowManager::ActivateTopModal()
{
    const auto layer = m_modals.back();
    layer->Activate(true);
    SetFocus(layer->GetFocusWindow());
}

void TWindowManager::DeliverMessages()
{
    // What is posted meanwhile waits for the next update, so that no exchange of messages can hold up the
    // frame.
    for (size_t count = m_messages.size(); count > 0 && !m_messages.empty() && !m_script->IsBusy(); --count) {
        const TMessage message = std::move(m_messages.front());
        m_messages.pop_front();
        Deliver(message);
    }
}

void TWindowManager::Deliver(const TMessage& message)
{
    const auto target = message.target.lock();
    if (OfferUpwards(target, [&message](TWindow& window) { return window.OnMessage(message); })) {
        return;
    }
    if (message.type == TMessage::kCloseWindow) {
        const bool byName = !target && m_root && !message.name.IsEmpty();
        if (TWindow* window = byName ? m_root->FindChild(message.name) : target.get()) {
            CloseWindow(*window);
        }
    }
    m_script->DeliverMessage(message);
}

void TWindowManager::RemoveClosedWindows()
{
    for (const auto& weak : std::exchange(m_closing, {})) {
        const auto window = weak.lock();
        if (window && window->GetParent()) {
            window->GetParent()->RemoveChild(*window);
        }
    }
}

} // namespace TF50
