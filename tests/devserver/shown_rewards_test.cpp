// The rewards a feature's reply shows are the role's afterwards: each claim, draw or worship below goes
// through the server's one grant, so the role's money, items and heroes hold what the player was shown and
// the client is told of the money it gained.

#include "devserver/DevServer.h"
#include "devserver/DevServerActivityPages.h"
#include "devserver/DevServerFriends.h"
#include "devserver/DevServerRecharge.h"
#include "devserver/DevServerWorldBoss.h"
#include "devserver/WireClient.h"

#include "app/public/ActivityPagePacket.h"
#include "app/public/AncientRuinsPacket.h"
#include "app/public/BountyArenaPacket.h"
#include "app/public/CommonPacketActivity.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/CommonPacketRuins.h"
#include "app/public/DrawLinePacket.h"
#include "app/public/EncCenterPacket.h"
#include "app/public/FirstRechargePacket.h"
#include "app/public/FirstTitlePacket.h"
#include "app/public/GlazeBallPacket.h"
#include "app/public/GrouponPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/LayerTowerPacket.h"
#include "app/public/LuckyCarnivalPacket.h"
#include "app/public/MammonPacket.h"
#include "app/public/MonthEndDrawPacket.h"
#include "app/public/MysteryMinePacket.h"
#include "app/public/NewFirstChargePacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/PlayerPacket.h"
#include "app/public/TimeGiftPacket.h"
#include "app/public/TimeLimitPreferentialPacket.h"
#include "app/public/TreasurePacket.h"
#include "app/public/WanFaPackets.h"
#include "app/public/WelfarePacket.h"
#include "app/public/WorldBossPacket.h"
#include "app/public/enum/RewardEnums.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace shown_rewards {
namespace {

using Rewards = std::vector<pkt::OneReward>;

// The fixture account "hero001" in the game, on a server of its own.
struct Role {
    // `open` opens the fixture's events that wait for a test, before the role's first use.
    explicit Role(bool open) {
        // The flag goes in before start() and the entry, so the first request already meets the
        // events in the wanted state. A constructor cannot use the ASSERT macros, so the outcome
        // is kept in `started` and `entered` for the test to check.
        server.featureState<devserver::ActivityPagesState>().open = open;
        started = server.start();
        // The && skips the entry when the server did not start, so `entered` alone tells a test
        // that both steps worked.
        entered = started && enterFixtureAccount(server, game);
    }
    // Dereferences the latest game session without a check, so call it, and state() which builds
    // on it, after `entered` is known to be true.
    devserver::Session& session() { return *server.latestSession(devserver::Side::Game); }
    // A reference, not a copy: what a prepare step writes through it changes the server's own
    // record of the role, with no packet sent.
    devserver::RoleState& state() { return *server.roleState(session()); }

    // Reply comes first because it cannot be deduced from the arguments; callers name it and leave
    // Request to the compiler.
    template <engine::net::Schema Reply, engine::net::Schema Request>
    std::optional<Reply> ask(PacketId request, const Request& msg, PacketId reply) {
        // Drops what came earlier, so the wait below cannot be met by an old packet of the same
        // type. It also means that after several asks the frames at hand date from the last one,
        // and the test's money check reads just those. A case whose money comes from an earlier
        // ask would therefore fail that check.
        game.clear();
        game.send(packetId(request), msg);
        // A reply that does not come becomes an empty optional instead of a failure here; the case
        // passes it on and the test's ASSERT on `shown` reports it.
        if (!game.waitFor(packetId(reply))) {
            return std::nullopt;
        }
        return game.last<Reply>(packetId(reply));
    }

