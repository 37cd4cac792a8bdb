#include "core/foundation/binarywriter.h"
#include "core/script/swfextent.h"
#include "tests/support/engineharness.h"

#include <zlib.h>

namespace TF50::Test {
namespace {

/// A file of that signature whose header gives the length of the whole body once expanded.
std::string MakeSwf(std::string_view signature, const std::string& body)
{
    constexpr size_t kHeaderSize = 8;
    constexpr uint8_t kVersion = 6;
    std::string stored = body;
    if (signature == "CWS") {
        uLongf size = compressBound(body.size());
        stored.assign(size, '\0');
        compress(reinterpret_cast<Bytef*>(stored.data()), &size, reinterpret_cast<const Bytef*>(body.data()),
                 body.size());
        stored.resize(size);
    }
    TBinaryWriter file;
    file.WriteBytes(signature).Write<uint8_t>(kVersion).Write<uint32_t>(kHeaderSize + body.size());
    return file.Bytes() + stored;
}

using SwfExtentTest = EngineTest;

TEST_F(SwfExtentTest, TellsAFileCutShortFromAWholeOnePlainOrCompressed)
{
    std::string body;
    uint32_t noise = 1;
    for (int i = 0; i < 40000; ++i) {
        noise = noise * 1664525 + 1013904223; // compresses hardly at all, so a cut loses half of it
        body += static_cast<char>(noise >> 24);
    }
    const uint64_t whole = 8 + body.size();
    const struct {
        const char* name;
        std::string content;
        std::optional<bool> cutShort; ///< Nothing for a file that cannot be measured.
    } cases[] = {
        {"plain.swf", MakeSwf("FWS", body), false},
        {"plaincut.swf", MakeSwf("FWS", body).substr(0, 1000), true},
        {"compressed.swf", MakeSwf("CWS", body), false},
        {"compressedcut.swf", MakeSwf("CWS", body).substr(0, 20000), true},
        {"other.swf", MakeSwf("ZWS", body), std::nullopt},
        {"short.swf", "FWS", std::nullopt},
    };
    for (const auto& [name, content, cutShort] : cases) {
        WriteAsset(name, content);
        const std::optional<SwfExtent> extent = MeasureSwf(name);
        ASSERT_EQ(extent.has_value(), cutShort.has_value()) << name;
        if (!extent) {
            continue;
        }
        EXPECT_EQ(extent->declared, whole) << name;
        EXPECT_EQ(extent->IsCutShort(), *cutShort) << name;
        EXPECT_GT(extent->present, *cutShort ? 8 : whole - 1) << name;
    }
    EXPECT_EQ(MeasureSwf("plaincut.swf")->present, 1000u);
    EXPECT_FALSE(MeasureSwf("missing.swf"));
}

} // namespace
} // namespace TF50::Test
