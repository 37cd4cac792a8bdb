#include "framework/wndgame.h"

#include "core/render/renderer.h"
#include "core/script/windows/windowmanager.h"
#include "framework/aspectratioadjuster.h"
#include "framework/settings.h"
#include "framework/states/game.h"

namespace ZKT::Core {
namespace {

constexpr int kKeyCodeMask = 0xFF;

} // namespace

std::shared_ptr<TWindow> WndGame::Create()
{
    return std::make_shared<WndGame>();
}

WndGame* WndGame::Find()
{
    const TWindowManager* const windows = TWindowManager::Instance();
    TModalWindow* const layer = windows ? windows->GetTopModal() : nullptr;
    return layer ? KindCast<WndGame>(layer->FindChild("mainwindow")) : nullptr;
}

void WndGame::ApplyWindowSize()
{
    const Settings* const settings = Settings::Instance();
    if (!settings) {
        return;
    }
    const TPoint size = settings->GetWindowSize();
    const int barWidth = settings->IsFullScreen() ? AspectRatioAdjuster::Instance().GetXOffset() : 0;
    SetPosition(barWidth, 0);
    SetSize(size.x - 2 * barWidth, size.y);
}

void WndGame::PostChildrenInit(const TWindowStyle& style)
{
    TWindow::PostChildrenInit(style);
    ApplyWindowSize();
    StartAnimation(kUpdateMs, Repeat::CatchUp);

    TWindowManager& windows = *TWindowManager::Instance();
    windows.SetFocus(this);
    windows.GetTopModal()->SetFocusWindow(this);
    SetFlag(WindowFlag::FocusOnClick);
    windows.GetTopModal()->AddTrackedWindow(this);
}

void WndGame::Draw()
{
    if (Game* const game = Game::Instance()) {
        const Draw2dScope scope;
        game->Draw();
    }
}

bool WndGame::OnAnimate()
{
    if (Game* const game = Game::Instance()) {
        game->Update();
    }
    TWindowManager::Instance()->Invalidate();
    return true;
}

bool WndGame::OnMouseDown(const TPoint& point)
{
    return Game::Instance() && Game::Instance()->OnMouseDown(point);
}

bool WndGame::OnMouseUp(const TPoint& point)
{
    return Game::Instance() && Game::Instance()->OnMouseUp(point);
}

bool WndGame::OnMouseMove(const TPoint& point)
{
    return Game::Instance() && Game::Instance()->OnMouseMove(point);
}

bool WndGame::OnMouseCancel()
{
    if (Game::Instance()) {
        Game::Instance()->OnMouseCancel();
    }
    return false;
}

bool WndGame::OnMouseLeave()
{
    return Game::Instance() && Game::Instance()->OnMouseLeave();
}

bool WndGame::OnChar(const TString& text)
{
    return Game::Instance() && Game::Instance()->OnChar(text);
}

bool WndGame::OnKeyDown(int key, int modifiers)
{
    return Game::Instance() && Game::Instance()->OnKeyDown(key & kKeyCodeMask, modifiers);
}

bool WndGame::OnKeyUp(int key)
{
    return Game::Instance() && Game::Instance()->OnKeyUp(key & kKeyCodeMask);
}

} // namespace ZKT::Core
