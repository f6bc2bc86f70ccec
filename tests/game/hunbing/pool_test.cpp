// The soul weapons' shared rules over the sample tables: free materials and the automatic filling, which
// spare soul weapons may be fed, display stages, the development tests, and the requests.

#include "support/DataFolder.h"
#include "support/TestClient.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/public/InventoryPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/SoulWeaponPacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/hunbing/HunBingDataPool.h"
#include "app/ui/hunbing/HunBingEvents.h"
#include "app/ui/hunbing/HunBingMsg.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

namespace P = HunBingDataPool;
using P::Material;

constexpr std::uint32_t kPoJun = 14001;
constexpr std::int64_t kFragment = 53003;

// The defaults describe an untouched weapon: strengthening level 1, no advance, no stars. The
// tests on spare weapons rely on this, because a change in any one of the three makes a weapon
// unfit as material.
pkt::InventorySoulWp soulWeapon(std::string uuid, std::uint32_t type = kPoJun, std::uint16_t qh = 1,
                                std::uint16_t jj = 0, std::uint16_t stars = 0) {
    pkt::InventorySoulWp weapon{};
    weapon.defineid = type;
    weapon.uuid = std::move(uuid);
    weapon.qhlevel = qh;
    weapon.jjlevel = jj;
    weapon.upstarlevel = stars;
    return weapon;
}

class HunBingPoolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client_ = std::make_unique<TestClient>();
        // The folder lies inside the client's temporary directory, so the client has to be created
        // first.
        data_ = std::make_unique<DataFolder>(client_->tempDir() / "hunbing-data");
        client_->connectGameServer();
        client_->enterMainScene();
    }
    void hold(const std::map<std::int64_t, std::uint32_t>& stacks) {
        std::vector<pkt::InventoryItem> items;
        for (const auto& [id, count] : stacks) {
            items.push_back({static_cast<std::uint32_t>(id), count, 0});
        }
        // "updateall" replaces the whole stock, so a second hold drops whatever the first one put
        // in. Several tests use this to take materials away.
        InventoryData::get().onRecvDataList("updateall", items);
    }
    void own(const std::vector<pkt::InventorySoulWp>& weapons) {
        InventoryData::get().onRecvSoulwpList("updateall", weapons);
    }

    std::unique_ptr<TestClient> client_;
    // Members are destroyed in reverse order, so the data folder goes before the client whose
    // directory contains it.
    std::unique_ptr<DataFolder> data_;
};

TEST_F(HunBingPoolTest, AutoFillTakesStonesCheapestFirstThenFragmentsThenSpareSoulWeapons) {
    hold({{40682, 3}, {kFragment, 2}});
    own({soulWeapon("target"), soulWeapon("spare")});
    // The first part lists the stacks still free to use, the second the spare weapons that may be
    // fed. The target is passed in so that it is not offered as its own material.
    const auto [free, candidates] = P::getCanStrongthItems(kPoJun, {}, "target");
    ASSERT_EQ(free.size(), 2u);
    EXPECT_EQ(free[0].itemid, 40682);
    EXPECT_EQ(free[0].count, 3);
    EXPECT_EQ(free[1].itemid, kFragment);
    EXPECT_EQ(free[1].type, RewardType::soulwpsp);
    ASSERT_EQ(candidates.size(), 1u);

    P::ChosenList chosen;
    P::autoAdd(kPoJun, chosen, "target");
    // A stack takes one slot for each piece: three stones and two fragments fill all five slots,
    // which leaves none for the spare weapon.
    const P::ChosenList expected{
        Material{"40682", RewardType::commodity}, Material{"40682", RewardType::commodity},
        Material{"40682", RewardType::commodity}, Material{"53003", RewardType::soulwpsp},
        Material{"53003", RewardType::soulwpsp}};
    EXPECT_EQ(chosen, expected) << "the spare soul weapon gets no slot";
    const P::ChosenList full = chosen;
    P::autoAdd(kPoJun, chosen, "target");
    EXPECT_EQ(chosen, full) << "a full list is left alone";

    // The stock is now a single stone and no fragments, so after the stone the filling goes
    // straight on to the spare weapon.
    hold({{40682, 1}});
    // An empty optional is a free slot. Filling puts the stone in slot 0, passes over "x" in slot
    // 1 and puts "spare" in slot 2, so an entry the player chose keeps its index.
    P::ChosenList sparse{std::nullopt, Material{"x", RewardType::soulwp}};
    P::autoAdd(kPoJun, sparse, "target");
    EXPECT_EQ(sparse[0], (Material{"40682", RewardType::commodity}));
    EXPECT_EQ(sparse[1], (Material{"x", RewardType::soulwp})) << "chosen entries stay where they are";
    EXPECT_EQ(sparse[2], (Material{"spare", RewardType::soulwp}));
    EXPECT_EQ(P::getHunBingTotalExp(kPoJun, "target"), 10);
}

