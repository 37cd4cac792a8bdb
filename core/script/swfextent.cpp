#include "core/script/swfextent.h"

#include "core/foundation/binaryreader.h"
#include "core/foundation/files/file.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <string_view>

namespace TF50 {
namespace {

constexpr size_t kHeaderSize = 8; // signature, version and length; the rest may be compressed
constexpr std::string_view kPlainSignature = "FWS";
constexpr std::string_view kCompressedSignature = "CWS";

/// The bytes that the rest of the file expands to, counted without keeping them, and no more than `wanted`.
/// A stream that breaks off or is damaged counts up to where it does.
uint64_t MeasureExpanded(TFile& file, uint64_t wanted)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        return 0;
    }
    std::array<uint8_t, 16384> input;
    std::array<uint8_t, 65536> output;
    uint64_t expanded = 0;
    int status = Z_OK;
    while (status == Z_OK && expanded < wanted) {
        if (stream.avail_in == 0) {
            stream.avail_in = static_cast<uInt>(file.Read(input.data(), input.size()));
            stream.next_in = input.data();
            if (stream.avail_in == 0) {
                break;
            }
        }
        stream.next_out = output.data();
        stream.avail_out = output.size();
        status = inflate(&stream, Z_NO_FLUSH);
        expanded += output.size() - stream.avail_out;
    }
    inflateEnd(&stream);
    return expanded;
}

} // namespace

std::optional<SwfExtent> MeasureSwf(const TString& path)
{
    TFile file;
    std::array<uint8_t, kHeaderSize> header;
    if (!file.Open(path) || file.Read(header.data(), header.size()) != header.size()) {
        return std::nullopt;
    }
    TBinaryReader reader(header);
    const std::string_view signature = reader.ReadText(kPlainSignature.size());
    reader.Read<uint8_t>(); // version
    const uint64_t declared = reader.Read<uint32_t>();
    if (signature == kPlainSignature) {
        return SwfExtent{declared, file.GetSize()};
    }
    if (signature == kCompressedSignature) {
        const uint64_t wanted = declared > kHeaderSize ? declared - kHeaderSize : 0;
        return SwfExtent{declared, kHeaderSize + MeasureExpanded(file, wanted)};
    }
    return std::nullopt;
}

} // namespace TF50
