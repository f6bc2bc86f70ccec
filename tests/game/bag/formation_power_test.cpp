// Combat power and the steps of the formation runtime, computed by hand from small tables.

#include "BagFixture.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/TopBarFields.h"
#include "app/public/bagsystem/HeroAwakening.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/HeroTables.h"

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bagtest {
namespace {

using Slots = std::map<int, std::string>;

// Each case starts from the tables SetUp writes, and a test that calls table() with the same name
// puts its own rows in their place. SetTiersFollowPieceCount relies on that: its equipment rows
// have no basevalue, so the 200 weapon attack from here must not show in its sum.
class FormationTest : public BagTest {
  protected:
    void SetUp() override {
        BagTest::SetUp();
        // Equipment: a set pair (weapon, body) and two pieces without a set.
        table("equipmentbase", R"({
            "10001": {"defineid": 10001, "typeid": "equip", "pos": "weapon", "color": 5,
                      "basevalue": {"atk": 200}, "qhlevelvalue": {"atk": 20}, "taozhuangid": 1},
            "10002": {"defineid": 10002, "typeid": "equip", "pos": "body", "color": 5,
                      "basevalue": {"maxhp": 400}, "qhlevelvalue": {"maxhp": 40}, "taozhuangid": 1},
            "10003": {"defineid": 10003, "typeid": "equip", "pos": "head", "color": 5,
                      "basevalue": {"def": 20}, "qhlevelvalue": {"def": 2}},
            "10004": {"defineid": 10004, "typeid": "equip", "pos": "gridle", "color": 5,
                      "basevalue": {"mdef": 20}, "qhlevelvalue": {"mdef": 2}},
            "10005": {"defineid": 10005, "typeid": "equip", "pos": "weapon", "color": 5,
                      "basevalue": {"atk": 200}, "qhlevelvalue": {"atk": 20}}})");
        // The entries are tiers: the first holds from two pieces, the next from three, the last
        // from four. Two pieces of set 1 exist in these tables, so a hero can reach the atk 100
        // tier and never the other two.
        table("taozhuang", R"({"1": {"defineid": 1, "typeid": "taozhuang",
                                     "taozhuangvalue": [{"atk": 100}, {"maxhp": 1000}, {"atkpercent": 0.5}]}})");
        // Each of the five categories needs a row, because one without rows is logged as an error.
        // The threshold of 900 lies far above the levels used in these tests, so the last four
        // categories satisfy the lookup and add nothing, which leaves equipQH as the master that
        // can change a number.
        table("qianghuadashi", R"([
            {"pos": "equipQH", "level": 1, "needlevel": 3, "qianghuadashivalue": {"atk": 50, "anger": 1}},
            {"pos": "equipQH", "level": 2, "needlevel": 10, "qianghuadashivalue": {"atk": 500}},
            {"pos": "equipJL", "level": 1, "needlevel": 900, "qianghuadashivalue": {"atk": 1}},
            {"pos": "equipCL", "level": 1, "needlevel": 900, "qianghuadashivalue": {"atk": 1}},
            {"pos": "fabaoQH", "level": 1, "needlevel": 900, "qianghuadashivalue": {"atk": 1}},
            {"pos": "fabaoJL", "level": 1, "needlevel": 900, "qianghuadashivalue": {"atk": 1}}])");
    }

    // Puts the records into the inventory and loads the lineup: position -> slots.
    void load(const std::vector<pkt::InventoryPartner>& heroes,
              const std::vector<pkt::InventoryEquipment>& pieces, const std::map<int, Slots>& positions) {
        // The lineup names its heroes and pieces by uuid alone, so the records are put in the
        // inventory before the runtime receives slots that refer to them.
        InventoryData::get().onRecvPartnerList("updateall", heroes);
        InventoryData::get().onRecvEquipmentList("updateall", pieces);
        // Positions that are not passed keep what store_ already holds. A test that loads twice
        // with different positions therefore has to assign a new LineupStore first. Position
        // numbers start at 1 and are used directly as the index.
        for (const auto& [p, slots] : positions) {
            store_.positions[static_cast<std::size_t>(p)] = slots;
        }
        FormationRuntimeMgr::get().transfromclient(store_);
        // This is one full recomputation in the default mode. It also sends one power update,
        // which RecomputationIsRepeatableAndSendsThePowerField counts.
        FormationRuntimeMgr::get().getruntime();
    }

    // Returns a reference, so a result that is to be compared after a later recomputation has to
    // be copied into an AttrMap first.
    const AttrMap& heroAt(int p) { return FormationRuntimeMgr::get().heroResult(p); }

    // Kept as a member so that a test can add god levels or an outfit before load() passes the
    // store on.
    LineupStore store_;
};

// One lineup for position 1 with the pieces it refers to. The expected power is the whole-number
// result for the lineup, which here holds a single hero.
struct PowerCase {
    const char* name;
    std::vector<pkt::InventoryEquipment> pieces;
    Slots slots;
    std::int64_t power;
};

// The sums below use the weights 3 for atk, 1/4 for maxhp and 5 for def and for mdef, then
// multiply by the rate R. The set case runs 460 x 3 + 1600 / 4 + 120 x 5 = 2380, and 2380 x 0.2 =
// 476.
TEST_F(FormationTest, SmallLineupPowerMatchesHandComputation) {
    // Main hero at level 3: atk 120, maxhp 1200, def 60, mdef 60; A = 360 + 300 + 600 = 1260, R = 0.2.
    const std::vector<PowerCase> cases = {
        {"main hero alone", {}, {{FormationPosType::partner, "h1"}}, 252},
        // Weapon at level 3: atk 200 + 2 x 20 = 240 -> A = 1080 + 300 + 600 = 1980.
        {"one weapon",
         {equipment("w", 10001, 3)},
         {{FormationPosType::partner, "h1"}, {FormationPosType::weapon, "w"}},
         396},
        // Weapon and body of set 1: tier 1 adds atk 100; body maxhp 400. The two empty slots keep the
        // strengthen master away. A = 460 x 3 + 1600 / 4 + 600 = 2380.
        {"a two-piece set",
         {equipment("w", 10001, 3), equipment("b", 10002, 1)},
         {{FormationPosType::partner, "h1"}, {FormationPosType::weapon, "w"}, {FormationPosType::body, "b"}},
         476},
        // All four pieces at level 3 or more: master level 1 adds atk 50 (its anger 1 is no power).
        // The lowest level is 3 (the belt's 4 does not count). atk 120 + 240 + 100 + 50 = 510, maxhp 1200 +
        // 480, def 60 + 24, mdef 60 + 26: A = 1530 + 420 + 850.
        {"a strengthen-master level",
         {equipment("w", 10001, 3), equipment("b", 10002, 3), equipment("hd", 10003, 3),
          equipment("g", 10004, 4)},
         {{FormationPosType::partner, "h1"},
          {FormationPosType::weapon, "w"},
          {FormationPosType::body, "b"},
          {FormationPosType::head, "hd"},
          {FormationPosType::gridle, "g"}},
         560},
    };
    for (const PowerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases reuse the uuids h1, w and b with different levels, so each starts from a reset
        // model. The loader is then pointed at the test folder again before load() needs any
        // table.
        resetModel();
        gamedata::loader().setDataFolder(folder_.string());
        store_ = LineupStore();
        load({hero("h1", 20001, 3)}, c.pieces, {{1, c.slots}});
        EXPECT_EQ(FormationRuntimeMgr::get().getZDL(), c.power);
        // A missing master category is skipped without stopping the calculation, so the power
        // alone could still match. The log shows whether the tables were complete.
        EXPECT_FALSE(log_.containsError("no rows")) << "a master category was missing";
    }
}

