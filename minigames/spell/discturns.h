#pragma once

#include <span>

// The rules of the spell discs: a click turns a disc by its step, a disc that has come full circle stands at
// 0 again, and the spell is whole when every disc stands at 0.

namespace ZKT::Spell {

/// Only exactly one turn either way counts as a full circle; other angles are kept as they are, so a step
/// that does not divide 360 can pass the rest position without ever landing on it.
int WrapFullTurn(int degrees);

bool AreAllAtRest(std::span<const int> degrees);

} // namespace ZKT::Spell
