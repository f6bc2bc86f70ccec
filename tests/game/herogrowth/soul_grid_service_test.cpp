// The soul grid service's numbers over small tables, and what its reply handlers raise.

#include "game/herogrowth/GrowthFixture.h"

#include "app/public/HeroTalentPacket.h"
#include "app/public/PYPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/wujiangchengzhang/GrowthEvents.h"
#include "app/ui/wujiangchengzhang/WJHunGeService.h"
#include "app/ui/wujiangchengzhang/Wujiangchengzhang.h"

namespace growthtest {
namespace {

// Rows are keyed by star position or grid kind times 1000 plus the level: 1003 is star 1 at level
// 3, 7002 is kind 7 at level 2. The star gains differ from level to level, so a lookup one row off
// gives a different number.
class SoulGridServiceTest : public GrowthTest {
  public:
    void SetUp() override {
        GrowthTest::SetUp();
        // Star 1: levels 1-5 with their own gains; kind 7: levels 1-2 only; kind 8: level 1 without a rarity.
        data_->table("partnerpystar", R"({
            "1001": {"defineid": 1001, "addvalue": {"atk": 2}, "maxvalue_total": {"atk": 20}, "maxexp": 10,
                     "addexp": 3, "maxvalue": {"atk": 20}, "use": [[10, 40313, 1], [10, 40314, 2]]},
            "1002": {"defineid": 1002, "addvalue": {"atk": 4}, "maxvalue_total": {"atk": 60}, "maxexp": 20,
                     "addexp": 4, "maxvalue": {"atk": 40}, "use": [[10, 40313, 2]]},
            "1003": {"defineid": 1003, "addvalue": {"atk": 5}, "maxvalue_total": {"atk": 110}, "maxexp": 30,
                     "addexp": 5, "maxvalue": {"atk": 50}, "use": [[10, 40313, 3]]},
            "1004": {"defineid": 1004, "addvalue": {"atk": 6}, "maxvalue_total": {"atk": 170}, "maxexp": 40,
                     "addexp": 6, "maxvalue": {"atk": 60}, "use": [[10, 40313, 4]]},
            "1005": {"defineid": 1005, "addvalue": {"atk": 7}, "maxvalue_total": {"atk": 240}, "maxexp": 50,
                     "addexp": 7, "maxvalue": {"def": 70}, "use": [[10, 40313, 5]]}
        })");
        // The gaps carry meaning for the tests: kind 7 has no level-5 row to take a full value
        // from, and kind 8 has a level-1 row but no israre.
        data_->table("partnerpyhunge", R"({
            "7001": {"defineid": 7001, "addvalue": {"crichance": 0.001}, "maxvalue_total": {"crichance": 0.01},
                     "maxexp": 10, "addexp": 2, "maxvalue": {"crichance": 0.01}, "use": [[10, 40314, 1]],
                     "israre": 4},
            "7002": {"defineid": 7002, "addvalue": {"crichance": 0.002}, "maxvalue_total": {"crichance": 0.03},
                     "maxexp": 20, "addexp": 2, "maxvalue": {"crichance": 0.02}, "use": [[10, 40314, 2]]},
            "8001": {"defineid": 8001, "addvalue": {"hit": 0.001}, "maxvalue_total": {"hit": 0.01}}
        })");
    }
    WJHunGet_Service& service() { return WJHunGet_Service::getInstance(); }
};

