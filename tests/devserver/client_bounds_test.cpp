// Counts and positions a client sends are bounded where they enter, before any loop or price: a count past
// the day's allowance, one that would wrap, a position in a map the role never entered, and fights that
// cost what the client shows are refused or charged, over the wire, and the server answers on.

#include "devserver/DevServer.h"
#include "devserver/WireClient.h"

#include "app/public/BountyArenaPacket.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/InventoryPacket.h"
#include "app/public/LoginPlayerPacket.h"
#include "app/public/MysteryMinePacket.h"
#include "app/public/MysteryWellPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/PlayerPacket.h"
#include "app/public/TeamDupPacket.h"
#include "app/public/TreasurePacket.h"
#include "app/public/enum/RewardEnums.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace client_bounds {
namespace {

// Added to a count of 1 in 32 bits this gives 0, which would slip under any daily limit checked on
// the sum alone.
constexpr std::uint32_t kMost = std::numeric_limits<std::uint32_t>::max();
// One of these restores 10 energy, as the one-key snatch test reckons below.
constexpr std::uint32_t kEnergyItem = 40002;
constexpr std::uint32_t kSnatched = 45001;

// The fixture account "hero001" in the game at that VIP level, on a server of its own.
struct Role : FixtureRole {
    // The level is captured by value and written to the server's character template, so a test
    // picks its daily allowances with one number.
    explicit Role(std::uint32_t vip = 0)
        : FixtureRole([vip](devserver::DevServer& fresh) { fresh.characterTemplate().vip.level = vip; }) {}
    // Every money change the last answer pushed, summed.
    double moneyPushed(std::uint32_t type) const {
        double sum = 0;
        for (const engine::net::Frame& frame : game.frames()) {
            pkt::SC_PlayerMoneyModify change;
            std::string error;
            // The order of the conditions matters: the type id is checked first so that other
            // packets are not decoded as money changes, and `change.mtype` is read only after
            // decoding succeeded. A frame failing any of them adds nothing, and with no match the
            // sum is 0.
            if (frame.typeId == packetId(PktType::S2C_PlayerMoneyModify) &&
                engine::net::decodePayload(frame.payload, change, error) && change.mtype == type) {
                sum += change.change;
            }
        }
        return sum;
    }
};

TEST(ClientBounds, TeamDungeonTimesAreBoundedByTheDaysAllowanceBeforeTheyArePriced) {
    // VIP 3 may buy three a day (`gongzhan`), at 100, 250 and 400 coupons.
    Role role(3);
    ASSERT_TRUE(role.entered);
    // Far more than the 750 coupons all three purchases cost together, so a refusal here can only
    // come from the allowance.
    role.state().money[RewardType::unbind] = 10000;
    struct Case {
        std::uint32_t asked;
        std::uint8_t code;
        double coupons;
    };
    // The cases run in order on one role. The first three leave 10000 untouched; 2 times cost 100
    // + 250, leaving 9650; 2 more would make four of three and are refused; 1 costs 400, leaving
    // 9250; after that nothing is left to buy. A refused count is not trimmed to what would still
    // fit.
    const Case cases[] = {
        {kMost, 1, 10000}, {4, 1, 10000}, {0, 1, 10000}, {2, 0, 9650},
        {2, 1, 9650},      {1, 0, 9250},  {1, 1, 9250},
    };
    for (const Case& c : cases) {
        const auto reply = role.ask<pkt::SC_TeamDupBuyTimes>(
            PktType::CS_TeamDupBuyTimes, pkt::CS_TeamDupBuyTimes{c.asked}, PktType::SC_TeamDupBuyTimes);
        ASSERT_TRUE(reply) << c.asked << " times: the server answers";
        EXPECT_EQ(reply->errorcode, c.code) << c.asked;
        EXPECT_DOUBLE_EQ(role.state().money[RewardType::unbind], c.coupons) << c.asked;
    }
}

TEST(ClientBounds, BountyCountsThatWouldWrapThePurchasesMadeAreRefused) {
    // VIP 0 may buy five attacks a day.
    Role role;
    ASSERT_TRUE(role.entered);
    role.state().money[RewardType::unbind] = 100000;
    // Each call sends a new purchase and returns its reply, or an empty optional when none came.
    const auto buy = [&role](std::uint32_t count) {
        return role.ask<pkt::S2C_BuySubmitArenaTime>(PktType::C2S_BuySubmitArenaTime,
                                                     pkt::C2S_BuySubmitArenaTime{0, count},
                                                     PktType::S2C_BuySubmitArenaTime);
    };
    const auto first = buy(1);
    ASSERT_TRUE(first && first->Sucess);
    // The balance after the accepted purchase is the mark that the refused counts below must leave
    // unchanged.
    const double coupons = role.state().money[RewardType::unbind];
    EXPECT_LT(coupons, 100000) << "a count is paid for";
    // The client is told the same amount that was taken from the state: the pushed change is
    // negative and equals the difference.
    EXPECT_DOUBLE_EQ(role.moneyPushed(RewardType::unbind), coupons - 100000);
    // With one attack bought, `kMost` wraps the sum to 0, `kMost - 1` brings it to the largest
    // value without wrapping, and 5 makes six, just one over the limit of five.
    for (const std::uint32_t count : {kMost, kMost - 1, 5u}) {
        const auto refused = buy(count);
        ASSERT_TRUE(refused) << count;
        EXPECT_FALSE(refused->Sucess) << count;
        EXPECT_EQ(refused->TimeData.BuyAttackTime, 1u) << count << ": the day's limit stands";
        EXPECT_DOUBLE_EQ(role.state().money[RewardType::unbind], coupons) << count;
    }
    // Four on top of the one bought reach the limit of five exactly, which is still allowed.
    const auto rest = buy(4);
    ASSERT_TRUE(rest && rest->Sucess) << "what is left of the allowance";
    EXPECT_EQ(rest->TimeData.BuyAttackTime, 5u);
}

TEST(ClientBounds, ANewRolesFirstCaveRequestsFindNoCaveAndAreRefused) {
    Role role;
    ASSERT_TRUE(role.entered);
    // No cave was entered before this, so position 1 refers to nothing. The same holds for the
    // fight and the dig below, and all three must come back with code 1.
    const auto box = role.ask<pkt::SC_LiuliOpenBox>(PktType::CS_LiuliOpenBox, pkt::CS_LiuliOpenBox{1},
                                                    PktType::SC_LiuliOpenBox);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->errorcode, 1u);
    const auto fight = role.ask<pkt::SC_LiuliBattle>(PktType::CS_LiuliBattle, pkt::CS_LiuliBattle{1},
                                                     PktType::SC_LiuliBattle);
    ASSERT_TRUE(fight);
    EXPECT_EQ(fight->errorcode, 1u);
    // A refused fight must not pay out either.
    EXPECT_TRUE(fight->Rewards.empty());
    const auto dig =
        role.ask<pkt::SC_LiuliDigg>(PktType::CS_LiuliDigg, pkt::CS_LiuliDigg{1}, PktType::SC_LiuliDigg);
    ASSERT_TRUE(dig) << "answered, so that the client's wait ends";
    EXPECT_EQ(dig->errorcode, 1u);
}

