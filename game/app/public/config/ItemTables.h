#pragma once

// Stackable items (`commoditys`), the contents of usable boxes (`commoditysuse`) and the awakening-material
// atlas (`jxcom`).

#include "app/public/config/ConfigTypes.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextFormat.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gamedata {

struct CommodityRow {
    static constexpr std::string_view kTable = "commoditys";
    std::int64_t defineid = 0;
    std::string name;
    std::string describe;
    std::int64_t color = 0;
    std::int64_t icon = 0;
    std::string iconpath;
    std::string pos;
    std::int64_t quickuse = 0;
    std::vector<std::int64_t> usetime;  // start, end (server seconds, 0 = unbounded)
    std::string linktype;
    std::vector<std::vector<std::int64_t>> getway;
    std::int64_t sp_target = 0;
    std::int64_t sp_partid = 0;
    std::vector<std::vector<std::string>> makeID;
    std::vector<double> attribute;
    std::int64_t money = 0;
    std::int64_t levellimit = 0;
    std::int64_t lifetime = 0;
    std::int64_t recycletime = 0;
    std::int64_t cycledrop = 0;
    std::int64_t script = 0;
    std::string sourcestr;
};
HG_CONFIG_ROW(CommodityRow, defineid, name, describe, color, icon, iconpath, pos, quickuse, usetime, linktype,
              getway, sp_target, sp_partid, makeID, attribute, money, levellimit, lifetime, recycletime,
              cycledrop, script, sourcestr);

struct CommodityUseRow {
    static constexpr std::string_view kTable = "commoditysuse";
    static constexpr std::size_t kEntries = 76;
    std::int64_t defineid = 0;
    std::string name;
    std::int64_t usetype = 0;
    // `item1` ... up to the first missing column: empty, or reward type, definition id, count.
    std::vector<std::vector<std::int64_t>> entries;

    void onLoaded(const Json& raw, ReadContext& context);
};
HG_CONFIG_ROW(CommodityUseRow, defineid, name, usetype);

// A section of `jxcom`: the awakening materials of one colour, as full item rows.
using JxcomSection = std::vector<CommodityRow>;
inline constexpr std::string_view kJxcomTable = "jxcom";

inline constexpr std::int64_t kBoxChooseOne = 4;  // `usetype` of a box whose entry the player picks
inline constexpr std::int64_t kTextUseBetween = 110608;
inline constexpr std::int64_t kTextUseFrom = 110609;
inline constexpr std::int64_t kTextUseUntil = 110610;
inline constexpr std::int64_t kWingGemsPerLevel = 3;
inline constexpr std::string_view kFragmentMark = "suipian.png";

// "icon/" + iconpath + "/" + icon + ".png".
std::string commodityIconPath(const CommodityRow& row);
bool isFragment(const CommodityRow& row);
// `getShowTypeWithCommodity`: the display kind's member name of an item kind ("autouse" shows as "goods");
// nothing for a kind that names none.
std::optional<std::string> showTypeOfKind(std::string_view pos);

// `getTargetIDWithFragID`: the item a fragment composes into; 0 without a row.
std::int64_t getTargetIDWithFragID(std::int64_t fragmentId);
// `getFragIDWithTargetID`: the fragment with the lowest part number among those of the target (a gold
// equipment is taken as the piece it was forged from); nothing when the target has no fragment.
std::optional<std::int64_t> getFragIDWithTargetID(std::int64_t targetId);

struct UsePeriodCheck {
    bool usable = true;
    std::int64_t tipId = 0;
    TextArgs values;  // the dates of the tip
};
// The usable period of `usetime` at server time `now`, bounds included.
UsePeriodCheck checkUsePeriod(const CommodityRow& row, std::int64_t now);
// "%Y.%m.%d" of server seconds in the calendar zone.
std::string formatItemDate(std::int64_t seconds);

// The next level of a wing gem.
std::int64_t nextWingGem(std::int64_t gemId);

struct AwakeningRecipe {
    std::int64_t price = 0;
    std::vector<std::pair<std::int64_t, std::int64_t>> ingredients;  // item id, count
};
// The compose recipe of an awakening material; nothing unless the recipe has more than three entries.
std::optional<AwakeningRecipe> awakeningRecipe(const CommodityRow& row);

// Soul crystals that decomposing these divine cores (item id, count) gives.
std::int64_t divineCoreValue(const std::vector<std::pair<std::int64_t, std::int64_t>>& cores);

// The filled entries of a box, in order, with their entry numbers (the `selectpos` of a chosen entry).
std::vector<std::pair<std::int64_t, std::vector<std::int64_t>>> boxEntries(const CommodityUseRow& box);

}  // namespace gamedata
