#include "core/foundation/assets/assetmanager.h"
#include "core/model/p3dfile.h"
#include "fuzz/containeruse.h"
#include "fuzz/fuzzfiles.h"

#include <cstddef>
#include <cstdint>

// A model file, read whole, with what it holds put to use as a scene would.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TF50::TAssetManager assets;
    TF50::Fuzz::PutFile("buffer:scene.p3d", data, size);
    TF50::TP3dFile container("buffer:scene.p3d");
    container.Load();
    TF50::Fuzz::UseContents(container);
    return 0;
}
