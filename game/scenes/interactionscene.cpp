#include "game/scenes/interactionscene.h"

#include "adventure/thought.h"
#include "adventure/xmlattributetable.h"
#include "framework/display/bitmap.h"
#include "game/shell/nuvragame.h"

namespace ZKT::Nuvra::States {
namespace {

/// A plain picture is listed as the first of its tiles.
TString ObjectNameOf(const TString& url)
{
    constexpr std::string_view kFirstTile = "_0";
    const int stem = url.Length() - static_cast<int>(kFirstTile.size());
    return stem > 0 && url.Find(kFirstTile) == stem ? url.Substr(0, stem) : url;
}

} // namespace

void InteractionScene::Enter(Object& owner)
{
    Scene::Enter(owner);
    SetUpInteractions();
    NuvraGame::Instance()->SelectCursor(CursorId::Normal);
    if (GetThoughts() && GetMiddleContainer()) {
        GetMiddleContainer()->Adopt(*GetThoughts());
    }
}

void InteractionScene::OnItemsEarned(const std::vector<TString>& names)
{
    Scene::OnItemsEarned(names);
    // The event of a later item may have hidden an earlier one.
    for (const TString& name : names) {
        EnableAvailableItem(name);
    }
}

void InteractionScene::SetUpInteractions()
{
    BuildTargets();
    CreateTargetInteractions();
    ForgetUsedTargets();
}

void InteractionScene::BuildTargets()
{
    NuvraGame& game = *NuvraGame::Instance();
    Core::DisplayObjectContainer* const layer = GetMainContainer();
    if (!game.GetAssetList() || !layer) {
        return;
    }
    const TString folder = GetSceneFolder() + "textures_" + GetSceneName() + "/";
    for (const auto& element : game.GetAssetList()->GetElements()) {
        const TString url = element.Get("url");
        auto& object = layer->EmplaceChild<Core::DisplayObjectContainer>();
        object.SetName(ObjectNameOf(url));
        object.SetPosition(element.GetFloat("x"), element.GetFloat("y"));
        object.AddChild(Core::Bitmap::CreateFromTopLeft(game.GetTexture(folder + url)));
        AddInteractionTarget(object);
    }
}

void InteractionScene::ForgetUsedTargets()
{
    const auto targets = GetTargets().GetAll();
    for (const auto& target : targets) {
        if (target.primary && NuvraGame::Instance()->GetCondition(GetTargetCondition(*target.primary))) {
            GetTargets().Remove(target.key);
        }
    }
}

} // namespace ZKT::Nuvra::States
