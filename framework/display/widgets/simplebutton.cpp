#include "framework/display/widgets/simplebutton.h"

#include "core/render/textures/texture.h"
#include "core/script/script.h"
#include "core/script/windows/windowmanager.h"
#include "core/script/windowstyle.h"
#include "framework/display/stage.h"
#include "framework/display/widgets/buttonlookreader.h"
#include "framework/display/widgets/simplebuttonstate.h"
#include "framework/media/soundhandler.h"
#include "framework/states/game.h"

#include <utility>

namespace ZKT::Core {
namespace {

// Scripts fill the looks that have "push" in the reverse of this order.
constexpr std::pair<VisualState, const char*> kLookKeys[] = {
    {VisualState::Disabled, "disabledState"}, {VisualState::Down, "downState"},
    {VisualState::Over, "overState"},         {VisualState::Up, "upState"},
    {VisualState::Selected, "selectedState"},
};

// Of two keys for one event, the later wins.
constexpr std::pair<ButtonEvent, const char*> kActionKeys[] = {
    {ButtonEvent::Click, "releaseCommand"},     {ButtonEvent::Click, "command"},
    {ButtonEvent::Press, "pressCommand"},       {ButtonEvent::ReleaseOutside, "releaseOutsideCommand"},
    {ButtonEvent::RollOver, "rollOverCommand"}, {ButtonEvent::RollOut, "rollOutCommand"},
    {ButtonEvent::DragOver, "dragOverCommand"}, {ButtonEvent::DragOut, "dragOutCommand"},
};

constexpr int kWholeSubtree = -1;

ObjectRef<SimpleButton> g_rolledOverButton;
ObjectRef<SimpleButton> g_selectedToggle;
TVec2 g_lastClickPosition;

} // namespace

SimpleButton::Action SimpleButton::LuaAction(const TLuaFunction& function)
{
    if (!function) {
        return nullptr;
    }
    return [function](SimpleButton&) { RunScriptCallback(function); };
}

TVec2 SimpleButton::LastClickPosition()
{
    return g_lastClickPosition;
}

SimpleButton::SimpleButton() : m_sounds(std::make_unique<SoundHandler>()) {}

SimpleButton::~SimpleButton() = default;

void SimpleButton::SetAction(ButtonEvent event, Action action)
{
    m_actions[static_cast<size_t>(event)] = action ? std::make_shared<Action>(std::move(action)) : nullptr;
}

void SimpleButton::Click()
{
    if (TakesInput()) {
        Raise(ButtonEvent::Click);
    }
}

void SimpleButton::Unselect()
{
    m_selected = false;
    SetVisualState(VisualState::Up);
}

void SimpleButton::SetVisualState(VisualState state)
{
    m_visualState = state;
    if (state != VisualState::Over) {
        return;
    }
    if (auto* const container = ObjectCast<DisplayObjectContainer>(GetStateObject(state))) {
        container->PlayAnimation("DoAnim", kWholeSubtree);
    }
}

DisplayObject* SimpleButton::GetStateObject(VisualState state) const
{
    return m_looks[static_cast<size_t>(state)].object.get();
}

void SimpleButton::SetStateObject(VisualState state, std::unique_ptr<DisplayObject> object)
{
    GetLook(state).object = std::move(object);
    if (TWindowManager* const windows = TWindowManager::Instance()) {
        windows->Invalidate();
    }
}

void SimpleButton::DeleteStates()
{
    for (Look& look : m_looks) {
        look.object.reset();
    }
}

SimpleButtonState* SimpleButton::GetOrCreatePlainState(VisualState state)
{
    if (!GetStateObject(state)) {
        SetStateObject(state, std::make_unique<SimpleButtonState>());
    }
    return ObjectCast<SimpleButtonState>(GetStateObject(state));
}

void SimpleButton::SetStateImage(VisualState state, std::shared_ptr<TTexture> image)
{
    if (SimpleButtonState* const look = GetOrCreatePlainState(state)) {
        look->SetImage(std::move(image));
    }
}

void SimpleButton::SetImage(const std::shared_ptr<TTexture>& image)
{
    for (const auto& [state, key] : kLookKeys) {
        SetStateImage(state, image);
    }
}

std::shared_ptr<TTexture> SimpleButton::GetStateImage(VisualState state) const
{
    const auto* const look = ObjectCast<SimpleButtonState>(GetStateObject(state));
    return look ? look->GetImage() : nullptr;
}

void SimpleButton::SetStateLabel(VisualState state, const TString& label)
{
    if (SimpleButtonState* const look = GetOrCreatePlainState(state)) {
        look->SetText(label);
    }
}

void SimpleButton::SetLabel(const TString& label)
{
    for (const auto& [state, key] : kLookKeys) {
        SetStateLabel(state, label);
    }
}

TString SimpleButton::GetStateLabel(VisualState state) const
{
    const auto* const look = ObjectCast<SimpleButtonState>(GetStateObject(state));
    return look ? look->GetText() : TString();
}

void SimpleButton::SetStateTextStyle(VisualState state, const ButtonTextStyle& style)
{
    if (auto* const look = ObjectCast<SimpleButtonState>(GetStateObject(state))) {
        look->SetFont(style.fontName);
        look->SetTextSize(style.box);
        look->SetTextPosition(style.position);
        look->SetFontSize(style.pointSize);
        look->SetTextColor(style.color);
        look->SetTextFlags(style.flags);
    }
}

void SimpleButton::SetTextStyle(const ButtonTextStyle& style)
{
    for (const auto& [state, key] : kLookKeys) {
        SetStateTextStyle(state, style);
    }
}

void SimpleButton::SetStateSound(VisualState state, const TString& sound)
{
    GetLook(state).sound = sound;
}

void SimpleButton::SetHitArea(std::unique_ptr<DisplayObject> area)
{
    m_hitArea = std::move(area);
}

void SimpleButton::SetHitAreaImage(std::shared_ptr<TTexture> image)
{
    if (!m_hitArea) {
        m_hitArea = Bitmap::CreateFromTopLeft();
    }
    if (auto* const bitmap = ObjectCast<Bitmap>(m_hitArea.get())) {
        bitmap->SetImage(std::move(image));
    }
}

void SimpleButton::LeaveIfButton(const Object* entered)
{
    if (ObjectCast<SimpleButton>(entered)) {
        OnMouseLeaveButton();
    }
}

void SimpleButton::InitFromLua(const TWindowStyle& style)
{
    ReadLooks(style);
    m_closesState = style.GetBool("close");
    m_clickSound = style.GetString("sound");
    m_hitAlpha = style.GetInt("hitAlpha", kHitAnyPixel);
    if (const TString hitArea = style.GetString("hitArea"); !hitArea.IsEmpty()) {
        if (auto image = TTexture::Get(hitArea)) {
            SetHitArea(Bitmap::CreateFromTopLeft(std::move(image)));
        }
    }
    ReadActions(style);
    InteractiveObject::InitFromLua(style);
    m_preventRolloverPropagation = style.GetBool("preventRolloverPropagation");
    m_allowEventPropagation = style.GetBool("allowEventPropagation");
}

void SimpleButton::ReadLooks(const TWindowStyle& style)
{
    const ButtonLookReader reader(style);
    for (const auto& [state, key] : kLookKeys) {
        if (const auto table = style.GetTable(key)) {
            GetLook(state) = {reader.MakeVisualState(*table), table->GetString("sound")};
        }
    }
    m_toggle = style.GetTable("selectedState").has_value();
}

void SimpleButton::ReadActions(const TWindowStyle& style)
{
    for (const auto& [event, key] : kActionKeys) {
        if (const TLuaFunction function = style.GetFunction(key)) {
            SetAction(event, LuaAction(function));
        }
    }
}

void SimpleButton::Update()
{
    InteractiveObject::Update();
    if (DisplayObject* const look = GetStateObject(m_visualState)) {
        look->Update();
    }
}

void SimpleButton::Draw(const TDrawInfo& parentInfo)
{
    DisplayObject* const look = GetStateObject(m_visualState);
    if (look && IsDrawn()) {
        look->Draw(TDrawInfo::Concat(GetDrawInfo(), parentInfo));
    }
}

TRect SimpleButton::GetBounds(const TDrawInfo& parentInfo) const
{
    const DisplayObject* const look = GetStateObject(m_visualState);
    return look ? look->GetBounds(TDrawInfo::Concat(GetDrawInfo(), parentInfo)) : TRect();
}

bool SimpleButton::HitTestPoint(const TPoint& point, const TDrawInfo& parentInfo, int alphaThreshold) const
{
    const DisplayObject* const look = GetStateObject(m_visualState);
    return look && look->HitTestPoint(point, TDrawInfo::Concat(GetDrawInfo(), parentInfo), alphaThreshold);
}

bool SimpleButton::IsHit(const TPoint& point) const
{
    return m_hitArea ? m_hitArea->HitTestPoint(point, GetConcatenatedDrawInfo(), m_hitAlpha)
                     : HitTestGlobalPoint(point, m_hitAlpha);
}

void SimpleButton::SetEnabled(bool enabled)
{
    if (enabled == IsEnabled()) {
        return;
    }
    if (!enabled) {
        const ObjectRef self(this);
        m_pressed = false;
        OnMouseLeaveButton();
        if (!self) {
            return;
        }
    }
    InteractiveObject::SetEnabled(enabled);
    ResetPointerState();
}

void SimpleButton::OnCaptureLost()
{
    ResetPointerState();
}

void SimpleButton::ResetPointerState()
{
    m_over = false;
    m_pressed = false;
    if (g_rolledOverButton == this) {
        g_rolledOverButton.Reset();
    }
    m_visualState = IsEnabled() ? VisualState::Up : VisualState::Disabled;
}

bool SimpleButton::OnMouseMove(const TPoint& point)
{
    if (!TakesInput()) {
        return false;
    }
    if (IsHit(point) == m_over) {
        return m_over;
    }
    if (m_over) {
        OnMouseLeaveButton();
        return false;
    }

    const bool consumed = m_pressed || !(m_allowEventPropagation || m_toggle);
    if (TakeRollOver()) {
        OnMouseEnterButton(!IsSelectedToggle());
    }
    return consumed;
}

/// False when the button that had the pointer destroyed this one on leaving.
bool SimpleButton::TakeRollOver()
{
    const ObjectRef self(this);
    SimpleButton* const previous = g_rolledOverButton.Get();
    if (previous && previous != this && !previous->m_preventRolloverPropagation) {
        previous->m_pressed = false;
        previous->OnMouseLeaveButton();
    }
    g_rolledOverButton = self;
    return static_cast<bool>(self);
}

void SimpleButton::OnMouseEnterButton(bool showRollOver)
{
    m_over = true;
    if (m_pressed) {
        SetVisualState(VisualState::Down);
        Raise(ButtonEvent::DragOver);
        return;
    }
    PlayStateSound(VisualState::Over);
    if (showRollOver) {
        SetVisualState(VisualState::Over);
        Raise(ButtonEvent::RollOver);
    }
}

void SimpleButton::OnMouseLeaveButton()
{
    if (!TakesInput() || !m_over) {
        return;
    }
    m_over = false;
    if (m_pressed) {
        SetVisualState(VisualState::Over);
        Raise(ButtonEvent::DragOut);
    } else {
        if (!IsSelectedToggle()) {
            SetVisualState(VisualState::Up);
        }
        PlayStateSound(VisualState::Up);
        Raise(ButtonEvent::RollOut);
    }
    g_rolledOverButton.Reset();
}

bool SimpleButton::OnMouseDown(const TPoint&)
{
    if (IsSelectedToggle() || !m_over) {
        return false;
    }
    if (!IsEnabled()) {
        PlayStateSound(VisualState::Disabled);
        return false;
    }
    if (!IsVisible()) {
        return false;
    }

    const ObjectRef self(this);
    m_pressed = true;
    PlayStateSound(VisualState::Down);
    SetVisualState(VisualState::Down);
    Raise(ButtonEvent::Press);
    if (Stage* const stage = self ? GetStage() : nullptr) {
        stage->AddCapture(*this);
    }
    return true;
}

bool SimpleButton::OnMouseUp(const TPoint& point)
{
    if (!EndPress()) {
        return false;
    }
    if (m_over) {
        const bool consumed = !m_allowEventPropagation;
        CompleteClick(point);
        return consumed;
    }
    PlayStateSound(VisualState::Up);
    SetVisualState(VisualState::Up);
    Raise(ButtonEvent::ReleaseOutside);
    return false;
}

bool SimpleButton::EndPress()
{
    if (!TakesInput()) {
        return false;
    }
    if (Stage* const stage = GetStage()) {
        stage->RemoveCapture(*this);
    }
    return std::exchange(m_pressed, false);
}

void SimpleButton::CompleteClick(const TPoint& point)
{
    const TVec2 position = ToVec2(point);
    PlaySound(m_clickSound);
    if (m_toggle) {
        if (g_selectedToggle) {
            g_selectedToggle->Unselect();
        }
        g_selectedToggle = this;
    }
    m_selected = true;
    SetVisualState(m_toggle ? VisualState::Selected : VisualState::Over);
    Raise(ButtonEvent::Click);
    g_lastClickPosition = position;
}

void SimpleButton::Raise(ButtonEvent event)
{
    const ObjectRef self(this);
    const bool hookFirst = event == ButtonEvent::Click || event == ButtonEvent::ReleaseOutside;
    if (hookFirst) {
        CallHook(event);
    }
    if (self) {
        RunAction(event);
    }
    if (self && !hookFirst) {
        CallHook(event);
    }
}

void SimpleButton::CallHook(ButtonEvent event)
{
    switch (event) {
    case ButtonEvent::Press:
        return OnPress();
    case ButtonEvent::Click:
        return OnClick();
    case ButtonEvent::ReleaseOutside:
        return OnReleaseOutside();
    case ButtonEvent::RollOver:
        return OnRollOver();
    case ButtonEvent::RollOut:
        return OnRollOut();
    case ButtonEvent::DragOver:
        return OnDragOver();
    case ButtonEvent::DragOut:
        return OnDragOut();
    }
}

void SimpleButton::RunAction(ButtonEvent event)
{
    // The action may destroy the button, and a closing button must still close its state.
    const bool closes = m_closesState && event == ButtonEvent::Click;
    if (const auto action = m_actions[static_cast<size_t>(event)]) {
        (*action)(*this);
    }
    if (closes && Game::Instance()) {
        Game::Instance()->PopState();
    }
}

void SimpleButton::PlayStateSound(VisualState state)
{
    PlaySound(GetLook(state).sound);
}

void SimpleButton::PlaySound(const TString& sound)
{
    if (!sound.IsEmpty()) {
        m_sounds->Play(sound, false, true);
    }
}

void SimpleButton::DropVanishedRollOver()
{
    SimpleButton* const button = g_rolledOverButton.Get();
    if (!button || (button->TakesInput() && button->IsVisibleInHierarchy() && button->GetStage())) {
        return;
    }
    g_rolledOverButton.Reset();
    if (!std::exchange(button->m_over, false)) {
        return;
    }
    button->m_pressed = false;
    if (!button->IsSelectedToggle()) {
        button->SetVisualState(button->IsEnabled() ? VisualState::Up : VisualState::Disabled);
    }
    button->Raise(ButtonEvent::RollOut);
}

SimpleButton* SimpleButton::GetRolledOverButton()
{
    return g_rolledOverButton.Get();
}

} // namespace ZKT::Core
