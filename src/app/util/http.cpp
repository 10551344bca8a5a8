/*
 * Fetches a body over HTTP with libcurl's multi interface, without blocking the frame. HttpGet
 * creates a Request, advances it once per frame until nothing is running, then takes the body.
 * TakeBody must come last and only once, since it consumes the outcome message and moves the body
 * out. Failures on the way surface there as HttpError.
 */
#include "app/util/http.h"

#include <curl/curl.h>

#include "engine/scene/waits.h"

namespace hx {
namespace {

constexpr size_t MAX_BODY_BYTES = 1 << 20;
constexpr long FIRST_SUCCESS_STATUS = 200;
constexpr long LAST_SUCCESS_STATUS = 299;

/// One transfer that never blocks.
class Request {
public:
    Request(const std::string& url, std::chrono::milliseconds timeout) {
        // When this throws, the destructor does not run, but the members still release whichever
        // handle was created.
        if (!_multi || !_transfer) throw HttpError("Cannot start a request", false);
        curl_easy_setopt(_transfer.get(), CURLOPT_URL, url.c_str());
        curl_easy_setopt(_transfer.get(), CURLOPT_PROTOCOLS_STR, "http,https");
        // Covers the whole transfer, from name lookup to last byte. To libcurl, zero means no
        // limit.
        curl_easy_setopt(_transfer.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
        // Keeps libcurl from using signals for timeouts, which is unsafe with several threads.
        curl_easy_setopt(_transfer.get(), CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_transfer.get(), CURLOPT_WRITEFUNCTION, &Request::Append);
        // libcurl keeps this address, so the object must stay in place; copying is deleted for
        // that reason too.
        curl_easy_setopt(_transfer.get(), CURLOPT_WRITEDATA, &_body);
        curl_multi_add_handle(_multi.get(), _transfer.get());
    }
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;
    // The transfer must leave the multi handle before the members clean up both.
    ~Request() { curl_multi_remove_handle(_multi.get(), _transfer.get()); }

    /// Returns whether there is more to do.
    bool Advance() {
        int running = 0;
        return curl_multi_perform(_multi.get(), &running) == CURLM_OK && running > 0;
    }

    std::string TakeBody() {
        int queued = 0;
        const CURLMsg* outcome = curl_multi_info_read(_multi.get(), &queued);
        // If advancing failed before the transfer finished, there is no message, and this code
        // stands in for the missing result.
        const CURLcode code = outcome ? outcome->data.result : CURLE_FAILED_INIT;
        if (code != CURLE_OK) throw HttpError(curl_easy_strerror(code), code == CURLE_OPERATION_TIMEDOUT);

        long status = 0;
        curl_easy_getinfo(_transfer.get(), CURLINFO_RESPONSE_CODE, &status);
        // Redirects are not followed by default, so a 301 ends here as an error.
        if (status < FIRST_SUCCESS_STATUS || status > LAST_SUCCESS_STATUS) {
            throw HttpError(Format("The server answered with status {0}", status), false);
        }
        return std::move(_body);
    }

private:
    /// Taking less than was offered ends the transfer.
    static size_t Append(char* bytes, size_t /*one*/, size_t count, void* destination) {
        std::string& body = *static_cast<std::string*>(destination);
        // Returning 0 makes libcurl report a write error, so a body over 1 MiB fails as an
        // HttpError that is not a timeout.
        if (body.size() + count > MAX_BODY_BYTES) return 0;
        body.append(bytes, count);
        return count;
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), &curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _transfer{curl_easy_init(), &curl_easy_cleanup};
    std::string _body;
};

}  // namespace

// The parameters are taken by value because the coroutine outlives the call that starts it.
Task<std::string> HttpGet(std::string url, std::chrono::milliseconds timeout) {
    Request request(url, timeout);
    while (request.Advance()) co_await NextFrame();
    co_return request.TakeBody();
}

}  // namespace hx
