/*
 * Holds the client's copy of the server's soul-master state: altar, shop, stage challenge, charts,
 * battle bases and chart achievements. Reply handlers store a message, send an event so that
 * windows can redraw, and in most cases end in showRedPoint(), which works out the entry's red
 * point from the stored state and the tables. The card counts in need_ and keep_ are snapshots:
 * getShenHeItemNeedData() and getShenHeDecomposeData() rebuild them, and the queries that read
 * them are only as fresh as the last rebuild.
 */
#include "app/ui/shenHe/ShenHeDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/TimerMgr.h"
#include "app/global/helper/Checks.h"
#include "app/public/bagsystem/BagTables.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/EventTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/shenHe/ShenHeEvents.h"
#include "app/ui/shenHe/ShenHeMsg.h"
#include "app/ui/shenHe/ShenHeTables.h"
#include "app/ui/shenHe/ShenHeWindowIds.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <set>

namespace gamedata {

// Reads the raw JSON row of a card, a list of the charts that use it. A card without a row is in
// no chart and is not logged, while a malformed row or entry is logged and left out, so callers
// get only entries with a chapter, an id and a card list.
std::vector<ShenHeDoutuEntry> shenHeDoutuOf(std::int64_t cardId) {
    std::vector<ShenHeDoutuEntry> entries;
    const Json* row = loader().getConfigByID("shenhe_doutu", cardId);
    if (row == nullptr) {
        return entries;
    }
    if (!row->is_array()) {
        engine::log::error(
            "soul-master cards: shenhe_doutu row {} is not a list of charts; the card is in none", cardId);
        return entries;
    }
    // Accepts integers only: a missing key, a string or a fraction all give nullopt, which makes
    // the entry invalid below.
    const auto number = [](const Json& entry, const char* key) -> std::optional<std::int64_t> {
        const auto found = entry.find(key);
        if (found == entry.end() || !found->is_number_integer()) {
            return std::nullopt;
        }
        return found->get<std::int64_t>();
    };
    for (const Json& entry : *row) {
        ShenHeDoutuEntry chart;
        const auto chapter = entry.is_object() ? number(entry, "chapter") : std::nullopt;
        const auto id = entry.is_object() ? number(entry, "defineid") : std::nullopt;
        const auto cards = entry.is_object() ? entry.find("shenheId") : entry.end();
        if (!chapter || !id || cards == entry.end() || !cards->is_array()) {
            engine::log::error(
                "soul-master cards: shenhe_doutu row {} has an entry without chapter, defineid or "
                "shenheId; skipped",
                cardId);
            continue;
        }
        chart.chapter = *chapter;
        chart.defineid = *id;
        // A card id that is not an integer is dropped without a log, and the chart keeps its other
        // cards.
        for (const Json& card : *cards) {
            if (card.is_number_integer()) {
                chart.shenheId.push_back(card.get<std::int64_t>());
            }
        }
        entries.push_back(std::move(chart));
    }
    return entries;
}

}  // namespace gamedata

namespace {

constexpr std::int64_t kMaxStars = 5;
// A chart not yet activated still takes one of each of its cards for activation and each star.
constexpr std::int64_t kStepsOfNewChart = 6;

// A missing VIP row or column counts as an allowance of 0, so the feature that asks then has no
// free uses.
std::int64_t vipColumn(const char* column) {
    const gamedata::Json* row = gamedata::loader().getConfigByID("viptimes", PlayerData::get().getVipLevel());
    if (row == nullptr || !row->is_object()) {
        return 0;
    }
    const auto found = row->find(column);
    return found != row->end() && found->is_number() ? found->get<std::int64_t>() : 0;
}

const gamedata::DouzhenzhangjieRow* chapterRow(std::int64_t chapterId) {
    return gamedata::loader().row<gamedata::DouzhenzhangjieRow>(chapterId);
}

}  // namespace

// Nullopt and 0 mean different things: nullopt is a chart that was never activated, 0 is an
// activated chart without stars. Callers rely on this to count activations.
std::optional<std::int64_t> ShenHeChartState::starsOf(std::int64_t chapter, std::int64_t chart) const {
    const auto entry = chapters.find(chapter);
    if (entry == chapters.end()) {
        return std::nullopt;
    }
    const auto found = entry->second.stars.find(chart);
    if (found == entry->second.stars.end()) {
        return std::nullopt;
    }
    return found->second;
}

