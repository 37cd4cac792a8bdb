#include "minigames/potions/product.h"

#include "core/foundation/clock.h"
#include "core/script/windowstyle.h"
#include "framework/display/text.h"
#include "framework/states/basegamestate.h"
#include "minigames/common/dragging.h"
#include "minigames/common/lookup.h"
#include "minigames/potions/brewing.h"
#include "minigames/potions/gamecontroller.h"
#include "minigames/potions/statemgpotions.h"

namespace ZKT::PotionsMG {

namespace {

constexpr int kLabelSize = 30;
constexpr int kLabelFontSize = 20;
constexpr const char* kLabelFont = "fonts/default.mvec";
constexpr TColor kLabelColour{1, 1, 1, 1};

} // namespace

Core::Text& AddLabel(Core::DisplayObjectContainer& owner, const TWindowStyle& style, const TString& label)
{
    auto& text = owner.EmplaceChild<Core::Text>(kLabelSize, kLabelSize, 0);
    text.SetPosition(style.GetFloat("xtextoffset"), style.GetFloat("ytextoffset"));
    text.SetFont(kLabelFont);
    text.SetFontSize(kLabelFontSize);
    text.SetColor(kLabelColour);
    text.SetDropShadow(true);
    text.SetLabel(label);
    return text;
}

void Product::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    m_type = style.GetInt("productType");
    m_produced = style.GetInt("isProduced") != 0;
    m_final = style.GetInt("isFinal") != 0;
    m_label = AddLabel(*this, style, TString::Format("%d", m_type));
    m_home = GetPosition();
    if (m_produced) {
        SetVisible(false);
    }
}

void Product::Update()
{
    DisplayObjectContainer::Update();
    if (GameController* const controller = m_controller ? nullptr : FindGameController(*this)) {
        m_controller = *controller;
        controller->AddProduct(*this);
    }
    if (const Core::BaseGameState* const state = MiniGames::GetOwnerState(*this);
        state && state->GetClock()) {
        const uint32_t now = state->GetClock()->GetTime();
        m_frameTimeMs = m_lastClockTime ? static_cast<float>(now - *m_lastClockTime) : 0.0f;
        m_lastClockTime = now;
    }
    switch (m_dragState) {
    case DragState::Idle:
        m_draggable = true;
        break;
    case DragState::Dragged:
        SetVisible(true);
        break;
    case DragState::Returning:
        SetVisible(true);
        ReturnHomeStep();
        break;
    case DragState::Used:
        m_draggable = false;
        SetVisible(false);
        break;
    }
}

bool Product::OnMouseDown(const TPoint& point)
{
    if (!MiniGames::IsHit(*this, point)) {
        return false;
    }
    if (m_draggable) {
        m_dragState = DragState::Dragged;
        StartDrag(/*lockCenter=*/false);
    }
    return true;
}

bool Product::OnMouseUp(const TPoint& point)
{
    if (!MiniGames::IsDragged(*this)) {
        return false;
    }
    if (m_draggable) {
        m_dragState = DragState::Idle;
        StopDrag();
    }
    GameController* const controller = m_controller.Get();
    if (!controller || !controller->TryUseProduct(point, *this)) {
        ReturnHomeStep();
    }
    return true;
}

void Product::OnMouseCancel()
{
    if (MiniGames::PutBack(*this)) {
        m_dragState = DragState::Idle;
    }
}

void Product::ReturnHomeStep()
{
    const ReturnStep step = PotionsMG::StepHome(GetPosition(), m_home, m_returnTimeMs, m_frameTimeMs);
    m_returnTimeMs = step.timeMs;
    if (step.arrived) {
        m_dragState = DragState::Idle;
        return;
    }
    m_dragState = DragState::Returning;
    SetPosition(step.position);
    m_draggable = false;
}

} // namespace ZKT::PotionsMG
