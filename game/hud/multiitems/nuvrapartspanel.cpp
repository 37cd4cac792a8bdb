#include "game/hud/multiitems/nuvrapartspanel.h"

#include "core/script/script.h"
#include "framework/tweening/animator.h"
#include "game/hud/statusbar.h"
#include "game/scenes/scene.h"
#include "game/shell/nuvragame.h"

namespace ZKT::Nuvra::Panels {

namespace {

constexpr float kFirstItemX = 100;
constexpr TVec2 kLeavingFlightStart{512, 730};

} // namespace

NuvraPartsPanel::NuvraPartsPanel() = default;
NuvraPartsPanel::~NuvraPartsPanel() = default;

void NuvraPartsPanel::Layout()
{
    const auto items = GetChildrenOfKind<PartsItem>();
    float x = kFirstItemX;
    for (PartsItem* const item : items) {
        item->SetPosition(x, 0);
        x += items.front()->GetSlotWidth();
    }
}

void NuvraPartsPanel::Select(const PartsItem* selected)
{
    FinishMoves();
    bool afterSelected = false;
    for (PartsItem* const item : GetChildrenOfKind<PartsItem>()) {
        Shift(*item, afterSelected);
        const bool isSelected = !afterSelected && (!selected || item == selected);
        item->ShowParts(isSelected);
        afterSelected = afterSelected || isSelected;
    }
}

// The moves are relative, so an item that stopped half way would stay out of line for good.
void NuvraPartsPanel::FinishMoves()
{
    for (const auto& mover : std::exchange(m_movers, {})) {
        if (mover->IsPlaying()) {
            mover->Stop();
        }
    }
}

void NuvraPartsPanel::Shift(PartsItem& item, bool aside)
{
    const bool changed =
        aside ? m_shiftedItems.insert(item.GetId()).second : m_shiftedItems.erase(item.GetId()) > 0;
    const TScript* const script = GetWindowScript();
    if (!changed || !script) {
        return;
    }
    const char* const move = aside ? "hudPartsPanelMoveRightAnimation" : "hudPartsPanelMoveLeftAnimation";
    m_movers.push_back(
        std::make_unique<Core::Tweening::Animator>(script->GetGlobals().GetTableOrEmpty(move), item));
    m_movers.back()->PlayFromStart();
}

void NuvraPartsPanel::SelectFirstPending(bool leaveWhenDone)
{
    const auto items = GetChildrenOfKind<PartsItem>();
    for (PartsItem* const item : items) {
        if (item->TakesInput() && !item->IsOwnedOrUsed()) {
            Select(item);
            return;
        }
        item->ShowParts(false);
    }
    if (!items.empty()) {
        EndSearch(leaveWhenDone);
    }
}

void NuvraPartsPanel::EndSearch(bool leave)
{
    if (StatusBar* const statusBar = NuvraGame::Instance()->GetStatusBar()) {
        statusBar->CloseContentBox();
    }
    RetainItemImages();
    if (States::Scene* const scene = GetScene()) {
        scene->SetAllAssetsFound();
        if (leave) {
            scene->PlayFoundItemFlight({}, true, kLeavingFlightStart);
        }
    }
}

void NuvraPartsPanel::ClearItems()
{
    m_movers.clear();
    m_shiftedItems.clear();
    MultiItemPanel::ClearItems();
}

void NuvraPartsPanel::Update()
{
    MultiItemPanel::Update();
    for (const auto& mover : m_movers) {
        mover->Update();
    }
}

} // namespace ZKT::Nuvra::Panels