ShenHeDataPool& ShenHeDataPool::get() {
    static ShenHeDataPool instance;
    return instance;
}

void ShenHeDataPool::reset() {
    // The timer has to be stopped first, since the assignment overwrites timer_ and its id would
    // be lost while the timer still ran.
    stopTimer();
    *this = ShenHeDataPool();
}

void ShenHeDataPool::setAltarFreeTime(const pkt::SC_ShenHe_altarMainRet& reply) {
    altarFree_ = reply.type;
    // The cast keeps the subtraction signed: 2 uses leave 3, and 6 would give -1 rather than a
    // huge unsigned number.
    altarLeft_ = 5 - static_cast<std::int64_t>(reply.times);
    EventManager::sendEvent(EVT::SHENHE_ALTAR_FREETIME);
    showRedPoint();
}

void ShenHeDataPool::setShenHeShopBaseData(const pkt::SC_MasterShopOpenMainRet& reply) {
    shop_ = reply;
    // The countdown is a separate copy because updateTime() counts it down, while shop_ keeps the
    // reply as it came. startTimer() reads this copy, so it must be set first.
    shopCountdown_ = reply.reflushttime;
    startTimer();
    EventManager::sendEvent(EVT::SHENHE_SHOP_UPDATE_DATA);
    showRedPoint();
}

void ShenHeDataPool::BuySucc() {
    if (!pendingBuy_ || !shop_) {
        return;
    }
    for (std::size_t i = 0; i < shop_->showgoods.size(); ++i) {
        pkt::SHshopGoods& goods = shop_->showgoods[i];
        if (goods.defineid == *pendingBuy_) {
            goods.flag = 1;
            // The event carries the position in the shop list counted from 1, so the goods at
            // index 0 are reported as 1.
            EventManager::sendEvent(evt::SHENHE_SHOP_BUY_SUC{static_cast<int>(i) + 1});
        }
    }
}

// Until the shop reply has arrived no refresh is known to be used, so the full VIP allowance is
// returned.
std::int64_t ShenHeDataPool::getFreeRefreshTime() const {
    const std::int64_t allowance = vipColumn("shenheshop");
    return shop_ ? allowance - static_cast<std::int64_t>(shop_->refreshtimes) : allowance;
}

// True when an unsold offer contains a card that is short by at least 3. The shortage comes from
// need_ as last built by getShenHeItemNeedData(); this method does not rebuild it.
bool ShenHeDataPool::checkShopHaveUrgentNeedItem() const {
    if (!shop_) {
        return false;
    }
    for (const pkt::SHshopGoods& goods : shop_->showgoods) {
        if (goods.flag != 0) {
            continue;
        }
        const auto* row = gamedata::loader().row<gamedata::ShenHeShopRow>(goods.defineid);
        if (row == nullptr) {
            continue;
        }
        for (const gamedata::ShenHeShopItem& item : row->Item) {
            if (getShenHeItemIsUrgentNeed(item.DefineID) >= 3) {
                return true;
            }
        }
    }
    return false;
}

void ShenHeDataPool::startTimer() {
    // Each shop reply restarts the timer. Without this stop, the old one would keep running and
    // the countdown would be lowered by both.
    stopTimer();
    if (shopCountdown_ <= 0) {
        return;
    }
    auto timer = TimerData::create();
    timer->elapse = static_cast<double>(shopCountdown_);
    // Captures nothing and goes through get(), so the callback does not depend on a particular
    // object address.
    timer->TimerMgrFrameFunc = [](int, double) { ShenHeDataPool::get().updateTime(); };
    timer_ = TimerMgr::SetTimer(timer);
}

void ShenHeDataPool::stopTimer() {
    if (timer_ != 0) {
        TimerMgr::KillTimerMgr(timer_);
        timer_ = 0;
    }
}

// While the function is closed the countdown stands still. The step from 1 to 0 requests the shop
// data again, once, because at 0 the outer condition no longer holds; the next shop reply sets a
// new countdown.
void ShenHeDataPool::updateTime() {
    if (!GlobalFun::funcIsOpen(kFunctionId)) {
        return;
    }
    if (shopCountdown_ > 0) {
        --shopCountdown_;
        if (shopCountdown_ == 0) {
            sendMasterShopOpenMain();
        }
        EventManager::sendEvent(EVT::SHENHE_UPDATE_DATA);
    }
}

