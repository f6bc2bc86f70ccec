/*
 * Checks the text and calendar helpers of GlobalFun against tables of expected results: durations,
 * amounts, Chinese numerals, relative times, calendar fields and date strings. The fixture loads
 * its own String table, which supplies the words for the numerals and the relative times. Clock
 * cases count from kNow, and calendar cases expect UTC+8 until a test sets another offset. The
 * helpers keep the server offset, the zone and the numeral lists between calls, so the order of
 * calls inside a test matters.
 */
#include "CommonFixture.h"

#include "app/global/helper/TimeFormats.h"
#include "app/ui/LoginModule/PlayerData.h"

#include <string>
#include <vector>

namespace {

using namespace common_testing;
using namespace GlobalFun;

// Rows 1026 to 1035 hold the words for one to ten, 1152 to 1159 those for twenty to ninety, and
// 1160 zero. A changed id here leaves its word empty in the numeral cases.
constexpr std::string_view kTimeTexts = R"({
  "110021": {"defineid": 110021, "CH": "万"},
  "110081": {"defineid": 110081, "CH": "%d分钟前"},
  "110082": {"defineid": 110082, "CH": "%d小时前"},
  "110083": {"defineid": 110083, "CH": "%d天前"},
  "1026": {"defineid": 1026, "CH": "一"}, "1027": {"defineid": 1027, "CH": "二"},
  "1028": {"defineid": 1028, "CH": "三"}, "1029": {"defineid": 1029, "CH": "四"},
  "1030": {"defineid": 1030, "CH": "五"}, "1031": {"defineid": 1031, "CH": "六"},
  "1032": {"defineid": 1032, "CH": "七"}, "1033": {"defineid": 1033, "CH": "八"},
  "1034": {"defineid": 1034, "CH": "九"}, "1035": {"defineid": 1035, "CH": "十"},
  "1152": {"defineid": 1152, "CH": "二十"}, "1153": {"defineid": 1153, "CH": "三十"},
  "1154": {"defineid": 1154, "CH": "四十"}, "1155": {"defineid": 1155, "CH": "五十"},
  "1156": {"defineid": 1156, "CH": "六十"}, "1157": {"defineid": 1157, "CH": "七十"},
  "1158": {"defineid": 1158, "CH": "八十"}, "1159": {"defineid": 1159, "CH": "九十"},
  "1160": {"defineid": 1160, "CH": "零"}
})";

class TimeFormatsTest : public CommonTest {
  protected:
    void SetUp() override {
        CommonTest::SetUp();
        table("String", kTimeTexts);
    }
};

struct DurationCase {
    std::int64_t seconds;
    // Hours are not folded into days: 1000000 s gives 277:46:40.
    const char* formatTime;
    // From one hour up, a zero field is written 00 (3600 gives 1时00分00秒), but 60 gives a plain 1分.
    const char* full;
    // Keeps at most the two largest units and cuts the rest without rounding: 11天13时46分40秒 becomes
    // 11天13时.
    const char* twoUnits;
    // Starts at the largest unit in use. After it, minutes and seconds take two digits, while
    // hours after days are padded only when 0: 90061 gives 1:1:01:01.
    const char* colons;
    // Zero fields are left out altogether, so 0 gives an empty text and 86400 just 1天.
    const char* dateStr;
};

TEST_F(TimeFormatsTest, DurationFormatsFollowTheTable) {
    const std::vector<DurationCase> cases{
        {0, "00:00:00", "0秒", "0秒", "0", ""},
        {59, "00:00:59", "59秒", "59秒", "59", "59秒"},
        {60, "00:01:00", "1分", "1分", "1:00", "1分"},
        {65, "00:01:05", "1分5秒", "1分5秒", "1:05", "1分5秒"},
        {3600, "01:00:00", "1时00分00秒", "1时", "1:00:00", "1时"},
        {86400, "24:00:00", "1天00时00分00秒", "1天", "1:00:00:00", "1天"},
        {1000000, "277:46:40", "11天13时46分40秒", "11天13时", "11:13:46:40", "11天13时46分40秒"},
        // Fields inside the larger forms are unpadded unless 0.
        {3725, "01:02:05", "1时2分5秒", "1时2分", "1:02:05", "1时2分5秒"},
        {90061, "25:01:01", "1天1时1分1秒", "1天1时", "1:1:01:01", "1天1时1分1秒"},
    };
    for (const DurationCase& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(formatTime(c.seconds), c.formatTime);
        EXPECT_EQ(changeCDStr_new(c.seconds), c.full);
        EXPECT_EQ(changeCDStr(c.seconds), c.twoUnits);
        EXPECT_EQ(changeCDStr_new2(c.seconds), c.colons);
        EXPECT_EQ(getFormatDateStr(c.seconds), c.dateStr);
    }
    // 1000000 = 11 * 86400 + 49600, then 49600 = 13 * 3600 + 2800, and 2800 = 46 * 60 + 40.
    const Section section = formatSection(1000000);
    EXPECT_EQ(section.days, 11);
    EXPECT_EQ(section.hours, 13);
    EXPECT_EQ(section.minutes, 46);
    EXPECT_EQ(section.seconds, 40);
}

