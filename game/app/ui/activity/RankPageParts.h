#pragma once

// What the power ranking and the all-server recharge ranking pages share: a reward-band table read row by
// row, the same three hidden models (ranking row, band row, reward item) and a band's rewards in a strip.

#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"

#include "engine/base/Node.h"

#include <cstdint>
#include <vector>

namespace rankpage {

// The object rows of `table` by key; none (logged for `page`) when it cannot be read.
std::vector<const gamedata::Json*> tableRows(const char* table, const char* page);

// The number `name` of `row`; 0 when absent or not a number.
std::int64_t number(const gamedata::Json& row, const char* name);

// The page's hidden models, hidden in the layout and kept as copies.
struct Models {
    engine::Node::Ptr rankCell;
    engine::Node::Ptr rewardCell;
    engine::Node::Ptr item;

    static Models take(WidgetBinder& binder);
};

// One copy of `item` per reward side by side in `strip`, each with its count.
void fillRewards(engine::Node& strip, const engine::Node& item, const std::vector<RewardEntry>& rewards);

}  // namespace rankpage