void ShenHeDataPool::setChallengeData(const pkt::SC_Master_challengeMainRet& reply) {
    challenge_ = reply;
    EventManager::sendEvent(EVT::SHENHE_CHALLEGE_UPDATE_DATA);
    showRedPoint();
}

void ShenHeDataPool::changgeChallengeData(const pkt::SC_MasterChooseLevelRet& reply) {
    if (reply.errorcode != 0) {
        return;
    }
    // The reply carries only part of the record, so if no main reply came before it, a default
    // record is created to hold these fields.
    if (!challenge_) {
        challenge_.emplace();
    }
    challenge_->chooseLevelTimes = reply.chooseLevelTimes;
    challenge_->key = reply.key;
    EventManager::sendEvent(EVT::SHENHE_CHALLEGE_UPDATE_DATA);
    showRedPoint();
}

void ShenHeDataPool::changechallengsTimes(const pkt::SC_MasterChooseChallengeRet& reply) {
    if (reply.errorcode != 0) {
        return;
    }
    if (!challenge_) {
        challenge_.emplace();
    }
    // The stage being fought is the one before the reply's next stage.
    currentChallenge_ = challenge_->key;
    challenge_->challengsTimes = reply.challengsTimes;
    challenge_->key = reply.key;
    EventManager::sendEvent(EVT::SHENHE_CHALLEGE_UPDATE_DATA);
    showRedPoint();
}

double ShenHeDataPool::getHunJing() const {
    return PlayerData::get().getHunJing();
}

std::int64_t ShenHeDataPool::heldCards(std::int64_t cardId) const {
    return InventoryData::get().GetItemCount(ItemShowType::shenhe, cardId);
}

// Counts, for each card, how often it is wanted as a partner of a card the player holds. Only
// charts below five stars count, in chapters that the server has listed and the player's level has
// reached. Holding A and B of a chart of A, B and C gives C a count of 2, and A and B a count of 1
// each.
void ShenHeDataPool::getShenHeItemNeedData() {
    need_.clear();
    const std::int64_t level = PlayerData::get().getLevel();
    for (const auto& [held, stack] : InventoryData::get().stacks(ItemShowType::shenhe)) {
        for (const gamedata::ShenHeDoutuEntry& chart : gamedata::shenHeDoutuOf(held)) {
            if (!charts_.chapters.contains(chart.chapter)) {
                continue;
            }
            const auto* chapter = chapterRow(chart.chapter);
            if (chapter == nullptr || level < chapter->locklv) {
                continue;
            }
            const auto stars = charts_.starsOf(chart.chapter, chart.defineid);
            // A chart without a star entry is not yet activated and still needs its partners, so
            // only a known count of five excludes it.
            if (stars && *stars >= kMaxStars) {
                continue;
            }
            for (const std::int64_t partner : chart.shenheId) {
                if (partner != held) {
                    ++need_[partner];
                }
            }
        }
    }
}

// Works out how many copies of each card to keep for the steps its charts still have ahead. A
// chart at 2 stars adds 3 for each of its cards, one not yet activated adds 6, and a full one adds
// 0. Unlike the need count, chapter and level locks play no part here.
void ShenHeDataPool::getShenHeDecomposeData() {
    keep_.clear();
    for (const auto& [held, stack] : InventoryData::get().stacks(ItemShowType::shenhe)) {
        for (const gamedata::ShenHeDoutuEntry& chart : gamedata::shenHeDoutuOf(held)) {
            const auto stars = charts_.starsOf(chart.chapter, chart.defineid);
            const std::int64_t remaining = stars ? kMaxStars - *stars : kStepsOfNewChart;
            for (const std::int64_t card : chart.shenheId) {
                keep_[card] += remaining;
            }
        }
    }
}

// The shortage is the wanted count less the copies held, never below 0: wanted 4 and held 1 gives
// 3, which is just enough for the shop check.
std::int64_t ShenHeDataPool::getShenHeItemIsUrgentNeed(std::int64_t cardId) const {
    const auto found = need_.find(cardId);
    const std::int64_t needed = found == need_.end() ? 0 : found->second;
    return std::max<std::int64_t>(0, needed - heldCards(cardId));
}

