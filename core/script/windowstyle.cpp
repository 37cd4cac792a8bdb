#include "core/script/windowstyle.h"

#include "core/script/luastate.h"

namespace TF50 {

namespace {

/// Ends the search through a ring of parents.
constexpr int kMaxStyleDepth = 32;

} // namespace

TLuaObjectWrapper TWindowStyle::Get(const TString& key) const
{
    TLuaObjectWrapper value = TLuaTable::Get(key);
    const auto state = LockState();
    if (!value.IsNil() || !state) {
        return value;
    }
    auto style = state->GetGlobals().GetTable("gDefaultStyle");
    for (int depth = 0; style && value.IsNil() && depth < kMaxStyleDepth; ++depth) {
        value = style->Get(key);
        style = style->GetTable("parent");
    }
    return value;
}

} // namespace TF50
