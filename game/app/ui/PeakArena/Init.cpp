// The tournament's window side (module "app/ui/PeakArena/Init"): the message module and what its list
// replies open.

#include "app/ModuleRegistry.h"
#include "app/scene/GameScene.h"
#include "app/ui/PeakArena/PeakArenaBattleRecordUI.h"
#include "app/ui/PeakArena/PeakArenaLastWinnerUI.h"
#include "app/ui/PeakArena/PeakArenaMsg.h"
#include "app/ui/PeakArena/PeakArenaWindowIds.h"

namespace {

// Requires the message module by name, then fills its window port. The messages can thus open
// windows through the port's functions without including the window classes.
void load() {
    ModuleRegistry::require(PeakArenaMsg::kModule);
    PeakArenaMsg::WindowPort& port = PeakArenaMsg::windowPort();
    port.openLastWinners = [](const std::vector<pkt::TopArenaPlayerData>& list) {
        // The list is copied into the window's arguments, so the window doesn't depend on the
        // reply it came from.
        openWindow(eUI::UI_PEAKARENA_LAST_WINNERUI, PeakArenaLastWinnerUI::Args{.list = list});
    };
    port.openBattleRecord = [](const std::vector<pkt::BattleList>& list) {
        openWindow(eUI::UI_PEAKARENA_BATTLE_RECORDUI, PeakArenaBattleRecordUI::Args{.list = list});
    };
}

}  // namespace

HG_REGISTER_MODULE("app/ui/PeakArena/Init", load);