// The surplus that may be decomposed: held 5 and kept 3 gives 2. A card that is not in keep_ is
// wholly surplus, so getShenHeDecomposeData() has to run before this is asked.
std::int64_t ShenHeDataPool::getShenHeDecomposeNum(std::int64_t cardId) const {
    const auto found = keep_.find(cardId);
    const std::int64_t kept = found == keep_.end() ? 0 : found->second;
    return std::max<std::int64_t>(0, heldCards(cardId) - kept);
}

// Lists every chart the card belongs to, sorted by chapter and then chart, together with how many
// of them are activated. A star value of -1 marks a chart that is not activated, as 0 already
// means activated without stars.
std::pair<std::vector<ShenHeRelatedChart>, std::int64_t> ShenHeDataPool::getShenHeRelationZhenTu(
    std::int64_t cardId) const {
    std::vector<ShenHeRelatedChart> related;
    std::int64_t activated = 0;
    for (const gamedata::ShenHeDoutuEntry& chart : gamedata::shenHeDoutuOf(cardId)) {
        const auto stars = charts_.starsOf(chart.chapter, chart.defineid);
        related.push_back({chart.chapter, chart.defineid, stars.value_or(-1)});
        if (stars) {
            ++activated;
        }
    }
    std::sort(related.begin(), related.end(), [](const ShenHeRelatedChart& a, const ShenHeRelatedChart& b) {
        return a.zjid != b.zjid ? a.zjid < b.zjid : a.ztid < b.ztid;
    });
    return {std::move(related), activated};
}

void ShenHeDataPool::setZhentuData(const pkt::SC_BattleChart_MainRet& reply) {
    // The reply replaces the whole state, so the totals must start from zero or a second reply
    // would add to the first.
    charts_ = ShenHeChartState();
    for (const pkt::chapterData& chapter : reply.chapterdata) {
        ShenHeChapterState entry;
        for (const pkt::battleChartData& chart : chapter.battleChartData_one) {
            entry.stars[chart.id] = chart.stars;
            // Being listed is what makes a chart activated, even at 0 stars. Charts with 0 and 3
            // stars give this chapter 2 activations and 3 stars.
            entry.jihuostar += chart.stars;
            ++entry.jihuoNum;
            ++charts_.alljihuo;
        }
        // Has to come before the next line, which moves the entry away.
        charts_.allstar += entry.jihuostar;
        charts_.chapters[chapter.id] = std::move(entry);
    }
    charts_.fightfigureCount = reply.fightfigureCount;
    EventManager::sendEvent(EVT::SHENHE_OPEN_DOUTU);
    showRedPoint();
}

// Applies one chart's change without reloading everything. The stored and the replied star counts
// together tell which change it was: from above 0 to 0 is a reset, another reply of 0 an
// activation, and a reply above 0 a star gained. A chapter that is not in the state is ignored,
// and no event is sent for it.
void ShenHeDataPool::updateZhentuData(const pkt::SC_BattleChart_UpdateRet& reply) {
    if (reply.errorcode != 0) {
        // The list window waits for this to give its buttons back.
        EventManager::sendEvent(evt::SHENHE_ZHENTU_UPDATE{0, false});
        return;
    }
    const auto chapter = charts_.chapters.find(reply.zhangjieid);
    if (chapter != charts_.chapters.end()) {
        ShenHeChapterState& entry = chapter->second;
        const std::int64_t chartId = reply.battleChartData_one.id;
        const std::int64_t replyStars = reply.battleChartData_one.stars;
        const auto stored = entry.stars.find(chartId);
        if (stored != entry.stars.end() && stored->second > 0 && replyStars == 0) {
            // A reset takes back all the chart's stars but leaves it activated: at 3 stars both
            // totals drop by 3 and the activation counts stay. The totals are lowered first
            // because they need the old count, and the flag true in the event marks the reset.
            charts_.allstar -= stored->second;
            entry.jihuostar -= stored->second;
            stored->second = 0;
            EventManager::sendEvent(evt::SHENHE_ZHENTU_UPDATE{chartId, true});
        } else {
            entry.stars[chartId] = replyStars;
            EventManager::sendEvent(evt::SHENHE_ZHENTU_UPDATE{chartId, false});
            if (replyStars == 0) {
                ++charts_.alljihuo;
                ++entry.jihuoNum;
            } else {
                // One step per reply, whatever star count the reply names.
                ++charts_.allstar;
                ++entry.jihuostar;
            }
        }
    }
    showRedPoint();
}

