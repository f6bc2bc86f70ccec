/*
 * Runs the extended sweep as a chain of steps with at most one request or item use awaited at a
 * time. openCheckUI asks for the remaining counts, onLeftCount stores them and opens the settings
 * window, and startCleanup enters step. A step attacks a demon, uses a stamina item or sweeps a
 * checkpoint; receiveCleanup or onItemChanged then leads to the next one. started_ marks a live
 * run, the two awaiting flags block overlapping steps, and run_ lets a delayed step recognise that
 * its run is gone. Totals gather in finish_.
 */
#include "app/ui/FubenModule/CleanupExDataPool.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/CleanUpPacket.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/DungeonTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/FubenModule/CleanupExEvents.h"
#include "app/ui/FubenModule/CleanupExMsg.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/CommonServices.h"
#include "app/ui/common/FeatureServices.h"
#include "app/ui/common/shop/ShopPurchasePowerUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::int64_t kNothingLeftText = 111997;

// Accepts the text only if all of it is a number; empty text or "7x" gives nothing.
std::optional<std::int64_t> decimal(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || last != end) {
        return std::nullopt;
    }
    return value;
}

// A stored switch: empty or missing reads as off, any other number as on.
bool readSwitch(const char* key) {
    const std::string stored = GlobalFun::GetKey(key);
    if (stored.empty()) {
        return false;
    }
    const std::optional<std::int64_t> value = decimal(stored);
    if (!value) {
        engine::log::error("local key {} holds \"{}\", not a number; read as off", key, stored);
        return false;
    }
    return *value != 0;
}

// A stackable item counted under its own kind: the `goods` kind counts only the currencies shown as items.
double heldItems(std::int64_t defineid) {
    const std::optional<std::int64_t> kind = GlobalFun::getShowTypeWithCommodity(defineid);
    return kind ? GlobalFun::getGoodsCount(*kind, defineid) : 0;
}

void openStaminaPurchase() {
    openWindow(eUI::UI_ShopPurchasePower, ShopPurchasePowerUI::Args{.defineid = ITEM_ID_TLD});
}

}  // namespace

// One pool exists for the whole program, created on first use. Delayed steps fetch it again
// through this call.
CleanupExDataPool& CleanupExDataPool::get() {
    static CleanupExDataPool pool;
    return pool;
}

void CleanupExDataPool::reset() {
    // A step still scheduled from before must not take the fresh pool's run for its own.
    const std::uint64_t next = run_ + 1;
    *this = CleanupExDataPool();
    // The assignment above has replaced run_ along with everything else, so the number is put back
    // last. A pool at run 4 comes out of a reset at run 5.
    run_ = next;
}

// Sums the sweeps left over all stored checkpoints. The numbers fall as count handles replies, so
// this is the rest of the current plan.
std::int64_t CleanupExDataPool::leftCount() const {
    std::int64_t left = 0;
    for (const pkt::CleanUpCheckPointCount& entry : info_.list) {
        left += entry.Count;
    }
    return left;
}

void CleanupExDataPool::openCheckUI(const CleanupExItem& item, const TransitionManager::GetWayList& ways) {
    // A second target during a run would replace the information the running steps work with, so
    // it is turned down.
    if (started_) {
        engine::log::error("extended sweep of item {} asked for while a run is going on; ignored",
                           item.definid);
        return;
    }
    setCleanupInfo(item);
    std::vector<pkt::CleanUpCheckPoint> list;
    for (const TransitionManager::GetWayItem& way : ways) {
        // Only ways that lead to a checkpoint and are open to the player are asked about.
        if (!way.point || !way.isOpen) {
            continue;
        }
        const auto* row = gamedata::loader().row<gamedata::DupCheckPointRow>(*way.point);
        if (row == nullptr) {
            engine::log::error("extended sweep: checkpoint {} has no dup_check_point row; left out",
                               *way.point);
            continue;
        }
        list.push_back({static_cast<std::uint32_t>(row->Type), static_cast<std::uint32_t>(*way.point)});
    }
    // Nothing opens yet: the settings window waits for the reply, which onLeftCount handles.
    CleanupExMsg::sendGetCleanupInfoEvent(list);
}

