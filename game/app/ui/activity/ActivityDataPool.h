// stand-in: activity centre
#pragma once

// Stand-in for the activity centre's list and activity kinds (the activity centre feature will own them):
// only what the main city screen and the arena result windows read. The lists are empty until that feature
// fills them.

#include <cstdint>
#include <string>
#include <vector>

// Activity kinds. They are at once activity ids and red-point keys, so they sit above every window id and
// every derived red-point key (window id + offset) to keep the key space apart.
enum class ActivityType : std::int64_t {
    KaiFuJJ = 900001,
    ZRKFirstCharge = 900002,
    TimeGift = 900003,
    Mammon = 900004,
    AdvancedSign = 900005,
    TeQuanTouZi = 900006,
    Promotion = 900007,
    // The server's common activity that doubles the arena's prestige.
    ArenaFanBei = 900008,
};

constexpr std::int64_t toInt(ActivityType type) {
    return static_cast<std::int64_t>(type);
}

// One entry of the activity list, in display order.
struct ActivityListEntry {
    std::int64_t id = 0;
    std::int64_t actType = 0;
    bool tip = false;
    bool isNew = false;
};

class ActivityDataPool {
  public:
    static ActivityDataPool& get();

    const std::vector<ActivityListEntry>& getActivityList() const { return list; }

    std::vector<ActivityListEntry> list;

    // Whether a server-defined common activity of that type is held now.
    bool inActivity(ActivityType type) const;
    // The types of the common activities held now.
    std::vector<std::int64_t> commonActivities;

    void reset() {
        list.clear();
        commonActivities.clear();
    }

  private:
    ActivityDataPool() = default;
};
