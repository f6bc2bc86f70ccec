/*
 * Holds the server's ruins state and derives from it what the windows and red points need: resets
 * left, whether a box can be claimed, and the current target. setInfoData() takes in a received
 * state and rebuilds those values through setLocalInfo() and setTargetIndex(); between states,
 * challenge and box replies change single values. checkRedpoint() and sendResetEvent() decide from
 * the derived counts, so they rely on that rebuild. The free functions at the end forward to the
 * one shared pool.
 */
#include "app/ui/ancientRuins/AncientRuinsDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/PoolRegistry.h"
#include "app/public/AncientRuinsPacket.h"
#include "app/public/config/ShopTables.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/ancientRuins/AncientRuinsEvents.h"
#include "app/ui/ancientRuins/AncientRuinsMsg.h"
#include "app/ui/ancientRuins/AncientRuinsWindowIds.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kMessageBoxYesNo = 2;
using RuinsTarget::kBeaten;
using RuinsTarget::kOpen;

// The flag is set before the request goes out, so it is already in place when the reply arrives.
void enterRuins(engine::ui::Widget*) {
    AncientRuinsDataPool::get().setEntryAncient(true);
    AncientRuinsMsg::sendEntryVoidBattleFieldEvent();
}

void post(int kind, bool shown) {
    if (shown) {
        EventManager::sendEvent(
            evt::FENZHEN_BTNSHOW_NOTICE{kind, 1, FenZhengquickEntry::Callback(enterRuins)});
    } else {
        EventManager::sendEvent(evt::FENZHEN_BTNHIDE_NOTICE{kind, 1});
    }
}

// Fills the first %s only: 50 turns 是否花费%s钻石 into 是否花费50钻石. A text without the mark comes back
// unchanged.
std::string withNumber(std::string text, std::int64_t value) {
    const std::size_t at = text.find("%s");
    if (at != std::string::npos) {
        text.replace(at, 2, std::to_string(value));
    }
    return text;
}

void askThenReset(std::string text) {
    openWindow(eUI::UI_CommonUIMsgBox,
               CommonUIMsBox::Args{.text = std::move(text), .kind = kMessageBoxYesNo, .confirm = [] {
                                       AncientRuinsMsg::sendVoidBattleFieldResetEvent();
                                   }});
}

}  // namespace

AncientRuinsDataPool& AncientRuinsDataPool::get() {
    static AncientRuinsDataPool instance;
    return instance;
}

// Within one run, meaning the same CycleTime, preInfoData keeps the older state, so there is still
// a difference to animate. infoData must be stored before setLocalInfo(), which reads it.
void AncientRuinsDataPool::setInfoData(const pkt::S2C_VoidBattleFieldData& state) {
    initCfgData();
    if (!infoData || infoData->CycleTime != state.CycleTime) {
        preInfoData = state;
    }
    infoData = state;
    setLocalInfo();
}

// Refills the table from scratch with copies of the rows; for a repeated defineid the first row
// stays. A ConfigError is logged and not passed on, so setInfoData() still takes the state, and
// getCfgRewardByID() gives null for boxes that did not load.
void AncientRuinsDataPool::initCfgData() {
    cfgRewardData.clear();
    try {
        for (const auto& [key, row] : gamedata::loader().table<gamedata::VoidBattleFieldRow>().rows()) {
            cfgRewardData.emplace(row->defineid, *row);
        }
    } catch (const gamedata::ConfigError& error) {
        engine::log::error("VoidBattleField: {}", error.what());
    }
}

const gamedata::VoidBattleFieldRow* AncientRuinsDataPool::getCfgRewardByID(std::int64_t box) const {
    const auto found = cfgRewardData.find(box);
    return found == cfgRewardData.end() ? nullptr : &found->second;
}