void CleanupExDataPool::onLeftCount(const pkt::S2C_GetCheckPointLeftCount& reply) {
    std::int64_t left = 0;
    for (const pkt::CleanUpCheckPointCount& entry : reply.List) {
        left += entry.Count;
    }
    // A single checkpoint with sweeps left is enough: counts of 0 and 3 open the window, 0 and 0
    // show the tip and leave the stored list untouched.
    if (left <= 0) {
        GlobalFun::showErroTips(GlobalFun::getConsStr(kNothingLeftText));
        return;
    }
    // The list is stored before the window opens, so the window can read the counts while it is
    // being built.
    setCleanupList(reply);
    openWindow(eUI::UI_CleanupSet1UI);
}

bool CleanupExDataPool::startCleanup() {
    // A reply or an item change still under way will continue the chain by itself; a further step
    // now would put two requests in flight.
    if (awaitingReply_ || awaitingItem_) {
        engine::log::error("extended sweep: a step was asked for while the last one is still awaited");
        return false;
    }
    // A new number is given only when a run begins, so continuing a live run leaves its scheduled
    // step valid.
    if (!started_) {
        ++run_;
    }
    return step();
}

// Does one unit of work. It returns true when a request or an item use is on its way and its
// answer will continue the run, and false when the run has ended.
bool CleanupExDataPool::step() {
    // A stop takes effect here, between two steps. stopCleanup has already sent the finish event,
    // so it is not sent again.
    if (stopRequested_) {
        endRun();
        return false;
    }
    started_ = true;

    // Demons come before checkpoints, and this is checked at each step, so one that rises during
    // the run is fought before the next sweep.
    if (const std::optional<std::string> owner = demonToAttack()) {
        CleanupExMsg::sendCleanUp(CleanUpType::MonsterUprising, {*owner});
        awaitingReply_ = true;
        return true;
    }

    for (pkt::CleanUpCheckPointCount& entry : info_.list) {
        // Checkpoints are worked through in list order, and one is swept down to 0 before the walk
        // reaches the next.
        if (entry.Count == 0) {
            continue;
        }
        const auto* row = gamedata::loader().row<gamedata::DupCheckPointRow>(entry.DefineID);
        if (row == nullptr) {
            engine::log::error("extended sweep: checkpoint {} has no dup_check_point row; passed over",
                               entry.DefineID);
            // Setting the count to 0 keeps later steps from trying and logging the same checkpoint
            // again, and takes it out of leftCount.
            entry.Count = 0;
            continue;
        }
        PlayerData& player = PlayerData::get();
        if (player.getTiLi() < row->Stamina) {
            const bool held = heldItems(ITEM_ID_TLD) >= 1;
            // Short stamina ends the run unless automatic use is on, an item is held and the limit
            // in a row is not reached. The limit stops a run whose items do not raise stamina
            // enough, which would otherwise use them up one after another.
            if (!autoEat_ || !held || staminaItemsInRow_ >= kMaxStaminaItemsInRow) {
                if (held && autoEat_) {
                    engine::log::error(
                        "extended sweep: {} stamina items in a row left stamina short; the run ends",
                        staminaItemsInRow_);
                }
                finishCleanup();
                endRun();
                openStaminaPurchase();
                return false;
            }
            // One item is used per step. onItemChanged then starts the step again, which compares
            // the stamina afresh: if 6 are needed and the item leaves 5, another item follows.
            CommonServices::inventory().sendUseItem(ITEM_ID_TLD, 0, 1, false);
            ++staminaItemsInRow_;
            awaitingItem_ = true;
            return true;
        }
        if (!bagsHaveRoom(row->Type, entry.DefineID)) {
            finishCleanup();
            endRun();
            return false;
        }
        // The checkpoint id goes second, and count reads it from that same position in the reply's
        // parameters.
        std::vector<std::string> param{std::to_string(entry.Type), std::to_string(entry.DefineID)};
        if (autoEat_) {
            param.emplace_back("true");
        }
        CleanupExMsg::sendCleanUp(CleanUpType::Dup, std::move(param));
        // A sweep went out, so the next shortage may again use up to the full number of items.
        staminaItemsInRow_ = 0;
        awaitingReply_ = true;
        return true;
    }
    finishCleanup();
    endRun();
    return false;
}

