// Every good a shop of the sample data sells does something once bought: an ordinary item either opens by its
// use row or is spent by a feature named here, and what a use row gives names an existing item.

#include "app/public/enum/RewardEnums.h"

#include "engine/base/SourceRoot.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace gamedata::testing {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

const fs::path kData = fs::path(HG_SOURCE_ROOT) / "data";
// The link of the bag's 使用 button.
constexpr const char* kUseLink = "link-1-1";

// Ordinary items a feature spends rather than the bag opening them.
const std::map<std::int64_t, std::string> kSpentByFeature{
    {40001, "constellation"},         {40004, "hero cultivation"},
    {40005, "hero breakthrough"},     {40007, "recruiting"},
    {40011, "equipment refining"},    {40012, "hero destiny"},
    {40015, "treasure snatch truce"}, {40016, "treasure snatch truce"},
    {40017, "treasure refining"},     {40043, "awakening"},
    {40048, "red equipment"},         {40049, "hero shop"},
    {40063, "outfit strengthening"},  {40352, "deification"},
};

// A missing file reads as empty text, and the false argument turns a parse error into a discarded
// value instead of an exception. That value is neither an array nor an object, so forEachRow
// visits nothing and the is_object checks in the tests fail.
Json readJson(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str(), nullptr, false);
}

// A table is either an array of rows or an object keyed by id. Iterating either form yields the
// row values, so the keys are dropped here; any other value, a discarded one included, gives no
// visits.
void forEachRow(const Json& table, const std::function<void(const Json&)>& visit) {
    if (table.is_array()) {
        for (const Json& row : table) {
            visit(row);
        }
    } else if (table.is_object()) {
        for (const Json& row : table) {
            visit(row);
        }
    }
}

struct Good {
    std::string shop;
    std::int64_t type = 0;
    std::int64_t id = 0;
};

// What every shop table sells, whichever way the table spells its goods, and the store's VIP gift packs.
std::vector<Good> soldGoods() {
    std::vector<Good> goods;
    const auto add = [&](const std::string& shop, const Json& type, const Json& id) {
        // Callers pass a null Json for a field the row lacks. Requiring two numbers leaves such an
        // incomplete good out instead of storing it with type or id 0.
        if (type.is_number() && id.is_number()) {
            goods.push_back({shop, type.get<std::int64_t>(), id.get<std::int64_t>()});
        }
    };
    for (const auto& entry : fs::directory_iterator(kData)) {
        const std::string name = entry.path().stem().string();
        // The test is on the file name without its extension and accepts just these two spellings.
        // A table such as viptimes matches neither, which is why it is read separately after the
        // loop.
        const bool shop = name.find("shop") != std::string::npos || name.find("Shop") != std::string::npos;
        if (entry.path().extension() != ".json" || !shop) {
            continue;
        }
        forEachRow(readJson(entry.path()), [&](const Json& row) {
            if (!row.is_object()) {
                return;
            }
            // Reading a missing key with operator[] on a const Json is undefined, so both keys are
            // checked first. The three spellings are not exclusive: a row that uses two of them
            // adds goods from both.
            if (row.contains("itemtype") && row.contains("itemid")) {
                add(name, row["itemtype"], row["itemid"]);
            }
            // An absent list falls back to an empty array and adds nothing. The entries of a list
            // must be objects, because value() throws on other types.
            for (const char* list : {"Product", "Item"}) {
                for (const Json& item : row.value(list, Json::array())) {
                    add(name, item.value("RewardType", Json()), item.value("DefineID", Json()));
                }
            }
            if (const auto item = row.find("item"); item != row.end() && item->is_object()) {
                add(name, item->value("enctype", Json()), item->value("id", Json()));
            }
        });
    }
    // The row supplies just the item id, so the type is filled in here; a row without vipenc
    // yields null and is dropped by add.
    forEachRow(readJson(kData / "viptimes.json"), [&](const Json& row) {
        add("viptimes", Json(RewardType::commodity), row.value("vipenc", Json()));
    });
    return goods;
}

