#include "core/foundation/files/file.h"
#include "core/render/images/jp2codec.h"
#include "core/render/images/jpegcodec.h"
#include "core/render/images/pngcodec.h"
#include "tests/support/mountedfolders.h"
#include "tests/support/testimages.h"

#include <gtest/gtest.h>
#include <openjpeg.h>
#include <png.h>

#include <random>

namespace TF50::Test {
namespace {

TColor32 Gradient(int x, int y)
{
    return {static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 4), 200, static_cast<uint8_t>(x + y)};
}

/// A PNG of two pixels, in one of the layouts that the engine itself never writes.
struct SmallPng {
    int colorType;
    int bitDepth;
    std::vector<png_byte> row;
    bool firstEntryIsClear = false;
    double gamma = 0.0;
};

std::string EncodePng(SmallPng picture)
{
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const auto append = [](png_structp self, png_bytep data, size_t size) {
        static_cast<std::string*>(png_get_io_ptr(self))->append(data, data + size);
    };
    png_set_write_fn(png, &bytes, append, [](png_structp) {});
    png_set_IHDR(png, info, 2, 1, picture.bitDepth, picture.colorType, PNG_INTERLACE_ADAM7, 0, 0);

    const png_color palette[] = {{255, 0, 0}, {0, 0, 255}};
    const png_byte clear = 0;
    if (picture.colorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, palette, 2);
    }
    if (picture.firstEntryIsClear) {
        png_set_tRNS(png, info, &clear, 1, nullptr);
    }
    if (picture.gamma > 0.0) {
        png_set_gAMA(png, info, picture.gamma);
    }
    png_bytep row = picture.row.data();
    png_set_rows(png, info, &row);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

/// A component of a JPEG 2000 image that is 0 but for its top right sample.
struct Jp2Component {
    int value;
    OPJ_UINT32 bits = 8;
    bool isSigned = false;
    OPJ_UINT32 step = 1;
};

struct SmallJp2 {
    OPJ_CODEC_FORMAT format;
    OPJ_COLOR_SPACE space;
    std::vector<Jp2Component> components;
};

class ImageCodecs : public testing::Test {
protected:
    static constexpr OPJ_UINT32 kJp2Side = 64;

    std::string EncodeJp2(const SmallJp2& picture) const
    {
        std::vector<opj_image_cmptparm_t> layouts;
        for (const auto& [value, bits, isSigned, step] : picture.components) {
            opj_image_cmptparm_t& layout = layouts.emplace_back();
            layout.dx = layout.dy = step;
            layout.w = layout.h = kJp2Side / step;
            layout.prec = bits;
            layout.sgnd = isSigned;
        }
        opj_image_t* image =
            opj_image_create(static_cast<OPJ_UINT32>(layouts.size()), layouts.data(), picture.space);
        image->x1 = image->y1 = kJp2Side;
        for (size_t i = 0; i < layouts.size(); ++i) {
            image->comps[i].data[layouts[i].w - 1] = picture.components[i].value;
        }

        opj_cparameters_t parameters;
        opj_set_default_encoder_parameters(&parameters);
        parameters.tcp_numlayers = 1;
        parameters.cp_disto_alloc = 1;
        opj_codec_t* codec = opj_create_compress(picture.format);
        opj_stream_t* stream =
            opj_stream_create_default_file_stream(m_folders.Path("encoded").c_str(), OPJ_FALSE);
        EXPECT_TRUE(opj_setup_encoder(codec, &parameters, image) &&
                    opj_start_compress(codec, image, stream) && opj_encode(codec, stream) &&
                    opj_end_compress(codec, stream));
        opj_stream_destroy(stream);
        opj_destroy_codec(codec);
        opj_image_destroy(image);
        return m_folders.Get("encoded");
    }

    using Loader = std::optional<Image> (*)(const TString&);

    static std::optional<Image> Decode(Loader load, std::string_view bytes)
    {
        WriteFileText("buffer:image", bytes);
        return load("buffer:image");
    }

    MountedFolders m_folders;
    const Image m_gradient = MakeImage(60, 40, Gradient);
};

TEST_F(ImageCodecs, PngKeepsEveryByteOfAViewWithPadding)
{
    ASSERT_TRUE(PngSave("user:part.png", {m_gradient.pixels.data(), 25, 40, m_gradient.width}));
    const auto image = PngLoad("user:part.png");
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->hasAlpha);
    EXPECT_EQ(image->pixels, MakeImage(25, 40, Gradient).pixels);
}

TEST_F(ImageCodecs, PngOfAnyLayoutBecomesBgra)
{
    const struct {
        SmallPng file;
        bool hasAlpha;
        uint32_t first;
        uint32_t second;
    } cases[] = {
        {{PNG_COLOR_TYPE_PALETTE, 1, {0x40}}, false, 0xFFFF0000, 0xFF0000FF},
        {{PNG_COLOR_TYPE_PALETTE, 8, {0, 1}, true}, true, 0x00FF0000, 0xFF0000FF},
        {{PNG_COLOR_TYPE_GRAY, 16, {0x12, 0x34, 0xAB, 0xCD}}, false, 0xFF121212, 0xFFABABAB},
        {{PNG_COLOR_TYPE_GRAY, 2, {0x70}}, false, 0xFF555555, 0xFFFFFFFF},
        {{PNG_COLOR_TYPE_GRAY_ALPHA, 8, {1, 2, 3, 4}}, true, 0x02010101, 0x04030303},
        {{PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 4, 5, 6}}, false, 0xFF010203, 0xFF040506},
        {{PNG_COLOR_TYPE_GRAY, 8, {0, 128}, false, 1.0}, false, 0xFF000000, 0xFFBABABA},
    };
    for (const auto& [file, hasAlpha, first, second] : cases) {
        const auto image = Decode(PngLoad, EncodePng(file));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->hasAlpha, hasAlpha);
        EXPECT_EQ(image->pixels, std::vector({TColor32(first), TColor32(second)}));
    }
}

