// The red packets' module (`app/ui/redPackets/RedPacketsInit`): the pool's messages, then the windows and the
// rankings page, which forgets its instance with the activity centre's pages.

#include "app/ModuleRegistry.h"
#include "app/global/PoolRegistry.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/redPackets/RedPacketsRankUI.h"

namespace {

void redPacketsLoad() {
    ModuleRegistry::require("app/ui/redPackets/RedPacketsMsg");
    RedPacketsRankPage::onModuleLoad();
    MainSceneExit::keepForReconnect("RedPacketsRankPage", [] { RedPacketsRankPage::reset(); });
}

}  // namespace

HG_REGISTER_MODULE("app/ui/redPackets/RedPacketsInit", redPacketsLoad);
HG_REGISTER_POOL("RedPacketsRankPage", [] { RedPacketsRankPage::reset(); });