// The fresh record matters because setTargetIndex() only ever turns isCanGetReward on; the box
// count below turns it off again once it reaches five. If the VIP level allows 3 paid resets and 1
// is bought, 2 remain; an allowance that cannot be read counts as 0.
void AncientRuinsDataPool::setLocalInfo() {
    localInfo = LocalInfo();
    setTargetIndex();
    if (!infoData) {
        return;
    }
    localInfo.resetFreeCount = 1 - static_cast<std::int64_t>(infoData->ResetCount);
    const std::optional<std::int64_t> allowed = paidResetsAllowed(PlayerData::get().getVipLevel());
    localInfo.resetPayCount = allowed ? *allowed - static_cast<std::int64_t>(infoData->PayResetCount) : 0;
    localInfo.rewardBoxCount = infoData->BoxRewardCount;
    if (localInfo.rewardBoxCount >= kBoxCount) {
        localInfo.isCanGetReward = false;
    }
}

// The index counts from 1 and the last open target wins; when none is open, targetIndex keeps its
// earlier value, 12 in a new pool. Beating target 9 does not make the boxes claimable, beating
// target 10 does.
void AncientRuinsDataPool::setTargetIndex() {
    if (!infoData) {
        return;
    }
    int index = 0;
    for (const pkt::VoidBattleFieldTarget& target : infoData->Target) {
        ++index;
        if (target.Passed == kOpen) {
            targetIndex = index;
        }
        if (index >= kFirstBoxTarget && target.Passed == kBeaten) {
            localInfo.isCanGetReward = true;
        }
    }
}

std::optional<std::int64_t> AncientRuinsDataPool::paidResetsAllowed(std::int64_t vipLevel) {
    const gamedata::Json* row = gamedata::loader().getConfigByID("viptimes", vipLevel);
    if (row == nullptr || !row->is_object()) {
        return std::nullopt;
    }
    const auto column = row->find("ygyj_reset");
    if (column == row->end() || !column->is_number()) {
        return std::nullopt;
    }
    return column->get<std::int64_t>();
}

// A level must allow strictly more than was bought: at VIP 3 with 2 bought, if level 4 allows 2
// and level 5 allows 3, the answer is 5. Levels without a readable allowance are passed over.
std::optional<std::int64_t> AncientRuinsDataPool::nextResetVipLevel(std::int64_t vipLevel,
                                                                    std::int64_t payResetCount) {
    for (std::int64_t level = vipLevel + 1; level <= GlobaVar::kGlobalVar_MaxVipLevel(); ++level) {
        const std::optional<std::int64_t> allowed = paidResetsAllowed(level);
        if (allowed && *allowed > payResetCount) {
            return level;
        }
    }
    return std::nullopt;
}

// Starts from an empty record so nothing of the last fight remains; a loss keeps its score but no
// awards. TargetID counts from 1, so target 3 is element 2. A win is added to the held CurScore
// here, without waiting for the next state.
void AncientRuinsDataPool::receiveChallenge(const pkt::S2C_VoidBattleFieldChallenge& reply) {
    challenge = Challenge();
    challenge.isWin = reply.WinFlag == 0;
    challenge.score = reply.TotalScore;
    if (infoData) {
        if (reply.TargetID >= 1 && reply.TargetID <= infoData->Target.size()) {
            challenge.enemyData = infoData->Target[reply.TargetID - 1];
        } else {
            engine::log::error("ancient ruins: challenge reply for target {}, which the state does not hold",
                               reply.TargetID);
        }
        if (challenge.isWin) {
            infoData->CurScore += reply.TotalScore;
        }
    }
    if (challenge.isWin) {
        challenge.Award = reply.Award;
    }
}

void AncientRuinsDataPool::receiveGetBoxReward(const pkt::S2C_VoidBattleFieldGetBoxReward& reply) {
    CommonAwardTips::Args args;
    for (const pkt::VoidBattleFieldAwardItem& item : reply.Award) {
        args.rewards.push_back(CommonAwardTips::make(item.itemtype, static_cast<int>(item.id),
                                                     static_cast<std::int64_t>(item.num)));
    }
    openWindow(eUI::UI_CommonAwardTips, args);
    localInfo.rewardBoxCount = reply.BoxRewardCount;
    if (localInfo.rewardBoxCount >= kBoxCount) {
        localInfo.isCanGetReward = false;
    }
    EventManager::sendEvent(EVT::ANCIENT_UPDATE_REWARDBOX);
}

