#include "core/sound/memdatasource.h"

#include <algorithm>

namespace TF50 {

TMemDataSource::TMemDataSource(TSoundDataSource& source)
    : m_channels(source.GetChannels()), m_sampleRate(source.GetSampleRate()), m_duration(source.GetDuration())
{
    // A damaged file can claim any length, so memory is taken only as samples really arrive.
    constexpr size_t kPieceSize = 1 << 20;
    while (m_pcm.size() < source.GetLength()) {
        const size_t offset = m_pcm.size();
        const size_t wanted = std::min<uint64_t>(kPieceSize, source.GetLength() - offset);
        m_pcm.resize(offset + wanted);
        const size_t delivered = source.Read(std::span(m_pcm).subspan(offset), offset);
        if (delivered < wanted) {
            m_pcm.resize(offset + delivered);
            break;
        }
    }
}

size_t TMemDataSource::Read(std::span<std::byte> destination, uint64_t offset)
{
    if (offset >= m_pcm.size()) {
        return 0;
    }
    const size_t count = std::min<uint64_t>(destination.size(), m_pcm.size() - offset);
    std::copy_n(m_pcm.data() + offset, count, destination.data());
    return count;
}

} // namespace TF50
