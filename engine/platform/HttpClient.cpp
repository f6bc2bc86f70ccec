/*
 * Runs HTTP GET requests without blocking, collecting each answer in memory or in a file that
 * replaces its target only on success. `start` stores a request under a new id and makes sure the
 * director calls `poll` each frame. `poll` lets libcurl move bytes, reports progress, gathers the
 * transfers that ended or stalled, and hands each to `finish`, which builds the response and calls
 * the user. libcurl's callbacks only record into the Request; user callbacks run from `poll`,
 * where they may start or cancel requests, so ids are looked up again before use.
 */
#include "engine/platform/HttpClient.h"

#include "engine/base/Crash.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/RealTimeWork.h"
#include "engine/platform/FileUtils.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <utility>

namespace engine {

// libcurl keeps raw pointers to this object and its error buffer, so it stays at one heap address
// while its owning pointer moves, and `release` must run before it is destroyed.
struct HttpClient::Request {
    RequestId id = 0;
    CURL* easy = nullptr;
    // True only while the handle is in the transfer set, which tells `release` whether to take it
    // out.
    bool added = false;
    std::string url;
    double timeoutSeconds = 0;
    DoneCallback onDone;
    ProgressCallback onProgress;
    std::string body;
    std::unique_ptr<AtomicFileWriter> file;
    // Non-empty when the request could not start; `finish` then reports this text and ignores the
    // curl code.
    std::string startError;
    bool bodyTooLarge = false;
    bool fileWriteFailed = false;
    // Files only.
    std::optional<std::int64_t> maxFileBytes;
    std::int64_t fileBytes = 0;
    bool fileTooLarge = false;
    std::int64_t downloaded = 0;
    std::int64_t total = 0;
    // When a byte last arrived (or the request started), and how long the link may stay still.
    std::chrono::steady_clock::time_point lastMoved;
    double stallSeconds = 0;
    bool stalled = false;
    // Nothing received and nothing announced is not worth a report.
    std::int64_t reportedDownloaded = 0;
    std::int64_t reportedTotal = 0;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

CURLM* asMulti(void* multi) {
    return static_cast<CURLM*>(multi);
}

// Headers count as movement too, so a server that has begun to answer is not taken for a stalled
// one. Returning another size than the one given would end the transfer.
std::size_t onHeader(char*, std::size_t size, std::size_t count, void* user) {
    static_cast<HttpClient::Request*>(user)->lastMoved = std::chrono::steady_clock::now();
    return size * count;
}

// Returning 0 for a non-empty block makes libcurl abort with a general write error, so the flag
// set just before is what keeps the real reason for `describeFailure`.
std::size_t onWrite(char* data, std::size_t size, std::size_t count, void* user) {
    auto* request = static_cast<HttpClient::Request*>(user);
    const std::size_t bytes = size * count;
    request->lastMoved = std::chrono::steady_clock::now();
    if (request->file) {
        // The bytes so far never exceed the limit, so the difference is not negative and the
        // unsigned comparison holds. With a limit of 10 and 8 received, a block of 3 is refused
        // because only 2 are left.
        if (request->maxFileBytes &&
            static_cast<std::uint64_t>(bytes) >
                static_cast<std::uint64_t>(*request->maxFileBytes - request->fileBytes)) {
            request->fileTooLarge = true;
            return 0;
        }
        request->fileBytes += static_cast<std::int64_t>(bytes);
        if (!request->file->write(std::string_view(data, bytes))) {
            request->fileWriteFailed = true;
            return 0;
        }
        return bytes;
    }
    // Tested before appending, so the body in memory never grows past the limit.
    if (request->body.size() + bytes > HttpClient::kMaxBodyBytes) {
        request->bodyTooLarge = true;
        return 0;
    }
    request->body.append(data, bytes);
    return bytes;
}

// Only records: user callbacks must not run inside libcurl, where they could not cancel their own request.
int onTransferInfo(void* user, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t, curl_off_t) {
    auto* request = static_cast<HttpClient::Request*>(user);
    request->downloaded = downloaded;
    request->total = downloadTotal;
    // Zero lets the transfer go on; another value would abort it.
    return 0;
}

// Queries may carry device ids and signatures; logs show where a request went, not what it said.
std::string withoutQuery(const std::string& url) {
    return url.substr(0, url.find_first_of("?#"));
}

// The request's own flags are tested before the curl code, because the code alone cannot tell a
// body that is too large from a disk that refused the bytes, and a stall is passed in as an
// ordinary time-out.
std::string describeFailure(const HttpClient::Request& request, CURLcode code) {
    if (request.bodyTooLarge) {
        return "answer larger than " + std::to_string(HttpClient::kMaxBodyBytes) + " bytes";
    }
    if (request.fileTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        return "answer larger than the expected " + std::to_string(request.maxFileBytes.value_or(0)) +
               " bytes";
    }
    if (request.fileWriteFailed) {
        return "cannot write " + request.file->targetPath();
    }
    if (request.stalled) {
        return fmt::format("timed out (nothing received for {} s)", request.stallSeconds);
    }
    std::string kind;
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            kind = "timed out";
            break;
        case CURLE_COULDNT_CONNECT: {
            // libcurl gives one code for connection failures; the system's error number tells a
            // refusal from the rest.
            long osErrno = 0;
            curl_easy_getinfo(request.easy, CURLINFO_OS_ERRNO, &osErrno);
            kind = osErrno == ECONNREFUSED ? "connection refused" : "cannot connect";
            break;
        }
        case CURLE_COULDNT_RESOLVE_HOST:
            kind = "host not found";
            break;
        default:
            kind = curl_easy_strerror(code);
            break;
    }
    // libcurl's own detail goes in brackets after the short reason, when it left one.
    if (request.errorBuffer[0] != '\0') {
        kind += std::string(" (") + request.errorBuffer + ")";
    }
    return kind;
}

}  // namespace

