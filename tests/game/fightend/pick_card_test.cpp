// The pick-card window: the turned card shows the granted reward, the other two show decoys drawn from the
// card-reward pools, and only the revealed window's background tap ends the battle.

#include "FightEndFixture.h"

#include "app/global/GlobaVar.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/fightend/FightEndPickCardUi.h"
#include "app/ui/fightend/FightEndTables.h"
#include "app/ui/fightend/FightendWindowIds.h"

#include "engine/base/Clock.h"
#include "engine/ui/Text.h"

#include <map>
#include <set>

namespace fightendtest {
namespace {

using Entries = std::map<int, std::vector<std::int64_t>>;

class PickCardTest : public FightEndTest {
  public:
    // The base set-up runs first because the real window is registered on the client it prepares.
    // The random source gets a fixed seed, so the draws repeat from run to run.
    void SetUp() override {
        FightEndTest::SetUp();
        useRealWindow(eUI::UI_PickCard, "FightEndPickCardUi");
        engine::Random::seed(7);
    }
    // The table is shared data and setPools() writes into its rows, so each test sets the pools it
    // needs before drawing.
    static gamedata::TableView<CardRewardRow>& pools() { return gamedata::loader().table<CardRewardRow>(); }
    // Replaces the entries of the sample pools, by pool id.
    static void setPools(const std::map<std::int64_t, Entries>& entries) {
        // Goes over the rows of the table and not over the given map: a pool that is not named is
        // emptied, and an id the table lacks has no effect. setPools({}) therefore empties every
        // pool.
        for (const auto& [id, row] : pools().rows()) {
            const auto found = entries.find(id);
            row->entries = found == entries.end() ? Entries{} : found->second;
        }
    }
    // Opens the window with a grant of three pieces of item 40043, an id the test pools do not
    // use, so grant and decoys can be told apart by name.
    std::shared_ptr<FightEndPickCardUi> openPick() {
        setBattle(of(eFightType::FT_Arena));
        client().open(
            eUI::UI_PickCard,
            FightEndPickCardUi::Args{.rewardType = RewardType::commodity, .defineid = 40043, .count = 3});
        client().step();
        return client().window<FightEndPickCardUi>(eUI::UI_PickCard);
    }
};

TEST_F(PickCardTest, DecoysComeOnlyFromEntriesTheirPoolHas) {
    struct Case {
        const char* why;
        std::map<std::int64_t, Entries> pools;
        std::set<std::int64_t> allowed;
    };
    // Each entry is stored under its column number and begins with reward type, id and count. {4,
    // 40100, 1, 5} is thus one piece of item 40100, and {4} stops before the id and must be passed
    // over.
    const std::vector<Case> cases{
        {"a pool with one entry far down its columns",
         {{50, {{7, {4, 40100, 1, 5}}}}, {51, {{7, {4, 40100, 1, 5}}}}},
         {40100}},
        {"a pool without entries is never drawn", {{50, {}}, {51, {{2, {4, 40101, 1, 5}}}}}, {40101}},
        {"an entry without an id is not an entry",
         {{50, {{1, {4}}, {9, {4, 40002, 1, 5}}}}, {51, {{3, {4, 40001, 1, 5}}}}},
         {40002, 40001}},
    };
    for (const Case& c : cases) {
        setPools(c.pools);
        std::set<std::int64_t> drawn;
        // The set of drawn ids has to equal the allowed one, not just lie within it, so there are
        // enough draws for each allowed id to turn up.
        for (int i = 0; i < 60; ++i) {
            const std::optional<FightEndPickCardUi::Reward> decoy = FightEndPickCardUi::drawDecoy();
            ASSERT_TRUE(decoy) << c.why;
            drawn.insert(decoy->defineid);
        }
        EXPECT_EQ(drawn, c.allowed) << c.why;
    }
    // With all pools empty the draw gives back no value, which callers have to test before they
    // use the decoy.
    setPools({});
    EXPECT_FALSE(FightEndPickCardUi::drawDecoy()) << "no entry anywhere: no decoy";
}

TEST_F(PickCardTest, AnEntryWithoutCountKeepsTheCountItWasGiven) {
    // Two ways of lacking a count: the first entry has 0 in the third place, the second ends
    // before it. Both have to receive a drawn count within the limits.
    setPools({{50, {{3, {52, 0, 0, 1600}}}}, {51, {{2, {52, 0}}}}});
    std::map<std::int64_t, std::int64_t> first;
    for (int i = 0; i < 20; ++i) {
        const auto decoy = FightEndPickCardUi::drawDecoy();
        ASSERT_TRUE(decoy);
        EXPECT_GE(decoy->count, FightEndPickCardUi::kDrawnCountMin);
        EXPECT_LE(decoy->count, FightEndPickCardUi::kDrawnCountMax);
    }
    // The drawn count is written back into the pool's entry, at index 2. The size check comes
    // first because the second entry started with only two values.
    for (const auto& [id, row] : pools().rows()) {
        const std::vector<std::int64_t>& entry = row->entries.begin()->second;
        ASSERT_GE(entry.size(), 3U) << "pool " << id;
        first[id] = entry[2];
    }
    // Twenty more draws: if an entry were given a new count on each draw, the stored values would
    // move away from the ones noted above.
    for (int i = 0; i < 20; ++i) {
        FightEndPickCardUi::drawDecoy();
    }
    for (const auto& [id, row] : pools().rows()) {
        EXPECT_EQ(row->entries.begin()->second[2], first[id]) << "pool " << id << " keeps its drawn count";
    }
}

TEST_F(PickCardTest, TheTurnedCardShowsTheGrantOthersShowDecoysAndOnlyTheRevealArmsTheTap) {
    // One pool with one entry leaves a single possible decoy, so the names on the two other cards
    // are known in advance.
    setPools({{50, {{7, {4, 40100, 1, 5}}}}});
    auto window = openPick();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->bindMisses().empty()) << ::testing::PrintToString(window->bindMisses());
    EXPECT_FALSE(visible("//ProjectNode_Click"));
    EXPECT_FALSE(visible("//Panel_tips"));
    EXPECT_FALSE(client().tap("//Panel_2")) << "no tap before a card is turned";

