#pragma once

#include "core/foundation/stringtable.h"
#include "core/sound/soundinstance.h"
#include "core/sound/soundmanager.h"
#include "tests/framework/display/stagefixture.h"
#include "tests/support/gamefixture.h"

#include <algorithm>

namespace ZKT::Core {

/// A game whose screens a test writes in Lua. There, `At(x, y)` makes a "transformMatrix".
class ScreenFixture : public ZKT::Test::GameFixture {
protected:
    explicit ScreenFixture(PixelSize screen = {320, 240}) : GameFixture({.screen = screen})
    {
        RunLua("function At(x, y) return { x = x, y = y } end");
    }

    /// Replaces the screen by one that holds these objects.
    Stage& Show(const TString& objects)
    {
        GetGame().PopAllStates();
        return PushState("{" + objects + "}").GetRootContainer();
    }

    /// Makes this the only text of the string table.
    void DefineString(const std::string& label, const std::string& text) const
    {
        WriteAsset("strings.xml", "<Workbook><Worksheet><Table><Row><Cell><Data>" + label +
                                      "</Data></Cell><Cell><Data><![CDATA[" + text +
                                      "]]></Data></Cell></Row></Table></Worksheet></Workbook>");
        TPlatform::Instance()->GetStringTable().Load();
    }

    static bool IsSoundPlaying()
    {
        return std::ranges::any_of(TSoundManager::Instance()->GetInstances(),
                                   [](const auto& instance) { return !instance->IsDonePlaying(); });
    }
};

} // namespace ZKT::Core