// The promotion talent raises what the strengthen master gives by a tenth. The master's values
// have to be scaled in a copy: written back into the shared config row, 50 would become 55 after
// one recomputation and 60.5 after the next.
TEST_F(FormationTest, MasterAddsAngerUnscaledAndLeavesTheRowAlone) {
    table("partnerpromotionattr", R"({"1": [{"defineid": 1, "talent": 3, "level": 1,
                                             "addvalue": [{"eqgmaddper": 0.1}]}]})");
    pkt::InventoryPartner main = hero("h1", 20001, 3);
    // The pair is talent and level, matching the promotion row with talent 3 and level 1. Without
    // it the master would add a plain 50.
    main.talentlist = {{3, 1}};
    load({main},
         {equipment("w", 10005, 3), equipment("b", 10002, 3), equipment("hd", 10003, 3),
          equipment("g", 10004, 3)},
         {{1,
           {{FormationPosType::partner, "h1"},
            {FormationPosType::weapon, "w"},
            {FormationPosType::body, "b"},
            {FormationPosType::head, "hd"},
            {FormationPosType::gridle, "g"}}}});
    // 120 + 240 (weapon) + 50 x 1.1 (master) and anger 1 unscaled.
    EXPECT_DOUBLE_EQ(heroAt(1).at("atk"), 120 + 240 + 55);
    // The same master row carries atk and anger, and the factor of 1.1 applies to the first alone.
    // Scaled as well, anger would be 1.1.
    EXPECT_DOUBLE_EQ(heroAt(1).at("anger"), 1);
    // Looking up level 3 finds the row with needlevel 3. Its value must still be the one from the
    // table after the hero was computed with 55.
    EXPECT_DOUBLE_EQ(itemloader::GetQHDSConf("equipQH", 3)->qianghuadashivalue.at("atk"), 50);
    EXPECT_EQ(heroAt(1).count("eqgmaddper"), 0u) << "a scaling key reached the hero";
}

// An empty equipment slot pulls the lowest equipment level under the threshold, whatever the worn
// pieces have. The two fabao slots are judged apart from the four equipment slots, and since both
// are filled their masters stay.
TEST_F(FormationTest, EmptyEquipmentSlotRemovesEquipmentMastersOnly) {
    table("equipmentbase", R"({
        "10005": {"defineid": 10005, "typeid": "equip", "pos": "weapon", "color": 5, "basevalue": {"atk": 200}},
        "15001": {"defineid": 15001, "typeid": "fabao", "pos": "atkfabao", "color": 5},
        "15002": {"defineid": 15002, "typeid": "fabao", "pos": "deffabao", "color": 5}})");
    // Each category adds a different amount, so a wrong sum tells which master slipped in: 350
    // attack would mean equipQH, 307 equipJL and 303 equipCL.
    table("qianghuadashi", R"([
        {"pos": "equipQH", "level": 1, "needlevel": 1, "qianghuadashivalue": {"atk": 50}},
        {"pos": "equipJL", "level": 1, "needlevel": 1, "qianghuadashivalue": {"atk": 7}},
        {"pos": "equipCL", "level": 1, "needlevel": 1, "qianghuadashivalue": {"atk": 3}},
        {"pos": "fabaoQH", "level": 1, "needlevel": 1, "qianghuadashivalue": {"def": 11}},
        {"pos": "fabaoJL", "level": 1, "needlevel": 1, "qianghuadashivalue": {"mdef": 13}}])");
    pkt::InventoryFabao attack;
    attack.uuid = "fa";
    attack.defineid = 15001;
    attack.level = 1;
    attack.jllevel = 1;
    // Copied so that both fabao have level 1 and jllevel 1. The fabao thresholds are 1, so one
    // piece at level 0 would take the def 11 or the mdef 13 away.
    pkt::InventoryFabao defence = attack;
    defence.uuid = "fd";
    defence.defineid = 15002;
    InventoryData::get().onRecvFabaoList("updateall", {attack, defence});
    pkt::InventoryEquipment weapon = equipment("w", 10005, 5);
    // The three levels of the weapon are all 5, well over the threshold of 1. That leaves the
    // empty body, head and gridle slots as the reason why no equipment master applies. The weapon
    // row has no qhlevelvalue, so strengthening adds no attack either.
    weapon.jllevel = 5;
    weapon.jewel.upgradelevel = 5;
    load({hero("h1", 20001, 1)}, {weapon},
         {{1,
           {{FormationPosType::partner, "h1"},
            {FormationPosType::weapon, "w"},
            {FormationPosType::atkfabao, "fa"},
            {FormationPosType::deffabao, "fd"}}}});
    EXPECT_DOUBLE_EQ(heroAt(1).at("atk"), 100 + 200) << "an equipment master applied with empty slots";
    EXPECT_DOUBLE_EQ(heroAt(1).at("def"), 50 + 11);
    EXPECT_DOUBLE_EQ(heroAt(1).at("mdef"), 50 + 13);
}

// Tiers add up instead of replacing each other, and the number of tiers is the piece count minus
// one. Four pieces reach three tiers, of which the row defines two: 100 + 1000 on top of the
// hero's own 100.
TEST_F(FormationTest, SetTiersFollowPieceCount) {
    table("equipmentbase", R"({
        "10001": {"defineid": 10001, "typeid": "equip", "pos": "weapon", "color": 5, "taozhuangid": 2},
        "10002": {"defineid": 10002, "typeid": "equip", "pos": "body", "color": 5, "taozhuangid": 2},
        "10003": {"defineid": 10003, "typeid": "equip", "pos": "head", "color": 5, "taozhuangid": 2},
        "10004": {"defineid": 10004, "typeid": "equip", "pos": "gridle", "color": 5, "taozhuangid": 2}})");
    table("taozhuang", R"({"2": {"defineid": 2, "typeid": "taozhuang",
                                 "taozhuangvalue": [{"atk": 100}, {"atk": 1000}]}})");
    load({hero("h1", 20001, 1)},
         {equipment("a", 10001, 1), equipment("b", 10002, 1), equipment("c", 10003, 1),
          equipment("d", 10004, 1)},
         {{1,
           {{FormationPosType::partner, "h1"},
            {FormationPosType::weapon, "a"},
            {FormationPosType::body, "b"},
            {FormationPosType::head, "c"},
            {FormationPosType::gridle, "d"}}}});
    // The arguments are the position and the set id. The pointer is null when the hero has no such
    // set active, so it is asserted before it is read.
    const ActiveSet* set = FormationRuntimeMgr::get().getPartnerHadTaoZhuang(1, 2);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->count, 3) << "four pieces record three tiers even when the row has two";
    // The table lists one entry per worn piece, so it is one longer than the tier count.
    EXPECT_EQ(set->table.size(), 4u);
    // The third tier has no entry in the row and must add nothing; looking it up without a bounds
    // check would read past the end of taozhuangvalue.
    EXPECT_DOUBLE_EQ(heroAt(1).at("atk"), 100 + 100 + 1000);
}

// The fraction has to survive until the six powers are added. Cut off per hero, the sum would be 6
// x 10 = 60, and rounded per hero 6 x 11 = 66, so 63 fits one floor at the end and nothing else.
TEST_F(FormationTest, LineupPowerIsRoundedOnceOverSixHeroes) {
    // Each hero: maxhp 42.4 with hit 1 -> 10.6; six give 63.6, floored once to 63.
    table("partnerbase", R"({"21002": {"defineid": 21002, "color": 3, "faction": 1, "atrtype": 300}})");
    table("partnerchengzhang", R"({"3001": {"defineid": 3001, "maxhp": 42.4, "hit": 1}})");
    std::vector<pkt::InventoryPartner> heroes;
    std::map<int, Slots> positions;
    for (int p = 1; p <= 6; ++p) {
        const std::string uuid = "h" + std::to_string(p);
        heroes.push_back(hero(uuid, 21002, 1));
        positions[p] = {{FormationPosType::partner, uuid}};
    }
    load(heroes, {}, positions);
    // The stored power of a hero keeps its fraction: 42.4 / 4 x 1. It is compared with a tolerance
    // because 10.6 has no exact binary form.
    EXPECT_NEAR(heroAt(3).at("zdl"), 10.6, 1e-9);
    EXPECT_EQ(FormationRuntimeMgr::get().getZDL(), 63);
}

