#include "core/foundation/files/packfile.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

// A pack's directory, and the entries that it points at.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream pack(bytes);
    const auto entries = TF50::ReadPackDirectory(pack);
    if (!entries) {
        return 0;
    }
    for (const TF50::TPackEntry& entry : *entries) {
        if (entry.offset > size || entry.size > size - entry.offset) {
            __builtin_trap();
        }
        volatile char first = entry.size > 0 ? bytes[entry.offset] : 0;
        (void)first;
    }
    return 0;
}
