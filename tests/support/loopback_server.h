// A real HTTP server on a free port of this machine. Give it its routes, then call `Listen`.
#pragma once

#include <httplib.h>

#include <atomic>
#include <thread>

#include "support/process.h"

namespace skarnwall {

class LoopbackServer : public httplib::Server {
public:
    LoopbackServer() = default;
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer() override {
        closing = true;
        closing.notify_all();
        stop();
    }

    /// Returns the base address.
    std::string Listen() {
        // Stopping would otherwise wait for idle connections to time out.
        set_keep_alive_max_count(1);
        const int port = bind_to_any_port("127.0.0.1");
        listener = std::jthread([this] { listen_after_bind(); });
        Eventually([this] { return is_running(); });
        return "http://127.0.0.1:" + std::to_string(port);
    }

    /// Promises all of `body` and sends its first `sent` bytes. Then it hangs up, or stalls for as long as it
    /// lives.
    void BreakOff(httplib::Response& answer, const std::string& body, size_t sent, bool stall) {
        answer.set_content_provider(body.size(), "application/octet-stream",
                                    [=, this](size_t, size_t, httplib::DataSink& sink) {
                                        sink.write(body.data(), sent);
                                        if (stall) closing.wait(false);
                                        return false;
                                    });
    }

private:
    std::atomic<bool> closing = false;
    std::jthread listener;
};

}  // namespace skarnwall
