/*
 * Answers what the player holds, has room for or has unlocked, and handles login sends and server
 * lookups. For an affordability check, isItemEnough turns a reward type into a show type and id,
 * and getGoodsCount reads either a currency from the player record or a count from the bag.
 * Feature gates pass the player's level and VIP level to the gamedata rules, while operations
 * owned by features above go through CoreHooks. No result is kept here, so an answer holds only
 * until those records change.
 */
#include "app/global/helper/Checks.h"

#include "app/global/CoreHooks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/network/LoginMgr.h"
#include "app/network/NetInit.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/CounterTables.h"
#include "app/public/config/HeroTables.h"
#include "app/public/config/LevelLimit.h"
#include "app/public/config/OutfitTables.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "engine/base/Log.h"

#include <array>
#include <charconv>
#include <utility>

namespace GlobalFun {
namespace {

using Getter = double (PlayerData::*)() const;

struct Currency {
    std::int64_t rewardType;
    Getter getter;
};

// Keep the array size equal to the number of rows: a larger size compiles, but its spare entries
// have reward type 0 and a null getter, which a lookup of 0 would then call.
constexpr std::array<Currency, 28> kCurrencies{{
    {RewardType::bind, &PlayerData::getBind},
    {RewardType::unbind, &PlayerData::getUnbind},
    {RewardType::liquan, &PlayerData::getNewUnBind},
    {RewardType::sh, &PlayerData::getSH},
    {RewardType::jh, &PlayerData::getJH},
    {RewardType::zg, &PlayerData::getZG},
    {RewardType::sw, &PlayerData::getSW},
    {RewardType::wm, &PlayerData::getWM},
    {RewardType::jtgx, &PlayerData::getJTGX},
    {RewardType::jf, &PlayerData::getJiFen},
    {RewardType::xz, &PlayerData::getXZ},
    {RewardType::teampvpjf, &PlayerData::getDragonJifen},
    {RewardType::hsdblj, &PlayerData::getHSDB},
    {RewardType::anqiygb, &PlayerData::getAnQiYGB},
    {RewardType::bcrystal, &PlayerData::getBcrystal},
    {RewardType::pcrystal, &PlayerData::getPcrystal},
    {RewardType::ocrystal, &PlayerData::getOcrystal},
    {RewardType::jinli, &PlayerData::getJinLi},
    {RewardType::pddjf, &PlayerData::getPddJiFen},
    {RewardType::tfb, &PlayerData::getTFB},
    {RewardType::liulibi, &PlayerData::getLiuLiGold},
    {RewardType::rongyubi, &PlayerData::getRongyu},
    {RewardType::horsebind, &PlayerData::getHorseBind},
    {RewardType::soulcrystal, &PlayerData::getHunJing},
    {RewardType::douhunshi, &PlayerData::getDouHunShi},
    {RewardType::wubaojf, &PlayerData::getWubaoJf},
    {RewardType::jingji, &PlayerData::getJingJiJiangQuan},
    {RewardType::xuefen, &PlayerData::getXueFen},
}};

// Only these currencies are recognised when shown as an item.
constexpr std::array<std::int64_t, 10> kGoodsCurrencies{
    RewardType::bind, RewardType::unbind, RewardType::sh,        RewardType::jh,     RewardType::zg,
    RewardType::sw,   RewardType::wm,     RewardType::horsebind, RewardType::xuefen, RewardType::liquan};

PlayerData& player() {
    return PlayerData::get();
}

}  // namespace

// A reward type without a row in kCurrencies counts as 0, so a new currency looks unaffordable
// until it gets one.
double getMoneyTypeCount(std::int64_t rewardType) {
    for (const Currency& currency : kCurrencies) {
        if (currency.rewardType == rewardType) {
            return (player().*currency.getter)();
        }
    }
    return 0;
}

double getGoodsCount(std::int64_t showType, std::int64_t defineId) {
    // Id and show type are both replaced before the goods test, so the alias is counted as
    // ITEM_ID_SZJH whatever show type the caller passed.
    if (defineId == kOutfitEssenceAlias) {
        defineId = gamedata::ITEM_ID_SZJH;
        showType = ItemShowType::nomalcom;
    }
    if (showType == ItemShowType::goods) {
        for (const std::int64_t currency : kGoodsCurrencies) {
            if (SpecialRewardTypeDefineid(currency) == defineId) {
                return getMoneyTypeCount(currency);
            }
        }
        // An id shown as goods that matches none of the listed currencies counts as 0; the bag is
        // not asked.
        return 0;
    }
    return static_cast<double>(InventoryData::get().GetItemCount(showType, defineId));
}

// Reads the one stack GetStack returns, with neither the currency lookup nor the alias of
// getGoodsCount, so the two can differ for the same arguments.
std::int64_t getCountById(std::int64_t showType, std::int64_t defineId) {
    const bag::StackPtr stack = InventoryData::get().GetStack(showType, defineId);
    return stack ? static_cast<std::int64_t>(stack->data.count) : 0;
}

bool isItemEnough(std::int64_t rewardType, std::int64_t defineId, double need, bool offerWays) {
    const auto [listedId, showType] = rewardType2ItemShowType(defineId, rewardType);
    // Without a show type the held amount is 0, so a need of 5 fails while a need of 0 still
    // passes.
    const double held = showType ? getGoodsCount(*showType, listedId) : 0;
    const bool enough = held >= need;
    if (!enough && offerWays) {
        // Gets the caller's original reward type and id, not the translated pair used for
        // counting.
        showGoTo(rewardType, std::nullopt, defineId);
    }
    return enough;
}

bool isHaveSameMoney(std::int64_t price) {
    const CoreHooks::HelperPort& features = CoreHooks::helper();
    return features.privilegeReadyAt(price) || features.seniorBadgeReadyAt(price) ||
           features.heartMethodReadyAt(price);
}

bool bagIsFull(std::int64_t showType, std::int64_t addCount) {
    const InventoryData& inventory = InventoryData::get();
    switch (showType) {
        case ItemShowType::partner:
            return inventory.HeroIsEnough(true, addCount);
        case ItemShowType::equipment:
            return inventory.EquipIsEnough(true, addCount);
        case ItemShowType::fabao:
            return inventory.FabaoIsEnough(true, addCount);
        case ItemShowType::wing:
            return inventory.WingIsEnough(true, addCount);
        case ItemShowType::soulwp:
            return inventory.SoulwpIsEnough(true, addCount);
        // Show types without a case of their own count as having room, whatever addCount is.
        default:
            return false;
    }
}

bool bagIsFullByRewardType(std::int64_t defineId, std::int64_t rewardType, std::int64_t addCount) {
    const auto showType = rewardType2ItemShowType(defineId, rewardType).second;
    // A reward type that maps to no show type also reports false, and bagIsFull is not called.
    return showType && bagIsFull(*showType, addCount);
}

std::int64_t getOpenLevel(std::int64_t functionId) {
    return gamedata::getOpenLevel(functionId);
}

std::int64_t getOpenVipLevel(std::int64_t functionId) {
    return gamedata::getOpenVipLevel(functionId);
}

bool funcIsOpen(std::int64_t functionId, bool tellPlayer) {
    const bool open = gamedata::funcIsOpen(functionId, player().getLevel(), player().getVipLevel());
    if (!open && tellPlayer) {
        if (const auto tip = gamedata::funcClosedTip(functionId)) {
            const std::string text = gamedata::getConsStr(tip->textId, tip->values);
            // The tip is dropped when nothing fills showTips; the returned answer is the same
            // either way.
            if (CoreHooks::get().showTips) {
                CoreHooks::get().showTips(text);
            }
        }
    }
    return open;
}

bool funcOpenDisplay(std::int64_t functionId) {
    return gamedata::funcOpenDisplay(functionId, player().getLevel(), player().getVipLevel());
}

// Shows a button somewhat before its function opens: with an open level of 30 and a lead of 5 it
// would appear at level 25. The VIP route needs an open VIP level above 0, since otherwise a 0 in
// the table would let every player through.
bool funcBtnVisible(std::int64_t functionId) {
    const std::int64_t vipLevel = getOpenVipLevel(functionId);
    return player().getLevel() >= getOpenLevel(functionId) - gamedata::kFuncDisplayLead ||
           (vipLevel > 0 && vipLevel <= player().getVipLevel());
}

// Takes the row count of the table as the top level, so it relies on one row per level: with 100
// rows, level 100 is the maximum.
bool isMaxPlayerLevel() {
    return static_cast<std::size_t>(player().getLevel()) >=
           gamedata::loader().table<gamedata::PartnerShengjiRow>().size();
}

std::int64_t GetTiLiOverLimit() {
    return gamedata::GetTiLiOverLimit();
}

std::int64_t GetJingLiOverLimit() {
    return gamedata::GetJingLiOverLimit();
}

std::optional<std::vector<gamedata::RewardEntry>> getRankingListReward(std::int64_t rank) {
    for (const auto& [key, band] : gamedata::loader().table<helperdata::ArenaRankRewardRow>().rows()) {
        // Both ends belong to the band: for 11 to 20, rank 20 matches and 21 moves on to the next.
        // If bands overlap, the first in table order wins.
        if (band->StartRank <= rank && rank <= band->EndRank) {
            return band->Reward;
        }
    }
    return std::nullopt;
}

void storePurse(std::int64_t itemId) {
    CoreHooks::helper().storePurse(itemId);
}

// Both results are non-zero, so compare the number instead of using it as a condition. The match
// is case-sensitive and finds the word anywhere in the address.
int isAppStore(std::string_view address) {
    return address.find("appstore") != std::string_view::npos ? 3 : 2;
}

void LoginSendMsg(std::function<void()> send) {
    // An open connection is not enough, as it may lead to the game server; in that case, too, the
    // send is handed to ConnectLoginServer.
    if (GetServerSatate() == NetStateOpen && !LoginMgr::get().isGameServer) {
        if (send) {
            send();
        }
        return;
    }
    ConnectLoginServer(std::move(send), true);
}

ServerRecord getServer(int serverId) {
    if (auto listed = CoreHooks::helper().listedServer(serverId)) {
        return {listed->first, std::move(listed->second)};
    }
    // An unlisted server keeps the id asked for, with an empty text beside it.
    return {serverId, ""};
}

ServerRecord getServer(std::string_view serverId) {
    int id = 0;
    const auto [end, error] = std::from_chars(serverId.data(), serverId.data() + serverId.size(), id);
    // The whole text must be a number that fits an int: "12" is looked up as 12, while "12a", an
    // empty text or an overflowing number gives id 0 without a lookup.
    if (error != std::errc() || end != serverId.data() + serverId.size()) {
        return {0, ""};
    }
    return getServer(id);
}

}  // namespace GlobalFun
