#include "game/scenes/story/storyplayer.h"

#include "adventure/navigationgame.h"
#include "adventure/screensnapshot.h"
#include "core/foundation/platform.h"
#include "core/foundation/stringtable.h"
#include "core/script/script.h"
#include "framework/display/widgets/simplebutton.h"

namespace ZKT::Nuvra {

namespace {

constexpr const char* kDoneLabel = "ms_done";
constexpr const char* kContinueLabel = "ms_continue";

void Offer(Core::SimpleButton* button, bool offered)
{
    if (button) {
        button->SetEnabled(offered);
        button->SetVisible(offered);
    }
}

} // namespace

StoryPlayer::StoryPlayer(Core::DisplayObjectContainer& root, Core::SimpleButton* previous,
                         Core::SimpleButton* next, Core::SimpleButton* done)
    : m_root(root), m_previousButton(previous), m_nextButton(next), m_doneButton(done)
{
    Offer(previous, false);
}

void StoryPlayer::AddPage(const TLuaTable& table)
{
    m_pages.emplace_back(table, m_root);
}

void StoryPlayer::Start(const TString& storyScript)
{
    if (TScript* const script = GetWindowScript()) {
        script->RunScript(storyScript);
    }
    if (StoryPage* const page = GetCurrentPage()) {
        page->Show();
    }
}

void StoryPlayer::GoToPage(int offset)
{
    if (const int index = m_currentPage + offset; index >= 0 && index < GetPageCount()) {
        FreeNavigationLibrary::CaptureScreenSnapshot();
        m_pages[m_currentPage].ClearContainers();
        m_currentPage = index;

        StoryPage& page = m_pages[index];
        page.Show();
        if (const auto& transition = page.GetTransition()) {
            FreeNavigationLibrary::NavigationGame::Instance()->StartTransitions(*transition);
        }
    }
    RefreshButtons();
}

StoryPage* StoryPlayer::GetCurrentPage()
{
    return m_pages.empty() ? nullptr : &m_pages[m_currentPage];
}

void StoryPlayer::RefreshButtons()
{
    const bool onLastPage = m_currentPage == GetPageCount() - 1;
    Offer(m_previousButton.Get(), m_currentPage > 0);
    Offer(m_nextButton.Get(), !onLastPage);
    if (m_nextButton && m_doneButton) {
        const TStringTable& strings = TPlatform::Instance()->GetStringTable();
        m_doneButton->SetLabel(strings.GetString(onLastPage ? kContinueLabel : kDoneLabel));
    }
}

} // namespace ZKT::Nuvra