TEST_F(HunBingPoolTest, ChosenStonesAreNotFreeAndOnlyUntouchedSparesAreCandidates) {
    hold({{40682, 5}, {40686, 4}});
    const P::ChosenList chosen{Material{"40682", RewardType::commodity},
                               Material{"40682", RewardType::commodity}};
    const auto free = P::getCanStrongthItems(kPoJun, chosen, "target").first;
    ASSERT_EQ(free.size(), 2u);
    // Five stones are held and two already sit in slots, so 5 - 2 = 3 are free. The other stack is
    // untouched at 4.
    EXPECT_EQ(free[0].count, 3);
    EXPECT_EQ(free[1].itemid, 40686);
    EXPECT_EQ(free[1].count, 4);

    // Apart from the target, each weapon turned down differs from "fresh" in a single respect:
    // strengthening level 2, advance 1, one star, another type, or already being chosen. Dropping
    // any one of these conditions would let an extra candidate through.
    own({soulWeapon("target"), soulWeapon("fresh"), soulWeapon("strengthened", kPoJun, 2),
         soulWeapon("advanced", kPoJun, 1, 1), soulWeapon("starred", kPoJun, 1, 0, 1),
         soulWeapon("other-type", 14002), soulWeapon("chosen")});
    const P::ChosenList withWeapon{Material{"chosen", RewardType::soulwp}};
    const auto candidates = P::getCanStrongthItems(kPoJun, withWeapon, "target").second;
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates[0].itemid, "fresh");
}

TEST_F(HunBingPoolTest, DisplayStagesCountTheOpenKeysReached) {
    struct Case {
        std::int64_t advance;
        std::int64_t stage;
        std::int64_t plus;
        std::int64_t colour;
    };
    // The stage rises at each open key reached, and the rows fit plus = advance - 6 x stage: 14
    // gives 14 - 12 = 2 at stage 2, and 30 gives 30 - 24 = 6 at stage 4. The colour is the stage
    // plus 2.
    const Case cases[] = {{0, 0, 0, 2}, {3, 0, 3, 2}, {6, 1, 0, 3}, {14, 2, 2, 4}, {30, 4, 6, 6}};
    for (const Case& c : cases) {
        EXPECT_EQ(P::getCurShowIndexByJJLevel(kPoJun, c.advance), (std::pair{c.stage, c.plus})) << c.advance;
        EXPECT_EQ(P::getHunbingShowColorByLevel(kPoJun, c.advance), c.colour) << c.advance;
    }
    EXPECT_EQ(P::getHunbingShowSpineByLevel(kPoJun, 0), "idle1");
    // Advance 6 is already stage 1 but keeps the first animation; "idle2" is in use at 12. The
    // animation therefore does not follow the stage one for one.
    EXPECT_EQ(P::getHunbingShowSpineByLevel(kPoJun, 6), "idle1");
    EXPECT_EQ(P::getHunbingShowSpineByLevel(kPoJun, 12), "idle2");

    // This table has its first key at 5 instead of 6. Taking off six for the one stage reached
    // would give 5 - 6 = -1, and the expected answer is 0. The replaced table stays in force for
    // the checks below.
    data_->table("soulwp_jinjie", R"({"14001": {"defineid": 14001, "isopenlist": {"5": 1, "10": 1}}})");
    EXPECT_EQ(P::getCurShowIndexByJJLevel(kPoJun, 5), (std::pair<std::int64_t, std::int64_t>{1, 0}))
        << "a plus-number is never negative";
    // Advance 10 reaches both keys of the replaced table, 5 and 10, so the stage is 2 and the
    // colour 4. An unknown uuid gives 0, which none of the stages above has as its colour.
    own({soulWeapon("w", kPoJun, 1, 10)});
    EXPECT_EQ(P::getHunbingShowColor("w"), 4);
    EXPECT_EQ(P::getHunbingShowColor("nobody"), 0);
}

