// The stores' orders and the fragment buttons as plain rules over hand-made records: each case names the
// records it needs and the order they must come out in.

#include "support/TestClient.h"

#include "app/public/enum/RewardEnums.h"
#include "app/ui/bag/EquipStoreRules.h"
#include "app/ui/bag/HeroStoreRules.h"
#include "app/ui/bag/TreasureStoreRules.h"
#include "app/ui/bag/WingStoreRules.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Rows outlive the records that point at them.
class Rows {
  public:
    // Each row gets its own heap allocation, so the returned pointer stays valid however many rows
    // are added later. It is valid only as long as this Rows object, which is why the tests
    // declare Rows before the records and lists.
    template <class Row>
    Row* add(Row row) {
        auto stored = std::make_shared<Row>(std::move(row));
        keep_.push_back(stored);
        return stored.get();
    }

  private:
    // A shared_ptr<void> made from a shared_ptr<Row> keeps the deleter of the real type, so rows
    // of different tables can share one container and are still destroyed properly.
    std::deque<std::shared_ptr<void>> keep_;
};

// The fields a hero order can depend on, all zero by default, so a case names only the keys it is
// about and the others tie.
struct Hero {
    std::string uuid;
    std::uint32_t defineid = 0;
    std::int64_t color = 0;
    std::uint8_t tplevel = 0;
    std::uint8_t fslevel = 0;
    std::uint8_t level = 0;
    std::uint8_t jxlevel = 0;
    std::uint8_t tmlevel = 0;
};

// Splits the wanted values the way the game stores them: the colour belongs to the table row, the
// levels to the hero's own data, and the definition id to both. The record only points at its row,
// so rows must outlive the returned hero.
bag::HeroPtr hero(Rows& rows, const Hero& wanted) {
    gamedata::PartnerBaseRow row;
    row.defineid = wanted.defineid;
    row.color = wanted.color;
    auto record = std::make_shared<bag::HeroRecord>();
    record->data.uuid = wanted.uuid;
    record->data.defineid = wanted.defineid;
    record->data.tplevel = wanted.tplevel;
    record->data.fslevel = wanted.fslevel;
    record->data.level = wanted.level;
    record->data.jxlevel = wanted.jxlevel;
    record->data.tmlevel = wanted.tmlevel;
    record->row = rows.add(row);
    return record;
}

// A fragment's quality and the id of what it composes into sit in the table row, while the count
// sits in the stack. The need is not set here; the rules work it out themselves.
bag::StackPtr fragment(Rows& rows, std::uint32_t defineid, std::int64_t color, std::uint32_t count,
                       std::int64_t target) {
    gamedata::CommodityRow row;
    row.defineid = defineid;
    row.color = color;
    row.sp_target = target;
    auto record = std::make_shared<bag::StackRecord>();
    record->data.defineid = defineid;
    record->data.count = count;
    record->row = rows.add(row);
    return record;
}

// Reduces a sorted list to one key per entry, so that a failed comparison prints a readable order.
// Key is deduced from the function passed in, and the expected vector must have the same element
// type.
template <class Entry, class Key>
std::vector<Key> keysOf(const std::vector<Entry>& list, Key (*key)(const Entry&)) {
    std::vector<Key> keys;
    for (const Entry& entry : list) {
        keys.push_back(key(entry));
    }
    return keys;
}

std::string heroUuid(const HeroStoreRules::HeroEntry& entry) {
    return entry.hero->data.uuid;
}
// Returns the id as a signed 64-bit value, the type in which the expected lists are written.
std::int64_t stackId(const bag::StackPtr& entry) {
    return entry->data.defineid;
}