TEST(ClientBounds, MineCountsCostTheDiamondsOfTheirBandUpToTheDaysCap) {
    // `mysteriousmineGoumai`: digs 1-50 at 1000 diamonds, 51-100 at 2000, ... up to 500.
    Role role;
    ASSERT_TRUE(role.entered);
    role.state().money[RewardType::liquan] = 100000;
    struct Case {
        std::uint32_t count;
        std::uint32_t code;
        double diamonds;
        std::uint32_t bought;
    };
    // One price applies to a whole purchase: the band its last dig falls in. 45 digs cost 45 x
    // 1000 and leave 55000; 6 more end at dig 51, so all six cost 2000, 12000 together, leaving
    // 43000. `kMost` would wrap 51 to 50, and 450 would make 501, one over the cap. Refusals still
    // report the 51 bought.
    const Case cases[] = {
        {45, 0, 55000, 45}, {6, 0, 43000, 51}, {kMost, 1, 43000, 51}, {450, 1, 43000, 51}, {0, 1, 43000, 51},
    };
    for (const Case& c : cases) {
        const auto reply = role.ask<pkt::SC_SMMineBuyCount>(
            PktType::CS_SMMineBuyCount, pkt::CS_SMMineBuyCount{1, c.count}, PktType::SC_SMMineBuyCount);
        ASSERT_TRUE(reply) << c.count;
        EXPECT_EQ(reply->errorcode, c.code) << c.count;
        EXPECT_EQ(reply->DiggBuyCount, c.bought) << c.count;
        EXPECT_DOUBLE_EQ(role.state().money[RewardType::liquan], c.diamonds) << c.count;
    }
    // One diamond short of the price, so the refusal comes from the balance while the cap is still
    // far away.
    role.state().money[RewardType::liquan] = 1999;
    const auto short_ = role.ask<pkt::SC_SMMineBuyCount>(
        PktType::CS_SMMineBuyCount, pkt::CS_SMMineBuyCount{1, 1}, PktType::SC_SMMineBuyCount);
    ASSERT_TRUE(short_);
    EXPECT_EQ(short_->errorcode, 1u) << "the 52nd dig costs 2000";
}

