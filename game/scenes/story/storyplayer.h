#pragma once

#include "game/scenes/story/storypage.h"

#include <deque>

namespace ZKT::Core {
class SimpleButton;
}

namespace ZKT::Nuvra {

/// Turns the pages of a story screen, and keeps its buttons in step with them. What the pages show belongs
/// to the screen.
class StoryPlayer {
public:
    /// `root` must outlive the player. Any button may be null.
    StoryPlayer(Core::DisplayObjectContainer& root, Core::SimpleButton* previous, Core::SimpleButton* next,
                Core::SimpleButton* done);

    void AddPage(const TLuaTable& table);
    /// Runs the script that adds the pages, and shows the first.
    void Start(const TString& storyScript);
    /// Turns one page forward (+1) or back (-1), if there is one.
    void GoToPage(int offset);
    /// Null while there are no pages.
    StoryPage* GetCurrentPage();
    /// Whether the page shown is the last; false while there are no pages.
    bool IsOnLastPage() const { return !m_pages.empty() && m_currentPage == GetPageCount() - 1; }

private:
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    void RefreshButtons();

    Core::DisplayObjectContainer& m_root;
    std::deque<StoryPage> m_pages; // a script may add a page while another is being shown
    int m_currentPage = 0;
    Core::ObjectRef<Core::SimpleButton> m_previousButton;
    Core::ObjectRef<Core::SimpleButton> m_nextButton;
    Core::ObjectRef<Core::SimpleButton> m_doneButton;
};

} // namespace ZKT::Nuvra
