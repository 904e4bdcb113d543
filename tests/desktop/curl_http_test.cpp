/*
 * Drives CurlHttp against a local server whose routes answer, redirect, stall or hang up. Requests
 * run only while the test calls Poll or Await, and each outcome is read from the request object:
 * progress, body and error.
 */
#include "desktop/web/curl_http.h"

#include <gmock/gmock.h>

#include "support/loopback_server.h"

namespace skarnwall {
namespace {

using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

class CurlHttpTest : public testing::Test {
protected:
    CurlHttpTest() {
        server.Get("/file",
                   [](const Request&, Response& answer) { answer.set_content("bytes", "text/plain"); });
        server.Get("/redirect", [](const Request& request, Response& answer) {
            answer.set_redirect(request.get_param_value("to"));
        });
        // Sends the first of four bytes, then waits or hangs up.
        server.Get("/(slow|cut)", [this](const Request& request, Response& answer) {
            server.BreakOff(answer, "body", 1, request.path == "/slow");
        });
        // Comes after all routes are set, and gives the address that the tests put before each
        // path.
        address = server.Listen();
    }

    std::unique_ptr<HttpRequest> Fetch(const std::string& url, float timeout = 0) {
        auto request = http.Get(url, timeout);
        http.Await(std::chrono::minutes(1));
        EXPECT_TRUE(request->done()) << url;
        return request;
    }

    // Declared before http, so it outlives the client and any transfer still open in it.
    LoopbackServer server;
    std::string address;
    CurlHttp http;
};

TEST_F(CurlHttpTest, ReportsProgressAndSurvivesAnAbandonedDownload) {
    auto slow = http.Get(address + "/slow", 0);
    ASSERT_TRUE(Eventually([&] {
        http.Poll();
        return slow->progress() > 0;
    }));
    // One byte of four has arrived.
    EXPECT_EQ(slow->progress(), 0.25f);
    EXPECT_FALSE(slow->done());
    // Drops the request in mid-transfer; the next Fetch shows that the same client still works.
    slow.reset();

    const auto whole = Fetch(address + "/redirect?to=/file");
    EXPECT_EQ(whole->error(), "");
    EXPECT_EQ(whole->body(), "bytes");
    EXPECT_EQ(whole->progress(), 1);
}

TEST_F(CurlHttpTest, EveryFailureIsAnErrorWithoutABody) {
    // A file address is accepted when asked for directly, as the last two cases show by how they
    // fail, but not as the target of a redirect.
    const std::pair<std::string, std::string> cases[] = {
        {address + "/absent", "404"},
        {address + "/cut", "3 bytes remaining"},
        {address + "/redirect?to=file:///etc/hostname", "\"file\" not supported"},
        {"ftp://127.0.0.1/file", "\"ftp\" not supported"},
        {"file:///absent", "absent"},
        {"file:///dev/zero", "too large"},
    };
    for (const auto& [url, reason] : cases) {
        const auto request = Fetch(url);
        EXPECT_THAT(request->error(), HasSubstr(reason));
        // For /cut one byte did arrive, and it must not be passed off as a body.
        EXPECT_EQ(request->body(), "") << url;
    }
    EXPECT_THAT(Fetch(address + "/slow", 0.05f)->error(), HasSubstr("timed out"));
}

}  // namespace
}  // namespace skarnwall