TEST(ClientBounds, CrystalsArePaidAtTheWellsPriceAndBoundedAsTheDialogBoundsThem) {
    // `eternal`: a crystal costs 750 coupons; the fixture's well holds one crystal.
    Role role;
    ASSERT_TRUE(role.entered);
    role.state().money[RewardType::unbind] = 3000;
    struct Case {
        std::int32_t item;
        std::int32_t num;
        std::uint8_t code;
        std::int32_t crystals;
        double coupons;
    };
    // Three crystals cost 2250 of the 3000 coupons and raise the well from 1 to 4. Two more would
    // cost 1500 with 750 left. The largest count would overflow a 32-bit price, and -5 would turn
    // the price into a credit. Item 40001 is affordable, so it is refused for its id. The last
    // purchase spends the remaining 750 exactly.
    const Case cases[] = {
        {40514, 3, 0, 4, 750},
        {40514, 2, 1, 4, 750},
        {40514, std::numeric_limits<std::int32_t>::max(), 1, 4, 750},
        {40514, 100, 1, 4, 750},
        {40514, -5, 1, 4, 750},
        {40001, 1, 1, 4, 750},
        {40514, 1, 0, 5, 0},
    };
    for (const Case& c : cases) {
        const auto reply = role.ask<pkt::SC_YHZJ_Buy>(PktType::CS_YHZJ_Buy, pkt::CS_YHZJ_Buy{c.item, c.num},
                                                      PktType::SC_YHZJ_Buy);
        ASSERT_TRUE(reply) << c.num;
        EXPECT_EQ(reply->errorcode, c.code) << c.num;
        EXPECT_DOUBLE_EQ(role.state().money[RewardType::unbind], c.coupons) << c.num;
        // The crystal count is compared for accepted purchases alone; what a refusal puts in that
        // field is not fixed here.
        if (c.code == 0) {
            EXPECT_EQ(reply->crystalcount, c.crystals) << c.num;
        }
    }
    // Opening the dialog afterwards reads the count from the well again, so the purchases must
    // have been kept and not just reported.
    const auto info = role.ask<pkt::SC_YHZJ_OpenDlg>(PktType::CS_YHZJ_OpenDlg, pkt::CS_YHZJ_OpenDlg{},
                                                     PktType::SC_YHZJ_OpenDlg);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->crystalcount, 5) << "the well holds what was paid for";
}

