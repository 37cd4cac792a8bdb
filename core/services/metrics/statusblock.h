#pragma once

#include "core/foundation/tstring.h"
#include "core/services/metrics/gamestatevalue.h"

#include <memory>
#include <vector>

namespace TF50 {

/// The recipe for one line of the usage report: a name and the values that follow it.
class TStatusBlock {
public:
    const TString& GetName() const { return m_name; }
    void SetName(const TString& name) { m_name = name; }

    void AddValue(std::unique_ptr<TGameStateValue> value);
    std::vector<TString> CollectValues(const TMetricsStore& store) const;

private:
    TString m_name;
    std::vector<std::unique_ptr<TGameStateValue>> m_values;
};

} // namespace TF50
