/*
 * Keeps the player's state in the explore game and drives a roll from the server's reply to the
 * final reward. A reply is applied at once to the local record, and the board then replays it one
 * cell per startRandomMove call until the legs are used up and endRandom handles what was landed
 * on. A single roll may chain: a move record is dropped from the front and the next record gets
 * its own dial and walk, whereas a roll of ten is summed into one reward window. Listeners learn
 * of changes through events, so the state is updated before the event that reports it.
 */
#include "app/ui/mystery/explore/ExploreDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/TimerMgr.h"
#include "app/network/NetInit.h"
#include "app/public/MysteryPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/helper/GlobalFunSound.h"
#include "app/ui/mystery/MysteryDataPool.h"
#include "app/ui/mystery/MysteryMsg.h"
#include "app/ui/mystery/MysteryWindowIds.h"
#include "app/ui/mystery/explore/ExploreEvents.h"
#include "app/ui/mystery/explore/ExploreMsg.h"
#include "app/ui/mystery/explore/ExploreSideUI.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Runs during static initialisation, when get() creates the pool on first use; the comma
// expression only gives the call a value to initialise the constant with.
[[maybe_unused]] const bool exploreRegistered = (MysteryGames::add(ExploreDataPool::get()), true);

std::vector<RewardEntry> exploreRewardEntries(const std::vector<pkt::OneReward>& rewards) {
    std::vector<RewardEntry> entries;
    for (const pkt::OneReward& reward : rewards) {
        entries.push_back(CommonAwardTips::make(static_cast<int>(reward.RewardType),
                                                static_cast<int>(reward.defineid), reward.count));
    }
    return entries;
}

// Tells whether a record hands out its enclist directly; the other kinds are left out when rewards
// are collected.
bool exploreGives(std::uint8_t kind) {
    return kind == static_cast<std::uint8_t>(g_xdtmtype::Enc) ||
           kind == static_cast<std::uint8_t>(g_xdtmtype::TalkEnc);
}

}  // namespace

ExploreDataPool& ExploreDataPool::get() {
    static ExploreDataPool instance;
    return instance;
}

// The record and the clock must both be set before showRedPoint, which decides from the two
// together. The events follow, so listeners find the new values.
void ExploreDataPool::setInfoData(const Info& info) {
    info_ = info;
    clock_.set(info.endtime, info.encendtime);
    showRedPoint();
    EventManager::sendEvent(EVT::MYSTERY_UPDATEREDPOINT);
    EventManager::sendEvent(EVT::MYSTERY_EXPLOREUPDATEBASEINFO);
    MysteryDataPool::get().gameInfoArrived(*this);
}

const XdtmPointRow* ExploreDataPool::getStepInfo(std::int64_t id) {
    return gamedata::loader().table<XdtmPointRow>().find(id);
}

std::vector<const XdtmPointRow*> ExploreDataPool::getPointListByMapid(std::int64_t map) {
    std::vector<const XdtmPointRow*> points;
    for (const auto& [key, row] : gamedata::loader().table<XdtmPointRow>().rows()) {
        if (row->mapid == map) {
            points.push_back(row.get());
        }
    }
    return points;
}

// Relies on the rows being ordered by key: the map of the highest point id is taken as the last.
// An empty table gives 0.
std::int64_t ExploreDataPool::getLastMapid() {
    const auto& rows = gamedata::loader().table<XdtmPointRow>().rows();
    return rows.empty() ? 0 : rows.rbegin()->second->mapid;
}

// The pointer leads into the config row and is null for a cell the table does not have.
const std::string* ExploreDataPool::getIconByStep(std::int64_t cell) {
    const XdtmMapRow* row = gamedata::loader().table<XdtmMapRow>().find(cell);
    return row == nullptr ? nullptr : &row->icon;
}

std::int64_t ExploreDataPool::cellCount() {
    return static_cast<std::int64_t>(gamedata::loader().table<XdtmMapRow>().size());
}

// Once play is over the red point depends on the claim instead of free rolls, so it is worked out
// again before the page is refreshed.
void ExploreDataPool::onPlayEnded() {
    showRedPoint();
    EventManager::sendEvent(EVT::MYSTERY_EXPLOREUPDATEPAGEINFO);
}

