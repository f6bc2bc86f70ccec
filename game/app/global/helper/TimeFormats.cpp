/*
 * Turns second counts into calendar fields and back by shifting them with one shared zone offset
 * and doing whole-day arithmetic, without the C library's local time. The day, hour-window and
 * date-text functions build on that pair, so they all follow the same offset. The rest splits
 * durations into parts for the various text forms, shortens large amounts and spells small
 * numbers. Numerals are cached on first use, while the offset returns to its default through the
 * state reset registered at the end.
 */
#include "app/global/helper/TimeFormats.h"

#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "engine/base/Clock.h"
#include "engine/base/StateReset.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace GlobalFun {
namespace {

int& serverUtcOffset() {
    static int offset = kDefaultServerUtcOffset;
    return offset;
}

// C++ division truncates toward zero, which would put times just before the epoch on the wrong
// day. This rounds down instead: -1 / 86400 gives -1, not 0.
std::int64_t floorDiv(std::int64_t value, std::int64_t divisor) {
    std::int64_t quotient = value / divisor;
    if ((value % divisor != 0) && ((value < 0) != (divisor < 0))) {
        --quotient;
    }
    return quotient;
}

// Days since 1970-01-01 of a proleptic Gregorian date (month 1-12).
std::int64_t daysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day) {
    // Years are counted from March, so January and February belong to the previous year and a leap
    // day falls at the very end.
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = floorDiv(year, 400);
    const std::int64_t yearOfEra = year - era * 400;
    // Months from March run in a 153-day pattern per five months, so (153 * m + 2) / 5 is the day
    // a month starts on: 0 for March, 31 for April, 61 for May.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // A 400-year era has 146097 days, and 719468 moves day 0 to 1970-01-01. For that date the era
    // is 4 and dayOfEra is 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

struct CivilDate {
    std::int64_t year;
    int month;
    int day;
};

// Inverse of daysFromCivil. Both must keep the same March-based year and the same 719468 shift.
CivilDate civilFromDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = floorDiv(days, 146097);
    const std::int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days passed so far before dividing by 365. The last term keeps the final
    // day of an era, 146096, in year 399 instead of spilling into year 400.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    // Shifted months 0 to 9 are March to December; 10 and 11 are January and February, for which
    // the year goes up by one below.
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// A part of a date text as a number; missing or not a number counts as 0.
std::int64_t datePart(const std::string& text, std::size_t start, std::size_t length) {
    if (start >= text.size()) {
        return 0;
    }
    // The start lies inside the text here, so the part has at least one character and part[0] is
    // valid. A text that ends early gives a shorter part, which is still read as a number.
    const std::string part = text.substr(start, length);
    std::size_t index = 0;
    bool negative = false;
    if (part[0] == '-' || part[0] == '+') {
        negative = part[0] == '-';
        index = 1;
    }
    if (index >= part.size()) {
        return 0;
    }
    std::int64_t value = 0;
    for (; index < part.size(); ++index) {
        if (part[index] < '0' || part[index] > '9') {
            return 0;
        }
        value = value * 10 + (part[index] - '0');
    }
    return negative ? -value : value;
}

// Only a zero gets two digits; 5 stays "5" and is not padded to "05".
std::string zeroOrPlain(std::int64_t value) {
    return value == 0 ? std::string("00") : std::to_string(value);
}

// Whole values print without a decimal point and trailing zeros are dropped. From 1e14 on, the
// format switches to exponent notation.
std::string significant(double value) {
    return fmt::format("{:.14g}", value);
}

struct NumeralLists {
    bool built = false;
    std::array<std::string, 10> ones;  // one to ten
    std::array<std::string, 9> tens;   // ten, twenty to ninety
};

NumeralLists& numerals() {
    // kept across resets: config read once and kept, or checked against the loader's generation
    static NumeralLists lists;
    return lists;
}

}  // namespace

int getServerUtcOffset() {
    return serverUtcOffset();
}

