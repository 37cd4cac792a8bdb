#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"
#include "game/hud/slide.h"

#include <memory>

namespace TF50 {
class TClock;
class TLuaFunction;
class TScriptBindings;
} // namespace TF50

namespace ZKT::Core {
class CheckBox;
class SimpleButton;
} // namespace ZKT::Core

namespace ZKT::Nuvra {

class HintsBar;
class ItemsPanel;
class StatusBarTooltip;
class StoneClock;
class SympathyBarManager;

namespace Panels {
class MultiItemCommon;
class NuvraPartsPanel;
} // namespace Panels

namespace States {
class Scene;
}

/// What the content box shows, which decides its background and the place of the back button.
enum class PanelMode { Parts = 0, Pieces = 1, Normal = 2 };

/// The display at the foot of every scene. Two parts of it slide in and out: the bar, with the inventory or
/// the sympathy bars, and the content box, which shows one panel at a time in the bar's place. It also puts
/// items and tools into the player's hand.
///
/// There is one, which the game lends to each scene in turn. "scripts/statusbar.lua" gives it its children,
/// by name; any of them may be missing, and then its getter answers null.
class StatusBar : public Core::DisplayObjectContainer {
    TF50_CLASS(StatusBar, DisplayObjectContainer);

public:
    static constexpr const char* kPartsPanel = "parts_panel";
    static constexpr const char* kPiecesPanel = "pieces_panel";
    static constexpr const char* kWordListPanel = "HOGWordList";

    StatusBar();
    ~StatusBar() override;

    // The bar.

    /// Slides the bar in or out, and the back button with it. A pinned bar stays.
    void ForceShow(bool show);
    void ToggleBar();
    /// Follows the current user's choice of keeping the bar open.
    void SyncPinFromSettings();
    /// Put the items, or room for the sympathy bars, in the bar, and set its two tabs to match. The first
    /// also removes the sympathy bars. Neither slides the bar.
    void ShowInventoryView();
    void ShowSympathyView();

    // The content box.

    /// Slides the box in, with that panel in it. The bar is hidden until the box closes or is reset.
    void ShowContentPanel(const TString& name, PanelMode mode);
    /// Starts sliding the box out, if it is open.
    void CloseContentBox();
    bool IsContentBoxOpen() const { return m_contentBoxOpen; }
    /// Empties the multi-item panels, hides every panel and shows the bar.
    void ResetContentPanels();
    /// Puts the panel on top of the others. Without a content box it is destroyed.
    void AddContentPanel(std::unique_ptr<Core::DisplayObjectContainer> panel);
    Core::DisplayObjectContainer* FindContentPanel(const TString& name) const;
    /// The panel that was shown last, even if it has been hidden since.
    Core::DisplayObject* GetCurrentContentPanel() const { return m_currentPanel.Get(); }
    Core::DisplayObjectContainer* GetContentBox() const { return m_contentBox.Get(); }
    Panels::NuvraPartsPanel* FindPartsPanel() const;
    Panels::MultiItemCommon* FindPiecesPanel() const;

    // Items and tools.

    /// Shows the game's item box in the item panel.
    void SetItemBox(Core::DisplayObjectContainer& box);
    void ToggleItemPanelVisibility();
    /// The content panels of a search switch picking off; a scene that is left switches it on again.
    void SetItemPickUpAllowed(bool allowed) { m_itemPickUpAllowed = allowed; }
    /// Puts a tool in the hand; false when the player does not own it.
    bool ActivateTool(const TString& name);
    /// Shows and enables the buttons of the tools that the player owns.
    void RevealLinkedObjects(States::Scene* scene);
    /// Lets the lantern's button pop out again.
    void UncheckLanternButton();

    // The back button.

    /// The button is enabled only while it has a function to call.
    void SetBackCommand(const TLuaFunction& command);
    void SetBackButtonBig();
    void SetBackButtonSmall();

    // The rest.

    /// A tip above the bar. Showing does nothing while one is shown.
    void ShowTooltip(const TString& text);
    void HideTooltip();
    void ShowAddedCircleIcons(bool visible);
    void HideDiaryPanel();

    ItemsPanel* GetItemPanel() const;
    HintsBar* GetHintsBar() const;
    SympathyBarManager* GetSympathyManager() const;
    Core::SimpleButton* GetBackButton() const;
    /// The time of the hint bottles and of the stone clock.
    const std::shared_ptr<TClock>& GetClock() const { return m_clock; }
    /// Adds the stone clock, still without its pictures, unless there is one.
    StoneClock& CreateStoneClock();

    void PostChildrenInit(const TWindowStyle& style) override;
    void Update() override;
    bool OnMouseUp(const TPoint& point) override;
    bool OnMouseDown(const TPoint& point) override;
    bool OnMouseMove(const TPoint& point) override;

private:
    void BindScriptFunctions();
    void FindChildren();
    void PrepareToolButtons();
    void ListenTo(Core::DisplayObject* panel);
    void OnMultiItemPanelDone();
    void HideContentPanels();
    void SetPanelMode(PanelMode mode);
    bool IsItemPanelVisible() const;
    void SetItemPanelVisible(bool visible);
    void SelectTab(bool sympathy);
    void CheckTab(bool sympathy);
    void SetChildVisible(const TString& name, bool visible);
    void SetPinned(bool pinned);
    void ShowPinState();
    void SlideBar(bool show);
    void SetBackButtonImage(const TString& image);
    void PlaceBackButton(float rise);
    const Core::DisplayObject* FindItemAt(const TPoint& point) const;

    const std::shared_ptr<TClock> m_clock;
    std::unique_ptr<TScriptBindings> m_bindings;

    Core::ObjectRef<Core::DisplayObject> m_barPanel;
    Core::ObjectRef<Core::DisplayObjectContainer> m_contentBox;
    Core::ObjectRef<Core::DisplayObject> m_currentPanel;
    Core::ObjectRef<ItemsPanel> m_itemPanel;
    Core::ObjectRef<Core::DisplayObject> m_diaryPanel;
    Core::ObjectRef<HintsBar> m_hintsBar;
    Core::ObjectRef<SympathyBarManager> m_sympathyManager;
    Core::ObjectRef<Core::CheckBox> m_inventoryButton;
    Core::ObjectRef<Core::CheckBox> m_sympathyButton;
    Core::ObjectRef<Core::SimpleButton> m_backButton;
    Core::ObjectRef<StatusBarTooltip> m_tooltip;
    Core::ObjectRef<StoneClock> m_stoneClock;

    Slide m_barSlide;
    Slide m_contentBoxSlide;
    float m_backButtonY = 0;
    bool m_barShown = true;
    bool m_contentBoxOpen = false;
    bool m_pinned = false;
    bool m_itemPickUpAllowed = true;
};

} // namespace ZKT::Nuvra