TEST_F(SoulGridServiceTest, AllValuesGrowWithExperienceAndJumpToTheRowTotal) {
    struct Case {
        std::int64_t level;
        double exp;
        double value;
        const char* why;
    };
    // A hero at level n earns experience towards row n + 1. At level 0 with 3 experience that is 3
    // × 2 from row 1001. At level 2 with 5 it is row 1002's total 60 plus 5 × 5 from row 1003, so
    // 85. At level 5 there is no next row, so the 9 adds nothing to 240.
    const Case cases[] = {
        {0, 0, 0, "nothing at level 0 without experience"},
        {0, 3, 6, "level 0: experience times the level-1 row's gain"},
        {2, 5, 60 + 25, "the reached row's total plus experience times the next row's gain"},
        {5, 9, 240, "experience adds nothing at level 5"},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(service().getStarAllPro(1, c.level, c.exp), c.value) << c.why;
    }
    // The value after one more level is the next row's total, so level 2 answers with row 1003's
    // 110. The grid formula is the star formula over the other table: 0.01 from row 7001 plus 4 ×
    // 0.002 from row 7002, 0.018 in all.
    EXPECT_DOUBLE_EQ(service().getStarUpOneProperty(1, 2), 110);
    EXPECT_DOUBLE_EQ(service().getHungeAllPro(7, 1, 4), 0.01 + 4 * 0.002);
    EXPECT_DOUBLE_EQ(service().getHungeAllMaxPro(7), 0)
        << "a kind without a level-5 row has no full-growth value";
    EXPECT_DOUBLE_EQ(service().getStarAllPro(3, 2, 4), 0) << "a star position without rows is worth nothing";
}

TEST_F(SoulGridServiceTest, MissingRowsAnswerTheirDefaults) {
    // A question about the next training at level 5 looks for row 1006, which does not exist. The
    // needed experience then falls back to 0, but the experience per training falls back to 1.
    // Level 0 finds row 1001 and its 3.
    EXPECT_DOUBLE_EQ(service().getCfgStarMaxExp(1, 5), 0);
    EXPECT_DOUBLE_EQ(service().getStarAddExp(1, 5), 1);
    EXPECT_DOUBLE_EQ(service().getStarAddExp(1, 0), 3);
    // Row 1005 has "def" in maxvalue alone, while its addvalue and maxvalue_total say "atk". The
    // answer "def" therefore shows that the key is read from maxvalue.
    EXPECT_EQ(service().getStarType(1, 5), "def") << "at level 5 the key comes from the level-5 row";
    EXPECT_EQ(service().getStarType(1, 1), "atk");
    EXPECT_EQ(service().getStarType(4, 0), "atk") << "\"atk\" when neither row exists";
    EXPECT_EQ(service().getHunGeType(7, 0), "crichance");
    // The rarity is read from the level-1 row: 7001 holds the 4, and 7002 has none. A missing
    // field and a missing row both answer 0.
    EXPECT_EQ(service().getHungeRare(7), 4);
    EXPECT_EQ(service().getHungeRare(8), 0) << "a level-1 row without a rarity";
    EXPECT_EQ(service().getHungeRare(9), 0) << "a kind without a level-1 row";
    EXPECT_TRUE(service().getStarUpCost(1, 5).empty()) << "no cost at the top level";
    EXPECT_EQ(service().getStarMaxLevel(), 5);
}

TEST_F(SoulGridServiceTest, CostsListTheNextTrainingWithWhatIsHeld) {
    stacks({{40313, 1}, {40314, 5}});
    // Costs come from the row of the level being trained for. Level 0 reads row 1001, which lists
    // 40313 once and 40314 twice, and the entries keep the row's order.
    const std::vector<hunge::CostEntry> costs = service().getStarUpCost(1, 0);
    ASSERT_EQ(costs.size(), 2u);
    EXPECT_EQ(costs[0].itemId, 40313);
    EXPECT_EQ(costs[0].name, "星灵石");
    EXPECT_EQ(costs[0].needed, 1);
    EXPECT_EQ(costs[0].held, 1);
    EXPECT_TRUE(costs[0].enough());
    EXPECT_EQ(costs[1].held, 5);
    // Level 1 reads row 1002, which wants two of 40313. The bag still holds one, so the same stack
    // that was enough a moment ago now falls short.
    const std::vector<hunge::CostEntry> next = service().getStarUpCost(1, 1);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_FALSE(next[0].enough()) << "one stone held, two needed";
}