// Both copies are written together: the functions here read the stored offset, the engine reads
// its own.
void setServerUtcOffset(int seconds) {
    serverUtcOffset() = seconds;
    engine::Clock::setUtcOffsetSeconds(seconds);
}

void initServerTimeZone() {
    engine::Clock::setUtcOffsetSeconds(serverUtcOffset());
}

std::int64_t getServerTime() {
    return PlayerData::get().serverTime();
}

// Shifts the time into the zone first and splits it as if it were UTC. With the default offset,
// time 0 becomes 1970-01-01 08:00:00. The weekday sum adds 7 so that days before the epoch stay in
// 1 to 7: day 0 gives 4, day -1 gives 3.
TimeData getTimeData(std::int64_t time) {
    const std::int64_t local = time + getServerUtcOffset();
    const std::int64_t days = floorDiv(local, 86400);
    const std::int64_t secondOfDay = local - days * 86400;
    const CivilDate date = civilFromDays(days);
    TimeData record;
    record.Year = static_cast<int>(date.year);
    record.Month = date.month;
    record.Day = date.day;
    record.Hour = static_cast<int>(secondOfDay / 3600);
    record.Minute = static_cast<int>(secondOfDay % 3600 / 60);
    record.Second = static_cast<int>(secondOfDay % 60);
    // Day 0 of the epoch was a Thursday.
    record.WeekDay = static_cast<int>((days % 7 + 7 + 3) % 7 + 1);
    return record;
}

// Uses the engine clock directly, not getServerTime.
TimeData getTimeData() {
    return getTimeData(engine::Clock::nowSeconds());
}

std::int64_t getTimeVal(const TimeData& record) {
    // Counting in months lets an out-of-range month carry into the year: month 13 of 2024 becomes
    // January 2025, and month 0 becomes December 2023.
    const std::int64_t months = static_cast<std::int64_t>(record.Year) * 12 + (record.Month - 1);
    const std::int64_t year = floorDiv(months, 12);
    const std::int64_t month = months - year * 12 + 1;
    // The day is added to the first of the month, so day 0 or day 32 runs into the neighbouring
    // month without a special case.
    const std::int64_t days = daysFromCivil(year, month, 1) + (record.Day - 1);
    return days * 86400 + static_cast<std::int64_t>(record.Hour) * 3600 +
           static_cast<std::int64_t>(record.Minute) * 60 + record.Second - getServerUtcOffset();
}

std::int64_t getTimeVal() {
    return engine::Clock::nowSeconds();
}

// Missing parts are 0 and then pass through getTimeVal's normalisation. "2024" alone has month 0
// and day 0, which is 30 November 2023.
std::int64_t getTimeByStrAll(const std::string& text) {
    TimeData record;
    record.Year = static_cast<int>(datePart(text, 0, 4));
    record.Month = static_cast<int>(datePart(text, 4, 2));
    record.Day = static_cast<int>(datePart(text, 6, 2));
    record.Hour = static_cast<int>(datePart(text, 8, 2));
    record.Minute = static_cast<int>(datePart(text, 10, 2));
    record.Second = static_cast<int>(datePart(text, 12, 2));
    return getTimeVal(record);
}

// The offset is added before rounding down to a day and removed afterwards. At UTC+8, time 0 is
// 08:00 local, so its day starts at -28800.
std::int64_t getDayStart(std::int64_t time) {
    const std::int64_t local = time + getServerUtcOffset();
    return floorDiv(local, 86400) * 86400 - getServerUtcOffset();
}

bool isSameDay(std::int64_t first, std::int64_t second) {
    return getDayStart(first) == getDayStart(second);
}

// The window cannot wrap past midnight: 22 to 2 matches no hour. An end of 24 includes the last
// hour of the day.
bool isInHourWindow(std::int64_t time, int startHour, int endHour) {
    const int hour = getTimeData(time).Hour;
    return hour >= startHour && hour < endHour;
}

