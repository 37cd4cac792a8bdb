#include "framework/states/scenebuilder.h"

#include "core/foundation/log.h"
#include "core/foundation/numeric.h"
#include "core/script/script.h"
#include "core/script/windowstyle.h"
#include "framework/display/stage.h"
#include "framework/states/basegamestate.h"
#include "framework/states/game.h"

#include <utility>

namespace ZKT::Core {
namespace {

/// Logs a mistake of the running script, with the files and lines that led to it.
void ReportMistake(const TString& problem)
{
    const auto traced = GetWindowScript()->CallGlobal("_TRACEBACK", problem);
    Log("ERROR: %s", traced ? traced->ToString() : problem);
}

} // namespace

SceneBuilder::SceneBuilder(Game& game) : m_game(game)
{
    m_bindings.Bind("CreateState", this, &SceneBuilder::CreateState);
    m_bindings.Bind("InsertState", this, &SceneBuilder::InsertState);
    m_bindings.Bind("GenericDisplayObjectCreate", this, &SceneBuilder::GenericDisplayObjectCreate);
    m_bindings.Bind("PostChildrenCreate", this, &SceneBuilder::PostChildrenCreate);
    m_bindings.Bind("PopDisplayObject", this, &SceneBuilder::Pop);
    m_bindings.Bind("PostStateCreate", this, &SceneBuilder::PostStateCreate);
    m_bindings.Bind("_GetCreationDepth", [this] { return static_cast<int>(m_stack.size()); });
}

void SceneBuilder::Push(DisplayObjectContainer* container)
{
    m_stack.emplace_back(container);
}

void SceneBuilder::Pop()
{
    if (!m_stack.empty()) {
        m_stack.pop_back();
    }
}

DisplayObjectContainer* SceneBuilder::GetTop() const
{
    return m_stack.empty() ? nullptr : m_stack.back().Get();
}

void SceneBuilder::BuildInto(DisplayObjectContainer& container, const std::function<void(TScript&)>& run)
{
    TScript* const script = GetWindowScript();
    if (!script) {
        return;
    }
    auto before = m_stack;
    Push(&container);
    run(*script);
    m_stack = std::move(before);
}

std::shared_ptr<BaseGameState> SceneBuilder::TakeState()
{
    if (m_state) {
        Pop();
    }
    return std::exchange(m_state, nullptr);
}

bool SceneBuilder::CreateState(const TLuaTable& table)
{
    const TString type = table.GetString("type", "BaseGameState");
    const auto state = m_game.CreateStateByType(type);
    if (!state) {
        ReportMistake("There is no state type \"" + type + "\".");
        return false;
    }
    m_state = state;
    state->InitFromLua(table);
    Push(&state->GetRootContainer());
    return true;
}

void SceneBuilder::PostStateCreate(const TLuaTable& table)
{
    if (const auto state = m_state) {
        state->PostChildrenInit(table);
    }
}

void SceneBuilder::InsertState(bool push)
{
    const auto state = TakeState();
    if (!state) {
        return;
    }
    state->SetDialog(Truncate(GetWindowScript()->GetGlobalNumber("gIsDialog")) == 1);
    if (push) {
        m_game.PushState(state);
    } else {
        m_game.ChangeState(state);
    }
}

/// Pushes an entry even when it fails, because the script pops one in any case.
void SceneBuilder::GenericDisplayObjectCreate(const TLuaTable& table)
{
    const TString className = table.GetString("typename");
    DisplayObjectContainer* const parent = GetTop();
    auto created = parent ? CreateDisplayObjectByName(className) : nullptr;
    if (!created) {
        ReportMistake(parent ? "There is no class \"" + className + "\"."
                             : "A \"" + className + "\" has no container to go into.");
        Push(nullptr);
        return;
    }
    DisplayObject& object = parent->AddChild(std::move(created));
    Push(ObjectCast<DisplayObjectContainer>(&object));
    object.InitFromLua(table);
}

void SceneBuilder::PostChildrenCreate(const TLuaTable& table)
{
    if (DisplayObjectContainer* const container = GetTop()) {
        container->PostChildrenInit(table);
    }
}

} // namespace ZKT::Core
