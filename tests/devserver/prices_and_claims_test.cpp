// What a feature charges comes out of the role's balance or bag, and a role that cannot pay is refused with
// nothing taken and nothing given; a claim pays what its reply announces once, also across a restart; and
// the payment orders' serials never repeat, also across a restart.

#include "devserver/DevServer.h"
#include "devserver/DevServerActivityPages.h"
#include "devserver/DevServerLegion.h"
#include "devserver/DevServerStore.h"
#include "devserver/DevServerWing.h"
#include "devserver/WireClient.h"
#include "support/TempStore.h"

#include "app/public/ActivityPagePacket.h"
#include "app/public/BagPacket.h"
#include "app/public/CommonPacketActivity.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/DrawLinePacket.h"
#include "app/public/HeroStorePacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/LayerTowerPacket.h"
#include "app/public/LegionPacket.h"
#include "app/public/LoginPacket.h"
#include "app/public/LuckyCarnivalPacket.h"
#include "app/public/MirrorPacket.h"
#include "app/public/MonthEndDrawPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/PlayerPacket.h"
#include "app/public/PrivilegeInvestPacket.h"
#include "app/public/ShenHePacket.h"
#include "app/public/StoreVipPacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/LoginModule/LoginPack.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace prices_and_claims {
namespace {

using Rewards = std::vector<pkt::OneReward>;
using Holdings = std::pair<std::map<std::uint32_t, double>, std::map<std::uint32_t, std::uint32_t>>;

// The fixture account "hero001" in the game, at VIP level 5.
struct Role {
    // Starts the server and enters the account. A constructor cannot use ASSERT, so the outcome is
    // left in the flags: a failed start skips the entry and leaves `entered` false, and a test has
    // to check that before it touches the accessors below.
    explicit Role(const devserver::Options& options = {}) : server(options) {
        started = server.start();
        // Stored states are read from the store at their first use, so only once it is open.
        if (started) {
            server.featureState<devserver::ActivityPagesState>().vipLevel = 5;
        }
        entered = started && enterFixtureAccount(server, game);
    }
    // Looks the session up on each call and dereferences it unchecked, so it may only be used once
    // the account has entered.
    devserver::Session& session() { return *server.latestSession(devserver::Side::Game); }
    // A reference to the server's live state. Tests write balances and stacks through it directly,
    // without a packet to the client, so that setup does not count in toldOfChanges().
    devserver::RoleState& state() { return *server.roleState(session()); }
    const devserver::Character& character() { return *server.roleOf(session()); }
    // A copy: money by reward type first, item stacks by defineid second. A snapshot taken before
    // a request therefore stays as it was.
    Holdings holdings() { return {state().money, state().items}; }

    // Sends the request and waits for the reply; nothing when none came in a while.
    template <engine::net::Schema Reply, engine::net::Schema Request>
    std::optional<Reply> ask(PacketId request, const Request& msg, PacketId reply) {
        // Also restarts what toldOfChanges() looks at, which is why that check has to follow the
        // request it is about directly.
        game.clear();
        game.send(packetId(request), msg);
        // Silence is no failure here, as a refused claim may go unanswered; it costs the full
        // second and comes back as nothing, for the caller to judge.
        if (!game.pump([&] { return game.count(packetId(reply)) > 0; }, std::chrono::milliseconds(1000))) {
            return std::nullopt;
        }
        return game.last<Reply>(packetId(reply));
    }
    // The client was told of a change of its money or bag since the last request.
    bool toldOfChanges() const {
        return game.count(packetId(PktType::S2C_PlayerMoneyModify)) > 0 ||
               game.count(packetId(PktType::S2C_InventoryList)) > 0;
    }

