// What a window shows before the player acts is what the role's holdings gain or lose after it: the online
// gift's reward, the gold week's and the marathon's rows, the arena-points shop's prices and goods, and the
// premium pool's free draw, whose countdown runs on across openings and a restart.

#include "devserver/DevServer.h"
#include "devserver/WireClient.h"
#include "support/TempStore.h"

#include "app/public/GoldWeekPacket.h"
#include "app/public/HeroStorePacket.h"
#include "app/public/MarathonPacket.h"
#include "app/public/OnlineRewardPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/PlayerPacket.h"
#include "app/public/ShopPacket.h"
#include "app/public/WelfarePacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/helper/ShopTypes.h"

#include "engine/base/Clock.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <ctime>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace shown_figures {
namespace {

// Money by type and items by id, zero entries left out.
using Holdings = std::pair<std::map<std::uint32_t, double>, std::map<std::uint32_t, std::uint32_t>>;

struct Role : FixtureRole {
    explicit Role(const devserver::Options& options = {}) : FixtureRole({}, options) {}
    Holdings holdings() {
        Holdings held{state().money, state().items};
        std::erase_if(held.first, [](const auto& entry) { return entry.second == 0; });
        std::erase_if(held.second, [](const auto& entry) { return entry.second == 0; });
        return held;
    }
};

// Every test here runs on a clock it moves itself.
class ShownFigures : public ::testing::Test {
  protected:
    void SetUp() override { engine::Clock::setFixed(1'800'000'000); }
    void TearDown() override { engine::Clock::useSystemClock(); }
};

nlohmann::json dataTable(const std::string& name) {
    std::ifstream in(std::string(HG_SOURCE_ROOT) + "/data/" + name + ".json");
    return nlohmann::json::parse(in, nullptr, false);
}

void add(Holdings& held, std::uint32_t type, std::uint32_t id, double amount) {
    if (type == RewardType::commodity) {
        held.second[id] = static_cast<std::uint32_t>(held.second[id] + amount);
        if (held.second[id] == 0) {
            held.second.erase(id);
        }
    } else {
        held.first[type] += amount;
        if (held.first[type] == 0) {
            held.first.erase(type);
        }
    }
}

// ---- the online gift ----

std::optional<std::uint8_t> claimGift(Role& role, std::uint32_t index) {
    const auto reply = role.ask<pkt::SC_OnlineRewardGet>(
        PktType::CS_OnlineRewardGet, pkt::CS_OnlineRewardGet{index}, PktType::SC_OnlineRewardGet);
    return reply ? std::optional<std::uint8_t>(reply->errorcode) : std::nullopt;
}

// Each gift, once its time is reached, pays the reward its page shows (the table row's first line and the
// rest), once; a gift not yet reached pays nothing.
TEST_F(ShownFigures, EachOnlineGiftPaysThePageItShowsOnceWhenItsTimeIsReached) {
    Role role;
    ASSERT_TRUE(role.entered);
    const nlohmann::json gifts = dataTable("onlinegift");
    ASSERT_EQ(gifts.size(), 6U);
    for (std::uint32_t index = 1; index <= 6; ++index) {
        SCOPED_TRACE("gift " + std::to_string(index));
        const nlohmann::json& row = gifts.at(std::to_string(index));
        const double due = row.at("time").get<double>() * 60;
        const Holdings before = role.holdings();
        // The fixture's role has been online 590 s at its first entry.
        const double online = 590;
        if (due > online) {
            engine::Clock::setFixed(1'800'000'000 + due - online - 1);
            ASSERT_EQ(claimGift(role, index), 1) << "a second before its time";
            EXPECT_EQ(role.holdings(), before);
            engine::Clock::setFixed(1'800'000'000 + due - online);
        }
        ASSERT_EQ(claimGift(role, index), 0);
        Holdings shown = before;
        for (const nlohmann::json& line : row.at("reward")) {
            add(shown, line.at("enctype"), line.at("id"), line.at("num"));
        }
        EXPECT_EQ(role.holdings(), shown) << "the page's reward reached the bag";
        EXPECT_EQ(claimGift(role, index), 1) << "claimed once";
        EXPECT_EQ(role.holdings(), shown);
    }
}

// The rewards of a table's reward records {`enctype`, `id`, `num`}, added to `held`.
void addRewards(Holdings& held, const nlohmann::json& records) {
    for (const nlohmann::json& line : records) {
        add(held, line.at("enctype"), line.at("id"), line.at("num"));
    }
}

// The gold week's days recharged this week (the fixture's yesterday and the day before, on a Friday: days 4
// and 3) pay the rows their page shows, claimed together; today, not recharged, pays nothing. The recharge
// sign-in's today pays its row's advanced list once. Each marathon total reached pays its row once; one not
// reached pays nothing.
TEST_F(ShownFigures, TheGoldWeekTheRechargeSignInAndTheMarathonPayTheRowsTheirPagesShow) {
    Role role;
    ASSERT_TRUE(role.entered);
    const nlohmann::json daily = dataTable("goldday").at("1").at("reward1");
    Holdings shown = role.holdings();
    for (const nlohmann::json& row : daily) {
        if (row.at("param1") == 3 || row.at("param1") == 4) {
            addRewards(shown, row.at("enclist"));
        }
    }
    const auto claimDays = [&](std::vector<std::uint8_t> days) {
        pkt::CS_GoldGetEnc claim;
        for (const std::uint8_t day : days) {
            claim.OneAward.push_back({day, 0, 0, 0, 0});
        }
        return role.ask<pkt::SC_GoldDayEncRet>(PktType::CS_GoldGetEnc, claim, PktType::SC_GoldDayEncRet);
    };
    const auto both = claimDays({3, 4});
    ASSERT_TRUE(both);
    EXPECT_EQ(both->OneEncState, 1);
    EXPECT_EQ(role.holdings(), shown) << "days 3 and 4 as their rows show them";
    const auto again = claimDays({3, 4, 5});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->OneEncState, 0) << "claimed, and today not recharged";
    EXPECT_EQ(role.holdings(), shown);

    // The recharge sign-in: today (recharged in the fixture) pays the advanced list of its `signenc` row.
    const auto weekday = [] {
        const auto shifted = static_cast<std::time_t>(engine::Clock::nowSeconds() + 8 * 3600);
        std::tm parts{};
        gmtime_r(&shifted, &parts);
        return parts.tm_wday == 0 ? 7u : static_cast<std::uint32_t>(parts.tm_wday);
    }();
    Holdings signed_ = role.holdings();
    addRewards(signed_, dataTable("signenc").at(std::to_string(weekday)).at("2"));
    const auto sign = role.ask<pkt::SC_ChargeSignReward>(
        PktType::CS_ChargeSignReward, pkt::CS_ChargeSignReward{weekday}, PktType::SC_ChargeSignReward);
    ASSERT_TRUE(sign);
    EXPECT_EQ(sign->errorcode, 0U);
    EXPECT_EQ(role.holdings(), signed_) << "the day's advanced rewards";
    const auto twice = role.ask<pkt::SC_ChargeSignReward>(
        PktType::CS_ChargeSignReward, pkt::CS_ChargeSignReward{weekday}, PktType::SC_ChargeSignReward);
    ASSERT_TRUE(twice);
    EXPECT_NE(twice->errorcode, 0U);
    EXPECT_EQ(role.holdings(), signed_);

    const nlohmann::json marathon = dataTable("marathon");
    // The fixture's role has logged in on 5 days and claimed the first.
    for (const std::uint8_t day : {2, 3, 4, 5, 6}) {
        SCOPED_TRACE("marathon total " + std::to_string(day));
        const Holdings before = role.holdings();
        const auto claimed = role.ask<pkt::SC_MarathonEncRet>(
            PktType::CS_MarathonGetEnc, pkt::CS_MarathonGetEnc{day, 0, 0}, PktType::SC_MarathonEncRet);
        ASSERT_TRUE(claimed);
        Holdings expected = before;
        if (day <= 5) {
            addRewards(expected, marathon.at(std::to_string(day)).at("reward"));
        }
        EXPECT_EQ(claimed->EncState, day <= 5 ? 1 : 0);
        EXPECT_EQ(role.holdings(), expected);
    }
}

// ---- the arena-points shop ----

constexpr auto kArenaPoints = static_cast<std::uint8_t>(ShopType::JingJi);

// Buys `num` of the goods; true when the purchase reply came, false when a tip refused it.
std::optional<bool> buyGoods(Role& role, std::uint8_t shop, std::uint32_t id, std::int32_t num) {
    role.game.clear();
    role.game.send(packetId(PktType::CS_MarketBuyGoods), pkt::CS_MarketBuyGoods{shop, id, num});
    role.game.pump([&] {
        return role.game.count(packetId(PktType::SC_MarketBuyOk)) > 0 ||
               role.game.count(packetId(PktType::SC_PlayerChatRespone)) > 0;
    });
    if (role.game.count(packetId(PktType::SC_MarketBuyOk)) > 0) {
        return true;
    }
    if (role.game.count(packetId(PktType::SC_PlayerChatRespone)) > 0) {
        return false;
    }
    return std::nullopt;
}

// Every goods of the shop's table takes the prices its cell shows and gives what it shows; a role one short
// of any price is refused with nothing taken or given.
TEST_F(ShownFigures, EveryArenaPointsGoodsTakesItsShownPricesAndGivesItsShownGoods) {
    const nlohmann::json table = dataTable("RTGshop");
    ASSERT_EQ(table.size(), 12U);
    for (const nlohmann::json& row : table) {
        const std::uint32_t id = row.at("defineid");
        std::vector<std::pair<std::uint32_t, std::uint32_t>> prices;
        for (const char* n : {"1", "2", "3"}) {
            const std::uint32_t type = row.value(std::string("mtype") + n, 0U);
            if (type != 0) {
                prices.emplace_back(type, row.value(std::string("mnum") + n, 0U));
            }
        }
        for (std::size_t shortOf = 0; shortOf <= prices.size(); ++shortOf) {
            SCOPED_TRACE(
                "goods " + std::to_string(id) +
                (shortOf == 0 ? ", paid to the last" : ", short of price " + std::to_string(shortOf)));
            Role role;
            ASSERT_TRUE(role.entered);
            for (std::size_t i = 0; i < prices.size(); ++i) {
                role.state().money[prices[i].first] = prices[i].second - (i + 1 == shortOf ? 1 : 0);
            }
            const Holdings before = role.holdings();
            const std::optional<bool> bought = buyGoods(role, kArenaPoints, id, 1);
            ASSERT_TRUE(bought) << "an answer";
            EXPECT_EQ(*bought, shortOf == 0);
            Holdings expected = before;
            if (shortOf == 0) {
                for (const auto& [type, amount] : prices) {
                    add(expected, type, 0, -static_cast<double>(amount));
                }
                add(expected, row.at("itemtype"), row.at("itemid"), row.at("num"));
            }
            EXPECT_EQ(role.holdings(), expected);
        }
    }
}

// The daily limit the cell shows ("今日" left) holds; goods without one sell past it; the open reply lists
// what is left of limited goods only; a goods id or a shop the tables do not hold is refused.
TEST_F(ShownFigures, TheArenaPointsShopKeepsItsLimitsAndRefusesWhatItDoesNotSell) {
    Role role;
    ASSERT_TRUE(role.entered);
    role.state().money[RewardType::jingji] = 100000;
    role.state().money[RewardType::unbind] = 100000;
    // Goods 5: 5 a day; goods 3: no limit.
    EXPECT_EQ(buyGoods(role, kArenaPoints, 5, 6), false) << "past the day's five";
    EXPECT_EQ(buyGoods(role, kArenaPoints, 5, 5), true);
    EXPECT_EQ(buyGoods(role, kArenaPoints, 5, 1), false) << "the day's five are bought";
    EXPECT_EQ(buyGoods(role, kArenaPoints, 3, 20), true);
    const auto open = role.ask<pkt::SC_OpenMarket>(PktType::CS_OpenMarket, pkt::CS_OpenMarket{kArenaPoints},
                                                   PktType::SC_OpenMarket);
    ASSERT_TRUE(open);
    std::map<std::uint32_t, std::uint32_t> left;
    for (const pkt::OneBuyItem& one : open->buylist) {
        left[one.itemid] = one.left;
    }
    EXPECT_EQ(left.at(5), 0U);
    EXPECT_EQ(left.at(1), 10U);
    EXPECT_FALSE(left.contains(3)) << "no limit, no count";

    engine::Clock::advance(24 * 3600);
    EXPECT_EQ(buyGoods(role, kArenaPoints, 5, 1), true) << "a new day";

    const Holdings before = role.holdings();
    EXPECT_EQ(buyGoods(role, kArenaPoints, 13, 1), false);
    EXPECT_EQ(buyGoods(role, 99, 1, 1), false);
    EXPECT_EQ(buyGoods(role, kArenaPoints, 1, -1), false);
    EXPECT_EQ(role.holdings(), before);
}

// ---- the premium pool's free draw ----

std::optional<pkt::XBBaseInfo> premiumPool(Role& role) {
    const auto pools =
        role.ask<pkt::SC_XBBaseInfo>(PktType::CS_OpenStore, pkt::CS_OpenStore{0}, PktType::SC_XBBaseInfo);
    if (!pools || pools->xblist.size() < 2) {
        return std::nullopt;
    }
    return pools->xblist[1];
}

bool premiumSingle(Role& role) {
    return role.ask<pkt::SC_ZhaoJiang>(PktType::CS_ZhaoJiang, pkt::CS_ZhaoJiang{1, 2}, PktType::SC_ZhaoJiang)
        .has_value();
}

// A new role's free draw is due; the draw costs nothing and starts an hour's countdown, which runs on across
// openings and a restart of the server; once run out, the next single draw is free again.
TEST_F(ShownFigures, ThePremiumFreeDrawCountsDownAcrossOpeningsAndARestartAndThenCostsNothing) {
    TempStore store;
    {
        Role role(store.options());
        ASSERT_TRUE(role.entered);
        role.state().money[RewardType::liquan] = 100;
        ASSERT_EQ(premiumPool(role)->cd, 0U) << "due from the start";
        const Holdings before = role.holdings();
        ASSERT_TRUE(premiumSingle(role));
        EXPECT_EQ(role.holdings(), before) << "the free draw takes neither diamonds nor tokens";
        EXPECT_EQ(premiumPool(role)->cd, 3600U);
        engine::Clock::advance(600);
        EXPECT_EQ(premiumPool(role)->cd, 3000U) << "a second opening counts on";
        ASSERT_TRUE(premiumSingle(role));
        EXPECT_DOUBLE_EQ(role.state().money[RewardType::liquan], 90) << "not free while counting down";
        EXPECT_EQ(premiumPool(role)->cd, 3000U) << "a paid draw leaves the countdown";
        role.server.closeSide(devserver::Side::Game);
    }
    engine::Clock::advance(1000);
    Role restarted(store.options());
    ASSERT_TRUE(restarted.entered);
    EXPECT_EQ(premiumPool(restarted)->cd, 2000U) << "the countdown outlives the restart";
    engine::Clock::advance(2000);
    EXPECT_EQ(premiumPool(restarted)->cd, 0U);
    const Holdings before = restarted.holdings();
    ASSERT_TRUE(premiumSingle(restarted));
    EXPECT_EQ(restarted.holdings(), before);
}

}  // namespace
}  // namespace shown_figures