// Counts only charts named in the chapter's table row, so an activated chart that the table does
// not list adds nothing.
std::int64_t ShenHeDataPool::getCurZJProgress(std::int64_t chapterId) const {
    const auto* row = chapterRow(chapterId);
    if (row == nullptr || !charts_.chapters.contains(chapterId)) {
        return 0;
    }
    return std::count_if(row->zhentu.begin(), row->zhentu.end(),
                         [&](std::int64_t chart) { return charts_.starsOf(chapterId, chart).has_value(); });
}

// True means the chapter is open, not locked. It needs the player's level to reach locklv and at
// least locknum activated charts in the chapter numbered one lower. Without such a chapter the
// count is 0, so only a locknum of 0 or less passes.
bool ShenHeDataPool::checkChapterLock(std::int64_t chapterId) const {
    const auto* row = chapterRow(chapterId);
    if (row == nullptr || PlayerData::get().getLevel() < row->locklv) {
        return false;
    }
    std::int64_t previousActivated = 0;
    if (const auto* previous = chapterRow(chapterId - 1); previous != nullptr) {
        previousActivated = std::count_if(
            previous->zhentu.begin(), previous->zhentu.end(),
            [&](std::int64_t chart) { return charts_.starsOf(chapterId - 1, chart).has_value(); });
    }
    return row->locknum <= previousActivated;
}

// Without a chapter id it looks through the whole chapter table. It returns true at the first
// chart in an open chapter that is below five stars or not activated and has at least one copy of
// each of its cards held.
bool ShenHeDataPool::checkZhenTuCanUpdate(std::optional<std::int64_t> chapterId) const {
    std::vector<std::int64_t> chapters;
    if (chapterId) {
        chapters.push_back(*chapterId);
    } else {
        for (const auto& [id, row] : gamedata::loader().table<gamedata::DouzhenzhangjieRow>().rows()) {
            chapters.push_back(id);
        }
    }
    for (const std::int64_t chapter : chapters) {
        const auto* row = chapterRow(chapter);
        if (row == nullptr || !checkChapterLock(chapter)) {
            continue;
        }
        for (const std::int64_t chartId : row->zhentu) {
            const auto* chart = gamedata::loader().row<gamedata::DouzhentuRow>(chartId);
            if (chart == nullptr) {
                continue;
            }
            const bool allHeld = std::all_of(chart->shenhe.begin(), chart->shenhe.end(),
                                             [&](std::int64_t card) { return heldCards(card) >= 1; });
            const auto stars = charts_.starsOf(chapter, chartId);
            if (allHeld && (!stars || *stars < kMaxStars)) {
                return true;
            }
        }
    }
    return false;
}

void ShenHeDataPool::recvBattleBaseData(const pkt::SC_BattleBase_MainRet& reply) {
    bases_ = reply.data;
    showBattleBase();
}

void ShenHeDataPool::showBattleBase() {
    if (!bases_) {
        return;
    }
    // In these records use 2 marks the base in use, and useSucc() sets the one it replaces back to
    // 1.
    const bool anyInUse = std::any_of(bases_->begin(), bases_->end(),
                                      [](const pkt::battleBaseData& base) { return base.use == 2; });
    if (!anyInUse) {
        // The standard base is the one in use until another is chosen; a listed one is marked in the
        // record too, so `getBattleBase` names it.
        const auto standard =
            std::find_if(bases_->begin(), bases_->end(),
                         [](const pkt::battleBaseData& base) { return base.id == kStandardBase; });
        if (standard != bases_->end()) {
            standard->use = 2;
        }
    }
    baseMap_.clear();
    for (const pkt::battleBaseData& base : *bases_) {
        baseMap_[base.id] = base;
    }
    // A standard base that the server did not list is added to the map for the window only. The
    // record in bases_ stays without it, so getBattleBase() still returns 0.
    if (!anyInUse && !baseMap_.contains(kStandardBase)) {
        baseMap_[kStandardBase] = pkt::battleBaseData{static_cast<std::uint32_t>(kStandardBase), 2};
    }
    GameScene* scene = GameScene::current();
    if (scene == nullptr) {
        return;
    }
    const auto shown = scene->getUIAs<ShenHeBattleBaseView>(eUI::UI_SHENHE_BATTLEBASE_UI);
    // Only a window that has finished loading is updated in place; otherwise it is opened with the
    // map as its argument.
    if (shown && scene->getUiData(eUI::UI_SHENHE_BATTLEBASE_UI).status == eUIStatus::UIS_Loaded) {
        shown->setDataInfo(baseMap_);
        shown->updateData();
    } else {
        openWindow(eUI::UI_SHENHE_BATTLEBASE_UI, baseMap_);
    }
}

