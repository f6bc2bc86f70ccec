/*
 * Sends the dungeon requests and takes in the replies, with ChapterDataPool as the state both
 * sides share. A request function packs its arguments into a packet and, apart from
 * reqGetCheckPoints, names the reply it awaits. Handlers that change the pool do so before they
 * send an event, so a listener finds the new data there. Sweep results, star ranks and sweep flags
 * bypass the pool and are passed on directly, and one sweep return code leads to the same sweep
 * being sent again. onModuleLoad connects all this: it registers the handlers, fills the helper
 * library's ports and hands the pool to the scene code.
 */
#include "app/global/CoreHooks.h"
#include "app/global/EVT.h"
#include "app/public/ChapterPacket.h"
#include "app/public/CleanUpPacket.h"
#include "app/public/SweepSettingPacket.h"
#include "app/ui/FubenModule/ChapterStory.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/helper/GlobalFunSound.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/CrossFunctionPacket.h"
#include "app/public/DupPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/DungeonTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/scene/SceneServices.h"
#include "app/ui/FubenModule/CleanupExDataPool.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/common/shop/ShopPurchasePowerUI.h"
#include "app/ui/crossserver/Crossserver.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

namespace ChapterMsg {
namespace {

using gamedata::eDupType::DT_Daliy;
using gamedata::eDupType::DT_Elite;
using gamedata::eDupType::DT_Normal;
using gamedata::eDupType::DT_Train;

// Reads the whole text as an unsigned number or gives nothing. "12" gives 12, while "12a" is
// refused because from_chars stops before the end; an empty text, a minus sign and a value above
// 4294967295 are refused through the error code.
std::optional<std::uint32_t> decimal(const std::string& text) {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || last != end) {
        return std::nullopt;
    }
    return value;
}

// Both overloads of repDupCleanUp end here. The number of parameters matters: from the list the
// reply echoes, repeatCleanUp takes one entry for a demon and two for a checkpoint.
void sendCleanUp(std::uint32_t kind, std::vector<std::string> param) {
    SendGamePacket(pkt::C2S_CleanUp{.CleanUpType = kind, .Param = std::move(param)},
                   awaits<pkt::S2C_CleanUp>);
}

void showRewards(const std::vector<pkt::DupResultItems>& list) {
    std::vector<RewardEntry> rewards;
    for (const pkt::DupResultItems& item : list) {
        rewards.push_back(CommonAwardTips::make(static_cast<int>(item.RewardType),
                                                static_cast<int>(item.DefineID), item.Count));
    }
    openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = rewards});
}

// The drop preview of a checkpoint: its own list and, for a special checkpoint, the activity's extras.
std::vector<gamedata::DropViewEntry> dropPreview(std::int64_t dupType,
                                                 const gamedata::DupCheckPointRow& row) {
    std::vector<gamedata::DropViewEntry> preview = row.DropView;
    const pkt::S2C_DupActivity* activity = ChapterDataPool::get().getDupActivity();
    if (row.Color <= 1 || activity == nullptr) {
        return preview;
    }
    // Only these two dungeon types have an extra list. For other types the pointer stays null and
    // the preview is the row's own list, even while an activity is stored.
    const std::vector<pkt::DupItemView>* extra = dupType == DT_Normal  ? &activity->NormalSpecialRewardView
                                                 : dupType == DT_Elite ? &activity->EliteSpecialRewardView
                                                                       : nullptr;
    if (extra != nullptr) {
        for (const pkt::DupItemView& item : *extra) {
            preview.push_back({item.RewardType, item.DefineID, item.Min, item.Max});
        }
    }
    return preview;
}

