#include "game/hud/sympathy/sympathybarmanager.h"

#include "adventure/events/interactioneventmanager.h"
#include "core/foundation/clock.h"
#include "core/foundation/platform.h"
#include "core/script/windows/modalwindow.h"
#include "core/script/windows/windowmanager.h"
#include "core/script/windowstyle.h"
#include "game/hud/sympathy/objectivelistitemslist.h"
#include "game/hud/sympathy/objectiveslist.h"
#include "game/shell/nuvragame.h"

namespace ZKT::Nuvra {

using FreeNavigationLibrary::Interactions::InteractionEventType;

namespace {

constexpr uint32_t kStepMs = 100;
constexpr float kShareOfDistancePerStep = 0.5f;

uint32_t Now()
{
    const TModalWindow* const layer = TPlatform::Instance()->GetWindowManager()->GetTopModal();
    return layer ? layer->GetClock()->GetTime() : TPlatform::GetTimer();
}

float VisibleHeight(const Core::DisplayObject& bar)
{
    return static_cast<float>(bar.GetVisibleBounds(bar.GetParentDrawInfo()).Height());
}

bool DifferInTenths(float left, float right)
{
    return Truncate(left * 10) != Truncate(right * 10);
}

ConditionValue FindLevel(const Character& character)
{
    return NuvraGame::Instance()->GetProgress().GetConditionValue(character.GetSympathyKey());
}

} // namespace

void SympathyBarManager::PostChildrenInit(const TWindowStyle& style)
{
    if (m_offset == TVec2()) {
        m_offset = ToVec2({style.GetInt("horizontalOffset"), style.GetInt("verticalOffset")});
    }
}

std::vector<ObjectivesList*> SympathyBarManager::GetBars() const
{
    return GetChildrenOfKind<ObjectivesList>();
}

ObjectivesList* SympathyBarManager::FindObjectivesList(const TString& name) const
{
    for (ObjectivesList* const bar : GetBars()) {
        if (bar->GetName() == name) {
            return bar;
        }
    }
    return nullptr;
}

ObjectivesList* SympathyBarManager::CreateBar(const Character& character)
{
    const int childrenBefore = GetNumChildren();
    NuvraGame::Instance()->LoadDisplayHierarchyFile(*this, "level/common/characters/objectives_bar.lua");
    auto* const bar =
        GetNumChildren() > childrenBefore ? GetChildAt<ObjectivesList>(GetNumChildren() - 1) : nullptr;
    if (bar) {
        bar->SetCharacter(character.name);
    }
    return bar;
}

void SympathyBarManager::Clear()
{
    for (ObjectivesList* const bar : GetBars()) {
        RemoveChild(*bar);
    }
}

ConditionValue SympathyBarManager::ReadLevel(const Character& character)
{
    if (!FindLevel(character)) {
        NuvraGame::Instance()->AddCondition("sympathy_system_started");
        NuvraGame::Instance()->AddCondition(character.GetSympathyKey() + "0");
    }
    return FindLevel(character);
}

void SympathyBarManager::ShowCharacter(const Character& character, bool advance)
{
    Core::ObjectRef bar = FindObjectivesList(character.name);
    if (!bar) {
        bar = CreateBar(character);
    } else if (ObjectiveListItemsList* const tasks = bar->GetItemsList()) {
        tasks->BuildRows();
    }
    const ConditionValue level = ReadLevel(character);
    if (advance) {
        Advance(character, level);
    }
    if (bar) {
        bar->SetVisible(advance || level.value.ToInt() != character.GetTaskCount());
    }
}

void SympathyBarManager::Advance(const Character& character, const ConditionValue& stored)
{
    NuvraGame& game = *NuvraGame::Instance();
    if (!game.GetCondition("_INTER_EVENT_@sympath_shown")) {
        game.GetEventManager().Trigger("first_sympathy", InteractionEventType::ItemCollected);
    }

    const int before = stored.value.ToInt();
    const int level = before < character.GetTaskCount() ? before + 1 : before;
    game.GetProgress().SetConditionValue(stored.slot, TString::Format("%d", level));
    game.GetProgress().Save();

    if (level == character.GetTaskCount()) {
        game.CreateInteractiveMovieClip(*this, "level/common/characters/fullSympathybarEffect.lua");
        game.AddCondition(character.GetSympathyKey() + "COMPLETE");
    }
}

void SympathyBarManager::ShowAlone(const Character& character, bool show)
{
    Clear();
    if (show) {
        ShowCharacter(character, false);
        LayoutBars();
    }
    m_forcedView = show;
}

void SympathyBarManager::ForceShowBars(bool show)
{
    int latestSlot = ConditionValue::kNoSlot;
    for (const auto& [name, character] : NuvraGame::Instance()->GetCharacterList().GetCharacters()) {
        if (const int slot = FindLevel(character).slot; slot > latestSlot) {
            latestSlot = slot;
            ShowAlone(character, show);
        }
    }
}

void SympathyBarManager::ToggleActiveBars()
{
    for (const auto& [name, character] : NuvraGame::Instance()->GetCharacterList().GetCharacters()) {
        if (FindLevel(character)) {
            ShowAlone(character, !m_forcedView);
        }
    }
}

void SympathyBarManager::LayoutBars()
{
    TVec2 next;
    for (ObjectivesList* const bar : GetBars()) {
        bar->SetPosition(next);
        bar->SetTarget(next);
        next += m_offset + TVec2(0, VisibleHeight(*bar));
    }
    ScheduleStep();
}

void SympathyBarManager::Relayout()
{
    TVec2 next;
    float openHeightAbove = 0;
    for (ObjectivesList* const bar : GetBars()) {
        ObjectiveListItemsList* const tasks = bar->GetItemsList();
        if (!tasks) {
            continue;
        }
        bar->SetPosition(next);
        bar->SetTarget(next + TVec2(0, openHeightAbove));

        const bool open = tasks->IsVisible();
        tasks->SetVisible(false);
        const float closedHeight = VisibleHeight(*bar);
        tasks->SetVisible(open);
        next += m_offset + TVec2(0, closedHeight);
        openHeightAbove += VisibleHeight(*bar) - closedHeight;
    }
    ScheduleStep();
}

void SympathyBarManager::ScheduleStep()
{
    m_nextStepTime = Now() + kStepMs;
}

void SympathyBarManager::Update()
{
    const Core::ObjectRef self(this);
    DisplayObjectContainer::Update();
    if (!self) {
        return;
    }
    if (std::exchange(m_relayoutRequested, false)) {
        Relayout();
    }
    if (m_nextStepTime && *m_nextStepTime < Now()) {
        StepBars();
    }
}

void SympathyBarManager::StepBars()
{
    for (ObjectivesList* const bar : GetBars()) {
        const TVec2 position = bar->GetPosition();
        const float distance = bar->GetTarget().y - position.y;
        if (distance > 1) {
            bar->SetPosition(position.x, position.y + distance * kShareOfDistancePerStep);
            ScheduleStep();
        } else if (distance < 1 && DifferInTenths(position.y, bar->GetTarget().y)) {
            bar->SetPosition(bar->GetTarget());
            m_nextStepTime.reset();
        } else {
            bar->SetEnabled(true);
        }
    }
}

} // namespace ZKT::Nuvra
