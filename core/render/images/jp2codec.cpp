#include "core/render/images/jp2codec.h"

#include "core/foundation/files/file.h"

#include <openjpeg.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

namespace TF50 {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kContainerSignature = "\0\0\0\x0CjP  \r\n\x87\n"sv;
constexpr std::string_view kCodeStreamSignature = "\xFF\x4F\xFF\x51"sv;
constexpr std::size_t kStreamBufferSize = std::size_t{64} * 1024;
constexpr OPJ_UINT32 kMaxComponents = 8;
constexpr OPJ_UINT32 kMaxPrecision = 31;
constexpr std::uint8_t kOpaque = 255;

using Stream = std::unique_ptr<opj_stream_t, decltype(&opj_stream_destroy)>;
using Codec = std::unique_ptr<opj_codec_t, decltype(&opj_destroy_codec)>;
using DecodedImage = std::unique_ptr<opj_image_t, decltype(&opj_image_destroy)>;

std::optional<OPJ_CODEC_FORMAT> DetectFormat(TFile& file)
{
    std::array<char, kContainerSignature.size()> buffer{};
    const std::string_view start(buffer.data(), file.Read(buffer.data(), buffer.size()));
    file.Seek(0);
    if (start.starts_with(kContainerSignature)) {
        return OPJ_CODEC_JP2;
    }
    if (start.starts_with(kCodeStreamSignature)) {
        return OPJ_CODEC_J2K;
    }
    return std::nullopt;
}

OPJ_SIZE_T ReadFromFile(void* buffer, OPJ_SIZE_T count, void* file)
{
    constexpr auto kEndOfStream = static_cast<OPJ_SIZE_T>(-1);
    const std::size_t read = static_cast<TFile*>(file)->Read(buffer, count);
    return read > 0 ? read : kEndOfStream;
}

OPJ_OFF_T SkipInFile(OPJ_OFF_T count, void* file)
{
    return static_cast<TFile*>(file)->Seek(count, SeekOrigin::Current) ? count : -1;
}

OPJ_BOOL SeekInFile(OPJ_OFF_T position, void* file)
{
    return static_cast<TFile*>(file)->Seek(position, SeekOrigin::Start);
}

Stream MakeStream(TFile& file)
{
    Stream stream(opj_stream_create(kStreamBufferSize, OPJ_TRUE), opj_stream_destroy);
    if (stream) {
        opj_stream_set_user_data(stream.get(), &file, nullptr);
        opj_stream_set_user_data_length(stream.get(), file.GetSize());
        opj_stream_set_read_function(stream.get(), ReadFromFile);
        opj_stream_set_skip_function(stream.get(), SkipInFile);
        opj_stream_set_seek_function(stream.get(), SeekInFile);
    }
    return stream;
}

bool IsWorthDecoding(const opj_image_t& header)
{
    return header.numcomps <= kMaxComponents &&
           Image::IsValidSize(header.x1 - header.x0, header.y1 - header.y0);
}

DecodedImage Decode(TFile& file, OPJ_CODEC_FORMAT format)
{
    const Stream stream = MakeStream(file);
    const Codec codec(opj_create_decompress(format), opj_destroy_codec);
    opj_dparameters_t parameters;
    opj_set_default_decoder_parameters(&parameters);

    opj_image_t* header = nullptr;
    const bool hasHeader = stream && codec && opj_setup_decoder(codec.get(), &parameters) &&
                           opj_read_header(stream.get(), codec.get(), &header);
    DecodedImage image(header, opj_image_destroy);
    if (!hasHeader || !IsWorthDecoding(*image) || !opj_decode(codec.get(), stream.get(), image.get()) ||
        !opj_end_decompress(codec.get(), stream.get())) {
        image.reset();
    }
    return image;
}

/// One component of a decoded image as bytes at full resolution, whatever its depth, sign and subsampling.
class Channel {
public:
    /// A component that the image lacks reads as `fallback` everywhere.
    Channel(const opj_image_t& image, OPJ_UINT32 index, std::uint8_t fallback) : m_fallback(fallback)
    {
        if (index < image.numcomps && IsUsable(image.comps[index])) {
            m_component = &image.comps[index];
        }
    }

    bool Exists() const { return m_component != nullptr; }

    std::uint8_t At(int x, int y) const
    {
        if (!m_component) {
            return m_fallback;
        }
        const opj_image_comp_t& component = *m_component;
        const std::size_t column = std::min(static_cast<OPJ_UINT32>(x) / component.dx, component.w - 1);
        const std::size_t row = std::min(static_cast<OPJ_UINT32>(y) / component.dy, component.h - 1);

        const std::int64_t range = std::int64_t{1} << component.prec;
        const std::int64_t sample =
            component.data[row * component.w + column] + (component.sgnd ? range / 2 : 0);
        return static_cast<std::uint8_t>((std::clamp<std::int64_t>(sample, 0, range - 1) << 8) >>
                                         component.prec);
    }

private:
    static bool IsUsable(const opj_image_comp_t& component)
    {
        return component.data && component.w > 0 && component.h > 0 && component.dx > 0 && component.dy > 0 &&
               component.prec <= kMaxPrecision;
    }

    const opj_image_comp_t* m_component = nullptr;
    std::uint8_t m_fallback;
};

TColor32 FromYcc(std::uint8_t luma, std::uint8_t blueChroma, std::uint8_t redChroma, std::uint8_t alpha)
{
    const auto toByte = [](double value) {
        return static_cast<std::uint8_t>(std::clamp(value + 0.5, 0.0, 255.0));
    };
    const int cb = blueChroma - 128;
    const int cr = redChroma - 128;
    return {toByte(luma + 1.402 * cr), toByte(luma - 0.344136 * cb - 0.714136 * cr),
            toByte(luma + 1.772 * cb), alpha};
}

std::optional<Image> ToImage(const opj_image_t& decoded)
{
    const bool isGrey = decoded.color_space == OPJ_CLRSPC_GRAY || decoded.numcomps < 3;
    const bool isYcc = !isGrey && decoded.color_space == OPJ_CLRSPC_SYCC;
    const Channel first(decoded, 0, 0);
    const Channel second(decoded, isGrey ? 0 : 1, 0);
    const Channel third(decoded, isGrey ? 0 : 2, 0);
    const Channel alpha(decoded, isGrey ? 1 : 3, kOpaque);

    auto image = Image::Create(decoded.x1 - decoded.x0, decoded.y1 - decoded.y0, alpha.Exists());
    if (!image) {
        return std::nullopt;
    }
    const PixelView pixels = image->View();
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            pixels.At(x, y) = isYcc
                                  ? FromYcc(first.At(x, y), second.At(x, y), third.At(x, y), alpha.At(x, y))
                                  : TColor32(first.At(x, y), second.At(x, y), third.At(x, y), alpha.At(x, y));
        }
    }
    return image;
}

} // namespace

std::optional<Image> Jp2Load(const TString& fileName)
{
    TFile file;
    if (!file.Open(fileName)) {
        return std::nullopt;
    }
    const auto format = DetectFormat(file);
    if (!format) {
        return std::nullopt;
    }
    const DecodedImage decoded = Decode(file, *format);
    return decoded ? ToImage(*decoded) : std::nullopt;
}

} // namespace TF50
