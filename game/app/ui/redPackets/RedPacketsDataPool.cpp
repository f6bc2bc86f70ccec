/*
 * Keeps the state of the red packets and moves it between server messages and windows. The `set`,
 * `update` and `receive` functions store what the server sends and announce the change by events,
 * and the update functions do nothing until `setInfoData` has stored a record. `info->List` is the
 * queue of showers: its front is the one now falling, and `endEvent` removes it and starts the
 * next. The give-out side picks a trigger from the same record, and a timer counts down its
 * cooldown.
 */
#include "app/ui/redPackets/RedPacketsDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/PoolRegistry.h"
#include "app/global/TimerMgr.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/RedPacketPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/common/Rankings.h"
#include "app/ui/common/SafeMarkup.h"
#include "app/ui/common/SystemSettings.h"
#include "app/ui/helper/TopButtonEvents.h"
#include "app/ui/redPackets/RedPacketsEvents.h"
#include "app/ui/redPackets/RedPacketsMsg.h"
#include "app/ui/redPackets/RedPacketsRankUI.h"
#include "app/ui/redPackets/RedPacketsWindowIds.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace RedPacketsDataPool {
namespace {

// An empty `info` means that no record has come yet or that the overlay is gone. `rankLists` is
// indexed from 0 while callers number the lists 1 and 2. `sendIndex`, `cooldown` and `timer` do
// not depend on `info` and stay when `setIsOpen(false)` clears the rest.
struct PoolState {
    std::optional<pkt::S2C_SendRedPacketInfo> info;
    std::optional<pkt::RedPacketItem> curPacket;
    std::array<std::optional<pkt::SC_GetSortData>, 2> rankLists;
    int sendIndex = 0;
    std::int64_t cooldown = 0;
    int timer = 0;
};

PoolState& state() {
    static PoolState pool;
    return pool;
}

constexpr int kTipsText = 110873;
constexpr int kNoTriggerText = 110890;
constexpr int kBestLineText = 110872;

bool packetsWanted() {
    return GetSystemSetState(ScEnum::RedPackets) == 1;
}

// The end time is widened to a signed type before the subtraction, so a past time gives a negative
// number and does not wrap: end 100 at server time 130 gives -30. An end time equal to now counts
// as over.
bool inFuture(std::uint32_t endTime) {
    return static_cast<std::int64_t>(endTime) - GlobalFun::getServerTime() > 0;
}

void floatTip(int textId) {
    openWindow(eUI::UI_CommonUIShowTips, CommonUIShowTips::Args{.text = gamedata::getConsStr(textId)});
}

}  // namespace

void initInfo() {
    openWindow(eUI::UI_RedPackets_TipsUI);
    openWindow(eUI::UI_RedPackets_MainUI);
}

void setInfoData(const pkt::S2C_SendRedPacketInfo& record) {
    auto& info = state().info;
    info = record;
    if (inFuture(info->EndTime)) {
        regRedPacketsRank();
        checkRedBtnState();
    }
    // With the setting off only the queue is emptied. The rest of the record stays, as the top
    // button, the charge rewards and the ticker still read it.
    if (!packetsWanted()) {
        info->List.clear();
    }
}

void setOpenState(const pkt::S2C_UpdateRedPacketOpenState& push) {
    auto& info = state().info;
    if (!info) {
        return;
    }
    info->EndTime = push.EndTime;
    if (inFuture(info->EndTime)) {
        regRedPacketsRank();
        checkRedBtnState();
    }
}

void updateChargeValue(const pkt::S2C_UpdateRedPacketChargeValue& push) {
    auto& info = state().info;
    if (!info) {
        return;
    }
    // These two totals are what `checkRedPoint` compares with the reward rows, so the red point is
    // checked again after both are stored.
    info->Charge = push.Charge;
    info->ChargeCount = push.ChargeCount;
    RedPackets_checkShowRedPoint();
}

void updateBest(const pkt::S2C_UpdateRedPacketBest& push) {
    auto& info = state().info;
    if (!info) {
        return;
    }
    info->Best = push.Best;
    EventManager::sendEvent(EVT::REDPACKETS_UPDATENOTICE);
}

void updateTriggerItem(const pkt::S2C_UpdateRedPacketTriggerItem& push) {
    auto& info = state().info;
    if (!info) {
        return;
    }
    info->RedPacketTrigger.push_back(push.RedPacketTrigger);
    // The first trigger can be what makes the top button appear.
    checkRedBtnState();
}

void updateRedPacket(const pkt::S2C_GiveOutRedPacket& push) {
    auto& info = state().info;
    if (!info || push.RetCode != 0) {
        return;
    }
    // The used trigger goes before the setting is looked at, so it is spent even for a player who
    // has the falling packets turned off.
    delTriggerItem(push.UUID);
    if (!packetsWanted()) {
        return;
    }
    // Read before the push, because only a packet joining an empty queue may start a shower. A
    // second packet that arrives while the first falls just waits, and `endEvent` starts it later.
    const bool wasEmpty = info->List.empty();
    info->List.push_back(push.RedPacket);
    if (wasEmpty) {
        EventManager::sendEvent(EVT::REDPACKETS_STARTMOVE);
    }
}

