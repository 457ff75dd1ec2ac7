/*
 * Fetches web addresses with libcurl, one worker thread for each accepted request. get() returns a
 * Fetch without waiting for the transfer; the worker runs perform() and publishes the response
 * through finish(). A refused address comes back as a Fetch that is already finished, so callers
 * can treat it like a failed transfer. The mutex guards the worker list, which get() trims and the
 * destructor empties.
 */
#include "platform/http/HttpClient.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

#include "platform/Services.hpp"

namespace plat::http {
namespace {

// Holds references only, which is enough because curl_easy_perform blocks until the transfer is
// over.
struct Transfer {
    const Request& request;
    const Fetch& fetch;
    std::string body;
    bool tooLarge = false;
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // Counted here as well because a server need not announce a length. The cap is inclusive: with
    // maxBytes 100 and 60 held, a chunk of 40 is taken and one of 41 ends the transfer.
    if (t->body.size() + n > t->request.maxBytes) {
        t->tooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    t->body.append(data, n);
    return n;
}

// A non-zero result makes curl abort. curl also calls this while no data arrives, so a silent
// server does not block cancelling.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->fetch.cancelled() ? 1 : 0;
}

void initCurlOnce() {
    // The constructor runs this before its client can start a worker, so no transfer begins
    // without the global setup.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

Response perform(const Request& request, const Fetch& fetch) {
    Response out;
    CURL* curl = curl_easy_init();
    if (!curl) {
        out.error = "the HTTP library could not start a transfer";
        return out;
    }
    Transfer t{request, fetch};
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, request.totalTimeoutMs);
    // Worker threads: timeouts must not be signals.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(request.maxBytes));
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Hingefight");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    // Progress calls are off by default, and without them cancelling would not reach curl.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &out.status);
    // The type string belongs to the handle, so it is copied before the cleanup.
    if (char* type = nullptr;
        curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type)
        out.contentType = type;
    curl_easy_cleanup(curl);
    const std::string limit = std::to_string(request.maxBytes) + " bytes";
    // tooLarge is tested first, because a stop from onBody arrives in code as a plain write error.
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        out.error = "the response is larger than " + limit;
    else if (code == CURLE_ABORTED_BY_CALLBACK)
        out.error = "cancelled";
    else if (code != CURLE_OK)
        out.error = curl_easy_strerror(code);
    else if (out.status != 200)
        out.error = "the server answered " + std::to_string(out.status);
    out.ok = out.error.empty();
    // The body is handed over only on success; a 404 keeps its status and content type but not its
    // page.
    if (out.ok) out.body = std::move(t.body);
    return out;
}

}  // namespace

void Fetch::finish(Response response) {
    response_ = std::move(response);
    // The flag is set after the response is stored, so a thread that sees it with an acquire load
    // also sees the whole response.
    done_.store(true, std::memory_order_release);
}

CurlHttpClient::CurlHttpClient() {
    initCurlOnce();
}

CurlHttpClient::~CurlHttpClient() {
    std::vector<Worker> workers;
    {
        std::lock_guard lock(mutex_);
        workers.swap(workers_);
    }
    // All are cancelled before the first join, so the waits overlap instead of adding up.
    for (Worker& w : workers) w.fetch->cancel();
    for (Worker& w : workers) w.thread.join();
}

// Call with mutex_ held. Finished threads are joined before they are erased, since destroying a
// joinable std::thread ends the program. The wait is short because finish() is the last thing a
// worker does.
void CurlHttpClient::reapFinished() {
    auto finished = std::stable_partition(workers_.begin(), workers_.end(),
                                          [](const Worker& w) { return !w.fetch->done(); });
    for (auto it = finished; it != workers_.end(); ++it) it->thread.join();
    workers_.erase(finished, workers_.end());
}

std::shared_ptr<Fetch> CurlHttpClient::get(Request request) {
    auto fetch = std::make_shared<Fetch>();
    std::lock_guard lock(mutex_);
    reapFinished();
    if (!isWebAddress(request.url)) {
        fetch->finish({.error = "not an http or https address"});
        return fetch;
    }
    if (neverAnswers(request.url)) {
        fetch->finish({.error = "its host is under .invalid, which never exists"});
        return fetch;
    }
    // The worker owns the request and a share of the fetch, so the caller may drop its pointer
    // early.
    std::thread worker(
        [fetch, request = std::move(request)] { fetch->finish(perform(request, *fetch)); });
    workers_.push_back({std::move(worker), fetch});
    return fetch;
}

bool isWebAddress(std::string_view url) {
    std::string lower(url.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    // start is the length of the scheme, or 0 when neither fits; eight lower-cased characters are
    // enough for the longer one.
    size_t start = lower.starts_with("https://") ? 8 : lower.starts_with("http://") ? 7 : 0;
    if (start == 0 || url.size() > 2048) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c >= 0x7F || c == '"' || c == '\'' || c == '`' || c == '\\' || c == '<' ||
            c == '>')
            return false;
    // A host: something before the path, the query or the fragment, and no user part, which
    // could make "https://trusted@elsewhere" read as trusted.
    std::string_view rest = url.substr(start);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    return !authority.empty() && authority.find('@') == std::string_view::npos &&
           authority.front() != ':';
}

bool neverAnswers(std::string_view url) {
    size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return false;
    std::string_view rest = url.substr(scheme + 3);
    std::string host(rest.substr(0, rest.find_first_of("/?#:")));
    std::transform(host.begin(), host.end(), host.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (host.ends_with('.')) host.pop_back();  // the root's dot: "example.invalid."
    return host == "invalid" || host.ends_with(".invalid");
}

void setHttpClient(std::shared_ptr<HttpClient> client) {
    services().http.install(std::move(client));
}

HttpClient& httpClient() {
    return services().http.orDefault<CurlHttpClient>();
}

}  // namespace plat::http
