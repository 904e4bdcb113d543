// Downloads that run in the background of the frame loop.
#pragma once

#include <memory>
#include <string>

namespace skarnwall {

/// One download. Destroying it gives the download up.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;

    virtual bool done() const = 0;
    /// 0..1; 0 while the length is unknown.
    virtual float progress() const = 0;
    /// Once done: empty on success. A status of 400 or more and a body cut short are errors.
    virtual const std::string& error() const = 0;
    virtual const std::string& body() const = 0;
};

class Http {
public:
    virtual ~Http() = default;

    /// An http, https or file address. The time-out is in real seconds; 0 is none.
    virtual std::unique_ptr<HttpRequest> Get(const std::string& url, float timeout) = 0;
    /// Moves the downloads on. The engine calls it once a frame.
    virtual void Poll() = 0;
};

}  // namespace skarnwall
