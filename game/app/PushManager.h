#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Local push notifications: computed from the push
// table and the player's state when the app goes to the background, cancelled when it comes back and
// whenever a scene is entered.
namespace PushManager {

inline constexpr const char* kTitle = "Vashtoria";

struct Notify {
    std::int64_t defineid = 0;
    std::int64_t typeId = 0;  // the table's `typeid`: 0 daily at `Time`, else a counter or a training plot
    std::string Time;
    std::string desc;
    std::int64_t offset = 0;  // seconds until it is due, written by each computation
};

// Reads the push table (logged and empty when it cannot be read); the module load calls it.
void loadTable();
const std::vector<Notify>& rows();

void initNotifys();
void scheduleNotifications();
void removeAllNotifications();
void doNotify(const Notify& row);
void removeNotify(std::int64_t defineid);

// A desktop has no notification centre: what would be scheduled is recorded here, and the foreground event
// removes it like every other platform's notices.
struct DesktopNotice {
    std::int64_t offset = 0;
    std::string title;
    std::string text;
    bool operator==(const DesktopNotice&) const = default;
};
const std::vector<DesktopNotice>& desktopNotices();

void reset();

}  // namespace PushManager

void applicationDidEnterBackground();
void applicationWillEnterForeground();
