// Writes the binary seeds of the fuzz targets, one folder per target below the folder given as argument.

#include "core/foundation/assets/assetmanager.h"
#include "core/foundation/files/file.h"
#include "core/model/daefile.h"
#include "core/render/images/image.h"
#include "core/render/images/jpegcodec.h"
#include "core/render/images/pngcodec.h"
#include "core/render/text/fontformat.h"
#include "game/shell/userprogressrecord.h"
#include "tests/support/p3dwriter.h"
#include "tests/support/packwriter.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace Embedded {
std::string_view DefaultFont();
std::string_view FuzzSignpostDocument();
} // namespace Embedded

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& folder, const std::string& target, const std::string& name, std::string_view bytes)
{
    fs::create_directories(folder / target);
    std::ofstream(folder / target / name, std::ios::binary).write(bytes.data(), std::ssize(bytes));
}

/// Appends little-endian values, and texts with their length in front.
class Bytes {
public:
    template <class T>
    Bytes& Add(T value)
    {
        m_bytes.append(reinterpret_cast<const char*>(&value), sizeof(value));
        return *this;
    }
    Bytes& Tag(std::string_view tag)
    {
        m_bytes += tag;
        return *this;
    }
    Bytes& Text(std::string_view text)
    {
        Add(static_cast<int32_t>(text.size() + 1));
        m_bytes += text;
        m_bytes += '\0';
        return *this;
    }
    const std::string& Get() const { return m_bytes; }

private:
    std::string m_bytes;
};

std::string OldAnimation()
{
    constexpr int32_t kVersionWithAlpha = 2;
    Bytes bytes;
    bytes.Tag("ANIM").Add<int32_t>(0).Add(kVersionWithAlpha).Text("walk").Text("walk.psd");
    bytes.Tag("IMGN").Add<int32_t>(4).Add<int32_t>(8).Add<int32_t>(64).Add<int32_t>(32);
    bytes.Text("walk.png").Text("");
    bytes.Tag("FRMS").Add<int32_t>(2);
    for (int frame = 0; frame < 2; ++frame) {
        bytes.Add<int32_t>(4).Add<int32_t>(8).Add<int32_t>(frame * 32).Add<int32_t>(0);
        bytes.Add<int32_t>(32).Add<int32_t>(32).Add(0.5f);
        for (const float value : {1.0f, 0.0f, 0.0f, 1.0f, 2.0f, 3.0f}) {
            bytes.Add(value);
        }
        bytes.Text("frame" + std::to_string(frame))
            .Add<int32_t>(1)
            .Add<int32_t>(1)
            .Add<int32_t>(2)
            .Text("hand");
    }
    bytes.Tag("SCRP").Text("return 1");
    return bytes.Get();
}

/// A few glyphs of the built-in font, small enough to mutate quickly. An outline runs to the next one.
std::string SmallFont()
{
    namespace Format = TF50::FontFormat;
    const std::string_view font = Embedded::DefaultFont();
    const auto read = [font]<class T>(size_t at, T) {
        T value;
        std::memcpy(&value, font.data() + at, sizeof(value));
        return value;
    };
    const size_t count = read(Format::kMagic.size(), uint16_t{});
    const auto offsetAt = [&](size_t glyph) {
        return read(Format::kHeaderSize + glyph * Format::kRecordSize + Format::kRecordSize - 4, uint32_t{});
    };
    std::vector<uint32_t> offsets;
    for (size_t glyph = 0; glyph < count; ++glyph) {
        offsets.push_back(offsetAt(glyph));
    }
    offsets.push_back(static_cast<uint32_t>(font.size()));
    std::ranges::sort(offsets);

    std::vector<size_t> kept;
    for (size_t glyph = 0; glyph < count; ++glyph) {
        const auto code = read(Format::kHeaderSize + glyph * Format::kRecordSize, uint32_t{});
        if (code == 'W' || code == 'a' || code == 'g' || code == '_') {
            kept.push_back(glyph);
        }
    }
    Bytes header;
    header.Tag(Format::kMagic).Add(static_cast<uint16_t>(kept.size()));
    std::string bytes = header.Get() + std::string(Format::kReservedBytes, '\0');
    std::string outlines;
    size_t outlineStart = Format::kHeaderSize + kept.size() * Format::kRecordSize;
    for (const size_t glyph : kept) {
        const size_t record = Format::kHeaderSize + glyph * Format::kRecordSize;
        const uint32_t offset = offsetAt(glyph);
        const uint32_t end = *std::ranges::upper_bound(offsets, offset);
        bytes.append(font.substr(record, Format::kRecordSize - 4));
        const auto newOffset = static_cast<uint32_t>(outlineStart + outlines.size());
        bytes.append(reinterpret_cast<const char*>(&newOffset), sizeof(newOffset));
        outlines.append(font.substr(offset, end - offset));
    }
    return bytes + outlines;
}

