#include "core/render/images/jp2codec.h"
#include "core/render/images/jpegcodec.h"
#include "core/render/images/pngcodec.h"
#include "fuzz/fuzzfiles.h"

#include <cstddef>
#include <cstdint>

// A picture file, handed to each of the image readers in turn.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TF50::Fuzz::PutFile("buffer:fuzz.img", data, size);
    TF50::PngLoad("buffer:fuzz.img");
    TF50::JpegLoad("buffer:fuzz.img");
    TF50::Jp2Load("buffer:fuzz.img");
    return 0;
}
