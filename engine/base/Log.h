#pragma once

#include <fmt/format.h>

#include <cstddef>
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

// Text from outside (a server, a file list, a stored file) as a log line may hold it: control bytes and the
// backslash become C escapes (\n, \x1b, \\), so that no newline in a server's name forges a line of its
// own. Other bytes, UTF-8 included, are kept.
std::string printable(std::string_view text);

void attachCapture(LogCapture* capture);
void detachCapture(LogCapture* capture);

// A line the thread that runs the frames writes again within one frame, by the same format, is counted
// rather than formatted once kWrittenInFull of them are written (a few rows that differ still show what
// differs), and as the frame ends one line gives the number of the rest. With repeatedError the lines of a
// kind are counted from the second. No list a server sends, however long, floods the log. Other threads (a
// standalone server's) have no frames and write every line.
inline constexpr std::size_t kWrittenInFull = 4;
bool repeatCounted(std::string_view kind);
void writeRepeated(std::string_view kind, std::string text);
bool formatCounted(std::string_view format);
void writeFormatted(Level level, std::string_view format, std::string text);
// The Director calls endFrame as each frame ends on its thread: the counts of the frame's repeated lines are
// written, and from then on the thread's lines collapse. flushRepeated writes the counts too, and the thread
// collapses no more (the frames have stopped).
void endFrame();
void flushRepeated();

template <class... Args>
void logged(Level level, fmt::format_string<Args...> format, Args&&... args) {
    const fmt::string_view text = format;
    const std::string_view kind(text.data(), text.size());
    if (kind == "{}") {
        // A line made elsewhere: lines that say different things are different kinds.
        std::string line = fmt::format(format, std::forward<Args>(args)...);
        if (!formatCounted(line)) {
            const std::string key = line;
            writeFormatted(level, key, std::move(line));
        }
        return;
    }
    if (!formatCounted(kind)) {
        writeFormatted(level, kind, fmt::format(format, std::forward<Args>(args)...));
    }
}

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    logged(Level::Debug, format, std::forward<Args>(args)...);
}
template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    logged(Level::Info, format, std::forward<Args>(args)...);
}
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    logged(Level::Error, format, std::forward<Args>(args)...);
}

// An error whose format varies (a format built at run time), collapsed by a kind of the caller's naming.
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
