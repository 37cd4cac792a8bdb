#include "core/script/windows/window.h"

#include "core/render/renderer.h"
#include "core/script/windows/windowmanager.h"
#include "core/script/windowstyle.h"

#include <algorithm>

namespace TF50 {

namespace {

void RequestRedraw()
{
    if (TWindowManager* manager = TWindowManager::Instance()) {
        manager->Invalidate();
    }
}

} // namespace

class TWindow::AnimationTask : public TAnimTask {
public:
    explicit AnimationTask(TWindow& window) : TAnimTask(window.GetClock()), m_window(window.weak_from_this())
    {
    }

    bool Animate() override
    {
        const auto window = m_window.lock();
        return window && window->OnAnimate();
    }

private:
    std::weak_ptr<TWindow> m_window;
};

TWindow::TWindow() = default;

TWindow::~TWindow()
{
    for (const auto& child : m_children) {
        child->m_parent = nullptr;
    }
}

void TWindow::Activate(bool active)
{
    for (const auto& child : std::vector(m_children)) {
        if (!child->IsKindOf(TModalWindow::ClassId())) {
            child->Activate(active);
        }
    }
}

void TWindow::Init(const TWindowStyle& style)
{
    SetName(style.GetString("name"));
    SetPosition(style.GetInt("x"), style.GetInt("y"));
    const TWindow& sizedLike = m_parent ? *m_parent : *this;
    SetSize(style.GetInt("w", sizedLike.GetWidth()), style.GetInt("h", sizedLike.GetHeight()));
    SetFlag(WindowFlag::Visible, style.GetBool("visible", true));
}

void TWindow::PostChildrenInit(const TWindowStyle&)
{
    RequestRedraw();
}

void TWindow::DrawTree()
{
    TRenderer& renderer = TRenderer::Instance();
    const TRect area = GetScreenRect();
    const TRect clip = m_parent ? area.Intersect(renderer.GetClipRect()) : area;
    if (!HasFlag(WindowFlag::Visible) || clip.IsEmpty()) {
        return;
    }

    renderer.PushViewport(area);
    renderer.PushClipRect(clip);
    Draw();
    for (const auto& child : std::vector(m_children)) {
        child->DrawTree();
    }
    PostDraw();
    renderer.PopClipRect();
    renderer.PopViewport();
}

void TWindow::AddChild(std::shared_ptr<TWindow> child)
{
    if (!child || IsWithin(*child)) {
        return;
    }
    if (child->m_parent) {
        child->m_parent->RemoveChild(*child);
    }
    child->m_parent = this;
    m_children.push_back(std::move(child));
    RequestRedraw();
}

void TWindow::RemoveChild(TWindow& child)
{
    const auto found = std::ranges::find(m_children, &child, &std::shared_ptr<TWindow>::get);
    if (found == m_children.end()) {
        return;
    }
    // Its destructor may look at the tree, so it goes only once it is out of the list.
    const auto removed = std::move(*found);
    m_children.erase(found);
    removed->m_parent = nullptr;
    RequestRedraw();
}

TWindow* TWindow::FindChild(const TString& name, int depth)
{
    if (m_name == name) {
        return this;
    }
    if (depth == 0) {
        return nullptr;
    }
    for (const auto& child : m_children) {
        if (TWindow* found = child->FindChild(name, depth < 0 ? depth : depth - 1)) {
            return found;
        }
    }
    return nullptr;
}

bool TWindow::IsWithin(const TWindow& other) const
{
    return this == &other || (m_parent && m_parent->IsWithin(other));
}

TModalWindow* TWindow::GetModal()
{
    if (auto* modal = KindCast<TModalWindow>(this)) {
        return modal;
    }
    return m_parent ? m_parent->GetModal() : nullptr;
}

std::shared_ptr<TClock> TWindow::GetClock()
{
    const TModalWindow* modal = GetModal();
    return modal ? modal->GetClock() : nullptr;
}

bool TWindow::OnMessage(const TMessage&)
{
    return false;
}

void TWindow::StartAnimation(uint32_t periodMs, Repeat mode)
{
    if (TModalWindow* modal = GetModal()) {
        m_animation = std::shared_ptr<TAnimTask>(modal->GetTaskList().Emplace<AnimationTask>(*this));
        m_animation->SetPeriod(periodMs, mode);
    }
}

void TWindow::TrackMouse()
{
    if (TModalWindow* modal = GetModal()) {
        modal->AddTrackedWindow(this);
    }
}

bool TWindow::OnMouseDown(const TPoint&)
{
    return false;
}

bool TWindow::OnMouseButton(const TPoint&, MouseButton)
{
    return false;
}

bool TWindow::OnMouseUp(const TPoint&)
{
    return false;
}

bool TWindow::OnMouseMove(const TPoint&)
{
    return false;
}

bool TWindow::OnMouseCancel()
{
    return false;
}

bool TWindow::OnMouseLeave()
{
    return false;
}

bool TWindow::OnMouseHover(const TPoint&)
{
    return false;
}

bool TWindow::OnChar(const TString&)
{
    return false;
}

bool TWindow::OnKeyDown(int, int)
{
    return false;
}

bool TWindow::OnKeyUp(int)
{
    return false;
}

void TWindow::OnFocusGained(TWindow*) {}

void TWindow::SetFlag(WindowFlag flag, bool on)
{
    if (HasFlag(flag) != on) {
        m_flags ^= static_cast<uint32_t>(flag);
        OnFlagsChanged();
        RequestRedraw();
    }
}

void TWindow::SetPosition(const TPoint& position)
{
    m_position = position;
    RequestRedraw();
}

void TWindow::SetSize(int width, int height)
{
    m_width = width;
    m_height = height;
    RequestRedraw();
}

TRect TWindow::GetScreenRect() const
{
    const TPoint parentOrigin = m_parent ? m_parent->GetScreenRect().TopLeft() : TPoint();
    return TRect::FromSize(parentOrigin + m_position, m_width, m_height);
}

TPoint TWindow::ScreenToLocal(const TPoint& point) const
{
    return point - GetScreenRect().TopLeft();
}

} // namespace TF50
