#include "game/shell/states/statedynamicdiary.h"

#include "framework/display/stage.h"
#include "game/hud/statusbar.h"
#include "game/scenes/book/dynamicbook.h"
#include "game/shell/nuvragame.h"

namespace ZKT::Nuvra::States {

using Core::DisplayObject;
using Core::DisplayObjectContainer;

template <class T>
T* StateDynamicDiary::FindInMainContainer(const TString& name) const
{
    const DisplayObjectContainer* const main = GetMainContainer();
    return main ? main->FindChildByName<T>(name) : nullptr;
}

void StateDynamicDiary::Enter(Object& owner)
{
    Scene::Enter(owner);
    GenericBook::DynamicBook& book = NuvraGame::Instance()->GetDiaryBook();
    m_book = book;
    m_bookShelf = book.GetParent();
    GetRootContainer().Adopt(book);
    book.Link(FindInMainContainer<DisplayObjectContainer>("left_page"),
              FindInMainContainer<DisplayObjectContainer>("right_page"), [this] { RefreshDiaryButtons(); });
    book.GoToSheet(book.GetLastSheet());
    SetStatusBarVisible(false);
}

void StateDynamicDiary::Exit(Object& owner)
{
    if (m_book && m_bookShelf) {
        m_book->Unlink();
        m_bookShelf->Adopt(*m_book);
    }
    m_book.Reset();
    SetStatusBarVisible(true);
    Scene::Exit(owner);
}

void StateDynamicDiary::RefreshDiaryButtons()
{
    const int sheet = m_book->GetCurrentSheet();
    if (auto* const back = FindInMainContainer<DisplayObject>("btn_back_diary")) {
        back->SetVisible(sheet > 0);
    }
    if (auto* const next = FindInMainContainer<DisplayObject>("btn_next_diary")) {
        next->SetVisible(sheet < m_book->GetLastSheet());
    }
}

void StateDynamicDiary::SetStatusBarVisible(bool visible) const
{
    if (StatusBar* const statusBar = GetStatusBar()) {
        statusBar->SetVisible(visible);
    }
}

} // namespace ZKT::Nuvra::States
