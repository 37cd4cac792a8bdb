#pragma once

#include "framework/objectref.h"
#include "game/hud/clocks/clock.h"

namespace ZKT::Core {
class Text;
}

namespace ZKT::Nuvra {

/// A time limit that shows the minutes and seconds left on a picture of a clock.
class StoneClock : public Clock {
    TF50_CLASS(StoneClock, Clock);

public:
    explicit StoneClock(std::shared_ptr<TClock> timeSource);

    /// Adds the pictures, and a text as large as the rectangle, with the time in its middle on the socket of
    /// the pictures. Until then the clock only counts.
    void CreateVisuals(const TRect& textBox);
    /// Empty without the visuals.
    TString GetLabel() const;

    void Start(uint32_t durationMs) override;
    void Stop() override;
    void Update() override;

private:
    void RefreshText();

    Core::ObjectRef<Core::Text> m_text;
};

} // namespace ZKT::Nuvra
