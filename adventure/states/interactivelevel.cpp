#include "adventure/states/interactivelevel.h"

#include "adventure/effects/fx.h"
#include "adventure/events/interactioneventmanager.h"
#include "adventure/interactions/interactionmanager.h"
#include "adventure/interactions/lupa.h"
#include "adventure/inventory/uiitems.h"
#include "adventure/mouse/interactionmouseeventnormal.h"
#include "adventure/navigationgame.h"
#include "adventure/textfunctions.h"
#include "adventure/thought.h"
#include "adventure/xmlattributetable.h"
#include "core/foundation/clock.h"
#include "core/foundation/platform.h"
#include "core/render/renderer.h"
#include "core/script/script.h"
#include "core/script/windowstyle.h"
#include "framework/display/bitmap.h"
#include "framework/display/stage.h"
#include "framework/display/text.h"
#include "framework/media/particles.h"
#include "framework/tweening/animator.h"

#include <algorithm>

namespace ZKT::FreeNavigationLibrary::States {

using Core::DisplayObjectContainer;
using Core::Tweening::Animator;
using Interactions::Item;
using Interactions::Lupa;

namespace {

constexpr const char* kConditionsScript = "level/common/common_conditions.lua";
/// The "group" of a tool in a list of scene objects.
constexpr const char* kToolGroup = "5";

constexpr uint32_t kIdleHintPeriodMs = 18000;
constexpr int kIdleHintMs = 5000;
constexpr const char* kHintEffectScript = "scripts/fx/HojaRoja2.lua";
constexpr int kHintEffectMs = 1000;

constexpr TPoint kLabelSize{140, 25};
constexpr const char* kLabelFont = "fonts/nonserif.mvec";
constexpr int kLabelFontSize = 15;

NavigationGame& TheGame()
{
    return *NavigationGame::Instance();
}

DisplayObjectContainer* FindLayer(const DisplayObjectContainer& root, const TString& name,
                                  DisplayObjectContainer* fallback)
{
    const auto layers = root.GetChildrenOfKind<DisplayObjectContainer>();
    const auto found = std::ranges::find(layers, name, &DisplayObjectContainer::GetName);
    return found == layers.end() ? fallback : *found;
}

template <class T>
void CreateOrAdopt(Core::ObjectRef<T>& object, DisplayObjectContainer* parent)
{
    if (parent && object) {
        parent->Adopt(*object);
    } else if (parent) {
        object = parent->EmplaceChild<T>();
    }
}

} // namespace

InteractiveLevel::InteractiveLevel()
    : m_itemSounds(std::make_unique<TScript>()),
      m_interactions(std::make_unique<Interactions::InteractionManager>(*this, kConditionsScript)),
      m_fx(std::make_unique<Fx>())
{
}

InteractiveLevel::~InteractiveLevel() = default;

InteractiveLevel* InteractiveLevel::CurrentInteractive()
{
    return Core::ObjectCast<InteractiveLevel>(Current());
}

// Setting up.

void InteractiveLevel::PostChildrenInit(const TWindowStyle& style)
{
    NavigationLevel::PostChildrenInit(style);
    LoadItems(style.GetString("AvailableItems"));
    for (const TString& name : style.GetTableOrEmpty("enabledAvailableItems").Strings()) {
        EnableAvailableItem(name);
    }
    m_checkAllTwoAssets = style.GetBool("checkForAllTheTwoAssetsConditionToBeTrue");

    const TString config = style.GetString("uiSpecificConfigLuaFile");
    TheGame().GetItemsBar().LoadConfig(config.IsEmpty() ? kItemsConfigScript : config);
    FindLayers();
    ConfigureMouseHandler(style.GetTableOrEmpty("mouseEventsHandler"));
}

void InteractiveLevel::FindLayers()
{
    m_mainContainer = FindLayer(GetRootContainer(), "MainContainer", nullptr);
    m_middleContainer = FindLayer(GetRootContainer(), "MiddleContainer", GetMainContainer());
    m_uiContainer = FindLayer(GetRootContainer(), "UIContainer", GetMiddleContainer());
}

void InteractiveLevel::ConfigureMouseHandler(const TLuaTable& table)
{
    if (const MouseHandlerCreator create = TheGame().FindMouseHandlerFactory(table.GetString("type"))) {
        m_mouseHandler = create();
        m_mouseHandler->Configure(table, *this);
    } else {
        CreateMouseHandler();
    }
}

void InteractiveLevel::CreateMouseHandler()
{
    SetUpMouseHandler(Interactions::InteractionMouseEventNormal::kFactoryName);
}

void InteractiveLevel::SetUpMouseHandler(const TString& factoryName)
{
    if (const MouseHandlerCreator create = TheGame().FindMouseHandlerFactory(factoryName)) {
        m_mouseHandler = create();
        m_mouseHandler->Setup(*this, m_noItemMode);
    }
}

void InteractiveLevel::Enter(Object& owner)
{
    NavigationLevel::Enter(owner);
    CreateThoughtsBar(GetMiddleContainer());
    CreateHandContainer(GetUIContainer());
}

void InteractiveLevel::CreateHandContainer(DisplayObjectContainer* parent)
{
    CreateOrAdopt(m_hand, parent);
}

void InteractiveLevel::CreateThoughtsBar(DisplayObjectContainer* parent)
{
    CreateOrAdopt(m_thoughts, parent);
}

// Updates and input.

void InteractiveLevel::Update(Object& owner)
{
    NavigationLevel::Update(owner);
    UpdateAnimators();
}

void InteractiveLevel::OnLoseFocus()
{
    if (m_thoughts) {
        m_thoughts->EndTimedThought();
    }
}

bool InteractiveLevel::OnMouseDown(const TPoint& point)
{
    if (IsCurrent() && m_mouseHandler) {
        m_mousePosition = point;
        if (m_mouseHandler->HandleClick(point)) {
            return true;
        }
    }
    return NavigationLevel::OnMouseDown(point);
}

bool InteractiveLevel::OnMouseUp(const TPoint& point)
{
    return NavigationLevel::OnMouseUp(point) || (m_mouseHandler && m_mouseHandler->Release(point));
}

bool InteractiveLevel::OnMouseMove(const TPoint& point)
{
    m_mousePosition = point;
    return (m_mouseHandler && m_mouseHandler->OnMouseMove(point)) || NavigationLevel::OnMouseMove(point);
}

bool InteractiveLevel::OnMouseOther(const TPoint& point)
{
    if (!IsCurrent()) {
        return NavigationLevel::OnMouseOther(point);
    }
    ReleaseHeldItem();
    return true;
}

// Actions and hooks.

InteractiveLevel::Action InteractiveLevel::GetAction(LevelEvent event) const
{
    const auto found = m_actions.find(event);
    return found == m_actions.end() ? nullptr : found->second;
}

void InteractiveLevel::RunAction(LevelEvent event, const TString& subject)
{
    if (const Action action = GetAction(event)) {
        m_actionSubject = subject;
        action(*this, event);
    }
}

void InteractiveLevel::OnItemFound(const TString&) {}

void InteractiveLevel::OnItemsEarned(const std::vector<TString>& names)
{
    for (const TString& name : names) {
        TheGame().GetEventManager().Trigger(name, Interactions::InteractionEventType::ItemEarned);
        EnableAvailableItem(name);
    }
}

void InteractiveLevel::OnInteractionParticlesFinished(Core::Particles&) {}

Core::Particles::Action InteractiveLevel::ParticlesInteractiveLevelAction()
{
    return [level = Core::ObjectRef(this)](Core::Particles& particles) {
        if (level) {
            level->OnInteractionParticlesFinished(particles);
        }
    };
}

// Available items.

void InteractiveLevel::LoadItems(const TString& fileName)
{
    if (fileName.IsEmpty()) {
        return;
    }
    const TString folder = TextBeforeLast(fileName, '/', /*dropSeparator=*/false);
    const XmlAttributeTable table(fileName);
    for (const XmlAttributes& element : table.GetElements()) {
        LoadItem(element, folder);
    }
}

void InteractiveLevel::LoadItem(const XmlAttributes& element, const TString& folder)
{
    const TString name = element.Get("url");
    const ItemKind kind = element.Get("group") == kToolGroup ? ItemKind::Tool : ItemKind::Item;
    const bool owned = ConditionHolds(OwnedCondition(kind, name));
    Item* const item = m_interactions->CreateItem(name, kind, {}, owned);
    if (!item) {
        return;
    }
    auto object = std::make_unique<DisplayObjectContainer>();
    object->SetName(name);
    object->GetDrawInfo().Set(DrawFlag::FromOrigin);
    object->SetPosition(element.GetFloat("x"), element.GetFloat("y"));
    object->AddChild(Core::Bitmap::CreateFromTopLeft(TheGame().GetTexture(folder + name)));
    object->SetEnabled(false);
    object->SetVisible(!owned);
    AddAvailableItem(std::move(object), *item);
}

void InteractiveLevel::AddAvailableItem(Core::DisplayHandle<Core::InteractiveObject> object, Item& item)
{
    m_availableItems.push_back({std::move(object), &item});
}

void InteractiveLevel::RemoveAvailableItem(const Core::DisplayObject& object)
{
    std::erase_if(m_availableItems,
                  [&](const AvailableEntry& entry) { return entry.object.Get() == &object; });
}

std::vector<AvailableItem> InteractiveLevel::GetAvailableItems() const
{
    std::vector<AvailableItem> items;
    for (const auto& [object, item] : m_availableItems) {
        if (object) {
            items.push_back({object.Get(), item});
        }
    }
    return items;
}

Core::InteractiveObject* InteractiveLevel::FindAvailableObject(const TString& itemName) const
{
    for (const auto& [object, item] : m_availableItems) {
        if (item->GetName() == itemName) {
            return object.Get();
        }
    }
    return nullptr;
}

void InteractiveLevel::AttachAvailableItems(DisplayObjectContainer* container)
{
    if (!container) {
        return;
    }
    auto* const reserved = container->FindChildByName<DisplayObjectContainer>("AvailableAssetsContainer");
    for (AvailableEntry& entry : m_availableItems) {
        entry.object.PlaceIn(reserved ? *reserved : *container);
    }
}

void InteractiveLevel::EnableAvailableItem(const TString& name)
{
    Core::InteractiveObject* const object = FindAvailableObject(name);
    if (object && !WasCollected(ItemKind::Item, name) && !WasCollected(ItemKind::Tool, name)) {
        object->SetEnabled(true);
        object->SetVisible(true);
    }
}

void InteractiveLevel::SetAvailableItemVisible(const TString& name, bool visible)
{
    if (Core::InteractiveObject* const object = FindAvailableObject(name)) {
        object->SetVisible(visible);
    }
}

void InteractiveLevel::SetAvailableItemsEnabled(bool enabled)
{
    for (const auto& [object, item] : GetAvailableItems()) {
        object->SetEnabled(enabled);
        if (enabled && !item->IsCollected()) {
            object->SetVisible(true);
        }
    }
}

bool InteractiveLevel::AnyAvailableItemVisible() const
{
    return std::ranges::any_of(GetAvailableItems(),
                               [](const AvailableItem& each) { return each.object->IsVisible(); });
}

bool InteractiveLevel::CheckAllFound()
{
    if (!std::ranges::all_of(GetAvailableItems(), &Item::IsCollected, &AvailableItem::item)) {
        return false;
    }
    RunAction(LevelEvent::AllItemsFound);
    return true;
}

// Targets and interactions.

TString InteractiveLevel::GetTargetCondition(const Core::DisplayObject& primary) const
{
    return GetSceneCondition() + "@" + primary.GetName();
}

void InteractiveLevel::AddInteractionTarget(Core::DisplayObject& object)
{
    const auto hint = m_hintPositions.find(GetTargetCondition(object));
    m_targets.Add(object, hint == m_hintPositions.end() ? TVec2() : hint->second);
}

void InteractiveLevel::CreateTargetInteractions()
{
    for (const InteractionTarget& target : std::vector(m_targets.GetAll())) {
        auto* const interaction =
            m_interactions->CreateTargetInteraction(target.primary.Get(), target.extras);
        if (interaction && interaction->Execute()) {
            RunAction(LevelEvent::TargetAlreadyDone, interaction->GetName());
        }
    }
}

bool InteractiveLevel::HasPendingTwoAssets(bool execute)
{
    return !std::ranges::all_of(m_interactions->GetAll<Interactions::TwoAssetsInteraction>(),
                                [&](auto* each) { return execute ? each->Execute() : each->IsDone(); });
}

bool InteractiveLevel::ExecuteSceneInteraction()
{
    Interactions::Interacion* const interaction = m_interactions->Find(GetSceneCondition());
    return interaction && interaction->Execute();
}

void InteractiveLevel::DeleteInteraction(Interactions::Interacion& interaction)
{
    m_interactions->Unlist(interaction);
}

// The hand.

Item* InteractiveLevel::GetSelectedItem() const
{
    if (!m_hand || m_hand->GetChildren().empty()) {
        return nullptr;
    }
    return m_interactions->Find<Item>(m_hand->GetChildren().back()->GetName());
}

void InteractiveLevel::ReleaseHeldItem()
{
    if (Lupa* const magnifier = m_interactions->GetMagnifier()) {
        magnifier->ForgetLens();
    }
    if (m_hand) {
        m_hand->RemoveAllChildren();
    }
    TPlatform::Instance()->UseCustomCursor(true);
}

void InteractiveLevel::DrawMagnifyingGlass()
{
    Lupa* const magnifier = m_interactions->GetMagnifier();
    if (!magnifier || !KindCast<Lupa>(GetSelectedItem()) || !IsCurrent() ||
        TRenderer::Instance().IsDrawing()) {
        return;
    }
    m_hand->SetVisible(false);
    magnifier->SetLensTexture(magnifier->RenderLensTexture());
    m_hand->SetVisible(true);
}

// Remarks and hints.

Thought* InteractiveLevel::GetThoughts() const
{
    return m_thoughts.Get();
}

void InteractiveLevel::SetThinkingTip(const TString& thoughtName)
{
    if (m_thoughts) {
        m_thoughts->ShowThought(thoughtName);
    }
}

void InteractiveLevel::CreateItemNameLabel()
{
    if (!m_uiContainer) {
        return;
    }
    auto& holder = m_uiContainer->EmplaceChild<DisplayObjectContainer>();
    holder.SetName("ItemsAndToolsName");
    auto& label = holder.EmplaceChild<Core::Text>(kLabelSize.x, kLabelSize.y);
    label.SetFont(Core::FontDescription{kLabelFont, kLabelFontSize, TColor{1, 1, 1, 1}});
    label.SetDropShadow(true);
    m_itemNameLabel = label;
}

Core::Text* InteractiveLevel::GetItemNameLabel() const
{
    return m_itemNameLabel.Get();
}

void InteractiveLevel::SetHintPosition(const TString& targetCondition, TVec2 position)
{
    m_hintPositions[targetCondition] = position;
}

void InteractiveLevel::SetHintParticles(std::unique_ptr<Core::Particles> particles)
{
    m_hintParticles = std::move(particles);
}

Core::Particles* InteractiveLevel::GetHintParticles() const
{
    return Core::ObjectCast<Core::Particles>(m_hintParticles.Get());
}

void InteractiveLevel::UpdateHintParticles()
{
    const uint32_t now = GetClock()->GetTime();
    // The level's clock starts again at zero when the level is entered again; the idle time starts with it.
    if (!m_lastHintTime || now < *m_lastHintTime) {
        m_lastHintTime = now;
    }
    Core::Particles* const particles = GetHintParticles();
    if (!particles || now - *m_lastHintTime <= kIdleHintPeriodMs) {
        return;
    }
    m_lastHintTime = now;
    if (const auto spot = m_targets.PickHintSpot(TheGame().GetRandom()); spot && m_uiContainer) {
        particles->SetPosition(*spot);
        m_hintParticles.PlaceIn(*m_uiContainer);
        particles->Play(kIdleHintMs);
    }
}

void InteractiveLevel::ShowHintEffect()
{
    if (const auto spot = m_targets.PickHintSpot(TheGame().GetRandom()); spot && m_uiContainer) {
        auto& particles = m_uiContainer->EmplaceChild<Core::Particles>(kHintEffectScript);
        particles.SetClock(GetClock());
        particles.SetPosition(*spot);
        particles.SetAutoDestroy(true);
        particles.Play(kHintEffectMs);
    }
}

// Animators.

Animator& InteractiveLevel::AddAnimator(const TString& name, std::unique_ptr<Animator> animator)
{
    RemoveAnimator(name);
    return *(m_animators[name] = std::move(animator));
}

Animator* InteractiveLevel::GetAnimator(const TString& name) const
{
    const auto found = m_animators.find(name);
    return found == m_animators.end() ? nullptr : found->second.get();
}

bool InteractiveLevel::RemoveAnimator(const TString& name)
{
    const auto entry = m_animators.extract(name);
    if (entry && entry.mapped()->IsPlaying()) {
        entry.mapped()->StopAndRewind();
    }
    return !entry.empty();
}

bool InteractiveLevel::RemoveAnimatorObject(const Animator* animator)
{
    const auto found =
        std::ranges::find_if(m_animators, [&](const auto& entry) { return entry.second.get() == animator; });
    return found != m_animators.end() && RemoveAnimator(found->first);
}

void InteractiveLevel::UpdateAnimators()
{
    // An animator's commands may add and remove animators, so find the next one afresh each time.
    for (auto next = m_animators.begin(); next != m_animators.end();) {
        const TString name = next->first;
        next->second->Update();
        next = m_animators.upper_bound(name);
    }
}

} // namespace ZKT::FreeNavigationLibrary::States