TEST_F(ImageCodecs, JpegComesBackCloseAndOpaque)
{
    ASSERT_TRUE(JpegSave("user:fine.jpg", 0.95f, m_gradient.View()));
    ASSERT_TRUE(JpegSave("user:rough.jpg", 0.1f, m_gradient.View()));
    EXPECT_LT(m_folders.Get("user/rough.jpg").size(), m_folders.Get("user/fine.jpg").size());

    const auto image = JpegLoad("user:fine.jpg");
    ASSERT_TRUE(image);
    const TColor32 pixel = image->View().At(30, 10);
    EXPECT_NEAR(pixel.GetRed(), 120, 4);
    EXPECT_NEAR(pixel.GetGreen(), 40, 4);
    EXPECT_NEAR(pixel.GetBlue(), 200, 4);
    EXPECT_EQ(pixel.GetAlpha(), 255);
}

TEST_F(ImageCodecs, JpegThatEndsEarlyLoadsWithAWarning)
{
    ASSERT_TRUE(JpegSave("user:whole.jpg", 1.0f, m_gradient.View()));
    const std::string whole = m_folders.Get("user/whole.jpg");
    const auto image = Decode(JpegLoad, whole.substr(0, whole.size() - 200));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->height, 40);
    EXPECT_TRUE(TString(m_folders.LogText()).Contains("Premature end of JPEG file"));
}

TEST_F(ImageCodecs, SavingToAFullDiskFails)
{
    std::filesystem::create_symlink("/dev/full", m_folders.Path("user/full"));
    EXPECT_FALSE(JpegSave("user:full", 1.0f, m_gradient.View()));
    EXPECT_FALSE(PngSave("user:full", m_gradient.View()));
}

TEST_F(ImageCodecs, Jpeg2000OfAnyLayoutBecomesBgra)
{
    const struct {
        SmallJp2 file;
        bool hasAlpha;
        uint32_t pixel;
    } cases[] = {
        {{OPJ_CODEC_JP2, OPJ_CLRSPC_SRGB, {{1}, {2}, {3}}}, false, 0xFF010203},
        {{OPJ_CODEC_J2K, OPJ_CLRSPC_SRGB, {{1}, {2}, {3}, {4}}}, true, 0x04010203},
        {{OPJ_CODEC_JP2, OPJ_CLRSPC_GRAY, {{0x20}, {0x40}}}, true, 0x40202020},
        {{OPJ_CODEC_JP2, OPJ_CLRSPC_SRGB, {{0xABC, 12}, {0x5, 4}, {-0x70, 8, true}}}, false, 0xFFAB5010},
        {{OPJ_CODEC_JP2, OPJ_CLRSPC_SYCC, {{76}, {85, 8, false, 2}, {255, 8, false, 2}}}, false, 0xFFFE0000},
    };
    for (const auto& [file, hasAlpha, pixel] : cases) {
        const auto image = Decode(Jp2Load, EncodeJp2(file));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->hasAlpha, hasAlpha);
        EXPECT_EQ(image->pixels.size(), kJp2Side * kJp2Side);
        EXPECT_EQ(image->View().At(kJp2Side - 1, 0), TColor32(pixel));
    }
}

TEST_F(ImageCodecs, RefusesASizeThatWouldExhaustMemory)
{
    ASSERT_TRUE(JpegSave("user:small.jpg", 1.0f, m_gradient.View()));
    std::string bytes = m_folders.Get("user/small.jpg");
    constexpr size_t kSizeInFrameHeader = 5;
    bytes.replace(bytes.find("\xFF\xC0") + kSizeInFrameHeader, 4, "\xF0\xF0\xF0\xF0");
    EXPECT_FALSE(Decode(JpegLoad, bytes));
    EXPECT_FALSE(Image::Create(int64_t{1} << 32, int64_t{1} << 32, true));
}

TEST_F(ImageCodecs, SurvivesDamagedFiles)
{
    ASSERT_TRUE(PngSave("user:a.png", m_gradient.View()));
    ASSERT_TRUE(JpegSave("user:a.jpg", 0.8f, m_gradient.View()));
    const std::pair<Loader, std::string> files[] = {
        {PngLoad, m_folders.Get("user/a.png")},
        {JpegLoad, m_folders.Get("user/a.jpg")},
        {Jp2Load, EncodeJp2({OPJ_CODEC_JP2, OPJ_CLRSPC_SRGB, {{1}, {2}, {3}}})},
    };
    std::mt19937 random(1);
    for (const auto& [load, bytes] : files) {
        EXPECT_FALSE(load("missing"));
        EXPECT_FALSE(Decode(load, ""));
        EXPECT_FALSE(Decode(load, "This is no picture at all"));
        EXPECT_FALSE(Decode(load, bytes.substr(0, 60)));
        for (int round = 0; round < 50; ++round) {
            std::string damaged = bytes;
            damaged[random() % damaged.size()] ^= static_cast<char>(1 << random() % 3);
            if (const auto image = Decode(load, damaged)) {
                EXPECT_EQ(std::ssize(image->pixels), image->width * image->height);
            }
        }
    }
}

} // namespace
} // namespace TF50::Test
