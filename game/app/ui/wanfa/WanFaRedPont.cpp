#include "app/ui/wanfa/Wanfa.h"

#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/Shen_JZDnew/ShenJZDnew.h"
#include "app/ui/crossserver/Crossserver.h"
#include "app/ui/dayTask/DayTask.h"
#include "app/ui/shopscore/Shopscore.h"

#include <array>
#include <functional>

namespace {

struct HubCondition {
    std::function<bool()> holds;
    std::int64_t function;
};

const std::array<HubCondition, 6>& hubConditions() {
    static const std::array<HubCondition, 6> conditions{{
        {[] { return ShopScore::CanGetAward(Enum_Shop::shengwang); }, 8},
        // The compose flag alone here: posting the treasure entry is the panel refresh's business.
        {[] {
             return InventoryData::get().verifyCompose(ItemShowType::fabaosp) ||
                    daytask::checkDbChengJiuHaveGetReward();
         },
         10},
        {[] { return ShenJZD::checkShowRedPoint(); }, 14},
        {[] { return wanfa::ports().demonMeritAward(); }, 21},
        {[] { return wanfa::ports().landsRedPoint(); }, 20},
        {[] { return crossserver::checkRedpoint(false); }, 43},
    }};
    return conditions;
}

}  // namespace

void WanFaRedPontProcess() {
    bool lit = false;
    // Every check runs, in order, even once one holds: each posts or withdraws its quick entries.
    for (const HubCondition& condition : hubConditions()) {
        const bool holds = condition.holds();
        lit = (holds && GlobalFun::funcIsOpen(condition.function)) || lit;
    }
    RedPoint::sendRedPoint(lit, eUI::UI_WanFaUI);
}
