// The recycling module (`app/ui/recuperation/Init`): the message handlers, and the red point that the
// inventory messages and the enter-main sequence ask for.

#include "app/ModuleRegistry.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/recuperation/RecycleData.h"
#include "app/ui/recuperation/RecycleMsg.h"

namespace {

void load() {
    RecycleMsg::onModuleLoad();
    BagServices::featureRefresh().recycleRedPoint = [] { RecycleData::showRedPoint(); };
    EnterMainCall::replace("RecycleData.showRedPoint", [] { RecycleData::showRedPoint(); });
}

}  // namespace

HG_REGISTER_MODULE("app/ui/recuperation/Init", load);