    devserver::DevServer server;
    WireClient game{server};
    bool started = false;
    bool entered = false;
};

// Parses with exceptions off, so a missing or broken file gives a discarded value instead of a
// throw. The tables come from the source tree and serve as the expected side of the checks.
nlohmann::json dataTable(const std::string& name) {
    std::ifstream in(std::string(HG_SOURCE_ROOT) + "/data/" + name + ".json");
    return nlohmann::json::parse(in, nullptr, false);
}

// Zero balances and stacks count as none, so that holdings compare by what they hold.
Holdings held(Holdings holdings) {
    std::erase_if(holdings.first, [](const auto& entry) { return entry.second == 0; });
    std::erase_if(holdings.second, [](const auto& entry) { return entry.second == 0; });
    return holdings;
}

// Works out what a role should hold after the given gains. The result goes through held(), so the
// other side of a comparison has to go through it too.
Holdings plus(Holdings holdings, const Rewards& gains) {
    for (const pkt::OneReward& gain : gains) {
        // Only a commodity uses defineid, as the key of its stack. For other kinds the reward type
        // itself is the money key and defineid is not read. Two gains of the same item add up:
        // counts 2 and 3 raise its stack by 5.
        if (gain.RewardType == RewardType::commodity) {
            holdings.second[gain.defineid] += gain.count;
        } else {
            holdings.first[gain.RewardType] += gain.count;
        }
    }
    return held(holdings);
}

// The role founds a guild and deals its first hand (lucky, unlucky, lucky, unlucky, unlucky, lucky).
bool dealPrayHand(Role& r) {
    // The guild is set up by a direct call on the server; the deal after it is the first step that
    // goes over the wire.
    devserver::legion::found(r.server, r.character(), "试炼公会", 1);
    const auto dealt = r.ask<pkt::SC_FactionPrayDealCardsRet>(PktType::CS_FactionPrayDealCards,
                                                              pkt::CS_FactionPrayDealCards{},
                                                              PktType::SC_FactionPrayDealCardsRet);
    return dealt && dealt->errorcode == 0;
}

// ---- prices ----

struct PriceCase {
    const char* what;
    // The kind paid in: a money type, or the item of a commodity price.
    std::uint32_t rewardType;
    // Read only for commodity prices. Rows paid in money leave it 0, since their balance is found
    // by rewardType alone.
    std::uint32_t defineid;
    // Must be a whole number of at least 1: the short run sets one less, and for an item that goes
    // into an unsigned stack.
    double price;
    // Brings the role to the request (false when a step was refused).
    std::function<bool(Role&)> prepare;
    // Makes the request; true when the reply accepts it, false when it refuses it.
    std::function<std::optional<bool>(Role&)> pay;
};

// Accepted when the `accepted` reply comes, refused when a tip does.
template <engine::net::Schema Request>
std::optional<bool> refusedByTip(Role& r, PacketId request, const Request& msg,
                                 PacketId accepted = PktType::SC_XYCJ_RandomEncRet) {
    // Waits for two possible packets at once, which ask() cannot do, and clears first for the same
    // reason as ask() does.
    r.game.clear();
    r.game.send(packetId(request), msg);
    r.game.pump([&] {
        return r.game.count(packetId(accepted)) > 0 ||
               r.game.count(packetId(PktType::SC_PlayerChatRespone)) > 0;
    });
    // Looked at before the tip, so an accepted request that also brings a tip still counts as
    // accepted. Mind the sense against the function's name: true means the request went through.
    if (r.game.count(packetId(accepted)) > 0) {
        return true;
    }
    if (r.game.count(packetId(PktType::SC_PlayerChatRespone)) > 0) {
        return false;
    }
    // Neither packet came. This is kept apart from false so that a silent server fails the
    // callers' check for an answer and does not pass as a refusal.
    return std::nullopt;
}

// The item store's record of the goods of that defineid, as its list shows it.
std::optional<pkt::StoreItem> storeGoods(Role& r, std::uint32_t defineid) {
    const auto store =
        r.ask<pkt::SC_StoreItem>(PktType::CS_OpenStore, pkt::CS_OpenStore{1}, PktType::SC_StoreItem);
    // With no reply the loop runs over an empty list, so an unanswered request and goods that are
    // not listed both end in nothing.
    for (const pkt::StoreItem& goods : store ? store->item : std::vector<pkt::StoreItem>{}) {
        if (goods.defineid == defineid) {
            return goods;
        }
    }
    return std::nullopt;
}

// Takes two requests: the purchase names goods by the store's own id, so the list is fetched first
// to turn the defineid into it. The purchase clears the packets again, which leaves only its own
// for toldOfChanges(). The count is passed on unchecked, so tests can send absurd ones.
std::optional<bool> storeBuy(Role& r, std::uint32_t defineid, std::uint32_t num) {
    const std::optional<pkt::StoreItem> goods = storeGoods(r, defineid);
    if (!goods) {
        return std::nullopt;
    }
    return refusedByTip(r, PktType::CS_StoreBuyGoods, pkt::CS_StoreBuyGoods{goods->id, num},
                        PktType::SC_StoreBuyOk);
}

constexpr std::uint32_t kStaminaItem = 40003;

// Exchanges `num` units of row `no` in the activity `avtid`. In the price table, two units of a
// row in 7302 cost 60 coupons together.
std::optional<bool> luckyExchange(Role& r, std::uint32_t avtid, std::uint32_t no, std::int32_t num) {
    const auto reply = r.ask<pkt::SC_ActivityGetEncRet>(PktType::CS_ActivityGetEnc,
                                                        pkt::CS_ActivityGetEnc{avtid, no, 0, num, 3},
                                                        PktType::SC_ActivityGetEncRet);
    if (!reply) {
        return std::nullopt;
    }
    // Zero and above is an accepted exchange, a negative number a refusal.
    if (reply->encno >= 0) {
        return true;
    }
    // The refusal reads as sold out to the client; the row as it stands follows and puts it right.
    r.game.pump([&] { return r.game.count(packetId(PktType::SC_ActivityDataOne)) > 0; });
    const auto row = r.game.last<pkt::SC_ActivityDataOne>(packetId(PktType::SC_ActivityDataOne));
    // A row with something left shows that the refusal was about the price and not the stock. The
    // checks run from the packet to its list to the first entry, so none of them reads what is not
    // there.
    EXPECT_TRUE(row && !row->activity.listitem.empty() && row->activity.listitem.front().left > 0)
        << "the refused row is sent again as it stands";
    return false;
}

// Each row runs three times on fresh roles: with exactly the price, with one less, and with no
// entry of that kind. The tests set the balance after `prepare`, so what that step leaves of the
// kind does not matter, but a reward paid in the same kind would break the check that the price is
// gone.
const PriceCase kPrices[] = {
    {"a lucky carnival egg, 20 coupons", RewardType::unbind, 0, 20, nullptr,
     [](Role& r) -> std::optional<bool> {
         // The first number picks the egg; the rows below send 0 there to open those that remain.
         const auto egg = r.ask<pkt::SC_LuckyCarnivalReward>(PktType::CS_LuckyCarnivalStart,
                                                             pkt::CS_LuckyCarnivalStart{2, 20},
                                                             PktType::SC_LuckyCarnivalReward);
         // Keeps three outcomes apart: no reply is an empty optional, state 0 a refusal, any other
         // state an acceptance.
         return egg ? std::optional<bool>(egg->state != 0) : std::nullopt;
     }},
    {"the four eggs at once, 80 coupons", RewardType::unbind, 0, 80, nullptr,
     [](Role& r) -> std::optional<bool> {
         // Opening them together is answered by a different packet than a single egg is, so the
         // reply type changes with the request.
         const auto eggs = r.ask<pkt::SC_Lucky_AllRewards>(
             PktType::CS_LuckyCarnivalStart, pkt::CS_LuckyCarnivalStart{0, 20}, PktType::SC_Lucky_AllRewards);
         return eggs ? std::optional<bool>(eggs->State != 0) : std::nullopt;
     }},
    {"the three eggs left at once, 60 coupons", RewardType::unbind, 0, 60,
     [](Role& r) {
         // Opens one egg with the coupons the account starts with, which leaves three to pay for:
         // 3 x 20 = 60.
         const auto egg = r.ask<pkt::SC_LuckyCarnivalReward>(PktType::CS_LuckyCarnivalStart,
                                                             pkt::CS_LuckyCarnivalStart{3, 20},
                                                             PktType::SC_LuckyCarnivalReward);
         return egg && egg->state != 0;
     },
     [](Role& r) -> std::optional<bool> {
         const auto eggs = r.ask<pkt::SC_Lucky_AllRewards>(
             PktType::CS_LuckyCarnivalStart, pkt::CS_LuckyCarnivalStart{0, 20}, PktType::SC_Lucky_AllRewards);
         // The number of goods is part of the acceptance: a reply that opened more or fewer than
         // three reads as a refusal and fails the run that can pay.
         return eggs ? std::optional<bool>(eggs->State != 0 && eggs->Goods.size() == 3) : std::nullopt;
     }},
    {"one month-end draw, one draw key", RewardType::commodity, 48001, 1, nullptr,
     [](Role& r) { return refusedByTip(r, PktType::CS_XYCJ_RandomEnc, pkt::CS_XYCJ_RandomEnc{1}); }},
    {"ten month-end draws, nine draw keys", RewardType::commodity, 48001, 9, nullptr,
     [](Role& r) { return refusedByTip(r, PktType::CS_XYCJ_RandomEnc, pkt::CS_XYCJ_RandomEnc{10}); }},
    {"a lucky row's exchange for an item", RewardType::commodity, 49161, 1, nullptr,
     [](Role& r) { return luckyExchange(r, 7301, 1, 1); }},
    {"a lucky row's exchange for coupons, two units", RewardType::unbind, 0, 60, nullptr,
     [](Role& r) { return luckyExchange(r, 7302, 2, 2); }},
    {"the second tower attempt bought today, 40 coupons", RewardType::unbind, 0, 40,
     [](Role& r) {
         // Enough for the first attempt, which has to be bought before the dearer second one can
         // be asked for.
         r.state().money[RewardType::unbind] = 20;
         const auto first = r.ask<pkt::SC_Sjzd_BuyCount>(PktType::CS_Sjzd_BuyCount, pkt::CS_Sjzd_BuyCount{},
                                                         PktType::SC_Sjzd_BuyCount);
         return first && first->unfreetimes == 1;
     },
     [](Role& r) -> std::optional<bool> {
         const auto bought = r.ask<pkt::SC_Sjzd_BuyCount>(PktType::CS_Sjzd_BuyCount, pkt::CS_Sjzd_BuyCount{},
                                                          PktType::SC_Sjzd_BuyCount);
         // The reply has no error code, so the counter decides: 2 means the second attempt was
         // added, while a counter still at 1 reads as a refusal.
         return bought ? std::optional<bool>(bought->unfreetimes == 2) : std::nullopt;
     }},
    {"the stamina item from the item store, the ladder's first 20 diamonds", RewardType::liquan, 0, 20,
     nullptr, [](Role& r) { return storeBuy(r, kStaminaItem, 1); }},
    {"the third and fourth stamina items of the day, 40 diamonds each", RewardType::liquan, 0, 80,
     [](Role& r) {
         // Pays for the first two units and moves the day's ladder to its third step. The two
         // units after that cost 40 + 40 = 80.
         r.state().money[RewardType::liquan] = 40;
         // The comparison gives false both for a refusal and for a missing answer; either one
         // makes the preparation fail.
         return storeBuy(r, kStaminaItem, 2) == true;
     },
     [](Role& r) { return storeBuy(r, kStaminaItem, 2); }},
    {"the second pray card exchange of the day, 5 coupons", RewardType::unbind, 0, 5,
     [](Role& r) {
         // A hand has to be dealt before its cards can be exchanged.
         if (!dealPrayHand(r)) {
             return false;
         }
         // The day's first exchange costs nothing, so it is used up here and the 5 coupons fall on
         // the one under test.
         const auto free = r.ask<pkt::SC_FactionPrayChangeCardsRet>(PktType::CS_FactionPrayChangeCards,
                                                                    pkt::CS_FactionPrayChangeCards{},
                                                                    PktType::SC_FactionPrayChangeCardsRet);
         return free && free->errorcode == 0;
     },
     [](Role& r) -> std::optional<bool> {
         const auto changed = r.ask<pkt::SC_FactionPrayChangeCardsRet>(PktType::CS_FactionPrayChangeCards,
                                                                       pkt::CS_FactionPrayChangeCards{},
                                                                       PktType::SC_FactionPrayChangeCardsRet);
         return changed ? std::optional<bool>(changed->errorcode == 0) : std::nullopt;
     }},
    {"a draw-line tower's single buy, 100 coupons", RewardType::unbind, 0, 100, nullptr,
     [](Role& r) -> std::optional<bool> {
         const auto bought = r.ask<pkt::SC_DrawLineBuyRet>(PktType::CS_DrawLineBuy, pkt::CS_DrawLineBuy{1},
                                                           PktType::SC_DrawLineBuyRet);
         // In this reply 1 is the success code, unlike the pray replies above, where it is 0.
         return bought ? std::optional<bool>(bought->errorcode == 1) : std::nullopt;
     }},
};

TEST(Prices, APriceComesOutOfTheRoleAndARoleThatCannotPayIsRefusedWithNothingTakenOrGiven) {
    for (const PriceCase& c : kPrices) {
        // Both runs get a role and server of their own, so an attempt or ladder step used in one
        // does not change the price in the other.
        for (const bool affords : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (affords ? ", paid to the last" : ", one short"));
            Role role;
            ASSERT_TRUE(role.entered);
            if (c.prepare) {
                ASSERT_TRUE(c.prepare(role)) << "the steps before the price";
            }
            // For a price of 20 the runs start with 20 and 19, the two sides of the limit: the
            // first must end with nothing left, the second must be refused.
            const double balance = affords ? c.price : c.price - 1;
            if (c.rewardType == RewardType::commodity) {
                // Replaces whatever the fixture or the preparation left. A price of one item makes
                // the short run a stack of 0, which held() drops.
                role.state().items[c.defineid] = static_cast<std::uint32_t>(balance);
            } else {
                role.state().money[c.rewardType] = balance;
            }
            // Taken after the balance is set, since both the preparation and that assignment
            // change the holdings.
            const Holdings before = held(role.holdings());
            const std::optional<bool> accepted = c.pay(role);
            ASSERT_TRUE(accepted) << "an answer";
            EXPECT_EQ(*accepted, affords);
            const Holdings after = held(role.holdings());
            if (affords) {
                // held() has removed zero entries, so a price paid to the last shows as a missing
                // key. A remainder, from too little taken or from a gain of the same kind, would
                // keep the key there.
                const bool gone = c.rewardType == RewardType::commodity ? !after.second.contains(c.defineid)
                                                                        : !after.first.contains(c.rewardType);
                EXPECT_TRUE(gone) << "the whole price was taken";
                EXPECT_TRUE(role.toldOfChanges());
            } else {
                EXPECT_EQ(after, before) << "nothing taken, nothing given";
                EXPECT_FALSE(role.toldOfChanges());
            }
        }
    }
}