// Power is a product of the weighted attributes and the rates. The growth row has no hit, so the
// rate is 0 and even 100000 attack is worth nothing.
TEST_F(FormationTest, HeroWithoutRatesHasNoPowerAndEmptyPositionsNone) {
    table("partnerchengzhang", R"({"1001": {"defineid": 1001, "atk": 100000, "maxhp": 1000}})");
    load({hero("h1", 20001, 1)}, {}, {{1, {{FormationPosType::partner, "h1"}}}});
    EXPECT_DOUBLE_EQ(heroAt(1).at("zdl"), 0);
    EXPECT_TRUE(heroAt(2).empty());
    // An empty position still answers with three skill entries, each 0, so a caller can read the
    // three places without asking first whether a hero stands there.
    EXPECT_EQ(FormationRuntimeMgr::get().skills(2), (std::vector<std::int64_t>{0, 0, 0}));
    EXPECT_EQ(FormationRuntimeMgr::get().getZDL(), 0);
}

// A recomputation may be asked for before any lineup has arrived. It must pass without effect, and
// it must not count as loading: isLoaded() stays false until a store has been handed over.
TEST_F(FormationTest, PowerBeforeTheFirstLoadIsZero) {
    FormationRuntimeMgr::get().getruntime();
    EXPECT_EQ(FormationRuntimeMgr::get().getZDL(), 0);
    EXPECT_FALSE(FormationRuntimeMgr::get().isLoaded());
}

// The power runs 252, 396, 396, 372, 252 through this test. Just the step from 252 to 396 may call
// the hook. The weaker weapon at level 1 gives atk 320, so 960 + 300 + 600 = 1860 and 1860 x 0.2 =
// 372.
TEST_F(FormationTest, SyncitemReportsOnlyAWholePointRise) {
    int rises = 0;
    BagServices::get().powerRose = [&] { ++rises; };
    load({hero("h1", 20001, 3)}, {equipment("w", 10005, 3), equipment("w2", 10005, 1)},
         {{1, {{FormationPosType::partner, "h1"}}}});
    // The starting point has to be exact, since the hook compares against it. The load itself took
    // the power from 0 to 252 without a call, as the count of 1 after the first sync shows.
    ASSERT_EQ(FormationRuntimeMgr::get().getZDL(), 252);
    auto& inventory = InventoryData::get();
    FormationRuntimeMgr::get().syncitem(1, FormationPosType::weapon, inventory.GetEquipDataWithUUID("w"));
    EXPECT_EQ(rises, 1);
    FormationRuntimeMgr::get().syncitem(1, FormationPosType::weapon, inventory.GetEquipDataWithUUID("w"));
    EXPECT_EQ(rises, 1) << "an unchanged power sent a rise";
    FormationRuntimeMgr::get().syncitem(1, FormationPosType::weapon, inventory.GetEquipDataWithUUID("w2"));
    EXPECT_EQ(rises, 1) << "a lower power sent a rise";
    // An empty record clears the slot, and the power must fall back to the value from before the
    // first weapon.
    FormationRuntimeMgr::get().syncitem(1, FormationPosType::weapon, std::monostate{});
    EXPECT_EQ(FormationRuntimeMgr::get().getZDL(), 252);
}

TEST_F(FormationTest, RecomputationIsRepeatableAndSendsThePowerField) {
    std::vector<std::vector<int>> updates;
    // Registered ahead of load() so that its update is caught too. The two updates expected below
    // are one from the load and one from the explicit recomputation.
    EventManager::registEvent(
        EVT::UPDATE_PRO, [&](const EventArgs& args) { updates.push_back(args.get<std::vector<int>>(0)); });
    load({hero("h1", 20001, 3)}, {equipment("w", 10001, 3)},
         {{1, {{FormationPosType::partner, "h1"}, {FormationPosType::weapon, "w"}}}});
    // A copy by value, because the next recomputation writes the results anew. The comparison is
    // exact: the same input has to give the same doubles, with no sums carried over from the first
    // run.
    const auto first = FormationRuntimeMgr::get().result(1);
    FormationRuntimeMgr::get().getruntime();
    EXPECT_EQ(FormationRuntimeMgr::get().result(1), first);
    ASSERT_EQ(updates.size(), 2u);
    // The argument is a list of changed fields, and a recomputation names the power field and no
    // other.
    EXPECT_EQ(updates.back(), std::vector<int>{TopBarField::POWER});
}

// The test never calls getruntime() after the record arrives, so the new power must come from the
// inventory update reaching the runtime by itself.
TEST_F(FormationTest, AHeroRecordReplacedByTheServerIsRecomputedAtOnce) {
    // A level won in battle comes as the main hero's record again ("updateone"), not as an upgrade reply.
    load({hero("h1", 20001, 3), hero("h2", 20001, 3)}, {}, {{1, {{FormationPosType::partner, "h1"}}}});
    const std::int64_t before = FormationRuntimeMgr::get().getZDL();
    InventoryData::get().onRecvPartnerList("updateone", std::vector{hero("h1", 20001, 12)});
    // Copied now, since the second load below recomputes position 1 and the two results are
    // compared afterwards.
    const AttrMap grown = heroAt(1);
    const std::int64_t power = FormationRuntimeMgr::get().getZDL();
    EXPECT_GT(power, before) << "the power follows the level";

    // The full path with the level 12 record stands for a login. The short path through updateone
    // must end in the same map, key by key, or the shown attributes would change at the next login
    // without any cause.
    load({hero("h1", 20001, 12), hero("h2", 20001, 3)}, {}, {{1, {{FormationPosType::partner, "h1"}}}});
    EXPECT_EQ(grown, heroAt(1)) << "the same attributes as the next login computes";
    EXPECT_EQ(power, FormationRuntimeMgr::get().getZDL());

    // A hero outside the lineup changes nothing there.
    InventoryData::get().onRecvPartnerList("updateone", std::vector{hero("h2", 20001, 20)});
    EXPECT_EQ(power, FormationRuntimeMgr::get().getZDL());
}

// The attack expected at position 1 in one battle mode, for a hero with 100 attack and
// breakthrough level 2.
struct ModeCase {
    std::int64_t mode;
    double atk;
};

// At this breakthrough level the factors are 1, 3, 7.5 and 0.03 on the base attack of 100.
TEST_F(FormationTest, BattleModesScaleAttackByBreakthrough) {
    // The growth ids in these tables follow atrtype x 10 + breakthrough level + 1: type 100 at
    // level 2 reads row 1003. The row must exist for that level, since it is where the attack and
    // the hit rate come from.
    table("partnerchengzhang", R"({"1003": {"defineid": 1003, "atk": 100, "hit": 1}})");
    pkt::InventoryPartner main = hero("h1", 20001, 1);
    main.tplevel = 2;
    load({main}, {}, {{1, {{FormationPosType::partner, "h1"}}}});
    for (const ModeCase& c : std::vector<ModeCase>{{DressBattleAddType::pvx, 100},
                                                   {DressBattleAddType::pvm1, 300},
                                                   {DressBattleAddType::pvm2, 750},
                                                   {DressBattleAddType::pvm3, 3}}) {
        SCOPED_TRACE(c.mode);
        // The lineup is loaded once and recomputed per mode, so each run has to begin from the
        // base value. If the factor of pvm1 stayed behind, pvm2 would show 300 x 7.5 = 2250
        // instead of 750.
        FormationRuntimeMgr::get().getruntime(c.mode);
        EXPECT_NEAR(heroAt(1).at("atk"), c.atk, 1e-9);
    }
}

