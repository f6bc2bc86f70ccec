/*
 * Keeps one shared copy of the contest's state and tells windows about changes through events.
 * Server replies overwrite the fields, after which a one-second ticker lowers the four countdowns
 * until none is above zero. Those countdowns double as phase markers: a positive value is still
 * running, 0 has been reached, and -1 marks a stage that is not open. The red-point checks combine
 * the phase with remaining attempts and unclaimed rewards, and can show or hide the quick entry as
 * a side effect. Price and VIP lookups at the end read the game tables and touch no pool state.
 */
#include "app/ui/crossserver/CrossServerDataPoll.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/CrossServerPacket.h"
#include "app/public/config/FactionType.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/crossserver/CrossServerEvents.h"
#include "app/ui/crossserver/CrossServerTables.h"
#include "app/ui/crossserver/Crossserver.h"
#include "app/ui/crossserver/CrossserverWindowIds.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

void enterContestFromQuickEntry(engine::ui::Widget*) {
    reqEnterPaiming(false);
    openWindow(eUI::UI_CROSS_SERVER_ENTRY);
}

// Both notices carry the same entry id, so the last call decides whether the button shows. Callers
// that check two stages must take care which one reports last.
void showContestEntry(bool lit) {
    if (lit) {
        EventManager::sendEvent(evt::FENZHEN_BTNSHOW_NOTICE{
            int{FenZhengquickEntry::KFZB}, 1, FenZhengquickEntry::Callback(enterContestFromQuickEntry)});
    } else {
        EventManager::sendEvent(evt::FENZHEN_BTNHIDE_NOTICE{int{FenZhengquickEntry::KFZB}, 1});
    }
}

bool contestLevelReached() {
    return PlayerData::get().getLevel() >= GlobalFun::getOpenLevel(CrossServerDataPoll::kFunctionId);
}

// Reads the raw row because the column is picked at run time. A missing row, a missing column or a
// value that is not a number all give 0, which callers treat as no allowance.
std::int64_t vipColumn(std::int64_t vipLevel, const char* column) {
    const gamedata::Json* row = gamedata::loader().getConfigByID("viptimes", vipLevel);
    if (row == nullptr || !row->is_object()) {
        return 0;
    }
    const auto found = row->find(column);
    return found != row->end() && found->is_number() ? found->get<std::int64_t>() : 0;
}

}  // namespace

// Built on the first call and then kept for the run. `reset` assigns defaults into this same
// object, so references to it stay valid.
CrossServerDataPoll& CrossServerDataPoll::get() {
    static CrossServerDataPoll instance;
    return instance;
}

// Fills the fields before any event goes out, so a listener that reads the pool sees the new
// reply. Claimed win rewards, cached rankings and the ladder are not part of this message and stay
// as they were.
void CrossServerDataPoll::initFromServerPackage(const pkt::SC_OpenKFDlg& message) {
    begintime_ = message.begintime;
    endtime_ = message.endtime;
    camp_ = message.camp;
    battletimes_ = message.battletimes;
    wintimes_ = message.wintimes;
    refreshtimes_ = message.refreshtimes;
    jifen_ = message.jifen;
    buytimes_ = message.buytimes;
    sortno_ = message.sortno;
    playerlist_ = message.playerlist;
    sortfirst_ = message.sortfirst;
    arenabegintime_ = message.arenabegintime;
    arenaendtime_ = message.arenaendtime;
    arenatimes_ = message.arenatimes;
    buyarenatimes_ = message.buyarenatimes;

    // The red-point check reads the inited flag, so the first reply after a clear sets it beforehand;
    // otherwise that reply would always hide the quick entry even with a red point due.
    const bool wasInited = inited_;
    inited_ = true;
    if (checkRedpoint(true)) {
        EventManager::sendEvent(EVT::CROSS_REDPOINT_CHANGED);
    }
    startTicker();
    // Camp 0 means that no camp is chosen, and the points-match window is not meant to stay open
    // without one.
    if (camp_ == 0 && GlobalFun::isUiVisible(eUI::UI_JIFEN)) {
        EventManager::sendEvent(EVT::CROSS_CLOSE_JIFEN);
    }
    EventManager::sendEvent(evt::REFRESH_JIFENSAI{true});
    // The first reply after a clear ends here, so a pending `enterAfterReply_` stays set for a
    // later reply.
    if (!wasInited) {
        EventManager::sendEvent(EVT::INIT_ENTRY_JIFEN);
        return;
    }
    if (begintime_ == 0 && endtime_ == 0) {
        return;
    }
    // The flag drops before the window opens, so one request opens it once. The refresh is
    // repeated because a window opened just now could not hear the earlier one.
    if (enterAfterReply_ && camp_ != 0) {
        enterAfterReply_ = false;
        openWindow(eUI::UI_JIFEN);
        EventManager::sendEvent(evt::REFRESH_JIFENSAI{true});
    }
}