TEST(HeroStoreOrder, MainHeroFirstThenBattleReinforcementAndFreeEachInHeroOrder) {
    Rows rows;
    UuidIndex<bag::HeroPtr> heroes;
    for (const Hero& wanted : {
             Hero{.uuid = "main", .defineid = 20001, .color = 2, .level = 1},
             Hero{.uuid = "free-red", .defineid = 21010, .color = 6, .level = 60},
             Hero{.uuid = "battle-blue", .defineid = 21002, .color = 3, .level = 10},
             Hero{.uuid = "reinforcing-purple", .defineid = 21003, .color = 4, .level = 10},
             Hero{.uuid = "battle-orange", .defineid = 21004, .color = 5, .level = 10},
         }) {
        // The heroes go in out of order, with a strong free hero second, so the expected order
        // cannot come from the order of insertion.
        heroes.put(hero(rows, wanted));
    }
    // The lineup is given as uuids: the main hero, then the battle list, then the reinforcements.
    // The battle list names blue before orange, yet orange (5) must come out ahead of blue (3), so
    // the hero order decides within a group, not the position in the lineup.
    const auto list = HeroStoreRules::buildHeroList(heroes, "main", {"battle-blue", "battle-orange"},
                                                    {"reinforcing-purple"});
    EXPECT_EQ(keysOf(list, &heroUuid), (std::vector<std::string>{"main", "battle-orange", "battle-blue",
                                                                 "reinforcing-purple", "free-red"}))
        << "the weakest main hero still leads, and lineup groups come before stronger free heroes";
    EXPECT_EQ(list[0].mark, HeroStoreRules::LineupMark::main);
    EXPECT_EQ(list[1].mark, HeroStoreRules::LineupMark::battle);
    EXPECT_EQ(list[3].mark, HeroStoreRules::LineupMark::reinforcement);
    EXPECT_EQ(list[4].mark, HeroStoreRules::LineupMark::none);
}

// In these pairs the second hero is ahead in a later key, such as level 90 or a lower definition
// id, so the first can win only through the key the case names. Comparing the keys in another
// order would turn a case round.
TEST(HeroStoreOrder, EachKeyDecidesOnlyWhenTheEarlierOnesAreEqual) {
    struct Case {
        const char* what;
        Hero first;
        Hero second;
    };
    // In the first case colour 5 at deification 12 ties with colour 6, so breakthrough 3 against 2
    // decides. The second case shows the edge: at 11 the colour stays 5 and loses to 6, even with
    // breakthrough 9 against 0.
    const Case cases[] = {
        {"an orange hero at deification 12 counts as red and passes a red one of lower breakthrough",
         {.uuid = "a", .defineid = 2, .color = 5, .tplevel = 3, .fslevel = 12},
         {.uuid = "b", .defineid = 1, .color = 6, .tplevel = 2}},
        {"at deification 11 it stays orange",
         {.uuid = "a", .defineid = 2, .color = 6},
         {.uuid = "b", .defineid = 1, .color = 5, .tplevel = 9, .fslevel = 11}},
        {"breakthrough before deification",
         {.uuid = "a", .defineid = 2, .color = 4, .tplevel = 2},
         {.uuid = "b", .defineid = 1, .color = 4, .tplevel = 1, .fslevel = 9}},
        {"deification before level",
         {.uuid = "a", .defineid = 2, .color = 4, .fslevel = 1},
         {.uuid = "b", .defineid = 1, .color = 4, .level = 90}},
        {"level before awakening",
         {.uuid = "a", .defineid = 2, .color = 4, .level = 5},
         {.uuid = "b", .defineid = 1, .color = 4, .level = 4, .jxlevel = 70}},
        {"awakening before destiny",
         {.uuid = "a", .defineid = 2, .color = 4, .jxlevel = 1},
         {.uuid = "b", .defineid = 1, .color = 4, .tmlevel = 18}},
        {"the higher destiny level comes first",
         {.uuid = "a", .defineid = 2, .color = 4, .tmlevel = 3},
         {.uuid = "b", .defineid = 1, .color = 4, .tmlevel = 2}},
        {"then the lower definition id",
         {.uuid = "a", .defineid = 1, .color = 4},
         {.uuid = "b", .defineid = 2, .color = 4}},
    };
    for (const Case& c : cases) {
        Rows rows;
        const bag::HeroPtr first = hero(rows, c.first);
        const bag::HeroPtr second = hero(rows, c.second);
        EXPECT_TRUE(HeroStoreRules::heroBefore(*first, *second)) << c.what;
        // The reversed check matters for sorting: the comparison must be a strict order, and one
        // that answered true both ways would pass the first check alone.
        EXPECT_FALSE(HeroStoreRules::heroBefore(*second, *first)) << c.what << " (reversed)";
    }
}