void receiveRedPacket(const pkt::S2C_ReceiveRedPacket& reply) {
    EventManager::sendEvent(evt::REDPACKETS_OPEN{reply.Receive});
}

void receiveChargeReward(const pkt::S2C_GetRedPacketChargeReward& reply) {
    auto& info = state().info;
    if (!info || reply.RetCode != 0) {
        return;
    }
    // `ChargeAchievement` lists the rewards already taken, so adding the id here makes
    // `rewardIsGeted` true before the cells redraw.
    info->ChargeAchievement.push_back(reply.DefineID);
    EventManager::sendEvent(EVT::REDPACKETS_UPDATECELL);
    RedPackets_checkShowRedPoint();
}

void receiveRankList(const pkt::SC_GetSortData& reply) {
    int list = 0;
    if (reply.index == toIndex(SortType::RPCharge)) {
        list = 1;
    } else if (reply.index == toIndex(SortType::RPReceive)) {
        list = 2;
    } else {
        return;
    }
    // Stored before the event goes out, so a listener that calls `getRankList` finds the new
    // reply. Replies for other sort types have already returned above.
    state().rankLists[static_cast<std::size_t>(list - 1)] = reply;
    EventManager::sendEvent(evt::REDPACKETS_UPDATERANK{list});
}

const std::optional<pkt::S2C_SendRedPacketInfo>& getInfoData() {
    return state().info;
}

std::uint32_t getEndTime() {
    return state().info ? state().info->EndTime : 0;
}

const std::vector<pkt::RedPacketBest>& getBest() {
    // The result is a reference, so the empty case needs an object that outlives the call;
    // `getRankList` does the same.
    static const std::vector<pkt::RedPacketBest> none;
    return state().info ? state().info->Best : none;
}

const std::optional<pkt::RedPacketItem>& getCurPacket() {
    return state().curPacket;
}

const std::optional<pkt::SC_GetSortData>& getRankList(int list) {
    static const std::optional<pkt::SC_GetSortData> none;
    return list == 1 || list == 2 ? state().rankLists[static_cast<std::size_t>(list - 1)] : none;
}

void resetRankLists() {
    state().rankLists = {};
}

bool rewardIsGeted(std::int64_t defineId) {
    const auto& info = state().info;
    if (!info) {
        return false;
    }
    const auto& got = info->ChargeAchievement;
    return std::any_of(got.begin(), got.end(), [&](std::uint32_t id) { return id == defineId; });
}

// True as soon as one reward is reached but not yet taken. Type 1 rows compare `Param` with the
// charge total and type 2 rows with the charge count, so a type 1 row with `Param` 100 counts at a
// charge of 120. Rows of another type never count.
bool checkRedPoint() {
    const auto& info = state().info;
    if (!info) {
        return false;
    }
    for (const auto& [id, row] : gamedata::loader().table<RedPacketChargeRewardRow>().rows()) {
        if (rewardIsGeted(id)) {
            continue;
        }
        if ((row->Type == 1 && info->Charge >= row->Param) ||
            (row->Type == 2 && info->ChargeCount >= row->Param)) {
            return true;
        }
    }
    return false;
}

std::size_t getTriggerNumById(std::uint32_t kind) {
    const auto& info = state().info;
    if (!info) {
        return 0;
    }
    return static_cast<std::size_t>(
        std::count_if(info->RedPacketTrigger.begin(), info->RedPacketTrigger.end(),
                      [&](const pkt::RedPacketTriggerItem& item) { return item.DefineID == kind; }));
}

// Called by the falling-packet overlay when it is built and torn down. Opening starts a shower for
// packets already queued, so the overlay must be listening for `REDPACKETS_STARTMOVE` by then.
void setIsOpen(bool open) {
    auto& pool = state();
    if (open) {
        if (pool.info && !pool.info->List.empty()) {
            EventManager::sendEvent(EVT::REDPACKETS_STARTMOVE);
        }
        return;
    }
    // The overlay goes with the main scene; a new one waits for a new record.
    pool.info.reset();
    pool.curPacket.reset();
    pool.rankLists = {};
}

// Ends the shower of the front packet. With three packets queued, two remain and the next shower
// starts; with one, the queue empties and the next `updateRedPacket` starts again.
void endEvent() {
    auto& info = state().info;
    if (!info || info->List.empty()) {
        return;
    }
    info->List.erase(info->List.begin());
    if (!info->List.empty()) {
        EventManager::sendEvent(EVT::REDPACKETS_STARTMOVE);
    }
}

void showTips() {
    const auto& info = state().info;
    if (!info || info->List.empty()) {
        return;
    }
    EventManager::sendEvent(evt::REDPACKETS_TIPS{gamedata::getConsStr(kTipsText, {info->List.front().Name})});
}

void touchPacket() {
    const auto& info = state().info;
    if (!info || info->List.empty()) {
        return;
    }
    // A copy, because `endEvent` may erase the front of the queue while the opened packet is still
    // on screen.
    state().curPacket = info->List.front();
    openWindow(eUI::UI_RedPackets_OpenUI);
}