// Gives the owner id of the player's own living demon if the attack can be paid for, or nothing
// when the switch or the function is off.
std::optional<std::string> CleanupExDataPool::demonToAttack() const {
    if (!autoAttack_ || !GlobalFun::funcIsOpen(kDemonFunction)) {
        return std::nullopt;
    }
    const PlayerData& player = PlayerData::get();
    for (const FeatureServices::RisenDemon& demon : FeatureServices::get().risenDemons()) {
        if (demon.isDead || demon.ownerid != player.getPalyerId()) {
            continue;
        }
        // The level picks the entry in the strength list and is held to 1 to 3, so level 5 uses
        // the third. With a list of 1, 3, 5 the cost is 5 + 1 = 6; without a list entry it is 1.
        const std::size_t level = std::clamp<std::size_t>(demon.monsterlevel, 1, 3);
        const std::vector<std::uint32_t> none;
        const std::vector<std::uint32_t>& strength = infoData_ ? infoData_->Strength : none;
        const std::int64_t cost = (level <= strength.size() ? strength[level - 1] : 0) + 1;
        double payable = static_cast<double>(player.getZTL());
        // Held items count one point apiece and only if the player's AutoUse setting is on: 4
        // points and 2 items can pay a cost of 6.
        if (infoData_ && infoData_->AutoUse != 0) {
            payable += heldItems(ITEM_ID_ZTL);
        }
        if (static_cast<double>(cost) <= payable) {
            return demon.ownerid;
        }
    }
    return std::nullopt;
}

// Judges by the kinds of reward a checkpoint may drop, not by amounts. A checkpoint without a row
// passes, as there is nothing to test.
bool CleanupExDataPool::bagsHaveRoom(std::int64_t dupType, std::int64_t checkpointId) const {
    const auto* row = gamedata::loader().row<gamedata::DupCheckPointRow>(checkpointId);
    if (row == nullptr) {
        return true;
    }
    std::vector<std::int64_t> kinds;
    for (const gamedata::DropViewEntry& view : row->DropView) {
        kinds.push_back(view.RewardType);
    }
    const pkt::S2C_DupActivity* activity = ChapterDataPool::get().getDupActivity();
    // Activity rewards count only for checkpoints above colour 1 and of the normal or elite type;
    // other types have no extra list. They are appended, so the checkpoint's own drops are tested
    // first.
    if (row->Color > 1 && activity != nullptr) {
        const std::vector<pkt::DupItemView>* extra =
            dupType == gamedata::eDupType::DT_Normal  ? &activity->NormalSpecialRewardView
            : dupType == gamedata::eDupType::DT_Elite ? &activity->EliteSpecialRewardView
                                                      : nullptr;
        if (extra != nullptr) {
            for (const pkt::DupItemView& view : *extra) {
                kinds.push_back(view.RewardType);
            }
        }
    }
    // Heroes test the hero bag and the walk goes on; the first equipment or treasure ends it. The first full
    // bag ends the test, so only one bag-full window opens.
    for (const std::int64_t kind : kinds) {
        if (kind == RewardType::partner) {
            if (GlobalFun::bagIsFull(ItemShowType::partner)) {
                return false;
            }
        } else if (kind == RewardType::equip) {
            return !GlobalFun::bagIsFull(ItemShowType::equipment);
        } else if (kind == RewardType::fabao) {
            return !GlobalFun::bagIsFull(ItemShowType::fabao);
        }
    }
    return true;
}

void CleanupExDataPool::receiveCleanup(const pkt::S2C_CleanUp& reply) {
    // Cleared even for a reply whose run is gone, because startCleanup refuses to begin until the
    // old request has been answered.
    awaitingReply_ = false;
    if (!started_) {
        engine::log::info("extended sweep: a reply after its run was cleared; dropped");
        return;
    }
    if (reply.RetCode != 0) {
        engine::log::info("extended sweep: reply code {}; the run ends", reply.RetCode);
        finishCleanup();
        endRun();
        return;
    }
    // Totals and remaining counts are updated before the event goes out, so its listeners see
    // figures that already include this reply.
    count(reply);
    EventManager::sendEvent(evt::CLEANUPEX_SHOWRESULT{reply});
    // A listener may have cleared the run (its window closed).
    if (started_) {
        scheduleStep();
    }
}

