#include "core/render/debugoverlay.h"

#include "core/foundation/settings.h"
#include "core/platform/timesource.h"
#include "core/render/renderer.h"
#include "core/render/text/textgraphic.h"

namespace TF50 {

namespace {

constexpr TRect kPanel{0, 0, 320, 64};
constexpr int kTextBoxSize = 512;
constexpr int kPointSize = 16;
constexpr std::int64_t kKilobyte = 1024;

} // namespace

DebugOverlay::DebugOverlay()
    : m_statistics(TimeSource::WallNow()),
      m_text(TTextGraphic::Create("", kTextBoxSize, kTextBoxSize, 0, "", kPointSize, TColor{}))
{
}

DebugOverlay::~DebugOverlay() = default;

void DebugOverlay::FinishFrame()
{
    // Frames go on while the game's time is paused.
    m_statistics.AddFrame(TimeSource::WallNow(), m_tracker.GetFrameBytes());

    const Draw2dScope scope;
    TRenderer::Instance().FillRect(kPanel, {0, 0, 0, 0});
    m_text->SetText(Describe());
    m_text->Draw({.clipHeight = kTextBoxSize});
}

TString DebugOverlay::Describe() const
{
    // The engine does not count its memory, so those two figures stand at 0.
    return TString::Format("Tumblefold Version 5.0.11.0 %s<br>"
                           "%4.1f FPS<tab pos='75'>%dms<tab pos='140'>Sprites: %d<br>"
                           "Mem: 0kB<tab pos='140'>AvgTexThrash: %dkB<br>"
                           "MaxMem: 0kB<tab pos='140'>MaxTexThrash: %dkB<br>",
                           GetSettingBool("cheatmode") ? "CHEAT" : "", m_statistics.GetFramesPerSecond(),
                           m_statistics.GetLastFrameMs(), GetSetting("current_sprite_count").ToInt(),
                           m_statistics.GetAverageThrash() / kKilobyte,
                           m_statistics.GetMaximumThrash() / kKilobyte);
}

} // namespace TF50
