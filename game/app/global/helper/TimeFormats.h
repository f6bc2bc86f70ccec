#pragma once

// The server clock, the calendar and the fixed formats of durations and amounts.
//
// Calendar fields are those of the server's time zone, not the device's: a player abroad must see the
// server's days, weekdays and opening hours. The zone is a setting (UTC+8 unless changed); every calendar
// rule of the client goes through the functions here.

#include <cstdint>
#include <string>

namespace GlobalFun {

inline constexpr int kDefaultServerUtcOffset = 8 * 3600;

// The server's zone as seconds east of UTC.
int getServerUtcOffset();
// Also makes it the engine's calendar zone, so that code formatting dates through the engine agrees.
void setServerUtcOffset(int seconds);
// Applies the setting in force to the engine's calendar zone (at start).
void initServerTimeZone();

struct TimeData {
    int Year = 1970;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    // 1 Monday to 7 Sunday; only meaningful in records made by getTimeData.
    int WeekDay = 4;
};

// The device clock plus the server offset of the player state (the device clock alone before it is known).
std::int64_t getServerTime();
// The calendar record of a time value in the server's zone.
TimeData getTimeData(std::int64_t time);
TimeData getTimeData();
// The time value of a record read in the server's zone; out-of-range fields are normalised (day 0 is the
// last day of the previous month, hour 24 the next day).
std::int64_t getTimeVal(const TimeData& record);
std::int64_t getTimeVal();
// "YYYYMMDDhhmmss" read by position; a part that is missing or not a number counts as 0.
std::int64_t getTimeByStrAll(const std::string& text);

// Calendar rules on top of the record, in the server's zone.
// Midnight that starts the server day holding the time.
std::int64_t getDayStart(std::int64_t time);
bool isSameDay(std::int64_t first, std::int64_t second);
// Whether the hour of the day lies in [startHour, endHour).
bool isInHourWindow(std::int64_t time, int startHour, int endHour);

struct Section {
    std::int64_t days = 0;
    std::int64_t hours = 0;
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
};
Section formatSection(std::int64_t seconds);

// "%02d:%02d:%02d", hours unbounded.
std::string formatTime(std::int64_t seconds);
// Full form with unit words: "59秒", "1分5秒", "1时00分00秒", "11天13时46分40秒".
std::string changeCDStr_new(std::int64_t seconds);
// The two largest units: "1分5秒", "1时", "11天13时".
std::string changeCDStr(std::int64_t seconds);
// Colon form: "59", "1:05", "1:00:00", "11:13:46:40".
std::string changeCDStr_new2(std::int64_t seconds);
// Every part above 0, no separators; "" for 0.
std::string getFormatDateStr(std::int64_t seconds);
// How long ago, against the server time: texts 110081 (minutes), 110082 (hours), 110083 (days).
std::string getTimeStr(std::int64_t time);

// Below the threshold the amount rounded down; from it the ten-thousands and text 110021.
std::string GetWan(double amount, double threshold = 100000);
// As GetWan, keeping fractions, up to 14 significant digits.
std::string GetWanDian(double amount, double threshold = 100000);
// From 10000: "9.9万" with one truncated decimal, "1万" without one.
std::string numberChange(double amount);
// Chinese numerals for 1 to 99 from the text table; zero for 0 or less; digits from 100 on.
std::string number2CH(std::int64_t number);
// Fills the numeral lists from the text table once.
void makeCHNumber();

// Forgets the numeral lists (a test that changes the text table).
void resetTimeFormatCaches();

}  // namespace GlobalFun
