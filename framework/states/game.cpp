#include "framework/states/game.h"

#include "core/foundation/numeric.h"
#include "core/foundation/platform.h"
#include "core/foundation/random.h"
#include "core/platform/system.h"
#include "core/render/renderer.h"
#include "core/render/text/textgraphic.h"
#include "core/render/textures/texture.h"
#include "core/script/script.h"
#include "framework/aspectratioadjuster.h"
#include "framework/display/stage.h"
#include "framework/media/assetmapstack.h"
#include "framework/media/flashmoviemanager.h"
#include "framework/media/soundchannels.h"
#include "framework/media/soundstack.h"
#include "framework/settings.h"
#include "framework/states/basegamestate.h"
#include "framework/states/gamescript.h"
#include "framework/states/scenebuilder.h"
#include "framework/states/statecache.h"
#include "framework/tweening/transition.h"
#include "framework/watermark.h"

#include <algorithm>
#include <utility>

namespace ZKT::Core {
namespace {

constexpr TColor kOverlayColor{1, 1, 1, 1};
constexpr int kWatermarkPointSize = 50;

constexpr int kCheatKey = 'C';
constexpr int kCheatModifiers = Modifier::kCtrl | Modifier::kShift;
constexpr const char* kCheatNotice = R"(<outline color="000000" size="1">ZKT cheat mode active</outline>)";
constexpr int kCheatNoticeWidth = 300;
constexpr int kCheatNoticeHeight = 20;
constexpr uint32_t kCheatBlinkMs = 900;

/// What the side bars leave of the window.
TPoint GetPictureSize()
{
    const TPoint size = Settings::Instance() ? Settings::Instance()->GetWindowSize() : TPoint{};
    return {Truncate(static_cast<float>(size.x) * AspectRatioAdjuster::Instance().GetScale()), size.y};
}

std::unique_ptr<TTextGraphic> CreateWatermark()
{
    const TString text = GetWatermarkText();
    if (text.IsEmpty()) {
        return nullptr;
    }
    const TPoint size = GetPictureSize();
    return TTextGraphic::Create(text, size.x, size.y, TextFlag::kCenter | TextFlag::kVerticalCenter, {},
                                kWatermarkPointSize, kOverlayColor);
}

void DrawOverlay(const TTextGraphic& text)
{
    text.Draw({.position = {}, .clipHeight = static_cast<unsigned>(text.GetHeight())});
}

} // namespace

Game::Game()
    : m_random(std::make_unique<TRandom>()), m_assetMapStack(std::make_unique<AssetMapStack>()),
      m_soundStack(std::make_unique<SoundStack>()), m_builder(std::make_unique<SceneBuilder>(*this)),
      m_bindings(std::make_unique<TScriptBindings>()), m_watermark(CreateWatermark()),
      m_useCustomCursor(!Settings::Instance() || Settings::Instance()->GetUseCustomCursor())
{
    s_instance = this;
    m_random->SeedArray(CreateGuid());
    RegisterStateType("BaseGameState", Create<BaseGameState>);
    if (TScript* const script = GetWindowScript()) {
        RegisterGameScript(*this, *script, *m_bindings);
    }
}

Game::~Game()
{
    // The states and their objects may ask for the game while they go.
    m_stateMachine.ReleaseStates();
    m_builder->TakeState();
    FlashMovieManager::Instance().Close();
    ResetSoundChannels();
    s_instance = nullptr;
}

std::shared_ptr<BaseGameState> Game::GetCurrentState() const
{
    return StateCast<BaseGameState>(m_stateMachine.GetCurrentState());
}

bool Game::HasStateNamed(const TString& name) const
{
    return std::ranges::any_of(m_stateMachine.GetStatesOfKind<BaseGameState>(),
                               [&name](const auto& state) { return state->GetName() == name; });
}

void Game::ChangeState(std::shared_ptr<BaseGameState> state)
{
    PlaceState(std::move(state), &StateMachine::ChangeState);
}

void Game::PushState(std::shared_ptr<BaseGameState> state)
{
    PlaceState(std::move(state), &StateMachine::PushState);
}

void Game::PlaceState(std::shared_ptr<BaseGameState> state, Placing place)
{
    if (!state) {
        return;
    }
    SetupTransition(state.get());
    std::shared_ptr<TTexture> outgoing;
    if (m_transition && !m_outgoingSnapshot) {
        m_outgoingSnapshot = RenderSnapshot();
        outgoing = m_outgoingSnapshot;
    }
    (m_stateMachine.*place)(std::move(state));
    RevealCurrentState(outgoing);
}

void Game::PopState()
{
    if (!m_outgoingSnapshot) {
        m_outgoingSnapshot = RenderSnapshot();
    }
    m_stateMachine.PopState();
    SetupTransition(GetCurrentState().get());
    RevealCurrentState(m_outgoingSnapshot);
}

void Game::PopAllStates()
{
    m_stateMachine.PopAllStates();
}

void Game::ClearStates()
{
    while (m_stateMachine.GetCurrentState()) {
        m_stateMachine.PopState();
    }
    m_soundStack->StopAll();
    m_outgoingSnapshot.reset();
}

void Game::SetDefaultTransition(const TString& typeName, const Tweening::EaseParams& params,
                                Tweening::EaseFunction ease, float seconds)
{
    m_defaultTransition = Tweening::CreateTransition(
        {.creator = GetClassCreator(typeName), .ease = ease, .duration = seconds, .params = params});
}

void Game::SetupTransition(const BaseGameState* state)
{
    m_transition.reset();
    if (!state) {
        return;
    }
    const Tweening::TransitionDescription* const description = state->GetTransition();
    m_transition = description ? Tweening::CreateTransition(*description) : m_defaultTransition;
    if (m_transition) {
        // The default transition still holds the screen of its last use.
        m_transition->SetFromSnapshot(nullptr);
        m_transition->SetToSnapshot(nullptr);
        m_transition->SetAction([this](Tweening::Transition&) { EndTransition(); });
    }
}

/// Starts the transition that was set up. The state's time stands still until that has ended.
void Game::RevealCurrentState(const std::shared_ptr<TTexture>& outgoing)
{
    const auto transition = m_transition;
    if (!transition) {
        EndTransition();
        return;
    }
    // The incoming picture comes first, or it would show the outgoing one.
    transition->SetToSnapshot(RenderSnapshot());
    if (outgoing) {
        transition->SetFromSnapshot(outgoing);
    }
    transition->Start();
    if (const auto state = GetCurrentState()) {
        state->PauseClock();
    }
}

void Game::EndTransition()
{
    m_transition.reset();
    if (const auto state = GetCurrentState()) {
        state->ResumeClock();
    }
}

void Game::RegisterStateType(const TString& name, Creator creator)
{
    m_stateTypes[name] = creator;
}

std::shared_ptr<BaseGameState> Game::CreateStateByType(const TString& name) const
{
    const auto found = m_stateTypes.find(name);
    if (found == m_stateTypes.end()) {
        return nullptr;
    }
    return StateCast<BaseGameState>(MakeState(found->second, Sharing::New));
}

std::shared_ptr<BaseGameState> Game::TakeCreatedState()
{
    return m_builder->TakeState();
}

void Game::LoadDisplayHierarchyFile(DisplayObjectContainer& container, const TString& fileName)
{
    m_builder->BuildInto(container, [&](TScript& script) { script.RunScript(fileName); });
}

void Game::MakeDisplayHierarchy(DisplayObjectContainer& container, const TLuaObjectWrapper& description,
                                bool flag)
{
    m_builder->BuildInto(
        container, [&](TScript& script) { script.CallGlobal("MakeDisplayHierarchy", description, flag); });
}

void Game::LoadDisplayHierarchyString(DisplayObjectContainer& container, const TString& script)
{
    m_builder->BuildInto(container, [&](TScript& windowScript) { windowScript.DoLuaString(script); });
}

void Game::PushDisplayObject(DisplayObjectContainer* container)
{
    m_builder->Push(container);
}

void Game::PopDisplayObject()
{
    m_builder->Pop();
}

DisplayObjectContainer* Game::GetCreationTop() const
{
    return m_builder->GetTop();
}

void Game::DeleteLater(DisplayObject& object)
{
    m_deletionQueue.emplace(object);
    object.SetVisible(false);
}

DisplayObject* Game::FindNamedObject(const TString& name) const
{
    const auto state = GetCurrentState();
    return state ? state->GetRootContainer().FindChildByName(name) : nullptr;
}

void Game::SetFocus(const TString& name)
{
    if (const auto state = GetCurrentState()) {
        state->SetFocusByName(name);
    }
}

void Game::EnableDisplayObject(const TString& name, bool enabled)
{
    if (auto* const object = FindInCurrentState<InteractiveObject>(name)) {
        object->SetEnabled(enabled);
    }
}

void Game::SetVisibleDisplayObject(const TString& name, bool visible)
{
    if (auto* const object = FindInCurrentState(name)) {
        object->SetVisible(visible);
    }
}

void Game::Update()
{
    m_outgoingSnapshot.reset();
    if (const auto transition = m_transition) {
        transition->Update();
        return;
    }
    for (const auto& object : std::exchange(m_deletionQueue, {})) {
        if (object) {
            object->RemoveFromParent();
        }
    }
    m_stateMachine.Update();
}

void Game::Draw()
{
    DrawStates();
    if (m_transition) {
        m_transition->Draw(TDrawInfo());
    }
    DrawCheatNotice();
    DrawWatermark();
}

void Game::DrawWatermark() const
{
    if (m_watermark) {
        DrawOverlay(*m_watermark);
    }
}

void Game::DrawStates()
{
    for (const auto& state : m_stateMachine.GetStatesOfKind<BaseGameState>()) {
        state->Draw();
    }
}

void Game::DrawCheatNotice()
{
    if (!IsCheatMode() || TPlatform::GetTimer() / kCheatBlinkMs % 2 != 0) {
        return;
    }
    if (!m_cheatNotice) {
        m_cheatNotice = TTextGraphic::Create(kCheatNotice, kCheatNoticeWidth, kCheatNoticeHeight, 0, {},
                                             kCheatNoticeHeight, kOverlayColor);
    }
    DrawOverlay(*m_cheatNotice);
}

std::shared_ptr<TTexture> Game::RenderSnapshot()
{
    // Without alpha, as the screen is: translucent objects must not make holes in the picture.
    const TDisplayMode screen = TPlatform::Instance()->GetDisplayMode();
    auto snapshot = TTexture::Create(screen.width, screen.height, false, TextureKind::RenderTarget);
    TRenderer& renderer = TRenderer::Instance();
    if (snapshot && renderer.BeginRenderTarget(snapshot)) {
        Draw2dScope scope;
        Draw();
        scope.End();
        renderer.EndRenderTarget();
    }
    return snapshot;
}

/// The top state, unless a transition is playing over it.
std::shared_ptr<BaseGameState> Game::GetListeningState() const
{
    return m_transition ? nullptr : GetCurrentState();
}

bool Game::OnMouseUp(const TPoint& point)
{
    const auto state = GetListeningState();
    return state && state->OnMouseUp(point);
}

bool Game::OnMouseDown(const TPoint& point)
{
    const auto state = GetListeningState();
    return state && state->OnMouseDown(point);
}

bool Game::OnMouseMove(const TPoint& point)
{
    const auto state = GetListeningState();
    return state && state->OnMouseMove(point);
}

void Game::OnMouseCancel()
{
    if (const auto state = GetListeningState()) {
        state->OnMouseCancel();
    }
}

bool Game::OnMouseLeave()
{
    const auto state = GetListeningState();
    return state && state->OnMouseLeave();
}

bool Game::OnMouseOther(const TPoint& point)
{
    const auto state = GetCurrentState();
    return state && state->OnMouseOther(point);
}

bool Game::OnKeyDown(int key, int modifiers)
{
    if (key == kCheatKey && (modifiers & kCheatModifiers) == kCheatModifiers) {
        SetCheatMode(!IsCheatMode());
    }
    const auto state = GetListeningState();
    return state && state->OnKeyDown(key, modifiers);
}

bool Game::OnKeyUp(int key)
{
    const auto state = GetListeningState();
    return state && state->OnKeyUp(key);
}

bool Game::OnChar(const TString& text)
{
    const auto state = GetCurrentState();
    return state && state->OnChar(text);
}

bool Game::OnActivate(bool active)
{
    m_active = active;
    const auto state = GetCurrentState();
    if (!state) {
        return false;
    }
    if (active) {
        state->OnActivate();
    } else {
        state->OnDeactivate();
    }
    return true;
}

void Game::OnDisplayModeChanged(bool)
{
    for (const auto& state : m_stateMachine.GetStatesOfKind<BaseGameState>()) {
        state->ApplyAspectRatio();
    }
    if (m_watermark) {
        const TPoint size = GetPictureSize();
        m_watermark->SetSize(size.x, size.y);
    }
}

} // namespace ZKT::Core
