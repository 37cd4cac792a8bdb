#include "core/sound/oggdatasource.h"

#include "core/foundation/files/file.h"
#include "core/foundation/log.h"
#include "core/foundation/settings.h"
#include "core/sound/memdatasource.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <limits>

namespace TF50 {
namespace {

constexpr double kLongestDecodedSeconds = 2.0;

// A header can claim anything. Within these limits a sound cannot outrun its buffer or stall the mixer.
constexpr int kMaxChannels = 8;
constexpr long kMinSampleRate = 100;
constexpr long kMaxSampleRate = 200000;
constexpr int64_t kMaxFrames = std::numeric_limits<uint32_t>::max();

/// The compressed bytes, as vorbisfile's callbacks see them.
class OggInput {
public:
    OggInput(TFile file, SoundStorage storage) : m_file(std::move(file)), m_size(m_file.GetSize())
    {
        if (storage == SoundStorage::InMemory) {
            m_image.resize(m_size);
            m_size = m_file.Read(m_image.data(), m_image.size());
            m_file.Close();
        }
    }

    static size_t Read(void* buffer, size_t itemSize, size_t itemCount, void* input)
    {
        OggInput& self = *static_cast<OggInput*>(input);
        const size_t wanted = std::min(itemCount, (self.m_size - self.m_position) / itemSize) * itemSize;
        const size_t items = self.Fetch(static_cast<std::byte*>(buffer), wanted) / itemSize;
        self.m_position += items * itemSize;
        errno = 0; // vorbisfile takes an empty read for an error while errno is set.
        return items;
    }

    static int Seek(void* input, ogg_int64_t offset, int whence)
    {
        if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) {
            return -1;
        }
        OggInput& self = *static_cast<OggInput*>(input);
        const auto base = static_cast<int64_t>(whence == SEEK_SET   ? 0
                                               : whence == SEEK_CUR ? self.m_position
                                                                    : self.m_size);
        const int64_t toEnd = static_cast<int64_t>(self.m_size) - base;
        self.m_position = static_cast<size_t>(base + std::clamp<int64_t>(offset, -base, toEnd));
        return 0;
    }

    static long Tell(void* input) { return static_cast<long>(static_cast<OggInput*>(input)->m_position); }

private:
    size_t Fetch(std::byte* buffer, size_t count)
    {
        if (m_file.IsOpen()) {
            return m_file.Seek(static_cast<int64_t>(m_position)) ? m_file.Read(buffer, count) : 0;
        }
        std::copy_n(m_image.data() + m_position, count, buffer);
        return count;
    }

    TFile m_file; ///< Closed when the bytes are in `m_image`.
    std::vector<std::byte> m_image;
    size_t m_size;
    size_t m_position = 0;
};

/// Whether the file's links all have one format, and one that can be played.
bool IsPlayable(OggVorbis_File& vorbis)
{
    const vorbis_info& first = *ov_info(&vorbis, 0);
    for (int link = 1; link < ov_streams(&vorbis); ++link) {
        const vorbis_info& other = *ov_info(&vorbis, link);
        if (other.channels != first.channels || other.rate != first.rate) {
            return false;
        }
    }
    const int64_t frames = ov_pcm_total(&vorbis, -1);
    return first.channels <= kMaxChannels && first.rate >= kMinSampleRate && first.rate <= kMaxSampleRate &&
           frames >= 0 && frames <= kMaxFrames;
}

} // namespace

/// The state of vorbisfile over one input.
class TOggDataSource::Decoder {
public:
    Decoder(TFile file, SoundStorage storage) : m_input(std::move(file), storage)
    {
        const ov_callbacks callbacks = {&OggInput::Read, &OggInput::Seek, nullptr, &OggInput::Tell};
        m_open = ov_open_callbacks(&m_input, &m_vorbis, nullptr, 0, callbacks) == 0;
    }

    ~Decoder()
    {
        if (m_open) {
            ov_clear(&m_vorbis);
        }
    }

    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    bool IsOpen() const { return m_open; }
    OggVorbis_File& Vorbis() { return m_vorbis; }

