#include "tests/support/packwriter.h"

#include "core/foundation/binarywriter.h"

#include <zlib.h>

#include <cstdint>

namespace TF50::Test {

std::string MakePack(const std::vector<std::pair<std::string, std::string>>& files)
{
    TBinaryWriter pack;
    pack.WriteBytes("CVPK").Write<int32_t>(files.size());

    size_t offset = pack.Size();
    for (const auto& [name, content] : files) {
        offset += sizeof(uint8_t) + name.size() + 2 * sizeof(int32_t);
    }
    for (const auto& [name, content] : files) {
        pack.Write<uint8_t>(name.size())
            .WriteBytes(name)
            .Write<int32_t>(offset)
            .Write<int32_t>(content.size());
        offset += content.size();
    }
    for (const auto& [name, content] : files) {
        pack.WriteBytes(content);
    }
    return pack.Bytes();
}

std::string MakeCompressedXml(const std::string& text)
{
    uLongf size = compressBound(text.size());
    std::string compressed(size, '\0');
    compress(reinterpret_cast<Bytef*>(compressed.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
             text.size());
    compressed.resize(size);

    TBinaryWriter file;
    file.WriteBytes("ZXML").Write<uint32_t>(size).Write<uint32_t>(text.size()).WriteBytes(compressed);
    return file.Bytes();
}

} // namespace TF50::Test