// The addtype decides who gains: 0 is the owner, 100 the whole lineup, 2 the heroes of faction 2.
// The growth row holds no attack or defence, so each value read below comes from talents alone.
TEST_F(FormationTest, TalentTargetsReachTheRightHeroes) {
    table("partnerbase", R"({
        "21001": {"defineid": 21001, "color": 3, "faction": 1, "atrtype": 200, "tianfu": [801]},
        "21002": {"defineid": 21002, "color": 3, "faction": 2, "atrtype": 200, "tianfu": [802]},
        "21003": {"defineid": 21003, "color": 3, "faction": 2, "atrtype": 200, "tianfu": [803]}})");
    table("partnerchengzhang", R"({"2002": {"defineid": 2002, "hit": 1}})");
    table("partnertianfu", R"({
        "801": {"defineid": 801, "addtype": 100, "addvalue": {"atk": 10}},
        "802": {"defineid": 802, "addtype": 0, "addvalue": {"atk": 1000}},
        "803": {"defineid": 803, "addtype": 2, "addvalue": {"def": 5}}})");
    auto make = [](const char* uuid, std::uint32_t kind) {
        pkt::InventoryPartner h = hero(uuid, kind, 1);
        // The breakthrough level opens talents. One level is enough here because each hero lists a
        // single talent.
        h.tplevel = 1;
        return h;
    };
    load({make("a", 21001), make("b", 21002), make("c", 21003)}, {},
         {{2, {{FormationPosType::partner, "a"}}},
          {3, {{FormationPosType::partner, "b"}}},
          {4, {{FormationPosType::partner, "c"}}}});
    EXPECT_DOUBLE_EQ(heroAt(2).at("atk"), 10);
    EXPECT_DOUBLE_EQ(heroAt(3).at("atk"), 1010) << "own target-0 talent and everyone's target-100 talent";
    EXPECT_DOUBLE_EQ(heroAt(4).at("atk"), 10) << "another position's target-0 talent leaked";
    EXPECT_DOUBLE_EQ(heroAt(3).at("def"), 5);
    // The key may be missing for a hero that gains no defence, and at() would throw then, so the
    // count is checked first and a missing key is read as 0.
    EXPECT_DOUBLE_EQ(heroAt(2).count("def") ? heroAt(2).at("def") : 0, 0)
        << "faction talent reached faction 1";
}

// Two heroes each own a talent for the camp of the other: position 3 gives atk 50 to camp 2 and
// position 5 gives maxhp 7 to camp 1. Position 1 has faction 0 and belongs to neither, so it keeps
// its own 500 life and gains neither camp talent.
TEST_F(FormationTest, CampTalentsSkipTheirOwnerAndOwnerTalentsStayHome) {
    table("partnerbase", R"({
        "21001": {"defineid": 21001, "color": 4, "faction": 0, "atrtype": 200, "tianfu": [801, 802]},
        "21002": {"defineid": 21002, "color": 4, "faction": 1, "atrtype": 200, "tianfu": [803, 804]},
        "21003": {"defineid": 21003, "color": 4, "faction": 2, "atrtype": 200, "tianfu": [805]}})");
    table("partnerchengzhang", R"({"2002": {"defineid": 2002}, "2003": {"defineid": 2003}})");
    table("partnertianfu", R"({
        "801": {"defineid": 801, "addtype": 0, "addvalue": {"maxhp": 500}},
        "802": {"defineid": 802, "addtype": 100, "addvalue": {"atkpercent": 0.05}},
        "803": {"defineid": 803, "addtype": 2, "addvalue": {"atk": 50}},
        "804": {"defineid": 804, "addtype": 0, "addvalue": {"def": 10}},
        "805": {"defineid": 805, "addtype": 1, "addvalue": {"maxhp": 7}}})");
    // The breakthrough level is passed in because it has to cover the number of talents in the
    // hero's row: two for the first two heroes, one for the third.
    auto make = [](const char* uuid, std::uint32_t kind, std::uint8_t tplevel) {
        pkt::InventoryPartner h = hero(uuid, kind, 1);
        h.tplevel = tplevel;
        return h;
    };
    // Position 3: a camp-1 hero owning a camp-2 talent; position 5: a camp-2 hero owning a camp-1 talent.
    load({make("whole", 21001, 2), make("good", 21002, 2), make("evil", 21003, 1)}, {},
         {{1, {{FormationPosType::partner, "whole"}}},
          {3, {{FormationPosType::partner, "good"}}},
          {5, {{FormationPosType::partner, "evil"}}}});
    // A hero that never received an attribute may lack its key, which counts the same as 0 in the
    // comparisons below.
    const auto value = [this](int p, const char* key) {
        const AttrMap& result = heroAt(p);
        const auto found = result.find(key);
        return found == result.end() ? 0.0 : found->second;
    };
    struct Case {
        int position;
        double atk;
        double def;
        double maxhp;
    };
    // Position 5 shows the order of the steps: the flat 50 from the camp talent is added before
    // the percent is applied, so the result is 52.5.
    for (const Case& c : {Case{5, 50 * 1.05, 0, 0}, Case{3, 0, 10, 7}, Case{1, 0, 0, 500}}) {
        SCOPED_TRACE(c.position);
        EXPECT_DOUBLE_EQ(value(c.position, "atkpercent"), 0.05) << "the whole-lineup talent reaches everyone";
        EXPECT_DOUBLE_EQ(value(c.position, "atk"), c.atk);
        EXPECT_DOUBLE_EQ(value(c.position, "def"), c.def) << "an owner-only talent left its owner";
        EXPECT_DOUBLE_EQ(value(c.position, "maxhp"), c.maxhp) << "a camp talent reached its own owner";
    }
    EXPECT_TRUE(heroAt(2).empty()) << "an empty position gains nothing";
    // The single-hero view takes no other hero into account. The attack is a plain 50 because the
    // 0.05 belongs to the hero at position 1, and the camp-2 talent counts although its owner is
    // in camp 1.
    const AttrMap single =
        FormationRuntimeMgr::get().calcSinglePartner(*InventoryData::get().GetHeroDataWithUUID("good"));
    EXPECT_DOUBLE_EQ(single.at("atk"), 50) << "outside the lineup every own talent counts";
    EXPECT_DOUBLE_EQ(single.at("def"), 10);
}

// Everything a recomputation leaves behind that the next one must not see: slot values, active sets,
// talent groups and promotion talents.
struct LineupState {
    std::vector<std::map<int, AttrMap>> results;
    std::vector<std::vector<std::pair<std::int64_t, std::vector<int>>>> sets;
    std::vector<std::vector<std::int64_t>> passives;
};

// Copies everything, so a snapshot stays valid while the runtime is changed or reset. The loop
// begins at position 1 and the vectors at index 0, so position p is found at p - 1.
LineupState stateOf(const FormationRuntimeMgr& formation) {
    LineupState state;
    for (int p = 1; p <= kHiddenWeaponPosition; ++p) {
        state.results.push_back(formation.result(p));
        auto& sets = state.sets.emplace_back();
        for (const auto& [id, set] : formation.activeSets(p)) {
            // Set id and tier count are packed into one number to compare both at once: set 1 with
            // one active tier becomes 101. The worn pieces go beside it.
            sets.emplace_back(id * 100 + set.count, set.table);
        }
        state.passives.push_back(formation.passiveSkills(p));
    }
    return state;
}

// A change to a loaded lineup, with the lineup it should equal afterwards. When syncedSlot is
// empty the change is made by handing over the after lineup as a new store.
struct ChangeCase {
    const char* name;
    std::map<int, Slots> before;
    // Applied to the loaded lineup: through a slot sync (which recomputes) or a new store (recomputed after).
    std::optional<std::pair<int, int>> syncedSlot;  // position, slot
    // An empty uuid goes with taking a piece off; where no slot is synced the field is not read.
    std::string syncedUuid;
    std::map<int, Slots> after;
};

