/*
 * Takes log lines to standard error or to a rotated file. A line from the header's templates first
 * meets the repeat table, which either counts it or lets it through to write. There it goes to the
 * attached captures, then past the level filter and the per-second budget, and at last to the
 * spdlog logger. The repeat table, the capture list and the budget each have their own mutex,
 * while whether frames are running is kept per thread. Counts held in the repeat table come out
 * only when endFrame or flushRepeated is called.
 */
#include "engine/base/Log.h"
#include "engine/base/LogBudget.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

namespace engine::log {
namespace {

std::atomic<int> g_debugLevel{2};

// This and the other function-local statics are built on first use, so a log call made during
// another file's static initialisation finds them ready.
std::mutex& capturesMutex() {
    static std::mutex mutex;
    return mutex;
}

// The pointers are raw and not owned: a capture has to be detached before it dies, which its
// destructor does.
std::vector<LogCapture*>& captures() {
    static std::vector<LogCapture*> list;
    return list;
}

spdlog::logger& logger() {
    static std::shared_ptr<spdlog::logger> instance = [] {
        auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        auto made = std::make_shared<spdlog::logger>("client", sink);
        made->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        // spdlog's own level filter is fully open, so that enabled() alone decides by level.
        made->set_level(spdlog::level::trace);
        return made;
    }();
    return *instance;
}

bool enabled(Level level) {
    const int configured = g_debugLevel.load();
    switch (level) {
        case Level::Error:
            return true;
        case Level::Info:
            return configured >= 1;
        case Level::Debug:
            return configured >= 2;
    }
    return true;
}

// What the table keeps for one kind of line. `written` starts at 1 because an entry is made
// together with its first written line; `more` counts the lines held back since.
struct Repeat {
    Level level = Level::Error;
    std::string firstLine;
    std::size_t more = 0;
    std::size_t written = 1;
};

std::mutex& repeatsMutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<std::string, Repeat, std::less<>>& repeats() {
    static std::map<std::string, Repeat, std::less<>> table;
    return table;
}

// Whether this thread runs frames (it has ended one since the frames last stopped).
thread_local bool t_framed = false;

// A log file of at most maxBytes, which then becomes "<path>.1" (the older one goes) and is begun anew.
class RotatedFile final : public spdlog::sinks::base_sink<std::mutex> {
  public:
    RotatedFile(std::string path, std::size_t maxBytes) : path_(std::move(path)), maxBytes_(maxBytes) {
        if (!moveAside()) {
            throw spdlog::spdlog_ex("cannot open " + path_);
        }
    }
    ~RotatedFile() override {
        if (file_ != nullptr) {
            std::fclose(file_);
        }
    }
    RotatedFile(const RotatedFile&) = delete;
    RotatedFile& operator=(const RotatedFile&) = delete;

  protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        spdlog::memory_buf_t line;
        formatter_->format(msg, line);
        // Only a file that already holds something is moved aside, so a line longer than maxBytes
        // still goes whole into an empty one. With maxBytes 100 and 80 bytes written, a line of 30
        // starts a new file.
        if (written_ > 0 && written_ + line.size() > maxBytes_) {
            moveAside();
        }
        // A full disk loses lines, not the server.
        if (file_ != nullptr && std::fwrite(line.data(), 1, line.size(), file_) == line.size()) {
            written_ += line.size();
        }
    }
    void flush_() override {
        if (file_ != nullptr) {
            std::fflush(file_);
        }
    }

  private:
    bool moveAside() {
        if (file_ != nullptr) {
            std::fclose(file_);
        }
        std::error_code ignored;
        // On failure, as for a missing file, file_size returns a huge value, so the error is
        // checked as well. An empty file is not moved, which keeps it from replacing an older log
        // that has content.
        if (std::filesystem::file_size(path_, ignored) > 0 && !ignored) {
            std::filesystem::rename(path_, path_ + ".1", ignored);
        }
        file_ = std::fopen(path_.c_str(), "w");
        written_ = 0;
        return file_ != nullptr;
    }

