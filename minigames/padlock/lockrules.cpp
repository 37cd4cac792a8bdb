#include "minigames/padlock/lockrules.h"

namespace ZKT::Padlock {

namespace {

constexpr Faces kCombination{3, 2, 4};

} // namespace

int NextFace(int face)
{
    return face >= kFaceCount ? 1 : face + 1;
}

bool IsOpen(const Faces& shown)
{
    return shown == kCombination;
}

} // namespace ZKT::Padlock
