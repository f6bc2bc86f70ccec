// The bag's jumps: the item store windows on their two tab records (then page 1), and the item composing.

#include "app/global/EventManager.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/BagWindowIds.h"
#include "app/ui/bag/ComposeWindows.h"
#include "app/ui/bag/InventoryUI.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/common/transition/TransitionManager.h"

#include <type_traits>

namespace {

using TransitionManager::JumpEntry;
using TransitionManager::kNoResult;

// Opens nothing itself: the returned entry does the work when the jump is taken. With PageEvent
// left at void, as for the treasure jump, no page event is sent.
template <class PageEvent = void>
JumpEntry itemStore(WindowId id, std::int64_t firstKind, std::int64_t secondKind) {
    // Captures by value, since the parameters are gone by the time the entry runs.
    return [=](const EventArgs&) {
        // The inventory window is opened with its own argument type, the other stores with
        // StoreTabs.
        if (id == eUI::UI_INVENTORY) {
            openWindow(id, InventoryUI::Args{{{"tab1", firstKind}, {"tab2", secondKind}}});
        } else {
            openWindow(id, StoreTabs{{"tab1", firstKind}, {"tab2", secondKind}});
        }
        // Sent after openWindow, so the window is asked to open before the page is chosen. The
        // constexpr test also keeps PageEvent{1} from being compiled for void.
        if constexpr (!std::is_void_v<PageEvent>) {
            EventManager::sendEvent(PageEvent{1});
        }
        return kNoResult;
    };
}

}  // namespace

HG_FEATURE_JUMPS(Bag) {
    using namespace ItemShowType;
    add(5, "hero", itemStore<evt::HEROSTORE_UPDATE_PAGE>(eUI::UI_HEROSTORESTORE, partner, partnersp));
    add(6, "equipment",
        itemStore<evt::EQUIPSTORE_UPDATE_PAGE>(eUI::UI_EQUIPMENTSTORE, equipment, equipmentsp));
    add(7, "treasure", itemStore(eUI::UI_TREASURESTORE, fabao, fabao));
    add(24, "juexingBag", itemStore<evt::INVENTORYUI_UPDATE_PAGE>(eUI::UI_INVENTORY, nomalcom, jxcom));
    add(74, "itemCompse", [](const EventArgs&) {
        // The page travels in the window's arguments here, so no event follows.
        openWindow(eUI::UI_ITEMS_COMPOSEMAIN, ItemsComposeMain::Args{.page = 2});
        return kNoResult;
    });
}
