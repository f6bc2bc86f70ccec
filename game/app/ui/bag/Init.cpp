// The bag folder's module (`app/ui/bag/Init`): registers the inventory messages and the window side's answers
// to the inventory's events, connects the item model to the window layer and the player state, hands the
// shared dialogs the item use and the inventory requests, and joins the main-scene exit. The item model's own
// modules (itemloader, item and the kind modules, the formation runtime) register here too: loading them only
// builds their indexes.

#include "app/ModuleRegistry.h"
#include "app/global/helper/Checks.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemExp.h"
#include "app/public/bagsystem/ItemKinds.h"
#include "app/public/bagsystem/ItemLoader.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/bag/InventoryMsg.h"
#include "app/ui/bag/InventoryReactions.h"
#include "app/ui/bag/InventoryUI.h"
#include "app/ui/bag/ItemUse.h"
#include "app/ui/bag/WingStoreUI.h"
#include "app/ui/common/CommonServices.h"
#include "app/ui/common/FeatureServices.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// Names this module in two places, its registration and its step in the main-scene exit, so both
// stay the same string.
constexpr const char* kOwner = "app/ui/bag/Init";

// Gives the item model its way to the windows through plain functions. Window ids travel as int
// and are cast back to WindowId here, so the model does not need the enum.
void installWindowHooks() {
    BagServices::Hooks& hooks = BagServices::get();
    hooks.closeUI = [](int windowId) {
        // Without a current scene there is no window to close, and the request is dropped.
        if (GameScene* scene = GameScene::current()) {
            scene->closeUI(static_cast<WindowId>(windowId));
        }
    };
    hooks.isUiVisible = [](int windowId) { return GlobalFun::isUiVisible(static_cast<WindowId>(windowId)); };
    hooks.closePopView = [] { GlobalFun::closePopView(); };
    hooks.showTips = [](const std::string& text) { GlobalFun::showErroTips(text); };
}

// The lambdas fetch PlayerData at each call, so the model sees current values and not those at
// load time.
void installPlayerHooks() {
    BagServices::Hooks& hooks = BagServices::get();
    hooks.playerLevel = [] { return PlayerData::get().getLevel(); };
    hooks.vipLevel = [] { return PlayerData::get().getVipLevel(); };
    hooks.stamina = [] { return PlayerData::get().getTiLi(); };
    hooks.energy = [] { return PlayerData::get().getJingLi(); };
    hooks.serverTime = [] { return PlayerData::get().serverTime(); };
    hooks.setCachedPower = [](double power) { PlayerDataCache::get().power = power; };
    hooks.parseBaseInfo = [] { PlayerDataHandlers::parseBaseInfo(); };
    hooks.setPlayerLevelExp = [](std::int64_t level, std::int64_t exp) {
        PlayerData& player = PlayerData::get();
        // The old level and exp are saved in the cache before being overwritten. Going from level
        // 10 to 11 leaves 10 in the cache and 11 in the player; with the order reversed both would
        // hold 11 and the change could not be seen.
        PlayerDataCache::get().level = player.level;
        PlayerDataCache::get().exp = player.exp;
        player.level = level;
        // PlayerData takes exp as a double, which is exact for whole numbers up to 2 to the 53rd.
        player.exp = static_cast<double>(exp);
    };
    // The gates the player meets elsewhere, tip included.
    hooks.funcIsOpen = [](std::int64_t funcId, bool showTip) {
        return GlobalFun::funcIsOpen(funcId, showTip);
    };
    hooks.getOpenLevel = [](std::int64_t funcId) { return GlobalFun::getOpenLevel(funcId); };
}