    ASSERT_TRUE(client().tap("//ImageView_back_2"));
    EXPECT_EQ(window->stage(), FightEndPickCardUi::Stage::Turning);
    // One tap directly after the first and one 0.3 s into the turning. Neither may change the
    // choice, so card 2 keeps the grant and cards 1 and 3 become decoys.
    client().tap("//ImageView_back_1");
    client().runFor(0.3);
    client().tap("//ImageView_back_3");
    client().runFor(1.0);
    EXPECT_EQ(window->stage(), FightEndPickCardUi::Stage::Revealed);
    EXPECT_EQ(text("//Label_name_2"), "觉醒丹")
        << "the tapped card shows the grant, whatever was tapped after";
    EXPECT_EQ(text("//Label_count_2"), "x3");
    EXPECT_EQ(text("//Label_name_1"), "体力药水");
    EXPECT_EQ(text("//Label_name_3"), "体力药水");
    for (const char* face : {"//ImageView_card_1", "//ImageView_card_2", "//ImageView_card_3"}) {
        EXPECT_TRUE(visible(face)) << face;
    }
    EXPECT_FALSE(visible("//ImageView_back_1"));
    EXPECT_FALSE(visible("//Label_tip"));
    EXPECT_TRUE(visible("//Panel_tips"));
    EXPECT_EQ(text("//Label_tips02"), "觉醒丹");
    auto* tips = dynamic_cast<engine::ui::Text*>(client().find("//Label_tips02"));
    ASSERT_NE(tips, nullptr);
    // The colour array counts from 0 and qualities from 1, so quality 4 is at index 3.
    const Color3B purple = GlobaVar::COLOR_ARRAY[3];
    EXPECT_EQ(tips->getTextColor(), (engine::Color4B{purple.r, purple.g, purple.b, 255})) << "quality 4";
    EXPECT_TRUE(visible("//ProjectNode_Click"));

    EXPECT_EQ(battleOvers, 0);
    ASSERT_TRUE(client().tap("//Panel_2"));
    client().runFor(0.5);
    EXPECT_FALSE(client().isOpen(eUI::UI_PickCard));
    EXPECT_EQ(battleOvers, 1);
}

TEST_F(PickCardTest, WithoutAnyPoolEntryTheOtherCardsStayDownAndTheWindowStillEnds) {
    // No decoy can be drawn now. The other two cards keep their backs up, but the window must
    // still reach the revealed stage, or its closing tap would never be armed and the battle would
    // not end.
    setPools({});
    auto window = openPick();
    ASSERT_TRUE(window);
    ASSERT_TRUE(client().tap("//ImageView_back_1"));
    client().runFor(1.2);
    EXPECT_EQ(window->stage(), FightEndPickCardUi::Stage::Revealed);
    EXPECT_TRUE(visible("//ImageView_back_2"));
    EXPECT_FALSE(visible("//ImageView_card_2"));
    ASSERT_TRUE(client().tap("//Panel_2"));
    client().runFor(0.5);
    EXPECT_EQ(battleOvers, 1);
}

}  // namespace
}  // namespace fightendtest
