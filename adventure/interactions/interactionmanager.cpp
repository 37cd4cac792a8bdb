#include "adventure/interactions/interactionmanager.h"

#include "adventure/interactions/cameratool.h"
#include "adventure/interactions/itemtwoassetsinteraction.h"
#include "adventure/interactions/lanterntool.h"
#include "adventure/interactions/lupa.h"
#include "adventure/interactions/mixeditem.h"
#include "adventure/interactions/photointeraction.h"
#include "adventure/inventory/uiitems.h"
#include "adventure/navigationgame.h"
#include "adventure/states/interactivelevel.h"
#include "adventure/textfunctions.h"
#include "core/foundation/files/filesystem.h"
#include "core/script/binding.h"
#include "core/script/script.h"
#include "framework/display/bitmap.h"

#include <algorithm>

namespace ZKT::FreeNavigationLibrary::Interactions {

/// A combination with stand-ins for its components, which bear their names and nothing else.
struct InteractionManager::PendingMixedItem {
    explicit PendingMixedItem(const InteractionRegistration& registration)
        : component1(registration.itemComponent1, ItemKind::Item, nullptr, false, {}),
          component2(registration.itemComponent2, ItemKind::Item, nullptr, false, {}),
          item(registration.name, ItemKindFromPrefix(registration.itemType), component1, component2, nullptr,
               false, registration.fx)
    {
    }

