#include "tests/core/foundation/probe/probegame.h"

#include "core/foundation/log.h"
#include "core/foundation/platform.h"
#include "core/platform/display.h"
#include "core/render/renderer.h"
#include "core/script/windows/windowmanager.h"

namespace TF50::Test {
namespace {

class ProbeWindow : public TWindow {
public:
    ProbeWindow() { SetFlag(WindowFlag::FocusOnClick); }

    void Draw() override { TRenderer::Instance().FillRect({0, 0, GetWidth(), GetHeight()}, {0, 1, 0, 1}); }

    bool OnMouseDown(const TPoint& point) override { return Report("down %d,%d", point.x, point.y); }
    bool OnMouseUp(const TPoint& point) override { return Report("up %d,%d", point.x, point.y); }
    bool OnKeyDown(int key, int modifiers) override { return Report("key %d+%d", key, modifiers); }
    bool OnChar(const TString& text) override { return Report("char %s", text); }

private:
    bool Report(std::string_view format, const auto&... arguments) const
    {
        Log("[%s %s]", GetName(), TString::Format(format, arguments...));
        return true;
    }
};

bool Init(TPlatform& platform)
{
    platform.GetWindowManager()->RegisterWindowType("Probe", [] { return std::make_shared<ProbeWindow>(); });
    if (!platform.SetDisplayMode(640, 480, false)) {
        return false;
    }
    if (const std::optional<int> pixelsPerInch = GetPixelsPerInch()) {
        Log("[density %d]", *pixelsPerInch);
    }
    return GetWindowScript()->RunScript("scripts/mainloop.lua");
}

} // namespace

TEngineCallbacks MakeProbeGame()
{
    TEngineCallbacks callbacks;
    callbacks.init = Init;
    callbacks.shutdown = [] { Log("[stopped at %d]", TPlatform::GetTimer()); };
    callbacks.event = [route = callbacks.event](const TEvent& event) {
        if (event.type == EventType::FullScreenToggled) {
            Log("[full screen %d]", event.parameter);
        }
        const bool isEscape = event.type == EventType::KeyDown && event.parameter == Key::kEscape;
        return !isEscape && route(event);
    };
    return callbacks;
}

} // namespace TF50::Test
