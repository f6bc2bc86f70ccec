#pragma once

// What the main city's screen asks of the features built below it that it may not include (the box
// equipment, the store): one hook each, filled by the owning feature when it loads. Each starts as a logged
// neutral answer.

#include "app/global/EventArgs.h"

#include <functional>
#include <string>
#include <vector>

namespace MainCityEntryPorts {

struct Hooks {
    // The arguments of the box equipment at a page.
    std::function<EventArgs(int page)> boxEquipmentArgs;
    // The store: the recharge goods request (`QueryGoods`), the divine-tour red point.
    std::function<void()> queryRechargeGoods;
    std::function<bool()> shenYouRedPoint;
};

Hooks& get();
// The hooks no feature has filled yet, by name.
std::vector<std::string> neutralPorts();

}  // namespace MainCityEntryPorts