// Applies a roll to the local record first and starts its display afterwards. If no record has
// arrived yet, the roll is still kept and shown, and only the bookkeeping is skipped.
void ExploreDataPool::receiveRandomEvent(const pkt::SC_XDTM_RanomStep& reply) {
    // Sent while roll_ still holds the previous roll; the new one is stored after the listeners
    // have run.
    EventManager::sendEvent(EVT::MYSTERY_EXPLORERESETMAP);
    roll_ = reply;
    eventIndex_ = 1;
    stepCounter_ = 1;
    rewardShown_ = false;
    gained_ = 0;
    const std::int64_t cells = cellCount();
    // The walk and the roll dial take a leg per cell: no move goes further than one lap of the board.
    for (pkt::XDTMEvent& event : roll_.retlist) {
        // On a board of 30 cells a step of 45 becomes 30 and one of -45 becomes -30. With an empty
        // map table each step becomes 0.
        const std::int64_t step = std::clamp<std::int64_t>(event.step, -cells, cells);
        if (step != event.step) {
            engine::log::error("an explore move of {} is longer than the board's {} cells; {} is walked",
                               event.step, cells, step);
            event.step = static_cast<std::int32_t>(step);
        }
    }
    bool afterMove = false;
    for (const pkt::XDTMEvent& event : roll_.retlist) {
        if (info_) {
            // Read anew for each record, because the step written back below is where the next
            // record starts.
            std::int64_t place = info_->step;
            if (event.step < 0) {
                place += event.step;
                if (place < 0) {
                    // Below the start point has no meaning on the board; the next record corrects it.
                    engine::log::error("an explore move of {} from place {} goes below the start", event.step,
                                       info_->step);
                    place = 0;
                }
            } else if (cells > 0 && event.step > 0) {
                // Cell by cell past the last cell back to the first, a lap each time; counted rather than
                // walked, since the step is the server's and can be in the billions.
                std::int64_t left = event.step;
                std::int64_t laps = 0;
                if (place > cells) {
                    // Off a shorter board than the server's: the first step wraps.
                    place = 1;
                    ++laps;
                    --left;
                }
                // With 30 cells, place 28 and step 5, reached is 33 and pastFirstWrap is 2, so one
                // lap is added and the place is 3. Landing exactly on cell 30 is not yet a lap;
                // the lap counts on stepping to cell 1.
                const std::int64_t reached = place + left;
                if (reached > cells) {
                    const std::int64_t pastFirstWrap = reached - cells - 1;
                    laps += 1 + pastFirstWrap / cells;
                    place = 1 + pastFirstWrap % cells;
                } else {
                    place = reached;
                }
                info_->round += static_cast<std::uint32_t>(laps);
            }
            info_->step = static_cast<std::uint8_t>(place);
            if (event.eventtype == static_cast<std::uint8_t>(g_xdtmtype::Shop)) {
                info_->shop = 1;
            }
        }
        // A move's own distance earns nothing.
        if (afterMove) {
            afterMove = false;
        } else {
            gained_ += static_cast<std::uint32_t>(std::abs(static_cast<std::int64_t>(event.step)));
            afterMove = event.eventtype == static_cast<std::uint8_t>(g_xdtmtype::Move);
        }
    }
    if (info_) {
        info_->score += gained_;
    }
    walking_ = true;
    // Mode 10 is the roll of ten: it uses up the free rolls and counts as ten. Any other mode
    // counts as one and takes a single free roll, if there is one, without letting the counter
    // drop below 0.
    if (mode_ == 10) {
        if (info_) {
            info_->freetimes = 0;
            info_->times += 10;
        }
        openWindow(eUI::UI_ExploreRandom, ExploreRandomUI::Args{.page = 1});
    } else {
        if (info_) {
            if (info_->freetimes > 0) {
                --info_->freetimes;
            }
            info_->times += 1;
        }
        // Only the first record's leg is walked now; min keeps this at 0 for an empty reply.
        // Records behind it wait until endRandom finds a Move in front.
        toWalk_ = std::min<std::size_t>(1, roll_.retlist.size());
        // The flag set by fixEvent holds for one roll: it is cleared here, and the walk starts
        // directly without the dial window.
        if (chosenStep_) {
            chosenStep_ = false;
            startRandomMove();
        } else {
            openWindow(eUI::UI_ExploreRandom, ExploreRandomUI::Args{.page = 1});
        }
    }
    EventManager::sendEvent(EVT::MYSTERY_UPDATEREDPOINT);
}

