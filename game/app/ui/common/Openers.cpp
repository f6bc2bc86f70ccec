/*
 * Turns requests about items, dungeons, shops and help into opened windows. `showInfo` picks a
 * window and page by an item's show type, while the dungeon openers look up config rows and meet
 * in `showDup`, which picks the chapter window by dungeon type. Several functions open a window
 * first and then send an event with the page or id it should show, so that order matters. Actions
 * that belong to other features go through `CoreHooks`. Bad input is not handled in one way: some
 * functions throw `ScriptError`, others log an error or return quietly.
 */
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/ItemConstants.h"

#include "app/global/CoreHooks.h"
#include "app/global/EventManager.h"
#include "app/global/helper/HelpTable.h"
#include "app/global/helper/HeroRules.h"
#include "app/public/config/DungeonTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/common/CommonWindowIds.h"
#include "app/ui/common/HelpUI.h"
#include "app/ui/common/baseInfo/BaseInfoPagedUI.h"
#include "app/ui/common/baseInfo/BaseInfoWingMainUI.h"
#include "app/ui/common/dropinfo/DropInfoJueXingUI.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/common/dropinfo/DropinfoDropInfoUI.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/helper/GlobalFunSound.h"
#include "app/ui/helper/OpenerEvents.h"
#include "engine/base/Crash.h"
#include "engine/base/Log.h"

#include <vector>