// Asking whether a role can pay looks its balance or stack up: a role that holds none of the kind keeps
// holding none, not an empty entry that a later reply or save would show.
TEST(Prices, ARefusedPriceLeavesNoEmptyBalanceOrStackBehind) {
    for (const PriceCase& c : kPrices) {
        SCOPED_TRACE(c.what);
        Role role;
        ASSERT_TRUE(role.entered);
        if (c.prepare) {
            ASSERT_TRUE(c.prepare(role)) << "the steps before the price";
        }
        // Erased, not set to 0, because the entry itself is the point: reading a map with
        // operator[] inserts a zero for a missing key, and a price check written that way would
        // leave one behind.
        if (c.rewardType == RewardType::commodity) {
            role.state().items.erase(c.defineid);
        } else {
            role.state().money.erase(c.rewardType);
        }
        // Compared raw here and below. Passing it through held() would strip the very zero entry
        // this test looks for.
        const Holdings before = role.holdings();
        const std::optional<bool> accepted = c.pay(role);
        ASSERT_TRUE(accepted) << "an answer";
        EXPECT_FALSE(*accepted);
        EXPECT_EQ(role.holdings(), before) << "no entry made, nothing taken or given";
        EXPECT_FALSE(role.toldOfChanges());
    }
}

// A card named twice in one split is split as often as the role holds it: the crystals are those of the
// cards taken, never of the namings.
TEST(Prices, ACardNamedTwiceInASplitIsSplitAsOftenAsItIsHeld) {
    // Static so that the lambda, which captures nothing, can still bind it to the reference that
    // operator[] takes.
    static constexpr std::uint32_t kCard = 44001;
    const auto split =
        [](const std::vector<pkt::shenHeItem>& named) -> std::optional<std::pair<std::uint32_t, Holdings>> {
        // A new role for each call, so the two splits start from the same holdings and their
        // results can be compared whole.
        Role role;
        if (!role.entered) {
            return std::nullopt;
        }
        // The first request starts the role's cards from the fixture.
        if (!role.ask<pkt::SC_ShenHeFenJie>(PktType::CS_ShenHeFenJie, pkt::CS_ShenHeFenJie{},
                                            PktType::SC_ShenHeFenJie)) {
            return std::nullopt;
        }
        // Set only after the empty first request, which starts the cards from the fixture, so the
        // stack is three when the real split arrives.
        role.state().items[kCard] = 3;
        const auto reply = role.ask<pkt::SC_ShenHeFenJie>(
            PktType::CS_ShenHeFenJie, pkt::CS_ShenHeFenJie{named}, PktType::SC_ShenHeFenJie);
        if (!reply) {
            return std::nullopt;
        }
        return std::pair{reply->addNum, held(role.holdings())};
    };
    const auto once = split({{kCard, 3}});
    // Names six cards where three are held. Paying for the namings would give the crystals of six,
    // twice those of the single entry.
    const auto twice = split({{kCard, 3}, {kCard, 3}});
    ASSERT_TRUE(once && twice);
    EXPECT_GT(once->first, 0U);
    EXPECT_FALSE(once->second.second.contains(kCard)) << "the three cards are split";
    EXPECT_EQ(twice->first, once->first) << "the crystals of three cards";
    // Compares the complete money and items, so a gain or loss outside the crystal count shows up
    // as well.
    EXPECT_EQ(twice->second, once->second) << "the role as after one naming";
}