// Takes one cell per call and expects to be called again after each. A step of 3 sends three start
// events, moving stepCounter_ from 1 to 2, to 3, then on to the next record; the fourth call ends
// the roll when toWalk_ is 1.
void ExploreDataPool::startRandomMove() {
    while (eventIndex_ <= toWalk_ && eventIndex_ <= roll_.retlist.size()) {
        const pkt::XDTMEvent& event = roll_.retlist[eventIndex_ - 1];
        const std::int64_t length = std::abs(static_cast<std::int64_t>(event.step));
        // A record without distance sends no event, so the loop passes over it in the same call;
        // otherwise the walk would wait for a step that never starts.
        if (length == 0) {
            ++eventIndex_;
            stepCounter_ = 1;
            continue;
        }
        if (stepCounter_ >= length) {
            ++eventIndex_;
            stepCounter_ = 1;
        } else {
            ++stepCounter_;
        }
        // The counters are already advanced here, so a listener that calls back at once continues
        // with the next cell. The value is only the direction, 1 or -1.
        EventManager::sendEvent(evt::MYSTERY_EXPLORESTEPSTART{event.step > 0 ? 1 : -1});
        return;
    }
    endRandom();
}

// Handles the landing after the walk. The single-roll path looks at the front record alone, which
// is why a Move has to remove itself before the next leg.
void ExploreDataPool::endRandom() {
    if (mode_ == 10) {
        openWindow(eUI::UI_ExploreReward);
        if (info_ && info_->shop > 0) {
            EventManager::sendEvent(evt::MYSTERY_EXPLORESETSHOPBTNSTATE{true});
        }
    } else if (!roll_.retlist.empty()) {
        // A copy, because the Move case erases the front record and a reference to it would
        // dangle.
        const pkt::XDTMEvent first = roll_.retlist.front();
        switch (static_cast<g_xdtmtype>(first.eventtype)) {
            case g_xdtmtype::Shop:
                ExploreMsg::sendExploreOpenShopEvent();
                EventManager::sendEvent(evt::MYSTERY_EXPLORESETSHOPBTNSTATE{true});
                break;
            case g_xdtmtype::Move:
                // With a Move of 4 followed by a reward of step 2, the Move is erased, the reward
                // record becomes the front, and the counters start over for its leg of 2.
                // rewardShown_ is cleared so that the next landing may show its reward.
                roll_.retlist.erase(roll_.retlist.begin());
                eventIndex_ = 1;
                stepCounter_ = 1;
                rewardShown_ = false;
                // One move dial per move: the move's leg alone is walked, and its landing reads the next.
                toWalk_ = std::min<std::size_t>(1, roll_.retlist.size());
                openWindow(eUI::UI_ExploreRandom, ExploreRandomUI::Args{.page = 3});
                EventManager::sendEvent(EVT::MYSTERY_EXPLORESTEPFINISH);
                ExploreMsg::sendOpenExploreEvent();
                // Leaves before walking_ is cleared, since another leg is still to be walked.
                return;
            case g_xdtmtype::Enc:
                showReward();
                break;
            case g_xdtmtype::TalkEnc:
                // The reward waits for the talk's callback. The lambda captures nothing and
                // fetches the pool again when it runs.
                GlobalFun::openStoryTalk(static_cast<int>(first.talkid),
                                         [] { ExploreDataPool::get().showReward(); });
                break;
            default:
                break;
        }
    }
    // Cleared before the finish event so that listeners see the walk as over. The server is then
    // asked for the state, which follows up the locally computed one.
    walking_ = false;
    EventManager::sendEvent(EVT::MYSTERY_EXPLORESTEPFINISH);
    ExploreMsg::sendOpenExploreEvent();
}

