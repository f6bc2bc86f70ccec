#include "app/ui/bag/InventoryReactions.h"

#include "app/global/EventManager.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/InventoryEvents.h"
#include "app/scene/GameScene.h"
#include "app/ui/MainModule/FenZhengquickEntry.h"
#include "app/ui/MainModule/MainCityEvents.h"
#include "app/ui/eUI.h"
#include "app/ui/knight/AttrTips.h"

#include <string>

namespace InventoryReactions {

namespace {

constexpr int kTreasureComposeJump = 13;

const int kListenerOwner = 0;

void onStacksHandled(const evt::INVENTORY_STACKS_HANDLED& handled) {
    for (const std::int64_t showType : handled.composeChecked) {
        ProcessBagCompose(showType);
    }
    checkSGZLevelUp();
    BagServices::lineup().isFormationShowRedPoint();
    checkWingRedPoint();
}

void onListHandled(const evt::INVENTORY_LIST_HANDLED& handled) {
    switch (handled.showType) {
        case ItemShowType::equipment:
        case ItemShowType::fabao:
        case ItemShowType::wing:
        case ItemShowType::soulwp:
            BagServices::lineup().isFormationShowRedPoint();
            break;
        default:
            break;
    }
}

void onHeroAttributesChanged(const evt::HERO_ATTRIBUTES_CHANGED& changed) {
    BagServices::featureRefresh().setAttrTips(changed.before, changed.after, changed.operate);
    if (changed.operate == "addjxitem") {
        EventManager::sendEvent(EVT::CLOSE_JXITEM);
        openWindow(eUI::UI_AttrTips, AttrTips::Args{.window = eUI::UI_WJAwake});
    } else if (changed.operate == "jxlevelup") {
        openWindow(eUI::UI_AttrTips, AttrTips::Args{.window = eUI::UI_WJAwake});
    }
}

}  // namespace

void install() {
    static const EventHandler stacks(onStacksHandled);
    static const EventHandler lists(onListHandled);
    static const EventHandler attributes(onHeroAttributesChanged);
    for (const EventHandler* handler : {&stacks, &lists, &attributes}) {
        EventManager::registEvent(*handler, &kListenerOwner);
    }
}

bool ProcessBagCompose(std::int64_t showType) {
    const bool flag = InventoryData::get().verifyCompose(showType);
    if (showType == ItemShowType::fabaosp) {
        if (flag) {
            const FenZhengquickEntry::Callback action = [](engine::ui::Widget*) {
                BagServices::featureRefresh().featureJump(kTreasureComposeJump);
            };
            EventManager::sendEvent(evt::FENZHEN_BTNSHOW_NOTICE{std::string(kQuickEntryTreasure), 1, action});
        } else {
            EventManager::sendEvent(evt::FENZHEN_BTNHIDE_NOTICE{std::string(kQuickEntryTreasure), 1});
        }
        BagServices::featureRefresh().wanFaRedPoint();
    } else if (showType == ItemShowType::partnersp) {
        RedPoint::sendRedPoint(flag, eUI::UI_HEROSTORESTORE);
    } else if (showType == ItemShowType::equipmentsp || showType == ItemShowType::soulwpsp) {
        RedPoint::sendRedPoint(flag, eUI::UI_EQUIPMENTSTORE);
    }
    return flag;
}

bool checkWingRedPoint() {
    const bool ready = InventoryData::get().isWingComposeReady();
    RedPoint::sendRedPoint(ready, eUI::UI_WingStoreUI);
    return ready;
}

void checkSGZLevelUp() {
    RedPoint::sendRedPoint(InventoryData::get().isConstellationLevelUpReady(), eUI::UI_XingMingUI);
}

}  // namespace InventoryReactions