TEST(HeroStoreOrder, ComposableFragmentsFirstThenLineupTargetsThenQualityCountAndId) {
    Rows rows;
    // The need is asked from the rules, so the counts below follow the quality table. It must be
    // above zero, because a fragment without a need is never composable and the groups below would
    // collapse.
    const std::int64_t need = HeroStoreRules::fragmentNeed(ItemShowType::partnersp, 3);
    ASSERT_GT(need, 0);
    std::map<std::int64_t, bag::StackPtr> stacks;
    // The stacks are keyed by fragment id, so the map hands them over in id order. The expected
    // order differs from 1 to 7, which shows that the list is really sorted.
    const auto add = [&](std::uint32_t id, std::int64_t color, std::int64_t count, std::int64_t target) {
        stacks[id] = fragment(rows, id, color, static_cast<std::uint32_t>(count), target);
    };
    add(1, 7, 1, 900);         // gold but far from its need
    add(2, 3, need, 900);      // composable, free target
    add(3, 3, need, 901);      // composable, lineup target
    add(4, 3, need + 1, 900);  // composable, more fragments
    add(5, 4, HeroStoreRules::fragmentNeed(ItemShowType::partnersp, 4), 900);
    add(6, 6, 2, 901);  // lineup target, short
    add(7, 2, 0, 900);  // an emptied stack is not listed
    const auto list = HeroStoreRules::buildFragmentList(stacks, {901});
    // 3 leads the composable ones through its lineup target 901, then 5 by quality 4, then 4 with
    // one fragment more than 2. Among the short ones 6 precedes 1: a lineup target outweighs
    // quality 7 against 6. 7 has count 0 and is dropped.
    EXPECT_EQ(keysOf(list, &stackId), (std::vector<std::int64_t>{3, 5, 4, 2, 6, 1}));
}

TEST(FragmentButtons, StackOfNShowsComposeTwoNQuickComposeAndNMinusOneTheSources) {
    using Row = HeroStoreRules::FragmentRow;
    using Buttons = HeroStoreRules::FragmentButtons;
    struct Case {
        Row row;
        std::int64_t count;
        Buttons shown;
    };
    // The need is handed to the rule as a plain number, so this test depends on no table. With 30,
    // a stack of 59 still shows the single compose and 60 changes to the quick one.
    constexpr std::int64_t N = 30;
    // The three kinds differ beside the compose button: only heroes keep the lower source button
    // while they can compose, and a short wing fragment shows the not-enough label without a
    // source button.
    const Case cases[] = {
        {Row::hero, N, {.compose = true, .lowerSource = true}},
        {Row::hero, 2 * N - 1, {.compose = true, .lowerSource = true}},
        {Row::hero, 2 * N, {.quickCompose = true, .lowerSource = true}},
        {Row::hero, N - 1, {.notEnough = true, .source = true}},
        {Row::equipment, N, {.compose = true}},
        {Row::equipment, 2 * N, {.quickCompose = true}},
        {Row::equipment, N - 1, {.notEnough = true, .source = true}},
        {Row::wing, N, {.compose = true}},
        {Row::wing, 2 * N, {.quickCompose = true}},
        {Row::wing, N - 1, {.notEnough = true}},
    };
    for (const Case& c : cases) {
        // The whole set is compared and the unnamed members are false, so a button that shows when
        // it should not fails the case as well.
        EXPECT_EQ(HeroStoreRules::fragmentButtons(c.row, c.count, N), c.shown)
            << "row kind " << static_cast<int>(c.row) << ", " << c.count << " of " << N;
    }
    // With a need of 0 the plain test of count against need would hold for 5 fragments, so the
    // rule has to treat 0 as its own case.
    EXPECT_EQ(HeroStoreRules::fragmentButtons(Row::hero, 5, 0), (Buttons{.notEnough = true, .source = true}))
        << "a fragment of a quality without a need is never composable";
}

// The definition id stays at its default, so pieces made here can differ only in colour, kind, the
// three levels and the uuid.
bag::EquipPtr piece(Rows& rows, const std::string& uuid, std::int64_t color, const std::string& pos,
                    std::uint32_t level = 0, std::uint32_t djlevel = 0, std::uint32_t jllevel = 0) {
    gamedata::EquipmentBaseRow row;
    row.color = color;
    row.pos = pos;
    auto record = std::make_shared<bag::EquipRecord>();
    record->data.uuid = uuid;
    record->data.level = level;
    record->data.djlevel = djlevel;
    record->data.jllevel = jllevel;
    record->row = rows.add(row);
    return record;
}

std::string equipUuid(const EquipStoreRules::EquipEntry& entry) {
    return entry.equip->data.uuid;
}