void CrossServerDataPoll::clear() {
    // Both red-point checks require this flag, so they stay dark until the next
    // `initFromServerPackage`.
    inited_ = false;
    begintime_ = 0;
    endtime_ = 0;
    camp_ = 0;
    battletimes_ = 0;
    wintimes_ = 0;
    refreshtimes_ = 0;
    buytimes_ = 0;
    sortno_ = 0;
    playerlist_.clear();
    sortfirst_.clear();
    rankCache_.clear();
    // Back to not loaded, which differs from an empty set: `isInitedWinTimesEnc` turns false and
    // the claims have to be fetched again.
    winMarks_.reset();
}

void CrossServerDataPoll::reset() {
    // Must come before the assignment below. `ticker_` holds the handle needed to unschedule, and
    // overwriting it first would leave the timer running with nothing to stop it by.
    stopTicker();
    *this = CrossServerDataPoll();
}

void CrossServerDataPoll::stopTicker() {
    if (ticker_) {
        engine::Director::get().scheduler().unschedule(*ticker_);
        ticker_.reset();
    }
}

// Stops any earlier timer first, since this runs on every server reply; two timers at once would
// take two seconds off per second.
void CrossServerDataPoll::startTicker() {
    stopTicker();
    ticker_ = engine::Director::get().scheduler().schedule(
        [](double) { CrossServerDataPoll::get().update(); }, 1.0);
}

// Counts stop at exactly 0 and leave -1 alone, because the phase checks compare with those two
// values. With 0, 90, -1 and -1, the second field reaches 0 after 90 ticks and the ticker then
// stops itself.
void CrossServerDataPoll::update() {
    for (std::int32_t* countdown : {&begintime_, &endtime_, &arenabegintime_, &arenaendtime_}) {
        if (*countdown > 0) {
            --*countdown;
        }
    }
    if (begintime_ <= 0 && endtime_ <= 0 && arenabegintime_ <= 0 && arenaendtime_ <= 0) {
        stopTicker();
    }
}

// A win counts even when the opponent is no longer in the list. The result code goes into `dead`
// whatever it is, so it has to fit in a byte.
void CrossServerDataPoll::updateTargetInfo(const std::string& playerId, int win) {
    if (win == 1) {
        ++wintimes_;
    }
    const auto target =
        std::find_if(playerlist_.begin(), playerlist_.end(),
                     [&](const pkt::KFTargetItem& item) { return item.target.playerId == playerId; });
    if (target != playerlist_.end()) {
        target->dead = static_cast<std::uint8_t>(win);
    }
    EventManager::sendEvent(evt::REFRESH_JIFENSAI{false});
    EventManager::sendEvent(EVT::UPDATE_RED_JIFEN_POINT);
}

// Raises the bought count and the attempts left together: with 2 bought and 5 left, buying 3 gives
// 5 and 8.
void CrossServerDataPoll::buyAddTimes(std::int64_t count) {
    buytimes_ += count;
    battletimes_ += count;
    EventManager::sendEvent(evt::REFRESH_JIFENSAI{false});
}

