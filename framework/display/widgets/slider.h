#pragma once

#include "framework/display/bitmap.h"
#include "framework/display/interactiveobject.h"
#include "framework/media/soundhandler.h"

#include <functional>
#include <memory>

namespace TF50 {
class TLuaFunction;
}

namespace ZKT::Core {

/// A thumb that the player drags along a rail, from 0 at the top to 1 at the bottom; rotate it for a
/// horizontal one. It has no bounds, and only its thumb takes the mouse. Scripts know it as "ZktSlider".
class Slider : public InteractiveObject {
    TF50_CLASS(Slider, InteractiveObject);

public:
    using Action = std::function<void(Slider&)>;

    /// The action that hands a script function to the window script; none for an empty handle.
    static Action LuaAction(const TLuaFunction& function);

    Slider();

    float GetValue() const { return m_value; }
    /// Clamps the value, and does not run the change action.
    void SetValue(float value);
    /// What runs in every update while the thumb is held.
    void SetChangeAction(Action action) { m_changeAction = std::move(action); }
    bool IsDragging() const { return m_dragging; }

    /// The height is the rail's length, which is never less than its two caps.
    void SetSize(int width, int height);
    int GetWidth() const { return m_width; }
    int GetLength() const { return m_length; }
    /// The middle piece is stretched between the caps.
    void SetRailImages(std::shared_ptr<TTexture> top, std::shared_ptr<TTexture> middle,
                       std::shared_ptr<TTexture> bottom);
    void SetThumbImages(std::shared_ptr<TTexture> image, std::shared_ptr<TTexture> rollImage);
    /// The x position of the thumb.
    float GetOffset() const { return m_offset; }
    void SetOffset(float offset);

    void InitFromLua(const TWindowStyle& style) override;
    void Update() override;
    void Draw(const TDrawInfo& parentInfo) override;
    bool OnMouseUp(const TPoint& point) override;
    bool OnMouseDown(const TPoint& point) override;
    bool OnMouseMove(const TPoint& point) override;
    void OnCaptureLost() override;
    void OnRemovedFromStage(Stage& stage) override;

private:
    void LayOut();
    void SetThumbOver(bool over);

    Action m_changeAction;
    std::shared_ptr<TTexture> m_thumbImage;
    std::shared_ptr<TTexture> m_thumbRollImage;
    Bitmap m_railTop;
    Bitmap m_railMid;
    Bitmap m_railBottom;
    Bitmap m_thumb;
    float m_value = 0;
    float m_offset = 0;
    int m_width = 0;
    int m_length = 200;
    bool m_dragging = false;
    bool m_thumbOver = false;
    TString m_sound;
    SoundHandler m_soundHandler;
};

} // namespace ZKT::Core
