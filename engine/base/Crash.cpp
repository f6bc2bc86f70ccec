/*
 * Turns an exception caught at a callback boundary into a message and a readable stack trace, and
 * passes both to the installed handler or to the log. A trace is built in three steps:
 * backtrace_symbols writes the raw lines, frames it left without a name are looked up in the ELF
 * symbol table of their file, and mangled names are then demangled. ScriptError captures its trace
 * when constructed; for other exceptions the trace is taken at the report. Threads share the
 * handler behind a mutex, while the flag that detects re-entry belongs to each thread.
 */
#include "engine/base/Crash.h"

#include "engine/base/Log.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <elf.h>
#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {
namespace {

std::mutex g_handlerMutex;
CrashHandler g_handler;
// Set while this thread runs the installed handler. A failure on another thread at the same moment
// still reaches the handler.
thread_local bool g_inHandler = false;

// Turns "binary(_ZN3fooEv+0x12) [0x...]" into "binary(foo()+0x12) [0x...]" where the name can be demangled.
std::string demangleFrame(const char* raw) {
    std::string frame(raw);
    const auto open = frame.find('(');
    const auto plus = frame.find('+', open == std::string::npos ? 0 : open);
    // In "binary(+0x12)" the plus directly follows the bracket (positions 6 and 7), so there is no
    // name to demangle.
    if (open == std::string::npos || plus == std::string::npos || plus <= open + 1) {
        return frame;
    }
    const std::string mangled = frame.substr(open + 1, plus - open - 1);
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
    if (status != 0 || !demangled) {
        return frame;
    }
    return frame.substr(0, open + 1) + demangled.get() + frame.substr(plus);
}

// A file read by position, closed with its scope.
class ReadOnlyFile {
  public:
    explicit ReadOnlyFile(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~ReadOnlyFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    // A copy would close the same descriptor a second time.
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    // True only when all `size` bytes arrived; a file that did not open or ends early gives false.
    bool read(void* into, std::size_t size, std::uint64_t offset) const {
        return fd_ >= 0 && ::pread(fd_, into, size, static_cast<off_t>(offset)) == static_cast<ssize_t>(size);
    }
    // The text that ends at the first zero byte from the offset.
    std::string readText(std::uint64_t offset) const {
        std::string text;
        char chunk[512];
        while (fd_ >= 0 && text.size() < 65536) {
            const ssize_t got = ::pread(fd_, chunk, sizeof chunk, static_cast<off_t>(offset + text.size()));
            if (got <= 0) {
                break;
            }
            const std::string_view bytes(chunk, static_cast<std::size_t>(got));
            const auto end = bytes.find('\0');
            text.append(bytes.substr(0, end));
            if (end != std::string_view::npos) {
                break;
            }
        }
        return text;
    }

  private:
    int fd_;
};

struct UnnamedFrame {
    std::size_t line = 0;
    // The return address in the file's own terms.
    std::uint64_t address = 0;
    // Where the matched function begins, in the same terms as the address; it counts only once a
    // name was found.
    std::uint64_t start = 0;
    std::string name;
};

// Names the frames after the function symbols of the file's symbol table, found in one pass over it. The
// table is read, never mapped: writing a trace leaves the resident set as it was.
void nameFromSymbolTable(const std::string& path, std::vector<UnnamedFrame>& frames) {
    const ReadOnlyFile file(path);
    Elf64_Ehdr header;
    // The sections are read below as an array of Elf64_Shdr, so the entry size in the file must
    // match that struct. On a mismatch or a failed read the frames stay unnamed.
    if (!file.read(&header, sizeof header, 0) || header.e_ident[EI_CLASS] != ELFCLASS64 ||
        header.e_shentsize != sizeof(Elf64_Shdr) || header.e_shnum == 0) {
        return;
    }
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    if (!file.read(sections.data(), sections.size() * sizeof(Elf64_Shdr), header.e_shoff)) {
        return;
    }
    const auto symbols = std::find_if(sections.begin(), sections.end(), [&](const Elf64_Shdr& section) {
        // sh_link is the index of the string table that holds the symbol names; checking it here
        // keeps the lookup after the scan within bounds.
        return section.sh_type == SHT_SYMTAB && section.sh_link < sections.size();
    });
    if (symbols == sections.end()) {
        return;
    }
    // Zero means no match yet, which works because symbols with name offset 0 are skipped below.
    // The first match wins.
    std::vector<std::uint32_t> nameAt(frames.size(), 0);
    std::vector<Elf64_Sym> chunk(4096);
    const std::uint64_t count = symbols->sh_size / sizeof(Elf64_Sym);
    for (std::uint64_t first = 0; first < count; first += chunk.size()) {
        const auto take = static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), count - first));
        if (!file.read(chunk.data(), take * sizeof(Elf64_Sym),
                       symbols->sh_offset + first * sizeof(Elf64_Sym))) {
            return;
        }
        for (std::size_t i = 0; i < take; ++i) {
            const Elf64_Sym& symbol = chunk[i];
            if (ELF64_ST_TYPE(symbol.st_info) != STT_FUNC || symbol.st_shndx == SHN_UNDEF ||
                symbol.st_name == 0) {
                continue;
            }
            for (std::size_t f = 0; f < frames.size(); ++f) {
                // A return address may stand just past the end of its function, after a call that never
                // returns.
                if (nameAt[f] == 0 && symbol.st_value < frames[f].address &&
                    frames[f].address <= symbol.st_value + symbol.st_size) {
                    // For a function at 0x1000 of size 0x20 the addresses 0x1001 to 0x1020 match.
                    // 0x1000 itself does not: the call before it belongs to the preceding code.
                    nameAt[f] = symbol.st_name;
                    frames[f].start = symbol.st_value;
                }
            }
        }
    }
    const Elf64_Shdr& names = sections[symbols->sh_link];
    for (std::size_t f = 0; f < frames.size(); ++f) {
        if (nameAt[f] != 0 && nameAt[f] < names.sh_size) {
            frames[f].name = file.readText(names.sh_offset + nameAt[f]);
        }
    }
}

