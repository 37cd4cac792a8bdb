#include "adventure/screensnapshot.h"

#include "core/foundation/platform.h"
#include "core/render/renderer.h"
#include "core/render/textures/texture.h"
#include "core/script/windows/modalwindow.h"
#include "core/script/windows/windowmanager.h"

namespace ZKT::FreeNavigationLibrary {
namespace {

std::shared_ptr<TTexture> s_snapshot;
bool s_rendering = false;

} // namespace

std::shared_ptr<TTexture> RenderScreenToTexture()
{
    const TPlatform& platform = *TPlatform::Instance();
    const TDisplayMode mode = platform.GetDisplayMode();
    auto texture = TTexture::Create(mode.width, mode.height, false, TextureKind::RenderTarget);
    if (!texture) {
        return nullptr;
    }

    // The texts of a scene that has only just been built have no textures yet.
    platform.GetWindowManager()->RunDrawTasks();
    TRenderer& renderer = TRenderer::Instance();
    if (renderer.BeginRenderTarget(texture)) {
        s_rendering = true;
        platform.GetWindowManager()->GetTopModal()->DrawTree();
        s_rendering = false;
        renderer.EndRenderTarget();
    }
    return texture;
}

bool IsRenderingSnapshot()
{
    return s_rendering;
}

void CaptureScreenSnapshot()
{
    s_snapshot = RenderScreenToTexture();
}

const std::shared_ptr<TTexture>& GetScreenSnapshot()
{
    return s_snapshot;
}

void ReleaseScreenSnapshot()
{
    s_snapshot.reset();
}

} // namespace ZKT::FreeNavigationLibrary
