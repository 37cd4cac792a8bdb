#include "adventure/interactions/lanterntool.h"

namespace ZKT::FreeNavigationLibrary::Interactions {

namespace {

constexpr float kLightAlpha = 0.5f;

} // namespace

LanternTool::LanternTool(TString name, ItemKind kind, ItemPicture picture, bool owned, TString fxName)
    : Item(std::move(name), kind, std::move(picture), owned, std::move(fxName))
{
    if (Core::DisplayObject* const light = GetDisplayObject()) {
        MakeLuminous(*light);
    }
}

void LanternTool::MakeLuminous(Core::DisplayObject& picture)
{
    picture.GetDrawInfo().blendMode = BlendMode::AdditiveAlpha;
    picture.SetAlpha(kLightAlpha);
}

} // namespace ZKT::FreeNavigationLibrary::Interactions