// A hero drop tests the hero bag and the scan goes on; the first equipment or treasure drop tests its bag
// and ends the scan. The first full bag blocks the sweep and no further bag is tested.
bool sweepBlockedByBags(std::int64_t dupType, const gamedata::DupCheckPointRow& row) {
    for (const gamedata::DropViewEntry& drop : dropPreview(dupType, row)) {
        if (drop.RewardType == RewardType::partner) {
            if (GlobalFun::bagIsFull(ItemShowType::partner)) {
                return true;
            }
        } else if (drop.RewardType == RewardType::equip) {
            return GlobalFun::bagIsFull(ItemShowType::equipment);
        } else if (drop.RewardType == RewardType::fabao) {
            return GlobalFun::bagIsFull(ItemShowType::fabao);
        }
    }
    return false;
}

// Where a sweep reply goes: the extended sweep while it runs, else the sweep window.
void handOn(const pkt::S2C_CleanUp& reply) {
    CleanupExDataPool& extended = CleanupExDataPool::get();
    if (extended.isEx()) {
        extended.receiveCleanup(reply);
        return;
    }
    EventManager::sendEvent(evt::FUBEN_CLEANUP_RESULT{reply});
}

// The same sweep again, from what the reply echoes: a dungeon type and a checkpoint read as numbers, or a
// demon's owner id, which stays text.
void repeatCleanUp(const std::vector<std::string>& param) {
    if (param.empty()) {
        engine::log::error("sweep retry without parameters; dropped");
        return;
    }
    if (param.size() == 1) {
        repDupCleanUp(param[0]);
        return;
    }
    const std::optional<std::uint32_t> dupType = decimal(param[0]);
    const std::optional<std::uint32_t> checkpoint = decimal(param[1]);
    // The type must fit the uint8_t it is cast to below: without the bound, 257 would turn into 1
    // and another dungeon type would be swept.
    if (!dupType || !checkpoint || *dupType > 0xFF) {
        engine::log::error("sweep retry with parameters \"{}\", \"{}\" that are not a checkpoint; dropped",
                           param[0], param[1]);
        return;
    }
    // Goes through the normal request, so the bags are tested again; if one has filled up in the
    // meantime, the repeat ends here without a packet.
    repDupCleanUp(static_cast<std::uint8_t>(*dupType), *checkpoint);
}

// Passes the result on or, for kCleanUpRetryCode, repeats the sweep after the delay. In that case
// neither the sweep window nor the extended sweep hears of this reply. The repeated sweep is
// answered through this handler too, so it may ask for yet another round.
void RecvS2C_CleanUp(const pkt::S2C_CleanUp& reply) {
    pkt::S2C_CleanUp msg = reply;
    std::erase_if(msg.Reward, [](const pkt::CleanUpRewardItem& item) { return item.Count == 0; });
    if (msg.RetCode != kCleanUpRetryCode) {
        handOn(msg);
        return;
    }
    GameScene* scene = GameScene::current();
    if (scene == nullptr) {
        engine::log::error("sweep answered with code {} and no scene to repeat it on; dropped", msg.RetCode);
        return;
    }
    // The parameters are captured by value, because the timer fires after this function has
    // returned and msg is gone.
    scene->scheduleOnce([param = msg.Param] { repeatCleanUp(param); }, kCleanUpRetryDelay);
}

void RecvS2C_GetChapters(const pkt::S2C_GetChapters& msg) {
    engine::log::info("章节信息返回");
    ChapterDataPool::get().initChaptersFromServer(msg);
    EventManager::sendEvent(evt::FUBEN_INIT_CHAPTER_MAP{static_cast<std::int64_t>(msg.Type)});
}

void RecvS2C_ChapterInfo(const pkt::S2C_ChapterInfo& msg) {
    engine::log::info("单个章节信息推送");
    ChapterDataPool::get().addNewChapter(msg);
}

