#include "core/foundation/files/packfile.h"

#include "core/foundation/binaryreader.h"
#include "core/foundation/files/virtualname.h"

#include <algorithm>
#include <istream>

namespace TF50 {

namespace {

constexpr std::string_view kMagic = "CVPK";
constexpr int64_t kHeaderSize = 8;
constexpr int64_t kLargestEntrySize = 1 + UINT8_MAX + 4 + 4;

std::string ReadStart(std::istream& stream, int64_t size)
{
    std::string bytes(static_cast<size_t>(size), '\0');
    stream.seekg(0).read(bytes.data(), size);
    bytes.resize(static_cast<size_t>(stream.gcount()));
    return bytes;
}

std::optional<TPackEntry> ReadEntry(TBinaryReader& reader, int64_t packSize)
{
    const auto name = TVirtualName::Parse(reader.ReadText(reader.Read<uint8_t>()));
    const int64_t offset = reader.Read<int32_t>();
    const int64_t size = reader.Read<int32_t>();

    const bool isPlainName = name && name->folder == VirtualFolder::Index && !name->path.empty();
    if (!reader.Ok() || !isPlainName || offset < 0 || size < 0 || offset + size > packSize) {
        return std::nullopt;
    }
    return TPackEntry{name->path, static_cast<size_t>(offset), static_cast<size_t>(size)};
}

} // namespace

std::optional<std::vector<TPackEntry>> ReadPackDirectory(std::istream& pack)
{
    const int64_t packSize = pack.seekg(0, std::ios::end).tellg();
    const std::string header = ReadStart(pack, kHeaderSize);
    TBinaryReader headerReader(header);
    const bool hasMagic = headerReader.ReadText(kMagic.size()) == kMagic;
    const int64_t count = headerReader.Read<int32_t>();
    if (!headerReader.Ok() || !hasMagic || count < 0 || packSize < kHeaderSize) {
        return std::nullopt;
    }

    // The directory's size is not stored, so read as much as it could take.
    const std::string directory =
        ReadStart(pack, std::min(packSize, kHeaderSize + count * kLargestEntrySize));
    TBinaryReader reader(directory);
    reader.Skip(kHeaderSize);

    std::vector<TPackEntry> entries;
    while (std::ssize(entries) < count) {
        std::optional<TPackEntry> entry = ReadEntry(reader, packSize);
        if (!entry) {
            return std::nullopt;
        }
        entries.push_back(std::move(*entry));
    }
    return entries;
}

} // namespace TF50
