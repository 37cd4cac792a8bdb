#include "minigames/lightsout/statemglightsout.h"

#include "core/script/windowstyle.h"
#include "framework/display/movieclip.h"
#include "minigames/common/lookup.h"
#include "minigames/lightsout/light.h"

#include <algorithm>

namespace ZKT::LightsOutMG {

using namespace MiniGames;
using Core::DisplayObjectContainer;
using Core::MovieClip;

namespace {

constexpr int kStartsOff = 1; // in a level's "map"

} // namespace

void StateMGLightsOut::Press(Cell cell)
{
    m_board.Press(cell);
    ShowLights();
    CheckSolved();
    if (!m_solved) {
        PlayEffect("audio/fx/fx_mg_sheriff_door.ogg");
    }
}

void StateMGLightsOut::PostChildrenInit(const TWindowStyle& style)
{
    StateMiniGame::PostChildrenInit(style);
    BuildBoard(style);
    m_ending = FindChild<DisplayObjectContainer>(GetMainContainer(), "animContainer");
    SetVisibleIfPresent(m_ending, false);
}

void StateMGLightsOut::Update(Object& owner)
{
    StateMiniGame::Update(owner);
    if (m_solved && !IsEndingPlaying()) {
        CompleteScene();
    }
}

void StateMGLightsOut::BuildBoard(const TWindowStyle& style)
{
    auto* const holder = RequireChild<DisplayObjectContainer>(GetMainContainer(), "lights");
    if (!holder) {
        return;
    }
    const GridSize size = ReadGridSize(style, *this);
    const Grid<int> map = ReadGridMap(style, size);
    const TVec2 spacing = ToVec2({style.GetInt("cellWidth"), style.GetInt("cellHeight")});

    m_board = LightBoard(size);
    for (const Cell cell : size.Cells()) {
        auto& light = holder->EmplaceChild<Light>(cell);
        light.BuildPictures(style);
        light.SetPosition(static_cast<float>(cell.column - 1) * spacing.x,
                          static_cast<float>(cell.row - 1) * spacing.y);
        m_lights.emplace_back(light);
        if (map.ValueOr(cell, 0) == kStartsOff) {
            m_board.Switch(cell);
        }
    }
    ShowLights();
}

void StateMGLightsOut::ShowLights()
{
    for (const auto& light : m_lights) {
        if (light) {
            light->Show(m_board.IsOn(light->GetCell()));
        }
    }
}

void StateMGLightsOut::CheckSolved()
{
    if (!m_solved && m_board.IsDark()) {
        OnSolved();
    }
}

void StateMGLightsOut::OnSolved()
{
    m_solved = true;
    if (!m_ending) {
        CompleteScene();
        return;
    }
    SetVisibleIfPresent(FindChild(GetMainContainer(), "lights_out"), false);
    for (MovieClip* const clip : m_ending->GetChildrenOfKind<MovieClip>()) {
        clip->Rewind();
        clip->Play();
    }
    PlayEffect("audio/fx/fx_gears_door.ogg");
    m_ending->SetVisible(true);
}

bool StateMGLightsOut::IsEndingPlaying() const
{
    return m_ending && std::ranges::any_of(m_ending->GetChildrenOfKind<MovieClip>(), &MovieClip::IsPlaying);
}

} // namespace ZKT::LightsOutMG
