/*
 * Holds the player's level gift packs and the one selected, and turns server replies and timer
 * ticks into changes of that list and events for the windows. setInfoData stores and sorts the
 * packs and builds a countdown for each; updateTime runs the countdowns down and drops packs that
 * end. info_->List and countdowns_ are parallel and index_ is a position counted from 1, so a
 * single pack must be taken out through removeData, which adjusts all three. The functions in
 * LevelPackageRules read the LevelGift table and judge a pack without changing it.
 */
#include "app/ui/levelPackage/LevelPackageDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/TimerMgr.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/LevelPackagePacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/levelPackage/LevelPackageEvents.h"
#include "app/ui/levelPackage/LevelPackageMsg.h"
#include "config/Config.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <exception>

namespace {

// A missing field or one that is not a number gives 0 instead of throwing, so an incomplete row
// still loads.
std::int64_t levelGiftNumber(const gamedata::Json& row, const char* name) {
    const auto found = row.find(name);
    return found != row.end() && found->is_number() ? found->get<std::int64_t>() : 0;
}

std::vector<RewardEntry> levelGiftRewards(const gamedata::Json& row, const char* name) {
    std::vector<RewardEntry> list;
    const auto found = row.find(name);
    if (found == row.end() || !found->is_array()) {
        return list;
    }
    for (const gamedata::Json& entry : *found) {
        if (!entry.is_object()) {
            continue;
        }
        // A count may come as text.
        std::int64_t count = levelGiftNumber(entry, "Count");
        // levelGiftNumber gives 0 for text, hence this second look. "20" becomes 20, and text that
        // does not start with a number becomes 0.
        if (const auto text = entry.find("Count"); text != entry.end() && text->is_string()) {
            count = std::atoll(text->get<std::string>().c_str());
        }
        list.push_back(CommonAwardTips::make(static_cast<int>(levelGiftNumber(entry, "RewardType")),
                                             static_cast<int>(levelGiftNumber(entry, "DefineID")), count));
    }
    return list;
}

}  // namespace

namespace LevelPackageRules {

// The row is copied into a LevelGiftRow, so callers hold nothing of the table. An unreadable table
// and a missing row both end as nullopt with a log line. Offers that are not objects are skipped,
// and a missing DisCount becomes 0.
std::optional<LevelGiftRow> row(std::int64_t level) {
    const gamedata::Json* found = nullptr;
    try {
        const gamedata::ConfigTable* table = gamedata::GameDataLoader::get().getTable("LevelGift");
        found = table == nullptr ? nullptr : table->row(level);
    } catch (const std::exception& error) {
        engine::log::error("level gift: the table LevelGift cannot be read: {}", error.what());
        return std::nullopt;
    }
    if (found == nullptr || !found->is_object()) {
        engine::log::error("level gift: LevelGift has no row {}", level);
        return std::nullopt;
    }
    LevelGiftRow gift{
        level, levelGiftRewards(*found, "NormalReward"), levelGiftRewards(*found, "ChargeReward"), {}};
    if (const auto offers = found->find("Exchange"); offers != found->end() && offers->is_array()) {
        for (const gamedata::Json& offer : *offers) {
            if (!offer.is_object()) {
                continue;
            }
            const auto discount = offer.find("DisCount");
            gift.Exchange.push_back(
                {levelGiftNumber(offer, "Count"),
                 discount != offer.end() && discount->is_number() ? discount->get<double>() : 0,
                 levelGiftRewards(offer, "Product"), levelGiftRewards(offer, "RealCost")});
        }
    }
    return gift;
}

// Both rewards must be taken and the pack must have as many purchase entries as the table has
// offers. Without a table row a pack does not count as finished, so it is not removed on that
// ground.
bool finished(const pkt::LevelGiftItem& pack) {
    const std::optional<LevelGiftRow> gift = row(pack.Level);
    return pack.Normal && pack.Charge && gift && pack.Exchange.size() >= gift->Exchange.size();
}

// Offers are numbered from 1, as offerOrder makes them. No entry means nothing bought yet.
std::int64_t bought(const pkt::LevelGiftItem& pack, int offer) {
    for (const pkt::LevelGiftExchangeItem& item : pack.Exchange) {
        if (static_cast<int>(item.Index) == offer) {
            return item.Count;
        }
    }
    return 0;
}

// Offers with stock left come first in table order, and those used up go to the end. With counts
// 2, 1, 3 and offer 2 bought once, 2, 0 and 3 are left and the order is 1, 3, 2. The numbers
// remain the offers' own, so they can be passed on to bought.
std::vector<int> offerOrder(const LevelGiftRow& gift, const pkt::LevelGiftItem& pack) {
    std::vector<int> order;
    for (std::size_t i = 0; i < gift.Exchange.size(); ++i) {
        order.push_back(static_cast<int>(i) + 1);
    }
    const auto left = [&](int offer) {
        return gift.Exchange[static_cast<std::size_t>(offer - 1)].Count - bought(pack, offer);
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (left(a) > 0 && left(b) > 0) {
            return a < b;
        }
        return left(a) > left(b);
    });
    return order;
}

