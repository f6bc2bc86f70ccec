// The item-source builders of TransitionManager: an item's `getway` entries become the rows every source
// window draws, each carrying the get-way arguments that jump to it.

#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/config/DungeonTables.h"
#include "app/public/config/HeroTables.h"
#include "app/public/config/ItemTables.h"
#include "app/public/config/TextFormat.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/common/CommonServices.h"
#include "app/ui/common/transition/GetWayTables.h"
#include "app/ui/common/transition/TransitionManager.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <initializer_list>
#include <span>

namespace TransitionManager {

namespace {

using gamedata::loader;

// The dungeon-type rows of `getWay`, by `eDupType`: story chapters are 301 and the daily dungeon 401,
// although their type numbers are 4 and 3.
std::optional<std::int64_t> dungeonTypeGetWay(std::int64_t dupType) {
    // A type without a row here yields nullopt, which getFBRewardGetWay handles like a missing
    // get-way row: it logs the drop place and skips it.
    switch (dupType) {
        case gamedata::eDupType::DT_Normal:
            return 101;
        case gamedata::eDupType::DT_Elite:
            return 201;
        case gamedata::eDupType::DT_Daliy:
            return 401;
        case gamedata::eDupType::DT_General:
            return 301;
        default:
            return std::nullopt;
    }
}

// A whole hero, equipment or treasure drops as its fragment too.
std::optional<std::int64_t> fragmentKindOf(std::int64_t showType) {
    // The fragment kinds themselves fall to the default, so an item that already is a fragment
    // gets no second lookup in getWayList.
    switch (showType) {
        case ItemShowType::partner:
            return ItemShowType::partnersp;
        case ItemShowType::equipment:
            return ItemShowType::equipmentsp;
        case ItemShowType::fabao:
            return ItemShowType::fabaosp;
        default:
            return std::nullopt;
    }
}

// The kind word of the store row 801; other kinds have none.
std::string_view kindWord(std::int64_t showType) {
    switch (showType) {
        case ItemShowType::partner:
        case ItemShowType::partnersp:
            return "英雄";
        case ItemShowType::equipment:
        case ItemShowType::equipmentsp:
            return "装备";
        case ItemShowType::fabao:
        case ItemShowType::fabaosp:
            return "灵宝";
        default:
            return "";
    }
}

// The name 1201 shows: a hero fragment names the hero it makes.
std::string itemName(std::int64_t defineId, std::int64_t showType) {
    // The path is fragment commodity, then its sp_target, then the hero row. If either row is
    // missing the name is empty, and nothing is logged.
    if (showType == ItemShowType::partnersp) {
        if (const auto* fragment = loader().row<gamedata::CommodityRow>(defineId)) {
            if (const auto* hero = loader().row<gamedata::PartnerBaseRow>(fragment->sp_target)) {
                return hero->name;
            }
        }
        return "";
    }
    return GlobalFun::getShowInfoWithShowType(defineId, showType).name;
}

// Titles and descriptions take the values their placeholders ask for: a row may name fewer than offered (the
// daily dungeon's "[银币]副本掉落" names no checkpoint), and an empty one stays empty. Too few values, or a
// malformed placeholder, is reported by the formatter.
std::string fill(const std::string& pattern, std::initializer_list<gamedata::TextArg> values) {
    if (pattern.empty()) {
        return pattern;
    }
    const std::span<const gamedata::TextArg> offered(values.begin(), values.size());
    // Values are taken from the front. Offered a chapter and a checkpoint, a pattern with one
    // placeholder gets the chapter alone, and one with none gets an empty span. When the count is
    // unknown or larger than the offer, all values go through so that the formatter can report the
    // mismatch.
    const std::optional<std::size_t> wanted = gamedata::placeholderCount(pattern);
    return gamedata::formatText(pattern,
                                wanted && *wanted < offered.size() ? offered.first(*wanted) : offered);
}

// The guild shop depends on guild membership alone, and its row's limit is not consulted. For
// other rows the test for 0 must come first, since 0 means no limit and is not a level_limit row
// to look up.
bool isGetWayOpen(const gamedata::GetWayRow& row) {
    if (row.uiid == kJumpGuildShop) {
        return CommonServices::features().inGuild();
    }
    return row.limit == 0 || PlayerData::get().getLevel() >= GlobalFun::getOpenLevel(row.limit);
}

// The item's source entries from its config row; an entry that is not a list is reported and left out.
std::vector<std::vector<std::int64_t>> sourceEntries(std::int64_t defineId, std::int64_t showType) {
    const gamedata::Json* row = GlobalFun::getCSVDataWithShowType(defineId, showType);
    // A missing row, a row that is not an object and a row without the column all mean "no
    // sources" and return an empty list without a log line.
    if (row == nullptr || !row->is_object()) {
        return {};
    }
    const auto column = row->find("getway");
    if (column == row->end()) {
        return {};
    }
    std::vector<std::vector<std::int64_t>> entries;
    gamedata::ReadContext context(GlobalFun::tableOfShowType(showType), std::to_string(defineId));
    auto scope = context.enter("getway");
    gamedata::readValue(*column, entries, context);
    return entries;
}

// Builds the row for a source that is not a dungeon drop. The whole entry, get-way id included,
// becomes the jump arguments. Name and description are copied as they stand first; only the rows
// 801 and 1201 then have their placeholders filled.
GetWayItem plainRow(const gamedata::GetWayRow& row, const std::vector<std::int64_t>& entry,
                    std::int64_t defineId, std::int64_t showType) {
    GetWayItem item;
    item.icon = GlobalFun::getBasicIcon(std::to_string(row.icon));
    item.args = entry;
    item.isOpen = isGetWayOpen(row);
    item.title = row.name;
    item.desc = row.desc;
    if (row.defineid == kGetWayStoreItem) {
        std::string goods;
        // The second number of an 801 entry is the commodity whose name completes the title. An
        // entry with the id alone is accepted silently and leaves that name empty, while an id
        // without a row is logged.
        if (entry.size() > 1) {
            if (const auto* commodity = loader().row<gamedata::CommodityRow>(entry[1])) {
                goods = commodity->name;
            } else {
                engine::log::error("get-way 801 of item {} names commodity {}, which has no row", defineId,
                                   entry[1]);
            }
        }
        item.title = fill(row.name, {goods});
        item.desc = fill(row.desc, {kindWord(showType)});
    } else if (row.defineid == kGetWayNamedItem) {
        item.desc = fill(row.desc, {itemName(defineId, showType)});
    }
    return item;
}

}  // namespace

// Appends one row per checkpoint that drops the item under this reward type, and leaves the list
// untouched when the table has no such group or item. It can be called repeatedly on the same
// list, as getWayList does for an item and then its fragment.
void getFBRewardGetWay(std::int64_t defineId, std::int64_t rewardType, const std::vector<std::int64_t>& entry,
                       GetWayList& out) {
    const gamedata::DropRewardGroup* group =
        loader().row<gamedata::DropRewardGroup>(gamedata::kDropRewardTable, rewardType);
    if (group == nullptr) {
        return;
    }
    const auto places = group->find(std::to_string(defineId));
    if (places == group->end()) {
        return;
    }
    // Rows are collected apart from the output so that the sort below orders this item's places
    // only and leaves rows from earlier calls where they are.
    GetWayList rows;
    for (const gamedata::DropPlace& place : places->second) {
        const std::optional<std::int64_t> typeRowId = dungeonTypeGetWay(place.type);
        const auto* typeRow = typeRowId ? loader().row<gamedata::GetWayRow>(*typeRowId) : nullptr;
        const auto* checkpoint = loader().row<gamedata::DupCheckPointRow>(place.point);
        // Both rows are required, because title, icon and description are read from them. The
        // chapter row is optional: without it the chapter name is simply empty.
        if (typeRow == nullptr || checkpoint == nullptr) {
            engine::log::error(
                "drop place of item {} (type {}, checkpoint {}) has no get-way or checkpoint row", defineId,
                place.type, place.point);
            continue;
        }
        const auto* chapter = loader().row<gamedata::DupChapterRow>(place.chapter);
        GetWayItem item;
        item.title = typeRow->name;
        item.icon = GlobalFun::getBasicIcon(std::to_string(typeRow->icon));
        item.chapter = place.chapter;
        item.point = place.point;
        // The place is appended to the source entry, so an entry of {id} with chapter 3 and
        // checkpoint 305 jumps with {id, 3, 305}. Each row works on its own copy, so places do not
        // pile up.
        item.args = entry;
        item.args.push_back(place.chapter);
        item.args.push_back(place.point);
        // The daily dungeon offers the checkpoint name alone, while the others offer chapter and
        // then checkpoint. The order matters, as fill drops surplus values from the end.
        item.desc = place.type == gamedata::eDupType::DT_Daliy
                        ? fill(typeRow->desc, {checkpoint->Name})
                        : fill(typeRow->desc, {chapter != nullptr ? chapter->Name : "", checkpoint->Name});
        // Openness comes from the checkpoint itself; the limit of the get-way row plays no part
        // for dungeon drops.
        item.isOpen = GlobalFun::isCheckpointOpen(place.point);
        rows.push_back(std::move(item));
    }
    // The comparison dereferences the optional point, which the loop has set on every row here.
    // Stability keeps places with equal checkpoint ids in table order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const GetWayItem& a, const GetWayItem& b) { return *a.point < *b.point; });
    out.insert(out.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
}

GetWayList getWayList(std::int64_t defineId, std::optional<std::int64_t> rewardType,
                      std::optional<std::int64_t> showType) {
    if (!rewardType && !showType) {
        engine::log::error("item sources of {} asked without a reward type or item kind", defineId);
        return {};
    }
    // When both are given the reward type wins: showType is overwritten and defineId becomes the
    // id the item is shown under, which the later lookups use. With a kind alone, the id stays and
    // the reward type is derived from it.
    if (rewardType) {
        const auto [shownId, kind] = GlobalFun::rewardType2ItemShowType(defineId, *rewardType);
        defineId = shownId;
        showType = kind;
    } else {
        rewardType = GlobalFun::itemShowType2RewardType(*showType);
    }
    // A commodity without a row has no kind, and such an item has no sources.
    if (!rewardType || !showType) {
        return {};
    }
    GetWayList list;
    // Rows follow the order of the item's entries. A bad entry is logged and skipped, so the
    // remaining sources still show.
    for (const std::vector<std::int64_t>& entry : sourceEntries(defineId, *showType)) {
        if (entry.empty()) {
            engine::log::error("item {} has an empty source entry", defineId);
            continue;
        }
        // This id stands for a whole set of checkpoints, so it is expanded into many rows, or
        // none, and has to be caught before the single-row lookup below.
        if (entry.front() == kGetWayDungeonDrops) {
            getFBRewardGetWay(defineId, *rewardType, entry, list);
            // Only whether a fragment kind exists is tested; the fragment's id comes from the
            // target lookup. Its drops are searched under the commodity reward type, not the whole
            // item's, and land after the item's own rows.
            if (fragmentKindOf(*showType)) {
                if (const auto fragment = GlobalFun::getFragIDWithTargetID(defineId)) {
                    getFBRewardGetWay(*fragment, RewardType::commodity, entry, list);
                }
            }
            continue;
        }
        const auto* row = loader().row<gamedata::GetWayRow>(entry.front());
        if (row == nullptr) {
            engine::log::error("item {} names get-way {}, which has no row", defineId, entry.front());
            continue;
        }
        list.push_back(plainRow(*row, entry, defineId, *showType));
    }
    return list;
}

}  // namespace TransitionManager
