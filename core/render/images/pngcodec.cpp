#include "core/render/images/pngcodec.h"

#include "core/foundation/files/file.h"

#include <png.h>

#include <csetjmp>

// libpng reports errors by longjmp. Whatever needs a destructor is therefore a member of the reader or the
// writer, and no function between the setjmp and the library keeps such an object in a local variable.

namespace TF50 {
namespace {

constexpr int kSignatureSize = 8;
constexpr int kBitsPerSample = 8;
constexpr double kScreenGamma = 2.2;
constexpr png_uint_32 kOpaque = 0xFF;

[[noreturn]] void OnError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void ReadFromFile(png_structp png, png_bytep data, size_t size)
{
    if (static_cast<TFile*>(png_get_io_ptr(png))->Read(data, size) != size) {
        png_error(png, "Read Error");
    }
}

void WriteToFile(png_structp png, png_bytep data, size_t size)
{
    if (static_cast<TFile*>(png_get_io_ptr(png))->Write(data, size) != size) {
        png_error(png, "Write Error");
    }
}

void FlushFile(png_structp) {}

/// One read of a PNG file whose signature has been consumed.
class PngReader {
public:
    PngReader() = default;
    ~PngReader() { png_destroy_read_struct(&m_png, &m_info, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    std::optional<Image> Read(TFile& file)
    {
        if (!m_info) {
            return std::nullopt;
        }
        if (setjmp(png_jmpbuf(m_png))) {
            return std::nullopt;
        }
        png_set_read_fn(m_png, &file, ReadFromFile);
        png_set_sig_bytes(m_png, kSignatureSize);
        png_read_info(m_png, m_info);
        AllocateImage();
        ReadRows();
        return std::move(m_image);
    }

private:
    bool HasAlpha() const
    {
        const int colorType = png_get_color_type(m_png, m_info);
        if (colorType == PNG_COLOR_TYPE_PALETTE) {
            return png_get_valid(m_png, m_info, PNG_INFO_tRNS) != 0;
        }
        return (colorType & PNG_COLOR_MASK_ALPHA) != 0;
    }

    void AllocateImage()
    {
        m_image = Image::Create(png_get_image_width(m_png, m_info), png_get_image_height(m_png, m_info),
                                HasAlpha());
        if (!m_image) {
            png_error(m_png, "PNG read: out of memory");
        }
    }

    void RequestBgra()
    {
        png_set_strip_16(m_png);
        png_set_expand(m_png);
        png_set_gray_to_rgb(m_png);
        png_set_filler(m_png, kOpaque, PNG_FILLER_AFTER);
        png_set_bgr(m_png);
        if (double fileGamma = 0.0; png_get_gAMA(m_png, m_info, &fileGamma)) {
            png_set_gamma(m_png, kScreenGamma, fileGamma);
        }
    }

    void ReadRows()
    {
        RequestBgra();
        const int passes = png_set_interlace_handling(m_png);
        png_read_update_info(m_png, m_info);

        const PixelView pixels = m_image->View();
        for (int pass = 0; pass < passes; ++pass) {
            for (int y = 0; y < pixels.height; ++y) {
                png_read_row(m_png, reinterpret_cast<png_bytep>(pixels.Row(y).data()), nullptr);
            }
        }
    }

    png_structp m_png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    png_infop m_info = png_create_info_struct(m_png);
    std::optional<Image> m_image;
};

/// One write of a PNG file.
class PngWriter {
public:
    PngWriter() = default;
    ~PngWriter() { png_destroy_write_struct(&m_png, &m_info); }
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    bool Write(TFile& file, const ConstPixelView& pixels)
    {
        if (!m_info) {
            return false;
        }
        if (setjmp(png_jmpbuf(m_png))) {
            return false;
        }
        png_set_write_fn(m_png, &file, WriteToFile, FlushFile);
        WriteImage(pixels);
        return true;
    }

private:
    void WriteImage(const ConstPixelView& pixels)
    {
        png_set_IHDR(m_png, m_info, static_cast<png_uint_32>(pixels.width),
                     static_cast<png_uint_32>(pixels.height), kBitsPerSample, PNG_COLOR_TYPE_RGB_ALPHA,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(m_png, m_info);
        png_set_bgr(m_png);
        for (int y = 0; y < pixels.height; ++y) {
            png_write_row(m_png, reinterpret_cast<png_const_bytep>(pixels.Row(y).data()));
        }
        png_write_end(m_png, m_info);
    }

    png_structp m_png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    png_infop m_info = png_create_info_struct(m_png);
};

bool ReadSignature(TFile& file)
{
    png_byte signature[kSignatureSize] = {};
    return file.Read(signature, kSignatureSize) == kSignatureSize &&
           png_sig_cmp(signature, 0, kSignatureSize) == 0;
}

} // namespace

std::optional<Image> PngLoad(const TString& fileName)
{
    TFile file;
    if (!file.Open(fileName) || !ReadSignature(file)) {
        return std::nullopt;
    }
    return PngReader().Read(file);
}

bool PngSave(const TString& fileName, ConstPixelView pixels)
{
    TFile file;
    return file.Open(fileName, FileMode::Write) && PngWriter().Write(file, pixels) && file.Close();
}

} // namespace TF50