// reqGetCheckPoints names no awaited reply. The checkpoint jump waits for this packet itself and
// then looks its checkpoint up in the pool, which is filled here.
void RecvS2C_GetCheckPoints(const pkt::S2C_GetCheckPoints& msg) {
    engine::log::info("关卡信息返回");
    ChapterDataPool::get().initCheckPointsFromServer(msg);
    EventManager::sendEvent(evt::FUBEN_INIT_CHECKPOINT{static_cast<std::int64_t>(msg.Type),
                                                       static_cast<std::int64_t>(msg.ChapterID)});
}

// Stored before the battle plays: the result window reads it when the playback ends.
void RecvS2C_DupResult(const pkt::S2C_DupResult& msg) {
    engine::log::info("挑战关卡返回");
    ChapterDataPool& pool = ChapterDataPool::get();
    pool.saveDupResult(ChapterDataPool::DupResult::from(msg));
    pool.updateCheckpointInfo(msg);
}

// Books a taken star box. When the pool holds the chapter, its StarEncList must have an entry with
// the reply's star count, or the reply is dropped and no rewards are shown. When the pool does not
// hold the chapter, that test is skipped and the rest still runs.
void RecvS2C_DupStarEnc(const pkt::S2C_DupStarEnc& msg) {
    engine::log::info("星级进度宝箱领取返回");
    ChapterDataPool& pool = ChapterDataPool::get();
    const ChapterDataPool::ChapterInfo* chapter = pool.findChapter(msg.Type, msg.DefineID);
    if (chapter != nullptr) {
        const bool known =
            std::any_of(chapter->StarEncList.begin(), chapter->StarEncList.end(),
                        [&](const ChapterDataPool::StarEnc& entry) { return entry.StarLimit == msg.Star; });
        if (!known) {
            engine::log::error(" why ? ");
            return;
        }
    }
    pool.updateStarEncInfo(msg.Type, msg.DefineID, msg.Star, msg.List);
    EventManager::sendEvent(evt::FUBEN_UPDATE_STAR_BOX{static_cast<std::int64_t>(msg.DefineID)});
    showRewards(msg.List);
}

void RecvS2C_DupStarRank(const pkt::S2C_DupStarRank& msg) {
    engine::log::info("副本星级排行数据返回");
    EventManager::sendEvent(evt::FUBEN_STAR_RANK{msg});
}

void RecvS2C_GetCheckPointBox(const pkt::S2C_GetCheckPointBox& msg) {
    engine::log::info("关卡宝箱领取返回");
    ChapterDataPool& pool = ChapterDataPool::get();
    // Tested before the pool is changed, so a refused reply leaves it as it was. A reply is
    // refused when the checkpoint has no row, the row has no box or the box is already taken. For
    // a checkpoint the pool does not hold, nothing is tested.
    if (const ChapterDataPool::CheckpointInfo* record = pool.getCheckpointInfo2(msg.Type, msg.DefineID)) {
        const auto* row = gamedata::loader().row<gamedata::DupCheckPointRow>(msg.DefineID);
        if (row == nullptr || !row->Box || record->TakeBoxReward) {
            engine::log::error("服务器肯定有问题, 不能领2次");
            return;
        }
    }
    pool.resetCheckpointBox(msg);
    EventManager::sendEvent(evt::FUBEN_UPDATE_GAGE_BOX{static_cast<std::int64_t>(msg.Type),
                                                       static_cast<std::int64_t>(msg.DefineID)});
    showRewards(msg.List);
}

void RecvS2C_DupUpdateTime(const pkt::S2C_DupUpdateTime& msg) {
    engine::log::info("副本次数相关返回");
    ChapterDataPool::get().cacheDupTime(msg);
    EventManager::sendEvent(evt::FUBEN_UPDATE_ATTACK_TIME{static_cast<std::int64_t>(msg.Type)});
}

// The server's day has changed. The chapter pool and the cross-server state are reset before
// TIME_TO_NEW_DAY goes out, so a listener that reloads on that event starts from the reset state.
void RecvS2C_DupDataNeedUpdate(const pkt::S2C_DupDataNeedUpdate&) {
    engine::log::info("服务器跨天了");
    ChapterDataPool::get().resetCachedInfo();
    crossserver::clear();
    EventManager::sendEvent(EVT::TIME_TO_NEW_DAY);
}

