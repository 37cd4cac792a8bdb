#include "game/hud/multiitems/multiitem.h"

#include "adventure/interactions/interactionmanager.h"
#include "adventure/interactions/item.h"
#include "adventure/inventory/uiitems.h"
#include "core/script/script.h"
#include "core/script/windowstyle.h"
#include "game/hud/currentscene.h"
#include "game/scenes/flight.h"

#include <algorithm>

namespace ZKT::Nuvra {

namespace Library = FreeNavigationLibrary;
using Library::ItemKind;

namespace {

constexpr TVec2 kFlightMiddle{500, 384};
constexpr int kFlightParticlesMs = 2000;

} // namespace

MultiItem::MultiItem(const TString& name, States::Scene* scene) : m_scene(scene)
{
    SetName(name);
    GetInventoryItem(); // so that the scene's item uses can refer to it from the start
    if (TScript* const script = GetWindowScript()) {
        script->RunScript(States::Scene::kLevelScript);
        m_flightPath = script->GetGlobals().GetTableOrEmpty("dummyAnimation");
    }
}

void MultiItem::LoadDisplay(const TString& scriptFile)
{
    NuvraGame::Instance()->LoadDisplayHierarchyFile(*this, scriptFile);
}

void MultiItem::PostChildrenInit(const TWindowStyle& style)
{
    m_requiredParts = std::max(style.GetInt(GetName() + "_ForcedElements"), 0);
    m_mainImagePosition = {style.GetFloat("mainImagePositionX"), style.GetFloat("mainImagePositionY")};
}

void MultiItem::ReadPartPositions(const TLuaTable& positions)
{
    for (const TLuaTable& position : positions.Tables()) {
        m_partPositions.emplace_back(position.GetFloat("x"), position.GetFloat("y"));
    }
}

TVec2 MultiItem::GetPartPosition(int part) const
{
    return part >= 0 && part < std::ssize(m_partPositions) ? m_partPositions[part] : TVec2();
}

void MultiItem::AddAllParts()
{
    for (int part = 0; part < m_requiredParts; ++part) {
        AddPart(part);
    }
}

void MultiItem::AddPart(int part)
{
    if (!HasPart(part)) {
        m_parts.push_back(part);
        OnPartAdded(part);
    }
}

bool MultiItem::HasPart(int part) const
{
    return std::ranges::find(m_parts, part) != m_parts.end();
}

TString MultiItem::GetPartConditionName(int part) const
{
    return TString::Format("%s_%d", GetName().View(), part);
}

bool MultiItem::IsPartFound(int part) const
{
    return NuvraGame::Instance()->GetCondition(GetPartConditionName(part));
}

bool MultiItem::IsComplete() const
{
    if (m_requiredParts != 0 && m_requiredParts != GetPartCount()) {
        return false;
    }
    return std::ranges::all_of(m_parts, [this](int part) { return IsPartFound(part); });
}

bool MultiItem::IsOwnedOrUsed() const
{
    m_ownedOrUsed = m_ownedOrUsed || Library::WasCollected(ItemKind::Item, GetName());
    return m_ownedOrUsed;
}

void MultiItem::FindPart(int part)
{
    if (!HasPart(part)) {
        return;
    }
    NuvraGame::Instance()->AddCondition(GetPartConditionName(part));
    OnPartFound(part);
    ++m_pendingFinds;
    if (IsComplete()) {
        Assemble();
    }
    FlyFoundPart(part);
}

void MultiItem::Assemble()
{
    ShowAssembledItem();
    NuvraGame::Instance()->AddCondition(Library::OwnedCondition(ItemKind::Item, GetName()));
    OnCompleted();
    if (States::Scene* const scene = GetScene()) {
        scene->SetAllAssetsFound();
    }
}

void MultiItem::ShowAssembledItem()
{
    auto* const item = GetInventoryItem();
    if (!item) {
        return;
    }
    const Core::ObjectRef icon = item->GetDisplayObject();
    if (!icon) {
        return;
    }
    icon->SetVisible(true);
    item->Execute(nullptr);
    NuvraGame::Instance()->GetItemsBar().Refresh();
    if (icon) {
        icon->FadeIn();
    }
}

void MultiItem::FlyFoundPart(int part)
{
    const auto scene = CurrentScene();
    if (!scene) {
        return;
    }
    Library::States::SceneTransitionRequest flight;
    flight.texture = NuvraGame::Instance()->GetTexture(GetMissingPartImage(part));
    flight.animation = m_flightPath;
    flight.fitPath = true;
    flight.position = scene->GetMousePosition();
    flight.startPoint = kFlightMiddle;
    flight.endPoint = GetGlobalPosition();
    flight.firstParticlesSpec = "scripts/fx/items_sparkle.lua";
    flight.secondParticlesSpec = "scripts/fx/letras_hidden_03.lua";
    flight.particlesPlayTime = kFlightParticlesMs;

    // A reset of the panel may destroy the item while its part is in the air.
    const auto land = [item = Core::ObjectRef(this)] {
        if (item) {
            item->OnFlightEnded();
        }
    };
    ++m_flights;
    if (!PlayFlight(*scene, std::move(flight), land)) {
        land();
    }
}

void MultiItem::OnFlightEnded()
{
    const Core::ObjectRef self(this);
    OnPartArrived();
    if (!self) {
        return;
    }
    if (IsComplete() && m_pendingFinds == 1) {
        ShowAssembledItem();
    }
    --m_pendingFinds;
}

States::Scene* MultiItem::GetScene() const
{
    return m_scene ? m_scene.Get() : CurrentScene().get();
}

Library::Interactions::Item* MultiItem::GetInventoryItem() const
{
    States::Scene* const scene = GetScene();
    if (!scene) {
        return nullptr;
    }
    auto* const known = scene->GetInteractions().Find<Library::Interactions::Item>(GetName());
    if (known && known->GetDisplayObject()) {
        return known;
    }
    const bool owned = Library::ConditionHolds(Library::OwnedCondition(ItemKind::Item, GetName()));
    return scene->GetInteractions().CreateItem(GetName(), ItemKind::Item, {}, owned, known);
}

} // namespace ZKT::Nuvra
