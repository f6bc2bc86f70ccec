// stand-in: seven-day events
#pragma once

// Stand-in for the week-target data pool (the seven-day events feature will own it): what the main city
// screen's four week-target buttons use. No event is open until that feature fills the list.

#include "engine/ui/Widget.h"

#include <cstdint>
#include <vector>

struct WeekTargetEvent {
    std::int64_t openintype = 0;
    std::int64_t openstate = 0;
};

class Day7TargetDataPool {
  public:
    static Day7TargetDataPool& get();

    // The four week-target buttons of the main city screen, or none when the screen goes.
    void setMainUINode(std::vector<engine::ui::Widget*> buttons) { mainUINodes = std::move(buttons); }
    // The open events in slot order.
    const std::vector<WeekTargetEvent>& getShowUITypeList() const { return events; }
    // Clears the event's not-yet-viewed mark.
    void openTypeUISetRedPoint(std::int64_t type) { viewed.push_back(type); }
    // Requests the event's ranking (`CS_WeekTargetRank`).
    void sendCS_WeekTargetRank(std::int64_t type) const;

    std::vector<engine::ui::Widget*> mainUINodes;
    std::vector<WeekTargetEvent> events;
    std::vector<std::int64_t> viewed;

    void reset() { *this = Day7TargetDataPool(); }

  private:
    Day7TargetDataPool() = default;
};
