#include "core/foundation/settings.h"
#include "core/render/textures/animationdescription.h"
#include "fuzz/fuzzfiles.h"

#include <cstddef>
#include <cstdint>

// The binary form of an animation's description.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TF50::SetSetting("animreadoldscript", "1");
    TF50::Fuzz::PutFile("buffer:walk.anm", data, size);
    TF50::ReadDescription("buffer:walk.anm");
    return 0;
}
