#include "core/script/windows/screen.h"

#include "core/render/renderer.h"
#include "core/script/windows/windowmanager.h"

namespace TF50 {

TScreen::TScreen()
{
    SetName("_screen_");
}

void TScreen::Draw()
{
    const TWindowManager* manager = TWindowManager::Instance();
    if (m_alwaysFill || (manager && manager->GetTopModal() == this)) {
        const Draw2dScope scope;
        TRenderer::Instance().FillRect(GetScreenRect(), m_background);
    }
}

} // namespace TF50