std::string ModelFile()
{
    TF50::TDaeFile container("buffer:signpost.dae");
    TF50::WriteFileText("buffer:signpost.dae", Embedded::FuzzSignpostDocument());
    container.Load();
    return TF50::Test::MakeP3d(container);
}

/// A small picture in one of the formats that can be written.
std::string Picture(bool png)
{
    auto image = TF50::Image::Create(5, 3, true);
    for (int i = 0; i < 15; ++i) {
        image->pixels[i] = TF50::TColor32(static_cast<uint32_t>(0x80102030u + i * 0x00081008u));
    }
    const TF50::TString name = png ? "buffer:seed.png" : "buffer:seed.jpg";
    if (png) {
        TF50::PngSave(name, image->View());
    } else {
        TF50::JpegSave(name, 90.0f, image->View());
    }
    const auto bytes = TF50::ReadFileBytes(name);
    return {bytes->begin(), bytes->end()};
}

/// A record of a player some way into the game, in the order of the fuzz target's input: the part from the
/// condition count on, then the part before it.
std::string PlayedRecord()
{
    using ZKT::Nuvra::ProgressData;
    const auto record = std::make_unique<ZKT::Nuvra::UserProgressRecord>();
    record->SetSavingEnabled(false);
    for (const char* condition : {"Level_1@Found", "Level_1@rope_firstTime", "_game_difficulty_@1",
                                  "Items@rope", "Hidden/Library@book"}) {
        record->AddCondition(condition);
    }
    record->AddCheckpointPage(3);
    record->AddCheckpointPage(5);
    ZKT::FreeNavigationLibrary::NavigationRecord nodes;
    nodes[0] = {0, "levels/library.lua", {}};
    nodes[1] = {1, "scenes/desk.lua", {}};
    record->SaveNavigationTree(nodes);

    const ProgressData& data = *record;
    std::string bytes(sizeof(ProgressData), '\0');
    std::memcpy(bytes.data(), &data, bytes.size());
    constexpr size_t kTailOffset = offsetof(ProgressData, conditionCount);
    const size_t usedConditions = 20 + 5 * sizeof(ProgressData::ConditionSlot);
    return bytes.substr(kTailOffset) + bytes.substr(0, usedConditions);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: fuzz_seeds FOLDER\n";
        return 2;
    }
    const fs::path folder = argv[1];
    const TF50::TAssetManager assets;

    Write(folder, "pack", "two.cvp",
          TF50::Test::MakePack({{"a.txt", "alpha"}, {"scripts/b.lua", "return 2"}}));
    Write(folder, "pack", "empty.cvp", TF50::Test::MakePack({}));
    Write(folder, "zxml", "settings.xml", TF50::Test::MakeCompressedXml("<s><gamename>x</gamename></s>"));
    Write(folder, "font", "small.mvec", SmallFont());
    Write(folder, "animation", "walk.anm", OldAnimation());
    Write(folder, "p3d", "signpost.p3d", ModelFile());
    Write(folder, "collada", "signpost.dae", Embedded::FuzzSignpostDocument());
    Write(folder, "progress", "played", PlayedRecord());
    Write(folder, "image", "small.png", Picture(true));
    Write(folder, "image", "small.jpg", Picture(false));
    return 0;
}
