#pragma once

#include "core/services/metrics/metricsgamestatehandler.h"

namespace TF50 {

/// The metrics collector that appends each block to the report file as one line.
class TVistrelHandler final : public TMetricsGameStateHandler {
public:
    ~TVistrelHandler() override;

private:
    void WriteBlock(const TStatusBlock& block, const TMetricsStore& store) override;
};

} // namespace TF50
