#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace TF50 {

/// Fills the buffer with the next bytes of a movie file and gives their number, which is 0 at the end.
using MovieReader = std::function<size_t(std::span<uint8_t> buffer)>;

} // namespace TF50
