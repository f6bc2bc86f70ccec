// Requests that name a dungeon, hero, attribute type, item, reward row or title the served tables do not
// have: each gets its refusal and leaves every stored row as it was.

#include "devserver/DevServer.h"
#include "devserver/StateStore.h"
#include "devserver/WireClient.h"
#include "support/TempStore.h"

#include "app/public/CommonPacketNightFair.h"
#include "app/public/DesignationPacket.h"
#include "app/public/HeartMethodPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/TeamDupPacket.h"
#include "app/public/TreasurePacket.h"
#include "app/public/WorldBossPacket.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// The largest value 32 bits can hold, 2^32 - 1, so it goes into a uint32 id field unchanged, and
// adding one to it there would wrap to 0. The case labels and the hero uuid below spell the same
// digits out by hand, so a new value here has to be carried over to them.
constexpr std::uint32_t kNothing = 4294967295;

// Reads the store through a second reader while the server still has it in use, and returns a map
// of its own, so an earlier snapshot is not touched by later writes. A failed open is only an
// EXPECT because ASSERT cannot be used in a function that returns a value.
std::map<std::string, nlohmann::json> storedRows(const std::string& path) {
    devserver::StateStore reader;
    EXPECT_TRUE(reader.open(path));
    return reader.rows();
}

// The answer's refusal, as the client reads it; false also when no answer came.
template <class Reply, class Request, class Refused>
std::function<bool(WireClient&)> refusedBy(PacketId request, Request msg, PacketId reply, Refused refused) {
    // Captures by copy: the check is stored in the case table and runs long after the parameters
    // of refusedBy are gone.
    return [=](WireClient& game) {
        const std::optional<Reply> answer = game.ask<Reply>(request, msg, reply);
        // The has_value test has to come first; it keeps the predicate from reading an answer that
        // never came.
        return answer.has_value() && refused(*answer);
    };
}

