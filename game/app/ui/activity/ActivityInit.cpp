// The activity folder's module (`app/ui/activity/ActivityInit`): loads the centre and its pages in the one
// order that lets pages register while they load (the common-activity renderer, the pool and the messages
// before the registry, the registry before any page), and hooks the centre into the enter-main road and the
// main scene's exit. A page module not built yet loads as nothing.

#include "app/ModuleRegistry.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityDataPool.h"

#include <array>
#include <string>

namespace {

constexpr std::array kModules{
    "app/ui/activity/ActivityCommon",
    "app/ui/activity/ActivityDataPool",
    "app/ui/activity/ActivityMsg",
    "app/ui/activity/ActivityMain",
    "app/ui/activity/d_activity",
    "app/ui/activity/ActivityDaily",
    "app/ui/activity/ActivityDxDaily",
    "app/ui/activity/MonthCard",
    "app/ui/activity/Mammon",
    "app/ui/activity/ActivityWine",
    "app/ui/activity/ActivityShare",
    "app/ui/activity/GiftCode",
    "app/ui/activity/MammonDialog",
    "app/ui/activity/WineReward",
    "app/ui/activity/KaiFuJJ",
    "app/ui/activity/VipGift",
    "app/ui/activity/PromotionMsg",
    "app/ui/activity/Promotion",
    "app/ui/activity/PromotionHelp",
    "app/ui/activity/PromotionBox",
    "app/ui/activity/PromotionIntegral",
    "app/ui/activity/Novice",
    "app/ui/activity/NoviceBox",
    "app/ui/activity/ActivityFightRank",
    "app/ui/activity/Comment",
    "app/ui/activity/WeixinFocus",
    "app/ui/activity/Welfare",
    "app/ui/activity/NewbiesWelfare",
    "app/ui/activity/LingYuanGouUI",
    "app/ui/activity/LingYuanGouDataPool",
    "app/ui/activity/SevenDayRetReward",
    "app/ui/activity/SevenDayRetDataPool",
    "app/ui/activity/YuanDanGift",
    "app/ui/activity/ActivityKuangshi",
    "app/ui/activity/MaLaSong",
    "app/ui/activity/ActivityTeQuanTouz",
    "app/ui/activity/ActivityOpenServer",
    "app/ui/activity/HSJBMainUI",
    "app/ui/activity/HSJBGetKeyUI",
    "app/ui/activity/HSJBRecordUI",
    "app/ui/activity/ActivityQFCongZhiRank",
    "app/ui/activity/ActivityAllPeopleCharge",
    "app/ui/activity/GmShopMainUI",
    "app/ui/activity/WuXiangShopUI",
    "app/ui/activity/WuXianZiYuanUI",
    "app/ui/activity/ChargeCardDataPool",
    "app/ui/activity/ChargeCard",
    // Outside the centre's own list: the gold-week window and the notice board.
    "app/ui/activity/ActivityGoldDay",
    "app/ui/activityNotice/ActivityNoticeData",
};

void loadActivityInit() {
    for (const char* path : kModules) {
        ModuleRegistry::require(path);
    }
    ActivityDataPool& pool = ActivityDataPool::get();
    EnterMainCall::replace("ActivityDataPool.clearActivityList", [&pool] { pool.clearActivityList(); });
    EnterMainCall::replace("g_addActivityToList", [] { g_addActivityToList(); });
    EnterMainCall::replace("ActivityDataPool.registCommonActList", [&pool] { pool.registCommonActList(); });
    EnterMainCall::replace("ActivityDataPool.showRedPoint", [&pool] { pool.showRedPoint(); });
    MainSceneExit::join(MainSceneExit::Step::ActivityPages, "ActivityPages", [] {
        removeFromServerActivity();
        g_cleanActMgr();
    });
}

}  // namespace

HG_REGISTER_MODULE("app/ui/activity/ActivityInit", loadActivityInit);
