#pragma once

#include <array>

// The rules of the padlock: three cubes of four faces each, turned one face at a click.

namespace ZKT::Padlock {

inline constexpr int kFaceCount = 4;
inline constexpr int kCubeCount = 3;

using Faces = std::array<int, kCubeCount>;

/// The face that a cube shows after one turn from `face`; faces count from 1.
int NextFace(int face);
/// Whether the cubes, from the first, show the faces that open the lock.
bool IsOpen(const Faces& shown);

} // namespace ZKT::Padlock
