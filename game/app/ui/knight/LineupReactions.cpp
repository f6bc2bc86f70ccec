/*
 * Binds the lineup to the event bus and to the hooks of other modules. The module init runs
 * install(), which registers three listeners and then fills the ports of the bag, player data,
 * enter-main, shared lineup and helper code with lambdas. Data then flows two ways: an event runs
 * a listener, which recomputes the red point and may refresh further state, while an outside
 * caller goes through a hook into FormationTable, the red-point checks, the message sender or the
 * master table. The lambdas capture nothing and look up their data at call time, so a hook answers
 * from the current lineup.
 */
#include "app/ui/knight/LineupReactions.h"

#include "app/ModuleRegistry.h"
#include "app/global/CoreHooks.h"
#include "app/global/EventManager.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/config/LevelLimit.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/boxEquipment/BoxEquipment.h"
#include "app/ui/common/LineupServices.h"
#include "app/ui/knight/FormationStore.h"
#include "app/ui/knight/FormationTable.h"
#include "app/ui/knight/KnightEvents.h"
#include "app/ui/knight/KnightMsg.h"
#include "app/ui/knight/KnightUI.h"
#include "app/ui/knight/LevelUpPopup.h"
#include "app/ui/knight/LineupRedPoint.h"
#include "app/ui/knight/StrengthenMasterData.h"
#include "app/ui/kuangdong/Kuangdong.h"

namespace LineupReactions {
namespace {

// The mysterious mine opens with function 100.
constexpr std::int64_t kMineFunction = 100;

// Only the address matters: it is the owner key that the three registrations share, and the value
// is never read.
const int kListenerOwner = 0;

bool lineupScreenExists() {
    GameScene* scene = GameScene::current();
    return scene != nullptr && scene->getUI(eUI::UI_Knight) != nullptr;
}

void onOneChanged(const evt::FORMATION_ONE_CHANGED&) {
    isFormationShowRedPoint();
    if (lineupScreenExists()) {
        PlayerDataHandlers::parseBaseInfo();
    }
}

// A hidden weapon put on or taken off.
void onHiddenWeaponSlot(const evt::on_box_battle_on&) {
    isFormationShowRedPoint();
}

void onLevelUp(const evt::PLAYER_LEVEL_UP& levelUp) {
    g_ShowLevelUp(levelUp.level);
    isFormationShowRedPoint();
    // An exact match, so the request goes out for the level-up that lands on the opening level and
    // not for later ones. If the function opened at level 30, reaching 30 would ask for the state
    // and reaching 31 would not.
    if (levelUp.level == gamedata::getOpenLevel(kMineFunction)) {
        reqGetSMKDData();
    }
}

void installHooks() {
    BagServices::LineupPort& lineup = BagServices::lineup();
    lineup.lineupUuid = [](int position, int slot) { return FormationTable::get().uuidAt(position, slot); };
    lineup.setMainPartnerUID = [](const std::string& uuid) { FormationTable::get().setMainPartnerUID(uuid); };
    lineup.isFormationShowRedPoint = [] { isFormationShowRedPoint(); };
    PlayerDataHandlers::ports().mainPartnerSource = []() -> std::optional<MainPartnerInfo> {
        // Without a main hero the answer is nullopt, not a record of zeros, so the reader can tell
        // "no hero yet" from a hero at the start of its level.
        const bag::HeroPtr hero = getMainPartner();
        if (!hero) {
            return std::nullopt;
        }
        return MainPartnerInfo{hero->data.level, static_cast<double>(hero->data.curexp),
                               PlayerData::get().getName()};
    };
    EnterMainCall::replace("isFormationShowRedPoint", [] { isFormationShowRedPoint(); });
    LineupServices::Hooks& services = LineupServices::get();
    services.ownedDress = [](std::int64_t dressId) -> std::optional<OwnedDress> {
        const OwnedDress* owned = FormationTable::get().getDressHave(dressId);
        // The table hands out a pointer, null for a dress not owned. The hook passes on a copy, so
        // its callers hold nothing that points into the table.
        return owned != nullptr ? std::optional<OwnedDress>(*owned) : std::nullopt;
    };
    services.wornDressId = [] { return getCurDressID(); };
    services.wornSlot = [](const std::string& uuid) { return getEquipPos(uuid); };
    services.soulWeaponWearer = [](const std::string& uuid) { return isFormationHb(uuid); };
    services.betterFreeItem = [](int slot, const std::string& wornUuid) {
        return checkOneEquiPosNew(slot, wornUuid);
    };
    services.changeSlot = [](const std::string& operate, int position, int slot, const std::string& uuid) {
        // The casts turn a negative position or slot into a huge unsigned number, so callers must
        // pass values of zero or more.
        KnightMsg::SendC2S_FormationOperatePacket(operate, static_cast<std::uint32_t>(position),
                                                  static_cast<std::uint32_t>(slot), uuid);
    };
    services.snapshotAttributes = [] { knight::snapshotAttributes(); };
    CoreHooks::HelperPort& helper = CoreHooks::helper();
    helper.lineupDressId = [] { return getCurDressID(); };
    helper.strengthenMasterBonus = [](int category, std::int64_t level) {
        // Level 0 has no current row, so a master level not yet reached yields an empty attribute
        // map.
        const bag::QianghuadashiRow* row = StrengthenMasterData::getCsvDataWithLevel(category, level).current;
        return row != nullptr ? row->qianghuadashivalue : gamedata::AttrMap{};
    };
}

}  // namespace

void install() {
    // The handlers are static so that a repeated call registers the same objects under the same
    // owner instead of new ones, and so that they outlive this function.
    static const EventHandler oneChanged(onOneChanged);
    static const EventHandler levelUp(onLevelUp);
    static const EventHandler hiddenWeaponSlot(onHiddenWeaponSlot);
    EventManager::registEvent(oneChanged, &kListenerOwner);
    EventManager::registEvent(levelUp, &kListenerOwner);
    EventManager::registEvent(hiddenWeaponSlot, &kListenerOwner);
    installHooks();
}

}  // namespace LineupReactions

// The lineup folder's init step: the message module first, then the window side.
HG_REGISTER_MODULE("app/ui/knight/Init", [] {
    ModuleRegistry::require("app/ui/knight/KnightMsg");
    LineupReactions::install();
    LevelUpPopup::onModuleLoad();
    KnightScreen::onModuleLoad();
});
