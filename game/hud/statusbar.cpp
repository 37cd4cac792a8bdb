#include "game/hud/statusbar.h"

#include "adventure/interactions/lanterntool.h"
#include "adventure/interactions/lupa.h"
#include "core/foundation/clock.h"
#include "core/script/binding.h"
#include "core/script/windowstyle.h"
#include "framework/display/widgets/checkbox.h"
#include "framework/settings.h"
#include "game/hud/clocks/stoneclock.h"
#include "game/hud/currentscene.h"
#include "game/hud/hintsbar.h"
#include "game/hud/inventoryhand.h"
#include "game/hud/itemspanel.h"
#include "game/hud/multiitems/nuvrapartspanel.h"
#include "game/hud/statusbartooltip.h"
#include "game/hud/sympathy/sympathybarmanager.h"

namespace ZKT::Nuvra {

using Core::CheckBox;
using Core::DisplayObject;
using Core::SimpleButton;
using FreeNavigationLibrary::Interactions::LanternTool;
using FreeNavigationLibrary::Interactions::Lupa;

namespace {

constexpr int kDefaultBarClosedY = 85;
constexpr int kDefaultContentBoxClosedY = 200;
constexpr int kSolidAlpha = 128;
constexpr TVec2 kTooltipPosition{512, 578};

// How far the back button rises to stay clear of what has opened below it.
constexpr float kRiseOverBar = 70;
constexpr float kRiseOverPanel = 40;

constexpr const char* kToolButtons[] = {Lupa::kName, LanternTool::kName};
/// The part of the item panel that holds no item, but keeps presses from reaching the scene.
constexpr const char* kItemPanelBacking = "DONOTCHANGETHISNAME";

bool IsAt(const DisplayObject* object, const TPoint& point, int alphaThreshold = Core::kHitAnyPixel)
{
    return object && object->HitTestGlobalPoint(point, alphaThreshold);
}

void SetEnabledIfPresent(SimpleButton* button, bool enabled)
{
    if (button) {
        button->SetEnabled(enabled);
    }
}

void SetSelectedIfPresent(CheckBox* box, bool selected)
{
    if (box) {
        box->SetSelected(selected);
    }
}

} // namespace

StatusBar::StatusBar() : m_clock(TClock::Create()), m_bindings(std::make_unique<TScriptBindings>())
{
    m_clock->Resume();
    BindScriptFunctions();
}

StatusBar::~StatusBar() = default;

void StatusBar::BindScriptFunctions()
{
    TScriptBindings& script = *m_bindings;
    script.Bind("ToggleItemPanelVisibility", this, &StatusBar::ToggleItemPanelVisibility);
    script.Bind("ToggleMapPanelVisibility", [] {});
    script.Bind("ToggleDiaryPanelVisibility", [this] {
        if (m_diaryPanel) {
            m_diaryPanel->SetVisible(!m_diaryPanel->IsVisible());
        }
    });
    script.Bind("PreviousItemPanelPage", [this] {
        if (m_itemPanel) {
            m_itemPanel->PreviousPage();
        }
    });
    script.Bind("NextItemPanelPage", [this] {
        if (m_itemPanel) {
            m_itemPanel->NextPage();
        }
    });
    script.Bind("ActivateTool", this, &StatusBar::ActivateTool);
    script.Bind("EnableSympathyButton", [this](bool on) { SetEnabledIfPresent(m_sympathyButton.Get(), on); });
    script.Bind("EnableInventoryButton",
                [this](bool on) { SetEnabledIfPresent(m_inventoryButton.Get(), on); });
    script.Bind("SetPinCheckboxState", [this](const TString&, bool pinned) { SetPinned(pinned); });
    script.Bind("GetPinCheckboxState", [this](const TString& name) {
        const auto* const box = FindChildByName<CheckBox>(name);
        return box && box->IsSelected();
    });
    script.Bind("ToggleContentBox", this, &StatusBar::ToggleBar);
    script.Bind("ForceShowContentBox", this, &StatusBar::ForceShow);
    script.Bind("InvertHudSelection", this, &StatusBar::CheckTab);
    script.Bind("RefreshHintsTime", [this] {
        if (m_hintsBar) {
            m_hintsBar->RefreshHintsTime();
        }
    });
}

void StatusBar::PostChildrenInit(const TWindowStyle& style)
{
    FindChildren();
    m_barSlide.Bind(m_barPanel.Get(), style.GetInt("mainInventoryBoxClosedY", kDefaultBarClosedY));
    m_contentBoxSlide.Bind(m_contentBox.Get(), style.GetInt("contentBoxClosedY", kDefaultContentBoxClosedY));
    ListenTo(FindPiecesPanel());
    ListenTo(FindPartsPanel());
    if (m_hintsBar) {
        m_hintsBar->SetClock(m_clock);
    }
    if (m_backButton) {
        m_backButtonY = m_backButton->GetPosition().y;
    }
    SetBackCommand({});
    PrepareToolButtons();

    m_pinned = Core::Settings::Instance()->GetPinnedHud();
    ShowPinState();
    if (m_pinned) {
        SlideBar(true);
    }
}

void StatusBar::FindChildren()
{
    m_barPanel = FindChildByName("MainInventoryPanel");
    m_contentBox = FindChildByName<DisplayObjectContainer>("BoxContainer");
    m_hintsBar = FindChildByName<HintsBar>("HintsBar");
    m_itemPanel = FindChildByName<ItemsPanel>("ItemPanel");
    m_diaryPanel = FindChildByName("DiaryPanel");
    m_inventoryButton = FindChildByName<CheckBox>("toggle_item_panel_visibility");
    m_sympathyButton = FindChildByName<CheckBox>("show_all_sympathy_btn");
    m_backButton = FindChildByName<SimpleButton>("backButton");
    m_sympathyManager = FindChildByName<SympathyBarManager>("sympathy_manager");
}

void StatusBar::PrepareToolButtons()
{
    RevealLinkedObjects(CurrentScene().get());
    for (const char* const name : kToolButtons) {
        if (auto* const button = FindChildByName<SimpleButton>(name)) {
            button->SetHitAlpha(kSolidAlpha);
            button->SetEnabled(true);
            button->SetVisible(true);
        }
    }
}

void StatusBar::Update()
{
    const Core::ObjectRef self(this);
    DisplayObjectContainer::Update();
    if (!self) {
        return;
    }
    if (m_contentBoxSlide.Step()) {
        m_contentBox->SetVisible(m_contentBoxOpen);
    }
    m_barSlide.Step();
}

void StatusBar::ForceShow(bool show)
{
    if (show || !m_pinned) {
        SlideBar(show);
    }
}

void StatusBar::ToggleBar()
{
    SlideBar(!m_barShown);
}

void StatusBar::SlideBar(bool show)
{
    m_barShown = show;
    m_barSlide.MoveTo(show);
    if (show) {
        PlaceBackButton(kRiseOverBar);
    } else {
        SetBackButtonBig();
    }
}

void StatusBar::SetPinned(bool pinned)
{
    m_pinned = pinned;
    Core::Settings::Instance()->SetPinnedHud(pinned);
}

void StatusBar::SyncPinFromSettings()
{
    const bool pinned = Core::Settings::Instance()->GetPinnedHud();
    if (pinned != m_pinned) {
        m_pinned = pinned;
        ShowPinState();
        ForceShow(pinned);
    }
}

void StatusBar::ShowPinState()
{
    SetSelectedIfPresent(FindChildByName<CheckBox>("pinCheckbox"), m_pinned);
}

void StatusBar::ShowInventoryView()
{
    if (m_sympathyManager) {
        m_sympathyManager->ForceShowBars(false);
    }
    SelectTab(false);
}

void StatusBar::ShowSympathyView()
{
    SelectTab(true);
}

void StatusBar::SelectTab(bool sympathy)
{
    SetItemPanelVisible(!sympathy);
    SetEnabledIfPresent(m_inventoryButton.Get(), sympathy);
    SetEnabledIfPresent(m_sympathyButton.Get(), !sympathy);
    CheckTab(sympathy);
}

void StatusBar::CheckTab(bool sympathy)
{
    SetSelectedIfPresent(m_sympathyButton.Get(), sympathy);
    SetSelectedIfPresent(m_inventoryButton.Get(), !sympathy);
}

void StatusBar::ShowContentPanel(const TString& name, PanelMode mode)
{
    if (DisplayObject* const panel = FindContentPanel(name)) {
        HideContentPanels();
        m_currentPanel = panel;
        panel->SetVisible(true);
    }
    m_itemPickUpAllowed = mode == PanelMode::Normal && name != kWordListPanel;
    SetPanelMode(mode);
    if (m_contentBox && !m_contentBoxOpen) {
        m_contentBox->SetVisible(true);
        m_contentBoxOpen = true;
        m_contentBoxSlide.MoveTo(true);
    }
    if (mode == PanelMode::Normal) {
        SetBackButtonBig();
    } else {
        SetBackButtonSmall();
    }
}

void StatusBar::HideContentPanels()
{
    // The first child is the box's own frame.
    for (DisplayObject& child : Core::ChildIterator(*m_contentBox)) {
        child.SetVisible(&child == m_contentBox->GetChildAt(0));
    }
}

void StatusBar::SetPanelMode(PanelMode mode)
{
    if (m_barPanel) {
        m_barPanel->SetVisible(false);
    }
    ShowInventoryView();
    SetChildVisible("partsPaneBackground", mode == PanelMode::Parts);
    SetChildVisible("piecesPaneBackground", mode == PanelMode::Pieces);
    if (mode != PanelMode::Parts) {
        SetChildVisible("normalPanelbackground", mode == PanelMode::Normal);
    }
}

void StatusBar::CloseContentBox()
{
    if (m_contentBoxOpen) {
        m_contentBoxOpen = false;
        m_contentBoxSlide.MoveTo(false);
        // The scene that the search was opened over keeps its panels, and would be left without an inventory.
        if (m_barPanel) {
            m_barPanel->SetVisible(true);
        }
    }
}

void StatusBar::ResetContentPanels()
{
    if (m_contentBox) {
        if (m_contentBox->GetNumChildren() != 1) {
            for (auto* const panel : m_contentBox->GetChildrenOfKind<Panels::MultiItemCommon>()) {
                panel->ClearItems();
            }
        }
        HideContentPanels();
    }
    if (m_barPanel) {
        m_barPanel->SetVisible(true);
    }
}

void StatusBar::AddContentPanel(std::unique_ptr<DisplayObjectContainer> panel)
{
    if (m_contentBox) {
        ListenTo(&m_contentBox->AddChild(std::move(panel)));
    }
}

Core::DisplayObjectContainer* StatusBar::FindContentPanel(const TString& name) const
{
    if (!m_contentBox) {
        return nullptr;
    }
    const auto found = m_contentBox->FindChildrenByName(name, Core::Search::Children);
    return found.empty() ? nullptr : Core::ObjectCast<DisplayObjectContainer>(found.front());
}

Panels::NuvraPartsPanel* StatusBar::FindPartsPanel() const
{
    return m_contentBox ? m_contentBox->FindChildByName<Panels::NuvraPartsPanel>(kPartsPanel) : nullptr;
}

Panels::MultiItemCommon* StatusBar::FindPiecesPanel() const
{
    return m_contentBox ? m_contentBox->FindChildByName<Panels::PiecesPanel>(kPiecesPanel) : nullptr;
}

void StatusBar::ListenTo(DisplayObject* panel)
{
    if (auto* const multiItemPanel = Core::ObjectCast<Panels::MultiItemCommon>(panel)) {
        multiItemPanel->Completed().Add(this, &StatusBar::OnMultiItemPanelDone);
    }
}

void StatusBar::OnMultiItemPanelDone()
{
    if (const auto scene = CurrentScene()) {
        CloseContentBox();
        scene->RequestCompletion(0);
        SetBackButtonBig();
    }
}

void StatusBar::SetItemBox(DisplayObjectContainer& box)
{
    if (m_itemPanel) {
        m_itemPanel->SetItemBox(box);
        box.SetVisible(m_itemPanel->IsVisible());
    }
}

void StatusBar::ToggleItemPanelVisibility()
{
    SetItemPanelVisible(!IsItemPanelVisible());
}

bool StatusBar::IsItemPanelVisible() const
{
    return m_itemPanel && m_itemPanel->IsVisible();
}

void StatusBar::SetItemPanelVisible(bool visible)
{
    if (!m_itemPanel) {
        return;
    }
    m_itemPanel->SetVisible(visible);
    if (DisplayObject* const box = m_itemPanel->GetItemBox()) {
        box->SetVisible(visible);
    }
    if (visible) {
        m_itemPanel->Refresh();
    }
}

bool StatusBar::ActivateTool(const TString& name)
{
    const auto scene = CurrentScene();
    return scene && FindChildByName(name) && TakeTool(*scene, name);
}

void StatusBar::RevealLinkedObjects(States::Scene* scene)
{
    for (const char* const name : kToolButtons) {
        auto* const button = FindChildByName<SimpleButton>(name);
        if (scene && button && OwnsTool(*scene, name)) {
            button->SetVisible(true);
            button->SetEnabled(true);
        }
    }
}

void StatusBar::UncheckLanternButton()
{
    SetSelectedIfPresent(FindChildByName<CheckBox>(LanternTool::kName), false);
}

void StatusBar::SetBackCommand(const TLuaFunction& command)
{
    if (m_backButton) {
        const SimpleButton::Action action = SimpleButton::LuaAction(command);
        m_backButton->SetAction(Core::ButtonEvent::Click, action);
        m_backButton->SetEnabled(action != nullptr);
    }
}

void StatusBar::SetBackButtonBig()
{
    SetBackButtonImage("level/common/nav_buttons/nav_down_big");
    PlaceBackButton(0);
}

void StatusBar::SetBackButtonSmall()
{
    SetBackButtonImage("level/common/nav_buttons/nav_down");
    PlaceBackButton(kRiseOverPanel);
}

void StatusBar::SetBackButtonImage(const TString& image)
{
    if (m_backButton) {
        m_backButton->SetStateImage(Core::VisualState::Up, NuvraGame::Instance()->GetTexture(image));
    }
}

void StatusBar::PlaceBackButton(float rise)
{
    if (m_backButton) {
        m_backButton->SetPosition(m_backButton->GetPosition().x, m_backButtonY - rise);
    }
}

void StatusBar::ShowTooltip(const TString& text)
{
    if (!m_tooltip) {
        m_tooltip = EmplaceChild<StatusBarTooltip>();
        m_tooltip->SetPosition(kTooltipPosition);
    }
    m_tooltip->Show(text);
}

void StatusBar::HideTooltip()
{
    if (m_tooltip) {
        m_tooltip->Hide();
    }
}

void StatusBar::ShowAddedCircleIcons(bool visible)
{
    for (DisplayObject* const icon : FindChildrenByName("AddedCircleIcon", Core::Search::Subtree)) {
        icon->SetVisible(visible);
    }
}

void StatusBar::HideDiaryPanel()
{
    if (m_diaryPanel) {
        m_diaryPanel->SetVisible(false);
    }
}

void StatusBar::SetChildVisible(const TString& name, bool visible)
{
    if (DisplayObject* const child = FindChildByName(name)) {
        child->SetVisible(visible);
    }
}

ItemsPanel* StatusBar::GetItemPanel() const
{
    return m_itemPanel.Get();
}

HintsBar* StatusBar::GetHintsBar() const
{
    return m_hintsBar.Get();
}

SympathyBarManager* StatusBar::GetSympathyManager() const
{
    return m_sympathyManager.Get();
}

SimpleButton* StatusBar::GetBackButton() const
{
    return m_backButton.Get();
}

StoneClock& StatusBar::CreateStoneClock()
{
    if (!m_stoneClock) {
        m_stoneClock = EmplaceChild<StoneClock>(m_clock);
    }
    return *m_stoneClock;
}

const DisplayObject* StatusBar::FindItemAt(const TPoint& point) const
{
    const auto* const box = m_itemPanel->FindChildByName<DisplayObjectContainer>("ItemBox");
    if (!box) {
        return nullptr;
    }
    for (const auto& item : box->GetChildren()) {
        if (item->IsVisible() && item->GetName() != kItemPanelBacking && IsAt(item.get(), point)) {
            return item.get();
        }
    }
    return nullptr;
}

bool StatusBar::OnMouseUp(const TPoint& point)
{
    const auto scene = CurrentScene();
    if (!scene || !IsItemPanelVisible() || !m_itemPickUpAllowed) {
        return false;
    }
    const DisplayObject* const item = FindItemAt(point);
    if (!item) {
        return false;
    }
    TakeInventoryItem(*scene, TString(item->GetName()));
    return true;
}

bool StatusBar::OnMouseDown(const TPoint& point)
{
    return IsAt(FindChildByName("background"), point, kSolidAlpha) ||
           (IsItemPanelVisible() && IsAt(m_itemPanel->FindChildByName(kItemPanelBacking), point));
}

bool StatusBar::OnMouseMove(const TPoint& point)
{
    return IsItemPanelVisible() && IsAt(m_itemPanel.Get(), point);
}

} // namespace ZKT::Nuvra
