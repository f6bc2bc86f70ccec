/*
 * Carries an item use from the button press to the reward window. `useItemHandle` runs the local
 * checks and then, by the item's `quickuse` value, either sends the request or opens a window
 * where the player chooses further. `RecvSC_InventoryUseItemRet` takes the server's reply, sorts
 * it by the same `quickuse` value, and turns it into events, a tip and a reward list. The two
 * share no state: the reply handler works everything out again from the item id and the flag in
 * the message.
 */
#include "app/ui/bag/ItemUse.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/public/BagPacket.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/InventoryEvents.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/CounterTables.h"
#include "app/public/config/ItemTables.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/scene/GameScene.h"
#include "app/scene/SceneServices.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/XingMing/XingMing.h"
#include "app/ui/bag/InventoryMsg.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/common/quickuse/QuickUseTypeOneUI.h"
#include "app/ui/common/quickuse/QuickUseTypeThreeUI.h"
#include "app/ui/common/quickuse/QuickUseTypeTwoUI.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace {

using gamedata::loader;

constexpr std::int64_t kTextStaminaFull = 110670;
constexpr std::int64_t kTextEnergyFull = 110671;
constexpr std::int64_t kTextStaminaPotion = 110139;
constexpr std::int64_t kTextEnergyPotion = 110138;
constexpr std::int64_t kTextCampaignOrder = 110140;
constexpr std::int64_t kTextUseRefused = 112400;

// The item's show type from its `pos`; "autouse" items stand for a currency.
std::optional<std::int64_t> showTypeOfCommodity(const gamedata::CommodityRow& row) {
    if (row.pos == "autouse") {
        // `useItemHandle` turns this type away, so an "autouse" item is never used by hand through
        // it.
        return ItemShowType::goods;
    }
    return showTypeByName(row.pos);
}

std::int64_t overLimit(std::int64_t row) {
    const auto* counter = loader().row<gamedata::PartnerAutoIncRow>(row);
    // A missing row gives a limit of 0, which any amount from 0 up reaches, so the use is then
    // refused as full.
    return counter == nullptr ? 0 : counter->overlimit;
}

std::vector<std::vector<std::int64_t>> contentsOf(std::int64_t defineid) {
    std::vector<std::vector<std::int64_t>> contents;
    if (const auto* use = loader().row<gamedata::CommodityUseRow>(defineid)) {
        for (const auto& entry : use->entries) {
            // Readers index the first three fields without a test of their own, so shorter entries
            // are dropped here. An item with no use row yields an empty list.
            if (entry.size() >= 3) {
                contents.push_back(entry);
            }
        }
    }
    return contents;
}

}  // namespace