void openPacket() {
    if (state().curPacket) {
        RedPacketsMsg::sendGetRedPacketsEvent(state().curPacket->UUID);
    }
}

void clearRedPackets() {
    auto& info = state().info;
    if (!info || info->List.size() <= 1) {
        return;
    }
    // The shower under way keeps its packet and finishes.
    info->List.resize(1);
}

void saveSendIndex(int kind) {
    state().sendIndex = kind;
}

int getSaveIndex() {
    return state().sendIndex;
}

// Uses the first trigger whose `DefineID` equals the saved kind. The trigger stays in the list
// until the server's answer reaches `updateRedPacket`, while the cooldown starts at once. Without
// a record or a matching trigger only the tip is shown.
void sendPacketsEvent() {
    const auto& info = state().info;
    if (info) {
        const auto& triggers = info->RedPacketTrigger;
        const auto found =
            std::find_if(triggers.begin(), triggers.end(), [](const pkt::RedPacketTriggerItem& item) {
                return static_cast<int>(item.DefineID) == state().sendIndex;
            });
        if (found != triggers.end()) {
            RedPacketsMsg::sendGiveOutRedPacketEvent(found->UUID);
            startCD();
            return;
        }
    }
    floatTip(kNoTriggerText);
}

void startCD() {
    state().cooldown = kGiveOutCooldown;
    if (GameScene* scene = GameScene::current()) {
        scene->closeUI(eUI::UI_RedPackets_SendUI);
    }
}

std::int64_t getCD() {
    return state().cooldown;
}

void endCD() {}

void startTimer() {
    auto& pool = state();
    // The earlier timer must end first, or two timers would run the cooldown down at double speed.
    TimerMgr::KillTimerMgr(pool.timer);
    auto timer = TimerData::create();
    timer->elapse = kTimerLife;
    timer->TimerMgrFrameFunc = [](int, double) { updateTime(); };
    pool.timer = TimerMgr::SetTimer(timer);
}

// One timer tick. The count drops before the event, so listeners that call `getCD` read the new
// value: 60 after the first tick from 61, and 0 on the last. At 0 later ticks do nothing and send
// no event.
void updateTime() {
    auto& pool = state();
    if (pool.cooldown <= 0) {
        return;
    }
    --pool.cooldown;
    EventManager::sendEvent(EVT::REDPACKETS_UPDATECD);
    if (pool.cooldown == 0) {
        endCD();
    }
}

void delTriggerItem(std::string_view uuid) {
    auto& info = state().info;
    if (!info) {
        return;
    }
    auto& triggers = info->RedPacketTrigger;
    const auto found = std::find_if(triggers.begin(), triggers.end(),
                                    [&](const pkt::RedPacketTriggerItem& item) { return item.UUID == uuid; });
    if (found != triggers.end()) {
        triggers.erase(found);
    }
    // Runs even when no trigger matched; removing the last trigger is what hides the button.
    checkRedBtnState();
}

// The button needs a record, an end time still ahead and at least one trigger. The event is sent
// on each call, whether or not the state changed.
void checkRedBtnState() {
    const auto& info = state().info;
    const bool shown = info && inFuture(info->EndTime) && !info->RedPacketTrigger.empty();
    EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kTopButton, shown});
}

void sendGetRankListEvent() {
    RedPacketsMsg::sendGetSortDataEvent(SortType::RPCharge);
    RedPacketsMsg::sendGetSortDataEvent(SortType::RPReceive);
}

std::string headIconPath(std::string_view icon) {
    const bool number =
        !icon.empty() && std::all_of(icon.begin(), icon.end(), [](char c) { return c >= '0' && c <= '9'; });
    return GlobalFun::getKnightHead(number ? icon : kDefaultHeadIcon);
}

std::string bestLine(const pkt::RedPacketBest& best) {
    // Colour 0 and colours past the table are brought into range before the index is taken, so 0
    // shows as colour 1.
    const std::size_t quality =
        std::clamp<std::size_t>(best.Color == 0 ? 1 : best.Color, 1, GlobaVar::COLOR_ARRAY.size());
    const auto& rgb = GlobaVar::COLOR_ARRAY[quality - 1];
    // Six hex digits and the closing zero fit in 8 characters; red 255, green 128, blue 0 gives
    // "ff8000".
    std::array<char, 8> hex{};
    std::snprintf(hex.data(), hex.size(), "%02x%02x%02x", rgb.r, rgb.g, rgb.b);
    return gamedata::getConsStr(kBestLineText,
                                {std::string(hex.data()), SafeMarkup::escape(best.Name), best.Receive});
}

void reset() {
    auto& pool = state();
    // Must come before the pool is overwritten, since that loses the timer's handle and the old
    // timer would keep ticking. Unlike `setIsOpen(false)`, this also clears the cooldown and the
    // saved kind.
    TimerMgr::KillTimerMgr(pool.timer);
    pool = PoolState{};
}

}  // namespace RedPacketsDataPool

HG_REGISTER_POOL("RedPacketsDataPool", [] { RedPacketsDataPool::reset(); });
