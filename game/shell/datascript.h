#pragma once

#include "core/script/script.h"
#include "framework/object.h"

namespace ZKT::Nuvra {

/// An optional file of Lua tables, run in a script state of its own. Its tables live as long as it does.
class DataScript {
public:
    explicit DataScript(const TString& fileName);

    /// The global of that name; it reads as empty when the file or the table is missing.
    TLuaTable GetTable(const TString& name) const;

private:
    TScript m_script;
};

} // namespace ZKT::Nuvra
