#pragma once

#include "core/script/luaconverter.h"

#include <memory>

namespace TF50 {

class TWindow;

/// A notice that travels through the window manager's queue: to its target window and that window's
/// ancestors, and, unless one of them takes it, on to the window-system script.
struct TMessage {
    static constexpr int kGeneric = 0;
    /// Closes the target, or else the window of the message's name.
    static constexpr int kCloseWindow = 1;
    /// The modal layer of the message's name was popped.
    static constexpr int kModalClosed = 2;
    static constexpr int kLowMemoryWarning = 13;
    /// Types from here on belong to the game.
    static constexpr int kUserMessageBase = 1000;

    int type = kGeneric;
    TString name{};
    std::weak_ptr<TWindow> target{};
};

/// The message as scripts hold it: a userdata whose "type" and "name" they can read.
TLuaObjectWrapper WrapMessage(lua_State* lua, const TMessage& message);

/// A bound function takes a message as a pointer: null for any other value, and good during the call.
template <>
struct TLuaConverter<const TMessage*> {
    static const TMessage* FromLua(const TLuaObjectWrapper& value);
};

} // namespace TF50
