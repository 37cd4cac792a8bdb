#pragma once

#include "core/foundation/files/file.h"

#include <cstddef>
#include <cstdint>

namespace TF50::Fuzz {

/// Puts the input where a loader finds it by name: a file in memory.
inline void PutFile(const TString& name, const uint8_t* data, size_t size)
{
    WriteFileBytes(name, {data, size});
}

} // namespace TF50::Fuzz
