/*
 * Decides whether the notice board opens and what it shows. checkIsCanShowUI() starts a delay,
 * after which runCheck() tests the guide, the scene and the player's hide choice, then collects
 * the rows that apply and hands them to the window. A row is dated in one of two ways: from its
 * own turetime, or by days counted from the server's start. The table is read again at each call,
 * and nothing is cached between checks.
 */
#include "app/ui/activityNotice/ActivityNoticeData.h"

#include "app/ui/activityNotice/ActivityNoticeUI.h"

#include "app/ModuleRegistry.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/scene/SceneServices.h"
#include "app/ui/activityNotice/ActivityNoticeWindowIds.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/velkaris/Velkaris.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace ActivityNoticeData {
namespace {

constexpr std::int64_t kDay = 86400;

std::optional<std::int64_t> startTime() {
    return PlayerData::get().starttime;
}

// The local date "Y.M.D" of a server time.
std::string dateText(std::int64_t time) {
    const GlobalFun::TimeData date = GlobalFun::getTimeData(time);
    return std::to_string(date.Year) + "." + std::to_string(date.Month) + "." + std::to_string(date.Day);
}

std::string span(std::int64_t start, std::int64_t end) {
    return dateText(start) + " - " + dateText(end);
}

std::int64_t rowStart(const NoticeRow& row) {
    return GlobalFun::getTimeByStrAll(row.turetime);
}

// Compares calendar dates, not a span of 24 hours: 23:59 and 00:01 are different days although two
// minutes apart.
bool sameDay(std::int64_t a, std::int64_t b) {
    const GlobalFun::TimeData x = GlobalFun::getTimeData(a);
    const GlobalFun::TimeData y = GlobalFun::getTimeData(b);
    return x.Year == y.Year && x.Month == y.Month && x.Day == y.Day;
}

// The whole text has to be a number in range. Empty text, "12a" or an overflowing value gives no
// result, not a partial one.
std::optional<std::int64_t> readNumber(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ec != std::errc() || result.ptr != end) {
        return std::nullopt;
    }
    return value;
}

// A missing column keeps the default of NoticeRow, while one of the wrong type rejects the row.
// The row may be partly filled by then, so the caller must drop it on false.
bool readRow(const gamedata::Json& json, NoticeRow& row) {
    if (!json.is_object()) {
        return false;
    }
    const auto integer = [&json](const char* key, std::int64_t& out) {
        const auto found = json.find(key);
        if (found == json.end()) {
            return true;
        }
        if (!found->is_number()) {
            return false;
        }
        out = found->get<std::int64_t>();
        return true;
    };
    const auto hot = json.find("hotdays");
    if (hot != json.end()) {
        if (!hot->is_number()) {
            return false;
        }
        row.hotdays = hot->get<double>();
    }
    // The one column that may be null or come in two types: an integer is turned into text, so
    // that rowStart() has a single form to parse. Null counts as not set and leaves the row on day
    // counting.
    const auto start = json.find("turetime");
    if (start != json.end() && !start->is_null()) {
        if (start->is_string()) {
            row.turetime = start->get<std::string>();
        } else if (start->is_number_integer()) {
            row.turetime = std::to_string(start->get<std::int64_t>());
        } else {
            return false;
        }
    }
    return integer("defineid", row.defineid) && integer("order", row.order) &&
           integer("pictureID", row.pictureID) && integer("activityopenday", row.activityopenday) &&
           integer("preheatdays", row.preheatdays) && integer("jump", row.jump);
}

}  // namespace

std::vector<NoticeRow> allRows() {
    std::vector<NoticeRow> rows;
    const gamedata::ConfigTable* table = nullptr;
    try {
        // A table that fails to load is logged and gives an empty list, so the board stays closed
        // and the error does not reach the scheduler's callback.
        table = gamedata::loader().getTable(kTable);
    } catch (const std::exception& error) {
        engine::log::error("activity notice: {} cannot be read: {}", kTable, error.what());
        return rows;
    }
    if (table == nullptr) {
        return rows;
    }
    for (const auto& [key, json] : table->rows()) {
        NoticeRow row;
        // A row without data is refused and logged in the same way as one with a wrong type; the
        // remaining rows are still read.
        if (json && readRow(*json, row)) {
            rows.push_back(std::move(row));
        } else {
            engine::log::error("activity notice: row {} of {} has a column of the wrong type; left out", key,
                               kTable);
        }
    }
    return rows;
}

std::int64_t getOffsetDays() {
    const std::optional<std::int64_t> start = startTime();
    const std::int64_t now = GlobalFun::getServerTime();
    if (!start || *start <= 0 || now <= 0) {
        return -1;
    }
    // 90000 s after the start gives day 1. Plain division rounds toward zero, hence the second
    // branch: 1 s before the start gives -1, and 86401 s before gives -(172800 / 86400) = -2.
    const std::int64_t elapsed = now - *start;
    // Floor, also before the opening.
    return elapsed >= 0 ? elapsed / kDay : -((-elapsed + kDay - 1) / kDay);
}

