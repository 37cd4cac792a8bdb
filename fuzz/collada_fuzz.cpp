#include "core/foundation/assets/assetmanager.h"
#include "core/model/daefile.h"
#include "fuzz/containeruse.h"
#include "fuzz/fuzzfiles.h"

#include <cstddef>
#include <cstdint>

// A Collada document, read whole, with what it holds put to use as a scene would.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TF50::TAssetManager assets;
    TF50::Fuzz::PutFile("buffer:scene.dae", data, size);
    TF50::TDaeFile container("buffer:scene.dae");
    container.Load();
    TF50::Fuzz::UseContents(container);
    return 0;
}