// A guild dungeon purchase past the day's limit is refused (code 2) at once and changes nothing, however its
// count would wrap or however long its pricing would take.
TEST(Prices, AGuildDungeonPurchasePastTheLimitIsRefusedAtOnce) {
    // Besides a plain count past the limit, two that wrap in 32 bits: 0xFFFFFFFF + 1 and
    // 0xFFFFFFFE + 2 are both 0, so a sum with the purchases already made could look small. Read
    // as signed they are -1 and -2.
    for (const std::uint32_t count : {45U, 0xFFFFFFFFU, 0xFFFFFFFEU}) {
        SCOPED_TRACE(count);
        Role role;
        ASSERT_TRUE(role.entered);
        const Holdings before = held(role.holdings());
        const auto bought = role.ask<pkt::SC_FactionDupBuyAtkCountRet>(
            PktType::CS_FactionDupBuyAtkCount, pkt::CS_FactionDupBuyAtkCount{count, 0},
            PktType::SC_FactionDupBuyAtkCountRet);
        // The one-second wait in ask() is the time limit: pricing four billion attempts one at a
        // time would let it run out.
        ASSERT_TRUE(bought) << "an answer within a second";
        EXPECT_EQ(bought->errorcode, 2);
        EXPECT_EQ(bought->buyatkcount, 0U);
        EXPECT_EQ(held(role.holdings()), before);
        // The day's purchases stand as they were: one more attempt is still priced as the second.
        const auto next = role.ask<pkt::SC_FactionDupBuyAtkCountRet>(PktType::CS_FactionDupBuyAtkCount,
                                                                     pkt::CS_FactionDupBuyAtkCount{45, 0},
                                                                     PktType::SC_FactionDupBuyAtkCountRet);
        // Asks with a fresh request on the same role, after the refused one, to see that the
        // refusal did not upset the day's count.
        ASSERT_TRUE(next);
        EXPECT_EQ(next->errorcode, 2) << "45 more than the one bought is still past the limit";
    }
}

