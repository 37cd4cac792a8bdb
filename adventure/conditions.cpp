#include "adventure/conditions.h"

#include "adventure/navigationgame.h"
#include "adventure/textfunctions.h"

namespace ZKT::FreeNavigationLibrary {

ItemKind ItemKindFromPrefix(const TString& prefix)
{
    return prefix == kItemPrefix ? ItemKind::Item : ItemKind::Tool;
}

const char* ConditionPrefix(ItemKind kind)
{
    return kind == ItemKind::Item ? kItemPrefix : kToolPrefix;
}

TString OwnedCondition(ItemKind kind, const TString& name)
{
    return TString(ConditionPrefix(kind)) + "@" + name;
}

TString ErasedCondition(const TString& condition)
{
    return "_CONDITION_ERASED_@" + condition;
}

bool ConditionHolds(const TString& condition)
{
    NavigationGame* const game = NavigationGame::Instance();
    return game && game->GetCondition(condition);
}

void EnsureCondition(const TString& condition)
{
    NavigationGame* const game = NavigationGame::Instance();
    if (game && !game->GetCondition(condition)) {
        game->AddCondition(condition);
    }
}

bool IsUsedUp(ItemKind kind, const TString& name)
{
    return ConditionHolds(ErasedCondition(OwnedCondition(kind, name)));
}

bool WasCollected(ItemKind kind, const TString& name)
{
    return ConditionHolds(OwnedCondition(kind, name)) || IsUsedUp(kind, name);
}

} // namespace ZKT::FreeNavigationLibrary
