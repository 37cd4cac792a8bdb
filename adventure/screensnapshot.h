#pragma once

#include "framework/object.h"

#include <memory>

namespace TF50 {
class TTexture;
}

namespace ZKT::FreeNavigationLibrary {

/// What the screen would show now, without any scene transition over it. Not for use within a frame.
std::shared_ptr<TTexture> RenderScreenToTexture();
/// True while that picture is being drawn.
bool IsRenderingSnapshot();

/// Keeps the present picture for the next transitions. Call it before changing what is on the screen.
void CaptureScreenSnapshot();
const std::shared_ptr<TTexture>& GetScreenSnapshot();
void ReleaseScreenSnapshot();

} // namespace ZKT::FreeNavigationLibrary