// A wing copy takes the mirror talisman, or the coupons and the red equipment essence, and the client hears
// of each stack it took, so that its bag shows what the role holds.
TEST(Prices, AWingCopyTellsTheClientOfWhatItTakes) {
    constexpr std::uint32_t kTalisman = 40511;
    constexpr std::uint32_t kEssence = 40048;
    for (const std::uint8_t usetype : {std::uint8_t{1}, std::uint8_t{0}}) {
        SCOPED_TRACE(usetype == 1 ? "with the talisman" : "with coupons and essence");
        Role role;
        ASSERT_TRUE(role.entered);
        // Level and wing are put in place directly on the server, so the copy itself is the only
        // request sent.
        role.server.roleOf(role.session())->level = 85;
        pkt::InventoryWing wing{};
        wing.uuid = "copied-wing";
        wing.defineid = 80001;
        ASSERT_TRUE(devserver::wing::giveWing(role.server, wing));
        // Both ways of paying are in stock in both runs, so usetype alone decides which of them is
        // used.
        role.state().money[RewardType::unbind] = 1000;
        role.state().items[kTalisman] = 1;
        role.state().items[kEssence] = 10;
        const auto copied = role.ask<pkt::SC_WingMirrorCopy>(
            PktType::CS_WingMirrorCopy, pkt::CS_WingMirrorCopy{wing.uuid, 80001, usetype},
            PktType::SC_WingMirrorCopy);
        ASSERT_TRUE(copied);
        EXPECT_EQ(copied->errorcode, 0);
        const std::uint32_t taken = usetype == 1 ? kTalisman : kEssence;
        const auto bag = role.game.last<pkt::SC_InventoryList>(packetId(PktType::S2C_InventoryList));
        ASSERT_TRUE(bag) << "the client hears of the stack taken";
        // The update carries the changed stack only, not the whole bag. A second entry would mean
        // that something else was touched too.
        ASSERT_EQ(bag->items.size(), 1U);
        EXPECT_EQ(bag->items.front().defineid, taken);
        const Holdings after = role.holdings();
        // Searched with find because a stack that was used up may have no entry left; that counts
        // as 0, which is what the client should have been told. Within this loop the name hides
        // the function held().
        const auto held = after.second.find(taken);
        EXPECT_EQ(bag->items.front().count, held == after.second.end() ? 0 : held->second);
        // The limits are the amounts set above: the single talisman must be down to 0, the essence
        // below 10.
        EXPECT_LT(bag->items.front().count, taken == kTalisman ? 1U : 10U) << "some of it was taken";
        // Compares two conditions, so it fails both when the coupon update is missing and when one
        // comes although the talisman paid.
        EXPECT_EQ(role.game.count(packetId(PktType::S2C_PlayerMoneyModify)) > 0, usetype != 1)
            << "coupons only without the talisman";
    }
}

