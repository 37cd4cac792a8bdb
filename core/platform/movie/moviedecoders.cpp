#include "core/platform/movie/audiodecoder.h"
#include "core/platform/movie/videodecoder.h"
#include "core/platform/sharedlibrary.h"

namespace TF50 {
namespace {

// FFmpeg and the hundred-odd libraries that it needs load with the first movie.
template <class Decoder>
std::unique_ptr<Decoder> OpenDecoder(const char* opener, MovieReader reader)
{
    static const std::unique_ptr<SharedLibrary> module = SharedLibrary::OpenModule("nuvra-movie.so");
    auto* const open = module ? module->Find<Decoder*(MovieReader*)>(opener) : nullptr;
    return std::unique_ptr<Decoder>(open ? open(&reader) : nullptr);
}

} // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::Open(MovieReader reader)
{
    return OpenDecoder<VideoDecoder>("NuvraOpenVideoDecoder", std::move(reader));
}

std::unique_ptr<AudioDecoder> AudioDecoder::Open(MovieReader reader)
{
    return OpenDecoder<AudioDecoder>("NuvraOpenAudioDecoder", std::move(reader));
}

} // namespace TF50
