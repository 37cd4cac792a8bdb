#include "core/foundation/settings.h"
#include "core/sound/memdatasource.h"
#include "core/sound/oggdatasource.h"
#include "tests/support/mountedfolders.h"
#include "tests/support/oggwriter.h"

#include <gmock/gmock.h>

#include <random>

namespace TF50::Test {
namespace {

using testing::HasSubstr;
using Bytes = std::vector<std::byte>;

Bytes Read(TSoundDataSource& source, uint64_t offset, size_t count)
{
    Bytes bytes(count);
    bytes.resize(source.Read(bytes, offset));
    return bytes;
}

class SoundDataSource : public testing::Test {
protected:
    MountedFolders folders;
};

TEST_F(SoundDataSource, FindsFilesWithOrWithoutTheirExtension)
{
    folders.PutAsset("music/theme.ogg", EncodeOgg());
    folders.PutAsset("click.wav.ogg", EncodeOgg());
    const struct {
        const char* name;
        const char* found;
    } cases[] = {{"music/theme", "music/theme.ogg"},
                 {"music/theme.ogg", "music/theme.ogg"},
                 {"MUSIC/THEME.OGG", "MUSIC/THEME.OGG"},
                 {"click.wav", "click.wav.ogg"},
                 {"missing", ""},
                 {"missing.ogg", ""}};
    for (const auto& [name, found] : cases) {
        EXPECT_EQ(FindSoundFile(name), found);
        EXPECT_EQ(CreateSoundDataSource(name, SoundStorage::Streamed) != nullptr, *found != 0) << name;
    }
    EXPECT_EQ(folders.LogText(), "");
}

TEST_F(SoundDataSource, DecodesAheadOnlyWhatIsInMemoryAndShort)
{
    folders.PutAsset("short.ogg", EncodeOgg({.seconds = 1.5, .sampleRate = 22050, .channels = 1}));
    folders.PutAsset("long.ogg", EncodeOgg({.seconds = 3.0, .sampleRate = 22050, .channels = 1}));
    const auto isDecoded = [](const char* name, SoundStorage storage) {
        return dynamic_cast<TMemDataSource*>(CreateSoundDataSource(name, storage).get()) != nullptr;
    };
    EXPECT_TRUE(isDecoded("short", SoundStorage::InMemory));
    EXPECT_FALSE(isDecoded("short", SoundStorage::Streamed));
    EXPECT_FALSE(isDecoded("long", SoundStorage::InMemory));
    SetSetting("keepogguncompressed", "1");
    EXPECT_TRUE(isDecoded("long", SoundStorage::InMemory));
    EXPECT_FALSE(isDecoded("long", SoundStorage::Streamed));
}

TEST_F(SoundDataSource, EveryKindDeliversTheSameBytesFromAnyOffset)
{
    constexpr size_t kLength = size_t{44100} * 4;
    folders.PutAsset("tone.ogg", EncodeOgg({.seconds = 1.0}));
    TOggDataSource streamed;
    TOggDataSource compressed;
    ASSERT_TRUE(streamed.Open("tone", SoundStorage::Streamed));
    ASSERT_TRUE(compressed.Open("tone.ogg", SoundStorage::InMemory));
    TMemDataSource decoded(streamed);
    const Bytes all = Read(decoded, 0, 2 * kLength);
    ASSERT_EQ(all.size(), kLength);

    for (TSoundDataSource* source :
         std::initializer_list<TSoundDataSource*>{&streamed, &compressed, &decoded}) {
        EXPECT_EQ(source->GetLength(), kLength);
        EXPECT_DOUBLE_EQ(source->GetDuration(), 1.0);
        for (const int offset : {100000, 0, 4001, 50002}) {
            EXPECT_EQ(Read(*source, offset, 999), Bytes(all.begin() + offset, all.begin() + offset + 999));
        }
        EXPECT_EQ(Read(*source, kLength - 10, 100).size(), 10u);
        EXPECT_EQ(Read(*source, kLength + 10, 100).size(), 0u);
    }
}

TEST_F(SoundDataSource, SurvivesDamagedFiles)
{
    const std::string sound = EncodeOgg({.seconds = 1.0});
    std::string holed = sound;
    holed[holed.size() * 3 / 4] ^= 0x55;
    folders.PutAsset("holed.ogg", holed);
    const auto source = CreateSoundDataSource("holed", SoundStorage::Streamed);
    ASSERT_TRUE(source);
    EXPECT_GT(Read(*source, 0, source->GetLength()).size(), source->GetLength() / 2);
    EXPECT_THAT(folders.LogText(), HasSubstr("OGG file is damaged: holed.ogg"));

    std::mt19937 random(1);
    for (size_t length = 0; length < sound.size(); length += sound.size() / 40) {
        std::string damaged = sound.substr(0, length) + "x";
        damaged[random() % damaged.size()] ^= 0x10;
        folders.PutAsset("damaged.ogg", damaged);
        if (const auto survivor = CreateSoundDataSource("damaged", SoundStorage::InMemory)) {
            EXPECT_LE(survivor->GetLength(), source->GetLength());
        }
    }
    EXPECT_THAT(folders.LogText(), HasSubstr("OGG file could not be opened"));
}

} // namespace
} // namespace TF50::Test