// The stamina and energy dialog finds the goods it sells in the item store, each priced by its ladder and
// sold as often as the ladder has steps; a purchase gives the item and counts down what is left.
TEST(Prices, TheItemStoreSellsTheDialogsGoodsByTheirLadders) {
    // Each entry is a list of prices, one per unit sold in a day: its first element is what the
    // next buyer pays, and its length is the limit.
    const nlohmann::json ladders = dataTable("storeitemprice");
    ASSERT_TRUE(ladders.is_object());
    ASSERT_TRUE(dataTable("commoditys").contains(std::to_string(kStaminaItem)));
    Role role;
    ASSERT_TRUE(role.entered);
    // Energy, stamina, campaign orders and the small and large truce tokens.
    for (const std::uint32_t defineid : {40002u, kStaminaItem, 40013u, 40015u, 40016u}) {
        SCOPED_TRACE(defineid);
        const nlohmann::json& ladder = ladders[std::to_string(defineid)];
        const std::optional<pkt::StoreItem> goods = storeGoods(role, defineid);
        ASSERT_TRUE(goods) << "the store list holds it";
        EXPECT_EQ(goods->type, RewardType::commodity);
        EXPECT_EQ(goods->price, ladder[0].get<std::int32_t>());
        EXPECT_EQ(goods->total, static_cast<std::int32_t>(ladder.size()));
        // Counts what is still for sale, not what was bought, so it equals the total until the
        // first purchase.
        EXPECT_EQ(goods->buytimes, static_cast<std::int16_t>(ladder.size()));
    }
    role.state().money[RewardType::liquan] = 1000;
    // A role without the item reads as 0 here, and the lookup makes the entry, so the sum below
    // holds either way.
    const std::uint32_t owned = role.state().items[kStaminaItem];
    ASSERT_EQ(storeBuy(role, kStaminaItem, 1), true);
    EXPECT_EQ(role.state().items[kStaminaItem], owned + 1);
    const auto bought = role.game.last<pkt::SC_StoreBuyOk>(packetId(PktType::SC_StoreBuyOk));
    ASSERT_TRUE(bought);
    // Taken from the purchase's own reply; the list is fetched again afterwards to see that both
    // tell the same.
    EXPECT_EQ(bought->item.buytimes, bought->item.total - 1);
    const std::optional<pkt::StoreItem> listed = storeGoods(role, kStaminaItem);
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->buytimes, bought->item.buytimes) << "the list shows the purchase";
    // Bought to the last: the next is refused with nothing taken.
    role.state().money[RewardType::liquan] = 10000;
    // Buys the remaining steps in one request, so the balance has to cover their sum. The next
    // single unit is then refused for the limit and not for the price.
    ASSERT_EQ(storeBuy(role, kStaminaItem, static_cast<std::uint32_t>(listed->buytimes)), true);
    const double left = role.state().money[RewardType::liquan];
    EXPECT_EQ(storeBuy(role, kStaminaItem, 1), false);
    EXPECT_DOUBLE_EQ(role.state().money[RewardType::liquan], left);
    // A count that reads as negative in 32 bits is past every limit too.
    role.state().money[RewardType::liquan] = 1e12;
    // The count is 4294967295, or -1 when read as signed. The balance of 1e12 would cover that
    // many units at up to about 232 diamonds each, so a refusal for lack of money is not what this
    // looks for.
    EXPECT_EQ(storeBuy(role, 40002, 0xFFFFFFFFu), false);
    EXPECT_DOUBLE_EQ(role.state().money[RewardType::liquan], 1e12);
}