void AncientRuinsDataPool::receiveRankList(const pkt::SC_GetSortData& reply) {
    rankList = reply.sortlist;
    openWindow(eUI::UI_AncientRuinsRankUI);
}

// Battles left come first: YGYJ is lit and ZCCZ cleared even if resets remain. With no battles
// left, a free or paid reset lights ZCCZ instead. A claimable box alone returns true but lights
// neither entry.
bool AncientRuinsDataPool::checkRedpoint() {
    if (!infoData) {
        return false;
    }
    bool result = localInfo.isCanGetReward;
    if (infoData->BattleCount > 0) {
        result = true;
        post(FenZhengquickEntry::YGYJ, true);
        post(FenZhengquickEntry::ZCCZ, false);
    } else {
        post(FenZhengquickEntry::YGYJ, false);
        const bool resets = localInfo.resetFreeCount > 0 || localInfo.resetPayCount > 0;
        result = result || resets;
        post(FenZhengquickEntry::ZCCZ, resets);
    }
    return result;
}

// Diamonds are asked for only once the free reset is gone, and the balance is checked before the
// question. Without a held state both counts are 0, so the VIP hint is worked out with 0 bought.
void AncientRuinsDataPool::sendResetEvent() {
    if (localInfo.resetFreeCount > 0) {
        askThenReset("是否免费重置远古遗迹？");
        return;
    }
    if (localInfo.resetPayCount > 0) {
        if (!PlayerData::get().newUnbindEnough(static_cast<double>(ANCIENTRUIN_GOLD))) {
            return;
        }
        askThenReset(withNumber("是否花费%s钻石重置远古遗迹？", ANCIENTRUIN_GOLD));
        return;
    }
    const std::int64_t bought = infoData ? static_cast<std::int64_t>(infoData->PayResetCount) : 0;
    const std::optional<std::int64_t> level = nextResetVipLevel(PlayerData::get().getVipLevel(), bought);
    if (!level) {
        GlobalFun::showErroTips("Vashtor，今日已没有重置次数，请明日再来");
        return;
    }
    // Levels above VIPGMFIRST are shown as a GM number counted from it: VIPGMFIRST + 2 reads as
    // GM2.
    const std::string text =
        *level > gamedata::VIPGMFIRST
            ? withNumber("Vashtor，VIP等级达到GM%s级后可增加一次重置次数，是否前往充值？",
                         *level - gamedata::VIPGMFIRST)
            : withNumber("Vashtor，VIP等级达到%s级后可增加一次重置次数，是否前往充值？", *level);
    openWindow(eUI::UI_CommonUIMsgBox,
               CommonUIMsBox::Args{
                   .text = text, .kind = kMessageBoxYesNo, .confirm = [] { openWindow(eUI::UI_CHARGE); }});
}

void AncientRuinsDataPool::openEvent() {
    if (!infoData) {
        GlobalFun::showErroTips("没有收到数据！");
        return;
    }
    openWindow(eUI::UI_AncientRuinsMainUI);
}

// reset() assigns a new pool over the shared one, so references from get() still point to the pool
// while its held values are gone.
HG_REGISTER_POOL("AncientRuinsDataPool", [] { AncientRuinsDataPool::get().reset(); });

namespace AncientRuins {

bool checkRedpoint() {
    return AncientRuinsDataPool::get().checkRedpoint();
}

void setEntryAncient(bool flag) {
    AncientRuinsDataPool::get().setEntryAncient(flag);
}

void receiveRankList(const pkt::SC_GetSortData& reply) {
    AncientRuinsDataPool::get().receiveRankList(reply);
}

// The reference points into the pool, so the next challenge reply overwrites what it shows.
const AncientRuinsChallenge& getChallenge() {
    return AncientRuinsDataPool::get().getChallenge();
}

}  // namespace AncientRuins

std::int64_t AncientRuins::nameColour(std::int64_t colour) {
    return std::clamp<std::int64_t>(colour, 1, 7);
}
