#include "core/foundation/files/compressedxml.h"

#include <tinyxml2.h>

#include <cstddef>
#include <cstdint>

// An XML file, compressed or plain, as far as its element tree.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto text = TF50::ExpandXml({data, size});
    if (!text) {
        return 0;
    }
    tinyxml2::XMLDocument document(true, tinyxml2::COLLAPSE_WHITESPACE);
    document.Parse(text->data(), text->size());
    return 0;
}
