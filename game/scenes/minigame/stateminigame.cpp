#include "game/scenes/minigame/stateminigame.h"

#include "adventure/effects/fx.h"
#include "core/foundation/clock.h"
#include "core/foundation/platform.h"
#include "core/script/script.h"
#include "core/script/windowstyle.h"
#include "framework/display/descendants.h"
#include "framework/display/stage.h"
#include "framework/display/text.h"
#include "framework/display/widgets/simplebutton.h"
#include "framework/media/assetpreloader.h"
#include "framework/states/statecache.h"
#include "game/hud/statusbar.h"
#include "game/scenes/minigame/minigamestages.h"
#include "game/shell/nuvragame.h"
#include "game/shell/scripttables.h"

#include <algorithm>

namespace ZKT::Nuvra::States {

namespace {

using FreeNavigationLibrary::Fx;

constexpr const char* kSkipButtonName = "skipThisMinigame";

const UserProgressRecord& Progress()
{
    return NuvraGame::Instance()->GetProgress();
}

} // namespace

StateMiniGame::StateMiniGame()
{
    m_miniGameBindings.Bind("EndMinigame", [this](double delayMs) { Send(kEndPlay, Truncate(delayMs)); });
    // The complete screen reads these to say how the game ended.
    m_miniGameBindings.Bind("IsMinigameSolved", [this] { return IsSolved(); });
    m_miniGameBindings.Bind("IsMinigameSkipped", [this] { return WasSkipped(); });
    m_miniGameBindings.Bind("IsMinigameTimeUp", [this] { return IsTimeUp(); });
}

StateMiniGame::~StateMiniGame() = default;

void StateMiniGame::PlayEffect(const TString& sound)
{
    GetSounds().Play(sound, /*loop=*/false, /*stopOthers=*/true);
}

void StateMiniGame::TellOnPlaque(const TString& label)
{
    m_plaque.Tell(label, GetClock()->GetTime());
}

bool StateMiniGame::HandleMessage(const Core::Telegram& telegram)
{
    // The complete screen's scripts may close this very scene.
    const auto self = shared_from_this();
    return m_stages.HandleMessage(telegram);
}

bool StateMiniGame::OnMouseDown(const TPoint& point)
{
    // Some games act on a press anywhere on the screen, which must not take one that a button takes. The
    // pointer's movements have told each button whether the pointer is over it, in the order in which the
    // stage offers them a press.
    const auto buttons = Core::GetDescendantsOfKind<Core::SimpleButton>(GetRootContainer());
    const bool onButton = std::ranges::any_of(buttons, [](const Core::SimpleButton* button) {
        return button->IsOver() && button->IsEnabled() && button->IsVisibleInHierarchy();
    });
    if (!onButton) {
        return OnBoardPress(point);
    }
    BaseGameState::OnMouseDown(point);
    return true;
}

bool StateMiniGame::OnBoardPress(const TPoint& point)
{
    return Scene::OnMouseDown(point);
}

void StateMiniGame::PostChildrenInit(const TWindowStyle& style)
{
    Scene::PostChildrenInit(style);
    m_assetScript = style.GetString("assets");
    m_actionWhenEnded = style.GetString("actionWhenEnded");
    m_plaque.Attach(GetRootContainer().FindChildByName<Core::Text>("instructions"));
}

void StateMiniGame::Enter(Object& owner)
{
    Scene::Enter(owner);
    PreloadAssets();
    GetRootContainer().SetEnabled(false);
    TPlatform::Instance()->UseCustomCursor(true);
    NuvraGame::Instance()->SelectCursor(CursorId::Normal);
    m_stages.ChangeState(Core::MakeState(Core::Create<StateMiniGameReady>, Core::Sharing::Shared));
    ShowStatusBar(false);
}

void StateMiniGame::Update(Object& owner)
{
    Scene::Update(owner);
    m_stages.Update();
    m_plaque.Update(GetClock()->GetTime());
    if (m_skip == Skip::NotOffered && !IsPlayOver()) {
        OfferSkip();
    }
    if (m_completing) {
        CompleteScene();
    }
    ShowSkip();
}

bool StateMiniGame::IsPlayOver() const
{
    return m_skipped || m_ending || m_completing || IsCompleted() || IsSolved();
}

void StateMiniGame::Exit(Object& owner)
{
    Scene::Exit(owner);
    ShowStatusBar(true);
}

void StateMiniGame::CheckCompleted()
{
    if (!m_actionWhenEnded.IsEmpty() && NuvraGame::Instance()->GetCondition(GetSceneCondition())) {
        SetActionOnComplete(m_actionWhenEnded);
        GetRootContainer().SetVisible(false);
    }
    Scene::CheckCompleted();
}

void StateMiniGame::CreateSkipButton()
{
    AddSkipButton(GetUIContainer(), [this] {
        PlaySkipSound();
        // A skip refused while something flies costs nothing, and the player may click again.
        CompleteScene();
        m_skipped = IsCompleted();
    });
}

void StateMiniGame::AddSkipButton(Core::DisplayObjectContainer* container, std::function<void()> skip)
{
    TScript* const script = GetWindowScript();
    if (!container || !script) {
        return;
    }
    script->RunScript("level/stages/ui.lua");
    auto onClick = [this, skip = std::move(skip)](Core::SimpleButton& clicked) {
        if (m_skip == Skip::Usable && !IsPlayOver() && clicked.GetName() == kSkipButtonName &&
            Progress().skipCharges != 0) {
            // A game's own skip shows its board solved; the base's may be refused, and says so itself.
            m_skipped = true;
            skip();
        }
    };
    if (auto button = MakeButtonFromTable(script->GetGlobalTable("BtnSkipMinigame"), std::move(onClick))) {
        button->SetAlpha(0);
        m_skipButton = container->AddChild(std::move(button));
    }
}

Core::DisplayObjectContainer* StateMiniGame::FindSkipContainer() const
{
    return GetRootContainer().FindChildByName<Core::DisplayObjectContainer>("SkipContainer");
}

Core::SimpleButton* StateMiniGame::GetSkipButton() const
{
    return m_skipButton.Get();
}

void StateMiniGame::PlaySkipSound()
{
    PlayEffect("audio/fx/fx_core_using_hint.ogg");
}

void StateMiniGame::Send(Message message, int32_t delayMs)
{
    // Our own dispatcher: that of the level around us stands still while we are open.
    GetDispatcher().Dispatch(delayMs, GetId(), GetId(), message);
}

void StateMiniGame::PreloadAssets()
{
    if (m_assetScript.IsEmpty()) {
        return;
    }
    Core::AssetPreloader preloader(m_assets, NuvraGame::Instance()->GetAssetMapStack());
    preloader.RunScript(m_assetScript);
    while (preloader.LoadNext()) {
    }
}

void StateMiniGame::ShowStatusBar(bool visible)
{
    if (StatusBar* const bar = GetStatusBar()) {
        bar->SetVisible(visible);
    }
}

void StateMiniGame::OfferSkip()
{
    if (Progress().skipCharges <= 0) {
        return;
    }
    if (Progress().IsDemandingMode()) {
        m_skip = Skip::Withheld;
        return;
    }
    CreateSkipButton();
    if (!m_skipButton || !m_skipButton->GetParent()) {
        return;
    }
    m_skip = Skip::Loading;
    if (auto animation = GetFx().CreateFromGlobal("skip_minigame_load_animation", /*startNow=*/true)) {
        m_skipLoadAnimation = m_skipButton->GetParent()->AddChild(std::move(animation));
        GetFx().SetAction([this](Fx&, Fx::Event event) {
            if (event == Fx::Event::Finished) {
                OnSkipLoaded();
            }
        });
    }
}

void StateMiniGame::OnSkipLoaded()
{
    if (!m_skipButton) {
        return;
    }
    m_skip = Progress().skipCharges > 0 ? Skip::Usable : Skip::Withheld;
    m_skipButton->SetAlpha(1);
    ShowSkip();
}

void StateMiniGame::ShowSkip()
{
    const bool offered = !IsPlayOver();
    if (m_skipButton) {
        m_skipButton->SetVisible(offered);
    }
    if (m_skipLoadAnimation) {
        m_skipLoadAnimation->SetVisible(offered && m_skip == Skip::Loading);
    }
}

} // namespace ZKT::Nuvra::States
