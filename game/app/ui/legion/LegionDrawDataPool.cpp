/*
 * Keeps the guild pray state between server replies and turns those replies into window openings
 * and events. The free functions send the requests, `registHandlers` routes the replies into the
 * one pool, and the receive methods store the new state before they send an event, because the
 * draw window reads it back from the pool. Deals, exchanges and box changes are ignored until a
 * base-info reply has filled `info_`. Prices, deal limits and rewards are not stored but looked up
 * in the config tables at the time of the call.
 */
#include "app/ui/legion/LegionDrawDataPool.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Openers.h"
#include "app/network/NetInit.h"
#include "app/public/LegionPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionDrawWindows.h"
#include "app/ui/legion/LegionEvents.h"
#include "app/ui/legion/LegionWindowIds.h"

#include "engine/base/Log.h"

#include <memory>

namespace {

// A missing key and a value that is not a number both give 0, so a gap in the tables reads as no
// deals or no cost.
std::int64_t drawNumber(const gamedata::Json& row, const char* key) {
    const auto found = row.find(key);
    return found != row.end() && found->is_number() ? found->get<std::int64_t>() : 0;
}

// The key names are parameters because the two tables spell them differently. Entries that are not
// objects are dropped, so the result can be shorter than the list.
std::vector<LegionDrawReward> drawRewards(const gamedata::Json& list, const char* type, const char* id,
                                          const char* count) {
    std::vector<LegionDrawReward> out;
    if (!list.is_array()) {
        return out;
    }
    for (const gamedata::Json& entry : list) {
        if (entry.is_object()) {
            out.push_back({drawNumber(entry, type), drawNumber(entry, id), drawNumber(entry, count)});
        }
    }
    return out;
}

// The row belongs to the loader, so callers just read it. They turn null into 0 or an empty list.
const gamedata::Json* drawPrayRow(std::int64_t guildLevel) {
    const gamedata::Json* row = gamedata::loader().getConfigByID("faction_pray", guildLevel);
    if (row == nullptr || !row->is_object()) {
        engine::log::error("guild pray: no faction_pray row for guild level {}", guildLevel);
        return nullptr;
    }
    return row;
}

std::int64_t drawGuildLevel() {
    return legion::actor().getLv();
}

}  // namespace

LegionDrawDataPool& LegionDrawDataPool::get() {
    static LegionDrawDataPool pool;
    return pool;
}

// Assigns a fresh object over the same instance, so the reference held by the packet handlers
// stays valid. It also sets `silentFirst_` back to true and `asked_` to false.
void LegionDrawDataPool::reset() {
    *this = LegionDrawDataPool();
}

std::int64_t LegionDrawDataPool::getCostNum() const {
    const gamedata::ConfigTable* table = gamedata::loader().getTable("TimesAndCostCtrl");
    const gamedata::Json* rows = table != nullptr ? table->section("FactionPrayChange") : nullptr;
    if (rows == nullptr || !rows->is_array() || rows->empty()) {
        engine::log::error("guild pray: TimesAndCostCtrl has no FactionPrayChange list");
        return 0;
    }
    // Without info the first exchange's price is used. With three rows, `change_count` 1 reads
    // index 1 and `change_count` 7 falls back to the last row.
    const std::size_t wanted = info_ ? info_->change_count : 0;
    const gamedata::Json& row = wanted < rows->size() ? (*rows)[wanted] : rows->back();
    const auto cost = row.is_object() ? row.find("Cost") : row.end();
    if (!row.is_object() || cost == row.end() || !cost->is_array() || cost->empty()) {
        return 0;
    }
    return cost->front().is_object() ? drawNumber(cost->front(), "Count") : 0;
}

// Unlike `leftDeals`, this says no until the info has arrived. With `FreeDeal` 3 it is true at
// `pray_count` 2 and false at 3.
bool LegionDrawDataPool::isCanPlay() const {
    return info_ && freeDeal(drawGuildLevel()) > static_cast<std::int64_t>(info_->pray_count);
}

// Counts the full allowance as left while there is no info, and goes below zero if `pray_count`
// exceeds the limit.
std::int64_t LegionDrawDataPool::leftDeals() const {
    return freeDeal(drawGuildLevel()) - (info_ ? static_cast<std::int64_t>(info_->pray_count) : 0);
}

std::int64_t LegionDrawDataPool::freeDeal(std::int64_t guildLevel) {
    const gamedata::Json* row = drawPrayRow(guildLevel);
    return row != nullptr ? drawNumber(*row, "FreeDeal") : 0;
}

std::int64_t LegionDrawDataPool::factionExp(std::int64_t guildLevel) {
    const gamedata::Json* row = drawPrayRow(guildLevel);
    return row != nullptr ? drawNumber(*row, "FactionExp") : 0;
}