void RecvS2C_ChallengeFoe(const pkt::S2C_ChallengeFoe& msg) {
    ChapterDataPool& pool = ChapterDataPool::get();
    pool.saveDupResult(ChapterDataPool::DupResult::from(msg));
    pool.updateEnemyData(msg);
}

// Takes the answer to both upClearnFlagInit and UpClearnAutoSela, so a listener cannot tell a
// first read from a confirmed change by the event alone.
void RecvSC_UpClearnFlagInit(const pkt::SC_UpClearnFlagInit& msg) {
    engine::log::info("SC_UpClearnFlagInit IsCheck {} IsAutoSela {}", msg.IsCheck, msg.IsAutoSela);
    EventManager::sendEvent(evt::CLEANUPEX_FLAG{msg});
}

void retired(const char* name) {
    if (name != nullptr) {
        engine::log::info("{}", name);
    }
    engine::log::info("消息已废弃");
}

// No packet id is passed: the handler's parameter type ties it to its packet, for the lambdas as
// well. A handler added above also needs its line here.
void registHandlers() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(RecvS2C_GetChapters);
    RegistScriptPacket(RecvS2C_ChapterInfo);
    RegistScriptPacket(RecvS2C_GetCheckPoints);
    RegistScriptPacket(RecvS2C_DupResult);
    RegistScriptPacket(RecvS2C_DupStarEnc);
    RegistScriptPacket(RecvS2C_DupStarRank);
    RegistScriptPacket(RecvS2C_CleanUp);
    RegistScriptPacket(RecvS2C_GetCheckPointBox);
    RegistScriptPacket(RecvS2C_DupUpdateTime);
    RegistScriptPacket(RecvS2C_DupDataNeedUpdate);
    RegistScriptPacket([](const pkt::S2C_DupActivity& msg) { ChapterDataPool::get().saveDupActivity(msg); });
    RegistScriptPacket(
        [](const pkt::S2C_GetFoeInvasionData& msg) { ChapterDataPool::get().saveEnemyInvasion(msg.List); });
    RegistScriptPacket(RecvS2C_ChallengeFoe);
    RegistScriptPacket(RecvSC_UpClearnFlagInit);
    RegistScriptPacket([](const pkt::S2C_GetCheckPointInfo&) { retired("关卡更新消息"); });
    RegistScriptPacket([](const pkt::S2C_SendCheckPointsData&) { retired(nullptr); });
}

HG_REGISTER_MODULE("app/ui/FubenModule/ChapterMsg", onModuleLoad);

}  // namespace

void reqGetChapters(std::uint8_t dupType) {
    SendGamePacket(pkt::C2S_GetChapters{dupType}, awaits<pkt::S2C_GetChapters>);
}

void reqGetCheckPoints(std::uint8_t dupType, std::uint32_t chapterId) {
    SendGamePacket(pkt::C2S_GetCheckPoints{.Type = dupType, .ChapterID = chapterId});
}

void reqGetCheckPointInfo(std::uint8_t dupType, std::uint32_t checkpointId) {
    SendGamePacket(pkt::C2S_GetCheckPointInfo{.Type = dupType, .DefineID = checkpointId},
                   awaits<pkt::S2C_GetCheckPointInfo>);
}

void reqGetChpater(std::uint8_t dupType, std::uint32_t chapterId) {
    SendGamePacket(pkt::C2S_ChapterInfo{.Type = dupType, .ChapterID = chapterId},
                   awaits<pkt::S2C_ChapterInfo>);
}

