#include "core/platform/httptransfer.h"

#include <curl/curl.h>

#include <memory>

namespace TF50 {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 10;
constexpr long kChunkSize = 32768;
constexpr long kVerifyHostName = 2;
constexpr int kPollTimeoutMs = 1000;

using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using MultiHandle = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

size_t Deliver(char* bytes, size_t size, size_t count, void* receiver)
{
    const auto& receive = *static_cast<const HttpTransfer::Receiver*>(receiver);
    return receive({bytes, size * count}) ? size * count : CURL_WRITEFUNC_ERROR;
}

HeaderList MakeHeaders(const HttpTransfer& transfer)
{
    // An empty value removes the header, which would make a large form wait for the server's consent.
    HeaderList headers(curl_slist_append(nullptr, "Expect:"), curl_slist_free_all);
    if (headers && transfer.bypassCaches) {
        curl_slist_append(headers.get(), "Pragma: no-cache");
    }
    return headers;
}

void Configure(CURL* easy, const HttpTransfer& transfer)
{
    curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(easy, CURLOPT_USERAGENT, transfer.userAgent.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, transfer.allowNameMismatch ? 0L : kVerifyHostName);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kChunkSize);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Without this, stopping would wait for a name server that does not answer.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    if (transfer.form) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.form->size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.form->data());
    }
}

/// Drives the one transfer of a multi handle, whose wait, unlike an easy handle's, can be interrupted.
CURLcode RunUntilStopped(CURLM* multi, const std::stop_token& stop)
{
    const std::stop_callback wake(stop, [multi] { curl_multi_wakeup(multi); });
    int count = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi, &count) == CURLM_OK) {
        if (const CURLMsg* const finished = curl_multi_info_read(multi, &count)) {
            return finished->data.result;
        }
        if (curl_multi_poll(multi, nullptr, 0, kPollTimeoutMs, nullptr) != CURLM_OK) {
            break;
        }
    }
    return CURLE_ABORTED_BY_CALLBACK;
}

int Perform(const HttpTransfer& transfer, const HttpTransfer::Receiver& receive, const std::stop_token& stop)
{
    static const CURLcode libraryError = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (libraryError != CURLE_OK) {
        return libraryError;
    }
    const HeaderList headers = MakeHeaders(transfer);
    const MultiHandle multi(curl_multi_init(), curl_multi_cleanup);
    const EasyHandle easy(curl_easy_init(), curl_easy_cleanup);
    if (!multi || !easy) {
        return CURLE_FAILED_INIT;
    }
    Configure(easy.get(), transfer);
    curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, Deliver);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &receive);

    if (curl_multi_add_handle(multi.get(), easy.get()) != CURLM_OK) {
        return CURLE_FAILED_INIT;
    }
    const CURLcode result = RunUntilStopped(multi.get(), stop);
    curl_multi_remove_handle(multi.get(), easy.get());
    return result;
}

} // namespace
} // namespace TF50

// The program finds the transfer by this name in the HTTP module.
extern "C" int NuvraPerformHttpTransfer(const TF50::HttpTransfer* transfer,
                                        const TF50::HttpTransfer::Receiver* receive,
                                        const std::stop_token* stop)
{
    return TF50::Perform(*transfer, *receive, *stop);
}