// Each case reaches the same lineup twice, once by a change and once after a reset, and compares
// the two states. Whatever the change failed to clear from the earlier lineup shows up as a
// difference.
TEST_F(FormationTest, ChangedLineupComputesAsAFreshLoadOfIt) {
    table("partnerbase", R"({
        "20001": {"defineid": 20001, "pos": "first", "color": 4, "atrtype": 100, "talentid": 1},
        "21001": {"defineid": 21001, "color": 3, "faction": 1, "atrtype": 200, "tianfu": [801, 802]},
        "21002": {"defineid": 21002, "color": 3, "faction": 1, "atrtype": 200}})");
    table("partnerchengzhang", R"({"1001": {"defineid": 1001, "atk": 100, "maxhp": 1000, "hit": 0.1},
                                   "2002": {"defineid": 2002, "atk": 50, "maxhp": 500, "hit": 0.2}})");
    // Talent 801 reaches the whole lineup, so when its owner leaves, the other heroes must lose it
    // too. The zero speed changes no amount; a leftover entry of it could be noticed by its key
    // alone, which is why whole maps are compared.
    table("partnertianfu", R"({"801": {"defineid": 801, "addtype": 100, "addvalue": {"atk": 10, "speed": 0}},
                               "802": {"defineid": 802, "addtype": 0, "addvalue": {"def": 7}}})");
    table("partnerpromotionattr", R"({"1": [{"defineid": 1, "talent": 1, "level": 1,
                                             "addvalue": [{"hurtadd": 0.1, "eqgmaddper": 0.5}]}]})");
    pkt::InventoryPartner main = hero("h1", 20001, 3);
    main.talentlist = {{1, 1}};
    pkt::InventoryPartner talented = hero("t", 21001, 1);
    talented.tplevel = 1;
    pkt::InventoryPartner plain = hero("v", 21002, 1);
    plain.tplevel = 1;
    const Slots fullSet = {{FormationPosType::partner, "h1"},
                           {FormationPosType::weapon, "a"},
                           {FormationPosType::body, "b"},
                           {FormationPosType::head, "hd"},
                           {FormationPosType::gridle, "g"}};
    // The weapon of set 1 gives way to one with the same values and no set. All four slots stay at
    // level 3, so the strengthen master remains and the set tier with its 100 attack is what
    // disappears.
    Slots brokenSet = fullSet;
    brokenSet[FormationPosType::weapon] = "w5";
    // Without a weapon both the set tier and the strengthen master go, since one of the four
    // equipment slots is now empty.
    Slots noWeapon = fullSet;
    noWeapon.erase(FormationPosType::weapon);
    const Slots talentedOnly = {{FormationPosType::partner, "t"}};
    const Slots plainOnly = {{FormationPosType::partner, "v"}};
    const std::vector<ChangeCase> cases = {
        {"a set piece swapped for one without a set",
         {{1, fullSet}},
         std::pair{1, int{FormationPosType::weapon}},
         "w5",
         {{1, brokenSet}}},
        {"a set piece taken off",
         {{1, fullSet}},
         std::pair{1, int{FormationPosType::weapon}},
         "",
         {{1, noWeapon}}},
        {"a hero without talents takes the talented hero's place",
         {{1, brokenSet}, {2, talentedOnly}},
         std::pair{2, int{FormationPosType::partner}},
         "v",
         {{1, brokenSet}, {2, plainOnly}}},
        {"the talented hero leaves",
         {{1, fullSet}, {2, talentedOnly}},
         {},
         "",
         {{1, fullSet}, {3, plainOnly}}},
        {"the main hero alone after a full lineup",
         {{1, fullSet}, {2, talentedOnly}, {3, plainOnly}},
         {},
         "",
         {{1, {{FormationPosType::partner, "h1"}}}}},
    };
    const auto storeOf = [](const std::map<int, Slots>& positions) {
        LineupStore store;
        for (const auto& [p, slots] : positions) {
            store.positions[static_cast<std::size_t>(p)] = slots;
        }
        return store;
    };
    FormationRuntimeMgr& formation = FormationRuntimeMgr::get();
    const InventoryData& inventory = InventoryData::get();
    // The inventory is filled once, with no hero placed. The reset of the runtime inside the loop
    // leaves these records alone, so the later cases can still look them up by uuid.
    load({main, talented, plain},
         {equipment("a", 10001, 3), equipment("b", 10002, 3), equipment("hd", 10003, 3),
          equipment("g", 10004, 3), equipment("w5", 10005, 3)},
         {});
    // Unlike load(), this hands over a store built from nothing, so a position that is left out is
    // really empty for the runtime.
    const auto recompute = [&formation](const LineupStore& store) {
        formation.transfromclient(store);
        formation.getruntime();
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        formation.reset();
        recompute(storeOf(c.before));
        const LineupState before = stateOf(formation);
        if (c.syncedSlot) {
            const auto [position, slot] = *c.syncedSlot;
            SlotRecord record;
            // The record type has to fit the slot: the partner slot takes a hero, the other slots
            // used here take equipment.
            if (IsPartner(slot)) {
                record = inventory.GetHeroDataWithUUID(c.syncedUuid);
            } else {
                record = inventory.GetEquipDataWithUUID(c.syncedUuid);
            }
            // No recomputation is called after this, because syncing a slot includes it.
            formation.syncitem(position, slot, record);
        } else {
            recompute(storeOf(c.after));
        }
        const LineupState changed = stateOf(formation);
        // Without the reset the second run would start from the state under test, and a leftover
        // could appear in both snapshots and go unseen.
        formation.reset();
        recompute(storeOf(c.after));
        const LineupState fresh = stateOf(formation);
        EXPECT_NE(changed.results, before.results) << "the change made no difference: the case shows nothing";
        EXPECT_EQ(changed.results, fresh.results);
        EXPECT_EQ(changed.sets, fresh.sets);
        EXPECT_EQ(changed.passives, fresh.passives);
    }
}

// The growth rows are empty, so each attribute comes from awakening, destiny level or soul spirit.
// The awakening row lists attack, life and the two defences per unit of k.
TEST_F(FormationTest, DestinyAwakeningAndSoulSpirit) {
    table("partnerbase", R"({
        "20001": {"defineid": 20001, "pos": "first", "color": 1, "atrtype": 100, "juexingid": 1},
        "21001": {"defineid": 21001, "color": 1, "faction": 1, "atrtype": 200, "juexingid": 1}})");
    table("partnerchengzhang", R"({"1001": {"defineid": 1001}, "2001": {"defineid": 2001}})");
    table("partnerjuexingshuxing", R"({"1": {"defineid": 1, "level": [[10.55, 93, 4.65, 4.65]]}})");
    table("partnerhunling", R"({"1001": {"defineid": 1001, "addvalue": {"atk": 2}, "maxvalue": {"atk": 7}},
                                "1006": {"defineid": 1006, "maxvalue": {"atk": 600}},
                                "2001": {"defineid": 2001, "addvalue": {"maxhp": 3}}})");
    pkt::InventoryPartner main = hero("m", 20001, 1);
    main.jxlevel = 1;
    main.tmlevel = 4;
    pkt::InventoryPartner white = hero("w", 21001, 1);
    white.jxlevel = 1;
    // The pairs are level and count. Spirit 1 at level 6 takes 600 from the maxvalue of row 1006,
    // and its count of 99 adds nothing. Spirit 2 at level 0 reads row 2001 and gets 40 x 3 = 120
    // life. The attack of row 1001, 2 per step and 7 at most, must not appear.
    white.jjlist = {{6, 99}, {0, 40}};
    load({main, white}, {},
         {{1, {{FormationPosType::partner, "m"}}}, {2, {{FormationPosType::partner, "w"}}}});
    // White hero: k = 8 -> 84.4 attack, 744 life, 37.2 defences; spirit 1 at level 6 gives only its max.
    EXPECT_NEAR(heroAt(2).at("atk"), 10.55 * 8 + 600, 1e-9);
    EXPECT_NEAR(heroAt(2).at("maxhp"), 744 + 40 * 3, 1e-9);
    EXPECT_NEAR(heroAt(2).at("def"), 37.2, 1e-9);
    // Main hero: k raised to 20; destiny level 4 adds 0.18 to each percent (applied to the sums).
    EXPECT_NEAR(heroAt(1).at("atkpercent"), 0.18, 1e-12);
    // Both parts meet here: 10.55 x 20 = 211 from awakening, then 211 x 1.18 = 248.98. The hero
    // has colour 1 like the white one, yet counts with 20 instead of 8.
    EXPECT_NEAR(heroAt(1).at("atk"), 10.55 * 20 * 1.18, 1e-9);
    // The main hero never gets soul-spirit values in the lineup; the single-hero view applies them.
    const AttrMap single =
        FormationRuntimeMgr::get().calcSinglePartner(*InventoryData::get().GetHeroDataWithUUID("w"));
    EXPECT_NEAR(single.at("atk"), 10.55 * 8 + 600, 1e-9);
    // The single-hero view returns attributes without a power entry, so callers must not read zdl
    // from it with at().
    EXPECT_EQ(single.count("zdl"), 0u);
}

