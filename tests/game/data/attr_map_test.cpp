// The attribute map against the string-keyed map it replaced: same keys, same order, bit-identical sums.

#include "DataFixture.h"

#include "app/public/bagsystem/FormationSum.h"
#include "app/public/config/ConfigTypes.h"

#include <map>
#include <random>
#include <stdexcept>
#include <vector>

namespace gamedata::testing {
namespace {

using Reference = std::map<std::string, double, std::less<>>;

// Entries are copied in iteration order, so comparing two of these lists checks key order as well
// as content. The amounts compare with plain double equality, so a sum that rounds differently in
// its last bit already fails.
std::vector<std::pair<std::string, double>> entriesOf(const AttrMap& map) {
    std::vector<std::pair<std::string, double>> entries;
    for (const auto& [key, value] : map) {
        entries.emplace_back(key, value);
    }
    return entries;
}

// A std::map walks its string keys in byte order, which sets the order AttrMap has to reproduce:
// "Atk" comes before "aaa_from_data" because capitals sort first.
std::vector<std::pair<std::string, double>> entriesOf(const Reference& map) {
    return {map.begin(), map.end()};
}

// Named keys mixed with keys only data holds, on both sides of the named ones in name order.
const std::vector<std::string> kKeys = {
    "atk",         "zdl",   "maxhp", "aaa_from_data",  "hp", "zz_new", "mdefpercent", "def",
    "m_from_data", "value", "anger", "hurtsubzhongli", "b2", "atk2",   "Atk"};

TEST(AttrMap, RandomOperationsMatchTheStringKeyedMap) {
    // The fixed seed makes a failure repeatable with the same standard library. No expected amount
    // is written down; each comes from the reference map, so another sequence of draws is equally
    // valid.
    std::mt19937 random(17);
    std::uniform_int_distribution<std::size_t> pickKey(0, kKeys.size() - 1);
    // Both bounds are included, so draws 0 to 4 reach the numbered cases and 5 reaches the lookup
    // in the default case.
    std::uniform_int_distribution<int> pickOperation(0, 5);
    std::uniform_real_distribution<double> pickAmount(-50, 50);
    for (int round = 0; round < 200; ++round) {
        AttrMap map;
        Reference reference;
        for (int step = 0; step < 40; ++step) {
            const std::string& key = kKeys[pickKey(random)];
            const double amount = pickAmount(random);
            switch (pickOperation(random)) {
                case 0:
                    // Indexing an absent key has to create it at 0 before the amount is added, as
                    // std::map does.
                    map[key] += amount;
                    reference[key] += amount;
                    break;
                case 1:
                    EXPECT_EQ(map.erase(key), reference.erase(key));
                    break;
                case 2:
                    // A key already present keeps its old amount and the flag is false on both
                    // sides. An overwrite would show in the entry comparison that ends the step.
                    EXPECT_EQ(map.emplace(key, amount).second, reference.emplace(key, amount).second);
                    break;
                case 3: {
                    // A bonus of a few keys, added with a factor as every step of the power does.
                    AttrMap bonus;
                    Reference referenceBonus;
                    for (int i = 0; i < 4; ++i) {
                        const std::string& bonusKey = kKeys[pickKey(random)];
                        const double bonusAmount = pickAmount(random);
                        // Assigning rather than adding means a key drawn twice keeps its last
                        // amount, so the bonus may hold fewer than four keys.
                        bonus[bonusKey] = bonusAmount;
                        referenceBonus[bonusKey] = bonusAmount;
                    }
                    addAttributes(map, bonus, amount / 7);
                    for (const auto& [bonusKey, bonusAmount] : referenceBonus) {
                        // The factor is divided out first, grouped as in the call above. Computing
                        // bonusAmount * amount / 7 could round differently and break the exact
                        // comparison.
                        reference[bonusKey] += bonusAmount * (amount / 7);
                    }
                    break;
                }
                case 4:
                    // Source and destination are the same object here, so each amount must be read
                    // and scaled once: 8 becomes 12.
                    addAttributes(map, map, 0.5);  // a map added into itself doubles by half
                    for (auto& [referenceKey, referenceAmount] : reference) {
                        referenceAmount += referenceAmount * 0.5;
                    }
                    break;
                default: {
                    const auto found = map.find(key);
                    const auto expected = reference.find(key);
                    // The assertion ends the test when only one map has the key, so the branch
                    // below dereferences both iterators only when both point at an entry.
                    ASSERT_EQ(found == map.end(), expected == reference.end()) << key;
                    if (found != map.end()) {
                        EXPECT_EQ(found->first, key);
                        EXPECT_EQ(found->second, expected->second) << key;
                    }
                    EXPECT_EQ(attribute(map, key), expected == reference.end() ? 0.0 : expected->second);
                    break;
                }
            }
            // Comparing after each step, with an assertion that stops the test, makes the printed
            // round and step name the operation that first diverged.
            ASSERT_EQ(entriesOf(map), entriesOf(reference)) << "round " << round << " step " << step;
        }
    }
}

TEST(AttrMap, LookupsOfAbsentKeysLeaveTheMapAlone) {
    const AttrMap empty;
    EXPECT_EQ(empty.find("never_seen_anywhere"), empty.end());
    EXPECT_EQ(empty.count("never_seen_anywhere"), 0u);
    EXPECT_EQ(attribute(empty, "never_seen_anywhere"), 0.0);
    // This holds only while nothing run earlier in the process has used the name as a key, so keep
    // it out of the other cases.
    EXPECT_FALSE(findAttrId("never_seen_anywhere")) << "a query is no reason to keep a name";
    EXPECT_THROW(static_cast<void>(empty.at("atk")), std::out_of_range);

    AttrMap map{{"atk", 1}, {"def", 2}};
    EXPECT_EQ(map.erase("never_seen_anywhere"), 0u);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(map, (AttrMap{{"def", 2}, {"atk", 1}})) << "equal whatever the order of construction";
    EXPECT_NE(map, (AttrMap{{"atk", 1}, {"def", 2}, {"hit", 0}})) << "a key at 0 is still a key";
    map.at("def") = 5;
    // The entry written through the text key "def" is read back by its id, so both forms must
    // reach the same amount.
    EXPECT_EQ(map.get(Attr::def), 5);
    EXPECT_EQ(map.get(Attr::hit), 0);
}

// The lineup's running sum must leave the same map as summing into the map itself would, keys written as 0
// included, with names only data holds in their name-order places.
TEST(AttrMap, RunningSumEndsAsTheSameMap) {
    std::mt19937 random(29);
    std::uniform_int_distribution<std::size_t> pickKey(0, kKeys.size() - 1);
    std::uniform_int_distribution<int> pickOperation(0, 3);
    std::uniform_real_distribution<double> pickAmount(-50, 50);
    for (int round = 0; round < 200; ++round) {
        AttrMap start;
        // Starting maps take 0 to 3 draws depending on the round, so the sum is built from an
        // empty map as well as from filled ones.
        for (int i = 0; i < round % 4; ++i) {
            start[kKeys[pickKey(random)]] = pickAmount(random);
        }
        AttrSum sum(start);
        AttrMap map = start;
        for (int step = 0; step < 30; ++step) {
            const Attr id = attrId(kKeys[pickKey(random)]);
            const double amount = pickAmount(random);
            switch (pickOperation(random)) {
                case 0:
                    sum[id] += amount;
                    map[id] += amount;
                    break;
                case 1:
                    // Writing 0 must still mark the key as present. A sum that took 0 for absent
                    // would fail the contains check or lose the key when written out.
                    sum[id] = 0;
                    map[id] = 0;
                    break;
                case 2: {
                    // Both draws may give the same key. The one bonus object feeds the sum and the
                    // map alike, so the comparison does not depend on which amount it keeps.
                    const AttrMap bonus{{kKeys[pickKey(random)], amount},
                                        {kKeys[pickKey(random)], -amount / 3}};
                    sum.add(bonus, amount / 11);
                    addAttributes(map, bonus, amount / 11);
                    break;
                }
                default:
                    EXPECT_EQ(sum.contains(id), map.contains(id));
                    EXPECT_EQ(sum.get(id), map.get(id));
                    break;
            }
        }
        // "stale" is not in kKeys, so it survives into the comparison if writeTo merges into the
        // target instead of replacing its content.
        AttrMap written{{"stale", 1}};
        sum.writeTo(written);
        ASSERT_EQ(entriesOf(written), entriesOf(map)) << "round " << round;
        // Adding one sum to an empty one has to carry over keys whose amount is 0 too, since map
        // equality counts them.
        AttrSum copied;
        copied.add(sum);
        EXPECT_EQ(copied.toMap(), map);
    }
}

class AttrMapColumnTest : public DataTest {};

struct AttrRow {
    static constexpr std::string_view kTable = "attr_rows";
    std::int64_t defineid = 0;
    AttrMap attrs;
};
HG_CONFIG_ROW(AttrRow, defineid, attrs);

// The four rows cover a well-formed cell, one bad amount inside a cell, a cell of the wrong type
// and a null cell.
TEST_F(AttrMapColumnTest, ColumnsReadNamedAmountsAndReportBadCells) {
    table("attr_rows", R"({
      "1": {"defineid": 1, "attrs": {"maxhp": 10, "atk": 2.5, "rare_data_key": 3}},
      "2": {"defineid": 2, "attrs": {"atk": "lots", "def": 4}},
      "3": {"defineid": 3, "attrs": 5},
      "4": {"defineid": 4, "attrs": null}
    })");
    const auto& rows = loader().table<AttrRow>();
    ASSERT_NE(rows.find(1), nullptr);
    // The amounts come back in name order, although the JSON lists maxhp before atk.
    EXPECT_EQ(entriesOf(rows.find(1)->attrs), (std::vector<std::pair<std::string, double>>{
                                                  {"atk", 2.5}, {"maxhp", 10}, {"rare_data_key", 3}}));
    EXPECT_EQ(rows.find(2)->attrs, (AttrMap{{"atk", 0}, {"def", 4}})) << "a bad amount keeps its key at 0";
    // The error for a single amount names the path down to its key, while a wholly unusable cell
    // is reported under the column alone.
    EXPECT_TRUE(log_.containsError("'attr_rows' row 2 column 'attrs.atk'"));
    EXPECT_TRUE(rows.find(3)->attrs.empty());
    EXPECT_TRUE(log_.containsError("'attr_rows' row 3 column 'attrs'"));
    // Null reads as an empty map and, unlike the number in row 3, logs nothing.
    EXPECT_TRUE(rows.find(4)->attrs.empty());
    EXPECT_FALSE(log_.containsError("row 4"));
}

}  // namespace
}  // namespace gamedata::testing
