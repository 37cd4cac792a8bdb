#include "core/services/metrics/gamestatevalue.h"

#include "core/services/metrics/metricsstore.h"

#include <chrono>

namespace TF50 {

TString TConstValue::GetValue(const TMetricsStore& /*store*/) const
{
    return m_text;
}

TString TStatusValue::GetValue(const TMetricsStore& store) const
{
    return store.GetStatus(m_key);
}

TString TElapsedTimeValue::GetValue(const TMetricsStore& store) const
{
    const std::chrono::milliseconds elapsed(store.GetTimerMilliseconds(m_timer));
    return std::to_string(elapsed / std::chrono::seconds(1));
}

} // namespace TF50
