#pragma once

#include "core/platform/drawstate.h"

namespace TF50 {

/// Whether the window of the calling thread's OpenGL context can show a part of its back buffer and leave
/// that buffer as it is, so that a picture that changes in one place costs only that place.
bool CanShowBackBufferArea();

/// Shows that area of the back buffer in the window. Its rows count from the bottom, as OpenGL's do.
void ShowBackBufferArea(const DeviceRect& area);

} // namespace TF50
