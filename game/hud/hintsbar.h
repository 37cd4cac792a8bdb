#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/event.h"
#include "framework/objectref.h"

namespace TF50 {
class TClock;
class TTexture;
} // namespace TF50

namespace ZKT::Core {
class Bitmap;
}

namespace ZKT::Nuvra {

class Hint;

/// The stand of the hint bottles. A click on a full bottle spends it on a hint from the current scene.
class HintsBar : public Core::DisplayObjectContainer {
    TF50_CLASS(HintsBar, DisplayObjectContainer);

public:
    /// Asks whether there is a hint to give; without a handler there is none.
    Core::Event0<bool>& CanUse() { return m_canUse; }
    /// One of these two follows the answer.
    Core::Event0<>& HintUsed() { return m_hintUsed; }
    Core::Event0<>& Refused() { return m_refused; }

    void SetClock(const std::shared_ptr<TClock>& clock);
    /// Breaks every bottle: the penalty for random clicking.
    void ResetHints();
    /// Has the bottles take the fill time of the player's difficulty.
    void RefreshHintsTime();
    std::vector<Hint*> GetHints() const;

    void InitFromLua(const TWindowStyle& style) override;
    bool OnMouseDown(const TPoint& point) override;
    bool OnMouseMove(const TPoint& point) override;

private:
    Hint* FindFullBottleAt(const TPoint& point) const;
    void Spend(Hint& bottle);

    Core::Event0<> m_hintUsed;
    Core::Event0<bool> m_canUse;
    Core::Event0<> m_refused;
    std::shared_ptr<TTexture> m_image;
    std::shared_ptr<TTexture> m_rollOverImage;
    Core::ObjectRef<Core::Bitmap> m_picture;
};

} // namespace ZKT::Nuvra
