#pragma once

#include "adventure/navigationgame.h"

#include <vector>

namespace ZKT::Test {

/// What a `TestGame` remembers. It outlives the game, as a saved game does.
struct TestProgress {
    std::vector<TString> conditions;
    FreeNavigationLibrary::NavigationRecord tree;
};

/// The least adventure game: it keeps its progress in memory, and knows the state types "NavigationLevel" and
/// "InteractiveLevel". Its remarks on wrong clicks are numbered 1, 2, 3 and so on.
class TestGame : public FreeNavigationLibrary::NavigationGame {
public:
    explicit TestGame(TestProgress& progress);

    bool GetCondition(const TString& condition) override;
    void AddCondition(const TString& condition) override;
    void EraseCondition(const TString& condition) override;
    bool ResuscitateCondition(const TString& condition) override;
    std::vector<TString> GetConditionBuffer() override { return m_progress.conditions; }
    void SaveNavigationTree(const FreeNavigationLibrary::NavigationRecord& nodes) override;
    FreeNavigationLibrary::NavigationTree LoadNavigationTree() override;
    int NextCycleValue() override { return ++m_cycle; }
    void SetUseCustomCursor(bool use) override { RecordCustomCursor(use); }

private:
    TestProgress& m_progress;
    int m_cycle = 0;
};

} // namespace ZKT::Test