// Replaces the whole set. An empty list still marks the claims as loaded, meaning that nothing has
// been claimed yet.
void CrossServerDataPoll::cachWinTimesEnc(const std::vector<std::uint8_t>& claimed) {
    winMarks_.emplace(claimed.begin(), claimed.end());
    EventManager::sendEvent(EVT::OPEN_JIFEN_WIN_REWARD);
}

// Merges into the set, so a repeated threshold changes nothing there, but the award popup is built
// from `claimed` itself. Pass just the thresholds claimed now, or old rewards would be shown
// again.
void CrossServerDataPoll::updateWinTimesEnc(const std::vector<std::uint8_t>& claimed, int onekey) {
    if (!winMarks_) {
        winMarks_.emplace();
    }
    winMarks_->insert(claimed.begin(), claimed.end());
    EventManager::sendEvent(evt::UPDATE_JIFEN_WIN_REWARD{onekey});
    std::vector<RewardEntry> rewards;
    for (const std::uint8_t wins : claimed) {
        const auto* row = gamedata::loader().row<gamedata::JifenWinEncRow>(wins);
        // A threshold without a table row is logged and skipped, so the rewards of the others
        // still appear.
        if (row == nullptr) {
            engine::log::error("cross-server: no jifenwinenc row for {} wins", wins);
            continue;
        }
        for (const gamedata::JifenWinEncEntry& entry : row->enclist) {
            rewards.push_back(CommonAwardTips::make(static_cast<int>(entry.enctype),
                                                    static_cast<int>(entry.id), entry.num));
        }
    }
    if (!rewards.empty()) {
        openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = rewards});
    }
    EventManager::sendEvent(EVT::UPDATE_ZHENGBADIAN);
}

// Rows are keyed by the number of wins they need. With rows for 3 and 10, 5 wins and nothing
// claimed, row 3 makes this true and row 10 is out of reach. Claims that are not loaded count as
// nothing to collect.
bool CrossServerDataPoll::hasNotReceiveEnc() const {
    if (!winMarks_) {
        return false;
    }
    for (const auto& [wins, row] : gamedata::loader().table<gamedata::JifenWinEncRow>().rows()) {
        if (wins <= wintimes_ && !winMarks_->contains(wins)) {
            return true;
        }
    }
    return false;
}

void CrossServerDataPoll::updateJifenRankFromServer(const pkt::SC_GetKFSort& message) {
    rankCache_[message.camp] = RankCacheEntry{GlobalFun::getServerTime(), message.sortlist};
    EventManager::sendEvent(evt::UPDATE_JIFEN_RANK{message.camp});
}

// A list stored at second 100 is served at 100 and 101 and refused at 102. The caller gets a copy,
// so a later reply for that camp does not change it.
std::optional<std::vector<pkt::SortItem>> CrossServerDataPoll::getJifenRank(int camp) const {
    const auto found = rankCache_.find(camp);
    if (found == rankCache_.end() || GlobalFun::getServerTime() - found->second.time > 1) {
        return std::nullopt;
    }
    return found->second.sortlist;
}

// Unclaimed win rewards light the point just while the points match is running; after its end they
// no longer count.
bool CrossServerDataPoll::checkJifenRedpoint(bool showEntry) {
    const bool lit =
        contestLevelReached() && inited_ && isJifenInProgress() && (battletimes_ > 0 || hasNotReceiveEnc());
    if (showEntry) {
        showContestEntry(lit);
    }
    return lit;
}

