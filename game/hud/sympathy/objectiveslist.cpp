#include "game/hud/sympathy/objectiveslist.h"

#include "core/render/textures/texture.h"
#include "framework/display/bitmap.h"
#include "game/hud/sympathy/objectivelistitemslist.h"
#include "game/hud/sympathy/sympathybarmanager.h"

namespace ZKT::Nuvra {

ObjectivesList::ObjectivesList()
{
    SetVisible(false);
}

void ObjectivesList::SetCharacter(const TString& name)
{
    SetName(name);
    if (auto* const portrait = FindChildByName<Core::Bitmap>("character")) {
        portrait->SetImage(TTexture::Get("level/common/characters/textures/" + name));
    }
    if (ObjectiveListItemsList* const tasks = GetItemsList()) {
        tasks->Refresh();
    }
}

ObjectiveListItemsList* ObjectivesList::GetItemsList() const
{
    const auto lists = GetChildrenOfKind<ObjectiveListItemsList>();
    return lists.empty() ? nullptr : lists.back();
}

void ObjectivesList::Open()
{
    ObjectiveListItemsList* const tasks = GetItemsList();
    if (!IsEnabled() || !tasks || tasks->IsVisible()) {
        return;
    }
    if (auto* const manager = Core::ObjectCast<SympathyBarManager>(GetParent())) {
        manager->RequestRelayout();
    }
    tasks->SetVisible(true);
    SetEnabled(false);
}

void ObjectivesList::Update()
{
    const Core::ObjectRef self(this);
    DisplayObjectContainer::Update();
    if (self) {
        Open();
    }
}

} // namespace ZKT::Nuvra
