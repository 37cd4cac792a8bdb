#include "core/services/metrics/machineid.h"

#include "core/foundation/settings.h"
#include "core/platform/computer.h"

#include <sodium.h>

#include <array>

namespace TF50 {
namespace {

constexpr size_t kIdBytes = 8;

} // namespace

TString GetMachineId()
{
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    if (const std::string systemId = ReadSystemMachineId(); systemId.empty()) {
        randombytes_buf(digest.data(), digest.size());
    } else {
        const std::string source = systemId + "/" + GetSetting("cvgamehandle").Str();
        crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(source.data()),
                           source.size());
    }
    std::array<char, 2 * kIdBytes + 1> text{};
    return sodium_bin2hex(text.data(), text.size(), digest.data(), kIdBytes);
}

} // namespace TF50