// The factor is taken from the function itself and not written as a number, so the awakening value
// and the aptitude cannot drift apart for a colour of 8.
TEST_F(FormationTest, AwakeningMultipliesByTheAptitudeTheWindowsShow) {
    table("partnerbase", R"({
        "21001": {"defineid": 21001, "color": 8, "faction": 1, "atrtype": 200, "juexingid": 1}})");
    table("partnerchengzhang", R"({"2001": {"defineid": 2001}})");
    table("partnerjuexingshuxing", R"({"1": {"defineid": 1, "level": [[10.55, 93, 4.65, 4.65]]}})");
    pkt::InventoryPartner multicolour = hero("q", 21001, 1);
    multicolour.jxlevel = 1;
    load({multicolour}, {}, {{2, {{FormationPosType::partner, "q"}}}});
    const double aptitude = static_cast<double>(heropower::heroAptitude(8, false));
    // An aptitude of 0 would make both products below 0 and let a hero without any gain pass.
    ASSERT_GT(aptitude, 0);
    EXPECT_NEAR(heroAt(2).at("atk"), 10.55 * aptitude, 1e-9) << "a multicolour hero gained nothing";
    EXPECT_NEAR(heroAt(2).at("maxhp"), 93 * aptitude, 1e-9);
}

// The basevalue list begins with attack, life and the two defences and ends with the share lent to
// the hero in the same use position. With a share of 0.05 the hero gains 1200 x 0.05 = 60, 6000 x
// 0.05 = 300 and 360 x 0.05 = 18.
TEST_F(FormationTest, HiddenWeaponBlessesItsHeroAndFightsAsTheUnit) {
    table("anqimentbase", R"({"70001": {"defineid": 70001, "uppath": 1000, "unit": 1,
        "basevalue": [1200, 6000, 360, 360, 0, 0.05], "skilllist": [8001, 8011, 8012], "castparam1": [1, 1.2]}})");
    table("anqi_upstage", R"({"1001": {"defineid": 1001, "upvalue_total": [0, 0, 0, 0, 0.08]}})");
    table("anqi_lvup", R"({"1001": {"defineid": 1001, "upvalue_total": [4770, 23850, 1431, 1431, 0.25]}})");
    load({hero("h1", 20001, 1)}, {}, {{1, {{FormationPosType::partner, "h1"}}}});
    pkt::SC_AQList list;
    // The last two numbers are level and stage. Both pick a row by uppath plus the number, so
    // level 1 and stage 1 read row 1001 in their own tables: q2 is raised in stage and q3 in
    // level.
    list.items = {{"q1", 70001, 0, 0}, {"q2", 70001, 0, 1}, {"q3", 70001, 1, 0}};
    // The place in the list is the use position. The first six lend values to the battle heroes,
    // and the seventh holds the weapon that fights as a unit of its own.
    list.uselist = {"q1", "q2", "", "", "", "", "q3"};
    FormationRuntimeMgr::get().syncAQ(list);
    // The new list takes effect on the values with this recomputation; the lineup was first
    // computed without any hidden weapon.
    FormationRuntimeMgr::get().getruntime();
    const AttrMap& lent = FormationRuntimeMgr::get().aqAdd(1);
    EXPECT_DOUBLE_EQ(lent.at("atk"), 60);
    EXPECT_DOUBLE_EQ(lent.at("maxhp"), 300);
    EXPECT_DOUBLE_EQ(lent.at("def"), 18);
    // Use position 2 holds the weapon at stage 1: ratio 0.05 + 0.08, but position 2 has no hero.
    EXPECT_TRUE(heroAt(2).empty());
    const AttrMap& unit = heroAt(7);
    EXPECT_DOUBLE_EQ(unit.at("atk"), 1200 + 4770);
    EXPECT_DOUBLE_EQ(unit.at("damadd"), 0.25);
    // The unit has its own power rule: attack x 20, raised by damadd. That makes 5970 x 20 x 1.25
    // = 149250, and its life and defences do not count.
    EXPECT_DOUBLE_EQ(unit.at("zdl"), (1200 + 4770) * 20 * 1.25);
    // The third skill of the row is not open for this weapon, and its place is filled with 0 so
    // that the list keeps three entries.
    EXPECT_EQ(FormationRuntimeMgr::get().skills(7), (std::vector<std::int64_t>{8001, 8011, 0}));
    // The unit's power joins the hero's before the single floor, so no fraction is lost between
    // the two.
    EXPECT_EQ(FormationRuntimeMgr::get().getZDL(),
              static_cast<std::int64_t>(std::floor(heroAt(1).at("zdl") + (1200 + 4770) * 20 * 1.25)));
}

TEST_F(FormationTest, AnotherAccountNeverCountsThePreviousHiddenWeapons) {
    table("anqimentbase",
          R"({"70001": {"defineid": 70001, "uppath": 1000, "basevalue": [1200, 0, 0, 0, 0, 0]}})");
    load({hero("h1", 20001, 1)}, {}, {{1, {{FormationPosType::partner, "h1"}}}});
    pkt::SC_AQList list;
    list.items = {{"q1", 70001, 0, 0}};
    list.uselist = {"", "", "", "", "", "", "q1"};
    FormationRuntimeMgr::get().syncAQ(list);
    FormationRuntimeMgr::get().getruntime();
    // The weapon alone is worth 1200 x 20 = 24000. This makes sure that there is something to leak
    // before the account changes.
    ASSERT_GT(FormationRuntimeMgr::get().getZDL(), 20000);

    // The account changes; the next account's lineup arrives before any hidden-weapon list.
    FormationRuntimeMgr::get().reset();
    InventoryData::get().initData();
    store_ = LineupStore();
    load({hero("x1", 20001, 3)}, {}, {{1, {{FormationPosType::partner, "x1"}}}});
    EXPECT_EQ(FormationRuntimeMgr::get().getZDL(), 252);
    // The unit position keeps a power entry of 0 when it has no weapon, unlike an empty hero
    // position, whose result is empty.
    EXPECT_DOUBLE_EQ(heroAt(7).at("zdl"), 0);
}

// Nine slots form three groups of three, and a set counts within one group. Each quality row also
// carries hurtsub 0.5, so the total shows how many rows were applied: 0.5 means one, 1.5 would
// mean three.
TEST_F(FormationTest, SoulToolSetsCountPerGroupAndTheSummaryShowsTheSame) {
    table("hunqimentbase", R"({"90001": {"defineid": 90001, "unit": 3, "basevalue": {"atk": 1}}})");
    table("hunqi_taozhuang",
          R"([{"defineid": 1001, "quality": 1, "property": {"crichance": 0.2, "hurtsub": 0.5}},
                                 {"defineid": 1002, "quality": 2, "property": {"anticrichance": 0.2, "hurtsub": 0.5}},
                                 {"defineid": 1003, "quality": 3, "property": {"atkpercent": 0.3, "hurtsub": 0.5}}])");
    auto tool = [](const char* uuid) {
        pkt::InventorySoulTool t;
        t.uuid = uuid;
        t.defineid = 90001;
        return t;
    };
    InventoryData::get().onRecvSoultoolList("updateall", {tool("t1"), tool("t2"), tool("t3")});
    const auto place = [&](std::vector<int> slots) {
        store_ = LineupStore();
        store_.positions[1] = {{FormationPosType::partner, "h1"}};
        const char* uuids[] = {"t1", "t2", "t3"};
        for (std::size_t i = 0; i < slots.size(); ++i) {
            store_.positions[1][slots[i]] = uuids[i];
        }
        load({hero("h1", 20001, 1)}, {}, {{1, store_.positions[1]}});
    };
    const int s = FormationPosType::soultool1;
    // Three neighbouring slots fill the first group. The atkpercent of 0.3 shows that the row of
    // quality 3 is the one in force.
    place({s, s + 1, s + 2});
    EXPECT_DOUBLE_EQ(heroAt(1).at("hurtsub"), 0.5);
    EXPECT_DOUBLE_EQ(heroAt(1).at("atkpercent"), 0.3);
    EXPECT_DOUBLE_EQ(FormationRuntimeMgr::get().calcSoulToolTzAtti({}, 1).at("hurtsub"), 0.5);
    // Steps of three put one piece into each group, so the same three pieces no longer make a set.
    place({s, s + 3, s + 6});
    EXPECT_DOUBLE_EQ(heroAt(1).at("hurtsub"), 0) << "pieces spread over three groups made a set";
    const AttrMap summary = FormationRuntimeMgr::get().calcSoulToolTzAtti({}, 1);
    // The two views differ in form: the hero result holds hurtsub as 0, while the summary leaves
    // the key out.
    EXPECT_EQ(summary.count("hurtsub"), 0u) << "the window showed a set bonus the calculation does not apply";
}

