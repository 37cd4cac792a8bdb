#include "core/model/p3dfile.h"

#include "core/foundation/files/file.h"
#include "core/foundation/log.h"
#include "core/model/camera.h"
#include "core/model/proto/p3dfile.pb.h"
#include "core/model/proto/packedlists.pb.h"
#include "core/model/skeletalanimation.h"
#include "core/model/skinmesh.h"
#include "core/model/skinnedmodel.h"

#include <google/protobuf/io/coded_stream.h>

#include <bit>

namespace TF50 {
namespace {

constexpr size_t kMaxFileSize = size_t{64} * 1024 * 1024;
constexpr int kMaxNesting = 64;

using google::protobuf::RepeatedField;
using google::protobuf::RepeatedPtrField;
using google::protobuf::io::CodedInputStream;

bool ParseWhole(std::string_view bytes, google::protobuf::MessageLite& message)
{
    CodedInputStream stream(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int>(bytes.size()));
    stream.SetRecursionLimit(kMaxNesting);
    // The partial parse keeps the library from reporting missing fields on the standard error.
    return message.ParsePartialFromCodedStream(&stream) && stream.ConsumedEntireMessage();
}

bool ReadValue(CodedInputStream& stream, uint32_t& value)
{
    return stream.ReadVarint32(&value);
}

bool ReadValue(CodedInputStream& stream, float& value)
{
    uint32_t bits = 0;
    const bool read = stream.ReadLittleEndian32(&bits);
    value = std::bit_cast<float>(bits);
    return read;
}

/// Replaces a list by the values of its packed records, in file order.
template <class Value>
bool KeepPacked(const RepeatedPtrField<std::string>& records, RepeatedField<Value>& list)
{
    list.Clear();
    for (const std::string& record : records) {
        CodedInputStream stream(reinterpret_cast<const uint8_t*>(record.data()),
                                static_cast<int>(record.size()));
        while (!stream.ExpectAtEnd()) {
            Value value{};
            if (!ReadValue(stream, value)) {
                return false;
            }
            list.Add(value);
        }
    }
    return true;
}

bool KeepPacked(const P3dPackedLists::Mesh& packed, TfProtoBuf::Mesh& mesh)
{
    return KeepPacked(packed.indices(), *mesh.mutable_indices());
}

bool KeepPacked(const P3dPackedLists::Skin& packed, TfProtoBuf::Skin& skin)
{
    bool whole = KeepPacked(packed.mesh(), *skin.mutable_mesh());
    for (int i = 0; i < std::min(packed.vertex_skin_data_size(), skin.vertex_skin_data_size()); ++i) {
        TfProtoBuf::Skin::VertexSkinData& record = *skin.mutable_vertex_skin_data(i);
        whole =
            KeepPacked(packed.vertex_skin_data(i).bone_indices(), *record.mutable_bone_indices()) && whole;
        whole = KeepPacked(packed.vertex_skin_data(i).weights(), *record.mutable_weights()) && whole;
    }
    return whole;
}

template <class Packed, class Message>
bool KeepPacked(const RepeatedPtrField<Packed>& packed, RepeatedPtrField<Message>& messages)
{
    bool whole = true;
    for (int i = 0; i < std::min(packed.size(), messages.size()); ++i) {
        whole = KeepPacked(packed.Get(i), *messages.Mutable(i)) && whole;
    }
    return whole;
}

/// The format knows its three lists of numbers in packed form only: a value written on its own is no part of
/// them, though the message library would take it in. So the file is read a second time, for those lists
/// alone.
bool DropUnpackedValues(std::string_view bytes, TfProtoBuf::P3dFile& message)
{
    if (message.meshes().empty() && message.skins().empty()) {
        return true;
    }
    P3dPackedLists::P3dFile packed;
    return ParseWhole(bytes, packed) && KeepPacked(packed.meshes(), *message.mutable_meshes()) &&
           KeepPacked(packed.skins(), *message.mutable_skins());
}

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
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return ParseWhole(text, message) && message.IsInitialized() && DropUnpackedValues(text, message);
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
