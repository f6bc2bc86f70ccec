/*
 * Turns the inventory's typed events into what the player sees: red points, popups and the dialogs
 * for a full bag or a missing item. install binds five listeners to the event bus, and from then
 * on control comes in through them. They read the updated store through InventoryData and keep no
 * state of their own, so they rely on the records having been changed before the event is sent.
 * The fragment and wing checks also return their result for direct callers.
 */
#include "app/ui/bag/InventoryReactions.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/InventoryEvents.h"
#include "app/public/config/TextTable.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/bag/BagWindowIds.h"
#include "app/ui/bag/InventoryUI.h"
#include "app/ui/bag/SellWindows.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/common/baseInfo/BagFullUI.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/knight/Knight.h"

#include <string>
#include <utility>
#include <vector>

namespace InventoryReactions {

namespace {

constexpr int kTreasureComposeJump = 13;
// Both jump numbers are handed to featureJump, this one from the bag-full dialog and the one above
// from the treasure quick entry.
constexpr int kHeroStoreJump = 5;

// Serves as the listeners' owner through its address, so its value does not matter. It needs
// static storage, since the address is used again on a later install.
const int kListenerOwner = 0;

void onStacksHandled(const evt::INVENTORY_STACKS_HANDLED& handled) {
    // The list may be empty; then no fragment kind is checked, but the three refreshes after the
    // loop still run.
    for (const std::int64_t showType : handled.composeChecked) {
        ProcessBagCompose(showType);
    }
    checkSGZLevelUp();
    BagServices::lineup().isFormationShowRedPoint();
    checkWingRedPoint();
}

// The switch covers the types whose items count for the lineup's red points here; a hero list, for
// one, falls through to default and refreshes nothing.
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
    // Comes first because the popup opened below displays the attribute change, which has to be
    // recorded by then. An operate that matches neither branch gets this step alone.
    BagServices::featureRefresh().setAttrTips(changed.before, changed.after, changed.operate);
    if (changed.operate == "addjxitem") {
        EventManager::sendEvent(EVT::CLOSE_JXITEM);
        openWindow(eUI::UI_AttrTips, knight::AttrTipsArgs{.window = eUI::UI_WJAwake});
    } else if (changed.operate == "jxlevelup") {
        openWindow(eUI::UI_AttrTips, knight::AttrTipsArgs{.window = eUI::UI_WJAwake});
    }
}

// The bag-full dialog of a hero, equipment or treasure bag: two ways to make room.
void openBagFull(std::int64_t showType) {
    // Reports which way out the player picked. The numbers run in pairs by bag: 0 and 1 for
    // heroes, 2 and 3 for equipment, 4 and 5 for the last branch.
    const auto fullJump = [](int way) { EventManager::sendEvent(evt::INVENTORY_FULL_JUMP{way}); };
    std::string title;
    std::vector<BagFullButton> buttons;
    if (showType == ItemShowType::partner) {
        title = gamedata::getConsStr(110120);
        // The button callbacks run on a press, long after this function has returned, so they
        // capture fullJump by value; a reference would dangle.
        buttons = {{"chushouhunshi.png",
                    [=] {
                        openWindow(eUI::UI_BAGSELL, SellWindow::Args{ItemShowType::partner});
                        fullJump(0);
                    }},
                   {"hunshishengji.png", [=] {
                        BagServices::featureRefresh().featureJump(kHeroStoreJump);
                        fullJump(1);
                    }}};
    } else if (showType == ItemShowType::equipment) {
        title = gamedata::getConsStr(110123);
        buttons = {{"chushouzhuangbei.png",
                    [=] {
                        fullJump(2);
                        openWindow(eUI::UI_BAGSELL, SellWindow::Args{ItemShowType::equipment});
                    }},
                   {"zhuangbeifeijie.png", [=] {
                        fullJump(3);
                        // The checkpoint window is closed before the recover window opens, and the
                        // page event follows last, because it addresses the window that has just
                        // been opened.
                        BagServices::windows().closeUI(static_cast<int>(eUI::UI_CHECKPOINT));
                        openWindow(eUI::UI_RecoverMain);
                        EventManager::sendEvent(evt::HUISHOU_UPDATE_MAINPAGE{2});
                    }}};
    } else {
        // Takes fabao and whatever other type arrives, so a new bag type needs its own branch
        // above or it will show the treasure texts and jumps.
        title = gamedata::getConsStr(110126);
        buttons = {{"chushouhungu.png",
                    [=] {
                        fullJump(4);
                        openWindow(eUI::UI_BAGSELL, SellWindow::Args{ItemShowType::fabao});
                    }},
                   {"hunguqiangh.png", [=] {
                        fullJump(5);
                        // Both tabs are given the same show type, so the store opens on treasures
                        // in either.
                        openWindow(eUI::UI_TREASURESTORE,
                                   StoreTabs{{"tab1", ItemShowType::fabao}, {"tab2", ItemShowType::fabao}});
                    }}};
    }
    openWindow(eUI::UI_BagFull, BagFullUI::Args{.title = title, .jumps = buttons});
}

void onBagFull(const evt::INVENTORY_BAG_FULL& full) {
    openBagFull(full.showType);
    if (full.closePopView) {
        BagServices::windows().closePopView();
    }
}

void onSourcesWanted(const evt::ITEM_SOURCES_WANTED& wanted) {
    openWindow(eUI::UI_DropinfoAcquire,
               DropinfoAcquireUI::Args{.defineid = wanted.defineid, .showType = wanted.showType});
}

}  // namespace

