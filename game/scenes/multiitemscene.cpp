#include "game/scenes/multiitemscene.h"

#include "adventure/textfunctions.h"
#include "adventure/xmlattributetable.h"
#include "core/foundation/random.h"
#include "core/script/windowstyle.h"
#include "framework/display/bitmap.h"
#include "framework/display/text.h"
#include "framework/display/widgets/simplebutton.h"
#include "framework/media/particles.h"
#include "game/hud/multiitems/nuvrapartspanel.h"
#include "game/hud/multiitems/partsitem.h"
#include "game/hud/multiitems/piecesitem.h"
#include "game/hud/statusbar.h"
#include "game/scenes/flight.h"
#include "game/scenes/scenebinding.h"
#include "game/shell/nuvragame.h"

namespace ZKT::Nuvra::States {
namespace {

constexpr TVec2 kMechanicHalfway{512, 382.5f};
constexpr TVec2 kMechanicEnd{512, 765};
constexpr int kMechanicSparksMs = 4000;

} // namespace

MultiItemScene::MultiItemScene()
{
    BindScriptFunction();
}

void MultiItemScene::BindScriptFunction()
{
    BindSceneFunction("EnableAvailableMultiItem", *this, &MultiItemScene::EnableAvailableMultiItem);
}

Panels::MultiItemCommon* MultiItemScene::GetPanel() const
{
    const StatusBar* const bar = GetStatusBar();
    if (!bar || m_mode == Mode::None) {
        return nullptr;
    }
    return m_mode == Mode::Parts ? bar->FindPartsPanel() : bar->FindPiecesPanel();
}

void MultiItemScene::PostChildrenInit(const TWindowStyle& style)
{
    const TString brand = style.GetString("brand", "none");
    m_mode = brand == "parts" ? Mode::Parts : brand == "pieces" ? Mode::Pieces : Mode::None;
    ConditionScene::PostChildrenInit(style);

    m_availableMultiItem = style.GetString("AddAvailableMultiItem");
    if (Panels::MultiItemCommon* const panel = GetPanel()) {
        panel->SetOwnerScene(*this);
    }
    if (!m_availableMultiItem.IsEmpty()) {
        AddAvailableMultiItem(m_availableMultiItem);
    }
    SetUpCaption(brand);
    EnableAvailableMultiItem();
    m_penaltyEnabled = NuvraGame::Instance()->GetProgress().IsDemandingMode();
}

void MultiItemScene::SetUpCaption(const TString& brand)
{
    // The status bar's script spells the name this way.
    auto* const caption =
        GetStatusBar() ? GetStatusBar()->FindChildByName<Core::Text>("MutiItemText") : nullptr;
    if (!caption || brand == "none") {
        return;
    }
    const bool namesTheItem = m_mode == Mode::Pieces && GetPanel();
    caption->SetVisible(namesTheItem);
    if (namesTheItem) {
        caption->SetLabel(GetPanel()->FirstItemLabel());
    }
}

void MultiItemScene::AddAvailableMultiItem(const TString& listName)
{
    NuvraGame& game = *NuvraGame::Instance();
    Panels::MultiItemCommon* const panel = GetPanel();
    const TString folder = FreeNavigationLibrary::TextBeforeLast(listName, '/', false);
    const FreeNavigationLibrary::XmlAttributeTable list(listName);
    for (const auto& element : list.GetElements()) {
        const TString name = element.Get("url");
        auto& part = m_unplacedParts.EmplaceChild<Core::DisplayObjectContainer>();
        part.SetName(name);
        part.SetOrigin({});
        part.SetPosition(element.GetFloat("x"), element.GetFloat("y"));
        part.AddChild(Core::Bitmap::CreateFromTopLeft(game.GetTexture(folder + name)));
        part.SetEnabled(false);
        part.SetVisible(!game.GetCondition(name));
        m_parts.emplace_back(part);
        if (panel) {
            panel->AddMultiItem(name);
        }
    }

    auto* const partsPanel = Core::ObjectCast<Panels::NuvraPartsPanel>(panel);
    if (partsPanel && !list.GetElements().empty()) {
        partsPanel->SelectFirstPending(false);
    }
}

void MultiItemScene::OnFirstUpdate()
{
    for (const auto& part : m_parts) {
        if (part && GetMainContainer()) {
            GetMainContainer()->Adopt(*part);
        }
    }
    ConditionScene::OnFirstUpdate();
}

void MultiItemScene::Enter(Object& owner)
{
    ConditionScene::Enter(owner);
    ResumeSearch();
}

void MultiItemScene::OnChildScenesClosed()
{
    ConditionScene::OnChildScenesClosed();
    BindScriptFunction();
    ResumeSearch();
}

void MultiItemScene::ResumeSearch()
{
    if (NuvraGame::Instance()->GetCondition(m_availableMultiItem) && !IsMultiItemComplete()) {
        CheckCallToActions();
        EnableAvailableMultiItem();
    }
}

void MultiItemScene::SetPressedNavButton(Core::SimpleButton& button)
{
    m_pressedNavButton = button;
}

void MultiItemScene::EnableAvailableMultiItem()
{
    NuvraGame& game = *NuvraGame::Instance();
    if (!game.GetCondition(m_availableMultiItem)) {
        game.AddCondition(m_availableMultiItem);
        CheckCallToActions();
        if (m_pressedNavButton) {
            m_mechanicRunning = true;
            if (!PlayMechanicAnimation()) {
                OnMechanicAnimationEnd();
            }
            return;
        }
    }
    if (!m_mechanicRunning) {
        OpenSearch();
    }
}

void MultiItemScene::OpenSearch()
{
    for (const auto& part : m_parts) {
        if (part) {
            part->SetEnabled(true);
        }
    }
    StatusBar* const bar = GetStatusBar();
    if (bar && m_mode == Mode::Parts) {
        bar->ShowContentPanel(StatusBar::kPartsPanel, PanelMode::Parts);
    } else if (bar && m_mode == Mode::Pieces) {
        bar->ShowContentPanel(StatusBar::kPiecesPanel, PanelMode::Pieces);
    }
}

bool MultiItemScene::PlayMechanicAnimation()
{
    const Core::SimpleButton& button = *m_pressedNavButton;
    FreeNavigationLibrary::States::SceneTransitionRequest request;
    request.animation = GetLevelTable("mechanicAnimation");
    if (!request.animation.IsTable() || !button.GetParent()) {
        return false;
    }
    for (const auto& sibling : button.GetParent()->GetChildren()) {
        if (sibling->GetName().IsEmpty()) {
            sibling->SetName(TString::Format("anim%d", sibling->GetId()));
        }
        if (sibling.get() != &button) {
            sibling->SetVisible(false);
        }
    }

    request.texture = button.GetStateImage(Core::VisualState::Up);
    request.fitPath = true;
    request.position = button.GetGlobalPosition();
    request.startPoint = kMechanicHalfway;
    request.endPoint = kMechanicEnd;
    request.firstParticlesSpec = NuvraGame::Instance()->GetHintFxScript();
    request.particlesPlayTime = kMechanicSparksMs;
    return PlayFlight(*this, std::move(request), [this] { OnMechanicAnimationEnd(); });
}

void MultiItemScene::OnMechanicAnimationEnd()
{
    m_mechanicRunning = false;
    OpenSearch();
    if (Core::DisplayObjectContainer* const ui = GetUIContainer()) {
        NuvraGame::Instance()->CreateInteractiveMovieClip(*ui,
                                                          "level/common/ui/runa_found_blue_flame_effect.lua");
    }
}

bool MultiItemScene::IsMultiItemComplete() const
{
    const Panels::MultiItemCommon* const panel = GetPanel();
    return !panel || panel->AllItemsOwnedOrUsed();
}

void MultiItemScene::CheckCompleted()
{
    NuvraGame& game = *NuvraGame::Instance();
    const TString condition = GetSceneCondition();
    if (game.GetCondition(condition) || game.GetCondition(condition + kAllAssetsFound)) {
        RequestCompletion(kCompletionDelayMs);
    }
}

void MultiItemScene::Update(Object& owner)
{
    ConditionScene::Update(owner);
    m_misses.Update(MissWindow::Now());
}

bool MultiItemScene::OnMouseDown(const TPoint& point)
{
    if (m_clickLock) {
        return true;
    }
    if (IsCurrent() && NuvraGame::Instance()->GetCurrentCursorId() == CursorId::Normal) {
        if (TakePartsAt(point)) {
            m_clickSounds.Play("audio/fx/fx_core_object_found.ogg", false, true);
            m_misses.Close();
            return true;
        }
        m_clickSounds.Play("audio/fx/fx_core_wrongclick.ogg", false, true);
        if (PunishMiss(point)) {
            return true;
        }
    }
    return ConditionScene::OnMouseDown(point);
}

bool MultiItemScene::TakePartsAt(const TPoint& point)
{
    bool anyTaken = false;
    for (const auto& part : m_parts) {
        const bool inPlay = part && part->TakesInput() && part->GetStage();
        if (!inPlay || !part->HitTestGlobalPoint(point, Core::kHitAnyPixel)) {
            continue;
        }
        part->SetVisible(false);
        part->SetEnabled(false);
        if (Panels::MultiItemCommon* const panel = GetPanel()) {
            panel->FindPart(part->GetName());
        }
        CheckCallToActions();
        anyTaken = true;
    }
    return anyTaken;
}

bool MultiItemScene::PunishMiss(const TPoint& point)
{
    if (!m_penaltyEnabled || point.y >= MissWindow::kStatusBarTop || !m_misses.CountMiss(MissWindow::Now())) {
        return false;
    }
    m_penalty.ForfeitHints();
    m_clickLock = m_penalty.Start();
    m_clickSounds.Play(RandomClickPenalty::kSound, false, true);
    return true;
}

void MultiItemScene::OnInteractionParticlesFinished(Core::Particles& particles)
{
    m_penalty.LiftShade();
    if (&particles == m_penalty.GetMist()) {
        m_clickLock = false;
    }
}

void MultiItemScene::ShowHintEffect()
{
    NuvraGame& game = *NuvraGame::Instance();
    auto candidates = m_parts;
    std::erase_if(candidates, [](const auto& part) { return !part || !part->IsVisible(); });
    if (candidates.empty() || !game.GetCondition(m_availableMultiItem)) {
        ConditionScene::ShowHintEffect();
        return;
    }
    const double share = game.GetRandom().NextReal();
    PointHintAt(*candidates[static_cast<size_t>(share * static_cast<double>(candidates.size()))]);
}

void MultiItemScene::RefreshHudItems()
{
    ConditionScene::RefreshHudItems();
    const StatusBar* const bar = GetStatusBar();
    const Panels::MultiItemCommon* const panel = m_mode == Mode::Parts ? GetPanel()
                                                 : bar                 ? bar->FindPiecesPanel()
                                                                       : nullptr;
    if (!panel) {
        return;
    }

    const auto addPictures = [&](const Core::DisplayObjectContainer& holder) {
        for (const auto& picture : holder.GetChildren()) {
            AddHudItem(*picture);
        }
    };
    for (const PiecesItem* const item : panel->GetChildrenOfKind<PiecesItem>()) {
        addPictures(item->GetPieceLayer());
    }
    const auto partsItems = panel->GetChildrenOfKind<PartsItem>();
    for (const PartsItem* const item : partsItems) {
        if (item->GetPartSlider()) {
            addPictures(*item->GetPartSlider());
        }
    }
    for (const PartsItem* const item : partsItems) {
        if (item->GetPartContainer()) {
            GetHudHover().Append(*item->GetPartContainer());
        }
    }
}

} // namespace ZKT::Nuvra::States
