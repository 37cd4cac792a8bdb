#include "game/shell/states/stateloading.h"

#include "core/foundation/numeric.h"
#include "core/render/textures/texture.h"
#include "core/script/windows/windowmanager.h"
#include "core/script/windowstyle.h"
#include "framework/display/stage.h"
#include "framework/states/game.h"
#include "framework/utilities.h"

namespace ZKT::Nuvra {

void StateLoading::PostChildrenInit(const TWindowStyle& style)
{
    m_nextState = style.GetString("nextState");
    m_assetScript = style.GetString("assetScript");
    m_loadBar = GetRootContainer().FindChildByName<Core::Bitmap>("loadBar");
    ShowProgress(0);
}

void StateLoading::Enter(Object& owner)
{
    BaseGameState::Enter(owner);
    GetRootContainer().SetEnabled(false);
    Core::AssetMapStack& maps = Core::Game::Instance()->GetAssetMapStack();
    m_preloader.emplace(maps.Push(), maps);
    m_preloader->RunScript(m_assetScript);
}

void StateLoading::Update(Object& owner)
{
    BaseGameState::Update(owner);
    if (!m_preloader->LoadNext()) {
        Core::SwapToStateScript(m_nextState, {});
        return;
    }
    ShowProgress(static_cast<double>(m_preloader->CountLoaded()) / m_preloader->Count());
    TWindowManager::Instance()->Invalidate();
}

void StateLoading::ShowProgress(double fraction)
{
    const auto image = m_loadBar ? m_loadBar->GetImage() : nullptr;
    if (!image) {
        return;
    }
    TDrawInfo& info = m_loadBar->GetDrawInfo();
    info.Set(DrawFlag::SourceRect);
    info.sourceRect = {0, 0, Truncate(image->GetWidth() * fraction), image->GetHeight()};
}

} // namespace ZKT::Nuvra
