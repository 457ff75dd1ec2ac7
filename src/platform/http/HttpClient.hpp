#pragma once
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace plat::http {

// One GET. The limits are the caller's: a response that breaks one fails instead of growing.
struct Request {
    std::string url;
    size_t maxBytes = 2 * 1024 * 1024;
    long connectTimeoutMs = 5'000;
    long totalTimeoutMs = 15'000;
};

struct Response {
    bool ok = false;  // status 200 and the whole body within the limits
    long status = 0;  // the last HTTP status seen; 0 when none arrived
    std::string body;
    std::string contentType;
    std::string error;  // why not ok, in words for the log
};

// A request in flight. The worker fills the response and then raises `done`; the main thread
// polls `done()` once a frame and reads the response only after it, so nothing of the request
// ever runs inside the game's frame but that look.
class Fetch {
  public:
    bool done() const { return done_.load(std::memory_order_acquire); }
    const Response& response() const { return response_; }
    // Asks the worker to give up soon; it still finishes with done() and an error.
    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    bool cancelled() const { return cancelled_.load(std::memory_order_relaxed); }

    // For implementations: the result, published once.
    void finish(Response response);

  private:
    std::atomic<bool> done_{false};
    std::atomic<bool> cancelled_{false};
    Response response_;
};

class HttpClient {
  public:
    virtual ~HttpClient() = default;
    virtual std::shared_ptr<Fetch> get(Request request) = 0;
};

// libcurl, one worker thread a request. Only http and https are spoken, also after a redirect
// (at most three); no content encoding is asked for, so the size cap counts the bytes as sent.
// Destroying the client cancels what is in flight and waits for the workers.
class CurlHttpClient final : public HttpClient {
  public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    std::shared_ptr<Fetch> get(Request request) override;

  private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<Fetch> fetch;
    };
    void reapFinished();
    std::mutex mutex_;
    std::vector<Worker> workers_;
};

// Whether `url` is an absolute http or https address with a host and nothing a browser or a
// shell could read as something else: no spaces, no control characters, no quotes.
bool isWebAddress(std::string_view url);
// Whether the address's host lies under the top-level domain "invalid", which is reserved never
// to exist (RFC 6761): a placeholder address that no fetch can reach, so none is tried.
bool neverAnswers(std::string_view url);

// The client the game asks. Until one is installed (or after installing null) it is libcurl.
void setHttpClient(std::shared_ptr<HttpClient> client);
HttpClient& httpClient();

}  // namespace plat::http