bool CrossServerDataPoll::checkArenaRedpoint(bool showEntry) {
    bool lit = false;
    if (!contestLevelReached() || !inited_) {
        lit = false;
    } else if (!isArenaInProgress()) {
        // Before the start or after the end, what matters is rank rewards still to collect. A
        // stage that is not open at all stays dark.
        lit = !isArenaNotOpen() && hasNotReceiveArenaEnc();
    } else if (inviteRank_ == 0) {
        lit = false;
    } else {
        // Challenges that can still be bought count too: none left but 3 on sale still lights the
        // point.
        lit = arenatimes_ + getCanBuyArenaTimes() > 0;
    }
    if (showEntry) {
        showContestEntry(lit);
    }
    return lit;
}

bool CrossServerDataPoll::checkRedpoint(bool showEntry) {
    // The short circuit matters. When the points match is lit, the championship check does not run
    // and so cannot hide the entry just shown; when it is not, the championship has the last word.
    return checkJifenRedpoint(showEntry) || checkArenaRedpoint(showEntry);
}

// Skips leading units that are zero but keeps later ones: 3605 gives "1小时0分5秒". Zero or a negative
// value gives an empty string.
std::string CrossServerDataPoll::getEndTimeStr(std::int64_t seconds) {
    static constexpr std::array<std::pair<std::int64_t, const char*>, 4> kUnits{
        {{86400, "天"}, {3600, "小时"}, {60, "分"}, {1, "秒"}}};
    std::string text;
    bool started = false;
    for (const auto& [size, name] : kUnits) {
        if (!started && seconds < size) {
            continue;
        }
        started = true;
        text += std::to_string(seconds / size) + name;
        seconds %= size;
    }
    return text;
}

void CrossServerDataPoll::initArenaFromServerPackage(const pkt::SC_KFArenaSelectPlayer& message) {
    arenaRank_ = message.rank;
    ladder_ = message.kfarenalist;
}

void CrossServerDataPoll::decArenaTimes() {
    if (arenatimes_ > 0) {
        --arenatimes_;
        EventManager::sendEvent(EVT::UPDATE_ARENA_TIMES);
    }
}

// Allowance minus purchases, so 5 allowed and 2 bought leaves 3. It can fall below 0 when the VIP
// row is missing, so test for more than 0, not for unequal.
std::int64_t CrossServerDataPoll::getCanBuyArenaTimes() const {
    return crossServerVipAllowance(PlayerData::get().getVipLevel(), true) - buyarenatimes_;
}

// Ignored until the claimed list is loaded. Pass a rank once: `hasNotReceiveArenaEnc` compares
// list sizes, and a duplicate would count as another claim.
void CrossServerDataPoll::getedRank(std::uint32_t rank) {
    if (getedList_) {
        getedList_->push_back(rank);
    }
}

bool CrossServerDataPoll::hasNotReceiveArenaEnc() const {
    return canGetList_ && getedList_ && !canGetList_->empty() && canGetList_->size() > getedList_->size();
}

// Prices the purchases one by one: after 2 bought, 3 more cost rows 3, 4 and 5. If the table ends
// at 4, the fifth costs row 4's price. The empty check has to precede taking the last row.
std::int64_t crossServerBuyPrice(std::int64_t bought, std::int64_t count, bool championship) {
    auto& rows = gamedata::loader().table<gamedata::KfBuyPriceRow>().rows();
    if (rows.empty() || count <= 0) {
        return 0;
    }
    const gamedata::KfBuyPriceRow& last = *rows.rbegin()->second;
    std::int64_t sum = 0;
    for (std::int64_t nth = bought + 1; nth <= bought + count; ++nth) {
        const auto found = rows.find(nth);
        const gamedata::KfBuyPriceRow& row = found != rows.end() ? *found->second : last;
        sum += championship ? row.arenaprice : row.price;
    }
    return sum;
}

std::int64_t crossServerVipAllowance(std::int64_t vipLevel, bool championship) {
    return vipColumn(vipLevel, championship ? "kfarena" : "kf");
}

std::string crossServerCampName(int camp) {
    return std::string(gamedata::FactionType(camp));
}

HG_REGISTER_POOL("CrossServerDataPoll", [] { CrossServerDataPoll::get().reset(); });