void install() {
    // Function-local statics are built once and live until the program ends, so a second install
    // after a bus reset registers the same five objects instead of new ones.
    static const EventHandler stacks(onStacksHandled);
    static const EventHandler lists(onListHandled);
    static const EventHandler attributes(onHeroAttributesChanged);
    static const EventHandler bagFull(onBagFull);
    static const EventHandler sources(onSourcesWanted);
    for (const EventHandler* handler : {&stacks, &lists, &attributes, &bagFull, &sources}) {
        EventManager::registEvent(*handler, &kListenerOwner);
    }
}

// Checks one fragment type and shows the result where that type belongs. Equipment and soul-weapon
// fragments drive the same store's red point; a type without a branch shows nothing, and the
// caller still gets the flag.
bool ProcessBagCompose(std::int64_t showType) {
    const bool flag = InventoryData::get().verifyCompose(showType);
    if (showType == ItemShowType::fabaosp) {
        if (flag) {
            // Captures nothing, so the entry button can keep the callback for as long as it likes.
            const FenZhengquickEntry::Callback action = [](engine::ui::Widget*) {
                BagServices::featureRefresh().featureJump(kTreasureComposeJump);
            };
            EventManager::sendEvent(evt::FENZHEN_BTNSHOW_NOTICE{std::string(kQuickEntryTreasure), 1, action});
        } else {
            // Names the same entry key and number as the show notice, so that the two refer to the
            // same button.
            EventManager::sendEvent(evt::FENZHEN_BTNHIDE_NOTICE{std::string(kQuickEntryTreasure), 1});
        }
        // Runs for both outcomes, since the mode hub's point has to go out as well as light up.
        BagServices::featureRefresh().wanFaRedPoint();
    } else if (showType == ItemShowType::partnersp) {
        RedPoint::sendRedPoint(flag, eUI::UI_HEROSTORESTORE);
    } else if (showType == ItemShowType::equipmentsp || showType == ItemShowType::soulwpsp) {
        RedPoint::sendRedPoint(flag, eUI::UI_EQUIPMENTSTORE);
    }
    return flag;
}

// Sends the red point in both states, so one that was lit is cleared once nothing can be composed.
bool checkWingRedPoint() {
    const bool ready = InventoryData::get().isWingComposeReady();
    RedPoint::sendRedPoint(ready, eUI::UI_WingStoreUI);
    return ready;
}

// Asks the store afresh on each call, so it has to run after the stacks were updated.
void checkSGZLevelUp() {
    RedPoint::sendRedPoint(InventoryData::get().isConstellationLevelUpReady(), eUI::UI_XingMingUI);
}

}  // namespace InventoryReactions