std::vector<LegionDrawReward> LegionDrawDataPool::rewardPool(std::int64_t guildLevel, std::int64_t lucky) {
    const gamedata::Json* row = drawPrayRow(guildLevel);
    if (row == nullptr) {
        return {};
    }
    const auto pools = row->find("RewardPool");
    // `lucky` can come straight from a reply, so it is checked here. The sign is tested before the
    // cast, which would turn -1 into a huge index.
    if (pools == row->end() || !pools->is_array() || lucky < 0 ||
        static_cast<std::size_t>(lucky) >= pools->size()) {
        engine::log::error("guild pray: guild level {} has no reward pool {}", guildLevel, lucky);
        return {};
    }
    return drawRewards((*pools)[static_cast<std::size_t>(lucky)], "RewardType", "DefineID", "Count");
}

std::vector<LegionDrawDataPool::Box> LegionDrawDataPool::boxes() {
    std::vector<Box> out;
    const gamedata::ConfigTable* table = gamedata::loader().getTable("faction_prayreward");
    if (table == nullptr) {
        return out;
    }
    // Row order matters to the draw window, which pairs the boxes with `box_state` by index and
    // takes the last `integral` as the full progress bar.
    for (const auto& [key, row] : table->rows()) {
        if (row != nullptr && row->is_object()) {
            const auto reward = row->find("reward");
            out.push_back({drawNumber(*row, "defineid"), drawNumber(*row, "integral"),
                           drawNumber(*row, "diamond"),
                           reward != row->end() ? drawRewards(*reward, "enctype", "id", "num")
                                                : std::vector<LegionDrawReward>{}});
        }
    }
    return out;
}

void LegionDrawDataPool::setInfoData(const pkt::SC_FactionGetPrayBaseInfoRet& reply) {
    // Taken and cleared before the error check, so a failed reply uses up the request mark and
    // cannot make a later unasked reply open the window.
    const bool asked = asked_;
    asked_ = false;
    if (reply.errorcode != 0) {
        return;
    }
    info_ = reply;
    // Only a reply nobody asked for is stored silently: the pray button's own request must open the window.
    if (silentFirst_ && !asked) {
        silentFirst_ = false;
        return;
    }
    // Opening the window that is open already (the info asked for after a collect) only raises it, so it is
    // drawn from the new state here.
    GameScene* scene = GameScene::current();
    // Looked up before the opening call, so `open` is set just for a window that was already
    // there; a new one draws itself in its `onShow`.
    const std::shared_ptr<LegionDrawCard> open =
        scene != nullptr ? scene->getUIAs<LegionDrawCard>(eUI::UI_LegionDrawCard) : nullptr;
    openWindow(eUI::UI_LegionDrawCard);
    if (open) {
        open->initInfo();
    }
}

void LegionDrawDataPool::receivePlayDraw(const pkt::SC_FactionPrayDealCardsRet& reply) {
    if (reply.errorcode != 0 || !info_) {
        return;
    }
    info_->cards = reply.cards;
    info_->total_count = reply.total_count;
    info_->box_state = reply.box_state;
    // The deal count is kept up here, one per successful deal, until the next base info replaces
    // it.
    info_->pray_count += 1;
    // The dealt hand waits to be collected: a window drawn again from the info shows it, not the deal.
    info_->flag = true;
    EventManager::sendEvent(EVT::LEGION_DRAW_PLAY);
    EventManager::sendEvent(evt::LEGION_UPDATE_BOX_STATE{false});
    GlobalFun::showTips(110986, {factionExp(drawGuildLevel())});
}

void LegionDrawDataPool::receiveChangeDraw(const pkt::SC_FactionPrayChangeCardsRet& reply) {
    if (reply.errorcode != 0 || !info_) {
        return;
    }
    // The positions are collected from the old hand, before the reply overwrites it. They are the
    // cards that were not lucky, counted from 1: lucky flags 1,0,1,0,0,1 give 2, 4, 5.
    changeList_.clear();
    for (std::size_t i = 0; i < info_->cards.size() && i < 6; ++i) {
        if (!info_->cards[i].is_reward) {
            changeList_.push_back(static_cast<int>(i + 1));
        }
    }
    info_->cards = reply.cards;
    info_->change_count += 1;
    EventManager::sendEvent(EVT::LEGION_DRAW_CHANGE);
}

