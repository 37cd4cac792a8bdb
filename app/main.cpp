#include "core/foundation/enginemain.h"
#include "core/foundation/platform.h"
#include "core/foundation/settings.h"
#include "core/foundation/settingsxml.h"
#include "core/script/script.h"

using namespace TF50;

namespace {

constexpr PixelSize kGameSize{1024, 768};

bool Init(TPlatform& platform)
{
    if (!platform.SetDisplayMode(kGameSize.width, kGameSize.height, false)) {
        return false;
    }
    GetWindowScript()->RunScript("scripts/mainloop.lua");
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    LoadSettingsXml();
    SetSetting("gamename", "Quillmere The Vantor");
    SetSetting("publisher", "zkt");

    TEngineCallbacks callbacks;
    callbacks.init = Init;
    return EngineMain(argc, argv, callbacks);
}
