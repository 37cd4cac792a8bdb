#pragma once

#include "framework/display/displayobjectcontainer.h"

#include <optional>

namespace TF50 {
class TClock;
}

namespace ZKT::Core {
class Bitmap;
}

namespace ZKT::Nuvra {

/// A hint bottle. Once spent or broken it fills up again, through the frames of its animated image, and
/// sparkles when it is full.
class Hint : public Core::DisplayObjectContainer {
    TF50_CLASS(Hint, DisplayObjectContainer);

public:
    Hint();

    bool IsReady() const { return m_ready; }
    /// How full the bottle is, from 0 to 1.
    float GetLevel() const;
    void Spend();
    void Break();
    /// Shows the present level, and starts filling a bottle that is spent.
    void FillStep();

    /// Without a clock the bottle fills on the engine's timer.
    void SetClock(std::shared_ptr<TClock> clock) { m_clock = std::move(clock); }
    void RefreshFillTime();

    void InitFromLua(const TWindowStyle& style) override;
    void Update() override;

private:
    uint32_t Now() const;
    void ShowLevel(float level);
    void Sparkle();

    Core::Bitmap& m_fullImage;
    Core::Bitmap& m_breakingImage;
    std::shared_ptr<TClock> m_clock;
    std::optional<uint32_t> m_fillStart;
    int m_fillTime = 0;
    int m_advancedFillTime = 0;
    int m_fillTimeInUse = 0;
    int m_frameCount = 0;
    bool m_ready = true;
    bool m_breakPending = false;
};

} // namespace ZKT::Nuvra