// Parts that are zero are left out: 90000 seconds give one day and one hour, without minutes or
// seconds. Zero or less gives an empty text.
std::string timeText(std::int64_t seconds) {
    const std::pair<std::int64_t, const char*> parts[] = {{seconds / 86400, "天"},
                                                          {seconds % 86400 / 3600, "时"},
                                                          {seconds % 3600 / 60, "分"},
                                                          {seconds % 60, "秒"}};
    std::string text;
    for (const auto& [value, unit] : parts) {
        if (value > 0) {
            text += std::to_string(value) + unit;
        }
    }
    return text;
}

}  // namespace LevelPackageRules

LevelPackageDataPool& LevelPackageDataPool::get() {
    static LevelPackageDataPool pool;
    return pool;
}

void LevelPackageDataPool::setInfoData(const pkt::S2C_GetLevelGiftData& msg) {
    if (Config::get().IOSTISHEN) {
        return;
    }
    info_ = msg;
    // Sorting must come before the countdowns are built, because entry i of countdowns_ belongs to
    // pack i of the list.
    std::stable_sort(
        info_->List.begin(), info_->List.end(),
        [](const pkt::LevelGiftItem& a, const pkt::LevelGiftItem& b) { return a.Level < b.Level; });
    countdowns_.clear();
    if (!info_->List.empty()) {
        EventManager::sendEvent(EVT::LEVELPACKAGE_UPDATEINFO);
        const std::int64_t now = GlobalFun::getServerTime();
        for (const pkt::LevelGiftItem& pack : info_->List) {
            // The difference is taken in signed numbers, so a deadline already past goes below
            // zero and is clamped to 0. updateTime skips zeros, so such a pack is not reported as
            // ending now.
            countdowns_.push_back(std::max<std::int64_t>(0, static_cast<std::int64_t>(pack.Deadline) - now));
        }
    }
    LevelPackageRegEvent();
}

// The pointer refers into the list, so it must not be used after removeData or setInfoData. It is
// null when no data has come or index_ lies beyond the list.
pkt::LevelGiftItem* LevelPackageDataPool::getCurInfo() {
    if (!info_ || index_ < 1 || static_cast<std::size_t>(index_) > info_->List.size()) {
        return nullptr;
    }
    return &info_->List[static_cast<std::size_t>(index_ - 1)];
}

void LevelPackageDataPool::removeData(int position) {
    if (!info_ || position < 1 || static_cast<std::size_t>(position) > info_->List.size()) {
        return;
    }
    info_->List.erase(info_->List.begin() + (position - 1));
    if (static_cast<std::size_t>(position) <= countdowns_.size()) {
        countdowns_.erase(countdowns_.begin() + (position - 1));
    }
    // Keeps the selection on the same pack when an earlier one goes: with index_ 3, removing 1
    // gives 2. Removing the selected pack moves to the one before it, or at position 1 to the one
    // that takes its place.
    if (position <= index_) {
        index_ = std::max(1, index_ - 1);
    }
}

void LevelPackageDataPool::startTimer() {
    // The previous timer is stopped first; two running at once would count the time down twice as
    // fast.
    TimerMgr::KillTimerMgr(timer_);
    auto timer = TimerData::create();
    timer->elapse = LevelPackageRules::kTimerLife;
    timer->TimerMgrFrameFunc = [](int, double) { LevelPackageDataPool::get().updateTime(); };
    timer_ = TimerMgr::SetTimer(timer);
}

// Ended packs are gathered first and removed after the loop, since removing inside it would shift
// the positions still to be visited. The time left is that of the selected pack, and no time event
// goes out once it reaches 0.
void LevelPackageDataPool::updateTime() {
    std::vector<int> ended;
    std::int64_t selected = 0;
    for (std::size_t i = 0; i < countdowns_.size(); ++i) {
        if (countdowns_[i] <= 0) {
            continue;
        }
        --countdowns_[i];
        const int position = static_cast<int>(i) + 1;
        if (countdowns_[i] == 0) {
            ended.push_back(position);
        }
        if (position == index_) {
            selected = countdowns_[i];
        }
    }
    for (std::size_t i = 0; i < ended.size(); ++i) {
        // The last pack stays in the list even when its time is up. After each removal the later
        // positions move down by one: with 1 and 3 ended, removing 1 turns 3 into 2.
        if (info_ && info_->List.size() > 1) {
            removeData(ended[i]);
            for (std::size_t j = i + 1; j < ended.size(); ++j) {
                --ended[j];
            }
        }
    }
    if (!ended.empty()) {
        checkListInfo();
    }
    if (selected > 0) {
        EventManager::sendEvent(evt::LEVELPACKAGE_UPDATETIME{selected});
    }
}

