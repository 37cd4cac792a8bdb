#include "core/platform/movie/audiodecoder.h"
#include "core/platform/movie/videodecoder.h"
#include "core/platform/sharedlibrary.h"
#include "core/platform/system.h"

namespace TF50 {
namespace {

// FFmpeg and the hundred-odd libraries that it needs live in a module of their own, beside the program, and
// load when the first movie opens. Linked into the program they would lengthen every later symbol look-up,
// and the graphics driver, which the program loads at start-up, looks up tens of thousands.
constexpr const char* kModuleName = "nuvra-movie.so";

template <class Decoder>
std::unique_ptr<Decoder> OpenDecoder(const char* opener, MovieReader reader)
{
    static const std::unique_ptr<SharedLibrary> module = [] {
        auto library = std::make_unique<SharedLibrary>();
        return library->Open(GetProgramPath().parent_path() / kModuleName) ? std::move(library) : nullptr;
    }();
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