HttpClient& HttpClient::get() {
    // Never destroyed: the director's poller may still name it while the process exits.
    static HttpClient* instance = new HttpClient();
    return *instance;
}

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // The server that answers a transfer runs elsewhere, a thread of this process in the road tests.
    addRealTimeWork([this] { return !requests_.empty(); });
    multi_ = curl_multi_init();
    if (!multi_) {
        log::error("HTTP: cannot create the transfer set; every request will fail");
    }
}

// Handles must leave the transfer set before the set itself is cleaned up, hence the cancelling
// first.
HttpClient::~HttpClient() {
    cancelAll();
    if (multi_) {
        curl_multi_cleanup(asMulti(multi_));
    }
}

HttpClient::RequestId HttpClient::get(const std::string& url, double timeoutSeconds, DoneCallback onDone,
                                      ProgressCallback onProgress) {
    auto request = std::make_unique<Request>();
    request->url = url;
    request->onDone = std::move(onDone);
    request->onProgress = std::move(onProgress);
    request->timeoutSeconds = timeoutSeconds;
    return start(std::move(request));
}

HttpClient::RequestId HttpClient::getToFile(const std::string& url, const std::string& fullPath,
                                            double timeoutSeconds, DoneCallback onDone,
                                            ProgressCallback onProgress,
                                            std::optional<std::int64_t> maxBytes) {
    auto request = std::make_unique<Request>();
    request->url = url;
    request->onDone = std::move(onDone);
    request->onProgress = std::move(onProgress);
    request->timeoutSeconds = timeoutSeconds;
    if (maxBytes) {
        // A negative limit becomes 0, which allows only an empty answer and keeps the
        // remaining-bytes sum in `onWrite` from going below zero.
        request->maxFileBytes = std::max<std::int64_t>(0, *maxBytes);
    }
    request->file = std::make_unique<AtomicFileWriter>(fullPath);
    // The file is opened before the request is sent, so a target that cannot be written costs no
    // transfer.
    if (!request->file->open()) {
        request->startError = "cannot write " + fullPath;
        request->fileWriteFailed = true;
    }
    return start(std::move(request));
}

// A request that failed to start still gets an id and is stored; its callback comes from the next
// `poll`, never from inside this call, so the caller has the id first.
HttpClient::RequestId HttpClient::start(std::unique_ptr<Request> request) {
    const RequestId id = nextId_++;
    request->id = id;
    if (request->startError.empty()) {
        configure(*request);
    }
    if (!request->startError.empty()) {
        failedAtStart_.push_back(id);
    }
    requests_.emplace(id, std::move(request));
    ensurePoller();
    return id;
}