TEST(ClientBounds, TheWellsSlotsInvasionAndStealsArePaidForAndACrystalIsTakenOnce) {
    // Slot 2 unlocks for 150 coupons or 10 cultivation score (the fixture's well has 12); an invasion costs
    // 50 coupons; the rival's slot 1 holds a ripe crystal, slot 2 a growing one.
    Role role;
    ASSERT_TRUE(role.entered);
    role.state().money[RewardType::unbind] = 100;
    // `by` chooses the payment: 0 takes coupons, 1 takes cultivation score.
    const auto unlock = [&role](std::uint8_t slot, std::uint8_t by) {
        return role.ask<pkt::SC_YHZJ_Unlock>(PktType::CS_YHZJ_Unlock, pkt::CS_YHZJ_Unlock{slot, by},
                                             PktType::SC_YHZJ_Unlock);
    };
    const auto poor = unlock(2, 0);
    ASSERT_TRUE(poor);
    EXPECT_EQ(poor->errorcode, 1) << "100 coupons do not pay 150";
    const auto byScore = unlock(2, 1);
    ASSERT_TRUE(byScore);
    EXPECT_EQ(byScore->errorcode, 0);
    EXPECT_EQ(byScore->plantscore, 2) << "12 less the slot's 10";
    const auto third = unlock(3, 1);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->errorcode, 1) << "2 score do not pay 30";

    // The invasion takes 50 of the 100 coupons, which the refused unlock left untouched, and its
    // reply names the rival that the steals below must pass back.
    const auto visit = role.ask<pkt::SC_YHZJ_GoSteal>(PktType::CS_YHZJ_GoSteal, pkt::CS_YHZJ_GoSteal{},
                                                      PktType::SC_YHZJ_GoSteal);
    ASSERT_TRUE(visit);
    EXPECT_EQ(visit->errorcode, 0);
    EXPECT_DOUBLE_EQ(role.state().money[RewardType::unbind], 50);
    struct Steal {
        std::uint8_t slot;
        std::uint8_t code;
        std::int32_t score;
    };
    // The order matters, because slot 1 is emptied by the second steal. Slot 2 is still growing
    // and gives code 3; slot 1 gives 5 score; slot 1 again gives code 4; slot 9 does not exist and
    // gives code 3. `getscore` is the total of the visit, so it stays at 5 through the last two
    // refusals.
    for (const Steal& steal : {Steal{2, 3, 0}, Steal{1, 0, 5}, Steal{1, 4, 5}, Steal{9, 3, 5}}) {
        const auto taken = role.ask<pkt::SC_YHZJ_DoSteal>(
            PktType::CS_YHZJ_DoSteal, pkt::CS_YHZJ_DoSteal{visit->targetid, steal.slot, 0},
            PktType::SC_YHZJ_DoSteal);
        ASSERT_TRUE(taken) << int{steal.slot};
        EXPECT_EQ(taken->errorcode, steal.code) << int{steal.slot};
        EXPECT_EQ(taken->getscore, steal.score) << "one crystal's score, once";
    }
    // One coupon short of the 50 an invasion costs; the refusal must leave all 49.
    role.state().money[RewardType::unbind] = 49;
    const auto refused = role.ask<pkt::SC_YHZJ_GoSteal>(PktType::CS_YHZJ_GoSteal, pkt::CS_YHZJ_GoSteal{},
                                                        PktType::SC_YHZJ_GoSteal);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->errorcode, 3) << "礼券不足！";
    EXPECT_DOUBLE_EQ(role.state().money[RewardType::unbind], 49);
}

