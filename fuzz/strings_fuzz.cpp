#include "core/foundation/stringtable.h"
#include "fuzz/fuzzfiles.h"

#include <cstddef>
#include <cstdint>

// A file of the player's texts, with the texts of a few labels looked up and their placeholders filled.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TF50::Fuzz::PutFile("buffer:strings.xml", data, size);
    TF50::TStringTable table;
    table.AddFile("buffer:strings.xml");
    for (const char* label : {"a", "found", "title"}) {
        if (table.Contains(label)) {
            table.GetString(label, "%1", "two", "%3%4", "", "five");
        }
    }
    return 0;
}