// Tests the stamina first, so a refused entry leaves BattleData and the saved result untouched.
// The battle context is then set before the packet is sent, so the reply cannot meet the settings
// of an earlier battle.
bool reqEnterDup(std::uint8_t dupType, std::uint32_t checkpointId, std::int64_t staminaCost) {
    // Stamina equal to the cost is enough: with a cost of 10, a player with 10 enters and one with
    // 9 gets the purchase window.
    if (PlayerData::get().getTiLi() < staminaCost) {
        openWindow(eUI::UI_ShopPurchasePower, ShopPurchasePowerUI::Args{.defineid = ITEM_ID_TLD});
        return false;
    }
    BattleData::setCheckpointId(checkpointId);
    BattleData::setBattleType(dupType);
    BattleUiCfg settings;
    if (dupType == DT_Daliy || dupType == DT_Train) {
        settings.showJump = false;
    } else {
        const ChapterDataPool::CheckpointInfo* record =
            ChapterDataPool::get().getCheckpointInfo2(dupType, checkpointId);
        // A checkpoint the pool does not know counts as zero stars, so its battle cannot be
        // skipped either.
        const std::int64_t stars = record == nullptr ? 0 : record->Star;
        settings.Star = stars;
        // A checkpoint never passed cannot be skipped.
        settings.showJump = stars >= 1;
    }
    BattleData::setBattleUiCfg(settings);
    // Empties the slot that RecvS2C_DupResult fills, so the result of an earlier battle is not
    // taken for this one's.
    ChapterDataPool::get().saveDupResult(std::nullopt);
    SendGamePacket(pkt::C2S_EnterDup{.Type = dupType, .DefineID = checkpointId}, awaits<pkt::S2C_DupResult>);
    return true;
}

bool repDupCleanUp(std::uint8_t dupType, std::uint32_t checkpointId) {
    // Without a table row there are no drops to look at, so the bags are not tested and the
    // request still goes out.
    if (const auto* row = gamedata::loader().row<gamedata::DupCheckPointRow>(checkpointId);
        row != nullptr && sweepBlockedByBags(dupType, *row)) {
        return false;
    }
    // to_string writes the uint8_t as digits, not as a character: type 2 and checkpoint 305 become
    // "2" and "305". repeatCleanUp relies on this order.
    sendCleanUp(CleanUpType::Dup, {std::to_string(dupType), std::to_string(checkpointId)});
    return true;
}

bool repDupCleanUp(const std::string& demonOwnerId) {
    sendCleanUp(CleanUpType::MonsterUprising, {demonOwnerId});
    return true;
}

void upClearnFlagInit() {
    SendGamePacket(pkt::CS_UpClearnFlagInit{}, awaits<pkt::SC_UpClearnFlagInit>);
}

void UpClearnAutoSela(std::uint8_t isCheck, std::uint8_t isAutoSela) {
    SendGamePacket(pkt::CS_UpSetClearnFlag{.IsCheck = isCheck, .IsAutoSela = isAutoSela},
                   awaits<pkt::SC_UpClearnFlagInit>);
}

void repDupStarEnc(std::uint8_t dupType, std::uint32_t chapterId, std::uint32_t starLimit) {
    SendGamePacket(pkt::C2S_DupStarEnc{.Type = dupType, .DefineID = chapterId, .Star = starLimit},
                   awaits<pkt::S2C_DupStarEnc>);
}

void reqDupStarRank(std::uint8_t dupType) {
    SendGamePacket(pkt::C2S_DupStarRank{dupType}, awaits<pkt::S2C_DupStarRank>);
}

void reqBuyCheckpointTimes(std::uint8_t dupType, std::uint32_t checkpointId) {
    SendGamePacket(pkt::C2S_DupBuyTimes{.Type = dupType, .DefineID = checkpointId},
                   awaits<pkt::S2C_DupUpdateTime>);
}

void reqGetCheckpointBox(std::uint8_t dupType, std::uint32_t checkpointId) {
    SendGamePacket(pkt::C2S_GetCheckPointBox{.Type = dupType, .DefineID = checkpointId},
                   awaits<pkt::S2C_GetCheckPointBox>);
}

