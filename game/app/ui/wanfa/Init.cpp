// The mode hub's package (`app/ui/wanfa/Init`): the message module `wanfamsg`, the hub's red point handed to
// the modules that call it after their changes (the enter-main road, the client inventory), and the reset of
// the hub's once-per-run cross-server request for another account.

#include "app/ModuleRegistry.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/crossserver/Crossserver.h"
#include "app/ui/wanfa/WanFaMsg.h"
#include "app/ui/wanfa/Wanfa.h"

namespace {

void load() {
    ModuleRegistry::require(WanFaMsg::kModule);
    EnterMainCall::replace("WanFaRedPontProcess", WanFaRedPontProcess);
    BagServices::get().wanFaRedPoint = WanFaRedPontProcess;
    // The flag outlives logins of the same account; another account must have its contest data asked for.
    MainSceneExit::keepForReconnect("CrossServerDataPoll.firstSendMsg",
                                    [] { crossserver::setIsFirstSendMsg(false); });
}

HG_REGISTER_MODULE("app/ui/wanfa/Init", load);

}  // namespace
