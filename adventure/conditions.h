#pragma once

#include "framework/object.h"

namespace ZKT::FreeNavigationLibrary {

/// An item lies in the inventory until it is used up. A tool has a button of its own and is kept for good.
enum class ItemKind { Item = 0, Tool = 1 };

/// The kind that scripts name by its condition prefix: anything but the item's is a tool.
ItemKind ItemKindFromPrefix(const TString& prefix);
const char* ConditionPrefix(ItemKind kind);

/// The condition that holds while the player owns that item or tool.
TString OwnedCondition(ItemKind kind, const TString& name);
/// The condition that holds once `condition` has been erased.
TString ErasedCondition(const TString& condition);

/// Whether the navigation game holds the condition; false without a game.
bool ConditionHolds(const TString& condition);
/// Adds the condition unless it holds.
void EnsureCondition(const TString& condition);
bool IsUsedUp(ItemKind kind, const TString& name);
/// Whether the player owns the item or tool, or did once.
bool WasCollected(ItemKind kind, const TString& name);

} // namespace ZKT::FreeNavigationLibrary
