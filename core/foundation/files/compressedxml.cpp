#include "core/foundation/files/compressedxml.h"

#include "core/foundation/binaryreader.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>

namespace TF50 {

namespace {

constexpr std::string_view kMagic = "ZXML";

/// The text grows only as real data arrives: the promised size may be a lie.
std::optional<std::string> Inflate(std::span<const uint8_t> compressed, size_t promisedSize)
{
    z_stream stream{};
    stream.next_in = compressed.data();
    stream.avail_in = static_cast<uInt>(compressed.size());
    int status = inflateInit(&stream);

    std::string text;
    std::array<char, 16384> chunk;
    while (status == Z_OK && text.size() <= promisedSize) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        text.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    inflateEnd(&stream);

    if (status != Z_STREAM_END || text.size() != promisedSize) {
        return std::nullopt;
    }
    return text;
}

} // namespace

std::optional<std::string> ExpandXml(std::span<const uint8_t> file)
{
    TBinaryReader reader(file);
    if (reader.ReadText(kMagic.size()) != kMagic) {
        return std::string(file.begin(), file.end());
    }
    const auto compressedSize = reader.Read<uint32_t>();
    const auto textSize = reader.Read<uint32_t>();
    const auto compressed = reader.ReadBytes(compressedSize);
    return reader.Ok() ? Inflate(compressed, textSize) : std::nullopt;
}

} // namespace TF50