    /// The number of bytes decoded; 0 at the end, and negative for an error.
    long Decode(std::span<std::byte> destination)
    {
        constexpr int kLittleEndian = 0;
        constexpr int kSigned = 1;
        const auto size =
            static_cast<int>(std::min<size_t>(destination.size(), std::numeric_limits<int>::max()));
        return ov_read(&m_vorbis, reinterpret_cast<char*>(destination.data()), size, kLittleEndian,
                       kBytesPerSample, kSigned, nullptr);
    }

private:
    OggInput m_input;
    OggVorbis_File m_vorbis{};
    bool m_open = false;
};

TOggDataSource::TOggDataSource() = default;
TOggDataSource::~TOggDataSource() = default;

bool TOggDataSource::Open(const TString& fileName, SoundStorage storage)
{
    TFile file;
    if (!file.Open(fileName) && !file.Open(fileName + ".ogg")) {
        return false;
    }
    auto decoder = std::make_unique<Decoder>(std::move(file), storage);
    OggVorbis_File& vorbis = decoder->Vorbis();
    if (!decoder->IsOpen() || !IsPlayable(vorbis)) {
        Log("OGG file could not be opened");
        return false;
    }
    m_fileName = fileName;
    m_sampleRate = static_cast<int>(ov_info(&vorbis, 0)->rate);
    m_channels = ov_info(&vorbis, 0)->channels;
    m_duration = ov_time_total(&vorbis, -1);
    m_length = static_cast<uint64_t>(ov_pcm_total(&vorbis, -1)) * GetFrameSize();
    m_decoder = std::move(decoder);
    return true;
}

size_t TOggDataSource::Read(std::span<std::byte> destination, uint64_t offset)
{
    if (offset >= m_length) {
        return 0;
    }
    // The decoder deals in whole frames, so a frame that the request cuts at either end takes a detour.
    const size_t frameSize = GetFrameSize();
    size_t delivered = 0;
    while (delivered < destination.size()) {
        const std::span<std::byte> rest = destination.subspan(delivered);
        const uint64_t position = offset + delivered;
        const size_t intoFrame = position % frameSize;
        size_t count = 0;
        if (intoFrame == 0 && rest.size() >= frameSize) {
            count = DecodeFrames(rest, position);
        } else if (std::array<std::byte, size_t{kMaxChannels} * kBytesPerSample> frame;
                   DecodeFrames(std::span(frame).first(frameSize), position - intoFrame) > 0) {
            count = std::min(frameSize - intoFrame, rest.size());
            std::copy_n(frame.data() + intoFrame, count, rest.data());
        }
        if (count == 0) {
            break;
        }
        delivered += count;
    }
    return delivered;
}

size_t TOggDataSource::GetFrameSize() const
{
    return static_cast<size_t>(m_channels) * kBytesPerSample;
}

size_t TOggDataSource::DecodeFrames(std::span<std::byte> destination, uint64_t offset)
{
    if (offset != m_position) {
        if (ov_pcm_seek(&m_decoder->Vorbis(), static_cast<ogg_int64_t>(offset / GetFrameSize())) != 0) {
            m_position = m_length; // Wherever the decoder is now, the next read has to seek.
            ReportDamage();
            return 0;
        }
        m_position = offset;
    }
    long result = m_decoder->Decode(destination);
    while (result == OV_HOLE) {
        ReportDamage();
        result = m_decoder->Decode(destination);
    }
    if (result < 0) {
        ReportDamage();
        return 0;
    }
    m_position += static_cast<uint64_t>(result);
    return static_cast<size_t>(result);
}

void TOggDataSource::ReportDamage()
{
    if (!m_damageReported) {
        m_damageReported = true;
        Log("Warning: OGG file is damaged: %s", m_fileName);
    }
}

std::shared_ptr<TSoundDataSource> TOggDataSourceBuilder::Create(const TString& fileName,
                                                                SoundStorage storage) const
{
    auto source = std::make_shared<TOggDataSource>();
    if (!source->Open(fileName, storage)) {
        return nullptr;
    }
    const bool isShort = source->GetDuration() < kLongestDecodedSeconds;
    if (storage == SoundStorage::InMemory && (isShort || GetSettingBool("keepogguncompressed"))) {
        return std::make_shared<TMemDataSource>(*source);
    }
    return source;
}

} // namespace TF50
