#include "core/foundation/settings.h"
#include "core/render/textures/animationdescription.h"
#include "fuzz/fuzzfiles.h"

#include <cstddef>
#include <cstdint>

// The XML form of an animation's description, with its timelines and its script.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TF50::SetSetting("animreadoldscript", "1");
    TF50::Fuzz::PutFile("buffer:walk.xml", data, size);
    TF50::ReadDescription("buffer:walk.xml");
    return 0;
}
