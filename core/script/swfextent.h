#pragma once

#include "core/foundation/tstring.h"

#include <cstdint>
#include <optional>

namespace TF50 {

/// How much of an SWF file there is, counted in the bytes of the file once it is expanded: the length that
/// its header gives, and the length of what it holds.
struct SwfExtent {
    uint64_t declared = 0;
    uint64_t present = 0;

    bool IsCutShort() const { return present < declared; }
};

/// Nothing for a file that does not open, or that is neither a plain nor a zlib-compressed SWF file.
std::optional<SwfExtent> MeasureSwf(const TString& path);

} // namespace TF50
