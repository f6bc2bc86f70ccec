#pragma once

#include <fmt/format.h>

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class LogCapture;
}

namespace engine::log {

enum class Level { Debug, Info, Error };

// Debug level as the configuration gives it: 0 errors only, 1 adds info, 2 adds debug.
void setDebugLevel(int level);
int debugLevel();

void write(Level level, std::string_view text);

void attachCapture(LogCapture* capture);
void detachCapture(LogCapture* capture);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// For an error that server data can repeat without bound (one line per row of a list of any length). The
// first error of a kind is written; the rest until the frame ends are counted, not formatted, and
// flushRepeated (the Director calls it as each frame ends) writes one line with their number.
bool repeatCounted(std::string_view kind);
void writeRepeated(std::string_view kind, std::string text);
void flushRepeated();

template <class... Args>
void repeatedError(std::string_view kind, fmt::format_string<Args...> format, Args&&... args) {
    if (!repeatCounted(kind)) {
        writeRepeated(kind, fmt::format(format, std::forward<Args>(args)...));
    }
}

}  // namespace engine::log

namespace engine {

// Records every line written while it lives, whatever the debug level; tests assert on logged errors with it.
class LogCapture {
  public:
    struct Line {
        log::Level level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> lines() const;
    bool contains(std::string_view fragment) const;
    bool containsError(std::string_view fragment) const;
    void clear();

    void record(log::Level level, std::string_view text);

  private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

}  // namespace engine