bool academyNoticeOpen() {
    return Velkaris::getNoticeIsOpen();
}

std::vector<NoticeRow> getUsefulNoticeDatas() {
    std::vector<NoticeRow> useful;
    const std::int64_t offset = getOffsetDays();
    // Ends the search for all rows, the academy notice and rows with their own start included.
    if (offset == -1) {
        return useful;
    }
    const std::int64_t now = GlobalFun::getServerTime();
    const std::int64_t start = startTime().value_or(0);
    for (NoticeRow& row : allRows()) {
        bool applies = false;
        // Tested first, so the date columns of the academy row have no influence on whether it
        // applies.
        if (row.defineid == kAcademyNoticeId) {
            applies = academyNoticeOpen();
        } else if (!row.turetime.empty()) {
            // Preheat and hot days form one window from the row's own start, with both ends
            // included. hotdays may be fractional: 2 preheat days and 3.5 hot days give 5.5 *
            // 86400 = 475200 s.
            const std::int64_t t0 = rowStart(row);
            const auto length = static_cast<std::int64_t>(
                std::floor((static_cast<double>(row.preheatdays) + row.hotdays) * static_cast<double>(kDay)));
            applies = t0 <= now && now <= t0 + length;
        } else {
            const auto hot = engine::floorWhole(row.hotdays * static_cast<double>(kDay));
            applies = start + hot >= now &&
                      static_cast<double>(offset) <=
                          static_cast<double>(row.activityopenday + row.preheatdays) + row.hotdays;
        }
        if (applies) {
            // Moving is fine here because allRows() returned a fresh list that nobody else reads.
            useful.push_back(std::move(row));
        }
    }
    return useful;
}

// The end is excluded: with activityopenday 3 and preheatdays 2, offsets 3 and 4 are preheat and 5
// is not.
bool isPreheat(const NoticeRow& row) {
    const std::int64_t offset = getOffsetDays();
    return row.activityopenday <= offset && offset < row.activityopenday + row.preheatdays;
}

std::string getPreheatDayStr(const NoticeRow& row) {
    // For a row counted in days, activityopenday 3 and preheatdays 2 give a span from start + 3
    // days to start + 5 days, so the last date named is the one on which the hot days begin.
    const std::int64_t start =
        row.turetime.empty() ? startTime().value_or(0) + row.activityopenday * kDay : rowStart(row);
    return span(start, start + row.preheatdays * kDay);
}

std::string getHotDayStr(const NoticeRow& row) {
    // kOpenEnded is a marker, not a length, and has to be caught before any date is computed from
    // it.
    if (row.hotdays == kOpenEnded) {
        return kOpenEndedText;
    }
    const std::int64_t start = row.turetime.empty()
                                   ? startTime().value_or(0) + (row.activityopenday + row.preheatdays) * kDay
                                   : rowStart(row);
    const auto hot = engine::floorWhole(row.hotdays * static_cast<double>(kDay));
    // One second less keeps the end on the last hot day: two days from midnight on the 1st end at
    // 23:59:59 on the 2nd, not on the 3rd.
    return span(start, start + hot - 1);
}

// Every early return leaves the board closed without a retry from here. The hide keys are read,
// and perhaps reset, only after the guide and scene tests pass.
void runCheck() {
    const SceneServices::Hooks& services = SceneServices::get();
    // The hook may be unset, which counts as no guide running.
    if (services.isGuiding && services.isGuiding()) {
        return;
    }
    GameScene* scene = GameScene::current();
    if (scene == nullptr || !scene->isMainScene) {
        return;
    }
    const std::int64_t now = GlobalFun::getServerTime();
    if (GlobalFun::GetKey(kHideKey) == "1") {
        // A stored time that is no number counts as now: the board stays hidden for the day.
        const std::int64_t hiddenAt = readNumber(GlobalFun::GetKey(kHideTimeKey)).value_or(now);
        if (sameDay(hiddenAt, now)) {
            return;
        }
        // The hiding has expired, so the flag is cleared and this same check goes on to open the
        // board.
        GlobalFun::SaveKey(kHideKey, "0");
        GlobalFun::SaveKey(kHideTimeKey, std::to_string(now));
    }
    std::vector<NoticeRow> rows = getUsefulNoticeDatas();
    // No window is opened for an empty list.
    if (rows.empty()) {
        return;
    }
    openWindow(eUI::UI_ActivityNoticeUI, ActivityNoticeUI::Args{.rows = std::move(rows)});
}

void checkIsCanShowUI() {
    // The conditions are judged when the delay fires, not now, so a guide that starts or a scene
    // that changes in between is still taken into account.
    engine::Director::get().scheduler().scheduleOnce([] { runCheck(); }, kDelaySeconds);
}

}  // namespace ActivityNoticeData

HG_REGISTER_MODULE("app/ui/activityNotice/ActivityNoticeData", [] {});
