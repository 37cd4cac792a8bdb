#include "game/shell/datascript.h"

#include "core/foundation/files/filesystem.h"

namespace ZKT::Nuvra {

DataScript::DataScript(const TString& fileName)
{
    if (FileExists(fileName)) {
        m_script.RunScript(fileName);
    }
}

TLuaTable DataScript::GetTable(const TString& name) const
{
    return m_script.GetGlobals().GetTableOrEmpty(name);
}

} // namespace ZKT::Nuvra
