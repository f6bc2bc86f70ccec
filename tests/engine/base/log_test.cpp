// The log collapses what a frame repeats: a list of any length that a handler meets row by row writes a few
// lines, not one a row.

#include "engine/base/Log.h"
#include "engine/base/Director.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

std::vector<std::string> texts(const engine::LogCapture& capture) {
    std::vector<std::string> out;
    for (const auto& line : capture.lines()) {
        out.push_back(line.text);
    }
    return out;
}

class LogTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Director::get().mainLoop(0); }
    void TearDown() override { engine::log::flushRepeated(); }

    engine::LogCapture capture;
};

TEST_F(LogTest, OneFormatRepeatedInAFrameIsWrittenAFewTimesAndThenCounted) {
    capture.clear();
    for (int row = 0; row < 100000; ++row) {
        engine::log::error("row {}: no config row", row);
        engine::log::info("row {} shown", row);
    }
    engine::log::error("a line of its own {}", 7);
    std::vector<std::string> written;
    for (int row = 0; row < static_cast<int>(engine::log::kWrittenInFull); ++row) {
        written.push_back("row " + std::to_string(row) + ": no config row");
        written.push_back("row " + std::to_string(row) + " shown");
    }
    written.push_back("a line of its own 7");
    EXPECT_EQ(texts(capture), written);
    engine::Director::get().mainLoop(0);
    const auto lines = capture.lines();
    ASSERT_EQ(lines.size(), written.size() + 2);
    // The count keeps the level of the line it counts.
    EXPECT_EQ(lines[written.size()].text, "row 0 shown (99996 more like it)");
    EXPECT_EQ(lines[written.size()].level, engine::log::Level::Info);
    EXPECT_EQ(lines[written.size() + 1].text, "row 0: no config row (99996 more like it)");
    EXPECT_EQ(lines[written.size() + 1].level, engine::log::Level::Error);

    // The next frame starts afresh.
    engine::log::error("row {}: no config row", 5);
    EXPECT_TRUE(capture.containsError("row 5: no config row"));
}

TEST_F(LogTest, LinesOfAFormatThatIsAllArgumentsCollapseOnlyWhenTheyAreEqual) {
    capture.clear();
    const int times = static_cast<int>(engine::log::kWrittenInFull) + 2;
    for (int i = 0; i < times; ++i) {
        engine::log::error("{}", std::string("layout a cannot be loaded"));
        engine::log::error("{}", std::string("layout b cannot be loaded"));
    }
    engine::Director::get().mainLoop(0);
    const auto lines = texts(capture);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "layout a cannot be loaded"),
              engine::log::kWrittenInFull);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "layout b cannot be loaded"),
              engine::log::kWrittenInFull);
    EXPECT_EQ(lines.size(), 2 * engine::log::kWrittenInFull + 2);
    EXPECT_EQ(lines.back(), "layout b cannot be loaded (2 more like it)");
}

TEST_F(LogTest, AThreadWithoutFramesAndStoppedFramesWriteEveryLine) {
    capture.clear();
    std::thread([] {
        engine::log::error("server line {}", 1);
        engine::log::error("server line {}", 2);
    }).join();
    EXPECT_TRUE(capture.containsError("server line 2"));

    // Frames stopped (the Director reset): every line again, and nothing held back that no frame would write.
    engine::log::flushRepeated();
    capture.clear();
    engine::log::error("after the frames {}", 1);
    engine::log::error("after the frames {}", 2);
    EXPECT_EQ(texts(capture), (std::vector<std::string>{"after the frames 1", "after the frames 2"}));
}

// Outside text is one line however it is made: no control byte is written as it is, and the escapes cannot be
// confused with text that spells them.
TEST(LogPrintable, ControlBytesAndTheBackslashAreEscapedAndOtherTextIsKept) {
    const std::pair<std::string, std::string> cases[] = {
        {"1区", "1区"},
        {"a\n[12:00:00.000] [error] forged", "a\\n[12:00:00.000] [error] forged"},
        {"cr\rtab\t", "cr\\rtab\\t"},
        {std::string("nul\0esc\x1b del\x7f", 13), "nul\\x00esc\\x1b del\\x7f"},
        {"spelled \\n", "spelled \\\\n"},
        {"\xe7\x99\xbb\xff", "\xe7\x99\xbb\xff"},
    };
    for (const auto& [text, logged] : cases) {
        EXPECT_EQ(engine::log::printable(text), logged) << logged;
    }
}

}  // namespace