TEST_F(TimeFormatsTest, AmountsFollowTheTable) {
    struct AmountCase {
        double amount;
        // Whole ten-thousands from 100000 up by default; below that the plain number with its
        // fraction cut, so 99999.5 gives 99999.
        const char* wan;
        // Same threshold as GetWan, but the fraction stays: 123456 gives 12.3456万.
        const char* wanDian;
        // Switches already at 10000 and cuts to one decimal: 99999 is 9.9万, not 10万.
        const char* change;
    };
    const std::vector<AmountCase> cases{
        {9999, "9999", "9999", "9999"},          {10000, "10000", "10000", "1万"},
        {99999, "99999", "99999", "9.9万"},      {100000, "10万", "10万", "10万"},
        {123456, "12万", "12.3456万", "12.3万"}, {99999.5, "99999", "99999.5", "9.9万"},
    };
    for (const AmountCase& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(GetWan(c.amount), c.wan);
        EXPECT_EQ(GetWanDian(c.amount), c.wanDian);
        EXPECT_EQ(numberChange(c.amount), c.change);
    }
    // 5000 is past the threshold of 1000, and 5000 / 10000 is cut to 0.
    EXPECT_EQ(GetWan(5000, 1000), "0万") << "a lower threshold switches to ten-thousands earlier";
}