// The collection adds its 300 attack once both weapons of family 1 are recorded. Weapon 70003 has
// unit 0 and is never recorded here, so it must not count as a missing member.
TEST_F(FormationTest, HiddenWeaponCollectionAppliesOnlyWhenTheFamilyIsRecorded) {
    table("anqimentbase",
          R"({"70001": {"defineid": 70001, "unit": 1}, "70002": {"defineid": 70002, "unit": 1},
                              "70003": {"defineid": 70003, "unit": 0}})");
    table("anqi_taozhuang", R"([{"defineid": 1, "AddType": 3, "AddValue": {"atk": 300}}])");
    std::set<std::int64_t> recorded = {70001};
    // The hook refers to the local set, so inserting an id below is enough for the next
    // recomputation to see it, without loading the lineup again.
    BagServices::get().handBookHasHiddenWeapon = [&](std::int64_t id) { return recorded.count(id) != 0; };
    load({hero("h1", 20001, 1)}, {}, {{1, {{FormationPosType::partner, "h1"}}}});
    EXPECT_DOUBLE_EQ(heroAt(1).at("atk"), 100);
    recorded.insert(70002);
    FormationRuntimeMgr::get().getruntime();
    EXPECT_DOUBLE_EQ(heroAt(1).at("atk"), 400) << "a family of family-0 weapons must not block the set";
    FormationRuntimeMgr::get().getruntime(DressBattleAddType::pvp);
    EXPECT_DOUBLE_EQ(heroAt(1).at("atk"), 400) << "the general set applies in every mode";
    EXPECT_EQ(FormationRuntimeMgr::get().activeHiddenWeaponSets(), std::vector<std::int64_t>{1})
        << "what the window shows as active must be what the calculation adds";
}

// The main hero gets the title's attributes in full. The other heroes get the share given by the
// badge, 100 x 0.2 = 20, and nothing as long as no badge is equipped. Empty growth rows keep other
// attack out of the sums.
TEST_F(FormationTest, TitleAndBadgeShares) {
    table("partnerbase", R"({"20001": {"defineid": 20001, "pos": "first", "atrtype": 100},
                             "21001": {"defineid": 21001, "color": 3, "faction": 1, "atrtype": 100}})");
    table("partnerchengzhang", R"({"1001": {"defineid": 1001}})");
    BagServices::get().wornTitleAttr = [] { return std::optional<AttrMap>(AttrMap{{"atk", 100}}); };
    std::optional<double> badge;
    BagServices::get().equippedBadgeFactor = [&] { return badge; };
    load({hero("m", 20001, 1), hero("o", 21001, 1)}, {},
         {{1, {{FormationPosType::partner, "m"}}}, {2, {{FormationPosType::partner, "o"}}}});
    EXPECT_DOUBLE_EQ(heroAt(1).at("atk"), 100);
    EXPECT_DOUBLE_EQ(heroAt(2).at("atk"), 0);
    badge = 0.2;
    FormationRuntimeMgr::get().getruntime();
    EXPECT_DOUBLE_EQ(heroAt(2).at("atk"), 20);
}

// The second number of ActType is the level the heroes must reach. All six are at level 2, so the
// rows asking for 1 and 2 hold and the one asking for 9 fails. The highest level that holds counts
// alone: 20 is added, not 10 + 20.
TEST_F(FormationTest, GodBlessingFallsBackToTheHighestHoldingLevel) {
    table("godspeed", R"({"1": [
        {"GodID": 1, "GodLevel": 1, "ActType": [1, 1, 0], "GodAttr": {"atk": 10}},
        {"GodID": 1, "GodLevel": 2, "ActType": [1, 2, 0], "GodAttr": {"atk": 20}},
        {"GodID": 1, "GodLevel": 3, "ActType": [1, 9, 0], "GodAttr": {"atk": 30}}]})");
    std::vector<pkt::InventoryPartner> heroes;
    std::map<int, Slots> positions;
    for (int p = 1; p <= 6; ++p) {
        heroes.push_back(hero("h" + std::to_string(p), 20001, 2));
        positions[p] = {{FormationPosType::partner, "h" + std::to_string(p)}};
    }
    // The pair is god and level: level 3 is what the player owns, and it is the upper end of the
    // search for a level that holds.
    store_.godspeed->push_back({1, 3});
    load(heroes, {}, positions);
    EXPECT_DOUBLE_EQ(heroAt(4).at("atk"), 110 + 20) << "level 3 fails, level 2 holds";
    // This call judges the given level by itself and does not fall back, so the answer for level 3
    // is empty even though level 2 is in force.
    EXPECT_FALSE(FormationRuntimeMgr::get().calcGodActLevel(1, 3).has_value());
    // One empty battle position makes every condition false.
    FormationRuntimeMgr::get().syncitem(6, FormationPosType::partner, std::monostate{});
    EXPECT_DOUBLE_EQ(heroAt(4).at("atk"), 110);
}

// A piece synced into a battle position recomputes that hero alone unless the god blessings change: the
// results must be those of the whole lineup computed afresh either way.
TEST_F(FormationTest, OnePieceChangeEqualsTheWholeLineupComputedAgain) {
    // Every battle hero's four pieces at strengthen level 5 or more hold the blessing.
    table("godspeed",
          R"({"1": [{"GodID": 1, "GodLevel": 1, "ActType": [5, 5, 0], "GodAttr": {"atk": 1000}}]})");
    std::vector<pkt::InventoryPartner> heroes;
    std::vector<pkt::InventoryEquipment> pieces;
    std::map<int, Slots> positions;
    for (int p = 1; p <= 6; ++p) {
        const std::string tag = std::to_string(p);
        heroes.push_back(hero("h" + tag, 20001, 2));
        positions[p][FormationPosType::partner] = "h" + tag;
        // The four slot numbers follow each other in the same order as the ids 10001 to 10004, so
        // each slot gets the piece that belongs there. Level 6 leaves room above the 5 the
        // blessing asks for.
        for (int slot = FormationPosType::weapon; slot <= FormationPosType::gridle; ++slot) {
            const std::string uuid = "e" + tag + "_" + std::to_string(slot);
            pieces.push_back(
                equipment(uuid, static_cast<std::uint32_t>(10001 + slot - FormationPosType::weapon), 6));
            positions[p][slot] = uuid;
        }
    }
    // At level 8 the lowest level of the hero stays 6, so blessing and master hold. The piece has
    // no set, though, so the hero loses the two-piece tier while the weapon gains strength.
    pieces.push_back(equipment("strong", 10005, 8));
    // Level 1 is below the 5 of the blessing and also below the 3 of the strengthen master, so the
    // hero changes in more than the blessing.
    pieces.push_back(equipment("weak", 10005, 1));
    store_.godspeed->push_back({1, 1});
    struct Case {
        const char* name;
        int position;
        const char* uuid;  // "" takes the piece off
        bool othersChange;
    };
    const Case cases[] = {
        {"a stronger weapon keeps the blessing: one hero changes", 3, "strong", false},
        {"a weak weapon breaks the blessing of every hero", 2, "weak", true},
        {"a weapon taken off breaks it too", 5, "", true},
    };
    FormationRuntimeMgr& formation = FormationRuntimeMgr::get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        formation.reset();
        store_ = LineupStore();
        store_.godspeed->push_back({1, 1});
        load(heroes, pieces, positions);
        // The blessing has to be in force at the start, or the cases that break it would have
        // nothing to break.
        ASSERT_TRUE(formation.calcGodActLevel(1, 1).has_value());
        const LineupState before = stateOf(formation);
        SlotRecord record;
        if (*c.uuid != '\0') {
            record = InventoryData::get().GetEquipDataWithUUID(c.uuid);
        }
        formation.syncitem(c.position, FormationPosType::weapon, record);
        const LineupState changed = stateOf(formation);
        // Read before the reset below, which starts the runtime over for the comparison run.
        const std::int64_t powerChanged = formation.getZDL();

        std::map<int, Slots> after = positions;
        if (*c.uuid != '\0') {
            after[c.position][FormationPosType::weapon] = c.uuid;
        } else {
            after[c.position].erase(FormationPosType::weapon);
        }
        formation.reset();
        store_ = LineupStore();
        store_.godspeed->push_back({1, 1});
        load(heroes, pieces, after);
        const LineupState fresh = stateOf(formation);
        EXPECT_EQ(changed.results, fresh.results);
        EXPECT_EQ(changed.sets, fresh.sets);
        EXPECT_EQ(changed.passives, fresh.passives);
        EXPECT_EQ(powerChanged, formation.getZDL());
        const auto at = [](const LineupState& state, int p) {
            return state.results[static_cast<std::size_t>(p - 1)];
        };
        EXPECT_NE(at(changed, c.position), at(before, c.position));
        // Any hero besides the changed one will do, since the blessing reaches all six. Its result
        // may differ exactly when the blessing was lost.
        const int other = c.position == 1 ? 2 : 1;
        EXPECT_EQ(at(changed, other) != at(before, other), c.othersChange);
    }
}