void SendC2S_ChallengeFoe(std::uint32_t foeId) {
    ChapterDataPool::get().saveDupResult(std::nullopt);
    SendGamePacket(pkt::C2S_ChallengeFoe{foeId}, awaits<pkt::S2C_ChallengeFoe>);
}

void SendC2S_GetFoeInvasionData() {
    SendGamePacket(pkt::C2S_GetFoeInvasionData{}, awaits<pkt::S2C_GetFoeInvasionData>);
}

// The dungeon questions and the chapter story of the helper library's openers.
static void installHelperPorts() {
    CoreHooks::HelperPort& helper = CoreHooks::helper();
    // The ports ask the pool when they are called, not now, so their answers follow its later
    // changes.
    helper.latestChapterId = [](std::int64_t dupType) {
        return ChapterDataPool::get().getLatestChapterId(dupType);
    };
    helper.latestCheckpointId = [](std::int64_t dupType) {
        return ChapterDataPool::get().getLatestCheckpointId(dupType);
    };
    helper.isPassChapter = [](std::int64_t dupType, int chapterIndex) {
        const ChapterDataPool& pool = ChapterDataPool::get();
        const ChapterDataPool::ChapterInfo* chapter = pool.getChpaterInfoByIndex(dupType, chapterIndex);
        if (chapter == nullptr) {
            return false;
        }
        // A Tale chapter is passed at exactly three counted passes. Another chapter is passed when
        // it is not the latest one: with the fourth chapter as the latest, the third is passed and
        // the fourth is not.
        if (chapter->Tale) {
            return chapter->TotalPassCount == 3;
        }
        return chapter->DefineID != pool.getLatestChapterId(dupType);
    };
    // The opening story of a main-line chapter, once per account; never for the first chapter.
    helper.openChapterStory = [](std::int64_t chapterId) {
        if (chapterId == gamedata::kFirstMainChapter) {
            return;
        }
        // A chapter the pool cannot place gets neither window nor flag, so a later call can still
        // show its story.
        const std::optional<int> index = ChapterDataPool::get().getChpaterIdx(DT_Normal, chapterId);
        if (!index) {
            return;
        }
        // The flags are counted up from the base by chapter index, so index 4 uses base + 4. If a
        // chapter's index changed, its story would be checked against another chapter's flag.
        const int flag = static_cast<int>(gamedata::kChapterStoryFlagBase) + *index;
        if (GlobalFun::isStoryTalked(flag)) {
            return;
        }
        openWindow(eUI::UI_DUP_STORY, DupStory::Args{.chapterId = chapterId, .stage = eStoryStage::SS_Start});
        EventManager::sendEvent(evt::FUBEN_CHAPTER_STORY{true});
        // Set as soon as the window is opened, not when it closes, so a story that is cut short
        // does not open again.
        GlobalFun::setStoryTalked(flag);
    };
}

// Besides the handlers and ports, this hands the pool to the scene code: as a heartbeat target,
// for clearing at its step of the main scene's exit, for accountChanged under the reconnect entry
// and for checkNotify on entering the main scene. These are callables, so the pool itself is not
// touched while the module loads.
void onModuleLoad() {
    registHandlers();
    installHelperPorts();
    SceneServices::get().chapterPool = []() -> HeartbeatTarget* { return &ChapterDataPool::get(); };
    MainSceneExit::join(MainSceneExit::Step::ChapterPool, "ChapterDataPool",
                        [] { ChapterDataPool::get().clear(); });
    MainSceneExit::keepForReconnect("ChapterDataPool", [] { ChapterDataPool::get().accountChanged(); });
    EnterMainCall::replace("ChapterDataPool.checkNotify", [] { ChapterDataPool::get().checkNotify(); });
}

}  // namespace ChapterMsg