TEST_F(HunBingPoolTest, DevelopmentTests) {
    own({soulWeapon("w"), soulWeapon("top", kPoJun, 1, 0, 5)});
    hold({{40679, 100}});
    EXPECT_FALSE(P::checkHunBingCanXilian("w")) << "100 wash stones are not enough";
    hold({{40679, 101}});
    EXPECT_TRUE(P::checkHunBingCanXilian("w"));

    // The weapon at five stars is refused with the very materials that suffice for "w", so the
    // star limit is what stops it. With 9 fragments in place of 10, "w" fails too.
    hold({{40680, 5}, {kFragment, 10}});
    EXPECT_TRUE(P::checkHunBingCanUpstar("w"));
    EXPECT_FALSE(P::checkHunBingCanUpstar("top")) << "five stars at most";
    hold({{40680, 5}, {kFragment, 9}});
    EXPECT_FALSE(P::checkHunBingCanUpstar("w"));

    // This stock replaces the fragments from before, and item 40683 does not serve for
    // strengthening, so both tests fail.
    hold({{40683, 2}});
    EXPECT_FALSE(P::checkHunBingCanJingjie("w")) << "the soul coins are short";
    EXPECT_FALSE(P::checkHunBingCanQiangHua("w"));
    // A single strengthening stone is enough, and one passing development test already turns on
    // the red mark.
    hold({{40682, 1}});
    EXPECT_TRUE(P::checkHunBingCanQiangHua("w"));
    EXPECT_TRUE(P::checkHunBingRed("w"));
}

TEST_F(HunBingPoolTest, RequestsCarryTheChosenSlotsAndTheStopWashReachesItsListeners) {
    // The empty middle slot must not reach the server: three slots become two list entries, and
    // "spare" moves from slot 2 to index 1.
    HunBingMsg::send_CS_SoulWpQianghua(
        "w", {Material{"40682", RewardType::commodity}, std::nullopt, Material{"spare", RewardType::soulwp}});
    const auto sent = client_->lastSent<pkt::CS_SoulWpQianghua>(PktType::CS_SoulWpQianghua);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->qhtimes, 1);
    ASSERT_EQ(sent->useitemlist.size(), 2u);
    EXPECT_EQ(sent->useitemlist[1].itemid, "spare");
    EXPECT_EQ(sent->useitemlist[1].type, static_cast<std::uint32_t>(RewardType::soulwp));

    // The fast request sends stacks with a count instead of one entry per slot. The numeric id
    // travels as text, so 40686 arrives as "40686".
    HunBingMsg::send_CS_SoulWpFastQianghua("w", {{40686, RewardType::commodity, 7}});
    const auto fast = client_->lastSent<pkt::CS_SoulWpFastQianghua>(PktType::CS_SoulWpFastQianghua);
    ASSERT_TRUE(fast.has_value());
    EXPECT_EQ(fast->useitemlist.at(0).itemid, "40686");
    EXPECT_EQ(fast->useitemlist.at(0).num, 7u);

    std::vector<std::string> stopped;
    // The listener writes to a local vector through a reference, so it has to be removed before
    // the test returns. Passing this as the owner is what lets the removal below find it.
    EventManager::registEvent(
        EventHandler([&](const evt::STOP_ONEKEY_XILIAN& stop) { stopped.push_back(stop.uuid); }), this);
    // No step follows, so the event has to reach the listener while the push is being handled,
    // before the listener is removed.
    client_->push(PktType::SC_SoulWpStopWash, pkt::SC_SoulWpStopWash{"w"});
    EventManager::removeObjectAllFunc(EVT::STOP_ONEKEY_XILIAN, this);
    EXPECT_EQ(stopped, std::vector<std::string>{"w"});
}

}  // namespace