// The lowest reinforcement level decides, and it is 60. That meets the row for 60 and just misses
// the one for 61, so the attack is 2. The average of the six levels is 79 and would wrongly give
// 4.
TEST_F(FormationTest, ReinforcementAuraNeedsLevelAndColourAndTakesTheLowestLevel) {
    table("partnerbase", R"({"20001": {"defineid": 20001, "pos": "first", "atrtype": 100},
                             "21001": {"defineid": 21001, "color": 3, "faction": 1, "atrtype": 100},
                             "21002": {"defineid": 21002, "color": 2, "faction": 1, "atrtype": 100}})");
    table("partnerchengzhang", R"({"1001": {"defineid": 1001}})");
    table("partneryuanjun", R"([{"needlevel": 50, "addvalue": [1, 0, 0, 0, 0, 0]},
                                {"needlevel": 60, "addvalue": [2, 0, 0, 0, 0, 0]},
                                {"needlevel": 61, "addvalue": [4, 0, 0, 0, 0, 0]}])");
    const std::vector<std::uint8_t> levels = {80, 90, 60, 75, 99, 70};
    std::vector<pkt::InventoryPartner> heroes = {hero("m", 20001, 75)};
    std::map<int, Slots> positions = {{1, {{FormationPosType::partner, "m"}}}};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::string uuid = "r" + std::to_string(i);
        heroes.push_back(hero(uuid, 21001, levels[i]));
        // Reinforcements stand in positions 7 to 12, behind the six battle positions.
        positions[static_cast<int>(7 + i)] = {{FormationPosType::partner, uuid}};
    }
    load(heroes, {}, positions);
    EXPECT_DOUBLE_EQ(heroAt(1).at("atk"), 2);
    heroes[0].level = 74;
    InventoryData::get().onRecvPartnerList("updateone", {heroes[0]});
    // The runtime is told which hero changed and is then recomputed. At 74 the main hero is one
    // level short of the 75 that opened the aura before, although the reinforcements are
    // unchanged.
    FormationRuntimeMgr::get().updatePylist("m");
    FormationRuntimeMgr::get().getruntime();
    EXPECT_DOUBLE_EQ(heroAt(1).at("atk"), 0) << "below the opening level there is no aura";
}

// The third skill place depends on the strengthen level of the outfit. From 160 it holds 14003 and
// at 240 it holds 14004 in its place. At 159 it shows 10003, which is not one of the outfit's
// skills.
TEST_F(FormationTest, OutfitSkillsFollowStrengthenThresholds) {
    table("dress", R"({"1": {"defineid": 1, "color": 5, "skill": [14001, 14002, 14003, 14004]}})");
    auto dress = std::make_shared<DressState>();
    dress->useone = 1;
    dress->hadlist[1] = {1, 1, 0, 0};
    store_.dress = dress;
    BagServices::Hooks& services = BagServices::get();
    std::int64_t strengthen = 159;
    // The hook reads the local variable at each call, so changing strengthen in the loop changes
    // what the runtime is told next.
    services.dressLevels = [&](std::int64_t) {
        return std::optional<BagServices::DressLevels>({strengthen, {}});
    };
    load({hero("h1", 20001, 1)}, {}, {{1, {{FormationPosType::partner, "h1"}}}});
    struct SkillCase {
        std::int64_t level;
        std::vector<std::int64_t> skills;
    };
    for (const SkillCase& c : std::vector<SkillCase>{
             {159, {14001, 14002, 10003}}, {160, {14001, 14002, 14003}}, {240, {14001, 14002, 14004}}}) {
        SCOPED_TRACE(c.level);
        strengthen = c.level;
        // The runtime has to fetch the new strengthen level before the recomputation; the order of
        // these two calls matters.
        FormationRuntimeMgr::get().updateDressStreng();
        FormationRuntimeMgr::get().getruntime();
        EXPECT_EQ(FormationRuntimeMgr::get().skills(1), c.skills);
    }
}

// The hero wears nothing, and an empty slot counts as level 0. A threshold of 0 is therefore met
// and adds atk 5, while the thresholds of 1 in the empty-slot test are not. The remaining four
// categories have no rows at all.
TEST_F(FormationTest, CategoryWithoutRowsIsLoggedAndSkipped) {
    table("qianghuadashi",
          R"([{"pos": "equipQH", "level": 1, "needlevel": 0, "qianghuadashivalue": {"atk": 5}}])");
    load({hero("h1", 20001, 1)}, {}, {{1, {{FormationPosType::partner, "h1"}}}});
    EXPECT_TRUE(log_.containsError("equipJL"));
    EXPECT_DOUBLE_EQ(heroAt(1).at("atk"), 105) << "the recomputation stopped at the missing category";
}

// Fate 1 of the hero at position 2 needs 21002 and 21003 together, and 21002 already stands at
// position 3. Fate 2 needs item 10005 worn by the hero itself. The function tells how many fates a
// candidate would newly complete.
TEST_F(FormationTest, CandidateFates) {
    table("partnerbase", R"({
        "21001": {"defineid": 21001, "color": 3, "faction": 1, "atrtype": 100, "yuanfen": [1, 2]},
        "21002": {"defineid": 21002, "color": 3, "faction": 1, "atrtype": 100},
        "21003": {"defineid": 21003, "color": 3, "faction": 1, "atrtype": 100}})");
    table("partnerchengzhang", R"({"1001": {"defineid": 1001}})");
    table("partneryuanfen", R"({
        "1": {"defineid": 1, "combination": "partner", "yuanfen": [21002, 21003], "yuanfenvalue": {"atk": 9}},
        "2": {"defineid": 2, "combination": "equip", "yuanfen": [10005], "yuanfenvalue": {"def": 4}}})");
    load({hero("a", 21001, 1), hero("b", 21002, 1)}, {equipment("w", 10005, 1)},
         {{2, {{FormationPosType::partner, "a"}}}, {3, {{FormationPosType::partner, "b"}}}});
    auto& formation = FormationRuntimeMgr::get();
    EXPECT_EQ(formation.isHadActiveYuanfen(4, FormationPosType::partner, 21003), 1);
    // Here the candidate would take the place of the hero that owns the fate, so nothing is
    // completed.
    EXPECT_EQ(formation.isHadActiveYuanfen(2, FormationPosType::partner, 21003), 0);
    EXPECT_EQ(formation.isHadActiveYuanfen(2, FormationPosType::weapon, 10005), 1);
    formation.syncitem(2, FormationPosType::weapon, InventoryData::get().GetEquipDataWithUUID("w"));
    EXPECT_EQ(formation.isHadActiveYuanfen(2, FormationPosType::weapon, 10005), 0) << "same item in the slot";
    // Fate 1 is still open, because 21003 was asked about as a candidate and never placed. The
    // defence of 4 below comes from fate 2; the weapon itself gives attack.
    EXPECT_EQ(formation.getPartnerHadYuanFen(2), std::vector<std::int64_t>{2});
    EXPECT_DOUBLE_EQ(heroAt(2).at("def"), 4);
}

}  // namespace
}  // namespace bagtest
