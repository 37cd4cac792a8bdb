#pragma once

#include "core/script/luatable.h"
#include "game/shell/cursorid.h"

#include <optional>

namespace ZKT::Nuvra {

/// The cursor that a script names under the key; nothing when the key is missing or -1.
inline std::optional<CursorId> ReadCursorId(const TF50::TLuaTable& table, const TF50::TString& key)
{
    constexpr int kNone = -1;
    const int id = table.GetInt(key, kNone);
    return id == kNone ? std::nullopt : std::optional(static_cast<CursorId>(id));
}

} // namespace ZKT::Nuvra
