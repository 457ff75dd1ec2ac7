// The HTTP client against a server of the test's own on 127.0.0.1: what arrives, and what a
// broken or hostile server is refused.
#include "platform/http/HttpClient.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/LocalHttpServer.hpp"

namespace plat::http {
namespace {

using hf::test::HttpReply;
using hf::test::LocalHttpServer;

// Waits for the worker; the bound only keeps a broken client from hanging the suite.
const Response& await(const std::shared_ptr<Fetch>& f) {
    // At most 3000 waits of 5 ms, about 15 seconds, far beyond the 400 ms that the requests below
    // are allowed.
    for (int k = 0; k < 3000 && !f->done(); ++k)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // An ASSERT would not compile here, since it returns without a value and this function returns
    // a reference.
    EXPECT_TRUE(f->done());
    return f->response();
}

TEST(HttpClient, FetchesWithinItsLimitsAndRefusesWhatBreaksThem) {
    LocalHttpServer server;
    server.route("/ok", {.body = "hello", .headers = "Content-Type: text/plain\r\n"});
    // 50 << 20 is 52428800 bytes, far over the cap of 2048. The next route sends as much without
    // stating a length, so there the cap has to act on the bytes that arrive.
    server.route("/big", {.streamBytes = 50u << 20});
    server.route("/big-unannounced", {.streamBytes = 50u << 20, .claimLength = false});
    server.route("/never", {.neverEnds = true});
    server.route("/gone", {.status = 404, .body = "no"});
    // A redirect must not lead out of HTTP, while the one to /ok below has to be followed to its
    // body.
    server.route("/to-file", {.status = 302, .headers = "Location: file:///etc/passwd\r\n"});
    server.route("/to-ok", {.status = 302, .headers = "Location: /ok\r\n"});
    struct Case {
        const char* path;
        bool ok;
        // Matched as a substring. "imeout" and "rotocol" leave out the first letter so that either
        // case of it matches, and the empty text matches whatever the reason is.
        const char* error;  // a part of the reason
    } cases[] = {
        {"/ok", true, ""},
        {"/to-ok", true, ""},
        {"/big", false, "larger than 2048 bytes"},
        {"/big-unannounced", false, "larger than 2048 bytes"},
        {"/never", false, "imeout"},
        {"/gone", false, "answered 404"},
        {"/to-file", false, "rotocol"},
    };
    // One client serves all the cases in turn, so a refused answer must not spoil the requests
    // after it.
    CurlHttpClient client;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Response& r = await(
            client.get({.url = server.base() + c.path, .maxBytes = 2048, .totalTimeoutMs = 400}));
        EXPECT_EQ(r.ok, c.ok) << r.error;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        // A failed fetch gives no body at all, neither the part received before the cap nor the
        // "no" sent with the 404.
        EXPECT_EQ(r.body, c.ok ? "hello" : "");
    }
}

TEST(HttpClient, NeverAsksForAnAddressThatIsNotHttpOrHttps) {
    LocalHttpServer server;
    CurlHttpClient client;
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "javascript:alert(1)", ""}) {
        SCOPED_TRACE(url);
        // There is no wait here: the fetch has to be done by the time get returns.
        auto f = client.get({.url = url});
        ASSERT_TRUE(f->done()) << "refused at once, without a worker";
        EXPECT_FALSE(f->response().ok);
    }
    EXPECT_EQ(server.requests(), 0);
}

TEST(HttpClient, ClosingTheClientCancelsWhatIsInFlight) {
    LocalHttpServer server;
    server.route("/never", {.neverEnds = true});
    std::shared_ptr<Fetch> f;
    {
        CurlHttpClient client;
        // The timeout of one minute is far longer than the test, so it cannot be what ends the
        // fetch.
        f = client.get({.url = server.base() + "/never", .totalTimeoutMs = 60'000});
        // Gives the worker time to reach the server, so that the close meets a request under way.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Checked without waiting, so the client's destructor must have finished the fetch before it
    // returned. The fetch itself outlives the client.
    ASSERT_TRUE(f->done());
    // Not the minute-long timeout's reason: the close itself ended it.
    EXPECT_EQ(f->response().error, "cancelled");
}

TEST(HttpClient, AWebAddressIsHttpOrHttpsWithAHostAndNothingElse) {
    // The scheme may be in capitals, and a port, query and fragment are allowed. A user name
    // before the host is refused, as are a space, a quote or a line break anywhere, even when the
    // rest is well formed.
    struct Case {
        const char* url;
        bool ok;
    } cases[] = {
        {"https://example.com/app", true},
        {"HTTP://example.com", true},
        {"http://127.0.0.1:8080/x?y=1#z", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"; rm -rf ~", false},
        {"https://example.com/a b", false},
        {"https://", false},
        {"https:///path", false},
        {"https://user@evil.example/", false},
        {"https://example.com/\"$(reboot)\"", false},
        {"https://example.com/\n", false},
        {"data:text/html,hi", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isWebAddress(c.url), c.ok) << c.url;
}

// The shipped placeholder hosts end in ".invalid": refused at once, never looked up.
TEST(HttpClient, AHostUnderInvalidIsRefusedWithoutALookup) {
    // Only the last label of the host counts, whatever its case and whether a port or a final dot
    // follows. "invalid.example.com" ends in another label, "notinvalid" is one different label,
    // and a path or query has no say.
    struct Case {
        const char* url;
        bool never;
    } cases[] = {
        {"https://promo.hingefight.invalid/512.png", true},
        {"http://PROMO.INVALID:8080/x", true},
        {"https://example.invalid./", true},
        {"https://invalid/", true},
        {"https://invalid.example.com/", false},
        {"https://example.com/invalid", false},
        {"https://example.com/?h=x.invalid", false},
        {"https://notinvalid/", false},
    };
    for (const Case& c : cases) EXPECT_EQ(neverAnswers(c.url), c.never) << c.url;
    CurlHttpClient client;
    // Ties the rule to the client: get itself must apply it and name the ending in its reason.
    auto f = client.get({.url = "https://promo.hingefight.invalid/123.txt"});
    ASSERT_TRUE(f->done()) << "refused on the spot";
    EXPECT_FALSE(f->response().ok);
    EXPECT_NE(f->response().error.find(".invalid"), std::string::npos);
}

}  // namespace
}  // namespace plat::http