void HttpClient::configure(Request& request) {
    if (!multi_) {
        request.startError = "HTTP is not available";
        return;
    }
    request.easy = curl_easy_init();
    if (!request.easy) {
        request.startError = "cannot create the request";
        return;
    }
    // A day bounds a time-out that would otherwise overflow the conversion to milliseconds.
    const double seconds =
        request.timeoutSeconds > 0 ? std::min(request.timeoutSeconds, 86400.0) : kDefaultTimeoutSeconds;
    // 2.5 s gives 2500 ms. At least 1 ms is kept because a tiny value would round to 0, which
    // libcurl takes as "use the default".
    const long timeoutMillis = std::max(1L, std::lround(seconds * 1000.0));
    // The overall bound is never shorter than the stall time, or a long time-out given by the
    // caller would be cut off early.
    const long wholeMillis = std::max(timeoutMillis, std::lround(kMaxTransferSeconds * 1000.0));
    request.stallSeconds = seconds;
    request.lastMoved = std::chrono::steady_clock::now();
    CURL* easy = request.easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    // Lets `poll` get from a finished handle back to its request.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &request);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request.errorBuffer);
    // Keeps libcurl from using signals for its time-outs, which would act on the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // The time-out is for a link that stops moving: connecting, or no byte for that long (`poll` ends
    // such a transfer). A slow link that keeps moving (a 2 MB file at 100 KB/s) is let finish, within the
    // overall bound.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMillis);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, wholeMillis);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &request);
    // Addresses come from configuration and from the network: nothing but HTTP may be fetched.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &onWrite);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request);
    // Progress is off by default in libcurl; without this `onTransferInfo` would not be called.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &onTransferInfo);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &request);
    // Refused before the body when the answer announces a larger length; onWrite counts the rest. (To
    // libcurl 0 is no limit, so an expected empty body is left to onWrite.)
    if (request.maxFileBytes && *request.maxFileBytes > 0) {
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(*request.maxFileBytes));
    }
    // On failure the handle exists but is not in the set; `added` stays false and `release` only
    // cleans it up.
    if (curl_multi_add_handle(asMulti(multi_), easy) != CURLM_OK) {
        request.startError = "cannot start the request";
        return;
    }
    request.added = true;
}

// The poller's lambda owns the token and this object only watches it. When the director drops its
// pollers the token expires, and the next request registers a new one; until then a second
// registration is avoided.
void HttpClient::ensurePoller() {
    if (!pollerToken_.expired()) {
        return;
    }
    auto token = std::make_shared<int>(0);
    pollerToken_ = token;
    Director::get().addFramePoller([token] { HttpClient::get().poll(); });
}

// The handle must leave the set before it is cleaned up. Clearing the pointer makes a second call
// do nothing.
void HttpClient::release(Request& request) {
    if (request.easy) {
        if (request.added) {
            curl_multi_remove_handle(asMulti(multi_), request.easy);
        }
        curl_easy_cleanup(request.easy);
        request.easy = nullptr;
        request.added = false;
    }
}

// The done callback is not called. Destroying the request also destroys its file writer, which
// removes the temporary file; false means the id is unknown or already finished.
bool HttpClient::cancel(RequestId id) {
    const auto found = requests_.find(id);
    if (found == requests_.end()) {
        return false;
    }
    std::unique_ptr<Request> request = std::move(found->second);
    requests_.erase(found);
    std::erase(failedAtStart_, id);
    release(*request);
    return true;
}

void HttpClient::cancelAll() {
    // Each cancel erases from the map, so the loop starts again from the beginning rather than
    // keep an iterator.
    while (!requests_.empty()) {
        cancel(requests_.begin()->first);
    }
}

void HttpClient::poll() {
    // A callback that leads back into `poll` returns here, so the lists below are not worked
    // through twice at once.
    if (polling_) {
        return;
    }
    polling_ = true;
    finishFailedAtStart();
    if (!requests_.empty() && multi_) {
        int running = 0;
        const CURLMcode performed = curl_multi_perform(asMulti(multi_), &running);
        if (performed != CURLM_OK) {
            log::error("HTTP: transfers stalled: {}", curl_multi_strerror(performed));
        }
        deliverProgress();
        // Results are copied out as ids before a callback runs: finishing or cancelling a request
        // frees its handle, and libcurl's messages do not outlive that.
        std::vector<std::pair<RequestId, int>> finished;
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(asMulti(multi_), &left)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            Request* request = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
            if (request) {
                finished.emplace_back(request->id, static_cast<int>(message->data.result));
            }
        }
        // Measured after the transfers have moved, so bytes that waited during a long frame count
        // as received before a stall is judged.
        const auto now = std::chrono::steady_clock::now();
        for (const auto& entry : requests_) {
            Request& request = *entry.second;
            const RequestId id = entry.first;
            if (request.added &&
                std::chrono::duration<double>(now - request.lastMoved).count() > request.stallSeconds &&
                std::none_of(finished.begin(), finished.end(),
                             [id](const auto& done) { return done.first == id; })) {
                request.stalled = true;
                finished.emplace_back(id, static_cast<int>(CURLE_OPERATION_TIMEDOUT));
            }
        }
        for (const auto& [id, code] : finished) {
            finish(id, code);
        }
    }
    polling_ = false;
}

