#pragma once

#include "framework/display/displayobjectcontainer.h"

#include <optional>

namespace TF50 {
class TClock;
}

namespace ZKT::Core {
class Text;
}

namespace ZKT::Nuvra {

/// Shows the hours, minutes and seconds since it was started.
class GameClock : public Core::DisplayObjectContainer {
    TF50_CLASS(GameClock, DisplayObjectContainer);

public:
    GameClock();

    /// Without a time source the clock follows the engine's timer.
    void Start(std::shared_ptr<TClock> timeSource = nullptr);
    const TString& GetLabel() const;
    virtual void UpdateText();

    void InitFromLua(const TWindowStyle& style) override;
    void Update() override;

protected:
    /// 0 until the clock is started.
    uint32_t GetElapsedMs() const;
    void ShowSeconds(uint32_t seconds);

private:
    uint32_t Now() const;

    Core::Text& m_text;
    std::shared_ptr<TClock> m_timeSource;
    std::optional<uint32_t> m_startTime;
};

/// Shows what is left of its "endTime" in place of the time that has passed.
class GameCountDownClock : public GameClock {
    TF50_CLASS(GameCountDownClock, GameClock);

public:
    GameCountDownClock();

    void UpdateText() override;
    void InitFromLua(const TWindowStyle& style) override;

private:
    static constexpr uint32_t kDefaultEndTimeMs = 15000;

    uint32_t m_endTimeMs = kDefaultEndTimeMs;
};

} // namespace ZKT::Nuvra
