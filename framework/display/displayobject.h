#pragma once

#include "core/foundation/drawinfo.h"
#include "framework/object.h"

#include <memory>

namespace ZKT::Core {

class DisplayObjectContainer;
class Stage;

namespace Tweening {
class Animator;
}

/// The alpha threshold of a hit test that accepts every pixel of an image, however transparent.
inline constexpr int kHitAnyPixel = -1;

/// A node of a screen's display tree: a place in a parent, draw parameters of its own, and visibility.
///
/// Drawing, measuring and hit testing take the combined draw parameters of the parent. `TDrawInfo()` in their
/// place answers in the parent's coordinates, `GetParentDrawInfo()` in the stage's.
class DisplayObject : public Object {
    TF50_CLASS(DisplayObject, Object);

public:
    ~DisplayObject() override;

    void InitFromLua(const TWindowStyle& style) override;
    /// Advances the fades.
    void Update() override;

    virtual void Draw(const TDrawInfo& parentInfo) = 0;
    virtual TRect GetBounds(const TDrawInfo& parentInfo) const;
    /// The bounds of what is not hidden.
    virtual TRect GetVisibleBounds(const TDrawInfo& parentInfo) const;
    /// Whether the bounds of the two objects meet on the stage.
    virtual bool HitTestObject(const DisplayObject& other) const;
    /// Whether the point lies on the object, hidden or not. An image's pixel needs at least `alphaThreshold`.
    virtual bool HitTestPoint(const TPoint& point, const TDrawInfo& parentInfo, int alphaThreshold) const;
    /// `GetBounds` and `HitTestPoint` in the coordinates of the stage, where mouse events are.
    TRect GetGlobalBounds() const;
    bool HitTestGlobalPoint(const TPoint& point, int alphaThreshold) const;

    DisplayObjectContainer* GetParent() const { return m_parent; }
    /// The root of the object's tree when that is a stage.
    Stage* GetStage() const;
    /// The child of the stage that is, or holds, this object.
    DisplayObject* GetTopLevelObject();
    /// Takes the object out of its parent and hands it to the caller; null when it has no parent.
    std::unique_ptr<DisplayObject> RemoveFromParent();

    TDrawInfo& GetDrawInfo() { return m_drawInfo; }
    const TDrawInfo& GetDrawInfo() const { return m_drawInfo; }
    /// The object's draw parameters combined with those of all its ancestors.
    TDrawInfo GetConcatenatedDrawInfo(bool withTint = false) const;
    /// The ancestors' alone: neutral parameters at the root.
    TDrawInfo GetParentDrawInfo() const;
    float GetConcatenatedAlpha() const;

    virtual void SetPosition(float x, float y);
    void SetPosition(const TVec2& position) { SetPosition(position.x, position.y); }
    virtual TVec2 GetPosition() const;
    TVec2 GetGlobalPosition() const;
    virtual void SetScale(float x, float y);
    void SetScale(float scale) { SetScale(scale, scale); }
    void SetScale(const TVec2& scale) { SetScale(scale.x, scale.y); }
    TVec2 GetScale() const;
    virtual void SetRotation(float degrees);
    float GetRotation() const;
    void SetAlpha(float alpha) { m_drawInfo.alpha = alpha; }
    float GetAlpha() const { return m_drawInfo.alpha; }
    /// Puts this point of an image at the object's position, instead of the image's centre.
    void SetOrigin(const TVec2& origin);

    TVec2 LocalToGlobal(const TVec2& point) const;
    TVec2 GlobalToLocal(const TVec2& point) const;
    /// Where a stage last saw the mouse, in this object's coordinates.
    TVec2 GetLocalMousePosition() const;

    virtual void SetVisible(bool visible);
    virtual bool IsVisible() const;
    virtual bool IsVisibleInHierarchy() const;
    /// Fades over eight updates, then hides the object and makes it opaque again.
    virtual void FadeOut();
    /// Fades from nothing to the object's alpha over eight updates.
    virtual void FadeIn();
    bool IsFadingIn() const;
    bool IsFadingOut() const;

    void SetZLayer(int zLayer) { m_zLayer = zLayer; }
    /// What a sorting container orders by: the z-layer, or the y position when that is negative.
    int GetSortKey() const;
    /// The name by which hints point at the object.
    virtual TString GetHintName() const;

    /// Starts an animation of the animated images that lie up to `depth` levels down; -1 reaches them all.
    virtual void PlayAnimation(const TString& name, int depth);

    virtual void OnAddedToParent();
    virtual void OnRemovedFromParent();
    /// The object, or an ancestor, joins or leaves a stage's tree. Destruction is not announced.
    virtual void OnAddedToStage(Stage& stage);
    virtual void OnRemovedFromStage(Stage& stage);
    /// The application comes to the foreground, or leaves it.
    virtual void OnActivate();
    virtual void OnDeactivate();

protected:
    DisplayObject();

    /// False when drawing would show nothing: the object is hidden or fully transparent.
    bool IsDrawn() const { return m_visible && m_drawInfo.alpha > 0; }

private:
    friend class DisplayObjectContainer;
    friend class ChildIterator;

    DisplayObjectContainer* m_parent = nullptr;
    uint64_t m_arrival = 0; // how many insertions the parent had seen before this one
    TDrawInfo m_drawInfo;
    bool m_visible = true;
    int m_zLayer = -1;
    std::unique_ptr<Tweening::Animator> m_fadeOutAnimator;
    std::unique_ptr<Tweening::Animator> m_fadeInAnimator;
    TString m_hintName;
};

} // namespace ZKT::Core
