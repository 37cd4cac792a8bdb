#include "tests/adventure/testgame.h"

#include "adventure/conditions.h"
#include "adventure/states/interactivelevel.h"

#include <algorithm>

namespace ZKT::Test {

using FreeNavigationLibrary::ErasedCondition;

TestGame::TestGame(TestProgress& progress) : m_progress(progress)
{
    RegisterStateType("NavigationLevel", Core::Create<FreeNavigationLibrary::States::NavigationLevel>);
    RegisterStateType("InteractiveLevel", Core::Create<FreeNavigationLibrary::States::InteractiveLevel>);
}

bool TestGame::GetCondition(const TString& condition)
{
    return std::ranges::count(m_progress.conditions, condition) > 0;
}

void TestGame::AddCondition(const TString& condition)
{
    if (!GetCondition(condition) && !GetCondition(ErasedCondition(condition))) {
        m_progress.conditions.push_back(condition);
    }
}

void TestGame::EraseCondition(const TString& condition)
{
    std::erase(m_progress.conditions, condition);
    AddCondition(ErasedCondition(condition));
}

bool TestGame::ResuscitateCondition(const TString& condition)
{
    const bool wasErased = std::erase(m_progress.conditions, ErasedCondition(condition)) > 0;
    if (wasErased) {
        AddCondition(condition);
    }
    return wasErased;
}

void TestGame::SaveNavigationTree(const FreeNavigationLibrary::NavigationRecord& nodes)
{
    m_progress.tree = nodes;
}

FreeNavigationLibrary::NavigationTree TestGame::LoadNavigationTree()
{
    return FreeNavigationLibrary::BuildNavigationTree(m_progress.tree);
}

} // namespace ZKT::Test