namespace GlobalFun {
namespace {

using gamedata::eDupType::DT_Daliy;
using gamedata::eDupType::DT_Elite;
using gamedata::eDupType::DT_General;
using gamedata::eDupType::DT_Normal;

// Gives nothing for a type without a chapter window. The daily type is among these, because
// `showDup` opens its window before asking here.
std::optional<WindowId> chapterWindow(std::int64_t dupType) {
    switch (dupType) {
        case DT_Normal:
            return eUI::UI_CHAPTER;
        case DT_Elite:
            return eUI::UI_ELITE_CHAPTER;
        case DT_General:
            return eUI::UI_STORY_CHAPTER;
        default:
            return std::nullopt;
    }
}

// Throws on an unknown id, so callers can use the returned reference without a check.
const gamedata::DupCheckPointRow& checkpointRow(std::int64_t checkpointId) {
    const auto* row = gamedata::loader().row<gamedata::DupCheckPointRow>(checkpointId);
    if (row == nullptr) {
        throw engine::ScriptError("no checkpoint " + std::to_string(checkpointId));
    }
    return *row;
}

// An info window of the paged kind, on the page asked for.
void info(WindowId id, std::int64_t defineid, int page) {
    openWindow(id, BaseInfoPagedUI::Args{.defineid = defineid, .page = page});
}

}  // namespace

// Throws when either the id or the show type is missing. In the paged windows for heroes,
// equipment, treasures and wings, a whole item opens on page 2 and a fragment on page 1. A show
// type that is not listed opens nothing.
void showInfo(std::optional<std::int64_t> defineId, std::optional<std::int64_t> showType, bool dropInfoOnly) {
    if (!defineId || !showType) {
        throw engine::ScriptError("defineid和showType不能为nil");
    }
    const std::int64_t id = *defineId;
    switch (*showType) {
        case ItemShowType::partner:
            return info(eUI::UI_BaseInfoKnightMain, id, 2);
        case ItemShowType::partnersp:
            return info(eUI::UI_BaseInfoKnightMain, getTargetIDWithFragID(id), 1);
        case ItemShowType::equipment:
            return info(eUI::UI_BaseInfoEqupiMain, id, 2);
        case ItemShowType::equipmentsp:
            return info(eUI::UI_BaseInfoEqupiMain, getTargetIDWithFragID(id), 1);
        // The treasure window is given the fragment's id on both pages, the reverse of the hero
        // and equipment cases, so a whole treasure is first mapped to its fragment. Without a
        // fragment there is no id to pass, and nothing opens.
        case ItemShowType::fabao: {
            const std::optional<std::int64_t> fragment = getFragIDWithTargetID(id);
            if (!fragment) {
                engine::log::error("showInfo: treasure {} has no fragment", id);
                return;
            }
            return info(eUI::UI_BaseInfoTreasureMain, *fragment, 2);
        }
        case ItemShowType::fabaosp:
            return info(eUI::UI_BaseInfoTreasureMain, id, 1);
        case ItemShowType::wing:
            openWindow(eUI::UI_BaseInfoWingMainUI, BaseInfoWingMainUI::Args{.defineid = id, .page = 2});
            return;
        case ItemShowType::wingsp:
            openWindow(eUI::UI_BaseInfoWingMainUI,
                       BaseInfoWingMainUI::Args{.defineid = getTargetIDWithFragID(id), .page = 1});
            return;
        // One hook serves both show types, and the flag tells it which of them was asked for.
        case ItemShowType::aq:
        case ItemShowType::boxequip:
            CoreHooks::helper().showHiddenWeaponInfo(id, *showType == ItemShowType::aq);
            return;
        case ItemShowType::soulwpsp:
        case ItemShowType::soulwp:
            CoreHooks::helper().showSoulWeaponInfo(id, *showType == ItemShowType::soulwpsp);
            return;
        case ItemShowType::shenhe:
            openWindow(eUI::UI_SHENHE_BASEINFO_UI, id);
            return;
        case ItemShowType::nomalcom:
        case ItemShowType::goods:
        case ItemShowType::dress:
        case ItemShowType::wingbaoshi:
            openWindow(eUI::UI_DropinfoDropInfo, DropinfoDropInfoUI::Args{.defineid = id});
            return;
        case ItemShowType::jxcom:
            // `dropInfoOnly` matters for this show type alone; the other cases never read it.
            if (dropInfoOnly) {
                openWindow(eUI::UI_DropinfoDropInfo, DropinfoDropInfoUI::Args{.defineid = id});
            } else {
                openWindow(eUI::UI_DropInfoJueXing, DropInfoJueXingUI::Args{.defineid = id});
            }
            return;
        default:
            return;
    }
}

// The id travels in an event and not in the window's arguments, so the window is opened before the
// event is sent. Without an id nothing opens.
void showPreview(std::optional<std::int64_t> contentsId) {
    if (!contentsId) {
        return;
    }
    openWindow(eUI::UI_BaseInfoItemPreviewUI);
    EventManager::sendEvent(evt::BASEINFO_ITEMPREVIEW{*contentsId});
}

// The daily type opens its own window and ignores both ids, and a type without a chapter window
// does nothing. For the rest, a call without a chapter id stops once the chapter window is open;
// with one, the event goes out as well, and its checkpoint id may be empty.
void showDup(std::int64_t dupType, std::optional<std::int64_t> chapterId,
             std::optional<std::int64_t> checkpointId, bool keepChapterShown) {
    if (dupType == DT_Daliy) {
        openWindow(eUI::UI_VIP_CHAPTER);
        return;
    }
    const std::optional<WindowId> window = chapterWindow(dupType);
    if (!window) {
        return;
    }
    openWindow(*window);
    if (!chapterId) {
        return;
    }
    // The chapter window is opened even when it is not to stay shown, and is hidden again before
    // the event goes out.
    if (!keepChapterShown) {
        if (GameScene* scene = GameScene::current()) {
            scene->hideUI(*window, true);
        }
    }
    EventManager::sendEvent(evt::FUBEN_OPEN_CHECKPOINTINFO{dupType, *chapterId, checkpointId});
}

// Without a chapter id `showDup` returns before it reads the last argument, so the `true` here
// changes nothing.
void openDup(std::int64_t dupType) {
    showDup(dupType, std::nullopt, std::nullopt, true);
}

// The dungeon type comes from the chapter's row, so an unknown chapter throws before any window
// opens. The story hook runs last, and for normal chapters only.
void openChapter(std::int64_t chapterId, bool keepChapterShown) {
    const auto* chapter = gamedata::loader().row<gamedata::DupChapterRow>(chapterId);
    if (chapter == nullptr) {
        throw engine::ScriptError("no chapter " + std::to_string(chapterId));
    }
    showDup(chapter->Type, chapterId, std::nullopt, keepChapterShown);
    if (chapter->Type == DT_Normal) {
        CoreHooks::helper().openChapterStory(chapterId);
    }
}

// Type and chapter are both read from the checkpoint's row, so the caller needs only the
// checkpoint id; an unknown one throws before any window opens.
void openCheckpoint(std::int64_t checkpointId, bool keepChapterShown) {
    const gamedata::DupCheckPointRow& row = checkpointRow(checkpointId);
    showDup(row.Type, row.EnterChapter, checkpointId, keepChapterShown);
}

// Compares ids, so it relies on the chapters of a type being numbered in the order they open: when
// the latest is 12, chapters 11 and 12 count as open and 13 does not. An unknown chapter counts as
// closed.
bool isChapterOpen(std::int64_t chapterId) {
    const auto* chapter = gamedata::loader().row<gamedata::DupChapterRow>(chapterId);
    if (chapter == nullptr) {
        return false;
    }
    return CoreHooks::helper().latestChapterId(chapter->Type) >= chapterId;
}

// The checkpoint's chapter must be open too, and the latest checkpoint of its type must have
// reached this id. Unlike `isChapterOpen`, an unknown id throws here.
bool isCheckpointOpen(std::int64_t checkpointId) {
    const gamedata::DupCheckPointRow& row = checkpointRow(checkpointId);
    return isChapterOpen(row.EnterChapter) &&
           CoreHooks::helper().latestCheckpointId(row.Type) >= checkpointId;
}

bool isPassChapter(std::int64_t dupType, int chapterIndex) {
    return CoreHooks::helper().isPassChapter(dupType, chapterIndex);
}

bool isPassNormalChapter(int chapterIndex) {
    return isPassChapter(DT_Normal, chapterIndex);
}

void OpenShopScore(int shopType, int page) {
    CoreHooks::helper().openMarket(shopType, page);
}

void OpeninDi(std::uint32_t landIndex) {
    CoreHooks::helper().openLand(static_cast<int>(landIndex));
}

// A missing or empty uuid falls back to the weapon worn at lineup position 1; if that slot is
// empty as well, the call throws.
void OpenMainPlayerEquipStreng(std::optional<std::string> equipUuid) {
    std::string uuid = equipUuid.value_or("");
    if (uuid.empty()) {
        uuid = BagServices::lineup().lineupUuid(1, FormationPosType::weapon);
    }
    if (uuid.empty()) {
        throw engine::ScriptError("该位置没有装备");
    }
    TransitionManager::jump_(33, TransitionManager::DevelopJump{uuid, 1});
}

void openRecoverUI(int page) {
    openWindow(eUI::UI_RecoverMain);
    EventManager::sendEvent(evt::HUISHOU_UPDATE_MAINPAGE{page});
}

void openShopEvent(int page) {
    openWindow(eUI::UI_STORE);
    EventManager::sendEvent(evt::SHOP_CHOISEPAGE{page});
}

void openChatPrivateUI(const std::string& playerName) {
    CoreHooks::helper().openPrivateChat(playerName);
}

// The help row is itself the list of sections that `HelpUI` takes. An unknown id is logged and
// opens nothing.
void showHelp(std::int64_t helpId) {
    const HelpEntry* entry = gamedata::loader().row<HelpEntry>(kHelpTable, helpId);
    if (entry == nullptr) {
        engine::log::error("showHelp: no help entry {}", helpId);
        return;
    }
    openWindow(eUI::UI_HELP, HelpUI::Args{.entries = *entry});
}

// The text is looked up and filled in first, then dropped if no `showTips` hook is installed.
void showTips(std::int64_t textId, std::initializer_list<gamedata::TextArg> values) {
    const std::string text = gamedata::getConsStr(textId, values);
    if (CoreHooks::get().showTips) {
        CoreHooks::get().showTips(text);
    }
}

// Takes the current number of goods and works both ways: zero or less opens the empty notice and
// sends it the page type, while a positive count hides a notice left from before.
void showNoGoodsUI(int pageType, std::int64_t count) {
    if (count <= 0) {
        openWindow(eUI::UI_NoGoods);
        EventManager::sendEvent(evt::NOGOODS_NOTIFY_PAGETYPE{pageType});
        return;
    }
    if (GameScene* scene = GameScene::current()) {
        scene->hideUI(eUI::UI_NoGoods);
    }
}

void showGoTo(std::int64_t rewardType, std::optional<std::int64_t> /*ignored*/, std::int64_t defineId) {
    openWindow(eUI::UI_DropinfoAcquire,
               DropinfoAcquireUI::Args{.defineid = defineId, .rewardType = rewardType});
}

// A missing visibility hook counts as no layer shown. The early return also keeps the guide from
// being restarted when there was no layer to close; otherwise the layer is hidden first and the
// guide restarted after it.
void closeWAITINGLAYER() {
    const CoreHooks::Hooks& hooks = CoreHooks::get();
    if (!hooks.isWaitingLayerVisible || !hooks.isWaitingLayerVisible()) {
        return;
    }
    if (hooks.hideWaitingLayer) {
        hooks.hideWaitingLayer();
    }
    if (hooks.reStartGuide) {
        hooks.reStartGuide();
    }
}

}  // namespace GlobalFun