// The shared dialogs' item use and inventory requests.
void installCommonHooks() {
    CommonServices::InventoryPort& inventory = CommonServices::inventory();
    inventory.useItem = [](std::int64_t defineid) { ItemUse::useItemHandle(defineid); };
    inventory.sendUseItem = [](std::int64_t defineid, std::int64_t selectpos, std::int64_t usecount,
                               bool batch) {
        sendC2S_InventoryUseItem(defineid, selectpos, usecount, batch);
    };
    inventory.composeFragments = [](std::int64_t target, std::int64_t count) {
        sendMsg_ItemSPCompose(target, count);
    };
    inventory.addAwakeningItem = [](const std::string& heroUuid, std::int64_t place) {
        sendMsg_PartnerAddJXItem(heroUuid, place);
    };
    FeatureServices::Hooks& features = FeatureServices::get();
    // Passes the result on to the caller, whereas the main-scene steps in load run the same
    // function and discard it.
    features.fragmentsComposable = [](std::int64_t showType) {
        return InventoryReactions::ProcessBagCompose(showType);
    };
    features.constellationRedPoint = [] { InventoryReactions::checkSGZLevelUp(); };
    features.sellItems = [](std::int64_t showType,
                            const std::vector<std::pair<std::string, std::int64_t>>& items) {
        // Turns the id and count pairs into the entry type the message takes, in the same order.
        // An empty list still sends a request, with no entries.
        std::vector<SoldEntry> entries;
        for (const auto& [id, count] : items) {
            entries.push_back({id, count});
        }
        sendCS_SoldItems(showType, entries);
    };
}

// Runs as this module's loader. It fills the ports and hooks through which other code reaches the
// bag, registers the message handlers and reactions, and sets up the inventory data.
void load() {
    MainCity::Ports& city = MainCity::ports();
    // The arguments are built when the port is called, so each opening gets a fresh set.
    city.bagArgs = [] { return EventArgs::of(InventoryUI::Args{}); };
    // The caller picks the two item kinds, while the tab names stay tab1 and tab2, the same
    // records HeroStoreUI reads in its init.
    city.storeTabsArgs = [](std::int64_t first, std::int64_t second) {
        return EventArgs::of(StoreTabs{{"tab1", first}, {"tab2", second}});
    };
    city.wingStoreArgs = [](int page) { return EventArgs::of(WingStoreUI::Args{.page = page}); };
    city.wingRedPoint = [] { return InventoryReactions::checkWingRedPoint(); };
    InventoryMsg::registerHandlers();
    InventoryReactions::install();
    InventoryData::get().initData();
    installWindowHooks();
    installPlayerHooks();
    installCommonHooks();
    // Three named steps share one body and differ in the fragment kind. The pairs must all have
    // the same type, or the braced list cannot be deduced.
    for (const auto& [step, showType] :
         {std::pair{"InventoryData.ProcessBagCompose(partnersp)", ItemShowType::partnersp},
          std::pair{"InventoryData.ProcessBagCompose(equipmentsp)", ItemShowType::equipmentsp},
          std::pair{"InventoryData.ProcessBagCompose(fabaosp)", ItemShowType::fabaosp}}) {
        // The kind is copied into the lambda, because the step runs after the loop and its list
        // are gone.
        EnterMainCall::replace(step, [kind = showType] { InventoryReactions::ProcessBagCompose(kind); });
    }
    EnterMainCall::replace("InventoryData.checkSGZLevelUp", [] { InventoryReactions::checkSGZLevelUp(); });
    // The same initData as at load runs again on leaving the main scene, so the next entry does
    // not start from the old inventory.
    MainSceneExit::join(MainSceneExit::Step::Inventory, kOwner, [] { InventoryData::get().initData(); });
    // The lineup, its hidden weapons and outfits stay for a reconnect of the same account only.
    MainSceneExit::keepForReconnect("FormationRuntimeMgr", [] { FormationRuntimeMgr::get().reset(); });
}

// Paths of the original's item modules, which have no loader of their own here.
HG_REGISTER_MODULE("app/public/bagsystem/partner_item", nullptr);
HG_REGISTER_MODULE("app/public/bagsystem/equip_item", nullptr);
HG_REGISTER_MODULE("app/public/bagsystem/fabao_item", nullptr);
HG_REGISTER_MODULE("app/public/bagsystem/Bag", nullptr);
HG_REGISTER_MODULE("app/public/bagsystem/BagMgr", nullptr);
HG_REGISTER_MODULE("app/public/bagsystem/itemloader", [] { itemloader::reset(); });
// The reset comes before the registration, so the kinds are entered into freshly reset state.
HG_REGISTER_MODULE("app/public/bagsystem/item", [] {
    itemmodel::reset();
    itemmodel::registerItemKinds();
});
// Loading clears the lineup with the same reset that load hands to keepForReconnect.
HG_REGISTER_MODULE("app/public/bagsystem/FormationRumtime", [] { FormationRuntimeMgr::get().reset(); });
HG_REGISTER_MODULE(kOwner, load);

}  // namespace
