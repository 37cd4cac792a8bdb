#include "core/render/images/jpegcodec.h"

#include "core/foundation/files/file.h"
#include "core/foundation/log.h"

#include <array>
#include <csetjmp>
#include <cstdio>

// jpeglib.h relies on <cstdio> having been included.
#include <jpeglib.h>

#include <jerror.h>

// libjpeg's errors end in a longjmp. Whatever needs a destructor is therefore a member of the reader or the
// writer, and no function between the setjmp and the library keeps such an object in a local variable.

namespace TF50 {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr float kBestQuality = 100.0f;

/// Real files have about ten scans. Each costs a pass over the image, however few bytes it takes in the file.
constexpr int kMaxScans = 100;

/// Sends the library's messages to the log, and its fatal errors back to `recovery`.
struct ErrorManager : jpeg_error_mgr {
    ErrorManager()
    {
        jpeg_std_error(this);
        output_message = LogMessage;
        error_exit = Fail;
    }

    static void LogMessage(j_common_ptr codec)
    {
        char message[JMSG_LENGTH_MAX] = {};
        codec->err->format_message(codec, message);
        Log("%s", message);
    }

    [[noreturn]] static void Fail(j_common_ptr codec)
    {
        LogMessage(codec);
        std::longjmp(static_cast<ErrorManager*>(codec->err)->recovery, 1);
    }

    std::jmp_buf recovery;
};

/// One read of a JPEG file that lies in memory.
class JpegReader {
public:
    JpegReader() { m_codec.err = &m_errors; }
    ~JpegReader() { jpeg_destroy_decompress(&m_codec); }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    std::optional<Image> Read(const std::vector<std::uint8_t>& bytes)
    {
        if (setjmp(m_errors.recovery)) {
            return std::nullopt;
        }
        jpeg_create_decompress(&m_codec);
        m_progress.progress_monitor = LimitScans;
        m_codec.progress = &m_progress;
        jpeg_mem_src(&m_codec, bytes.data(), bytes.size());
        jpeg_read_header(&m_codec, TRUE);

        m_image = Image::Create(m_codec.image_width, m_codec.image_height, false);
        if (m_image) {
            ReadRows(*m_image);
        }
        return std::move(m_image);
    }

private:
    static void LimitScans(j_common_ptr codec)
    {
        if (reinterpret_cast<j_decompress_ptr>(codec)->input_scan_number > kMaxScans) {
            ERREXIT(codec, JERR_BAD_PROGRESSION);
        }
    }

    void ReadRows(Image& image)
    {
        m_codec.out_color_space = JCS_EXT_BGRA;
        jpeg_start_decompress(&m_codec);
        const PixelView pixels = image.View();
        for (int y = 0; y < pixels.height; ++y) {
            auto* row = reinterpret_cast<JSAMPROW>(pixels.Row(y).data());
            jpeg_read_scanlines(&m_codec, &row, 1);
        }
        jpeg_finish_decompress(&m_codec);
    }

    ErrorManager m_errors;
    jpeg_progress_mgr m_progress{};
    jpeg_decompress_struct m_codec{};
    std::optional<Image> m_image;
};

/// Lets the library write to an engine file.
class FileDestination : public jpeg_destination_mgr {
public:
    explicit FileDestination(TFile& file) : jpeg_destination_mgr{}, m_file(file)
    {
        init_destination = [](j_compress_ptr codec) { Drain(codec, 0); };
        empty_output_buffer = [](j_compress_ptr codec) -> boolean {
            Drain(codec, kBufferSize);
            return TRUE;
        };
        term_destination = [](j_compress_ptr codec) {
            Drain(codec, kBufferSize - codec->dest->free_in_buffer);
        };
    }

private:
    static constexpr std::size_t kBufferSize = 4096;

    static void Drain(j_compress_ptr codec, std::size_t count)
    {
        auto& self = *static_cast<FileDestination*>(codec->dest);
        if (self.m_file.Write(self.m_buffer.data(), count) != count) {
            ERREXIT(codec, JERR_FILE_WRITE);
        }
        self.next_output_byte = self.m_buffer.data();
        self.free_in_buffer = kBufferSize;
    }

    TFile& m_file;
    std::array<JOCTET, kBufferSize> m_buffer{};
};

/// One write of a JPEG file.
class JpegWriter {
public:
    explicit JpegWriter(TFile& file) : m_destination(file) { m_codec.err = &m_errors; }
    ~JpegWriter() { jpeg_destroy_compress(&m_codec); }
    JpegWriter(const JpegWriter&) = delete;
    JpegWriter& operator=(const JpegWriter&) = delete;

    bool Write(const ConstPixelView& pixels, int quality)
    {
        if (setjmp(m_errors.recovery)) {
            return false;
        }
        jpeg_create_compress(&m_codec);
        m_codec.dest = &m_destination;
        m_codec.image_width = static_cast<JDIMENSION>(pixels.width);
        m_codec.image_height = static_cast<JDIMENSION>(pixels.height);
        m_codec.input_components = kBytesPerPixel;
        m_codec.in_color_space = JCS_EXT_BGRA;
        jpeg_set_defaults(&m_codec);
        jpeg_set_quality(&m_codec, quality, TRUE);
        WriteRows(pixels);
        return true;
    }

private:
    void WriteRows(const ConstPixelView& pixels)
    {
        jpeg_start_compress(&m_codec, TRUE);
        for (int y = 0; y < pixels.height; ++y) {
            // The library only reads the row, although its parameter is not const.
            auto* row = reinterpret_cast<JSAMPROW>(const_cast<TColor32*>(pixels.Row(y).data()));
            jpeg_write_scanlines(&m_codec, &row, 1);
        }
        jpeg_finish_compress(&m_codec);
    }

    ErrorManager m_errors;
    FileDestination m_destination;
    jpeg_compress_struct m_codec{};
};

} // namespace

std::optional<Image> JpegLoad(const TString& fileName)
{
    const auto bytes = ReadFileBytes(fileName);
    return bytes ? JpegReader().Read(*bytes) : std::nullopt;
}

bool JpegSave(const TString& fileName, float quality, ConstPixelView pixels)
{
    TFile file;
    return file.Open(fileName, FileMode::Write) &&
           JpegWriter(file).Write(pixels, Truncate(quality * kBestQuality)) && file.Close();
}

} // namespace TF50
