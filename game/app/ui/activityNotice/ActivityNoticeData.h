#pragma once

// The activity notice board's rules: which rows of `acgonggao` apply now (by the server's opening day or a
// row's own start), their date texts, and the check that opens the board 1.2 s after the main city window
// is built, unless a guide step runs or the player hid it earlier on the same calendar day. The hide flag and
// its time are device-wide local keys.

#include <cstdint>
#include <string>
#include <vector>
#include "app/ui/activityNotice/ActivityNotice.h"

// One notice of `acgonggao`.
struct NoticeRow {
    std::int64_t defineid = 0;
    std::int64_t order = 0;
    std::int64_t pictureID = 0;
    std::int64_t activityopenday = 0;
    std::int64_t preheatdays = 0;
    double hotdays = 0;
    // "YYYYMMDDhhmmss" local time, or empty; when set it replaces the day counting.
    std::string turetime;
    std::int64_t jump = 0;
};

namespace ActivityNoticeData {

inline constexpr const char* kTable = "acgonggao";
inline constexpr const char* kHideKey = "save_ac_notice";
inline constexpr const char* kHideTimeKey = "save_ac_notice_time";
inline constexpr double kDelaySeconds = 1.2;
// The academy pass's notice (`vlk_noticId`): it applies and dates itself by the pass, not by its columns.
inline constexpr std::int64_t kAcademyNoticeId = 11;
inline constexpr double kOpenEnded = 999;
inline constexpr const char* kOpenEndedText = "活动持续开放中";

// The board check itself (what the delay runs).
void runCheck();

// floor((now - starttime) / 86400), or -1 when either time is unknown.
std::int64_t getOffsetDays();
// The rows that apply now, in table order; empty when none does or the offset is -1.
std::vector<NoticeRow> getUsefulNoticeDatas();
bool isPreheat(const NoticeRow& row);
std::string getPreheatDayStr(const NoticeRow& row);
std::string getHotDayStr(const NoticeRow& row);
// Whether the academy pass's season has reached its open time.
bool academyNoticeOpen();

// Every row of the table; a row with a column of the wrong type is logged and left out.
std::vector<NoticeRow> allRows();

}  // namespace ActivityNoticeData
