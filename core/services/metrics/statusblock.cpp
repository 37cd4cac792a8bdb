#include "core/services/metrics/statusblock.h"

#include <utility>

namespace TF50 {

void TStatusBlock::AddValue(std::unique_ptr<TGameStateValue> value)
{
    m_values.push_back(std::move(value));
}

std::vector<TString> TStatusBlock::CollectValues(const TMetricsStore& store) const
{
    std::vector<TString> texts;
    texts.reserve(m_values.size());
    for (const auto& value : m_values) {
        texts.push_back(value->GetValue(store));
    }
    return texts;
}

} // namespace TF50