TEST_F(TimeFormatsTest, ChineseNumeralsComeFromTheTextTable) {
    // Zero and negative numbers share one word, and from 100 up the digits are written. 21 joins
    // the words of rows 1152 and 1026.
    const std::vector<std::pair<std::int64_t, std::string>> cases{
        {0, "零"},    {-3, "零"},     {7, "七"},      {10, "十"},   {11, "十一"},
        {20, "二十"}, {21, "二十一"}, {99, "九十九"}, {100, "100"}, {101, "101"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(number2CH(number), text) << number;
    }
}

TEST_F(TimeFormatsTest, NumeralListsAreBuiltOnceAndMissingWordsAreEmpty) {
    // The first number2CH call fills the lists, so the one-row table must replace the fixture's
    // before that call.
    forgetTables();
    table("String", R"({"1026": {"defineid": 1026, "CH": "壹"}})");
    EXPECT_EQ(number2CH(1), "壹");
    EXPECT_EQ(number2CH(12), "") << "no row for ten or two: both words are empty";
    forgetTables();
    table("String", kTimeTexts);
    EXPECT_EQ(number2CH(1), "壹") << "the lists are kept once built";
}

TEST_F(TimeFormatsTest, RelativeTimeUsesTheServerClock) {
    // Puts the server 500 s ahead of the device. Measured from the device clock, the 3601 case
    // would be 3101 s ago and read as 51 minutes.
    PlayerDataHandlers::onInitData(kNow + 500, kNow);
    EXPECT_EQ(getServerTime(), kNow + 500);
    const std::int64_t now = getServerTime();
    // The larger unit starts only past its border: 86400 s is still 24 hours, 86401 a day. A time
    // 100 s ahead loses its sign and reads as 1 minute.
    const std::vector<std::pair<std::int64_t, std::string>> cases{
        {86401, "1天前"},   {86400, "24小时前"}, {3601, "1小时前"},
        {3600, "60分钟前"}, {30, "0分钟前"},     {-100, "1分钟前"},
    };
    for (const auto& [ago, text] : cases) {
        EXPECT_EQ(getTimeStr(now - ago), text) << ago;
    }
}

TEST_F(TimeFormatsTest, ServerTimeIsTheDeviceClockBeforeTheOffsetIsKnown) {
    EXPECT_EQ(getServerTime(), kNow);
    engine::Clock::advance(10);
    EXPECT_EQ(getServerTime(), kNow + 10);
}

TEST_F(TimeFormatsTest, CalendarIsTheServersZoneWhateverTheDevicesIs) {
    // The device claims UTC-5; the server's day still starts at its own midnight (UTC+8).
    engine::Clock::setUtcOffsetSeconds(-5 * 3600);
    // Comes after the device's zone is set, since the check below expects the engine's offset to
    // be the server's again.
    GlobalFun::resetHelperState();
    // kNow is 22:13:20 UTC on Tuesday 14 November; eight hours more make it 06:13:20 on Wednesday
    // the 15th.
    const TimeData record = getTimeData(kNow);
    EXPECT_EQ(record.Year, 2023);
    EXPECT_EQ(record.Month, 11);
    EXPECT_EQ(record.Day, 15);
    EXPECT_EQ(record.Hour, 6);
    EXPECT_EQ(record.Minute, 13);
    EXPECT_EQ(record.Second, 20);
    EXPECT_EQ(record.WeekDay, 3);
    EXPECT_EQ(engine::Clock::utcOffsetSeconds(), kDefaultServerUtcOffset)
        << "the engine's calendar zone follows the server's, so dates formatted elsewhere agree";

    // 2023-11-14 22:13 UTC is the same UTC day as 2023-11-14 10:00 UTC, but not the same server day.
    const std::int64_t morningUtc = kNow - 12 * 3600 - 13 * 60 - 20;
    EXPECT_FALSE(isSameDay(kNow, morningUtc));
    // 06:13:20 plus 17 hours is 23:13:20, the same day; one hour more is 00:13:20 on the next.
    EXPECT_TRUE(isSameDay(kNow, kNow + 17 * 3600));
    EXPECT_FALSE(isSameDay(kNow, kNow + 18 * 3600)) << "midnight at UTC+8 starts the next day";
    EXPECT_EQ(getDayStart(kNow), getTimeVal(TimeData{2023, 11, 15, 0, 0, 0, 0}));
    EXPECT_TRUE(isInHourWindow(kNow, 6, 7));
    EXPECT_FALSE(isInHourWindow(kNow, 12, 14));

    setServerUtcOffset(0);
    EXPECT_EQ(getTimeData(kNow).Hour, 22);
    EXPECT_EQ(getTimeData(kNow).WeekDay, 2);
}

TEST_F(TimeFormatsTest, WeekdaysRunFromMondayToSunday) {
    // 2024-01-07 was a Sunday, 2024-01-08 a Monday.
    EXPECT_EQ(getTimeData(getTimeVal(TimeData{2024, 1, 7, 12, 0, 0, 0})).WeekDay, 7);
    EXPECT_EQ(getTimeData(getTimeVal(TimeData{2024, 1, 8, 0, 0, 0, 0})).WeekDay, 1);
    EXPECT_EQ(getTimeData(getTimeVal(TimeData{2024, 1, 7, 23, 59, 59, 0})).WeekDay, 7);
}

TEST_F(TimeFormatsTest, TimeValuesNormaliseFieldsOutOfRange) {
    const std::int64_t march1 = getTimeVal(TimeData{2024, 3, 1, 0, 0, 0, 0});
    EXPECT_EQ(getTimeVal(TimeData{2024, 3, 0, 0, 0, 0, 0}), march1 - 86400) << "day 0: last day of February";
    EXPECT_EQ(getTimeData(march1 - 86400).Day, 29) << "2024 is a leap year";
    // 48 hours from the start of 28 February pass over the 29th and end at 1 March.
    EXPECT_EQ(getTimeVal(TimeData{2024, 2, 28, 48, 0, 0, 0}), march1);
    EXPECT_EQ(getTimeVal(TimeData{2023, 14, 1, 0, 0, 0, 0}), getTimeVal(TimeData{2024, 2, 1, 0, 0, 0, 0}));
    EXPECT_EQ(getTimeVal(TimeData{1970, 1, 1, 8, 0, 0, 0}), 0) << "the epoch in the server's zone";
}

TEST_F(TimeFormatsTest, DateTextsAreReadByPosition) {
    EXPECT_EQ(getTimeByStrAll("20231115061320"), kNow);
    EXPECT_EQ(getTimeByStrAll("20231115"), getTimeVal(TimeData{2023, 11, 15, 0, 0, 0, 0}))
        << "eight digits give that day's midnight";
    // The seconds become 0, so the text means 06:13:00, 20 s before kNow.
    EXPECT_EQ(getTimeByStrAll("202311150613xx"), kNow - 20) << "a part that is no number counts as 0";
    const TimeData record = getTimeData(kNow);
    EXPECT_EQ(getTimeVal(record), kNow);
}

}  // namespace