TEST(EquipmentStoreOrder, WornFirstThenQualityForgingStrengthenRefineAndKind) {
    Rows rows;
    UuidIndex<bag::EquipPtr> equipment;
    for (const bag::EquipPtr& one : {
             piece(rows, "worn-green", 2, "body"),
             piece(rows, "red", 6, "head"),
             piece(rows, "purple-gridle", 4, "gridle"),
             piece(rows, "purple-body", 4, "body"),
             piece(rows, "purple-head", 4, "head"),
             piece(rows, "purple-weapon", 4, "weapon"),
             piece(rows, "purple-forged", 4, "gridle", 0, 1),
             piece(rows, "purple-strong", 4, "gridle", 5, 0),
             piece(rows, "purple-refined", 4, "gridle", 0, 0, 3),
         }) {
        equipment.put(one);
    }
    // The callback answers with the position of the wearer, and 0 means that nobody wears the
    // piece. The 2 given for the green piece comes back as findpos.
    const auto list = EquipStoreRules::buildEquipList(
        equipment, [](const std::string& uuid) { return uuid == "worn-green" ? 2 : 0; });
    // Among the purple pieces forging 1 beats strengthening 5, which beats refining 3: the keys
    // are compared in turn and not added up. The plain ones follow by kind: weapon, head, body,
    // gridle.
    EXPECT_EQ(
        keysOf(list, &equipUuid),
        (std::vector<std::string>{"worn-green", "red", "purple-forged", "purple-strong", "purple-refined",
                                  "purple-weapon", "purple-head", "purple-body", "purple-gridle"}));
    EXPECT_TRUE(list[0].isFind);
    EXPECT_EQ(list[0].findpos, 2);
    EXPECT_FALSE(list[1].isFind);
}

TEST(EquipmentStoreOrder, FragmentsComposableFirstThenQualityThenWornTargetsCountAndId) {
    Rows rows;
    const std::int64_t need = HeroStoreRules::fragmentNeed(ItemShowType::equipmentsp, 4);
    std::map<std::int64_t, bag::StackPtr> stacks;
    const auto add = [&](std::uint32_t id, std::int64_t color, std::int64_t count, std::int64_t target) {
        stacks[id] = fragment(rows, id, color, static_cast<std::uint32_t>(count), target);
    };
    add(1, 6, 1, 500);
    add(2, 4, need, 500);
    add(3, 4, need, 501);
    add(4, 4, need + 2, 501);
    // 501 stands for a worn target here. It puts 3 and 4 ahead of 2, the 2 extra fragments put 4
    // ahead of 3, and 1 comes last despite quality 6, as it holds a single fragment.
    const auto list = EquipStoreRules::buildFragmentList(stacks, {501});
    EXPECT_EQ(keysOf(list, &stackId), (std::vector<std::int64_t>{4, 3, 2, 1}))
        << "the higher-quality fragment short of its need comes after every composable one";
}

// The pos string is more than a slot: it also marks the experience and spirit treasures, which the
// order moves behind the ordinary ones.
bag::FabaoPtr treasure(Rows& rows, const std::string& uuid, std::uint32_t defineid, std::int64_t color,
                       const std::string& pos, std::uint32_t level = 1) {
    gamedata::EquipmentBaseRow row;
    row.color = color;
    row.pos = pos;
    auto record = std::make_shared<bag::FabaoRecord>();
    record->data.uuid = uuid;
    record->data.defineid = defineid;
    record->data.level = level;
    record->row = rows.add(row);
    return record;
}

std::string treasureUuid(const TreasureStoreRules::TreasureEntry& entry) {
    return entry.treasure->data.uuid;
}

TEST(TreasureStoreOrder, WornThenOtherUnwornThenExperienceAndSpiritTreasures) {
    Rows rows;
    UuidIndex<bag::FabaoPtr> treasures;
    for (const bag::FabaoPtr& one : {
             treasure(rows, "worn-green", 15010, 2, "atkfabao"),
             treasure(rows, "seven-colour", 15011, 8, "deffabao"),
             treasure(rows, "experience-gold", 15012, 8, "expfabao"),
             treasure(rows, "spirit-purple", 15013, 4, "flfabao"),
             treasure(rows, "twin-high-id", 15021, 5, "atkfabao", 3),
             treasure(rows, "twin-low-id", 15020, 5, "atkfabao", 3),
             treasure(rows, "stronger", 15030, 5, "deffabao", 4),
         }) {
        treasures.put(one);
    }
    // The callback gives the wearer's name, or nothing for a treasure that is not worn. That name
    // is kept in the entry, and an unworn one keeps an empty string.
    const auto list = TreasureStoreRules::buildTreasureList(treasures, [](const std::string& uuid) {
        return uuid == "worn-green" ? std::optional<std::string>("青云剑客") : std::nullopt;
    });
    // The experience treasure has colour 8 like the leading unworn one but still follows the
    // colour 5 ones, so its kind is compared before its colour. Level 4 puts stronger ahead of the
    // twins, which tie at level 3 and fall back to the lower id.
    EXPECT_EQ(keysOf(list, &treasureUuid),
              (std::vector<std::string>{"worn-green", "seven-colour", "stronger", "twin-low-id",
                                        "twin-high-id", "experience-gold", "spirit-purple"}));
    EXPECT_EQ(list[0].partnername, "青云剑客");
    EXPECT_TRUE(list[1].partnername.empty());
}

