// Downloads on libcurl's multi interface.
#pragma once

#include <chrono>

#include "platform/services/http.h"

namespace skarnwall {

/// It must outlive its requests.
class CurlHttp : public Http {
public:
    /// A longer body is an error.
    static constexpr size_t kLargestBody = size_t{32} << 20;

    CurlHttp();
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    std::unique_ptr<HttpRequest> Get(const std::string& url, float timeout) override;
    void Poll() override;

    /// Works on the downloads, sleeping in between, until all are done or the time is up.
    void Await(std::chrono::microseconds longest);

private:
    class Transfer;

    /// A `CURLM`.
    void* multi;
    int inFlight = 0;
};

}  // namespace skarnwall
