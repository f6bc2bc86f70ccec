// The guild's jumps: the guild window, and the guild shop for a member.

#include "app/global/helper/Openers.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"

// Each jump returns kNoResult, including when a check stops it from opening anything.
HG_FEATURE_JUMPS(Legion) {
    using TransitionManager::kNoResult;
    add(TransitionManager::kJumpGuildShop, "juntuanStore", [](const EventArgs&) {
        // Without a guild this jump ends silently, with no tip and no shop.
        if (g_getLegionActor().isHaveLegion()) {
            SendOpenMarket(toInt(Enum_Shop::juntuan));
        }
        return kNoResult;
    });
    add(41, "legion", [](const EventArgs&) {
        g_getLegionActor().openLegionUI();
        return kNoResult;
    });
    add(71, "enterLegion", [](const EventArgs&) {
        // Unlike jump 41, which calls openLegionUI unchecked, this one needs a guild first, then
        // the gate for function 99.
        if (!g_getLegionActor().isHaveLegion()) {
            GlobalFun::showTips(151068);
        } else if (TransitionManager::gate(99)) {
            g_getLegionActor().openLegionUI();
        }
        return kNoResult;
    });
}
