#pragma once

#include "core/script/binding.h"
#include "framework/objectref.h"

#include <functional>
#include <memory>
#include <vector>

namespace ZKT::Core {

class BaseGameState;
class DisplayObjectContainer;
class Game;

/// The native half of building screens from script tables; "zkt/zktutilities.lua" is the other, and walks the
/// tables. It keeps the state under construction, and the stack of containers whose top gets each new object.
class SceneBuilder {
public:
    /// Gives the scripts their building functions.
    explicit SceneBuilder(Game& game);

    /// Null stands for an object that cannot have children.
    void Push(DisplayObjectContainer* container);
    void Pop();
    DisplayObjectContainer* GetTop() const;

    /// Runs script code with the container on top, and leaves the stack as it was, whatever the code does.
    void BuildInto(DisplayObjectContainer& container, const std::function<void(TScript&)>& run);

    /// Ends the construction of the state, if there is one, and hands it over.
    std::shared_ptr<BaseGameState> TakeState();

private:
    bool CreateState(const TLuaTable& table);
    void PostStateCreate(const TLuaTable& table);
    void InsertState(bool push);
    void GenericDisplayObjectCreate(const TLuaTable& table);
    void PostChildrenCreate(const TLuaTable& table);

    Game& m_game;
    std::vector<ObjectRef<DisplayObjectContainer>> m_stack;
    std::shared_ptr<BaseGameState> m_state;
    TScriptBindings m_bindings;
};

} // namespace ZKT::Core