// Outside mode 10 only the front record counts, matching the landing that endRandom is handling.
// In mode 10 equal rewards are merged by type and id, so 5 and 3 of the same item appear once as
// 8, in order of first appearance.
std::vector<pkt::OneReward> ExploreDataPool::getRandomEncInfo() const {
    std::vector<pkt::OneReward> rewards;
    if (mode_ != 10) {
        if (!roll_.retlist.empty() && exploreGives(roll_.retlist.front().eventtype)) {
            rewards = roll_.retlist.front().enclist;
        }
        return rewards;
    }
    for (const pkt::XDTMEvent& event : roll_.retlist) {
        if (!exploreGives(event.eventtype)) {
            continue;
        }
        for (const pkt::OneReward& reward : event.enclist) {
            const auto same = std::find_if(rewards.begin(), rewards.end(), [&](const pkt::OneReward& held) {
                return held.RewardType == reward.RewardType && held.defineid == reward.defineid;
            });
            if (same == rewards.end()) {
                rewards.push_back(reward);
            } else {
                same->count += reward.count;
            }
        }
    }
    return rewards;
}

void ExploreDataPool::showReward() {
    // Limits the reward to one showing per landing; the flag is cleared by a new roll and by each
    // Move that is passed.
    if (rewardShown_) {
        return;
    }
    rewardShown_ = true;
    if (mode_ == 10) {
        openWindow(eUI::UI_ExploreReward);
        return;
    }
    const std::vector<RewardEntry> entries = exploreRewardEntries(getRandomEncInfo());
    if (!entries.empty()) {
        openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = entries});
    }
}

// For a roll of ten, the shop request waits until the reward window is closed. A single roll has
// already sent it in endRandom, so nothing is done here. Several shop records still lead to one
// request.
void ExploreDataPool::closeRewardUI() {
    if (mode_ != 10) {
        return;
    }
    const bool metShop =
        std::any_of(roll_.retlist.begin(), roll_.retlist.end(), [](const pkt::XDTMEvent& event) {
            return event.eventtype == static_cast<std::uint8_t>(g_xdtmtype::Shop);
        });
    if (metShop) {
        ExploreMsg::sendExploreOpenShopEvent();
    }
}

void ExploreDataPool::fixEvent() {
    chosenStep_ = true;
    if (info_) {
        info_->shop = 0;
    }
    EventManager::sendEvent(evt::MYSTERY_EXPLORESETSHOPBTNSTATE{false});
}

void ExploreDataPool::receiveOpenShop(const pkt::SC_XDTM_OpenShop& reply) {
    shop_.clear();
    for (std::size_t i = 0; i < reply.itemlist.size(); ++i) {
        // The position, counted from 1, is recorded before sorting because purchase replies name
        // goods by it; afterwards the index in shop_ no longer tells it.
        shop_.push_back({reply.itemlist[i], static_cast<std::uint8_t>(i + 1)});
    }
    // Goods with priceoff 0 go last, the others by rising priceoff, and equal ones by no: values
    // 0, 8, 5 become 5, 8, 0. The zero test comes after the equality test, so two zeros are still
    // ordered by no.
    std::stable_sort(shop_.begin(), shop_.end(), [](const ExploreShopGoods& a, const ExploreShopGoods& b) {
        if (a.item.priceoff == b.item.priceoff) {
            return a.item.no < b.item.no;
        }
        if (a.item.priceoff == 0 || b.item.priceoff == 0) {
            return b.item.priceoff == 0;
        }
        return a.item.priceoff < b.item.priceoff;
    });
    openWindow(eUI::UI_ExploreBox);
}

void ExploreDataPool::receiveBuyGoods(const pkt::SC_XDTM_BuyGoods& reply) {
    const auto goods = std::find_if(shop_.begin(), shop_.end(),
                                    [&](const ExploreShopGoods& held) { return held.pos == reply.pos; });
    if (goods == shop_.end()) {
        engine::log::error("an explore purchase names goods {} that the shop does not hold", reply.pos);
        return;
    }
    // The count is raised before the event, so listeners that redraw the shop read the new value.
    goods->item.buyalreay = static_cast<std::uint8_t>(goods->item.buyalreay + reply.times);
    EventManager::sendEvent(EVT::MYSTERY_EXPLOREBUYTIMES);
    openWindow(
        eUI::UI_CommonAwardTips,
        CommonAwardTips::Args{.rewards = {CommonAwardTips::make(
                                  static_cast<int>(goods->item.enctype), static_cast<int>(goods->item.id),
                                  static_cast<std::int64_t>(goods->item.num) * reply.times)}});
    if (info_) {
        // The score grows with the price paid: goods at price 50 bought 3 times add 15.
        info_->score += goods->item.price / 10 * reply.times;
    }
    EventManager::sendEvent(EVT::MYSTERY_EXPLOREUPDATEBASEINFO);
}