void LegionDrawDataPool::receiveGetDraw(const pkt::SC_FactionPrayGetRewardsRet& reply) {
    if (reply.errorcode != 0) {
        return;
    }
    // The reward shown comes from the reply's `card_num`, not from the held hand. `info_` stays as
    // it is; the draw window answers `LEGION_DRAW_GET` by asking for fresh info.
    std::vector<RewardEntry> entries;
    for (const LegionDrawReward& reward : rewardPool(drawGuildLevel(), reply.card_num)) {
        entries.push_back(CommonAwardTips::make(static_cast<int>(reward.type),
                                                static_cast<int>(reward.defineid), reward.count));
    }
    if (!entries.empty()) {
        openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = std::move(entries)});
    }
    EventManager::sendEvent(EVT::LEGION_DRAW_GET);
}

void LegionDrawDataPool::receiveGetRank(const pkt::SC_FactionPrayRankListRet& reply) {
    if (reply.errorcode != 0) {
        return;
    }
    // Stored first, since the rank window builds its rows from the pool.
    rankList_ = reply.players;
    openWindow(eUI::UI_LegionDrawRank);
}

void LegionDrawDataPool::receiveOpenRewardBox(const pkt::SC_FactionOpenBox& reply) {
    if (reply.errorcode != 0 || !info_) {
        return;
    }
    info_->total_count = reply.total_count;
    // State 2 marks a box already taken. It is set before the event, whose true flag makes the
    // draw window show the box's reward as well as redraw it.
    for (pkt::FacBox& box : info_->box_state) {
        if (box.defineid == reply.defineid) {
            box.is_get = 2;
        }
    }
    EventManager::sendEvent(evt::LEGION_UPDATE_BOX_STATE{true, static_cast<std::int64_t>(reply.defineid)});
}

void sendGetDrawInfoEvent() {
    // The mark goes up before the request leaves; without it the reply could be taken for an
    // unasked one and stored without opening the window.
    LegionDrawDataPool::get().markAsked();
    SendGamePacket(pkt::CS_FactionGetPrayBaseInfo{}, awaits<pkt::SC_FactionGetPrayBaseInfoRet>);
}

void sendPlayDrawEvent() {
    SendGamePacket(pkt::CS_FactionPrayDealCards{}, awaits<pkt::SC_FactionPrayDealCardsRet>);
}

void sendChangeDrawEvent() {
    SendGamePacket(pkt::CS_FactionPrayChangeCards{}, awaits<pkt::SC_FactionPrayChangeCardsRet>);
}

void sendGetDrawEvent() {
    SendGamePacket(pkt::CS_FactionPrayGetRewards{}, awaits<pkt::SC_FactionPrayGetRewardsRet>);
}

void sendGetRankEvent() {
    SendGamePacket(pkt::CS_FactionPrayRankList{}, awaits<pkt::SC_FactionPrayRankListRet>);
}

void sendOpenBoxEvent(std::int64_t defineid) {
    SendGamePacket(pkt::CS_FactionOpenBox{static_cast<std::uint32_t>(defineid)},
                   awaits<pkt::SC_FactionOpenBox>);
}

namespace LegionDrawMsg {

void registHandlers() {
    using ScriptPacketManager::RegistScriptPacket;
    LegionDrawDataPool& pool = LegionDrawDataPool::get();
    RegistScriptPacket([&pool](const pkt::SC_FactionGetPrayBaseInfoRet& r) { pool.setInfoData(r); });
    RegistScriptPacket([&pool](const pkt::SC_FactionPrayDealCardsRet& r) { pool.receivePlayDraw(r); });
    RegistScriptPacket([&pool](const pkt::SC_FactionPrayChangeCardsRet& r) { pool.receiveChangeDraw(r); });
    RegistScriptPacket([&pool](const pkt::SC_FactionPrayGetRewardsRet& r) { pool.receiveGetDraw(r); });
    RegistScriptPacket([&pool](const pkt::SC_FactionPrayRankListRet& r) { pool.receiveGetRank(r); });
    RegistScriptPacket([&pool](const pkt::SC_FactionOpenBox& r) { pool.receiveOpenRewardBox(r); });
    pool.setSilentFirst(true);
    // Its value is not used; the static's address identifies the listener and stays valid after
    // this function returns.
    static const int kDrawListener = 0;
    for (EvtId id : {EVT::ENTER_MAIN, EVT::GOTO_LOGIN}) {
        EventManager::registEvent(
            id, EventHandler([](const EventArgs&) { LegionDrawDataPool::get().setSilentFirst(true); }),
            &kDrawListener);
    }
    MainSceneExit::keepForReconnect("LegionDrawDataPool", [] { LegionDrawDataPool::get().reset(); });
}

}  // namespace LegionDrawMsg

HG_REGISTER_POOL("LegionDrawDataPool", [] { LegionDrawDataPool::get().reset(); });
