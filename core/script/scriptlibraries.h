#pragma once

struct lua_State;

namespace TF50 {

/// Gives a new state what every script has: Lua's base, package, table, string and jit libraries, with
/// "require", "loadfile" and "dofile" reading through the file layer; "_ALERT", which logs a text; and
/// "_TRACEBACK", an error handler for xpcall. Scripts get no other access to the system.
void OpenScriptLibraries(lua_State* lua);

/// Adds Lua's math library, which only particle effects get: the game's other scripts keep to whole numbers
/// and the engine's own functions.
void OpenMathLibrary(lua_State* lua);

} // namespace TF50
