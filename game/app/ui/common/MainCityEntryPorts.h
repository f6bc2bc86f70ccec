#pragma once

#include "app/global/HookBag.h"

// What the main city's screen asks of the features built below it that it may not include (the box
// equipment, the store): one hook each, filled by the owning feature when it loads. Each starts as a logged
// neutral answer.

#include "app/global/EventArgs.h"

#include <functional>
#include <string>
#include <vector>

namespace MainCityEntryPorts {

struct Hooks : hookbag::PortSet {
    // The arguments of the box equipment at a page.
    HG_PORT(boxEquipmentArgs, EventArgs(int page));
    // The store: the recharge goods request (`QueryGoods`), the divine-tour red point.
    HG_PORT(queryRechargeGoods, void());
    HG_PORT(shenYouRedPoint, bool());
};

Hooks& get();

}  // namespace MainCityEntryPorts