namespace ItemUse {

bool checkUseCommoditys(std::int64_t defineid) {
    if (defineid == 0) {
        throw engine::ScriptError("defineid it not be nil!");
    }
    // The first entry that is a partner, equip or fabao settles the room check and ends the loop;
    // entries of other types are passed over.
    for (const auto& entry : contentsOf(defineid)) {
        const std::int64_t type = entry[0];
        if (type == RewardType::partner) {
            if (InventoryData::get().HeroStoreFull()) {
                return false;
            }
            break;
        }
        if (type == RewardType::equip) {
            if (InventoryData::get().EquipStoreFull()) {
                return false;
            }
            break;
        }
        if (type == RewardType::fabao) {
            if (InventoryData::get().FabaoStoreFull()) {
                return false;
            }
            break;
        }
    }
    const auto* row = loader().row<gamedata::CommodityRow>(defineid);
    // Without a row there is no use period to test, so the item counts as usable.
    if (row == nullptr) {
        return true;
    }
    const gamedata::UsePeriodCheck period = gamedata::checkUsePeriod(*row, BagServices::get().serverTime());
    if (!period.usable) {
        BagServices::showTips(gamedata::getConsStr(period.tipId, period.values));
        return false;
    }
    return true;
}

void useItemHandle(std::int64_t defineid, bool batch) {
    const auto* row = loader().row<gamedata::CommodityRow>(defineid);
    if (row == nullptr) {
        engine::log::error("useItemHandle: item {} has no commoditys row", defineid);
        return;
    }
    const auto showType = showTypeOfCommodity(*row);
    // `showType` is tested first because the later operands dereference it. Items with no known
    // show type, currency items and items not held all end here without a tip.
    if (!showType || *showType == ItemShowType::goods ||
        InventoryData::get().GetItemCount(*showType, defineid) <= 0) {
        return;
    }
    // This may show a tip of its own, so it comes after the silent checks: an item the player
    // doesn't hold gives no message.
    if (!checkUseCommoditys(defineid)) {
        return;
    }
    const auto* use = loader().row<gamedata::CommodityUseRow>(defineid);
    if (use == nullptr) {
        engine::log::info("useItemHandle: item {} has no commoditysuse row and cannot be used", defineid);
        return;
    }
    const auto contents = contentsOf(defineid);
    const auto yields = [&](std::int64_t type) {
        return std::any_of(contents.begin(), contents.end(),
                           [&](const auto& entry) { return entry[0] == type; });
    };
    BagServices::Hooks& services = BagServices::get();
    // Reaching the limit is already full: with a limit of 100, a stamina of 99 lets the use
    // through and 100 stops it. The level is compared before the use, so the potion's own amount
    // plays no part.
    if (yields(RewardType::stamina) && services.stamina() >= overLimit(1)) {
        BagServices::showTips(gamedata::getConsStr(kTextStaminaFull));
        return;
    }
    if (yields(RewardType::jingli) && services.energy() >= overLimit(2)) {
        BagServices::showTips(gamedata::getConsStr(kTextEnergyFull));
        return;
    }
    // Captures by reference, so it must be called before this function returns and not be stored.
    const auto useOneNow = [&] {
        if (use->usetype == gamedata::kBoxChooseOne) {
            XingMingRewardArgs pick{.pageType = ItemUse::kChooseOnePage, .defineid = defineid};
            for (const auto& [number, entry] : gamedata::boxEntries(*use)) {
                // `rewards` and `numbers` are filled in step, so the same index in both means the
                // same choice. The number is kept because skipped entries leave gaps: if box
                // entries 1, 2 and 3 have a short second one, the window gets two rewards with the
                // numbers 1 and 3.
                if (entry.size() >= 3) {
                    pick.rewards.push_back({entry[0], entry[1], entry[2]});
                    pick.numbers.push_back(number);
                }
            }
            // No use request is sent on this path; the window receives the item id and the choices
            // instead.
            openWindow(eUI::UI_XingMingReward, pick);
        } else {
            sendC2S_InventoryUseItem(defineid, 0, 1, batch);
        }
    };
    // `batch` matters for values 2 and 5, where it decides between the window and an immediate
    // use, and for 0, where it is passed along in the request. Values 1 and 3 open their window
    // either way.
    switch (row->quickuse) {
        case 0:
            useOneNow();
            break;
        case 1:
            openWindow(eUI::UI_QuickUseTypeOne, QuickUseTypeOneUI::Args{.defineid = defineid});
            break;
        case 2:
        case 5:
            if (batch) {
                openWindow(eUI::UI_QuickUseTypeTwo, QuickUseTypeTwoUI::Args{.defineid = defineid});
            } else {
                useOneNow();
            }
            break;
        case 3:
            openWindow(eUI::UI_QuickUseTypeThree, QuickUseTypeThreeUI::Args{.defineid = defineid});
            break;
        default:
            sendC2S_InventoryUseItem(defineid);
            break;
    }
}

void RecvSC_InventoryUseItemRet(const pkt::SC_InventoryUseItemRet& msg) {
    const bool batch = msg.useflag == 1;
    const auto* row = loader().row<gamedata::CommodityRow>(msg.defineid);
    // An item without a row is treated as `quickuse` 0, so its reply is still handled, as a single
    // use.
    const std::int64_t quickuse = row != nullptr ? row->quickuse : 0;
    const bool stepped = quickuse == 2 || quickuse == 5;
    // A reply falls into at most one of three groups. For `quickuse` 5, a set flag makes it a
    // stepped batch and a clear flag a single use. A `quickuse` of 1 matches none of them, so it
    // can show a tip and send the item events but opens no reward list here.
    const bool single = quickuse == 0 || (stepped && !batch);
    const bool merged = quickuse == 3;
    // There is one result per use performed, and one the server refused obtained nothing: only results with
    // code 0 are told as obtained, and a reply in which no use went through says so instead of a success tip.
    const auto passed = [](const pkt::SC_InventoryUseItemRet_One& result) { return result.errorcode == 0; };
    const bool anyPassed = std::any_of(msg.uselist.begin(), msg.uselist.end(), passed);
    // A single use is judged by its first result, the others by whether at least one result
    // passed. An empty reply counts as refused in both cases.
    const bool refused = single ? msg.uselist.empty() || !passed(msg.uselist.front()) : !anyPassed;
    std::string tip;
    bool listRewards = true;
    if (refused) {
        engine::log::error("item use: the server refused the use of {} (code {})", msg.defineid,
                           msg.uselist.empty() ? -1 : static_cast<int>(msg.uselist.front().errorcode));
        // Window two reads the code of a stepped batch itself.
        if (!(stepped && batch)) {
            tip = gamedata::getConsStr(kTextUseRefused);
        }
        listRewards = false;
    } else if (msg.defineid == ITEM_ID_TLD) {
        tip = gamedata::getConsStr(kTextStaminaPotion);
        listRewards = false;
    } else if (msg.defineid == ITEM_ID_JLD) {
        // With that window open the tip stays empty, and the empty tip is skipped at the end.
        if (!BagServices::get().isUiVisible(static_cast<int>(eUI::UI_TreasureYJSDList))) {
            tip = gamedata::getConsStr(kTextEnergyPotion);
        }
        listRewards = false;
    } else if (msg.defineid == ITEM_ID_ZTL) {
        // Adds up the rewards of the uses that went through: two passed results of 5 each and one
        // refused result give 10.
        std::int64_t total = 0;
        for (const auto& result : msg.uselist) {
            if (passed(result)) {
                for (const pkt::OneInvReward& reward : result.getlist) {
                    total += reward.count;
                }
            }
        }
        tip = gamedata::getConsStr(kTextCampaignOrder, {total});
        listRewards = false;
    }
    std::vector<RewardEntry> rewards;
    const auto entry = [](const pkt::OneInvReward& reward) {
        return CommonAwardTips::make(static_cast<int>(reward.type), static_cast<int>(reward.defineid),
                                     reward.count);
    };
    if (single) {
        // `listRewards` is false after a refusal and for the three items told by a tip, so the
        // same gain isn't shown twice. Rewards of type vip are left out of the list.
        if (listRewards && !msg.uselist.empty()) {
            for (const pkt::OneInvReward& reward : msg.uselist.front().getlist) {
                if (reward.type != RewardType::vip) {
                    rewards.push_back(entry(reward));
                }
            }
        }
    } else if (stepped) {
        const std::vector<pkt::OneInvReward> got =
            msg.uselist.empty() ? std::vector<pkt::OneInvReward>() : msg.uselist.front().getlist;
        const int error = msg.uselist.empty() ? 0 : msg.uselist.front().errorcode;
        // Sent for a refused batch as well, with the error code of the first result, because no
        // refusal tip is shown for that case here. The rewards travel in the event, so `rewards`
        // stays empty and no award window opens.
        EventManager::sendEvent(evt::COM_BATCHUSE_SUCCESS{got, error});
    } else if (merged) {
        for (const auto& result : msg.uselist) {
            if (!passed(result)) {
                continue;
            }
            for (const pkt::OneInvReward& reward : result.getlist) {
                // Repeated uses are folded into one entry per `defineid`: two passed results
                // giving 3 and 4 of the same item show as a single 7. The search is linear, and
                // entries keep the order in which they first appeared.
                const auto held = std::find_if(rewards.begin(), rewards.end(), [&](const RewardEntry& known) {
                    return known.defineid == static_cast<int>(reward.defineid);
                });
                if (held == rewards.end()) {
                    rewards.push_back(entry(reward));
                } else {
                    held->count += reward.count;
                }
            }
        }
    }
    if (row != nullptr) {
        const auto showType = showTypeOfCommodity(*row);
        // An empty show type equals neither value, so items of unknown type send no change event.
        if (showType == ItemShowType::nomalcom || showType == ItemShowType::dress) {
            bag::StackPtr record = InventoryData::get().GetStack(*showType, msg.defineid);
            // No stack is found once the last one has been used up. A stand-alone record with the
            // same id and zeros in its other fields is built, so listeners can still tell which
            // item changed.
            if (!record) {
                record = std::make_shared<bag::StackRecord>(
                    bag::StackRecord{pkt::InventoryItem{msg.defineid, 0, 0},
                                     loader().row<gamedata::CommodityRow>(msg.defineid)});
            }
            EventManager::sendEvent(evt::USE_ITEM_CHANGED{record, *showType});
        }
    }
    // Goes out for every reply, refused ones included, and after the item's own change event.
    EventManager::sendEvent(EVT::USE_COMMODITY_ITEM);
    if (!tip.empty()) {
        BagServices::showTips(tip);
    }
    // The list must be non-empty here, since the colour below is taken from its first entry.
    if (!rewards.empty()) {
        if (quickuse == 5) {
            // For `quickuse` 5 the chest takes the colour of the first reward listed, whatever the
            // others are.
            const int colour =
                SceneServices::get().rewardDisplay(rewards.front().type, rewards.front().defineid).color;
            openWindow(eUI::UI_CommonAwardTips,
                       CommonAwardTips::Args{.rewards = rewards, .chestColour = colour});
        } else {
            openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = rewards});
        }
    }
}

}  // namespace ItemUse
