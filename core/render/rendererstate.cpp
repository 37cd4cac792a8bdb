#include "core/render/rendererstate.h"

#include "core/render/rendererimpl.h"

namespace TF50 {

void TRendererState::ApplyLights(TRendererImpl& device, std::span<const TLight> effectLights,
                                 std::size_t slotCount) const
{
    std::size_t slot = 0;
    for (const auto group : {effectLights, std::span(lights)}) {
        for (const TLight& light : group) {
            if (light.enabled && slot < slotCount) {
                device.SetLight(slot++, light);
            }
        }
    }
    // A mesh drawn before may have lit more slots.
    device.PutOutLightsFrom(slot);
}

} // namespace TF50