    std::string path_;
    std::size_t maxBytes_;
    std::FILE* file_ = nullptr;
    std::size_t written_ = 0;
};

struct LineBudget {
    std::mutex mutex;
    std::size_t perSecond = 0;
    std::chrono::steady_clock::time_point since;
    std::size_t written = 0;
    std::size_t leftOut = 0;
};
LineBudget& lineBudget() {
    static LineBudget budget;
    return budget;
}

// The text is passed as an argument and not as the format, so braces in it are printed as they
// are.
void toLogger(Level level, std::string_view text) {
    switch (level) {
        case Level::Debug:
            logger().debug("{}", text);
            break;
        case Level::Info:
            logger().info("{}", text);
            break;
        case Level::Error:
            logger().error("{}", text);
            break;
    }
}

// The count of a second that is over, when lines were left out of it; a new second then begins.
std::optional<std::string> closeSecond(LineBudget& budget, std::chrono::steady_clock::time_point now) {
    // The caller holds budget.mutex. While the second still runs nothing is reset, so the counts
    // go on growing.
    if (now - budget.since < std::chrono::seconds(1)) {
        return std::nullopt;
    }
    std::optional<std::string> count;
    if (budget.leftOut > 0) {
        count = fmt::format("log: {} lines left out in {:.1f} s (at most {} a second are written)",
                            budget.leftOut, std::chrono::duration<double>(now - budget.since).count(),
                            budget.perSecond);
    }
    // The new second starts at this moment, not at a fixed tick: after a quiet spell the count
    // covers the whole span since the last start, which is why its length is printed.
    budget.since = now;
    budget.written = 0;
    budget.leftOut = 0;
    return count;
}

// Whether a line may be written now; the count of the second before, when one is due.
bool withinBudget(std::optional<std::string>& count) {
    LineBudget& budget = lineBudget();
    std::lock_guard lock(budget.mutex);
    if (budget.perSecond == 0) {
        return true;
    }
    // A count comes back only when `written` has just been reset to 0, and perSecond is at least 1
    // here, so the present line is then accepted and write does not lose the count. With perSecond
    // 100 and 130 lines in a second, 30 are left out, and the first line after that second brings
    // the count.
    count = closeSecond(budget, std::chrono::steady_clock::now());
    if (budget.written < budget.perSecond) {
        ++budget.written;
        return true;
    }
    ++budget.leftOut;
    return false;
}

}  // namespace

// True means the line is counted and the caller can skip formatting it; false means the caller
// should format it and pass it to writeRepeated.
bool repeatCounted(std::string_view kind) {
    std::lock_guard lock(repeatsMutex());
    const auto found = repeats().find(kind);
    if (found == repeats().end()) {
        return false;
    }
    ++found->second.more;
    return true;
}

void writeRepeated(std::string_view kind, std::string text) {
    {
        std::lock_guard lock(repeatsMutex());
        // emplace leaves an existing entry alone, so firstLine stays the first text of its kind.
        repeats().emplace(std::string(kind), Repeat{Level::Error, text, 0});
    }
    write(Level::Error, text);
}

bool formatCounted(std::string_view format) {
    if (!t_framed) {
        return false;
    }
    std::lock_guard lock(repeatsMutex());
    const auto found = repeats().find(format);
    if (found == repeats().end()) {
        return false;
    }
    // For ten lines of one format in a frame, the first makes the entry with `written` 1, the next
    // three raise it to 4, and the other six go to `more`, which ends as "(6 more like it)".
    if (found->second.written < kWrittenInFull) {
        ++found->second.written;
        return false;
    }
    ++found->second.more;
    return true;
}

void writeFormatted(Level level, std::string_view format, std::string text) {
    if (t_framed) {
        std::lock_guard lock(repeatsMutex());
        repeats().emplace(std::string(format), Repeat{level, text, 0});
    }
    write(level, text);
}

