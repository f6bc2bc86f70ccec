/*
 * Turns the push table into local notifications when the app goes to the background and withdraws
 * them when it returns. loadTable fills a shared row list; scheduleNotifications has initNotifys
 * work out the delays in seconds, then passes rows to doNotify, which picks Android, iOS or an
 * in-memory desktop queue. Removal goes by the ids in the same list, so the list has to stay
 * loaded between the two steps.
 */
#include "app/PushManager.h"

#include "app/global/CoreHooks.h"
#include "app/public/config/GameDataLoader.h"
#include "app/utils/function_utils_string.h"
#include "config/Config.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "launcher/Launcher.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace pushtable {

// A row of the push table; the column `typeid` is a C++ keyword, so its member is spelt typeId.
struct PushRow {
    std::int64_t defineid = 0;
    std::int64_t typeId = 0;
    std::string Time;
    std::string desc;
};

template <class Visitor>
void visitColumns(PushRow& row, Visitor&& visitor) {
    visitor("defineid", row.defineid);
    visitor("typeid", row.typeId);
    visitor("Time", row.Time);
    visitor("desc", row.desc);
}

}  // namespace pushtable

namespace PushManager {
namespace {

constexpr std::int64_t kDay = 86400;

std::vector<Notify>& table() {
    // kept across resets: reset in its place by TestClient::resetAll
    static std::vector<Notify> rows;
    return rows;
}

// The whole text must be a number: "12a", " 5" and empty text give no value.
std::optional<int> number(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Seconds from now to the next moment, strictly after now, at which the device's clock shows the time.
std::optional<std::int64_t> untilClockTime(const std::string& time, std::int64_t now) {
    const auto parts = function_utils_string::splitString(time, ':');
    if (parts.size() != 3) {
        return std::nullopt;
    }
    const auto hour = number(parts[0]);
    const auto minute = number(parts[1]);
    const auto second = number(parts[2]);
    if (!hour || !minute || !second) {
        return std::nullopt;
    }
    const std::int64_t zone = engine::Clock::utcOffsetSeconds();
    const std::int64_t local = now + zone;
    // Local midnight. The double remainder stays within 0 to 86399 even when local is negative,
    // where a single % would give a negative value.
    const std::int64_t dayStart = local - ((local % kDay) + kDay) % kDay;
    // With now 100000 and zone 3600, local is 103600 and dayStart 86400. "05:00:00" gives 86400 +
    // 18000 - 3600 = 100800, so 800 seconds remain; "04:00:00" gives 97200, already past, and a
    // day more leaves 83600.
    std::int64_t moment = dayStart + *hour * 3600 + *minute * 60 + *second - zone;
    if (moment <= now) {
        moment += kDay;
    }
    return moment - now;
}

std::optional<CoreHooks::AutoIncCounter> counterOf(std::int64_t defineid) {
    switch (defineid) {
        case 1:
            return CoreHooks::AutoIncCounter::stamina;
        case 2:
            return CoreHooks::AutoIncCounter::jingli;
        case 3:
            return CoreHooks::AutoIncCounter::ztl;
        default:
            return std::nullopt;
    }
}

}  // namespace

void loadTable() {
    auto& rows = table();
    rows.clear();
    try {
        auto& view = gamedata::GameDataLoader::get().table<pushtable::PushRow>("push");
        for (const auto& [key, row] : view.rows()) {
            // A row without its own defineid takes its table key, so that removal has an id to
            // work with.
            rows.push_back({row->defineid != 0 ? row->defineid : key, row->typeId, row->Time, row->desc, 0});
        }
    } catch (const engine::ScriptError& error) {
        engine::log::error("push notifications: the push table cannot be read: {}", error.what());
    }
    // initNotifys deals out plot times in row order, so this order decides which row gets which
    // plot.
    std::sort(rows.begin(), rows.end(),
              [](const Notify& a, const Notify& b) { return a.defineid < b.defineid; });
}

const std::vector<Notify>& rows() {
    return table();
}

void initNotifys() {
    auto& hooks = CoreHooks::get();
    const std::vector<std::int64_t> plots = hooks.getAllLandLeftTime().value_or(std::vector<std::int64_t>{});
    std::size_t plot = 0;
    const std::int64_t now = hooks.serverTime();
    for (Notify& row : table()) {
        row.offset = 0;
        if (row.typeId == 0) {
            const auto offset = untilClockTime(row.Time, now);
            if (!offset) {
                engine::log::error("push notification {}: bad clock time \"{}\"", row.defineid, row.Time);
                continue;
            }
            row.offset = *offset;
            engine::log::info("nextseconds is {}", row.offset);
        } else if (row.defineid >= 8) {
            // Plots go to these rows in turn, not by id. With plots {0, 120}, the first such row
            // gets 0 and the second 120; a row beyond the last plot gets 0, as does a negative
            // time.
            row.offset = plot < plots.size() ? std::max<std::int64_t>(plots[plot], 0) : 0;
            ++plot;
        } else if (const auto counter = counterOf(row.defineid)) {
            row.offset = std::max<std::int64_t>(hooks.getAutoIncValueTime(*counter), 0);
        }
    }
}

void scheduleNotifications() {
    initNotifys();
    for (const Notify& row : table()) {
        // For counter and plot rows an offset of 0 means there is nothing to wait for, so they are
        // left out.
        if (row.typeId == 0 || row.offset > 0) {
            doNotify(row);
        }
    }
}

namespace {

std::vector<DesktopNotice>& desktopQueue() {
    // kept across resets: reset in its place by TestClient::resetAll
    static std::vector<DesktopNotice> notices;
    return notices;
}

}  // namespace

const std::vector<DesktopNotice>& desktopNotices() {
    return desktopQueue();
}

void removeAllNotifications() {
    for (const Notify& row : table()) {
        removeNotify(row.defineid);
    }
    // On desktop removeNotify does nothing; emptying the queue is what withdraws the notices.
    desktopQueue().clear();
}

void doNotify(const Notify& row) {
    const TargetPlatform platform = Config::get().platform;
    if (isAndroid(platform)) {
        // Android gets its values by position and iOS by name, so the order in this array matters.
        Launcher::callAndroid(Launcher::mainActivity, "addNoticfy",
                              nlohmann::json::array({kTitle, row.desc, row.offset, row.defineid, 0}));
    } else if (isIos(platform)) {
        Launcher::callIos(
            Launcher::ocClassName, "addNoticfy",
            {{"title", kTitle}, {"desc", row.desc}, {"offset", row.offset}, {"defineid", row.defineid}});
    } else {
        desktopQueue().push_back({row.offset, kTitle, row.desc});
    }
}

void removeNotify(std::int64_t defineid) {
    const TargetPlatform platform = Config::get().platform;
    if (isAndroid(platform)) {
        Launcher::callAndroid(Launcher::mainActivity, "removeNoticfy", nlohmann::json::array({defineid}));
    } else if (isIos(platform)) {
        Launcher::callIos(Launcher::ocClassName, "removeNoticfy", {{"defineid", defineid}});
    }
}

// Clears memory only and makes no removal call to Android or iOS; once the table is empty,
// removeAllNotifications has no ids left to send.
void reset() {
    table().clear();
    desktopQueue().clear();
}

}  // namespace PushManager

void applicationDidEnterBackground() {
    PushManager::scheduleNotifications();
    engine::log::info("applicationDidEnterBackground");
}

void applicationWillEnterForeground() {
    engine::log::info("applicationWillEnterForeground");
    PushManager::removeAllNotifications();
}