// ---- claims ----

struct ClaimCase {
    const char* what;
    // Called without a null check, unlike the one in PriceCase, so a new claim has to set it even
    // if there is nothing to prepare.
    std::function<bool(Role&)> prepare;
    // Sends the claim; a refused claim may go unanswered.
    std::function<void(Role&)> claim;
    // What the reply of an accepted claim announces, from the client's table.
    std::function<Rewards()> announced;
};

// Turns a reward list of a data table into rewards. A key that is absent reads as 0, and `times`
// multiplies the count only: with 2, a count of 50 becomes 100.
Rewards poolRow(const nlohmann::json& entries, std::uint32_t times = 1) {
    Rewards rewards;
    for (const nlohmann::json& one : entries) {
        rewards.push_back(
            {one.value("RewardType", 0u), one.value("DefineID", 0u), one.value("Count", 0u) * times});
    }
    return rewards;
}

// The code the share's server handed out, which every claim of the row names, before and after a restart.
std::string shareCode;

const ClaimCase kClaims[] = {
    {"the pray hand of three lucky cards", dealPrayHand,
     [](Role& r) {
         // The reply is not looked at. The test judges the claim by the holdings, which also
         // covers a repeat that gets no reply.
         r.ask<pkt::SC_FactionPrayGetRewardsRet>(PktType::CS_FactionPrayGetRewards,
                                                 pkt::CS_FactionPrayGetRewards{},
                                                 PktType::SC_FactionPrayGetRewardsRet);
     },
     [] { return poolRow(dataTable("faction_pray").at(0).at("RewardPool").at(3)); }},
    {"the privilege investment's first VIP5 day, doubled",
     [](Role& r) {
         // Covers the activation, which comes out of the role's coupons; the test takes its base
         // for the payout after this step.
         r.state().money[RewardType::unbind] = 300;
         const auto active = r.ask<pkt::SC_NewPrivilegeActivate>(PktType::CS_NewPrivilegeActivate,
                                                                 pkt::CS_NewPrivilegeActivate{5},
                                                                 PktType::SC_NewPrivilegeActivate);
         return active && active->state == 1;
     },
     [](Role& r) {
         // Claims day 1 of the VIP 5 row. The repeat and the one after the restart send the same
         // pair, so the same flag has to stop them.
         r.ask<pkt::SC_GetNewPrivilegeInvestmentRewardRet>(PktType::CS_GetNewPrivilegeInvestmentReward,
                                                           pkt::CS_GetNewPrivilegeInvestmentReward{5, 1},
                                                           PktType::SC_GetNewPrivilegeInvestmentRewardRet);
     },
     [] { return poolRow(dataTable("PrivilegeInvestment").at(0).at("V5reward"), 2); }},
    {"the share of row 3",
     [](Role& r) {
         const auto code =
             r.ask<pkt::SC_FenXiang>(PktType::CS_FenXiang, pkt::CS_FenXiang{3}, PktType::SC_FenXiang);
         // Kept outside the role because the later claims need the same code and the preparation
         // is not run again after the restart. Without a reply it is emptied, and the step counts
         // as failed, so no code from earlier is used.
         shareCode = code ? code->code : std::string();
         return !shareCode.empty();
     },
     [](Role& r) {
         r.ask<pkt::SC_FenXiangData>(PktType::CS_FenXiangGetEnc, pkt::CS_FenXiangGetEnc{3, shareCode},
                                     PktType::SC_FenXiangData);
     },
     [] {
         Rewards rewards;
         // Held in a variable on purpose: looping straight over a part of the returned temporary
         // would leave the loop with a reference into a destroyed object.
         const nlohmann::json table = dataTable("fenxiang");
         for (const nlohmann::json& one : table.at("3").at("reward")) {
             // This table names its fields differently from those poolRow() reads, so the rewards
             // are built by hand.
             rewards.push_back({one.value("enctype", 0u), one.value("id", 0u), one.value("num", 0u)});
         }
         return rewards;
     }},
    {"the rating reward",
     [](Role& r) {
         // The jump comes before the trigger; the preparation counts as done once the trigger's
         // reply has Get at 1.
         r.ask<pkt::S2C_FiveStarRate>(PktType::C2S_FiveStarRateJump, pkt::C2S_FiveStarRateJump{},
                                      PktType::S2C_FiveStarRate);
         const auto rated = r.ask<pkt::S2C_FiveStarRate>(
             PktType::C2S_FiveStarRateTrigger, pkt::C2S_FiveStarRateTrigger{}, PktType::S2C_FiveStarRate);
         return rated && rated->Get == 1;
     },
     [](Role& r) {
         r.ask<pkt::S2C_FiveStarRate>(PktType::C2S_FiveStarRateGetEnc, pkt::C2S_FiveStarRateGetEnc{},
                                      PktType::S2C_FiveStarRate);
     },
     [] {
         Rewards rewards;
         const nlohmann::json table = dataTable("FiveStarRate");
         // The reward is spread over four rows of the table, and the one claim pays them together.
         for (const char* id : {"1", "2", "3", "4"}) {
             const nlohmann::json& row = table.at(id);
             rewards.push_back({row.value("enctype", 0u), row.value("id", 0u), row.value("num", 0u)});
         }
         return rewards;
     }},
};

