/*
 * Runs downloads side by side on one libcurl multi handle, without threads of its own. Get starts
 * a transfer, but data moves only while Poll or Await runs. Poll hands each result to its
 * transfer, which then gives up its easy handle, and the lack of that handle is what marks it as
 * done. The shared count of transfers in flight lets Poll and Await return at once when there is
 * nothing to do.
 */
#include "desktop/web/curl_http.h"

#include <curl/curl.h>

#include <array>
#include <cmath>
#include <stdexcept>

#include "desktop/owned.h"
#include "platform/math.h"

namespace skarnwall {
namespace {

constexpr long kMostRedirects = 8;
/// A server that sends nothing for this long has failed, whatever the time-out.
constexpr long kStallSeconds = 60;

}  // namespace

class CurlHttp::Transfer : public HttpRequest {
public:
    Transfer(CurlHttp& home, const std::string& url, float timeout) : http(home) {
        // Throwing here leaves the count untouched, as it must, because the destructor won't run
        // to lower it.
        if (!easy) throw std::runtime_error("libcurl cannot start a download");
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https,file");
        // A server may lead neither to a local file nor from a secure address to a plain one.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_FAILONERROR, 1L);
        Set(CURLOPT_NOSIGNAL, 1L);
        // Rounded up, since libcurl takes 0 as no limit: 0.0004 seconds becomes 1 ms.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(timeout * 1000)));
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        Set(CURLOPT_ERRORBUFFER, detail.data());
        Set(CURLOPT_WRITEFUNCTION, Receive);
        Set(CURLOPT_WRITEDATA, this);
        // Lets Poll get from an easy handle back to its transfer. As libcurl holds this address,
        // the object must stay where it is.
        Set(CURLOPT_PRIVATE, this);
        ++http.inFlight;
        // A refused handle gives a request that is already done and has an error, so Get still
        // returns normally.
        if (curl_multi_add_handle(http.multi, easy.get()) != CURLM_OK) Finish(CURLE_FAILED_INIT);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() override { Withdraw(); }

    bool done() const override { return !easy; }
    const std::string& error() const override { return failure; }
    const std::string& body() const override { return received; }

    float progress() const override {
        if (done()) return failure.empty() ? 1 : 0;
        curl_off_t length = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // The length is -1 while unknown, which counts as no progress.
        return length > 0 ? Clamp01(static_cast<float>(received.size()) / static_cast<float>(length)) : 0;
    }

    void Finish(CURLcode result) {
        if (result != CURLE_OK) {
            // A reason set by Receive comes first, or libcurl's general write error would hide it.
            if (failure.empty()) failure = detail[0] != '\0' ? detail.data() : curl_easy_strerror(result);
            received.clear();
        }
        Withdraw();
    }

private:
    static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* target) {
        Transfer& transfer = *static_cast<Transfer*>(target);
        // Tested before appending, so a body of exactly 32 MiB still passes.
        if (transfer.received.size() + count > kLargestBody) {
            transfer.failure = "The file is too large";
            return CURL_WRITEFUNC_ERROR;
        }
        transfer.received.append(bytes, count);
        return count;
    }

    template <typename Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy.get(), option, value);
    }

    void Withdraw() {
        // Finish and the destructor both come here, and the count must drop only once.
        if (!easy) return;
        // The handle must leave the multi handle before it is freed.
        curl_multi_remove_handle(http.multi, easy.get());
        easy.reset();
        --http.inFlight;
    }

    CurlHttp& http;
    std::array<char, CURL_ERROR_SIZE> detail{};
    std::string received;
    std::string failure;
    Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
};

CurlHttp::CurlHttp()
    : multi(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr) {
    if (!multi) throw std::runtime_error("cannot start libcurl");
}

CurlHttp::~CurlHttp() {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

std::unique_ptr<HttpRequest> CurlHttp::Get(const std::string& url, float timeout) {
    return std::make_unique<Transfer>(*this, url, timeout);
}

void CurlHttp::Poll() {
    if (inFlight == 0) return;
    int remaining = 0;
    curl_multi_perform(multi, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Finish frees the easy handle and thereby ends the message's life, so the result is
        // passed by value.
        static_cast<Transfer*>(transfer)->Finish(message->data.result);
    }
}

void CurlHttp::Await(std::chrono::microseconds longest) {
    using std::chrono::steady_clock;
    if (inFlight == 0) return;
    const auto end = steady_clock::now() + longest;
    for (Poll(); inFlight > 0; Poll()) {
        // Rounded up, so that a last 0.3 ms sleeps for 1 ms instead of spinning with a wait of 0.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - steady_clock::now()).count();
        if (left <= 0) return;
        curl_multi_poll(multi, nullptr, 0, static_cast<int>(left), nullptr);
    }
}

}  // namespace skarnwall
