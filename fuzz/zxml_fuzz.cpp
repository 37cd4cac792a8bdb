#include "core/foundation/files/xmldocument.h"
#include "fuzz/fuzzfiles.h"

#include <cstddef>
#include <cstdint>

namespace {

int CountElements(const TF50::TiXmlElement* element)
{
    int count = 0;
    for (; element; element = element->NextSiblingElement()) {
        count += 1 + CountElements(element->FirstChildElement());
    }
    return count;
}

} // namespace

// An XML file, compressed or plain, read as every description in the game is, and walked whole.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TF50::Fuzz::PutFile("buffer:fuzz.xml", data, size);
    TF50::TiXmlDocument document;
    if (document.LoadFile("buffer:fuzz.xml")) {
        CountElements(document.RootElement());
    }
    return 0;
}
