// Fills the result windows' hooks that this feature owns, once, as the program starts.

#include "app/ui/fightend/Fightend.h"
#include "app/ui/shenjinzhidi/SJZDMainUI.h"

namespace {

[[maybe_unused]] const bool kFightEndHooksInstalled = [] {
    FightEndServices::get().towerWinTitle = [](std::uint32_t floor) {
        return SJZDMainUI::getWinTypeStr(floor).title;
    };
    return true;
}();

}  // namespace
