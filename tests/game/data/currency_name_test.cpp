// The common currency has one name, "银币", in every text the game ships: the tables, the layouts and the
// messages of the code and the local server. Two other names for it had crept in.

#include "engine/base/SourceRoot.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 2> kOtherNames{"银两", "魂币"};

TEST(CurrencyName, NoShippedTextCallsTheCommonCurrencyByAnotherName) {
    const fs::path root = HG_SOURCE_ROOT;
    std::vector<std::string> misses;
    std::size_t files = 0;
    for (const char* folder : {"data", "res/ui", "game", "tools/devserver"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() ||
                (extension != ".json" && extension != ".cpp" && extension != ".h")) {
                continue;
            }
            ++files;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            const std::string content = text.str();
            for (const std::string_view name : kOtherNames) {
                if (content.find(name) != std::string::npos) {
                    misses.push_back(fs::relative(entry.path(), root).string() + " says " +
                                     std::string(name));
                }
            }
        }
    }
    EXPECT_GT(files, 100U);
    std::string report;
    for (const std::string& miss : misses) {
        report += "\n  " + miss;
    }
    EXPECT_TRUE(misses.empty()) << report;
}

}  // namespace