    Item component1;
    Item component2;
    MixedItem item;
};

InteractionManager::InteractionManager(States::InteractiveLevel& level, TString conditionsScript)
    : m_level(level), m_conditionsScript(std::move(conditionsScript)), m_script(std::make_unique<TScript>()),
      m_bindings(std::make_unique<TScriptBindings>())
{
    m_bindings->Bind("RegisterItem", this, &InteractionManager::RegisterItem);
    m_script->Bind("RegisterConditions", [this](const TLuaTable& list) { RegisterConditions(list); });
    RerunConditionsScript();
}

InteractionManager::~InteractionManager() = default;

void InteractionManager::BindScriptFunctions()
{
    m_bindings->Rebind();
}

template <class T, class... Arguments>
T& InteractionManager::Append(Arguments&&... arguments)
{
    auto interaction = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    return static_cast<T&>(*m_interactions.emplace_back(std::move(interaction)));
}

template <class T>
bool InteractionManager::Has(const TString& name) const
{
    return std::ranges::any_of(GetAll<T>(), [&](const T* each) { return each->GetName() == name; });
}

void InteractionManager::Unlist(const Interacion& interaction)
{
    const auto found = std::ranges::find(m_interactions, &interaction, &std::unique_ptr<Interacion>::get);
    if (found != m_interactions.end()) {
        m_unlisted.push_back(std::move(*found));
        m_interactions.erase(found);
    }
}

Interacion* InteractionManager::FindByName(const TString& name) const
{
    const auto found = std::ranges::find(m_interactions, name, &Interacion::GetName);
    return found == m_interactions.end() ? nullptr : found->get();
}

PhotoInteraction* InteractionManager::FindFirstPhoto() const
{
    const auto photos = GetAll<PhotoInteraction>();
    return photos.empty() ? nullptr : photos.front();
}

MixedItem* InteractionManager::FindMixedItem(const Item& a, const Item& b) const
{
    for (MixedItem* const mixed : GetAll<MixedItem>()) {
        if (mixed->IsMadeOf(a, b)) {
            return mixed;
        }
    }
    return nullptr;
}

std::vector<MixedItem*> InteractionManager::GetPendingMixedItems() const
{
    std::vector<MixedItem*> items;
    items.reserve(m_pendingMixedItems.size());
    for (const auto& pending : m_pendingMixedItems) {
        items.push_back(&pending->item);
    }
    return items;
}

std::vector<TString> InteractionManager::GetEarnedItems(const TString& asset) const
{
    std::vector<TString> names;
    for (const InteractionRegistration& registration : m_registrations) {
        if (registration.item == asset) {
            names.insert(names.end(), registration.itemsEarned.begin(), registration.itemsEarned.end());
        }
    }
    return names;
}

void InteractionManager::RegisterItem(const TLuaTable& table)
{
    const TString name = table.GetString("itemName");
    const TString prefix = table.GetString("itemType", kItemPrefix);
    if (!ConditionHolds(prefix + "@" + name)) {
        CreateItem(name, ItemKindFromPrefix(prefix), table.GetString("fx"), /*shown=*/true);
    }
}

Item* InteractionManager::CreateItem(const TString& name, ItemKind kind, const TString& fxName, bool shown,
                                     Item* existing)
{
    if (kind == ItemKind::Item && IsUsedUp(kind, name)) {
        return nullptr;
    }
    if (Interacion* const known = Find(name); known && known->Execute()) {
        return nullptr;
    }

    Item* item = existing;
    if (existing) {
        existing->SetDisplayObject(m_catalog.CreateInventoryPicture(name));
    } else {
        item = &AppendItem(name, kind, m_catalog.CreateInventoryPicture(name), shown, fxName);
    }
    if (name != kBareHandName) {
        NavigationGame::Instance()->GetItemsBar().AddItem(*item);
    }
    if (item->Execute()) {
        EnsureCondition(OwnedCondition(kind, item->GetName()));
    }
    return item;
}

Item& InteractionManager::AppendItem(const TString& name, ItemKind kind, ItemPicture picture, bool shown,
                                     const TString& fxName)
{
    if (name == Lupa::kName) {
        m_magnifier = &Append<Lupa>(name, kind, std::move(picture), shown, fxName);
        return *m_magnifier;
    }
    if (name == LanternTool::kName) {
        m_lantern = &Append<LanternTool>(name, kind, std::move(picture), shown, fxName);
        return *m_lantern;
    }
    if (name == CameraTool::kName) {
        return Append<CameraTool>(name, kind, std::move(picture), shown, fxName);
    }
    return Append<Item>(name, kind, std::move(picture), shown, fxName);
}

std::unique_ptr<Core::Bitmap> InteractionManager::CreateMouseItemPicture(const TString& name) const
{
    return Find(name) ? m_catalog.CreateHandPicture(name) : nullptr;
}

void InteractionManager::RefreshInventory(UIItems& inventory)
{
    const TString usedUpPrefix = ErasedCondition(kItemPrefix);
    for (const TString& text : NavigationGame::Instance()->GetConditionBuffer()) {
        const ItemCondition condition = SplitItemCondition(text);
        if (condition.prefix == usedUpPrefix) {
            inventory.RemovePicture(condition.name);
        } else if (condition.IsItemOrTool() && !IsUsedUp(ItemKind::Item, condition.name)) {
            RestoreItem(condition.name, ItemKindFromPrefix(condition.prefix), inventory);
        }
    }
}

void InteractionManager::RestoreItem(const TString& name, ItemKind kind, UIItems& inventory)
{
    // An item that is known but has no picture lost it to another open level, or was combined in one.
    Item* item = Find<Item>(name);
    if (Find(name) && (!item || item->GetDisplayObject())) {
        return;
    }

    const bool mayShare = NavigationGame::Instance()->HasConditionRecords();
    Core::Bitmap* const shared =
        mayShare ? inventory.GetItemBox().FindChildByName<Core::Bitmap>(name) : nullptr;
    ItemPicture picture = shared ? ItemPicture(*shared) : ItemPicture(m_catalog.CreateInventoryPicture(name));
    if (item) {
        item->SetDisplayObject(std::move(picture));
        item->GetDisplayObject()->SetVisible(true);
    } else {
        item = &AppendItem(name, kind, std::move(picture), /*shown=*/true, {});
    }
    if (!shared && name != kBareHandName) {
        inventory.AddItem(*item);
    }
}

void InteractionManager::PurgeInventory(UIItems& inventory)
{
    RefreshInventory(inventory);
    for (Core::DisplayObject* const picture :
         inventory.GetItemBox().GetChildrenOfKind<Core::DisplayObject>()) {
        const TString& name = picture->GetName();
        // A picture that is coming into view, such as an item just assembled, is not on its way out.
        const bool fading = picture->GetAlpha() < 1 && !picture->IsFadingIn() &&
                            ConditionHolds(OwnedCondition(ItemKind::Item, name));
        if (fading || ConditionHolds(ErasedCondition(name))) {
            m_purgedPictures.push_back(picture->RemoveFromParent());
        }
    }
}

void InteractionManager::RegisterConditions(const TLuaTable& list)
{
    for (const TLuaTable& table : list.Tables()) {
        auto registration = InteractionRegistration::FromTable(table);
        if (std::ranges::find(m_registrations, registration) == m_registrations.end()) {
            m_registrations.push_back(std::move(registration));
        }
    }
}

void InteractionManager::RerunConditionsScript()
{
    if (!m_conditionsScript.IsEmpty() && FileExists(m_conditionsScript)) {
        m_script->RunScript(m_conditionsScript);
    }
}

void InteractionManager::ProcessRegistrations()
{
    const auto current = NavigationGame::Instance()->GetCurrentLevel();
    const TString sceneKey = current ? current->GetSceneCondition() : TString();
    // A copy, since the level's action may register more.
    for (const InteractionRegistration& registration : std::vector(m_registrations)) {
        if (registration.type == "itemTwoAssets") {
            RegisterItemUse(registration, sceneKey);
        } else if (registration.type == "levelCondition") {
            RegisterLevelCondition(registration);
        } else if (registration.type == "mixedItem") {
            RegisterMixedItem(registration);
        } else if (registration.type == "photo") {
            RegisterPhoto(registration);
        }
    }
    m_level.OnInteractionsRegistered();
}

void InteractionManager::RegisterItemUse(const InteractionRegistration& registration, const TString& sceneKey)
{
    if (ConditionHolds(registration.name)) {
        if (!Find(registration.name)) {
            Append<Interacion>(registration.name, registration.fx);
        }
        return;
    }
    auto* const target = Find<TwoAssetsInteraction>(sceneKey + "@" + registration.assets);
    if (!target) {
        return;
    }
    Item* const item = Find<Item>(registration.item);
    if (!item) {
        if (target->IsDone()) {
            m_level.RunAction(States::LevelEvent::ItemMissing, registration.item);
        }
        return;
    }
    const TString name = item->GetName() + "@" + target->GetName();
    if (!Has<ItemTwoAssetsInteraction>(name)) {
        Append<ItemTwoAssetsInteraction>(name, *item, *target, registration.fx, /*done=*/false);
    }
}

void InteractionManager::RegisterLevelCondition(const InteractionRegistration& registration)
{
    if (Has<ContainerInteraction>(registration.name)) {
        return;
    }
    std::vector<Interacion*> children;
    children.reserve(registration.conditions.size());
    for (const TString& condition : registration.conditions) {
        children.push_back(&Append<Interacion>(condition, TString()));
    }
    Append<ContainerInteraction>(registration.name, registration.fx, std::move(children));
}

void InteractionManager::RegisterMixedItem(const InteractionRegistration& registration)
{
    std::erase_if(m_pendingMixedItems, [&](const auto& pending) {
        return pending->item.GetName() == registration.name &&
               pending->component1.GetName() == registration.itemComponent1 &&
               pending->component2.GetName() == registration.itemComponent2;
    });
    Item* const component1 = Find<Item>(registration.itemComponent1);
    Item* const component2 = Find<Item>(registration.itemComponent2);
    if (!component1 || !component2) {
        m_pendingMixedItems.push_back(std::make_unique<PendingMixedItem>(registration));
    } else if (!FindMixedItem(*component1, *component2)) {
        Append<MixedItem>(registration.name, ItemKindFromPrefix(registration.itemType), *component1,
                          *component2, nullptr, /*owned=*/false, registration.fx);
    }
}

void InteractionManager::RegisterPhoto(const InteractionRegistration& registration)
{
    const TString name = PhotoInteraction::PhotoCondition(registration.assets);
    if (!Has<PhotoInteraction>(name)) {
        Append<PhotoInteraction>(name, registration.assets, registration.luaCommand);
    }
}

TwoAssetsInteraction* InteractionManager::CreateTargetInteraction(Core::DisplayObject* primary,
                                                                  const TwoAssetsInteraction::Assets& extras)
{
    if (!primary) {
        return nullptr;
    }
    const TString name = m_level.GetTargetCondition(*primary);
    return &Append<TwoAssetsInteraction>(name, primary, extras, m_level.GetTargetFx(), ConditionHolds(name));
}

void InteractionManager::ExecuteAll()
{
    for (Interacion* const interaction : GetAll()) {
        interaction->Execute();
    }
}

bool InteractionManager::AllItemUsesDone()
{
    return std::ranges::all_of(GetAll(), [this](Interacion* interaction) {
        const bool counts = KindCast<ItemTwoAssetsInteraction>(interaction) ||
                            (m_level.ChecksAllTwoAssets() && KindCast<TwoAssetsInteraction>(interaction));
        return !counts || interaction->Execute();
    });
}

} // namespace ZKT::FreeNavigationLibrary::Interactions
