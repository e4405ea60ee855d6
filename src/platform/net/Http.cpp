/*
 * Runs one HTTP GET through libcurl's multi interface, so that each poll does only the work that
 * is ready. The constructor sets the transfer up, done pushes it along, and finish settles it once
 * as either text or an error.
 */
#include "platform/net/Http.h"

#include "platform/base/Text.h"

#include <curl/curl.h>

namespace platform {

struct HttpRequest::Transfer {
    CURLM* multi = curl_multi_init();
    CURL* easy = curl_easy_init();
    std::size_t replyLimit = 0;
    bool done = false;
    std::string text;
    std::string error;

    // The easy handle must leave the multi handle before either is cleaned up.
    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Taking fewer bytes than offered makes curl stop with a write error, which finish reports
        // as a reply that is too long. A reply of exactly the limit still passes.
        if (transfer.text.size() + count > transfer.replyLimit)
            return 0;
        transfer.text.append(bytes, count);
        return count;
    }

    // The status matters only if the transfer itself succeeded. Redirects are not followed, so a
    // 301 ends as an error too. Any error discards the text received so far.
    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (result == CURLE_WRITE_ERROR)
            error = "The reply is too long";
        else if (result != CURLE_OK)
            error = curl_easy_strerror(result);
        else if (status < 200 || status >= 300)
            error = format("HTTP status {}", status);
        if (!error.empty())
            text.clear();
        done = true;
    }
};

HttpRequest::HttpRequest(const std::string& url, Limits limits) : transfer_(std::make_unique<Transfer>()) {
    CURL* easy = transfer_->easy;
    transfer_->replyLimit = limits.replyBytes;
    // Curl copies the string, so the URL need not outlive this call.
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.seconds * 1000));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Abandoning a request must not wait for a name look-up that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer_.get());
    // A request that cannot start is finished here, so the first poll reports it as done.
    if (curl_multi_add_handle(transfer_->multi, easy) != CURLM_OK)
        transfer_->finish(CURLE_FAILED_INIT);
}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::done() {
    if (transfer_->done)
        return true;
    int count = 0;
    // The count is needed by both calls but not used. With a single transfer, one message is the
    // whole result.
    if (curl_multi_perform(transfer_->multi, &count) != CURLM_OK)
        transfer_->finish(CURLE_FAILED_INIT);
    else if (const CURLMsg* message = curl_multi_info_read(transfer_->multi, &count))
        transfer_->finish(message->data.result);
    return transfer_->done;
}

const std::string& HttpRequest::error() const {
    return transfer_->error;
}

// Until done returns true, this may hold only part of the reply.
const std::string& HttpRequest::text() const {
    return transfer_->text;
}

} // namespace platform