// Before the first info reply there is no roll count to price from, so a default set of prices is
// returned.
MysteryPrices ExploreDataPool::getCost() const {
    if (!info_) {
        return {};
    }
    return MysteryPrice::qzmzCost(MysteryPrice::kExploreRow, info_->times, 5, info_->freetimes);
}

void ExploreDataPool::receiveGetReward(const pkt::SC_XDTM_RoundEnc& reply) {
    if (info_) {
        // Marked as taken before anything is shown or announced, because getRewardState and the
        // red-point check read this list.
        info_->getenclist.push_back(reply.id);
    }
    std::vector<RewardEntry> entries;
    if (const XdtmRoundEncRow* row = gamedata::loader().table<XdtmRoundEncRow>().find(reply.id)) {
        for (const XdtmRewardItem& item : row->enclist) {
            entries.push_back(
                CommonAwardTips::make(static_cast<int>(item.enctype), static_cast<int>(item.id), item.num));
        }
    } else {
        engine::log::error("xdtmroundenc has no lap reward {}", reply.id);
    }
    openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = entries});
    EventManager::sendEvent(EVT::MYSTERY_EXPLOREGETREWARD);
    EventManager::sendEvent(EVT::MYSTERY_UPDATEREDPOINT);
}

bool ExploreDataPool::getRewardState(std::int64_t id) const {
    if (!info_) {
        return false;
    }
    return std::find(info_->getenclist.begin(), info_->getenclist.end(), id) != info_->getenclist.end();
}

// Opens no window itself: it asks for the ranking and for fresh state, and wantRank_ records that
// the ranking is wanted.
void ExploreDataPool::openRankWind() {
    MysteryMsg::sendNormalRankEvent(SortType::XDTMScore);
    ExploreMsg::sendOpenExploreEvent();
    wantRank_ = true;
}

void ExploreDataPool::requestInfo() {
    ExploreMsg::sendExploreInfoEvent();
}

void ExploreDataPool::sendHubRequests() {
    ExploreMsg::sendOpenExploreEvent();
}

void ExploreDataPool::sendClaimState() {
    EventManager::sendEvent(evt::MYSTERY_EXPLORESETRUNSTATE{0});
}

// A lap reward waits when its defineid is at most the laps walked and it has not been taken. At
// round 3 with rewards 1, 2 and 5 and only 1 taken, reward 2 makes this true.
bool ExploreDataPool::lapRewardWaiting() const {
    if (!info_) {
        return false;
    }
    for (const auto& [id, row] : gamedata::loader().table<XdtmRoundEncRow>().rows()) {
        if (row->defineid <= static_cast<std::int64_t>(info_->round) && !getRewardState(row->defineid)) {
            return true;
        }
    }
    return false;
}

void ExploreDataPool::showRedPoint() {
    bool lit = false;
    if (info_ && (clock_.play() > 0 || clock_.claim() > 0)) {
        // Play takes precedence: while it runs a free roll lights the point, and in the claim time
        // getenc does. A waiting lap reward lights it in either period, but with both countdowns
        // at 0 the point stays dark.
        lit = clock_.play() > 0 ? info_->freetimes > 0 : info_->getenc > 0;
        lit = lit || lapRewardWaiting();
    }
    reportRedPoint(lit);
}

// Refreshes the reported red point, yet returns only whether a lap reward waits. The two can
// differ: a free roll during play lights the point while this returns false.
bool ExploreDataPool::getRedState() {
    showRedPoint();
    return lapRewardWaiting();
}

void ExploreDataPool::reset() {
    // The base cleanup runs while the old state is still present. Assigning a new pool afterwards
    // resets the values in the same instance, so references obtained from get() remain valid.
    resetGame();
    *this = ExploreDataPool();
}

HG_REGISTER_POOL("ExploreDataPool", [] { ExploreDataPool::get().reset(); });
