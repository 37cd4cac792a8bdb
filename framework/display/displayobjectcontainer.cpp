#include "framework/display/displayobjectcontainer.h"

#include "core/script/windowstyle.h"
#include "framework/display/geometry.h"
#include "framework/display/stage.h"
#include "framework/objectref.h"

#include <algorithm>
#include <cassert>

namespace ZKT::Core {
namespace {

ObjectRef<DisplayObjectContainer> g_draggedContainer;

/// Visits an object and then its descendants, parents first, for as long as they and their stage exist.
template <class Visit>
void VisitSubtree(DisplayObject& object, const ObjectRef<Stage>& stage, const Visit& visit)
{
    if (!stage) {
        return;
    }
    const ObjectRef container(ObjectCast<DisplayObjectContainer>(&object));
    if (!container) {
        visit(object, *stage);
        return;
    }
    // Children that the visit itself adds hear of the stage from their insertion, and are not told twice.
    ChildIterator walk(*container);
    visit(object, *stage);
    while (DisplayObject* const child = walk.Next()) {
        VisitSubtree(*child, stage, visit);
    }
}

void NotifyAddedToStage(DisplayObject& root, Stage* stage)
{
    VisitSubtree(root, stage, [](DisplayObject& object, Stage& joined) { object.OnAddedToStage(joined); });
}

void NotifyRemovedFromStage(DisplayObject& root, Stage* stage)
{
    VisitSubtree(root, stage, [](DisplayObject& object, Stage& left) {
        if (g_draggedContainer == &object) {
            DisplayObjectContainer::StopDrag();
        }
        const ObjectRef alive(object);
        const ObjectRef stageAlive(left);
        left.Forget(object);
        if (alive && stageAlive) {
            object.OnRemovedFromStage(left);
        }
    });
}

using BoundsOperation = TRect (DisplayObject::*)(const TDrawInfo&) const;

TRect MergeChildBounds(const DisplayObjectContainer& container, BoundsOperation measure,
                       const TDrawInfo& parentInfo)
{
    const TDrawInfo info = TDrawInfo::Concat(container.GetDrawInfo(), parentInfo);
    TRect bounds;
    for (const auto& child : container.GetChildren()) {
        bounds = MergeBounds(bounds, (*child.*measure)(info));
    }
    return bounds;
}

float Confine(float value, int low, int high)
{
    // Scripts may give the bounds the wrong way round, which std::clamp does not allow.
    return std::min(std::max(value, static_cast<float>(low)), static_cast<float>(high));
}

} // namespace

DisplayObjectContainer::DisplayObjectContainer() = default;

DisplayObjectContainer::~DisplayObjectContainer()
{
    DisplayObjectContainer::RemoveAllChildren();
    for (ChildIterator* walk = m_innermostWalk; walk; walk = walk->m_outerWalk) {
        walk->m_container = nullptr;
    }
}

void DisplayObjectContainer::InsertChild(std::unique_ptr<DisplayObject> child, int index)
{
    assert(child && !child->m_parent);
    if (index < 0 || index > GetNumChildren()) {
        index = GetNumChildren();
    }
    const ObjectRef added(*child);
    child->m_parent = this;
    child->m_arrival = m_arrivals++;
    m_children.insert(m_children.begin() + index, std::move(child));
    ShiftWalks(index, +1);

    added->OnAddedToParent();
    if (added) {
        NotifyAddedToStage(*added, added->GetStage());
    }
}

void DisplayObjectContainer::Adopt(DisplayObject& object, Placement placement)
{
    if (auto child = object.RemoveFromParent()) {
        AddChild(std::move(child), placement);
    }
}

void DisplayObjectContainer::AdoptAt(DisplayObject& object, int index)
{
    if (auto child = object.RemoveFromParent()) {
        AddChildAt(std::move(child), index);
    }
}

std::unique_ptr<DisplayObject> DisplayObjectContainer::RemoveChild(DisplayObject& child)
{
    if (child.m_parent != this) {
        return nullptr;
    }
    // Any of the hooks may itself move or destroy the child.
    const ObjectRef leaving(child);
    const auto isStillOurs = [&] { return leaving && child.m_parent == this; };
    NotifyRemovedFromStage(child, GetStage());
    if (isStillOurs()) {
        child.OnRemovedFromParent();
    }
    return isStillOurs() ? DetachChild(child) : nullptr;
}

std::unique_ptr<DisplayObject> DisplayObjectContainer::RemoveChildAt(int index)
{
    DisplayObject* const child = GetChildAt(index);
    return child ? RemoveChild(*child) : nullptr;
}

void DisplayObjectContainer::RemoveAllChildren()
{
    // The list is emptied first, so that no destructor can find a dead sibling in it.
    ChildList doomed = std::exchange(m_children, {});
    for (ChildIterator* walk = m_innermostWalk; walk; walk = walk->m_outerWalk) {
        walk->m_boundary = 0;
    }
    for (auto& child : doomed) {
        child.reset();
    }
}

std::unique_ptr<DisplayObject> DisplayObjectContainer::DetachChild(DisplayObject& child)
{
    const int index = GetChildIndex(child);
    if (index < 0) {
        return nullptr; // RemoveAllChildren is already destroying it
    }
    auto detached = std::move(m_children[index]);
    m_children.erase(m_children.begin() + index);
    ShiftWalks(index, -1);
    detached->m_parent = nullptr;
    return detached;
}

void DisplayObjectContainer::ShiftWalks(int index, int change)
{
    for (ChildIterator* walk = m_innermostWalk; walk; walk = walk->m_outerWalk) {
        if (index < walk->m_boundary) {
            walk->m_boundary += change;
        }
    }
}

int DisplayObjectContainer::IndexFor(const DisplayObject& child, Placement placement) const
{
    if (placement != Placement::Sorted || !m_enableZSorting) {
        return GetNumChildren();
    }
    const int key = child.GetSortKey();
    const auto above =
        std::ranges::find_if(m_children, [key](const auto& other) { return other->GetSortKey() > key; });
    return static_cast<int>(above - m_children.begin());
}

int DisplayObjectContainer::GetChildIndex(const DisplayObject& child) const
{
    const auto found =
        std::ranges::find_if(m_children, [&](const auto& other) { return other.get() == &child; });
    return found != m_children.end() ? static_cast<int>(found - m_children.begin()) : -1;
}

DisplayObject* DisplayObjectContainer::FindDescendant(const TString& name) const
{
    for (const auto& child : m_children) {
        if (child->GetName() == name) {
            return child.get();
        }
        if (const auto* const container = ObjectCast<DisplayObjectContainer>(child.get())) {
            if (DisplayObject* const found = container->FindDescendant(name)) {
                return found;
            }
        }
    }
    return nullptr;
}

std::vector<DisplayObject*> DisplayObjectContainer::FindChildrenByName(const TString& name,
                                                                       Search search) const
{
    std::vector<DisplayObject*> found;
    for (const auto& child : m_children) {
        if (child->GetName() == name) {
            found.push_back(child.get());
        }
        const auto* const container = ObjectCast<DisplayObjectContainer>(child.get());
        if (container && search == Search::Subtree) {
            const auto inside = container->FindChildrenByName(name, search);
            found.insert(found.end(), inside.rbegin(), inside.rend());
        }
    }
    return found;
}

void DisplayObjectContainer::SortStep()
{
    for (size_t later = 1; later < m_children.size(); ++later) {
        if (m_children[later]->GetSortKey() < m_children[later - 1]->GetSortKey()) {
            std::swap(m_children[later], m_children[later - 1]);
        }
    }
}

void DisplayObjectContainer::SortAll()
{
    std::ranges::stable_sort(m_children, {}, [](const auto& child) { return child->GetSortKey(); });
}

void DisplayObjectContainer::StartDrag(bool lockCenter, const TRect& bounds)
{
    if (g_draggedContainer == this) {
        return;
    }
    g_draggedContainer = this;
    m_dragStart = GetPosition();
    m_dragOffset = lockCenter ? TVec2() : GetMouseInParent() - GetPosition();
    m_dragBounds = bounds;
}

void DisplayObjectContainer::StopDrag()
{
    g_draggedContainer.Reset();
}

void DisplayObjectContainer::CancelDrag()
{
    if (DisplayObjectContainer* const dragged = g_draggedContainer.Get()) {
        StopDrag();
        dragged->SetPosition(dragged->m_dragStart);
    }
}

DisplayObjectContainer* DisplayObjectContainer::GetDraggedContainer()
{
    return g_draggedContainer.Get();
}

TVec2 DisplayObjectContainer::GetMouseInParent() const
{
    return GetParent() ? GetParent()->GetLocalMousePosition() : Stage::GetLastMousePosition();
}

void DisplayObjectContainer::FollowMouse()
{
    TVec2 position = GetMouseInParent() - m_dragOffset;
    if (m_dragBounds.Width() != 0 || m_dragBounds.Height() != 0) {
        position.x = Confine(position.x, m_dragBounds.left, m_dragBounds.right);
        position.y = Confine(position.y, m_dragBounds.top, m_dragBounds.bottom);
    }
    SetPosition(position);
}

void DisplayObjectContainer::OnChildAnimationRead(DisplayObject&, const TLuaTable&) {}

void DisplayObjectContainer::InitFromLua(const TWindowStyle& style)
{
    InteractiveObject::InitFromLua(style);
    m_enableZSorting = style.GetBool("enableZSorting", false);
    m_enableChildren = style.GetBool("enableChildren", true);
}

void DisplayObjectContainer::Reset()
{
    for (DisplayObject& child : ChildIterator(*this)) {
        child.Reset();
    }
}

void DisplayObjectContainer::Update()
{
    InteractiveObject::Update();
    if (g_draggedContainer.GetId() == GetId()) {
        FollowMouse();
    }
    if (m_enableZSorting) {
        SortStep();
    }
    for (DisplayObject& child : ChildIterator(*this)) {
        child.Update();
    }
}

void DisplayObjectContainer::Draw(const TDrawInfo& parentInfo)
{
    if (!IsDrawn() || m_children.empty()) {
        return;
    }
    const TDrawInfo info = CombineDrawInfo(GetDrawInfo(), parentInfo, true);
    for (DisplayObject& child : ChildIterator(*this)) {
        child.Draw(info);
    }
}

TRect DisplayObjectContainer::GetBounds(const TDrawInfo& parentInfo) const
{
    return MergeChildBounds(*this, &DisplayObject::GetBounds, parentInfo);
}

TRect DisplayObjectContainer::GetVisibleBounds(const TDrawInfo& parentInfo) const
{
    return IsVisible() ? MergeChildBounds(*this, &DisplayObject::GetVisibleBounds, parentInfo) : TRect();
}

bool DisplayObjectContainer::HitTestObject(const DisplayObject& other) const
{
    return std::ranges::any_of(m_children, [&](const auto& child) { return child->HitTestObject(other); });
}

bool DisplayObjectContainer::HitTestPoint(const TPoint& point, const TDrawInfo& parentInfo,
                                          int alphaThreshold) const
{
    const TDrawInfo info = TDrawInfo::Concat(GetDrawInfo(), parentInfo);
    return std::ranges::any_of(
        m_children, [&](const auto& child) { return child->HitTestPoint(point, info, alphaThreshold); });
}

void DisplayObjectContainer::PlayAnimation(const TString& name, int depth)
{
    if (depth == 0) {
        return;
    }
    for (DisplayObject& child : ChildIterator(*this)) {
        child.PlayAnimation(name, depth - 1);
    }
}

void DisplayObjectContainer::OnActivate()
{
    for (DisplayObject& child : ChildIterator(*this)) {
        child.OnActivate();
    }
}

void DisplayObjectContainer::OnDeactivate()
{
    for (DisplayObject& child : ChildIterator(*this)) {
        child.OnDeactivate();
    }
}

bool DisplayObjectContainer::DispatchMouseUp(const TPoint& point)
{
    return DispatchChildFirst(&InteractiveObject::DispatchMouseUp, &InteractiveObject::OnMouseUp, point);
}

bool DisplayObjectContainer::DispatchMouseDown(const TPoint& point)
{
    return DispatchChildFirst(&InteractiveObject::DispatchMouseDown, &InteractiveObject::OnMouseDown, point);
}

bool DisplayObjectContainer::DispatchMouseMove(const TPoint& point)
{
    return DispatchChildFirst(&InteractiveObject::DispatchMouseMove, &InteractiveObject::OnMouseMove, point);
}

bool DisplayObjectContainer::DispatchMouseOther(const TPoint& point)
{
    return DispatchChildFirst(&InteractiveObject::DispatchMouseOther, &InteractiveObject::OnMouseOther,
                              point);
}

void DisplayObjectContainer::DispatchMouseCancel()
{
    ChildIterator walk(*this, ChildIterator::Order::TopDown);
    for (DisplayObject& child : walk) {
        if (auto* const interactive = ObjectCast<InteractiveObject>(&child)) {
            interactive->DispatchMouseCancel();
        }
    }
    if (walk.IsContainerAlive()) {
        OnMouseCancel();
    }
}

bool DisplayObjectContainer::DispatchChildFirst(MouseOperation dispatch, MouseOperation handler,
                                                const TPoint& point)
{
    if (!TakesInput()) {
        return false;
    }
    ChildIterator walk(*this, ChildIterator::Order::TopDown);
    if (m_enableChildren) {
        for (DisplayObject& child : walk) {
            auto* const interactive = ObjectCast<InteractiveObject>(&child);
            if (interactive && (interactive->*dispatch)(point)) {
                return true;
            }
        }
    }
    return walk.IsContainerAlive() && (this->*handler)(point);
}

} // namespace ZKT::Core
