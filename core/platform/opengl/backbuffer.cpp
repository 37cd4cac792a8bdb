#include "core/platform/opengl/backbuffer.h"

// Xlib's macros (None, Bool, Status and others) stay in this file.
#include <epoxy/glx.h>

namespace TF50 {

namespace {

constexpr const char* kCopySubBuffer = "GLX_MESA_copy_sub_buffer";

} // namespace

bool CanShowBackBufferArea()
{
    Display* const display = glXGetCurrentDisplay();
    return display && glXGetCurrentDrawable() != 0 &&
           epoxy_has_glx_extension(display, DefaultScreen(display), kCopySubBuffer);
}

void ShowBackBufferArea(const DeviceRect& area)
{
    glXCopySubBufferMESA(glXGetCurrentDisplay(), glXGetCurrentDrawable(), area.x, area.y, area.width,
                         area.height);
}

} // namespace TF50
