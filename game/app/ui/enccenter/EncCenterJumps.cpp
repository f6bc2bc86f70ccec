// The reward centre's jump: its list while it has something to claim.

#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/enccenter/EncCenterData.h"
#include "app/ui/enccenter/EncCenterMsg.h"
#include "app/ui/helper/GlobalFunLayout.h"

HG_FEATURE_JUMPS(EncCenter) {
    add(96, "jianglizhongxin", [](const EventArgs&) {
        if (EncCenterData::isShowIcon()) {
            SendCS_EncCenterList();
        } else {
            GlobalFun::showErroTips("没有可领取的奖励");
        }
        return TransitionManager::kNoResult;
    });
}
