// Long play does not grow memory: windows opened and closed thousands of times on the main scene leave the
// heap where the first rounds left it. Records kept per call (the audio and native stand-ins once kept every
// call) or caches keyed by something that changes per opening show up here as growth.

#include "support/TestClient.h"

#include "app/ui/GameUI/UiTable.h"
#include "app/ui/GameUI/WindowId.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <exception>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HG_SANITIZED_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define HG_SANITIZED_HEAP 1
#endif

#include <malloc.h>

namespace {

std::size_t heapInUse() {
    return mallinfo2().uordblks;
}

constexpr std::size_t kWindows = 40;
constexpr int kWarmRounds = 150;
constexpr int kRounds = 100;
// The warm rounds let caches and containers reach their size (about 140 KB over the first 6 000 openings);
// after them the heap stays put. Less than 4 bytes per measured opening is allowed: a record kept per call
// (33 bytes an opening once) fails.
constexpr std::size_t kAllowedGrowth = 16 * 1024;

TEST(WindowSoak, OpeningAndClosingWindowsThousandsOfTimesDoesNotGrowTheHeap) {
#ifdef HG_SANITIZED_HEAP
    // The sanitizer's allocator holds freed blocks in quarantine and runs these openings sixty times slower
    // (160 s); the optimised build measures the heap.
    GTEST_SKIP() << "measured in the build without the address sanitizer";
#endif
    TestClient client;
    client.enterMainScene();
    client.step();
    // The first windows of the table that open with no subject, as a player opens them from the main city.
    std::vector<WindowId> windows;
    for (const WindowName& entry : WindowIds::gathered()) {
        if (windows.size() == kWindows) {
            break;
        }
        if (UiTable::row(entry.id) == nullptr || client.isOpen(entry.id)) {
            continue;
        }
        try {
            if (client.open(entry.id).value_or(false)) {
                client.step();
                client.close(entry.id);
                client.step();
                windows.push_back(entry.id);
            }
        } catch (const std::exception&) {
            client.close(entry.id);
        }
    }
    ASSERT_EQ(windows.size(), kWindows);

    const auto round = [&] {
        for (const WindowId id : windows) {
            client.open(id);
            client.step();
            client.close(id);
            client.step();
        }
        client.log().clear();
    };
    for (int n = 0; n < kWarmRounds; ++n) {
        round();
    }
    const std::size_t before = heapInUse();
    for (int n = 0; n < kRounds; ++n) {
        round();
    }
    const std::size_t after = heapInUse();
    EXPECT_LE(after, before + kAllowedGrowth)
        << "the heap grew by " << (after - before) << " bytes over " << kRounds * kWindows << " openings";
}

}  // namespace
