#pragma once

namespace TF50 {

/// Asks the scheduler to favour (positive steps) or disfavour the calling thread. It may refuse.
void AdjustThreadPriority(int steps);

} // namespace TF50