void ShenHeDataPool::useSucc() {
    if (!bases_ || !pendingBase_) {
        return;
    }
    for (pkt::battleBaseData& base : *bases_) {
        // The order of the two checks matters: if the pending base is already in use it goes from
        // 2 to 1 and back to 2, whereas the other way round it would end at 1.
        if (base.use == 2) {
            base.use = 1;
        }
        if (base.id == *pendingBase_) {
            base.use = 2;
        }
    }
    pendingBase_.reset();
    showBattleBase();
}

std::int64_t ShenHeDataPool::getBattleBase() const {
    if (!bases_) {
        return 0;
    }
    const auto inUse = std::find_if(bases_->begin(), bases_->end(),
                                    [](const pkt::battleBaseData& base) { return base.use == 2; });
    return inUse == bases_->end() ? 0 : inUse->id;
}

namespace {

std::vector<std::int64_t> positionsOf(const std::map<std::int64_t, std::uint32_t>& achievements) {
    std::vector<std::int64_t> positions;
    for (const auto& [position, value] : achievements) {
        positions.push_back(position);
    }
    return positions;
}

}  // namespace

void ShenHeDataPool::recvZTAchievementData(const pkt::SC_ZHENTUACHIEVE_MAINRET& reply) {
    achievements_.clear();
    for (std::size_t i = 0; i < reply.activateid.size(); ++i) {
        // Keys are positions counted from 1, and the values are the ids sent: a list of 7 and 9 is
        // stored as 1 to 7 and 2 to 9.
        achievements_[static_cast<std::int64_t>(i) + 1] = reply.activateid[i];
    }
    EventManager::sendEvent(evt::SHENHE_ACHIEVEMENT_UPDATE{positionsOf(achievements_)});
    showRedPoint();
}

void ShenHeDataPool::recvZTAchievementJiHuo(const pkt::SC_ZHENTUACHIEVE_ACHIEVATIONRET& reply) {
    // try_emplace leaves an entry that already exists under this key as it is, so a repeated reply
    // does not overwrite its value.
    achievements_.try_emplace(static_cast<std::int64_t>(reply.activateid), 0U);
    EventManager::sendEvent(evt::SHENHE_ACHIEVEMENT_UPDATE{positionsOf(achievements_)});
    showRedPoint();
}

// True when some achievement row has no entry in achievements_ and its required zhentunum is
// already reached.
bool ShenHeDataPool::checkAchievementCanJiHuo() const {
    for (const auto& [id, row] : gamedata::loader().table<bag::ZhentuChengjiuRow>().rows()) {
        if (!achievements_.contains(id) && row->zhentunum <= getZhenTuZhi()) {
            return true;
        }
    }
    return false;
}

void ShenHeDataPool::recvZhenTuBangData(const pkt::SC_ShenHeSortRet& reply) {
    openWindow(eUI::UI_SHENHE_ZHENTUBANG_UI, reply);
}

// The point is on when at least one source has something to do: challenges or stage changes left,
// a free shop refresh, an urgently needed card on offer, a free altar use or a chart that can
// advance. Sources whose data has not arrived count in their own way: the challenge is left out,
// while shop refreshes count in full.
void ShenHeDataPool::showRedPoint() {
    bool on = false;
    if (challenge_ && (static_cast<std::int64_t>(challenge_->challengsTimes) < vipColumn("shenhechallenge") ||
                       challenge_->chooseLevelTimes > 0)) {
        on = true;
    }
    on = on || getFreeRefreshTime() > 0 || checkShopHaveUrgentNeedItem();
    on = on || getAltartFreeTime() > 0;
    on = on || checkZhenTuCanUpdate();
    // Checked last so that a closed function overrides whatever the sources said. The result is
    // still sent, which switches off a point that was on before.
    if (!GlobalFun::funcIsOpen(kFunctionId)) {
        on = false;
    }
    redPoint_ = on;
    RedPoint::sendRedPoint(on, eUI::UI_SHENHE_MAINUI);
    EventManager::sendEvent(EVT::SHENHE_UPDATE_REDPOINT);
}

HG_REGISTER_POOL("ShenHeDataPool", [] { ShenHeDataPool::get().reset(); });