void CleanupExDataPool::count(const pkt::S2C_CleanUp& reply) {
    // bind has no value until the first reply is counted, which tells "nothing received yet" apart
    // from an amount of 0.
    finish_.bind = finish_.bind.value_or(0) + reply.Bind + reply.ExtraBind;
    finish_.exp += static_cast<std::int64_t>(reply.Exp) + reply.ExtraExp;
    finish_.gx += reply.GX;
    finish_.zg += reply.ZG;
    for (const pkt::CleanUpRewardItem& item : reply.Reward) {
        // Rewards merge when both id and type match: 3 and then 2 of the same item become one
        // entry of 5. Comparing the id alone would mix different types that share a number.
        auto same = std::find_if(finish_.reward.begin(), finish_.reward.end(), [&](const auto& held) {
            return held.DefineID == item.DefineID && held.RewardType == item.RewardType;
        });
        if (same == finish_.reward.end()) {
            finish_.reward.push_back(item);
        } else {
            same->Count += item.Count;
        }
    }
    // A fight against a demon adds to the totals but uses up no checkpoint sweep.
    if (reply.CleanUpType == CleanUpType::MonsterUprising) {
        return;
    }
    const std::optional<std::int64_t> checkpoint =
        reply.Param.size() >= 2 ? decimal(reply.Param[1]) : std::nullopt;
    if (!checkpoint) {
        engine::log::error("extended sweep: a checkpoint reply without a checkpoint id; no count lowered");
        return;
    }
    for (pkt::CleanUpCheckPointCount& entry : info_.list) {
        // The test above 0 keeps a surplus reply from pushing the count below zero.
        if (entry.DefineID == *checkpoint && entry.Count > 0) {
            --entry.Count;
        }
    }
}

void CleanupExDataPool::scheduleStep() {
    GameScene* scene = GameScene::current();
    if (scene == nullptr) {
        engine::log::error("extended sweep: no scene to pace the next step on; the run ends");
        finishCleanup();
        endRun();
        return;
    }
    GlobalFun::delayPerform(
        scene,
        [run = run_] {
            CleanupExDataPool& pool = get();
            if (pool.run_ == run && pool.started_) {
                pool.step();
            }
        },
        kStepDelay);
}

void CleanupExDataPool::onItemChanged(std::int64_t defineid) {
    // Item changes come in for many reasons; only the stamina item counts, and only while a step
    // waits for it.
    if (!awaitingItem_ || defineid != ITEM_ID_TLD) {
        return;
    }
    // The flag falls before the step, since that step may use another item and raise it again.
    awaitingItem_ = false;
    if (started_) {
        step();
    }
}

// Only tells the listeners that the sweep is over. The run's flags change in endRun, which the
// ending paths call separately.
void CleanupExDataPool::finishCleanup() {
    EventManager::sendEvent(EVT::CLEANUPEX_FINISH);
}

// Listeners hear of the end at once, but the run itself lasts until its next step. A reply still
// on its way is therefore counted.
void CleanupExDataPool::stopCleanup() {
    // A run already over has no step left to honour it, and the next run must not.
    if (started_) {
        stopRequested_ = true;
    }
    finishCleanup();
}

// Leaves the totals and the list in place so that they can be read after the run, and leaves the
// awaiting flags to their own handlers.
void CleanupExDataPool::endRun() {
    started_ = false;
    stopRequested_ = false;
    staminaItemsInRow_ = 0;
}

// Drops the plan and the totals and raises the run number, which voids a step that is still
// scheduled. awaitingReply_ stays set on purpose of order: the outstanding answer clears it in
// receiveCleanup.
void CleanupExDataPool::clearInfo() {
    info_ = CleanupInfo();
    finish_ = FinishInfo();
    awaitingItem_ = false;
    endRun();
    ++run_;
}

// Also forgets the outstanding reply, so a new run can start without waiting for it.
void CleanupExDataPool::abandonRun() {
    clearInfo();
    awaitingReply_ = false;
}

void CleanupExDataPool::initAutoState() {
    autoEat_ = readSwitch(kAutoEatKey);
    autoAttack_ = readSwitch(kAutoAttackKey);
}

// Stores the switches as 1 or 0, the form readSwitch expects, and then sends the current flag.
void CleanupExDataPool::saveAutoState() {
    GlobalFun::SaveKey(kAutoEatKey, autoEat_ ? 1 : 0);
    GlobalFun::SaveKey(kAutoAttackKey, autoAttack_ ? 1 : 0);
    sendMainClearnFlag();
}

void CleanupExDataPool::sendMainClearnFlagInit() {
    CleanupExMsg::sendMainClearnFlagInit();
}

void CleanupExDataPool::sendMainClearnFlag() {
    CleanupExMsg::sendMainClearnFlag(clearnFlag_);
}

HG_REGISTER_POOL("CleanupExDataPool", [] { CleanupExDataPool::get().reset(); });

namespace CleanupEx {

// Sends the finish event through the pool without ending a run that is still going.
void finishCleanup() {
    CleanupExDataPool::get().finishCleanup();
}

bool isCueMoShen() {
    return CleanupExDataPool::get().isCueMoShen();
}

}  // namespace CleanupEx
