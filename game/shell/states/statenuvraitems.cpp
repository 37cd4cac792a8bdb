#include "game/shell/states/statenuvraitems.h"

#include "core/render/textures/texture.h"
#include "framework/display/bitmap.h"
#include "framework/display/stage.h"
#include "game/hud/statusbar.h"
#include "game/scenes/scene.h"
#include "game/shell/nuvragame.h"

namespace ZKT::Nuvra::States {

namespace {

constexpr double kPitchInWidths = 1.3;

} // namespace

void StateNuvraItems::Enter(Object& owner)
{
    NavigationLevel::Enter(owner);
    if (StatusBar* const statusBar = NuvraGame::Instance()->GetStatusBar()) {
        statusBar->CloseContentBox();
    }
    ShowFoundItems();
}

void StateNuvraItems::ShowFoundItems()
{
    using Core::DisplayObjectContainer;

    const auto images = Scene::GetFoundItemImages();
    auto* const main = GetRootContainer().FindChildByName<DisplayObjectContainer>("MainContainer");
    auto* const row = main ? main->FindChildByName<DisplayObjectContainer>("AdditionalContainer") : nullptr;
    if (!row || images.empty()) {
        return;
    }
    double place = -static_cast<double>(images.size() - 1) / 2;
    for (const auto& image : images) {
        auto& picture = row->AddChild(Core::Bitmap::CreateFromTopLeft(image));
        picture.SetPosition(static_cast<float>(image->GetWidth() * kPitchInWidths * place++), 0);
    }
    main->Adopt(*row);
}

} // namespace ZKT::Nuvra::States