void HttpClient::deliverProgress() {
    // Ids are noted first because callbacks may change the map, which must not happen while it is
    // being walked.
    std::vector<RequestId> changed;
    for (const auto& [id, request] : requests_) {
        if (request->onProgress && (request->downloaded != request->reportedDownloaded ||
                                    request->total != request->reportedTotal)) {
            changed.push_back(id);
        }
    }
    // A progress callback may cancel or start requests, so each one is looked up again.
    for (const RequestId id : changed) {
        const auto found = requests_.find(id);
        if (found == requests_.end()) {
            continue;
        }
        Request& request = *found->second;
        // Marked as reported before the call, so unchanged numbers are not reported again next
        // frame.
        request.reportedDownloaded = request.downloaded;
        request.reportedTotal = request.total;
        // A copy, because the callback may cancel its own request and so destroy the stored
        // function while it runs.
        const ProgressCallback callback = request.onProgress;
        const std::int64_t downloaded = request.downloaded;
        const std::int64_t total = request.total;
        guardedCall("http progress", [&] { callback(downloaded, total); });
    }
}

// Taking the request out of the map first means its callback already sees it as gone: `cancel` on
// this id returns false, and new requests can be added freely. An id cancelled by an earlier
// callback is simply skipped.
void HttpClient::finish(RequestId id, int curlCode) {
    const auto found = requests_.find(id);
    if (found == requests_.end()) {
        return;
    }
    std::unique_ptr<Request> request = std::move(found->second);
    requests_.erase(found);

    HttpResponse response;
    const auto code = static_cast<CURLcode>(curlCode);
    // The status must be read before `release` frees the handle.
    if (request->easy) {
        curl_easy_getinfo(request->easy, CURLINFO_RESPONSE_CODE, &response.status);
    }
    if (!request->startError.empty()) {
        response.error = request->startError;
        response.fileNotWritten = request->fileWriteFailed;
    } else if (code != CURLE_OK) {
        response.error = describeFailure(*request, code);
        response.fileNotWritten = request->fileWriteFailed;
        response.tooLarge = request->bodyTooLarge || request->fileTooLarge || code == CURLE_FILESIZE_EXCEEDED;
        // Tells an answer that broke off before its announced length from other failures.
        response.cut = code == CURLE_PARTIAL_FILE;
    } else if (request->file) {
        // An error page must not replace the target, so a file is committed only for a status from
        // 200 to 299.
        if (response.status < 200 || response.status > 299) {
            response.error = "HTTP status " + std::to_string(response.status) + ", file not written";
        } else if (request->file->commit()) {
            response.ok = true;
        } else {
            response.error = "cannot write " + request->file->targetPath();
            response.fileNotWritten = true;
        }
    } else {
        // For answers kept in memory `ok` means that the transfer completed, whatever the status:
        // a 404 arrives here with its body, and the caller has to look at the status.
        response.ok = true;
        response.body = std::move(request->body);
    }
    // Handle and temporary file are given up before the callback runs, so it finds the file work
    // finished and may request the same target again. After a successful commit the `abort` has
    // nothing left to do.
    release(*request);
    if (request->file) {
        request->file->abort();
    }
    if (!response.ok) {
        log::error("HTTP GET {} failed: {}", withoutQuery(request->url), response.error);
    }
    if (request->onDone) {
        guardedCall("http", [&] { request->onDone(response); });
    }
}

void HttpClient::finishFailedAtStart() {
    // The list is emptied before callbacks run, so a request that fails to start from within one
    // waits for the next `poll` instead of growing the list being walked.
    const std::vector<RequestId> failed = std::exchange(failedAtStart_, {});
    for (const RequestId id : failed) {
        // The code is only a filler here, since `finish` looks at the start error first.
        finish(id, CURLE_OK);
    }
}

}  // namespace engine
