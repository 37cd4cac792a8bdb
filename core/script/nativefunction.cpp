#include "core/script/nativefunction.h"

namespace TF50 {

const TLuaObjectWrapper& LuaArgumentAt(TLuaArguments arguments, size_t index)
{
    static const TLuaObjectWrapper nil;
    return index < arguments.size() ? arguments[index] : nil;
}

} // namespace TF50
