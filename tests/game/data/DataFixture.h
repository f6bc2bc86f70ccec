#pragma once

// Each case starts from an empty loader pointed at a fresh folder; tables are written next to the
// assertions that read them.

#include "app/public/config/GameDataLoader.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/SourceRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace gamedata::testing {

class DataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "hg_data_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        loader().reset();
        loader().setDataFolder(folder_.string());
        engine::Clock::setUtcOffsetSeconds(8 * 3600);
    }

    void TearDown() override {
        // A case that ran frames leaves the thread counting repeated lines; the next one starts outside
        // frames.
        engine::log::flushRepeated();
        loader().reset();
        engine::Clock::resetUtcOffset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Writes `data/<name>.json` of the case.
    void table(std::string_view name, std::string_view json) {
        std::ofstream out(folder_ / (std::string(name) + ".json"), std::ios::binary);
        out << json;
    }

    // Points the loader at the shipped sample tables instead.
    static void useSampleData() { loader().setDataFolder(std::string(HG_SOURCE_ROOT) + "/data"); }

    std::filesystem::path folder_;
    engine::LogCapture log_;
};

}  // namespace gamedata::testing