// The cases run one after the other against one server and one account, with a snapshot of the
// stored rows on either side of each request. Predicates differ by reply type because the packets
// do not agree on how they say no.
TEST(IdsOfNothing, ARequestForAnIdNoTableHasIsRefusedAndChangesNoStoredRow) {
    TempStore store;
    devserver::DevServer server{store.options()};
    ASSERT_TRUE(server.start());
    WireClient game(server);
    ASSERT_TRUE(enterFixtureAccount(server, game));
    // A hero the role really owns, so that in the first two heart method cases the attribute type
    // is the only thing wrong with the request.
    const std::string hero =
        server.heroesOf(*server.roleOf(*server.latestSession(devserver::Side::Game))).front().uuid;

    const auto coded = [](const auto& reply) { return reply.errorcode != 0; };
    // The opposite sense of `coded`: in this reply zero is the refusal. Using `coded` for the
    // heart method cases would turn their meaning round.
    const auto heartRefused = [](const pkt::SC_HeartSystemChangeRet& reply) { return reply.errorcode == 0; };
    const auto titleRefused = [](const pkt::S2C_TitleOperate& reply) { return !reply.Sucess; };
    // Holds the ids 1 to 10. Here the length of the list is what the case is about, not an id out
    // of range, so it must stay longer than the reward table if that table grows.
    std::vector<std::uint32_t> longerThanTheTable;
    for (std::uint32_t id = 1; id <= 10; ++id) {
        longerThanTheTable.push_back(id);
    }
    struct Case {
        const char* what;
        std::function<bool(WireClient&)> refused;
    };
    // Only the reply type is written out in each row; request and predicate types are deduced. The
    // messages are built here, once, with the hero's uuid copied in, so nothing is looked up again
    // when a case runs.
    const Case cases[] = {
        {"team dungeon room for dungeon 4294967295",
         refusedBy<pkt::SC_TeamDupCreateTeam>(PktType::CS_TeamDupCreateTeam,
                                              pkt::CS_TeamDupCreateTeam{kNothing},
                                              PktType::SC_TeamDupCreateTeam, coded)},
        {"team dungeon seek for dungeon 4294967295",
         refusedBy<pkt::SC_TeamDupSeek>(PktType::CS_TeamDupSeek, pkt::CS_TeamDupSeek{kNothing},
                                        PktType::SC_TeamDupSeek, coded)},
        {"team dungeon single fight of dungeon 4294967295",
         refusedBy<pkt::SC_TeamDupBeginBattle>(PktType::CS_TeamDupBeginBattle,
                                               pkt::CS_TeamDupBeginBattle{"", kNothing, 0},
                                               PktType::SC_TeamDupBeginBattle, coded)},
        {"team dungeon single fight of dungeon 0",
         refusedBy<pkt::SC_TeamDupBeginBattle>(PktType::CS_TeamDupBeginBattle,
                                               pkt::CS_TeamDupBeginBattle{"", 0, 0},
                                               PktType::SC_TeamDupBeginBattle, coded)},
        {"heart method switch to attribute type 65535",
         refusedBy<pkt::SC_HeartSystemChangeRet>(PktType::CS_HeartSystemChange,
                                                 pkt::CS_HeartSystemChange{hero, {{65535, 1, 1}}},
                                                 PktType::SC_HeartSystemChangeRet, heartRefused)},
        {"heart method switch to attribute type 0",
         refusedBy<pkt::SC_HeartSystemChangeRet>(PktType::CS_HeartSystemChange,
                                                 pkt::CS_HeartSystemChange{hero, {{0, 1, 1}}},
                                                 PktType::SC_HeartSystemChangeRet, heartRefused)},
        {"heart method switch of hero \"4294967295\"",
         refusedBy<pkt::SC_HeartSystemChangeRet>(PktType::CS_HeartSystemChange,
                                                 pkt::CS_HeartSystemChange{"4294967295", {{1, 1, 1}}},
                                                 PktType::SC_HeartSystemChangeRet, heartRefused)},
        {"snatch list of item 4294967295",
         refusedBy<pkt::S2C_FabaoMulctRequestList>(PktType::C2S_FabaoMulctRequestList,
                                                   pkt::C2S_FabaoMulctRequestList{kNothing},
                                                   PktType::S2C_FabaoMulctRequestList, coded)},
        {"snatch list of item 0", refusedBy<pkt::S2C_FabaoMulctRequestList>(
                                      PktType::C2S_FabaoMulctRequestList, pkt::C2S_FabaoMulctRequestList{0},
                                      PktType::S2C_FabaoMulctRequestList, coded)},
        {"merit reward 4294967295",
         refusedBy<pkt::SC_MonsterUpGetGxRewardsRet>(PktType::CS_MonsterUpGetGxRewards,
                                                     pkt::CS_MonsterUpGetGxRewards{{kNothing}, 0},
                                                     PktType::SC_MonsterUpGetGxRewardsRet, coded)},
        {"merit reward 0", refusedBy<pkt::SC_MonsterUpGetGxRewardsRet>(
                               PktType::CS_MonsterUpGetGxRewards, pkt::CS_MonsterUpGetGxRewards{{0}, 0},
                               PktType::SC_MonsterUpGetGxRewardsRet, coded)},
        {"merit rewards listed more often than the table has rows",
         refusedBy<pkt::SC_MonsterUpGetGxRewardsRet>(PktType::CS_MonsterUpGetGxRewards,
                                                     pkt::CS_MonsterUpGetGxRewards{longerThanTheTable, 1},
                                                     PktType::SC_MonsterUpGetGxRewardsRet, coded)},
        {"wearing title 4294967295",
         refusedBy<pkt::S2C_TitleOperate>(PktType::C2S_TitleOperate, pkt::C2S_TitleOperate{1, kNothing},
                                          PktType::S2C_TitleOperate, titleRefused)},
        {"activating title 0",
         refusedBy<pkt::S2C_TitleOperate>(PktType::C2S_TitleOperate, pkt::C2S_TitleOperate{5, 0},
                                          PktType::S2C_TitleOperate, titleRefused)},
    };
    for (const Case& c : cases) {
        // Taken anew for each case, so a row changed by one request is reported under that case
        // alone and does not fail the ones after it.
        const std::map<std::string, nlohmann::json> before = storedRows(store.path());
        game.clear();
        EXPECT_TRUE(c.refused(game)) << c.what;
        const std::map<std::string, nlohmann::json> after = storedRows(store.path());
        // Walks the rows as they are afterwards, which finds new and altered ones. A key missing
        // from `before` is caught by the end() test before the iterator is dereferenced.
        for (const auto& [key, row] : after) {
            const auto was = before.find(key);
            EXPECT_TRUE(was != before.end() && was->second == row) << c.what << " changed row " << key;
        }
        // Completes the loop above, which cannot see a row that disappeared. With rows a and b
        // before and only a after, the loop passes and the sizes, 1 against 2, fail.
        EXPECT_EQ(after.size(), before.size()) << c.what;
    }
}

}  // namespace
