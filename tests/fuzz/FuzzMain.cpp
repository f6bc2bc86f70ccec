#include "fuzz/FuzzTargets.h"

// libFuzzer's entry; HG_FUZZ_ENTRY names the target this program runs.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::HG_FUZZ_ENTRY(data, size);
}
