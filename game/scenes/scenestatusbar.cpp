// How a scene borrows the game's status bar.

#include "adventure/interactions/interactionmanager.h"
#include "adventure/inventory/uiitems.h"
#include "framework/display/bitmap.h"
#include "game/hud/hintsbar.h"
#include "game/hud/statusbar.h"
#include "game/scenes/instructiontext.h"
#include "game/scenes/scene.h"
#include "game/shell/nuvragame.h"

#include <utility>

namespace ZKT::Nuvra::States {
namespace {

constexpr TVec2 kInstructionsMaskPosition{328, 666};

} // namespace

StatusBar* Scene::GetStatusBar() const
{
    return m_statusBar.Get();
}

Core::DisplayObjectContainer* Scene::GetContentBox() const
{
    return m_statusBar ? m_statusBar->GetContentBox() : nullptr;
}

void Scene::AttachStatusBar(bool keepPanels)
{
    NuvraGame& game = *NuvraGame::Instance();
    StatusBar* const bar = game.GetStatusBar();
    Core::DisplayObjectContainer* const ui = GetUIContainer();
    if (!bar || !ui) {
        return;
    }
    m_statusBar = bar;
    bar->SyncPinFromSettings();
    if (!keepPanels) {
        ResetItemPanels();
        bar->SetItemBox(game.GetItemsBar().GetItemBox());
    }
    bar->ShowAddedCircleIcons(m_showCircleIcons);
    bar->SetBackCommand(m_backCommand);
    ui->AdoptAt(*bar, 0);
}

void Scene::ReleaseStatusBar()
{
    // Another scene may have it by now.
    NuvraGame* const game = NuvraGame::Instance();
    if (game && m_statusBar && m_statusBar->GetParent() == GetUIContainer()) {
        game->GetHudContainer().Adopt(*m_statusBar);
    }
}

void Scene::ResetItemPanels()
{
    if (m_statusBar) {
        m_statusBar->ResetContentPanels();
    }
}

void Scene::TakeOverHintsBar()
{
    if (HintsBar* const hints = m_statusBar ? m_statusBar->GetHintsBar() : nullptr) {
        hints->SetEnabled(m_enabledHints);
        BindStatusBarEvents();
    }
}

void Scene::BindStatusBarEvents()
{
    HintsBar* const hints = m_statusBar ? m_statusBar->GetHintsBar() : nullptr;
    if (!hints) {
        return;
    }
    hints->HintUsed().Clear();
    hints->HintUsed().Add(this, &Scene::ShowHintEffect);
    hints->CanUse().Clear();
    hints->CanUse().Add(this, &Scene::AreHintsAvailable);
    hints->Refused().Clear();
    hints->Refused().Add(this, &Scene::OnHintRefused);
}

void Scene::PutStatusBarAtRest()
{
    if (m_statusBar) {
        m_statusBar->SetItemPickUpAllowed(true);
        m_statusBar->HideDiaryPanel();
    }
}

void Scene::RefreshLevelBindings()
{
    GetInteractions().BindScriptFunctions();
    GetInteractions().PurgeInventory(NuvraGame::Instance()->GetItemsBar());
    if (m_statusBar) {
        m_statusBar->RevealLinkedObjects(this);
    }
}

void Scene::ReleaseHeldItem()
{
    const Core::DisplayObject* const held = GetHand() ? GetHand()->GetChildAt(0) : nullptr;
    if (held && held->GetName() == "tool_lantern" && m_statusBar) {
        m_statusBar->UncheckLanternButton();
    }
    InteractiveLevel::ReleaseHeldItem();
    NuvraGame::Instance()->RequestPointerRefresh();
}

void Scene::RefreshHudItems()
{
    m_hudHover.Clear();
    for (const auto& picture : NuvraGame::Instance()->GetItemsBar().GetItemBox().GetChildren()) {
        AddHudItem(*picture);
    }
}

void Scene::AddHudItem(Core::DisplayObject& item)
{
    m_hudHover.Add(item);
}

void Scene::ShowInstructions(const TString& label)
{
    if (label.IsEmpty() || !m_statusBar) {
        return;
    }
    // The box stays shut in a scene with instructions also when their text has no format to be shown in.
    if (GetContentBox()) {
        GetContentBox()->SetEnabled(false);
        m_instructionsShutContentBox = true;
    }
    auto text = MakeInstructionText("level/stages/instructions_config.lua", label);
    if (!text) {
        return;
    }
    auto mask = Core::Bitmap::CreateFromTopLeft(
        NuvraGame::Instance()->GetTexture("level/common/backgrounds/instructions_mask"));
    mask->SetName("InstructionsMask");
    mask->SetPosition(kInstructionsMaskPosition);
    m_instructionsBanner.emplace_back(m_statusBar->AddChild(std::move(mask)));
    m_instructionsBanner.emplace_back(m_statusBar->AddChild(std::move(text)));
}

void Scene::RemoveInstructions()
{
    for (const auto& part : std::exchange(m_instructionsBanner, {})) {
        if (part) {
            part->RemoveFromParent();
        }
    }
    if (std::exchange(m_instructionsShutContentBox, false) && GetContentBox()) {
        GetContentBox()->SetEnabled(true);
    }
}

} // namespace ZKT::Nuvra::States
