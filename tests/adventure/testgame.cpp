#include "tests/adventure/testgame.h"

#include "adventure/states/interactivelevel.h"

#include <algorithm>

namespace ZKT::Test {
namespace {

TString Erased(const TString& condition)
{
    return "_CONDITION_ERASED_@" + condition;
}

} // namespace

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
    if (!GetCondition(condition) && !GetCondition(Erased(condition))) {
        m_progress.conditions.push_back(condition);
    }
}

void TestGame::EraseCondition(const TString& condition)
{
    std::erase(m_progress.conditions, condition);
    AddCondition(Erased(condition));
}

bool TestGame::ResuscitateCondition(const TString& condition)
{
    const bool wasErased = std::erase(m_progress.conditions, Erased(condition)) > 0;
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
