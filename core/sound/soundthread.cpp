#include "core/sound/soundthread.h"

#include "core/platform/timesource.h"
#include "core/sound/soundmanager.h"

#include <algorithm>
#include <utility>

namespace TF50 {
namespace {

// The clock may leap, in either direction; sounds that nobody hears need not catch up with all of it.
constexpr int32_t kLongestSilentStepMs = 1000;

} // namespace

TSoundThread::TSoundThread(TSoundManager& manager) : m_manager(manager)
{
    Start();
}

TSoundThread::~TSoundThread()
{
    StopAndWait();
}

void TSoundThread::Run(std::stop_token stop)
{
    uint32_t lastPass = TimeSource::WallNow();
    while (SleepUnlessStopped(stop, TSoundManager::kServicePeriodMs)) {
        if (m_manager.HasOutput()) {
            m_manager.ServicePlaying();
            continue;
        }
        const uint32_t now = TimeSource::WallNow();
        const auto elapsed = static_cast<int32_t>(now - std::exchange(lastPass, now));
        m_manager.Advance(static_cast<uint32_t>(std::clamp(elapsed, 0, kLongestSilentStepMs)));
    }
}

} // namespace TF50
