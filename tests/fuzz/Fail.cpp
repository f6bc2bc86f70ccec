#include "fuzz/FuzzTargets.h"

#include <cstdio>
#include <cstdlib>
#include <string>

// In the sanitizer builds: the report channel, which stays open when the fuzzer closes stderr to keep the
// targets' logged errors out of its way (-close_fd_mask=2).
extern "C" void __sanitizer_report_error_summary(const char* summary) __attribute__((weak));

namespace fuzz {

void fail(std::string_view what) {
    std::fprintf(stderr, "fuzz property broken: %.*s\n", static_cast<int>(what.size()), what.data());
    std::fflush(stderr);
    if (__sanitizer_report_error_summary != nullptr) {
        __sanitizer_report_error_summary(("fuzz property broken: " + std::string(what)).c_str());
    }
    std::abort();
}

void appendRecord(std::vector<std::uint8_t>& out, unsigned choice, std::span<const std::uint8_t> payload) {
    const std::size_t length = std::min<std::size_t>(payload.size(), 0xFFFF);
    out.push_back(static_cast<std::uint8_t>(choice & 0xFF));
    out.push_back(static_cast<std::uint8_t>(choice >> 8 & 0xFF));
    out.push_back(static_cast<std::uint8_t>(length & 0xFF));
    out.push_back(static_cast<std::uint8_t>(length >> 8));
    out.insert(out.end(), payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(length));
}

}  // namespace fuzz