// backtrace_symbols names only what a dynamic symbol table holds, and the client binary exports nothing: a
// frame it wrote as "file(+0x...)" is named from the file's own symbol table instead, "file(name+0x...)".
void nameUnnamedFrames(void* const* frames, int count, std::vector<std::string>& lines) {
    // Grouped by file, so that one scan of a symbol table serves all the frames that fall into it.
    std::vector<std::pair<std::string, std::vector<UnnamedFrame>>> files;
    for (int i = 0; i < count; ++i) {
        const auto open = lines[i].find("(+0x");
        Dl_info info;
        link_map* map = nullptr;
        if (open == std::string::npos ||
            dladdr1(frames[i], &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0 ||
            map == nullptr) {
            continue;
        }
        // The loader lists the main program under an empty name; the /proc link opens the running
        // binary.
        const std::string path = map->l_name[0] == '\0' ? "/proc/self/exe" : map->l_name;
        auto file =
            std::find_if(files.begin(), files.end(), [&](const auto& entry) { return entry.first == path; });
        if (file == files.end()) {
            file = files.insert(files.end(), {path, {}});
        }
        UnnamedFrame& frame = file->second.emplace_back();
        frame.line = static_cast<std::size_t>(i);
        // Symbol values do not include the load address: a return address of 0x6234 in a file
        // loaded at 0x5000 is looked up as 0x1234.
        frame.address = reinterpret_cast<std::uintptr_t>(frames[i]) - map->l_addr;
    }
    for (auto& [path, unnamed] : files) {
        nameFromSymbolTable(path, unnamed);
        for (const auto& frame : unnamed) {
            if (frame.name.empty()) {
                continue;
            }
            std::string& line = lines[frame.line];
            const auto open = line.find("(+0x");
            const auto close = line.find(')', open);
            if (close == std::string::npos) {
                continue;
            }
            char offset[32];
            // The offset now counts from the function: with address 0x1234 and start 0x1200,
            // "client(+0x1234)" becomes "client(_ZN3fooEv+0x34)".
            std::snprintf(offset, sizeof offset, "+0x%llx",
                          static_cast<unsigned long long>(frame.address - frame.start));
            line = line.substr(0, open + 1) + frame.name + offset + line.substr(close);
        }
    }
}

void defaultHandler(const std::string& message, const std::string& trace) {
    log::error("uncaught error: {}\n{}", message, trace);
}

}  // namespace

std::string currentStackTrace(int skipFrames) {
    void* frames[64];
    const int count = backtrace(frames, 64);
    // The pointers and their texts share one allocation, so a single free releases them; the lines
    // are copied out to be rewritten.
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    std::string text;
    if (!symbols) {
        return text;
    }
    std::vector<std::string> lines(symbols.get(), symbols.get() + count);
    nameUnnamedFrames(frames, count, lines);
    // Frame 0 is this function itself. Names had to be filled in before this loop, since
    // demangleFrame leaves a frame without one unchanged.
    for (int i = 1 + skipFrames; i < count; ++i) {
        text += "  ";
        text += demangleFrame(lines[i].c_str());
        text += '\n';
    }
    return text;
}

ScriptError::ScriptError(const std::string& message)
    : std::runtime_error(message), trace_(currentStackTrace(1)) {}

void setCrashHandler(CrashHandler handler) {
    std::lock_guard lock(g_handlerMutex);
    g_handler = std::move(handler);
}

// Call it only inside a catch block: the bare throw below rethrows the current exception, and with
// none in flight the process terminates.
void reportCurrentException(std::string_view where) noexcept {
    std::string message;
    std::string trace;
    try {
        throw;
    } catch (const ScriptError& error) {
        // Caught ahead of std::exception, its base, which would otherwise match first and lose the
        // stored trace.
        message = error.what();
        trace = error.trace();
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
        message = "unknown exception";
    }
    try {
        if (trace.empty()) {
            // No stored stack, so the trace shows where the exception was caught.
            trace = currentStackTrace(1);
        }
        if (!where.empty()) {
            message = std::string(where) + ": " + message;
        }
        CrashHandler handler;
        {
            std::lock_guard lock(g_handlerMutex);
            // Copied so that the handler runs without the lock and may itself call
            // setCrashHandler.
            handler = g_handler;
        }
        // A handler that fails itself must not recurse into itself.
        if (g_inHandler || !handler) {
            defaultHandler(message, trace);
            // On re-entry the flag stays set; the outer call, still running its handler, clears
            // it.
            return;
        }
        g_inHandler = true;
        try {
            handler(message, trace);
        } catch (...) {
            defaultHandler("crash handler failed while handling: " + message, trace);
        }
        g_inHandler = false;
    } catch (...) {
        // Nothing may leave a noexcept function, so a failure to report is swallowed here.
        g_inHandler = false;
    }
}

}  // namespace engine
