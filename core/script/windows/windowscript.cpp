#include "core/script/windows/windowscript.h"

#include "core/foundation/log.h"
#include "core/foundation/platform.h"
#include "core/foundation/random.h"
#include "core/platform/system.h"
#include "core/script/windows/windowmanager.h"
#include "core/script/windowstyle.h"

namespace Embedded {
std::string_view WindowScriptLua();
}

namespace TF50 {

namespace {

/// What "WaitForMessage" yields.
constexpr std::string_view kWaitingForMessage = "message";

TRandom& GetScriptRandom()
{
    return TPlatform::Instance()->GetRandom();
}

} // namespace

TWindowScript::TWindowScript(TWindowManager& manager) : m_manager(manager)
{
    DefineMessageTypes();
    BindWindowFunctions();
    BindUtilityFunctions();
    RunChunk(Embedded::WindowScriptLua(), "windowscript.lua");
}

bool TWindowScript::InjectFunction(const TLuaFunction& function)
{
    const TLuaTable queue = GetCommandQueue();
    queue.SetAt(queue.Length() + 1, function);
    if (IsWaitingForMessage()) {
        Resume({});
    }
    return true;
}

bool TWindowScript::IsWaitingForMessage() const
{
    return m_yieldedForMessage && IsYielded() && !IsExecuting();
}

bool TWindowScript::IsBusy() const
{
    return IsExecuting() || (IsYielded() && !m_yieldedForMessage);
}

void TWindowScript::DeliverMessage(const TMessage& message)
{
    if (IsWaitingForMessage()) {
        Resume(std::array{WrapMessage(GetLuaState(), message)});
    }
}

bool TWindowScript::Animate()
{
    if (!IsWaitingForMessage() || GetCommandQueue().Length() > 0) {
        Resume({});
    }
    return true;
}

void TWindowScript::OnYield(const TLuaObjectWrapper& value)
{
    m_yieldedForMessage = value.ToString() == kWaitingForMessage;
    SetPeriod(0, Repeat::EveryFrame);
    TScript::OnYield(value);
}

void TWindowScript::DefineMessageTypes()
{
    SetGlobal("kGeneric", TMessage::kGeneric);
    SetGlobal("kCloseWindow", TMessage::kCloseWindow);
    SetGlobal("kModalClosed", TMessage::kModalClosed);
    SetGlobal("kLowMemoryWarning", TMessage::kLowMemoryWarning);
    SetGlobal("kUserMessageBase", TMessage::kUserMessageBase);
}

void TWindowScript::BindWindowFunctions()
{
    Bind("_BeginWindow", [this](const TLuaTable& description) { return BeginWindow(description); });
    Bind("_EndWindow", [this](const TLuaTable& description) { EndWindow(description); });
    Bind("PushModal", [this](const TString& name) {
        const auto layer = std::make_shared<TModalWindow>();
        layer->SetName(name);
        m_manager.PushModal(layer);
    });
    Bind("PopModal", [this] { m_manager.PopModal(); });
    Bind("PostMessage", [this](int type, const TString& name) { m_manager.PostMessage({type, name}); });
}

void TWindowScript::BindUtilityFunctions()
{
    Bind("RandRange", [](int low, int high) { return RandomRange(GetScriptRandom(), low, high); });
    Bind("RandFloat", [] { return GetScriptRandom().NextReal(); });
    Bind("StringToClipboard", [](const TString& text) { SetClipboardText(text.Str()); });
}

bool TWindowScript::BeginWindow(const TLuaTable& description)
{
    const TString typeName = description.GetString("typename");
    TWindow* parent = m_building.empty() ? m_manager.GetTopModal() : m_building.back().get();
    const auto window = parent ? m_manager.CreateWindow(typeName) : nullptr;
    if (!window) {
        Log("ERROR: Cannot create a window of type '%s'", typeName);
        return false;
    }
    parent->AddChild(window);
    m_building.push_back(window);
    window->Init(description);
    return true;
}

void TWindowScript::EndWindow(const TLuaTable& description)
{
    if (m_building.empty()) {
        return;
    }
    const auto window = std::move(m_building.back());
    m_building.pop_back();
    window->PostChildrenInit(description);
}

TLuaTable TWindowScript::GetCommandQueue() const
{
    return GetGlobals().GetTableOrEmpty("gCommandQueue");
}

} // namespace TF50