std::string wingUuid(const WingStoreRules::WingEntry& entry) {
    return entry.wing->data.uuid;
}

TEST(WingStoreOrder, WornFirstThenColourLevelAndTheHigherDefinitionId) {
    Rows rows;
    UuidIndex<bag::WingPtr> wings;
    // Puts one wing into the index. The colour goes into the table row, while the id and the level
    // belong to the wing itself.
    const auto add = [&](const std::string& uuid, std::uint32_t defineid, std::int64_t color,
                         std::uint32_t level) {
        bag::WingsRow row;
        row.color = color;
        auto record = std::make_shared<bag::WingRecord>();
        record->data.uuid = uuid;
        record->data.defineid = defineid;
        record->data.level = level;
        record->row = rows.add(row);
        wings.put(record);
    };
    add("worn-green", 80010, 2, 1);
    add("gold", 80020, 7, 1);
    add("orange-low-id", 80030, 5, 4);
    add("orange-high-id", 80031, 5, 4);
    add("orange-strong", 80001, 5, 9);
    const auto list = WingStoreRules::buildWingList(
        wings, [](const std::string& uuid) { return uuid == "worn-green" ? 1 : 0; });
    // Between equal wings the higher definition id wins (80031 before 80030), the reverse of
    // heroes and treasures. The id comes last: 80001 is the lowest but leads the orange wings with
    // level 9.
    EXPECT_EQ(keysOf(list, &wingUuid), (std::vector<std::string>{"worn-green", "gold", "orange-strong",
                                                                 "orange-high-id", "orange-low-id"}));
}

TEST(WingStoreOrder, TheComposeNeedIsTheRecipesThirdField) {
    struct Case {
        const char* recipe;
        std::int64_t need;
    };
    // A need is read only from a recipe of exactly three fields whose last is a number. A missing
    // field, a letter or a trailing dash, which makes a fourth empty field, gives 0.
    for (const Case& c : {Case{"80001-47001-30", 30}, Case{"1-2-3", 3}, Case{"80001-47001", 0}, Case{"", 0},
                          Case{"80001-47001-x", 0}, Case{"80001-47001-0", 0}, Case{"80001-47001-30-", 0}}) {
        EXPECT_EQ(WingStoreRules::composeNeed(c.recipe), c.need) << '"' << c.recipe << '"';
    }
}

TEST(WingStoreOrder, AComposableFragmentComesBeforeAHigherColourOne) {
    // The need comes from the sample wing table: wing 80001 takes 30 fragments.
    TestClient client;
    Rows rows;
    std::map<std::int64_t, bag::StackPtr> stacks;
    // All three compose into wing 80001, so they share the need of 30 and differ in count and
    // colour: 30, 29 and 31 fragments.
    stacks[47001] = fragment(rows, 47001, 5, 30, 80001);
    stacks[47002] = fragment(rows, 47002, 7, 29, 80001);
    stacks[47003] = fragment(rows, 47003, 5, 31, 80001);
    const auto list = WingStoreRules::buildFragmentList(stacks);
    ASSERT_EQ(list.size(), 3u);
    // 31 of 30 precedes 30 of 30 at the same colour, and 29 of 30 comes last although its colour 7
    // is the highest.
    EXPECT_EQ(list[0].fragment->data.defineid, 47003);
    EXPECT_EQ(list[1].fragment->data.defineid, 47001);
    EXPECT_EQ(list[2].fragment->data.defineid, 47002);
    EXPECT_TRUE(list[1].compose);
    EXPECT_FALSE(list[2].compose);
    EXPECT_EQ(list[2].need, 30);
    // One short entry does not switch this off, since the list also has entries that can compose.
    EXPECT_TRUE(WingStoreRules::canCompose(list));
}

}  // namespace
