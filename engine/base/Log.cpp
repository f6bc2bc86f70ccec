#include "engine/base/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>

namespace engine::log {
namespace {

std::atomic<int> g_debugLevel{2};

std::mutex& capturesMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<LogCapture*>& captures() {
    static std::vector<LogCapture*> list;
    return list;
}

spdlog::logger& logger() {
    static std::shared_ptr<spdlog::logger> instance = [] {
        auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        auto made = std::make_shared<spdlog::logger>("client", sink);
        made->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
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

}  // namespace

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
    t_framed = true;
}

void setDebugLevel(int level) {
    g_debugLevel = std::clamp(level, 0, 2);
}
int debugLevel() {
    return g_debugLevel.load();
}

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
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

void write(Level level, std::string_view text) {
    {
        std::lock_guard lock(capturesMutex());
        for (LogCapture* capture : captures()) {
            capture->record(level, text);
        }
    }
    if (!enabled(level)) {
        return;
    }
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

void attachCapture(LogCapture* capture) {
    std::lock_guard lock(capturesMutex());
    captures().push_back(capture);
}

void detachCapture(LogCapture* capture) {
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
