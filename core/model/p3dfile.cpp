#include "core/model/p3dfile.h"

#include "core/foundation/files/file.h"
#include "core/foundation/log.h"
#include "core/model/camera.h"
#include "core/model/proto/p3dfile.pb.h"
#include "core/model/skeletalanimation.h"
#include "core/model/skinmesh.h"
#include "core/model/skinnedmodel.h"

#include <google/protobuf/io/coded_stream.h>

namespace TF50 {
namespace {

constexpr size_t kMaxFileSize = size_t{64} * 1024 * 1024;
constexpr int kMaxNesting = 64;

bool Parse(TFile& file, TfProtoBuf::P3dFile& message)
{
    GOOGLE_PROTOBUF_VERIFY_VERSION;
    if (file.GetSize() > kMaxFileSize) {
        return false;
    }
    std::vector<uint8_t> bytes(file.GetSize());
    if (file.Read(bytes.data(), bytes.size()) != bytes.size()) {
        return false;
    }
    google::protobuf::io::CodedInputStream stream(bytes.data(), static_cast<int>(bytes.size()));
    stream.SetRecursionLimit(kMaxNesting);
    // The partial parse keeps the library from reporting missing fields on the standard error.
    return message.ParsePartialFromCodedStream(&stream) && stream.ConsumedEntireMessage() &&
           message.IsInitialized();
}

} // namespace

bool TP3dFile::Read(const TString& path, TContainerContents& contents)
{
    TFile file;
    if (!file.Open(path)) {
        return false;
    }
    TfProtoBuf::P3dFile message;
    if (!Parse(file, message)) {
        Log("ERROR: The model file %s is damaged or too large.", path);
        return false;
    }

    const auto build = [baseName = GetBaseName()](const auto& elements, auto create, auto& list) {
        for (const auto& element : elements) {
            if (auto asset = create(baseName, element)) {
                list.push_back(std::move(asset));
            }
        }
    };
    build(message.skeletal_animations(), CreateSkeletalAnimationFromProto, contents.animations);
    build(message.cameras(), CreateCameraFromProto, contents.cameras);
    build(message.meshes(), CreateMeshFromProto, contents.meshes);
    build(message.skins(), CreateSkinMeshFromProto, contents.meshes);
    // Models come last, as they look their meshes up by name.
    build(message.models(), CreateSkinnedModelFromProto, contents.models);
    return true;
}

} // namespace TF50