    // Declared before `game`, which is built from it. Members are destroyed in reverse order, so
    // the client goes while its server still exists.
    devserver::DevServer server;
    WireClient game{server};
    bool started = false;
    bool entered = false;
};

// What a role holds of the kinds a reward can name.
struct Holdings {
    std::map<std::uint32_t, double> money;
    std::map<std::uint32_t, std::uint32_t> items;
    // Counts copies: two heroes of one defineid make an entry of 2, so gaining a second copy is
    // seen as a change.
    std::map<std::uint32_t, std::uint32_t> heroes;  // by defineid
    std::uint32_t exp = 0;
    std::uint32_t level = 0;
};

// The maps are copied, so the result is a snapshot that later exchanges leave alone. Zero entries
// are kept, and comparing two maps tells a zero entry from a missing one.
Holdings holdingsOf(Role& role) {
    Holdings held{role.state().money,
                  role.state().items,
                  {},
                  role.state().exp,
                  role.server.roleOf(role.session())->level};
    for (const pkt::InventoryPartner& hero : role.server.heroesOf(*role.server.roleOf(role.session()))) {
        // The first hero of a kind creates its entry at 0 before the increment.
        ++held.heroes[hero.defineid];
    }
    return held;
}

// The client's table row as the feature's window reads it.
nlohmann::json tableRow(const std::string& file, const std::string& key) {
    std::ifstream in(std::string(HG_SOURCE_ROOT) + "/data/" + file);
    // With exceptions off, a missing or malformed file gives a discarded value, which is not an
    // object and so ends as null below.
    const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
    // The key is tested first because reading an absent key of a const object is undefined. For a
    // null row, `["reward"]` on the result gives null again, which loops zero times; the case then
    // shows an empty list and the test fails on that.
    return table.is_object() && table.contains(key) ? table[key] : nlohmann::json();
}

// The test runs prepare, takes the holdings, then runs play. Whatever prepare gives or spends is
// thus outside the comparison, while whatever play spends must be listed in `paid` or put into the
// bag by play itself. The last two fields have defaults, so an entry may end after play; one with
// a prepare and no price writes {} between them.
struct Case {
    const char* what;
    bool eventsOpen;
    // Makes the exchange and returns the rewards the player is shown, or nothing when a reply is missing.
    std::function<std::optional<Rewards>(Role&)> play;
    // What the exchange costs, in money.
    std::map<std::uint32_t, double> paid = {};
    // Brings the role to the exchange, before its holdings are taken.
    std::function<void(Role&)> prepare = {};
};

// A week benefit claimed (`choice` 0 for all its base rewards); its pop-up shows `shown`.
std::optional<Rewards> weekBenefit(Role& r, std::uint32_t id, std::uint32_t choice, Rewards shown) {
    // The amounts come from the caller, not from the reply, which is used just for its result
    // code. They are handed back when that code is 0.
    const auto claimed = r.ask<pkt::S2C_GetWeekBenefitsReward>(PktType::C2S_GetWeekBenefitsReward,
                                                               pkt::C2S_GetWeekBenefitsReward{id, choice, 1},
                                                               PktType::S2C_GetWeekBenefitsReward);
    if (!claimed || claimed->Ret != 0) {
        return std::nullopt;
    }
    return shown;
}

// The month-end draws' keys (the fixture's cost entries), put into the bag: the draws take them again.
void giveDrawKeys(Role& r, std::uint32_t count) {
    // Writes to the bag directly. The draws call this inside play, after the holdings were taken,
    // so the count must be exactly what the draw uses up: one key too many or too few shows as a
    // difference in the items.
    r.state().items[48001] += count;
}

// The crystal cave entered from the mine's entrance (cell 24 of the fixture's first layer).
bool enterCave(Role& r) {
    // Needed before a cave fight or exit; both cases send theirs only when this returns true.
    const auto entered =
        r.ask<pkt::SC_LiuliEnter>(PktType::CS_LiuliEnter, pkt::CS_LiuliEnter{24}, PktType::SC_LiuliEnter);
    return entered && entered->errorcode == 0;
}

// What a treasure snatch's result shows: its experience, coins and card, and the fragment it captured.
void addSnatch(Rewards& shown, const pkt::S2C_FabaoMulctPkResult& result) {
    // Experience and coins carry no item id, hence the 0. Calls append, so the results of several
    // fights can be gathered in one list and are added up by the test.
    shown.push_back({RewardType::exp, 0, result.getexp});
    shown.push_back({RewardType::bind, 0, result.getbind});
    for (const pkt::CardReward& card : result.cardreward) {
        shown.push_back({card.rewardtype, card.rewardid, card.count});
    }
    // The field is both flag and id: 0 means no capture, and 40007 means one item 40007 was won.
    if (result.success != 0) {
        shown.push_back({RewardType::commodity, result.success, 1});
    }
}

// Snatches of fragment 40007's treasure are asked against the first opponent of the fixture's list.
constexpr std::uint32_t kSnatched = 40007;

// The group buy's score held by a role (the money kind after the voucher).
constexpr std::uint32_t kGroupBuyScore = RewardType::baokukey + 3;

// World boss milestones claimed together (type 1 honour, 2 kills): the rewards of their table rows.
std::optional<Rewards> bossMilestones(Role& r, std::uint8_t type, const std::vector<std::uint32_t>& ids) {
    const auto claimed = r.ask<pkt::SC_MBossGetRewardsRet>(
        PktType::CS_MBossGetRewards, pkt::CS_MBossGetRewards{type, ids, 0}, PktType::SC_MBossGetRewardsRet);
    // The reply must name the same ids in the same order, so a claim that granted just some of
    // them counts as failed.
    if (!claimed || claimed->defineid != ids) {
        return std::nullopt;
    }
    Rewards shown;
    for (const std::uint32_t id : ids) {
        // The table row holds a separate reward for honour and for kills, and `type` picks the
        // column. If the row is missing, `give` is null and indexing it by number throws, so the
        // case cannot pass with a made-up reward.
        const nlohmann::json give =
            tableRow("MBossRewardEx.json", std::to_string(id))[type == 1 ? "rygive" : "jsgive"];
        // The cell is an array read by position: reward type, id, count.
        shown.push_back(
            {give[0].get<std::uint32_t>(), give[1].get<std::uint32_t>(), give[2].get<std::uint32_t>()});
    }
    return shown;
}

// A goods of the time-limited discount bought (the fixture's 1 to 3).
bool buyDiscountGoods(Role& r, std::uint32_t id) {
    const auto bought = r.ask<pkt::S2C_TimeLimitPreferentialBuyProduct>(
        PktType::C2S_TimeLimitPreferentialBuyProduct, pkt::C2S_TimeLimitPreferentialBuyProduct{id},
        PktType::S2C_TimeLimitPreferentialBuyProduct);
    // A missing reply and a refused purchase both give false.
    return bought && bought->SucessFlag;
}

// A table's reward objects, each count `times` over.
Rewards tableRewards(const nlohmann::json& rows, std::uint32_t times = 1) {
    // `times` scales the counts and leaves the number of entries alone: a row of count 2 with
    // `times` 12 becomes one entry of 24. Null or empty rows give an empty list, which the test
    // rejects. The three keys are read without a check, so each object must hold them.
    Rewards rewards;
    for (const nlohmann::json& one : rows) {
        rewards.push_back({one["RewardType"].get<std::uint32_t>(), one["DefineID"].get<std::uint32_t>(),
                           one["Count"].get<std::uint32_t>() * times});
    }
    return rewards;
}

// A beginner gift claimed (`charge` 1 draws its recharge lottery); true on success.
bool beginnerGift(Role& r, std::uint32_t gift, std::uint32_t charge) {
    const auto claimed = r.ask<pkt::S2C_BeginnerGiftGetReward>(PktType::C2S_BeginnerGiftGetReward,
                                                               pkt::C2S_BeginnerGiftGetReward{gift, charge},
                                                               PktType::S2C_BeginnerGiftGetReward);
    // Here 0 is the success code.
    return claimed && claimed->RetCode == 0;
}

// Each entry is played by a role on a fresh server, so the order is free and a claim in one entry
// does not use up another's. The fields are name, events open, play, price, prepare.
const Case kCases[] = {
    // The role's own demon, hit once: its war merit.
    {"a demon invasion fight's war merit",
     false,
     [](Role& r) -> std::optional<Rewards> {
         // The demon is addressed by the guid of the role it belongs to, here the player's own;
         // the prepare step below raises it first.
         const auto fought = r.ask<pkt::SC_MonsterUpRequestPkRet>(
             PktType::CS_MonsterUpRequestPk,
             pkt::CS_MonsterUpRequestPk{r.server.roleOf(r.session())->guid, 1},
             PktType::SC_MonsterUpRequestPkRet);
         if (!fought || fought->errorcode != 0) {
             return std::nullopt;
         }
         // The merit is taken from the reply, so the check is that the role was granted the figure
         // the fight reported, whatever it is.
         return Rewards{{RewardType::zg, 0, fought->getzg}};
     },
     {},
     [](Role& r) { EXPECT_TRUE(devserver::worldboss::raiseDemon(r.server, 1, 30)); }},
    // The 30 yuan tier of the new first charge, opened by a recharge of 30.
    {"a new first-charge tier",
     false,
     [](Role& r) -> std::optional<Rewards> {
         const auto claimed = r.ask<pkt::SC_ShouChongGetRewardRet>(PktType::CS_ShouChongGetReward,
                                                                   pkt::CS_ShouChongGetReward{2},
                                                                   PktType::SC_ShouChongGetRewardRet);
         if (!claimed || claimed->errorcode != 0) {
             return std::nullopt;
         }
         // Tier 2's rewards come from the client's table because that is what the window shows;
         // the reply is used for its error code alone.
         return tableRewards(tableRow("newfirstcharge.json", "2")["reward"]);
     },
     {},
     [](Role& r) { devserver::recharge::recharge(r.server, 30); }},
    {"a beginner gift's free reward", false,
     [](Role& r) -> std::optional<Rewards> {
         if (!beginnerGift(r, 1, 0)) {
             return std::nullopt;
         }
         return tableRewards(tableRow("BeginnerGift.json", "1")["NormalReward"]);
     }},
    // The sample lottery draws 3, 4 and 5: the recharge rewards twelve times over.
    {"a beginner gift's recharge lottery", false,
     [](Role& r) -> std::optional<Rewards> {
         if (!beginnerGift(r, 1, 1)) {
             return std::nullopt;
         }
         // The three draws add up, 3 + 4 + 5 = 12, so a charge reward of count 2 is expected as
         // 24.
         return tableRewards(tableRow("BeginnerGift.json", "1")["ChargeReward"], 12);
     }},
    // The fixture's goods 1: twenty of 40002 for 100 coupons.
    {"a time-limited discount goods bought",
     false,
     [](Role& r) -> std::optional<Rewards> {
         if (!buyDiscountGoods(r, 1)) {
             return std::nullopt;
         }
         // Together with the price below, the role must end with 20 more of item 40002 and 100
         // less of the unbind money.
         return Rewards{{RewardType::commodity, 40002, 20}};
     },
     {{RewardType::unbind, 100}}},
    {"the time-limited discount's charge reward",
     false,
     [](Role& r) -> std::optional<Rewards> {
         const auto claimed = r.ask<pkt::S2C_GetTimeLimitPreferentialChargeReward>(
             PktType::C2S_GetTimeLimitPreferentialChargeReward,
             pkt::C2S_GetTimeLimitPreferentialChargeReward{},
             PktType::S2C_GetTimeLimitPreferentialChargeReward);
         // The reward list sits in the same reply as the flag, so the flag is tested before the
         // list is read.
         if (!claimed || !claimed->SucessFlag) {
             return std::nullopt;
         }
         Rewards shown;
         for (const pkt::TimeLimitPreferentialItem& item : claimed->ChargeData.ExtraReward) {
             shown.push_back({item.RewardType, item.DefineID, item.Count});
         }
         return shown;
     },
     {},
     // A recharge to the fixture's limit of 98 and the three goods bought fill the charge half and the bar.
     [](Role& r) {
         // This runs before the holdings are taken, so neither what the recharge credits nor what
         // the three purchases cost and give has to appear in `paid` or in the shown rewards.
         devserver::recharge::recharge(r.server, 98);
         // Added on top of what the fixture's role holds, to cover the purchases in both money
         // kinds; goods 1 alone takes 100 of the first.
         r.state().money[RewardType::unbind] += 400;
         r.state().money[RewardType::liquan] += 200;
         for (const std::uint32_t id : {1u, 2u, 3u}) {
             // EXPECT lets the loop go on after a refusal, so the report names each goods that
             // could not be bought.
             EXPECT_TRUE(buyDiscountGoods(r, id)) << "goods " << id;
         }
     }},
    {"a first-recharge pack's gift",
     false,
     [](Role& r) -> std::optional<Rewards> {
         const auto record = r.ask<pkt::SC_ShouChongData>(PktType::CS_ShouChongGetEnc,
                                                          pkt::CS_ShouChongGetEnc{"", "dev.first.6"},
                                                          PktType::SC_ShouChongData);
         // The claimed list must be exactly this one pack: an empty list means the claim did not
         // take, a longer one that more was marked than was claimed.
         if (!record || record->alreadyget != std::vector<std::string>{"dev.first.6"}) {
             return std::nullopt;
         }
         // The record lists pack names without their contents, so the rewards are looked up by
         // name in the server's list of charge goods.
         for (const pkt::ChargeGoods& goods : r.server.chargeGoodsList()) {
             if (goods.goods == "dev.first.6") {
                 return goods.goodslist;
             }
         }
         // No goods of that name: nothing can be shown, and the case fails.
         return std::nullopt;
     },
     {},
     [](Role& r) {
         // Cleared before the payment so that the wait below is met by the record this payment
         // sends.
         r.game.clear();
         EXPECT_TRUE(devserver::recharge::payFirstRecharge(r.server, "dev.first.6"));
         // The payment pushes the same packet type that answers the claim. Were it not taken in
         // here, ask() could accept the late push as the claim's reply and read a record from
         // before the claim.
         EXPECT_TRUE(r.game.waitFor(packetId(PktType::SC_ShouChongData))) << "the record, before the claim";
     }},
    {"the first-charge title's gift",
     false,
     [](Role& r) -> std::optional<Rewards> {
         const auto claimed = r.ask<pkt::SC_FirstChargeLingQu>(
             PktType::CS_FirstChargeLingQu, pkt::CS_FirstChargeLingQu{}, PktType::SC_FirstChargeLingQu);
         if (!claimed || claimed->errorcode != 0) {
             return std::nullopt;
         }
         return Rewards{{claimed->etype, claimed->defineid, claimed->num}};
     },
     {},
     [](Role& r) { devserver::recharge::recharge(r.server, 6); }},
    {"two world boss honour milestones", false,
     [](Role& r) {
         // Both ids go in one request. bossMilestones already returns the optional list, so this
         // lambda needs no written return type. If the two rows pay the same kind, the test adds
         // them up.
         return bossMilestones(r, 1, {1, 2});
     }},
    {"a world boss kill milestone", false, [](Role& r) { return bossMilestones(r, 2, {1}); }},
    {"a group buy score reward of an item, then one of money",
     false,
     [](Role& r) -> std::optional<Rewards> {
         Rewards shown;
         // The item's threshold is claimed first and the money's last because ask() clears the
         // frames: the money message must come from the final exchange to be found by the test.
         // The score of 1000 set below reaches both thresholds, and with no price listed it must
         // not be spent by the claims.
         for (const std::uint32_t threshold : {1000u, 500u}) {
             const auto claimed = r.ask<pkt::S2C_GetGroupBuyAchievement>(
                 PktType::C2S_GetGroupBuyAchievement, pkt::C2S_GetGroupBuyAchievement{threshold},
                 PktType::S2C_GetGroupBuyAchievement);
             const nlohmann::json row = tableRow("GroupBuyAchievement.json", std::to_string(threshold));
             // `contains` is also false for a null row, so a threshold absent from the table fails
             // the case before "Reward" is read.
             if (!claimed || !claimed->Success || !row.contains("Reward")) {
                 return std::nullopt;
             }
             for (const nlohmann::json& one : row["Reward"]) {
                 shown.push_back({one["RewardType"].get<std::uint32_t>(),
                                  one["DefineID"].get<std::uint32_t>(), one["Count"].get<std::uint32_t>()});
             }
         }
         return shown;
     },
     {},
     [](Role& r) { r.state().money[kGroupBuyScore] = 1000; }},
    {"a crystal cave monster beaten", false,
     [](Role& r) -> std::optional<Rewards> {
         // The fight is sent only once the cave is entered; otherwise the result is empty, just as
         // when no reply comes.
         const auto won = enterCave(r)
                              ? r.ask<pkt::SC_LiuliBattle>(PktType::CS_LiuliBattle, pkt::CS_LiuliBattle{8},
                                                           PktType::SC_LiuliBattle)
                              : std::nullopt;
         if (!won || won->errorcode != 0) {
             return std::nullopt;
         }
         return won->Rewards;
     }},
    {"the crystal cave left", false,
     [](Role& r) -> std::optional<Rewards> {
         // The role leaves straight after entering, without a fight, and the exit must still show
         // a reward, since the test rejects an empty list.
         const auto left = enterCave(r)
                               ? r.ask<pkt::SC_LiuliExit>(PktType::CS_LiuliExit, pkt::CS_LiuliExit{0},
                                                          PktType::SC_LiuliExit)
                               : std::nullopt;
         if (!left || left->errorcode != 0) {
             return std::nullopt;
         }
         return left->Rewards;
     }},
    {"a treasure snatch fight", false,
     [](Role& r) -> std::optional<Rewards> {
         const auto list = r.ask<pkt::S2C_FabaoMulctRequestList>(PktType::C2S_FabaoMulctRequestList,
                                                                 pkt::C2S_FabaoMulctRequestList{kSnatched},
                                                                 PktType::S2C_FabaoMulctRequestList);
         // The fight request passes opponent 1 and not the fragment, so the list for 40007 has to
         // be asked for first; that request sets which list the 1 refers to.
         const auto fought = r.ask<pkt::S2C_FabaoMulctPkResult>(
             PktType::C2S_FabaoMulctStartPk, pkt::C2S_FabaoMulctStartPk{1}, PktType::S2C_FabaoMulctPkResult);
         if (!list || !fought || fought->errorcode != 0) {
             return std::nullopt;
         }
         Rewards shown;
         addSnatch(shown, *fought);
         return shown;
     }},
    {"treasure snatches run to the capture", false,
     [](Role& r) -> std::optional<Rewards> {
         const auto list = r.ask<pkt::S2C_FabaoMulctRequestList>(PktType::C2S_FabaoMulctRequestList,
                                                                 pkt::C2S_FabaoMulctRequestList{kSnatched},
                                                                 PktType::S2C_FabaoMulctRequestList);
         const auto fought = r.ask<pkt::S2C_FabaoMulctPkResult_Mult>(PktType::C2S_FabaoMulctStartPk_Mult,
                                                                     pkt::C2S_FabaoMulctStartPk_Mult{1, 5},
                                                                     PktType::S2C_FabaoMulctPkResult_Mult);
         // At least two results are required, so the case really covers a run of fights and not a
         // single one that ended it.
         if (!list || !fought || fought->resultlist.size() < 2u) {
             return std::nullopt;
         }
         Rewards shown;
         // Experience, coins and cards of each fight count, and a fragment is added for a result
         // that reports a capture.
         for (const pkt::S2C_FabaoMulctPkResult& result : fought->resultlist) {
             addSnatch(shown, result);
         }
         return shown;
     }},
    {"a one-key treasure snatch", false,
     [](Role& r) -> std::optional<Rewards> {
         const auto fought = r.ask<pkt::SC_FabaoMulctOnekeyRet>(PktType::CS_FabaoMulctOnekey,
                                                                pkt::CS_FabaoMulctOnekey{kSnatched, 0},
                                                                PktType::SC_FabaoMulctOnekeyRet);
         if (!fought) {
             return std::nullopt;
         }
         // The one-key reply has its own layout; it is copied into a single fight's result so that
         // addSnatch can read it.
         pkt::S2C_FabaoMulctPkResult result{};
         result.cardreward = fought->cardreward;
         result.getexp = fought->getexp;
         result.getbind = fought->getbind;
         // With 111 one item 40007 is expected. With another code no fragment is added, and the
         // test then fails if the bag gained one.
         result.success = fought->err == 111 ? kSnatched : 0;  // 111: the fragment was captured
         Rewards shown;
         addSnatch(shown, result);
         return shown;
     }},
    {"an activity centre row claimed", false,
     [](Role& r) -> std::optional<Rewards> {
         // The row is read before the claim because the claim's reply is not where the rewards are
         // taken from; `show` must be 1 for the row to be used.
         const auto data = r.ask<pkt::SC_ActivityDataOne>(
             PktType::CS_ActivityDataList, pkt::CS_ActivityDataList{102, 1}, PktType::SC_ActivityDataOne);
         if (!data || data->activity.listitem.empty() || data->activity.listitem.front().show != 1) {
             return std::nullopt;
         }
         const auto claimed = r.ask<pkt::SC_ActivityGetEncRet>(PktType::CS_ActivityGetEnc,
                                                               pkt::CS_ActivityGetEnc{102, 1, 0, 1, 1},
                                                               PktType::SC_ActivityGetEncRet);
         // A negative number is a refusal; 0 and above count as claimed.
         if (!claimed || claimed->encno < 0) {
             return std::nullopt;
         }
         return data->activity.listitem.front().reward;
     }},
    {"a month-end draw", false,
     [](Role& r) -> std::optional<Rewards> {
         // Nine keys are given for a draw of ten. As the case lists no price, the draw must take
         // back exactly these nine and no other money or item.
         giveDrawKeys(r, 9);
         const auto drawn = r.ask<pkt::SC_XYCJ_RandomEncRet>(
             PktType::CS_XYCJ_RandomEnc, pkt::CS_XYCJ_RandomEnc{10}, PktType::SC_XYCJ_RandomEncRet);
         // Ten draws must list ten rewards, so a shortened list fails even if its entries were
         // granted.
         if (!drawn || drawn->enclist.size() != 10u) {
             return std::nullopt;
         }
         return drawn->enclist;
     }},
    {"the month-end box of ten draws", false,
     [](Role& r) -> std::optional<Rewards> {
         giveDrawKeys(r, 9);
         const auto drawn = r.ask<pkt::SC_XYCJ_RandomEncRet>(
             PktType::CS_XYCJ_RandomEnc, pkt::CS_XYCJ_RandomEnc{10}, PktType::SC_XYCJ_RandomEncRet);
         // The box is claimed after the ten draws that open it, on the same role.
         const auto box = r.ask<pkt::SC_XYCJ_GetEncRet>(PktType::CS_XYCJ_GetEnc, pkt::CS_XYCJ_GetEnc{1},
                                                        PktType::SC_XYCJ_GetEncRet);
         if (!drawn || !box || box->errorcode != 0) {
             return std::nullopt;
         }
         // The draws happen after the holdings were taken, so their rewards belong to what is
         // expected, together with the box.
         Rewards shown = drawn->enclist;
         shown.push_back({RewardType::commodity, 40063, 50});  // box 1 of the month-end dialog
         return shown;
     }},
    {"a Mammon worship", false,
     [](Role& r) -> std::optional<Rewards> {
         const auto worship = r.ask<pkt::S2C_MammonWorship>(
             PktType::C2S_MammonWorship, pkt::C2S_MammonWorship{}, PktType::S2C_MammonWorship);
         if (!worship || worship->WorshipReward.empty()) {
             return std::nullopt;
         }
         Rewards shown;
         for (const pkt::MammonRewardItem& item : worship->WorshipReward) {
             shown.push_back({item.RewardType, item.DefineID, item.Count});
         }
         return shown;
     }},
    {"a lucky carnival egg",
     false,
     [](Role& r) -> std::optional<Rewards> {
         // Egg 1 is opened at the price of 20 sent with the request, the same 20 listed as paid
         // below.
         const auto egg = r.ask<pkt::SC_LuckyCarnivalReward>(PktType::CS_LuckyCarnivalStart,
                                                             pkt::CS_LuckyCarnivalStart{1, 20},
                                                             PktType::SC_LuckyCarnivalReward);
         if (!egg || egg->state != 1) {
             return std::nullopt;
         }
         return Rewards{{egg->enctype, egg->id, egg->num}};
     },
     {{RewardType::unbind, 20}}},
    {"the eggs left opened at once",
     false,
     [](Role& r) -> std::optional<Rewards> {
         // The same request with 0 instead of an egg's number opens the rest and is answered by a
         // different packet, so the wait is on that one. At 20 an egg, the 80 paid below is the
         // price of four.
         const auto eggs = r.ask<pkt::SC_Lucky_AllRewards>(
             PktType::CS_LuckyCarnivalStart, pkt::CS_LuckyCarnivalStart{0, 20}, PktType::SC_Lucky_AllRewards);
         if (!eggs || eggs->State != 1 || eggs->Goods.empty()) {
             return std::nullopt;
         }
         return eggs->Goods;
     },
     {{RewardType::unbind, 80}}},
    {"a draw-line draw",
     false,
     [](Role& r) -> std::optional<Rewards> {
         const auto drawn = r.ask<pkt::SC_DrawLineBuyRet>(PktType::CS_DrawLineBuy, pkt::CS_DrawLineBuy{1},
                                                          PktType::SC_DrawLineBuyRet);
         // In this reply 1 is the success code, unlike the cases above that look for an errorcode
         // of 0.
         if (!drawn || drawn->errorcode != 1 || drawn->goods.empty()) {
             return std::nullopt;
         }
         return drawn->goods;
     },
     {{RewardType::unbind, 100}}},
    {"a ruins target won", false,
     [](Role& r) -> std::optional<Rewards> {
         const auto won = r.ask<pkt::S2C_VoidBattleFieldChallenge>(PktType::C2S_VoidBattleFieldChallenge,
                                                                   pkt::C2S_VoidBattleFieldChallenge{1},
                                                                   PktType::S2C_VoidBattleFieldChallenge);
         // WinFlag is 0 for a win here, so a non-zero value fails the case.
         if (!won || won->WinFlag != 0 || won->Award.empty()) {
             return std::nullopt;
         }
         Rewards shown;
         for (const pkt::VoidBattleFieldAwardItem& award : won->Award) {
             shown.push_back({award.itemtype, award.id, award.num});
         }
         return shown;
     }},
    {"a tower stage won", false,
     [](Role& r) -> std::optional<Rewards> {
         // The layer is entered before its stage is fought. Both replies are checked together
         // afterwards, so a failed entry fails the case even if a battle reply came.
         const auto entered = r.ask<pkt::SC_Sjzd_GetLayerDetailInfo>(
             PktType::CS_Sjzd_EnterLayer, pkt::CS_Sjzd_EnterLayer{1}, PktType::SC_Sjzd_GetLayerDetailInfo);
         const auto won = r.ask<pkt::SC_Sjzd_BattleEnd>(PktType::CS_Sjzd_Battle, pkt::CS_Sjzd_Battle{1},
                                                        PktType::SC_Sjzd_BattleEnd);
         if (!entered || !won || !won->success || won->totalaward.empty()) {
             return std::nullopt;
         }
         Rewards shown;
         // The total is compared with what the role gained since before the entry, which works
         // because this role has won nothing earlier in the tower.
         for (const pkt::SjzdBoxAward& award : won->totalaward) {
             shown.push_back({award.enctype, award.id, award.num});
         }
         return shown;
     }},
    // The fixture's record 102: 10 coins plus 2.50 rounded up, and two of item 40012.
    {"a week benefit with a 25% bonus and an extra", false,
     [](Role& r) {
         // A quarter of 10 is 2.50, which becomes 3, so 13 coins are due; rounding down would give
         // 12 and fail. Choice 0 takes the base rewards.
         return weekBenefit(r, 102, 0, {{RewardType::bind, 0, 13}, {RewardType::commodity, 40012, 2}});
     }},
    {"a week benefit's second choice", false,
     [](Role& r) {
         // Just the chosen reward is expected; if the first choice were paid as well, the items
         // would differ.
         return weekBenefit(r, 201, 2, {{RewardType::commodity, 40002, 5}});
     }},
    {"a glaze ball draw, paying the slot it hit",
     false,
     [](Role& r) -> std::optional<Rewards> {
         // The draw's reply is read for the position it hit, so the wheel is fetched beforehand to
         // know what lies there. Fetched afterwards, it might no longer show the slot as the
         // player saw it.
         const auto wheel =
             r.ask<pkt::SC_BallMian>(PktType::CS_BallMian, pkt::CS_BallMian{}, PktType::SC_BallMian);
         const auto drawn = r.ask<pkt::SC_WuBaoChouJiang>(
             PktType::CS_WuBaoChouJiang, pkt::CS_WuBaoChouJiang{1}, PktType::SC_WuBaoChouJiang);
         if (!wheel || !drawn || drawn->errorcode != 0 || drawn->rewardlist.size() != 1u) {
             return std::nullopt;
         }
         for (const auto& slot : wheel->posList) {
             if (slot.pos == drawn->rewardlist.front().pos) {
                 // The slot holds one reward, and the braces make a list of that single entry.
                 return Rewards{slot.reward};
             }
         }
         // The position hit is not on the wheel that was shown, so there is no reward to compare.
         return std::nullopt;
     },
     {{RewardType::unbind, 100}}},
    {"a bounty arena achievement", false,
     [](Role& r) -> std::optional<Rewards> {
         const auto claimed = r.ask<pkt::S2C_GetSubmitArenaReward>(PktType::C2S_GetSubmitArenaReward,
                                                                   pkt::C2S_GetSubmitArenaReward{7500},
                                                                   PktType::S2C_GetSubmitArenaReward);
         const nlohmann::json row = tableRow("SubmitArenaAchievementReward.json", "7500");
         // No result code is looked at, only that a reply came. A claim answered without a grant
         // is still caught, because the table's rewards would then be absent from the holdings.
         if (!claimed || !row.contains("Reward")) {
             return std::nullopt;
         }
         Rewards shown;
         for (const nlohmann::json& one : row["Reward"]) {
             shown.push_back({one["RewardType"].get<std::uint32_t>(), one["DefineID"].get<std::uint32_t>(),
                              one["Count"].get<std::uint32_t>()});
         }
         return shown;
     }},
    {"the growth fund's buyers reward, a hero", true,
     [](Role& r) -> std::optional<Rewards> {
         const auto claimed = r.ask<pkt::SC_FundRewardRet>(PktType::CS_FundReward, pkt::CS_FundReward{1},
                                                           PktType::SC_FundRewardRet);
         if (!claimed || claimed->errorcode != 0) {
             return std::nullopt;
         }
         // The reward is a hero, so the test expects one more hero of defineid 24531 and no change
         // to money or items.
         return Rewards{{RewardType::partner, 24531, 1}};  // fundreward row 1
     }},
    {"a reward centre record of coins, items and a hero", false,
     [](Role& r) -> std::optional<Rewards> {
         const Rewards record = {
             {RewardType::bind, 0, 1000}, {RewardType::commodity, 40005, 2}, {RewardType::partner, 24531, 1}};
         // The record is filed under the role's guid, and the returned string is the record's own
         // key, which the claim below must name.
         const std::string guid = devserver::friends::addReward(r.server, r.server.roleOf(r.session())->guid,
                                                                {0, "开发服", "", record, ""});
         const auto claimed = r.ask<pkt::SC_EncCenterGetEncOK>(
             PktType::CS_EncCenterGetEnc, pkt::CS_EncCenterGetEnc{guid}, PktType::SC_EncCenterGetEncOK);
         if (!claimed) {
             return std::nullopt;
         }
         // The record itself is what the player was shown; it covers three of the test's branches
         // at once: money, item and hero.
         return record;
     }},
};

// Builds the expected holdings from the snapshot, minus the price, plus the shown rewards, and
// compares them with the role's real ones. A grant too many fails as surely as one missing.
TEST(ShownRewards, WhatAReplyShowsIsWhatTheRoleHoldsAfterwards) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Role role(c.eventsOpen);
        // A failed ASSERT ends the whole test, so the cases after it do not run; the EXPECTs
        // further down let the next case go on.
        ASSERT_TRUE(role.entered);
        if (c.prepare) {
            c.prepare(role);
        }
        // Must stay between prepare and play: earlier, prepare's gifts would count as unexplained
        // gains; later, the rewards would already be included and then be added twice.
        const Holdings before = holdingsOf(role);
        const std::optional<Rewards> shown = c.play(role);
        ASSERT_TRUE(shown) << "the feature's reply, with a reward";
        // With an empty list the comparisons below could pass although nothing was granted.
        ASSERT_FALSE(shown->empty());
        Holdings expected = before;
        std::map<std::uint32_t, double> moneyShown;
        std::map<std::uint32_t, double> told = {};
        for (const auto& [type, amount] : c.paid) {
            expected.money[type] -= amount;
            // Starting at the price lets the server's message about the payment cancel it. For the
            // egg at 20, told begins at 20 and a change of -20 brings it to 0; if no message came
            // it stays at 20 and the last check fails.
            told[type] += amount;
        }
        for (const pkt::OneReward& reward : *shown) {
            // Items, heroes and experience each have their own place in the holdings; what remains
            // is taken as money, with the reward type as the money kind.
            if (reward.RewardType == RewardType::commodity) {
                expected.items[reward.defineid] += reward.count;
            } else if (reward.RewardType == RewardType::partner) {
                expected.heroes[reward.defineid] += reward.count;
            } else if (reward.RewardType == RewardType::exp) {
                expected.exp += reward.count;
            } else {
                // A type below unbind that none of the branches above handled is not money.
                // Stopping here keeps it from being booked under a false money kind.
                ASSERT_GE(reward.RewardType, static_cast<std::uint32_t>(RewardType::unbind))
                    << "a money kind";
                expected.money[reward.RewardType] += reward.count;
                // Kept apart from `expected` because it holds the gains alone, without the
                // starting balance, to be compared with the messages.
                moneyShown[reward.RewardType] += reward.count;
            }
        }
        const Holdings after = holdingsOf(role);
        // Map equality covers the keys too, so a change in a money kind the case did not mention
        // also fails.
        EXPECT_EQ(after.money, expected.money);
        EXPECT_EQ(after.items, expected.items);
        EXPECT_EQ(after.heroes, expected.heroes);
        // Adding the shown experience to the old figure is valid only within one level, so a level
        // gained is reported by itself before the experience is compared.
        EXPECT_EQ(after.level, before.level) << "the experience shown stays below the next level";
        EXPECT_EQ(after.exp, expected.exp);
        // The client is told of each money gain, and of the price besides.
        for (const engine::net::Frame& frame : role.game.frames()) {
            pkt::SC_PlayerMoneyModify change;
            std::string error;
            // The type is tested first, so other packets are not decoded as a money change. A
            // money message that fails to decode is skipped and shows up below as a missing
            // amount.
            if (frame.typeId == packetId(PktType::S2C_PlayerMoneyModify) &&
                engine::net::decodePayload(frame.payload, change, error)) {
                // Changes are signed and summed, so a gain may arrive in several messages.
                told[change.mtype] += change.change;
            }
        }
        for (const auto& [type, amount] : moneyShown) {
            // A kind that was not announced reads as 0 here and fails against the amount shown.
            EXPECT_DOUBLE_EQ(told[type], amount) << "money kind " << type;
        }
        for (const auto& [type, amount] : c.paid) {
            // The sum must return to 0, so a case cannot pay a reward in the money kind it costs:
            // a price of 20 and a gain of 50 in one kind would leave 50 here.
            EXPECT_DOUBLE_EQ(told[type], 0) << "the price of money kind " << type << " was told";
        }
    }
}

}  // namespace
}  // namespace shown_rewards
