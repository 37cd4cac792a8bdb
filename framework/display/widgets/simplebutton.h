#pragma once

#include "core/foundation/color.h"
#include "framework/display/interactiveobject.h"

#include <array>
#include <concepts>
#include <functional>
#include <memory>

namespace TF50 {
class TLuaFunction;
class TTexture;
} // namespace TF50

namespace ZKT::Core {

class SimpleButtonState;
class SoundHandler;

/// The looks of a button.
enum class VisualState { Up, Over, Down, Disabled, Selected };

/// What the pointer can do to a button. The drag events are a roll-over and a roll-out while it is pressed.
enum class ButtonEvent { Press, Click, ReleaseOutside, RollOver, RollOut, DragOver, DragOut };

/// How a button's label is set. An empty font name and a point size of 0 keep what the label has.
struct ButtonTextStyle {
    TString fontName;
    TRect box; // only its size counts
    int flags = 0;
    TVec2 position;
    int pointSize = 0;
    TColor color{0, 0, 0, 1};
};

/// A push button: it follows the pointer, shows one display object for each of its looks, plays sounds, and
/// runs an action for each event. With a selected look it is a toggle, of which one at a time is selected.
/// Scripts know it as "ZktButton".
///
///     button.SetAction(ButtonEvent::Click, [this] { Skip(); });
///
/// An action may do anything, replace itself and destroy the button included.
class SimpleButton : public InteractiveObject {
    TF50_CLASS(SimpleButton, InteractiveObject);

public:
    using Action = std::function<void(SimpleButton&)>;

    /// The action that hands a script function to the window script; none for an empty handle.
    static Action LuaAction(const TLuaFunction& function);
    /// Where the last click on any button was, in the coordinates of the stage.
    static TVec2 LastClickPosition();
    /// Rolls the pointer out of the button that had it if that one has gone from the screen or stopped
    /// taking input meanwhile, which no movement of the pointer would tell it.
    static void DropVanishedRollOver();

    SimpleButton();
    ~SimpleButton() override;

    /// Replaces the action of an event; an empty action removes it.
    void SetAction(ButtonEvent event, Action action);

    template <std::invocable Callback>
    void SetAction(ButtonEvent event, Callback callback)
    {
        SetAction(event, [callback = std::move(callback)](SimpleButton&) mutable { callback(); });
    }

    /// Clicks without the mouse, if the button is enabled and visible.
    void Click();
    /// Returns a selected toggle to its up look.
    void Unselect();

    VisualState GetVisualState() const { return m_visualState; }
    virtual void SetVisualState(VisualState state);
    DisplayObject* GetStateObject(VisualState state) const;
    void SetStateObject(VisualState state, std::unique_ptr<DisplayObject> object);
    void DeleteStates();

    /// The picture and the label of one look, or of all. A missing look is made; one that is not a
    /// `SimpleButtonState` is left alone.
    void SetStateImage(VisualState state, std::shared_ptr<TTexture> image);
    void SetImage(const std::shared_ptr<TTexture>& image);
    std::shared_ptr<TTexture> GetStateImage(VisualState state) const;
    void SetStateLabel(VisualState state, const TString& label);
    void SetLabel(const TString& label);
    TString GetStateLabel(VisualState state) const;
    /// Styles labels that exist, so set the label first.
    void SetStateTextStyle(VisualState state, const ButtonTextStyle& style);
    void SetTextStyle(const ButtonTextStyle& style);

    /// The sound of changing to a look; that of the disabled look is the sound of a refused press.
    void SetStateSound(VisualState state, const TString& sound);

    /// The least alpha of a pixel that counts as part of the button.
    void SetHitAlpha(int alpha) { m_hitAlpha = alpha; }
    /// An unseen object, placed relative to the button, that decides in place of the looks what is a hit.
    void SetHitArea(std::unique_ptr<DisplayObject> area);
    void SetHitAreaImage(std::shared_ptr<TTexture> image);

    bool IsOver() const { return m_over; }
    bool IsPressed() const { return m_pressed; }
    /// Whether the button stays rolled over when the pointer enters another one that overlaps it.
    bool GetPreventRolloverPropagation() const { return m_preventRolloverPropagation; }
    /// Makes the pointer leave this button, if the object that it has entered is a button too.
    void LeaveIfButton(const Object* entered);

    void InitFromLua(const TWindowStyle& style) override;
    void Update() override;
    void Draw(const TDrawInfo& parentInfo) override;
    TRect GetBounds(const TDrawInfo& parentInfo) const override;
    bool HitTestPoint(const TPoint& point, const TDrawInfo& parentInfo, int alphaThreshold) const override;
    void SetEnabled(bool enabled) override;
    bool OnMouseUp(const TPoint& point) override;
    bool OnMouseDown(const TPoint& point) override;
    bool OnMouseMove(const TPoint& point) override;
    void OnCaptureLost() override;

protected:
    /// Hooks for derived buttons. The two that follow a release run before the event's action, the rest
    /// after.
    virtual void OnPress() {}
    virtual void OnClick() {}
    virtual void OnReleaseOutside() {}
    virtual void OnRollOver() {}
    virtual void OnRollOut() {}
    virtual void OnDragOver() {}
    virtual void OnDragOut() {}
    virtual void RunAction(ButtonEvent event);

    /// Whether a pointer at that point of the stage is over the button.
    virtual bool IsHit(const TPoint& point) const;
    DisplayObject* GetHitArea() const { return m_hitArea.get(); }
    int GetHitAlpha() const { return m_hitAlpha; }

    /// The steps that pointer handling is made of. Those that raise an event may destroy the button.
    void Raise(ButtonEvent event);
    void OnMouseEnterButton(bool showRollOver);
    void OnMouseLeaveButton();
    /// Gives the mouse back to the stage; false when there was no press to end.
    bool EndPress();
    void PlayStateSound(VisualState state);
    static SimpleButton* GetRolledOverButton();

private:
    static constexpr size_t kStateCount = 5;
    static constexpr size_t kEventCount = 7;

    struct Look {
        std::unique_ptr<DisplayObject> object;
        TString sound;
    };

    Look& GetLook(VisualState state) { return m_looks[static_cast<size_t>(state)]; }
    SimpleButtonState* GetOrCreatePlainState(VisualState state);
    void ReadLooks(const TWindowStyle& style);
    void ReadActions(const TWindowStyle& style);
    void CallHook(ButtonEvent event);
    bool TakeRollOver();
    void CompleteClick(const TPoint& point);
    void ResetPointerState();
    void PlaySound(const TString& sound);
    bool IsSelectedToggle() const { return m_toggle && m_selected; }

    std::array<Look, kStateCount> m_looks;
    std::array<std::shared_ptr<Action>, kEventCount> m_actions; // shared with the call that runs one
    std::unique_ptr<DisplayObject> m_hitArea;
    std::unique_ptr<SoundHandler> m_sounds;
    TString m_clickSound;
    int m_hitAlpha = kHitAnyPixel;
    VisualState m_visualState = VisualState::Up;
    bool m_closesState = false;
    bool m_preventRolloverPropagation = false;
    bool m_allowEventPropagation = false;
    bool m_toggle = false;
    bool m_selected = false;
    bool m_over = false;
    bool m_pressed = false;
};

} // namespace ZKT::Core