TEST(ClientBounds, TreasureSnatchesCostTwoEnergyEachAndStopWhereItRunsOut) {
    Role role;
    ASSERT_TRUE(role.entered);
    // The fight request below carries a position but no fragment id, so the list for the fragment
    // has to be asked for first.
    ASSERT_TRUE(role.ask<pkt::S2C_FabaoMulctRequestList>(PktType::C2S_FabaoMulctRequestList,
                                                         pkt::C2S_FabaoMulctRequestList{kSnatched},
                                                         PktType::S2C_FabaoMulctRequestList));
    // Enough for one fight at 2 energy, with 1 left over that cannot pay for a second.
    role.state().energy = 3;
    const double coins = role.state().money[RewardType::bind];
    const auto one = role.ask<pkt::S2C_FabaoMulctPkResult>(
        PktType::C2S_FabaoMulctStartPk, pkt::C2S_FabaoMulctStartPk{1}, PktType::S2C_FabaoMulctPkResult);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->errorcode, 0u);
    EXPECT_EQ(role.state().energy, 1u);
    // The remaining energy is pushed along with the fight's result; without it the client would go
    // on showing the old value.
    const auto counter = role.game.last<pkt::SC_PlayerAutoInc>(packetId(PktType::S2C_PlayerAutoInc));
    ASSERT_TRUE(counter && !counter->AutoIncList.empty()) << "the client's energy follows";
    EXPECT_EQ(counter->AutoIncList.front().curcount, 1u);
    const double afterOne = role.state().money[RewardType::bind];
    EXPECT_GT(afterOne, coins);
    // The same request again, now with 1 energy: it must stop before the fight, so neither a
    // battle nor the coins for winning one may follow.
    const auto spent = role.ask<pkt::S2C_FabaoMulctPkResult>(
        PktType::C2S_FabaoMulctStartPk, pkt::C2S_FabaoMulctStartPk{1}, PktType::S2C_FabaoMulctPkResult);
    ASSERT_TRUE(spent);
    EXPECT_EQ(spent->errorcode, 4u) << "精力值不足";
    EXPECT_EQ(role.game.count(packetId(PktType::S2C_BattleQueue)), 0) << "no fight";
    EXPECT_DOUBLE_EQ(role.state().money[RewardType::bind], afterOne) << "and no coins";

    // Five times, at a fragment not fought yet, with energy for one: the fight, then the result that says
    // the energy ran out.
    ASSERT_TRUE(role.ask<pkt::S2C_FabaoMulctRequestList>(PktType::C2S_FabaoMulctRequestList,
                                                         pkt::C2S_FabaoMulctRequestList{kSnatched + 1},
                                                         PktType::S2C_FabaoMulctRequestList));
    role.state().energy = 3;
    // Position 2, five times. The energy of 3 pays for the first fight, and the second entry
    // carries code 4 and ends the list, so two results come back instead of five.
    const auto five = role.ask<pkt::S2C_FabaoMulctPkResult_Mult>(PktType::C2S_FabaoMulctStartPk_Mult,
                                                                 pkt::C2S_FabaoMulctStartPk_Mult{2, 5},
                                                                 PktType::S2C_FabaoMulctPkResult_Mult);
    ASSERT_TRUE(five);
    // Ends the test on a wrong size, since the two entries are indexed next.
    ASSERT_EQ(five->resultlist.size(), 2u);
    EXPECT_EQ(five->resultlist[0].errorcode, 0u);
    EXPECT_EQ(five->resultlist[1].errorcode, 4u);
    EXPECT_EQ(role.state().energy, 1u);
}

TEST(ClientBounds, AOneKeySnatchShortOfEnergyUsesAnEnergyItemOnlyWhereTheClientAllowsIt) {
    Role role;
    ASSERT_TRUE(role.entered);
    // `autouse` is the client's permission to spend an energy item: with 0 the server may only
    // report that one is held.
    const auto snatch = [&role](std::uint8_t autouse) {
        return role.ask<pkt::SC_FabaoMulctOnekeyRet>(PktType::CS_FabaoMulctOnekey,
                                                     pkt::CS_FabaoMulctOnekey{kSnatched, autouse},
                                                     PktType::SC_FabaoMulctOnekeyRet);
    };
    role.state().energy = 1;
    // The item is removed outright, so that the first call finds neither energy nor a way to
    // refill it.
    role.state().items.erase(kEnergyItem);
    const auto none = snatch(1);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->err, 4u) << "no energy and no item";
    role.state().items[kEnergyItem] = 1;
    const auto asked = snatch(0);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->err, 222u) << "an item is held: the client asks again with auto-use";
    // Asking must not cost anything: the item is still there after code 222.
    EXPECT_EQ(role.state().items[kEnergyItem], 1u);
    const auto used = snatch(1);
    ASSERT_TRUE(used);
    // Either code is accepted because this test is about what the snatch spends, not how it ends.
    EXPECT_TRUE(used->err == 0 || used->err == 111) << used->err;
    EXPECT_EQ(used->haduse, 1);
    // Using up the last item removes its entry altogether. `contains` is asked because indexing
    // the map would create the entry it is looking for.
    EXPECT_FALSE(role.state().items.contains(kEnergyItem)) << "the one item is used";
    EXPECT_EQ(role.state().energy, 1u + 10 - 2) << "its 10 energy, less the fight's 2";
}

}  // namespace
}  // namespace client_bounds