// Runs each claim three times: once to be paid, once more at once, and once on a new server over
// the same store. The holdings must move only the first time.
TEST(Claims, AClaimPaysWhatItsReplyAnnouncesOnceAlsoAfterARestart) {
    for (const ClaimCase& c : kClaims) {
        SCOPED_TRACE(c.what);
        TempStore store;
        Holdings claimed;
        {
            Role role(store.options());
            ASSERT_TRUE(role.entered);
            const Holdings before = held(role.holdings());
            ASSERT_TRUE(c.prepare(role)) << "the steps before the claim";
            // The base for the payout, taken after the preparation, which may itself spend: the
            // investment, for one, is paid from the role's coupons.
            const Holdings ready = held(role.holdings());
            c.claim(role);
            claimed = held(role.holdings());
            const Rewards announced = c.announced();
            ASSERT_FALSE(announced.empty());
            EXPECT_EQ(claimed, plus(ready, announced)) << "the claim pays what its popup shows";
            // Compares with the state before the preparation, so a payout that merely gave back
            // what the preparation spent would fail.
            EXPECT_NE(claimed, before);

            c.claim(role);
            // The repeat may be refused without an answer, so the test lets the traffic settle
            // before it looks; a late second payment would otherwise be missed.
            role.game.settle();
            EXPECT_EQ(held(role.holdings()), claimed) << "a claim taken twice pays once";
            // The game side is closed while the server still exists; the block then ends and
            // destroys it, so the next server has the store to itself.
            role.server.closeSide(devserver::Side::Game);
        }
        Role restarted(store.options());
        ASSERT_TRUE(restarted.entered);
        // Checked before the claim is sent again. Otherwise a role that came back with less and
        // was then paid a second time could end at the right sum.
        ASSERT_EQ(held(restarted.holdings()), claimed) << "the role as it was";
        // No preparation this time: the claim relies on what the store kept, including that it was
        // already paid.
        c.claim(restarted);
        restarted.game.settle();
        EXPECT_EQ(held(restarted.holdings()), claimed) << "the claimed flag outlives the restart";
    }
}

// ---- payment orders ----

std::string orderSerial(Role& r, const std::string& nonce) {
    // An order request travels as JSON text inside the login packet, told apart by its "event"
    // field.
    pkt::CS_LoginPacket text;
    text.LoginStr = nlohmann::json{
        {"event", "createOrder"},
        {"goods", "dev.product.600"},
        {"nonce", nonce},
        {"payWay", 1}}.dump();
    r.game.clear();
    r.game.send(packetId(EScriptPacketType::EPacket_CS_Login), text);
    if (!r.game.waitFor(packetId(PktType::SC_ApplyMkOrderReq))) {
        // An empty serial stands for no answer; the test asserts against it, so it never gets into
        // the set.
        return "";
    }
    const auto order = r.game.last<pkt::SC_ApplyMkOrderReq>(packetId(PktType::SC_ApplyMkOrderReq));
    // The reply returns the nonce in `order`, which ties the serial to this request and not to an
    // earlier one.
    EXPECT_EQ(order->order, nonce);
    return order->serial;
}

TEST(PaymentOrders, NoTwoOrdersShareASerialAlsoAfterARestart) {
    TempStore store;
    // Lives outside the loop so that the serials of the second run are held against those of the
    // first.
    std::set<std::string> serials;
    std::string last;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "the first run" : "after a restart");
        Role role(store.options());
        ASSERT_TRUE(role.entered);
        for (const char* nonce : {"n-a", "n-b"}) {
            // The run's number makes the nonces differ as well: n-a0 and n-b0, then n-a1 and n-b1.
            // A new serial is therefore expected for four separate orders.
            const std::string serial = orderSerial(role, nonce + std::to_string(run));
            ASSERT_FALSE(serial.empty());
            // insert() reports false when the serial is already in the set, which is how a repeat
            // is found, within a run or across the restart.
            EXPECT_TRUE(serials.insert(serial).second) << serial << " was given before";
            last = serial;
        }
        ASSERT_TRUE(devserver::store::lastOrder(role.server));
        // The server's record of its last order must be the newest serial, in the second run too,
        // where it has to have moved on from what the first left.
        EXPECT_EQ(devserver::store::lastOrder(role.server)->serial, last);
    }
}

}  // namespace
}  // namespace prices_and_claims
