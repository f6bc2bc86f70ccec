#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct HttpResponse {
    // The transfer finished with an HTTP answer, whatever its status. For a download to a file it also
    // means the file was written, which needs a 2xx status.
    bool ok = false;
    long status = 0;
    std::string body;
    // Why the transfer failed ("timed out", "connection refused", ...); empty when ok.
    std::string error;
    // The download's own file could not be written (a full disk, say): the server is not to blame.
    bool fileNotWritten = false;
    // The server answered, but with more than the limit (kMaxBodyBytes, or a download's maxBytes) ...
    bool tooLarge = false;
    // ... or with less than the length it announced (the answer was cut).
    bool cut = false;
};

// HTTP GET over libcurl's multi interface, without blocking: transfers advance in `poll()`, which the
// director calls once per frame, and every callback runs from there on the frame thread inside the crash
// boundary. Callbacks never run from inside `get` or `getToFile`, not even for a request that failed at
// once. A cancelled request calls nothing more.
class HttpClient {
  public:
    using RequestId = std::uint64_t;
    using DoneCallback = std::function<void(const HttpResponse&)>;
    // Bytes received so far and the announced total (0 while it is unknown).
    using ProgressCallback = std::function<void(std::int64_t downloaded, std::int64_t total)>;

    // The time-out ends a transfer that cannot connect within it, or that then receives nothing for that
    // long; a non-positive one means 10 s. A transfer that keeps moving, however slowly, may take up to
    // kMaxTransferSeconds (or the time-out, if longer): the bound on a server that trickles for ever.
    static constexpr double kDefaultTimeoutSeconds = 10.0;
    static constexpr double kMaxTransferSeconds = 30.0 * 60.0;
    // An answer body kept in memory stops the transfer past this size.
    static constexpr std::size_t kMaxBodyBytes = 64u * 1024u * 1024u;

    static HttpClient& get();

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    RequestId get(const std::string& url, double timeoutSeconds, DoneCallback onDone,
                  ProgressCallback onProgress = nullptr);
    // Streams the body into a temporary file beside `fullPath` and renames it there only when the whole
    // answer arrived with a 2xx status; otherwise the file at `fullPath` is left as it was. With `maxBytes`
    // the transfer stops and fails as soon as the body (or its announced length) passes it.
    RequestId getToFile(const std::string& url, const std::string& fullPath, double timeoutSeconds,
                        DoneCallback onDone, ProgressCallback onProgress = nullptr,
                        std::optional<std::int64_t> maxBytes = std::nullopt);

    bool cancel(RequestId id);
    void cancelAll();
    std::size_t pendingCount() const { return requests_.size(); }

    // Advances the transfers and runs the callbacks of what progressed or finished.
    void poll();

    // One transfer in flight; only the implementation sees inside.
    struct Request;

  private:
    HttpClient();
    ~HttpClient();
    RequestId start(std::unique_ptr<Request> request);
    void configure(Request& request);
    void release(Request& request);
    void ensurePoller();
    void deliverProgress();
    void finish(RequestId id, int curlCode);
    void finishFailedAtStart();

    void* multi_ = nullptr;
    std::map<RequestId, std::unique_ptr<Request>> requests_;
    std::vector<RequestId> failedAtStart_;
    RequestId nextId_ = 1;
    bool polling_ = false;
    // Alive while the director holds our poller; the director drops its pollers on reset.
    std::weak_ptr<void> pollerToken_;
};

}  // namespace engine
