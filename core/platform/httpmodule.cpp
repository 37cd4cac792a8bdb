#include "core/platform/httptransfer.h"
#include "core/platform/sharedlibrary.h"

namespace TF50 {
namespace {

// What libcurl calls CURLE_FAILED_INIT.
constexpr int kCannotStart = 2;

} // namespace

int HttpTransfer::Perform(const Receiver& receive, const std::stop_token& stop) const
{
    // libcurl and its thirty-odd libraries load with the first transfer.
    using Transfer = int(const HttpTransfer*, const Receiver*, const std::stop_token*);
    static const std::unique_ptr<SharedLibrary> module = SharedLibrary::OpenModule("nuvra-http.so");
    auto* const perform = module ? module->Find<Transfer>("NuvraPerformHttpTransfer") : nullptr;
    return perform ? perform(this, &receive, &stop) : kCannotStart;
}

} // namespace TF50
