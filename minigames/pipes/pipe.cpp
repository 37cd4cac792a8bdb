#include "minigames/pipes/pipe.h"

#include "core/script/windowstyle.h"
#include "framework/display/text.h"
#include "framework/states/game.h"
#include "minigames/common/dragging.h"
#include "minigames/common/lookup.h"
#include "minigames/pipes/statemgpipes.h"

namespace ZKT::Pipes {

namespace {

constexpr int kLabelWidth = 20;
constexpr int kLabelHeight = 100;
constexpr int kLabelPoints = 20;

} // namespace

Pipe::Pipe(int type, size_t id) : m_type(type), m_id(id) {}

void Pipe::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    m_type = style.GetInt("pipeType");
    m_count = style.GetInt("numberCount", -1);
    m_texture = FindChildByName("pipeTexture");
    if (m_count < 0) {
        return;
    }
    if (const auto* const game = MiniGames::RequireOwner<StateMGPipes>(*this)) {
        m_count += game->GetPipeCount(m_type);
    }
    auto& label = EmplaceChild<Core::Text>(kLabelWidth, kLabelHeight);
    label.SetPosition(style.GetFloat("xtextoffset"), style.GetFloat("ytextoffset"));
    label.SetFontSize(kLabelPoints);
    label.SetColor({1, 1, 1, 1});
    m_countLabel = label;
    ShowCount();
}

bool Pipe::OnMouseDown(const TPoint& point)
{
    if (!IsHit(point)) {
        return false;
    }
    // A pipe that no cell took is still in hand, and the next press is for laying it, wherever it falls: on a
    // pipe drawn over it, or before it has caught up with the pointer.
    if (const Pipe* const held = Core::ObjectCast<Pipe>(GetDraggedContainer()); held && held != this) {
        return true;
    }
    if (IsCopy()) {
        StartDrag(/*lockCenter=*/false);
        return true;
    }
    if (m_count == 0) {
        return true;
    }
    auto* const game = MiniGames::RequireOwner<StateMGPipes>(*this);
    if (!game || !GetParent()) {
        return true;
    }
    if (m_count > 0) {
        --m_count;
        ShowCount();
    }
    TakeCopy(*game);
    return true;
}

bool Pipe::OnMouseUp(const TPoint&)
{
    if (!MiniGames::IsDragged(*this)) {
        return false;
    }
    auto* const game = MiniGames::RequireOwner<StateMGPipes>(*this);
    if (game && game->DropOnMap(*this)) {
        StopDrag();
        game->CheckPath();
    }
    return true;
}

void Pipe::OnMouseCancel()
{
    if (!MiniGames::IsDragged(*this)) {
        return;
    }
    auto* const game = MiniGames::RequireOwner<StateMGPipes>(*this);
    if (m_source && game && game->WithdrawPipe(*this)) {
        StopDrag();
        m_source->Return(*this);
        return;
    }
    MiniGames::PutBack(*this);
}

void Pipe::Return(Pipe& copy)
{
    if (m_count >= 0) {
        ++m_count;
        ShowCount();
    }
    Core::Game::Instance()->DeleteLater(copy);
}

bool Pipe::IsHit(const TPoint& point) const
{
    return MiniGames::IsHit(m_texture ? *m_texture : static_cast<const DisplayObject&>(*this), point);
}

void Pipe::TakeCopy(StateMGPipes& game)
{
    auto& copy = GetParent()->AddChild(std::unique_ptr<Pipe>(new Pipe(m_type, game.AddPipe(m_type))));
    copy.SetPosition(GetPosition());
    copy.m_source = *this;
    copy.StartDrag(/*lockCenter=*/false);
    Core::Game::Instance()->LoadDisplayHierarchyFile(
        copy, TString::Format("level/minigames/pipes/pipe_lua/pipe%d.lua", m_type));
    copy.m_texture = copy.FindChildByName("pipeTexture");
}

void Pipe::ShowCount()
{
    if (m_countLabel) {
        m_countLabel->SetLabel(TString::Format("%d", m_count));
    }
}

} // namespace ZKT::Pipes