TEST_F(SoulGridServiceTest, RequestsAwaitTheirRepliesAndLockedSlotsGoInTickOrder) {
    service().sendUpStar("h-1", 3);
    const auto star = client().lastSent<pkt::CS_PY_UpStar>(PktType::CS_PY_UpStar);
    ASSERT_TRUE(star);
    EXPECT_EQ(star->partner, "h-1");
    EXPECT_EQ(star->pos, 3);
    EXPECT_TRUE(client().isShown(eUI::UI_WAITINGLAYER));
    // Slot 4 is passed ahead of slot 1 on purpose of the check below: the list has to reach the
    // server in the order given, not sorted.
    service().sendRandomHunge("h-1", {4, 1});
    const auto wash = client().lastSent<pkt::CS_PY_RandomHunge>(PktType::CS_PY_RandomHunge);
    ASSERT_TRUE(wash);
    EXPECT_EQ(wash->lockpos, (std::vector<std::uint8_t>{4, 1}));
}

TEST_F(SoulGridServiceTest, AFailedReplyStillHandsOnTheUnchangedRecordWithTheCode) {
    heroes({hero("h-1", 21001, 30)});
    // Both handlers write into one list, so the test sees the order of the events as well as their
    // arrival. Listeners to the reply can then count on the hero update having gone out first.
    std::vector<EvtId> order;
    std::optional<evt::HUNGE_UPSTAR> seen;
    EventManager::registEvent(
        EventHandler([&](const evt::UPDATE_KNIGHT_DATA&) { order.push_back(EVT::UPDATE_KNIGHT_DATA); }),
        this);
    EventManager::registEvent(EventHandler([&](const evt::HUNGE_UPSTAR& reply) {
                                  order.push_back(EVT::HUNGE_UPSTAR);
                                  seen = reply;
                              }),
                              this);
    std::optional<evt::HUNGE_RANDON> wash;
    EventManager::registEvent(EventHandler([&](const evt::HUNGE_RANDON& reply) { wash = reply; }), this);

    // The first field is the result code. 17 is a failure, yet the event still carries the stored
    // record of h-1, so a listener has a hero to redraw.
    client().push(PktType::SC_PY_UpStar, pkt::SC_PY_UpStar{17, "h-1", 2});
    // The order is compared before the second reply is pushed, so events raised by that one cannot
    // add to the list.
    EXPECT_EQ(order, (std::vector<EvtId>{EVT::UPDATE_KNIGHT_DATA, EVT::HUNGE_UPSTAR}));
    ASSERT_TRUE(seen);
    EXPECT_FALSE(seen->ok);
    EXPECT_EQ(seen->failure, "失败, 错误码：17");
    EXPECT_EQ(seen->hero, record("h-1"));

    // Code 0 is success, and its failure text is empty.
    client().push(PktType::SC_PY_RandomHunge, pkt::SC_PY_RandomHunge{0, "h-1", {1}, {3}});
    ASSERT_TRUE(wash);
    EXPECT_TRUE(wash->ok);
    EXPECT_EQ(wash->failure, "");
    // The handlers were registered under `this` and are removed by the same key. They hold
    // references to locals of this test body, so they must not outlive it.
    for (EvtId event : {EVT::UPDATE_KNIGHT_DATA, EVT::HUNGE_UPSTAR, EVT::HUNGE_RANDON}) {
        EventManager::removeObjectAllFunc(event, this);
    }
}

TEST(SoulGridNames, TheNameTableCoversEveryKeyAndPercentKeysShareTheirName) {
    EXPECT_EQ(hunge::hungeName("atkpercent"), hunge::hungeName("atk"));
    EXPECT_EQ(hunge::hungeName("pvpdamsub"), "PVP减伤");
    EXPECT_EQ(hunge::hungeName("hurtsubzhongli"), "抗中");
    // An unknown key gives an empty name rather than the key itself.
    EXPECT_EQ(hunge::hungeName("anger"), "");
    EXPECT_EQ(hunge::failureText(0), "");
}

}  // namespace
}  // namespace growthtest
