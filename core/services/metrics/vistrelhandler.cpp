#include "core/services/metrics/vistrelhandler.h"

namespace TF50 {

TVistrelHandler::~TVistrelHandler()
{
    EndRun();
}

void TVistrelHandler::WriteBlock(const TStatusBlock& block, const TMetricsStore& store)
{
    store.WriteLine(block.GetName(), block.CollectValues(store));
}

} // namespace TF50