void LevelPackageDataPool::getLevelReward() {
    if (const pkt::LevelGiftItem* pack = getCurInfo()) {
        sendGetLevelGiftEvent(pack->Level, false);
    }
}

void LevelPackageDataPool::getChargeReward() {
    if (const pkt::LevelGiftItem* pack = getCurInfo()) {
        sendGetLevelGiftEvent(pack->Level, true);
    }
}

// The reply counts only if it succeeded and names the selected pack's level. The flag is set
// before finished is asked, since this very reward may complete the pack. After removeData the
// pack pointer is no longer valid and is not used again.
void LevelPackageDataPool::receiveGetEvent(const pkt::S2C_GetLevelGift& reply) {
    pkt::LevelGiftItem* pack = getCurInfo();
    if (pack == nullptr || pack->Level != reply.Level || reply.RetCode != 0) {
        return;
    }
    const std::optional<LevelGiftRow> gift = LevelPackageRules::row(pack->Level);
    if (reply.Charge) {
        pack->Charge = true;
    } else {
        pack->Normal = true;
    }
    if (gift) {
        openWindow(eUI::UI_CommonAwardTips,
                   CommonAwardTips::Args{.rewards = reply.Charge ? gift->ChargeReward : gift->NormalReward});
    }
    if (LevelPackageRules::finished(*pack) && info_->List.size() > 1) {
        removeData(index_);
    }
    checkListInfo();
}

void LevelPackageDataPool::receiveGetEchange(const pkt::S2C_LevelGiftExchange& reply) {
    pkt::LevelGiftItem* pack = getCurInfo();
    if (pack == nullptr || reply.RetCode != 0) {
        return;
    }
    const auto found =
        std::find_if(pack->Exchange.begin(), pack->Exchange.end(),
                     [&reply](const pkt::LevelGiftExchangeItem& item) { return item.Index == reply.Index; });
    if (found != pack->Exchange.end()) {
        ++found->Count;
    } else {
        // The first purchase of an offer creates its entry with a count of 1. finished counts
        // these entries, so it is asked afterwards.
        pack->Exchange.push_back({reply.Index, 1});
    }
    EventManager::sendEvent(EVT::LEVELPACKAGE_UPDATECELL);
    if (LevelPackageRules::finished(*pack) && info_->List.size() > 1) {
        removeData(index_);
        checkListInfo();
    }
}

void LevelPackageDataPool::checkListInfo() {
    EventManager::sendEvent(EVT::LEVELPACKAGE_UPDATELIST);
    EventManager::sendEvent(EVT::LEVELPACKAGE_UPDATEINFO);
}

std::int64_t LevelPackageDataPool::getBuyNum(int offer) {
    const pkt::LevelGiftItem* pack = getCurInfo();
    return pack == nullptr ? 0 : LevelPackageRules::bought(*pack, offer);
}

void LevelPackageDataPool::getExchangeEvent(int offer) {
    if (const pkt::LevelGiftItem* pack = getCurInfo()) {
        sendGetExchangeEvent(pack->Level, static_cast<std::uint32_t>(offer));
    }
}

bool LevelPackageDataPool::levelIsDel() {
    const pkt::LevelGiftItem* pack = getCurInfo();
    return pack != nullptr && LevelPackageRules::finished(*pack);
}

// No selected pack counts as passed, and so does a deadline equal to the present. It compares with
// the server time directly and not with the countdown.
bool LevelPackageDataPool::isPassTime() {
    const pkt::LevelGiftItem* pack = getCurInfo();
    return pack == nullptr || static_cast<std::int64_t>(pack->Deadline) - GlobalFun::getServerTime() <= 0;
}

// Looks only at packs before the selected one and returns the first whose charge reward is not
// taken and whose ChargeTime is 0. With none, the result is false and the selected position.
std::pair<bool, int> LevelPackageDataPool::checkProCharge() {
    if (info_) {
        for (int position = 1; position < index_ && static_cast<std::size_t>(position) <= info_->List.size();
             ++position) {
            const pkt::LevelGiftItem& pack = info_->List[static_cast<std::size_t>(position - 1)];
            if (!pack.Charge && pack.ChargeTime == 0) {
                return {true, position};
            }
        }
    }
    return {false, index_};
}

// More than a question: a single remaining pack that is finished is removed here. The reply
// handlers leave the last pack in place, so this is where the list can become empty.
bool LevelPackageDataPool::isClose() {
    if (!info_ || info_->List.empty()) {
        return true;
    }
    if (info_->List.size() > 1) {
        return false;
    }
    if (LevelPackageRules::finished(info_->List.front())) {
        removeData(1);
        return true;
    }
    return false;
}

void LevelPackageDataPool::reset() {
    // Timers die with the main scene; a handle kept past that could name another feature's timer.
    *this = LevelPackageDataPool{};
}

HG_REGISTER_POOL("LevelPackageDataPool", [] { LevelPackageDataPool::get().reset(); });