// 1000000 seconds split into 11 days, 13 hours, 46 minutes and 40 seconds. Negative input gives
// parts that are zero or negative, since the division truncates.
Section formatSection(std::int64_t seconds) {
    Section section;
    section.days = seconds / 86400;
    const std::int64_t rest = seconds % 86400;
    section.hours = rest / 3600;
    section.minutes = rest % 3600 / 60;
    section.seconds = rest % 60;
    return section;
}

std::string formatTime(std::int64_t seconds) {
    return fmt::format("{:02d}:{:02d}:{:02d}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string changeCDStr_new(std::int64_t seconds) {
    const Section s = formatSection(seconds);
    // A negative duration also takes this branch and is shown as plain seconds, such as "-5秒".
    if (seconds < 60) {
        return std::to_string(seconds) + "秒";
    }
    if (seconds < 3600) {
        std::string text = std::to_string(s.minutes) + "分";
        if (s.seconds != 0) {
            text += std::to_string(s.seconds) + "秒";
        }
        return text;
    }
    std::string text;
    if (seconds >= 86400) {
        text = std::to_string(s.days) + "天";
    }
    // Hours lead the text below one day and are never 0 there. After a day count they can be, and
    // then show as "00": 86400 gives "1天00时00分00秒".
    const std::int64_t hours = seconds < 86400 ? seconds / 3600 : s.hours;
    text += (seconds < 86400 ? std::to_string(hours) : zeroOrPlain(hours)) + "时";
    return text + zeroOrPlain(s.minutes) + "分" + zeroOrPlain(s.seconds) + "秒";
}

// Smaller units are cut off, not rounded, and a zero second unit is left out. 3605 gives "1时",
// because the minutes are 0 and the seconds are not considered.
std::string changeCDStr(std::int64_t seconds) {
    const Section s = formatSection(seconds);
    if (seconds < 60) {
        return std::to_string(seconds) + "秒";
    }
    if (seconds < 3600) {
        return std::to_string(s.minutes) + "分" + (s.seconds != 0 ? std::to_string(s.seconds) + "秒" : "");
    }
    if (seconds < 86400) {
        return std::to_string(s.hours) + "时" + (s.minutes != 0 ? std::to_string(s.minutes) + "分" : "");
    }
    return std::to_string(s.days) + "天" + (s.hours != 0 ? std::to_string(s.hours) + "时" : "");
}

std::string changeCDStr_new2(std::int64_t seconds) {
    const Section s = formatSection(seconds);
    if (seconds < 60) {
        return std::to_string(seconds);
    }
    if (seconds < 3600) {
        return fmt::format("{}:{:02d}", s.minutes, s.seconds);
    }
    if (seconds < 86400) {
        return fmt::format("{}:{:02d}:{:02d}", s.hours, s.minutes, s.seconds);
    }
    // The hours after a day count are padded only when 0: 86400 gives "1:00:00:00", 90061 gives
    // "1:1:01:01".
    return fmt::format("{}:{}:{:02d}:{:02d}", s.days, zeroOrPlain(s.hours), s.minutes, s.seconds);
}

// Zero parts are skipped even in the middle, so 3605 gives "1时5秒". A negative duration gives an
// empty text.
std::string getFormatDateStr(std::int64_t seconds) {
    const Section s = formatSection(seconds);
    std::string text;
    if (s.days > 0) {
        text += std::to_string(s.days) + "天";
    }
    if (s.hours > 0) {
        text += std::to_string(s.hours) + "时";
    }
    if (s.minutes > 0) {
        text += std::to_string(s.minutes) + "分";
    }
    if (s.seconds > 0) {
        text += std::to_string(s.seconds) + "秒";
    }
    return text;
}

std::string getTimeStr(std::int64_t time) {
    const std::int64_t elapsed = getServerTime() - time;
    // The limits are strict: exactly 86400 seconds still reads as 24 hours, and exactly 3600 as 60
    // minutes.
    if (elapsed > 86400) {
        return gamedata::getConsStr(110083, {floorDiv(elapsed, 86400)});
    }
    if (elapsed > 3600) {
        return gamedata::getConsStr(110082, {floorDiv(elapsed, 3600)});
    }
    std::int64_t minutes = floorDiv(elapsed, 60);
    // A time ahead of the server clock counts as 1 minute, while one less than a minute old gives
    // 0.
    if (minutes < 0) {
        minutes = 1;
    }
    return gamedata::getConsStr(110081, {minutes});
}

// With the default threshold, 99999.7 gives "99999" and 123456 gives 12 followed by the unit text.
std::string GetWan(double amount, double threshold) {
    if (amount < threshold) {
        return significant(std::floor(amount));
    }
    return significant(std::floor(amount / 10000)) + gamedata::getConsStr(110021);
}

std::string GetWanDian(double amount, double threshold) {
    if (amount < threshold) {
        return significant(amount);
    }
    // No rounding down here: 123456 becomes 12.3456 before the unit text.
    return significant(amount / 10000) + gamedata::getConsStr(110021);
}

std::string numberChange(double amount) {
    if (amount < 10000) {
        return significant(amount);
    }
    const double tenThousands = std::floor(amount / 10000);
    // The single decimal is the thousands digit, cut off and not rounded: 99999 gives 9 and 9, so
    // "9.9万", while 10500 gives 1 and 0, so "1万".
    const double thousands = std::floor((amount - tenThousands * 10000) / 1000);
    if (thousands == 0) {
        return significant(tenThousands) + "万";
    }
    return significant(tenThousands) + "." + significant(thousands) + "万";
}

void makeCHNumber() {
    NumeralLists& lists = numerals();
    if (lists.built) {
        return;
    }
    static constexpr std::array<std::string_view, 10> kOnes{"一", "二", "三", "四", "五",
                                                            "六", "七", "八", "九", "十"};
    static constexpr std::array<std::string_view, 8> kTens{"二十", "三十", "四十", "五十",
                                                           "六十", "七十", "八十", "九十"};
    // Text ids follow the numerals in order: 1026 to 1035 for one to ten, and 1152 to 1159 below
    // for twenty to ninety.
    for (std::size_t i = 0; i < lists.ones.size(); ++i) {
        lists.ones[i] = gamedata::getStrFromCsv(1026 + static_cast<std::int64_t>(i), kOnes[i]);
    }
    // Ten has no id of its own among the tens and reuses the last of the ones, so the ones must be
    // filled first.
    lists.tens[0] = lists.ones[9];
    for (std::size_t i = 0; i < kTens.size(); ++i) {
        lists.tens[i + 1] = gamedata::getStrFromCsv(1152 + static_cast<std::int64_t>(i), kTens[i]);
    }
    lists.built = true;
}

std::string number2CH(std::int64_t number) {
    makeCHNumber();
    if (number <= 0) {
        return gamedata::getStrFromCsv(1160, "零");
    }
    if (number >= 100) {
        return std::to_string(number);
    }
    const NumeralLists& lists = numerals();
    std::string text;
    if (number / 10 > 0) {
        // Both lists start at one, hence the -1. With the numerals above, 35 joins tens[2] and
        // ones[4] to "三十五", 10 is tens[0] alone, and 12 is "十二" without a leading one.
        text += lists.tens[static_cast<std::size_t>(number / 10 - 1)];
    }
    if (number % 10 > 0) {
        text += lists.ones[static_cast<std::size_t>(number % 10 - 1)];
    }
    return text;
}

// Clears the built flag along with the texts, so the next number2CH fills the lists again.
void resetTimeFormatCaches() {
    numerals() = NumeralLists{};
}

}  // namespace GlobalFun

// The offset accessor has internal linkage, so this registration has to stay in the same source
// file.
HG_REGISTER_STATE("server time zone",
                  [] { GlobalFun::serverUtcOffset() = GlobalFun::kDefaultServerUtcOffset; });