void flushRepeated() {
    t_framed = false;
    std::map<std::string, Repeat, std::less<>> done;
    {
        std::lock_guard lock(repeatsMutex());
        // The table is taken whole under the lock and written after it is released, so output does
        // not hold up other threads. The counts go straight to write, so they are not collapsed
        // themselves.
        done.swap(repeats());
    }
    for (const auto& [kind, repeat] : done) {
        if (repeat.more > 0) {
            write(repeat.level, fmt::format("{} ({} more like it)", repeat.firstLine, repeat.more));
        }
    }
}

void endFrame() {
    flushRepeated();
    // Has to come after flushRepeated, which clears the flag.
    t_framed = true;
}

void setDebugLevel(int level) {
    // Values outside the range are pulled to its ends: -1 becomes 0 and 7 becomes 2.
    g_debugLevel = std::clamp(level, 0, 2);
}
int debugLevel() {
    return g_debugLevel.load();
}

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass the `< 0x20`
        // test; as unsigned they are kept.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (byte < 0x20 || byte == 0x7f) {
                    out += fmt::format("\\x{:02x}", byte);
                } else {
                    out += c;
                }
        }
    }
    return out;
}

void setLineBudget(std::size_t perSecond) {
    LineBudget& budget = lineBudget();
    std::lock_guard lock(budget.mutex);
    budget.perSecond = perSecond;
    budget.since = std::chrono::steady_clock::now();
    budget.written = 0;
    budget.leftOut = 0;
}

void flushLineBudget() {
    std::optional<std::string> count;
    {
        LineBudget& budget = lineBudget();
        std::lock_guard lock(budget.mutex);
        if (budget.perSecond == 0) {
            return;
        }
        count = closeSecond(budget, std::chrono::steady_clock::now());
    }
    if (count) {
        // Written after the budget's lock is released, and through toLogger rather than write, so
        // the count is neither charged to the budget nor recorded by captures.
        toLogger(Level::Error, *count);
    }
}

bool logToFile(const std::string& path, std::size_t maxBytes) {
    try {
        // A sink that cannot open its file throws here, before the logger is touched, so the
        // earlier output stays in use.
        auto sink = std::make_shared<RotatedFile>(path, std::max<std::size_t>(maxBytes, 1));
        spdlog::logger& into = logger();
        into.sinks().assign(1, sink);
        // Set after the sink is in place, because set_pattern gives its formatter to the sinks
        // attached at that time. The colour marks are left out for the file.
        into.set_pattern("[%H:%M:%S.%e] [%l] %v");
        // Each line is in the file as it is written, for whoever follows the log.
        into.flush_on(spdlog::level::trace);
        return true;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "log: cannot write %s: %s\n", path.c_str(), error.what());
        return false;
    }
}

void write(Level level, std::string_view text) {
    {
        // Captures come before the level filter and the budget, so they also see lines that are
        // not output. record runs under this non-recursive mutex, so it must not log.
        std::lock_guard lock(capturesMutex());
        for (LogCapture* capture : captures()) {
            capture->record(level, text);
        }
    }
    if (!enabled(level)) {
        return;
    }
    std::optional<std::string> count;
    if (!withinBudget(count)) {
        return;
    }
    if (count) {
        toLogger(Level::Error, *count);
    }
    toLogger(level, text);
}

void attachCapture(LogCapture* capture) {
    std::lock_guard lock(capturesMutex());
    captures().push_back(capture);
}

void detachCapture(LogCapture* capture) {
    // Waits for a write that is inside record, so once this returns no thread is still using the
    // capture.
    std::lock_guard lock(capturesMutex());
    auto& list = captures();
    list.erase(std::remove(list.begin(), list.end(), capture), list.end());
}

}  // namespace engine::log

namespace engine {

LogCapture::LogCapture() {
    log::attachCapture(this);
}
LogCapture::~LogCapture() {
    log::detachCapture(this);
}

std::vector<LogCapture::Line> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::contains(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& line) { return line.text.find(fragment) != std::string::npos; });
}

bool LogCapture::containsError(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& line) {
        return line.level == log::Level::Error && line.text.find(fragment) != std::string::npos;
    });
}

void LogCapture::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

void LogCapture::record(log::Level level, std::string_view text) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, std::string(text)});
}

}  // namespace engine
