#include "game/shell/states/statestory.h"

#include "core/script/windowstyle.h"
#include "framework/display/stage.h"
#include "framework/display/widgets/simplebutton.h"
#include "game/shell/nuvragame.h"

namespace ZKT::Nuvra::States {

void StateStory::PostChildrenInit(const TWindowStyle& style)
{
    Scene::PostChildrenInit(style);
    m_storyScript = style.GetString("storyScript");
}

void StateStory::OnSceneActivated()
{
    Scene::OnSceneActivated();
    m_storyFunctions.Bind("AddStoryPage", [this](const TLuaTable& page) {
        if (m_player) {
            m_player->AddPage(page);
        }
    });
    m_storyFunctions.Bind("StoryNextPage", [this] { TurnPage(+1); });
    m_storyFunctions.Bind("StoryPreviousPage", [this] { TurnPage(-1); });
    m_storyFunctions.Bind("IsOnLastStoryPage", [this] { return m_player && m_player->IsOnLastPage(); });
    m_storyFunctions.Bind("StoryDone", [this] { NuvraGame::Instance()->AddCondition(GetSceneCondition()); });
}

void StateStory::Enter(Object& owner)
{
    Scene::Enter(owner);
    const auto player = std::make_shared<StoryPlayer>(GetRootContainer(), FindButton("btn_previous"),
                                                      FindButton("btn_next"), FindButton("btn_done"));
    m_player = player;
    player->Start(m_storyScript);
    StartEntryTransitions();
}

void StateStory::Update(Object& owner)
{
    Scene::Update(owner);
    const auto player = m_player;
    if (StoryPage* const page = player ? player->GetCurrentPage() : nullptr) {
        page->AdvanceWhenDone();
    }
}

void StateStory::Exit(Object& owner)
{
    m_player.reset();
    Scene::Exit(owner);
}

Core::SimpleButton* StateStory::FindButton(const TString& name) const
{
    const Core::DisplayObjectContainer* const ui = GetUIContainer();
    return ui ? ui->FindChildByName<Core::SimpleButton>(name) : nullptr;
}

void StateStory::TurnPage(int offset)
{
    if (const auto player = m_player; player && player->GetCurrentPage()) {
        player->GoToPage(offset);
    }
}

} // namespace ZKT::Nuvra::States