TEST(StoreGoodsUse, EveryOrdinaryItemAShopSellsOpensOrIsSpentByAFeature) {
    const Json commodities = readJson(kData / "commoditys.json");
    const Json uses = readJson(kData / "commoditysuse.json");
    ASSERT_TRUE(commodities.is_object() && uses.is_object());
    const std::vector<Good> goods = soldGoods();
    // Without a lower bound, a scan that found no shop tables would leave the loop below with
    // nothing to check and the test would pass.
    ASSERT_GT(goods.size(), 100U) << "the shop tables are read";

    // Directory order is unspecified and a shop can list the same item repeatedly; the set sorts
    // the messages and merges equal ones.
    std::set<std::string> misses;
    bool vipGiftSeen = false;
    for (const Good& good : goods) {
        if (good.type != RewardType::commodity) {
            continue;
        }
        const std::string key = std::to_string(good.id);
        // Noted before the skips below, so the pack counts as seen even when its commoditys row is
        // missing.
        vipGiftSeen = vipGiftSeen || good.id == 40900;
        const auto row = commodities.find(key);
        if (row == commodities.end()) {
            misses.insert(good.shop + " sells " + key + ", which has no commoditys row");
            continue;
        }
        // An item whose pos is absent or different is not judged here, and neither is one a
        // feature spends. From this point on the item has to open through its use row.
        if (row->value("pos", "") != "nomalcom" || kSpentByFeature.contains(good.id)) {
            continue;
        }
        const auto use = uses.find(key);
        if (use == uses.end()) {
            misses.insert(good.shop + " sells " + key + " " + row->value("name", "") +
                          ": no use row, and no feature spends it");
            continue;
        }
        bool gives = false;
        for (const auto& [column, entry] : use->items()) {
            // rfind with position 0 is a prefix test, so any column whose name begins with "item"
            // is looked at. An empty array there means that slot gives nothing.
            if (column.rfind("item", 0) != 0 || !entry.is_array() || entry.empty()) {
                continue;
            }
            // Set before the entry is checked, so a malformed entry is reported once as such and
            // not a second time as a row that gives nothing.
            gives = true;
            // An entry is three values, the first the reward type and the second the id. The size
            // is tested first, so entry[1] is read just for three-value entries; ids of types
            // other than commodity are not looked up.
            if (entry.size() != 3 || (entry[0] == RewardType::commodity &&
                                      !commodities.contains(std::to_string(entry[1].get<std::int64_t>())))) {
                misses.insert("use row " + key + " column " + column + " gives " + entry.dump());
            }
        }
        if (!gives) {
            misses.insert(good.shop + " sells " + key + ", whose use row gives nothing");
        }
    }
    EXPECT_TRUE(vipGiftSeen) << "the VIP 0 pack of the store's gift tab is among the goods";
    std::string report;
    for (const std::string& miss : misses) {
        report += "\n  " + miss;
    }
    EXPECT_TRUE(misses.empty()) << misses.size() << " goods do nothing once bought:" << report;
}

// The bag offers its use button by the item's `linktype`: an item that opens but names no use link sits in
// the bag with no way to open it.
TEST(StoreGoodsUse, EveryItemWithAUseRowCarriesTheBagsUseButton) {
    const Json commodities = readJson(kData / "commoditys.json");
    const Json uses = readJson(kData / "commoditysuse.json");
    ASSERT_TRUE(commodities.is_object() && uses.is_object());
    std::string misses;
    // This walks from the use table to commoditys, the reverse of the test above, and covers items
    // no shop sells. A row without linktype compares as empty text and is reported too.
    for (const auto& [id, use] : uses.items()) {
        const auto row = commodities.find(id);
        if (row == commodities.end()) {
            misses += "\n  " + id + " has a use row and no commoditys row";
        } else if (row->value("linktype", "") != kUseLink) {
            misses +=
                "\n  " + id + " " + row->value("name", "") + " links \"" + row->value("linktype", "") + "\"";
        }
    }
    EXPECT_TRUE(misses.empty()) << "items the bag cannot open:" << misses;
}

}  // namespace
}  // namespace gamedata::testing
