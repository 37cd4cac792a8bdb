#pragma once

#include "core/foundation/rect.h"
#include "core/platform/drawstate.h"
#include "core/render/debugoverlay.h"
#include "core/render/lighting.h"

#include <memory>
#include <span>
#include <vector>

namespace TF50 {

class T2dEffect;
class TEffect;
class TRendererImpl;
class TTexture;

/// What the renderer keeps from call to call. Effects read the scene's light from it.
struct TRendererState {
    enum class Block { None, Frame, RenderTarget };
    enum class Mode { None, In2d, In3d };

    /// Fills the device's first `slotCount` light slots: an effect's enabled lights, then the scene's; the
    /// slots after them are put out.
    void ApplyLights(TRendererImpl& device, std::span<const TLight> effectLights,
                     std::size_t slotCount) const;

    Block block = Block::None;
    Mode mode = Mode::None;

    /// Never empty: the screen lies at the bottom of both.
    std::vector<TRect> clipStack{TRect{}};
    std::vector<TRect> viewportStack{TRect{}};

    std::shared_ptr<TEffect> effect;
    std::shared_ptr<T2dEffect> default2dEffect;
    /// Whether the device still has the states that the 2D effect gave it last.
    bool has2dStates = false;

    std::vector<TLight> lights;
    TColor defaultColor{0, 0, 0, -1};

    std::shared_ptr<TTexture> captureTexture;

    /// The window's size when the screen was last stretched over it, and whether it must be again.
    int presentedWidth = 0;
    int presentedHeight = 0;
    bool presentWanted = true;
    /// Whether the window's back buffer still holds the picture that was last presented.
    bool backBufferHoldsPicture = false;
    /// Room for the areas of the window that a picture changes, so that presenting allocates nothing.
    std::vector<DeviceRect> presentedAreas;
    /// Exists only while it shows.
    std::unique_ptr<DebugOverlay> overlay;
};

} // namespace TF50
