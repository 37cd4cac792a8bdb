#pragma once

#include "framework/display/childiterator.h"
#include "framework/display/interactiveobject.h"

#include <memory>
#include <utility>
#include <vector>

namespace ZKT::Core {

/// Where `AddChild` puts a child. `Sorted` is its place by sort key, in a container that sorts.
enum class Placement { OnTop, Sorted };

/// How far a search by name looks.
enum class Search { Children, Subtree };

/// A display object that owns an ordered list of children. They are drawn first to last, and are offered
/// mouse events last to first, ahead of the container itself. Scripts know it as "ZktContainer".
class DisplayObjectContainer : public InteractiveObject {
    TF50_CLASS(DisplayObjectContainer, InteractiveObject);

public:
    using ChildList = std::vector<std::unique_ptr<DisplayObject>>;

    DisplayObjectContainer();
    ~DisplayObjectContainer() override;

    /// Takes a new child and answers it.
    template <class T>
    T& AddChild(std::unique_ptr<T> child, Placement placement = Placement::OnTop)
    {
        const int index = IndexFor(*child, placement);
        return AddChildAt(std::move(child), index);
    }

    /// Inserts before the child at `index`; an index outside the list appends.
    template <class T>
    T& AddChildAt(std::unique_ptr<T> child, int index)
    {
        T& added = *child;
        InsertChild(std::move(child), index);
        return added;
    }

    /// Constructs a new child on top.
    template <class T, class... Arguments>
    T& EmplaceChild(Arguments&&... arguments)
    {
        return AddChild(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }

    /// Takes an object from its present parent, which may be this container: adopting a child raises it to
    /// the top. `index` counts in the list without the object. An object without a parent is not ours to
    /// take.
    void Adopt(DisplayObject& object, Placement placement = Placement::OnTop);
    void AdoptAt(DisplayObject& object, int index);

    /// Hands a child to the caller, who destroys it by ignoring the result; null when it is no child of ours.
    /// Every removal but `RemoveAllChildren` comes through here.
    virtual std::unique_ptr<DisplayObject> RemoveChild(DisplayObject& child);
    std::unique_ptr<DisplayObject> RemoveChildAt(int index);
    /// Destroys every child, without any notification.
    virtual void RemoveAllChildren();

    /// The list itself, for loops that do not change it. Other loops use `ChildIterator` or
    /// `GetChildrenOfKind`.
    const ChildList& GetChildren() const { return m_children; }
    int GetNumChildren() const { return static_cast<int>(m_children.size()); }
    /// -1 for an object that is no child.
    int GetChildIndex(const DisplayObject& child) const;

    /// Null when the index is out of range or the child is no `T`.
    template <class T = DisplayObject>
    T* GetChildAt(int index) const
    {
        return index >= 0 && index < GetNumChildren() ? ObjectCast<T>(m_children[index].get()) : nullptr;
    }

    /// The children that are a `T`, in drawing order.
    template <class T>
    std::vector<T*> GetChildrenOfKind() const
    {
        std::vector<T*> found;
        for (const auto& child : m_children) {
            if (T* const match = ObjectCast<T>(child.get())) {
                found.push_back(match);
            }
        }
        return found;
    }

    /// The first descendant of that name, depth first; null when there is none or that one is no `T`.
    template <class T = DisplayObject>
    T* FindChildByName(const TString& name) const
    {
        return ObjectCast<T>(FindDescendant(name));
    }

    /// The children of that name in order, each followed by the matches inside it, those reversed.
    std::vector<DisplayObject*> FindChildrenByName(const TString& name, Search search) const;

    /// Whether the children are offered mouse events.
    bool GetEnableChildren() const { return m_enableChildren; }
    void SetEnableChildren(bool enable) { m_enableChildren = enable; }
    /// Whether every update runs a `SortStep`.
    bool GetEnableZSorting() const { return m_enableZSorting; }
    void SetEnableZSorting(bool enable) { m_enableZSorting = enable; }
    /// One pass that swaps neighbours whose sort keys are out of order.
    void SortStep();
    void SortAll();

    /// Makes this the one container that follows the mouse in its updates: at its present distance from the
    /// pointer, or right under it with `lockCenter`. Bounds with a width or a height confine its position.
    void StartDrag(bool lockCenter, const TRect& bounds = {});
    static void StopDrag();
    /// Ends the drag with the container back where it stood when the drag began.
    static void CancelDrag();
    static DisplayObjectContainer* GetDraggedContainer();

    /// A child's script table has an "animation". Only a container with a timeline has a use for it.
    virtual void OnChildAnimationRead(DisplayObject& child, const TLuaTable& animation);

    void InitFromLua(const TWindowStyle& style) override;
    void Reset() override;
    void Update() override;
    void Draw(const TDrawInfo& parentInfo) override;
    TRect GetBounds(const TDrawInfo& parentInfo) const override;
    TRect GetVisibleBounds(const TDrawInfo& parentInfo) const override;
    bool HitTestObject(const DisplayObject& other) const override;
    bool HitTestPoint(const TPoint& point, const TDrawInfo& parentInfo, int alphaThreshold) const override;
    void PlayAnimation(const TString& name, int depth) override;
    void OnActivate() override;
    void OnDeactivate() override;
    bool DispatchMouseUp(const TPoint& point) override;
    bool DispatchMouseDown(const TPoint& point) override;
    bool DispatchMouseMove(const TPoint& point) override;
    bool DispatchMouseOther(const TPoint& point) override;
    void DispatchMouseCancel() override;

protected:
    /// Every way of adding a child comes through here.
    virtual void InsertChild(std::unique_ptr<DisplayObject> child, int index);

private:
    friend class ChildIterator;

    int IndexFor(const DisplayObject& child, Placement placement) const;
    DisplayObject* FindDescendant(const TString& name) const;
    std::unique_ptr<DisplayObject> DetachChild(DisplayObject& child);
    void ShiftWalks(int index, int change);
    bool DispatchChildFirst(MouseOperation dispatch, MouseOperation handler, const TPoint& point);
    TVec2 GetMouseInParent() const;
    void FollowMouse();

    ChildList m_children;
    uint64_t m_arrivals = 0;
    mutable ChildIterator* m_innermostWalk = nullptr;
    bool m_enableChildren = true;
    bool m_enableZSorting = false;
    TVec2 m_dragOffset;
    TVec2 m_dragStart;
    TRect m_dragBounds;
};

} // namespace ZKT::Core
