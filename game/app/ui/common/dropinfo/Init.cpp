// The dropinfo folder's module: the awakening item messages, then the windows (the compose stack, the
// item-source window, the plain item info window, the awakening info window and the compose window register
// themselves). Its windows are pop-ups that a jump to another feature closes first.

#include "app/ModuleRegistry.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/CommonWindowIds.h"
#include "app/ui/common/dropinfo/DropinfoMsg.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include <algorithm>
#include <initializer_list>

namespace {

void loadDropinfo() {
    DropinfoMsg::registerHandlers();
    std::vector<WindowId>& popUps = GlobalFun::GOTO_CLOSEUILIST();
    for (const WindowId id :
         std::initializer_list<WindowId>{eUI::UI_DropinfoCompose, eUI::UI_DropInfoJueXing,
                                         eUI::UI_DropinfoAcquire, eUI::UI_DropinfoDropInfo}) {
        if (std::find(popUps.begin(), popUps.end(), id) == popUps.end()) {
            popUps.push_back(id);
        }
    }
}

}  // namespace

HG_REGISTER_MODULE("app/ui/common/dropinfo/Init", loadDropinfo);
