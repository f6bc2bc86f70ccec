/*
 * Turns inventory records and table rows into plain answers that the bag, compose, sell and
 * decompose windows can draw. Nothing here touches a widget, and the one thing kept between calls
 * is the constant link table; inventory, line-up and config rows are read afresh on each call that
 * needs them. Page lists come from the inventory's stacks, get sorted, and go out as shared stack
 * pointers, while cellActions then looks at one such record to choose its buttons. Sell entries
 * are flattened copies, which sellRefusal later judges by show type. The count functions are pure
 * arithmetic on the numbers passed in.
 */
#include "app/ui/bag/BagViewRules.h"

#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/bagsystem/ItemExp.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"

#include <algorithm>
#include <map>

namespace BagViewRules {
namespace {

using gamedata::loader;

constexpr std::int64_t kTextSellForbidden = 110737;
constexpr std::int64_t kMaxGemLevel = 10;
constexpr std::int64_t kGemBatchCount = 6;

// A definition with no gemstone row counts as level 0, so such a gem sorts behind the levelled
// ones on page 3 and ahead of them in the sell list.
std::int64_t gemLevel(std::int64_t defineid) {
    const auto* gem = loader().row<bag::WingsGemstoneRow>(defineid);
    return gem == nullptr ? 0 : gem->level;
}

std::vector<bag::StackPtr> listOf(std::int64_t showType) {
    std::vector<bag::StackPtr> list;
    for (const auto& [defineid, stack] : InventoryData::get().stacks(showType)) {
        list.push_back(stack);
    }
    return list;
}

// The definition id breaks ties between equal colours. Without it, stacks of one colour could come
// out in a different order after each std::sort, which does not keep equal items in place.
bool higherColourFirst(const bag::StackPtr& a, const bag::StackPtr& b) {
    const std::int64_t ca = bag::colorOf(*a);
    const std::int64_t cb = bag::colorOf(*b);
    return ca != cb ? ca > cb : a->data.defineid < b->data.defineid;
}

// Both ranges include their last value, and the line-up is asked once for each position and slot
// pair until one matches.
bool inLineup(const std::string& uuid, int firstPosition, int lastPosition, int firstSlot, int lastSlot) {
    for (int p = firstPosition; p <= lastPosition; ++p) {
        for (int slot = firstSlot; slot <= lastSlot; ++slot) {
            if (BagServices::get().lineupUuid(p, slot) == uuid) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the returned pointer
// may be kept. std::less<> lets find compare a string_view directly, without building a
// std::string. An unlisted link type gives nullptr, which callers must test.
const GoodsLink* GoodsDesTab(std::string_view linktype) {
    static const std::map<std::string, GoodsLink, std::less<>> kLinks = {
        {"link-1-1", {0, "使用"}},       {"open-2-2", {804, "去抽卡"}},     {"open-3-2", {804, "去抽卡"}},
        {"link-4-3", {501, "去突破"}},   {"link-4-4", {501, "去炼魂"}},     {"link-4-5", {501, "使用"}},
        {"link-4-6", {501, "去天启"}},   {"link-4-7", {501, "去洗练"}},     {"link-4-8", {501, "去封神"}},
        {"link-4-9", {4234, "去神佑"}},  {"link-5-7", {601, "装备精炼"}},   {"link-5-8", {601, "宝石淬炼"}},
        {"link-6-8", {701, "灵宝精炼"}}, {"link-6-9", {701, "灵宝附灵"}},   {"link-7-9", {2501, "神格"}},
        {"link-7-1", {501, "去晋升"}},   {"link-8-10", {1701, "机关商店"}}, {"link-9-11", {2601, "去激活"}},
        {"link-9-12", {3201, "去强化"}}, {"link-12-1", {5306, "勋章激活"}}, {"link-13-1", {5402, "去强化"}},
        {"link-13-2", {5402, "去突破"}}, {"link-13-3", {5402, "去精炼"}},   {"link-13-4", {5402, "去羽化"}},
        {"link-13-5", {5402, "去进阶"}}, {"link-13-6", {5401, "去合成"}},   {"link-13-7", {5402, "去镶嵌"}},
        {"link-13-8", {5402, "去拆卸"}}, {"link-13-9", {5402, "去转换"}},   {"link-14-1", {5403, "使用"}},
        {"link-14-2", {5404, "去镜像"}}, {"link-15-1", {4200, "去激活"}},
    };
    const auto found = kLinks.find(linktype);
    return found == kLinks.end() ? nullptr : &found->second;
}

// A page other than 1, 2 or 3 gives an empty list.
std::vector<bag::StackPtr> pageList(int page) {
    std::vector<bag::StackPtr> list;
    if (page == 1) {
        list = listOf(ItemShowType::nomalcom);
        // Costumes are appended before the sort, so they mix with the ordinary items by the same
        // rules instead of forming a block at the end.
        const auto costumes = listOf(ItemShowType::dress);
        list.insert(list.end(), costumes.begin(), costumes.end());
        // Three keys in turn: directly usable items ("link-1-1") first, then higher colour, then
        // lower definition id. A stack without a row counts as not usable, so the null test must
        // stay before the linktype read.
        std::sort(list.begin(), list.end(), [](const bag::StackPtr& a, const bag::StackPtr& b) {
            const bool useA = a->row != nullptr && a->row->linktype == "link-1-1";
            const bool useB = b->row != nullptr && b->row->linktype == "link-1-1";
            if (useA != useB) {
                return useA;
            }
            return higherColourFirst(a, b);
        });
    } else if (page == 2) {
        list = listOf(ItemShowType::jxcom);
        std::sort(list.begin(), list.end(), higherColourFirst);
    } else if (page == 3) {
        list = listOf(ItemShowType::wingbaoshi);
        // Gems are ordered by level, not colour, highest first, with the definition id settling
        // ties.
        std::sort(list.begin(), list.end(), [](const bag::StackPtr& a, const bag::StackPtr& b) {
            const std::int64_t la = gemLevel(a->data.defineid);
            const std::int64_t lb = gemLevel(b->data.defineid);
            return la != lb ? la > lb : a->data.defineid < b->data.defineid;
        });
    }
    return list;
}

int noGoodsPageType(int page) {
    return page == 1 ? 5 : page == 2 ? 6 : 9;
}

// Pages 2 and 3 have fixed buttons and return early; the item's own link type matters just for the
// remaining pages.
CellActions cellActions(int page, const bag::StackRecord& item) {
    CellActions actions;
    if (page == 2) {
        actions.buttons = CellButtons::middle;
        actions.caption = "分解";
        return actions;
    }
    if (page == 3) {
        actions.buttons = CellButtons::rightAndBatch;
        actions.caption = "镶嵌";
        // Only the caption depends on the count: 5 gems read "合成", 6 read "批量合成". The button stays
        // enabled in both cases as long as the level allows.
        actions.batchCaption = item.data.count >= kGemBatchCount ? "批量合成" : "合成";
        // A level 10 gem has nothing higher to be composed into, so its batch button is disabled.
        // Level 9 still passes.
        actions.batchEnabled = gemLevel(item.data.defineid) < kMaxGemLevel;
        return actions;
    }
    // A missing row is folded into the "none" link type, so both cases leave with the default
    // actions: no buttons and no captions. Beyond this test `link` is known to be non-null.
    const std::string linktype = item.row != nullptr ? item.row->linktype : "none";
    const GoodsLink* link = GoodsDesTab(linktype);
    if (linktype == "none" || link == nullptr) {
        return actions;
    }
    actions.caption = link->title;
    actions.badge = linktype == "link-12-1";
    const std::int64_t quickuse = item.row != nullptr ? item.row->quickuse : 0;
    // These two quickuse values add a batch button next to the normal one; every other value,
    // including the 0 given for a missing row, leaves a single middle button.
    if (quickuse == 2 || quickuse == 5) {
        actions.buttons = CellButtons::rightAndBatch;
        actions.batchCaption = "批量使用";
    } else {
        actions.buttons = CellButtons::middle;
    }
    return actions;
}

// Integer division drops the remainder: 17 held with 5 needed gives 3. The test on `needed` also
// keeps a broken recipe row from dividing by zero.
std::int64_t composeTimes(std::int64_t held, std::int64_t needed) {
    return needed <= 0 ? 0 : held / needed;
}

// Tests the total cost of the next count, not of the added unit. With count 4, cost 30 and
// currency 140, next is 5 and needs 150, so the count stays 4 and the flag is set. At the limit,
// next equals the limit and the count simply stops. A maxCount of 0 gives 0, so callers must raise
// the result to 1.
CountChange composePlusOne(std::int64_t count, std::int64_t maxCount, std::int64_t currency,
                           std::int64_t cost) {
    const std::int64_t next = std::min({count + 1, maxCount, kMaxComposeCount});
    if (currency < next * cost) {
        return {count, true};
    }
    return {next, false};
}

// Falls back to what the currency can pay for. With maxCount 250, cost 30 and currency 1000,
// wanted is 99 and needs 2970, so the result is 33 with the flag set. The result is at least 1
// even when not a single one is affordable, so whoever sends the request has to test the currency
// again.
CountChange composeMax(std::int64_t maxCount, std::int64_t currency, std::int64_t cost) {
    const std::int64_t wanted = std::min(maxCount, kMaxComposeCount);
    if (currency < wanted * cost) {
        const std::int64_t affordable = cost > 0 ? currency / cost : wanted;
        return {std::max<std::int64_t>(affordable, 1), true};
    }
    return {std::max<std::int64_t>(wanted, 1), false};
}

// A step of 10 from a count of 7 lands on 1, not on -3.
std::int64_t composeMinus(std::int64_t count, std::int64_t step) {
    return std::max<std::int64_t>(count - step, 1);
}

// Heroes, equipment and treasures become one entry per piece, keyed by uuid and with count 1;
// pieces found in the line-up are left out. Fragments and gems become one entry per stack, and
// their Money is the price of the whole stack. An unhandled show type gives an empty list.
std::vector<SellEntry> sellEntries(std::int64_t showType) {
    std::vector<SellEntry> entries;
    InventoryData& inventory = InventoryData::get();
    if (showType == ItemShowType::partner) {
        const std::string mainHero = BagServices::get().lineupUuid(1, FormationPosType::partner);
        for (const auto& [uuid, hero] : inventory.heroes()) {
            if (uuid == mainHero ||
                inLineup(uuid, 1, kLineupPositions, FormationPosType::partner, FormationPosType::partner)) {
                continue;
            }
            entries.push_back(
                {uuid, hero->data.defineid, bag::colorOf(*hero), 1, itemmodel::heroSaleValue(*hero), ""});
        }
    } else if (showType == ItemShowType::equipment) {
        for (const auto& [uuid, piece] : inventory.equipment()) {
            // The soul weapon slot is tested by a second call because it is passed as a range of
            // its own, apart from weapon to gridle.
            if (inLineup(uuid, 1, kBattlePositions, FormationPosType::weapon, FormationPosType::gridle) ||
                inLineup(uuid, 1, kBattlePositions, FormationPosType::soulwp, FormationPosType::soulwp)) {
                continue;
            }
            entries.push_back({uuid, piece->data.defineid, bag::colorOf(*piece), 1,
                               itemmodel::equipmentSaleValue(*piece), piece->row ? piece->row->pos : ""});
        }
    } else if (showType == ItemShowType::fabao) {
        for (const auto& [uuid, treasure] : inventory.treasures()) {
            if (inLineup(uuid, 1, kBattlePositions, FormationPosType::atkfabao, FormationPosType::deffabao)) {
                continue;
            }
            entries.push_back({uuid, treasure->data.defineid, bag::colorOf(*treasure), 1,
                               itemmodel::treasureSaleValue(*treasure),
                               treasure->row ? treasure->row->pos : ""});
        }
    } else if (showType == ItemShowType::partnersp || showType == ItemShowType::equipmentsp) {
        const auto& prices =
            showType == ItemShowType::partnersp ? SoldMoneyList::partnersp : SoldMoneyList::equipmentsp;
        for (const auto& [defineid, stack] : inventory.stacks(showType)) {
            const std::int64_t quality = bag::colorOf(*stack);
            // Unit price by quality times the count: a stack of 3 at 20 each is entered with Money
            // 60.
            entries.push_back({std::to_string(defineid), defineid, quality, stack->data.count,
                               byQuality(prices, quality) * stack->data.count, ""});
        }
    } else if (showType == ItemShowType::wingbaoshi) {
        for (const auto& [defineid, stack] : inventory.stacks(showType)) {
            // A gem without a row is still listed, with price 0 and level 0.
            const auto* gem = loader().row<bag::WingsGemstoneRow>(defineid);
            const std::int64_t price = gem != nullptr ? gem->price : 0;
            entries.push_back({std::to_string(defineid), defineid, gemLevel(defineid), stack->data.count,
                               price * stack->data.count, ""});
        }
    }
    // The stable sort keeps entries of equal quality in the order the inventory gave them.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const SellEntry& a, const SellEntry& b) { return a.quality < b.quality; });
    return entries;
}

// Heroes, equipment and treasures share the final return, as does any show type not tested above
// it.
std::optional<std::int64_t> sellCurrency(std::int64_t showType) {
    if (showType == ItemShowType::partnersp) {
        return RewardType::jh;
    }
    if (showType == ItemShowType::equipmentsp) {
        return RewardType::wm;
    }
    if (showType == ItemShowType::wingbaoshi) {
        return std::nullopt;
    }
    return RewardType::bind;
}

std::optional<std::string> sellRefusal(std::int64_t showType, const SellEntry& entry) {
    if (showType == ItemShowType::wingbaoshi) {
        // The colour is looked up in the commodity row because a gem entry's quality field holds
        // its level. A missing row counts as colour 0.
        const auto* row = loader().row<gamedata::CommodityRow>(entry.defineid);
        const std::int64_t colour = row != nullptr ? row->color : 0;
        return colour >= gamedata::ColorType::Blue ? std::optional<std::string>("蓝色以上不可出售")
                                                   : std::nullopt;
    }
    // Fragments are never refused, whatever their quality. Whole pieces are refused from orange
    // upwards, apart from the exception below.
    const bool whole = showType == ItemShowType::partner || showType == ItemShowType::equipment ||
                       showType == ItemShowType::fabao;
    if (!whole || entry.quality < gamedata::ColorType::Orange) {
        return std::nullopt;
    }
    // Gold quality and the "flfabao" position must both match; an orange piece in the same
    // position is still refused.
    if (entry.quality == gamedata::ColorType::Gold && entry.pos == "flfabao") {
        return std::nullopt;
    }
    return gamedata::getConsStr(kTextSellForbidden);
}

// A show type outside the switch offers no rows at all.
std::vector<std::int64_t> sellChooserRows(std::int64_t showType) {
    switch (showType) {
        case ItemShowType::partnersp:
        case ItemShowType::equipmentsp:
            return {3, 4};
        case ItemShowType::equipment:
            return {2, 3};
        case ItemShowType::fabao:
            return {3};
        case ItemShowType::partner:
        case ItemShowType::wingbaoshi:
            return {1, 2, 3};
        default:
            return {};
    }
}

// The default tip serves both fragment types as well as any unlisted show type.
std::int64_t sellChooserEmptyTip(std::int64_t showType) {
    switch (showType) {
        case ItemShowType::partner:
            return 110821;
        case ItemShowType::equipment:
            return 110822;
        case ItemShowType::fabao:
            return 110823;
        case ItemShowType::wingbaoshi:
            return 112030;
        default:
            return 110824;
    }
}

// The step may be negative. With 8 held, a count of 5 and a step of 10 gives 8, and a step of -10
// gives 1. The outer max matters when nothing is held: min would give 0, and the result is still
// 1.
std::int64_t decomposeCount(std::int64_t count, std::int64_t step, std::int64_t held) {
    const std::int64_t next = count + step;
    if (next < 1) {
        return 1;
    }
    return std::max<std::int64_t>(std::min(next, held), 1);
}

}  // namespace BagViewRules
