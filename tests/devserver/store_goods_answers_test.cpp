// What the store's goods do on the devserver: the VIP 0 gift pack, bought with diamonds, opens into what its
// use row lists; a good-pool recruit is paid with good-pool tokens only, as its window shows no price, and
// the premium pool takes its free draw when due, then a token, then diamonds.

#include "devserver/DevServer.h"
#include "devserver/WireClient.h"

#include "app/public/BagPacket.h"
#include "app/public/HeroStorePacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/StoreVipPacket.h"
#include "app/public/enum/RewardEnums.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>

namespace {

// Each test drives a fresh role through wire requests, then checks the outcome in two places: the
// reply packet and the role's state as the server side holds it. Balances are written straight
// into that state before a request, so the expected differences do not depend on what a new role
// starts with. The helpers below read the same state back after the request. The recruit rules are
// held as a table of cases, each run against its own role.
constexpr std::uint32_t kVipZeroPack = 40900;
constexpr std::uint32_t kGoodToken = 40006;
constexpr std::uint32_t kPremiumToken = 40007;

double diamonds(FixtureRole& role) {
    return role.state().money[RewardType::liquan];
}

// Looks the item up with find so that asking about it never inserts an entry. A missing entry and
// a stored count of zero both read as 0, so callers need not care which one a used-up item leaves
// behind.
std::uint32_t held(FixtureRole& role, std::uint32_t item) {
    const auto found = role.state().items.find(item);
    return found == role.state().items.end() ? 0 : found->second;
}

TEST(StoreGoodsAnswers, TheVipZeroPackIsBoughtAndOpensIntoItsUseRow) {
    FixtureRole role;
    ASSERT_TRUE(role.entered);
    // 100 covers the price of 60 and leaves 40, which is the balance checked after the purchase.
    role.state().money[RewardType::liquan] = 100;
    ASSERT_TRUE(role.ask<pkt::SC_StoreBuyVipEncOk>(PktType::CS_StoreBuyVipEnc, pkt::CS_StoreBuyVipEnc{0},
                                                   PktType::SC_StoreBuyVipEncOk));
    EXPECT_DOUBLE_EQ(diamonds(role), 40) << "the pack's reduced price, 60";
    ASSERT_EQ(held(role, kVipZeroPack), 1U);

    // Baselines are taken after the purchase and before the use, so the later checks measure only
    // what opening the pack adds.
    const double coins = role.state().money[RewardType::bind];
    const std::uint32_t stones = held(role, 40012);
    const std::uint32_t pills = held(role, 40003);
    const auto reply = role.ask<pkt::SC_InventoryUseItemRet>(PktType::C2S_InventoryUseItem,
                                                             pkt::CS_InventoryUseItem{kVipZeroPack, 0, 1, 0},
                                                             PktType::S2C_InventoryUseItemRet);
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->uselist.size(), 1U);
    EXPECT_EQ(reply->uselist[0].errorcode, 0);
    std::map<std::uint32_t, std::uint32_t> shown;
    for (const pkt::OneInvReward& gain : reply->uselist[0].getlist) {
        // Commodities are keyed by their item id and other rewards by their type, as silver has no
        // item id to compare here. Adding rather than assigning merges a reward that is listed in
        // several entries.
        shown[gain.type == RewardType::commodity ? gain.defineid : gain.type] += gain.count;
    }
    // The pack's row in commoditysuse: 50000 silver, 5 destiny stones, 1 stamina pill.
    EXPECT_EQ(shown,
              (std::map<std::uint32_t, std::uint32_t>{{RewardType::bind, 50000}, {40012, 5}, {40003, 1}}));
    EXPECT_DOUBLE_EQ(role.state().money[RewardType::bind], coins + 50000);
    EXPECT_EQ(held(role, 40012), stones + 5);
    EXPECT_EQ(held(role, 40003), pills + 1);
    EXPECT_EQ(held(role, kVipZeroPack), 0U) << "the pack is used up";
}

TEST(StoreGoodsAnswers, EachRecruitPoolIsPaidAsItsWindowOffers) {
    // One paid or refused draw: the request's two fields, the tokens held beforehand, and what the
    // draw should cost.
    struct Case {
        const char* what;
        std::uint8_t zjtype;
        std::uint8_t pool;
        std::uint32_t goodTokens;
        std::uint32_t premiumTokens;
        bool drawn;
        double diamondsSpent;
        std::uint32_t goodTokensSpent;
        std::uint32_t premiumTokensSpent;
        // The new role's free premium draw is made first, so that the case's draw is paid.
        bool freeDrawMade = true;
    };
    // The ten-draw rows pin that premium tokens and a due free draw do not lower its price: with 3
    // tokens held it still costs 90 diamonds and leaves all 3.
    const Case cases[] = {
        {"good pool, one token", 1, 1, 1, 0, true, 0, 1, 0},
        {"good pool, no token: refused, no diamonds taken", 1, 1, 0, 0, false, 0, 0, 0},
        {"good pool ten-draw with nine tokens", 2, 1, 9, 0, false, 0, 0, 0},
        {"good pool ten-draw with ten tokens", 2, 1, 10, 0, true, 0, 10, 0},
        {"premium single with a token", 1, 2, 0, 1, true, 0, 0, 1},
        {"premium single without a token", 1, 2, 0, 0, true, 10, 0, 0},
        {"premium ten-draw", 2, 2, 0, 3, true, 90, 0, 0},
        {"premium single with the free draw due, a token held", 1, 2, 0, 1, true, 0, 0, 0, false},
        {"premium ten-draw with the free draw due", 2, 2, 0, 0, true, 90, 0, 0, false},
    };
    for (const Case& c : cases) {
        FixtureRole role;
        ASSERT_TRUE(role.entered);
        // This must come before the balances are set below, so that anything the free draw changes
        // in them is overwritten.
        if (c.freeDrawMade) {
            ASSERT_TRUE(role.ask<pkt::SC_ZhaoJiang>(PktType::CS_ZhaoJiang, pkt::CS_ZhaoJiang{1, 2},
                                                    PktType::SC_ZhaoJiang));
        }
        role.state().money[RewardType::liquan] = 100;
        role.state().items[kGoodToken] = c.goodTokens;
        role.state().items[kPremiumToken] = c.premiumTokens;
        const auto reply = role.ask<pkt::SC_ZhaoJiang>(
            PktType::CS_ZhaoJiang, pkt::CS_ZhaoJiang{c.zjtype, c.pool}, PktType::SC_ZhaoJiang);
        // A refusal shows up as an empty result, so the presence of a reply stands for the draw
        // having happened.
        EXPECT_EQ(reply.has_value(), c.drawn) << c.what;
        EXPECT_DOUBLE_EQ(100 - diamonds(role), c.diamondsSpent) << c.what;
        // The subtraction is unsigned: if a draw left more tokens than the case started with, it
        // would wrap to a huge number and fail the check.
        EXPECT_EQ(c.goodTokens - held(role, kGoodToken), c.goodTokensSpent) << c.what;
        EXPECT_EQ(c.premiumTokens - held(role, kPremiumToken), c.premiumTokensSpent) << c.what;
    }
}

}  // namespace
