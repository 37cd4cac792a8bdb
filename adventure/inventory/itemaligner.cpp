#include "adventure/inventory/itemaligner.h"

#include "core/foundation/files/filesystem.h"
#include "core/script/script.h"

namespace ZKT::FreeNavigationLibrary {

void ItemAligner::LoadConfig(const TString& fileName)
{
    if (FileExists(fileName)) {
        TScript script;
        script.RunScript(fileName);
        ReadConfig(script);
    }
}

void ItemAligner::ReadConfig(const TScript& script)
{
    const TLuaTable globals = script.GetGlobals();
    m_settings = {
        .itemsOffset = {globals.GetFloat("gItemsOffsetX"), globals.GetFloat("gItemsOffsetY")},
        .numberOfVisibleItems = globals.GetInt("gNumberOfVisibleItems"),
        .maxItemsWidth = globals.GetInt("gMaxItemsWidth"),
        .maxItemsHeight = globals.GetInt("gMaxItemsHeight"),
        .spaceBetweenItems = globals.GetFloat("gSpaceBetweenItems"),
        .vSpaceBetweenItems = globals.GetFloat("gVSpaceBetweenItems"),
    };
}

} // namespace ZKT::FreeNavigationLibrary
