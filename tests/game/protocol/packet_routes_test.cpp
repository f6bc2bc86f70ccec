/*
 * Checks which schema travels under which id in which direction. The tests walk packetRoutes() and
 * hold each route against the id names, the schema catalogue and a hand-written list of aliases,
 * then walk the catalogue the other way to find message schemas without a route. An id and a
 * direction together select one route through findRoute(), while routesOfSchema() goes from a
 * schema name to its routes, of which there may be none, one or two in the cases here. Names alone
 * decide neither the direction nor whether a schema is a message.
 */
#include "app/public/CommonPacketCore.h"
#include "app/public/CommonPacketRuins.h"
#include "app/public/GrouponPacket.h"
#include "app/public/MysteryMinePacket.h"
#include "app/public/PacketCatalogue.h"
#include "app/public/PacketEnum.h"
#include "app/public/PacketRoutes.h"
#include "app/public/WanFaPackets.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

namespace {

using enum PacketDirection;

// One schema expected under an id whose name differs from its own. The id is held by name, so
// renumbering a message does not touch the list.
struct ExpectedAlias {
    std::string_view schema;
    PacketDirection direction;
    std::string_view id;
};

// Every schema that travels under an id of another name, written from the catalogue's tables of exceptions.
const ExpectedAlias kAliases[] = {
    {"C2S_Ping", ClientToServer, "S2C_Ping"},
    {"CS_LiuliExit", ClientToServer, "CS_LiulGiveUp"},
    {"CS_PacketJsonMessage", ClientToServer, "EPacket_CS_Login"},
    {"SC_BattleReply", ServerToClient, "S2C_BattleQueue"},
    {"SC_LianChongYuLanResult", ServerToClient, "SC_LianChongGetYuLan"},
    {"FormationPartnerPacket", ServerToClient, "S2C_PlayerFormation"},
    {"FormationOneUpdatePacket", ServerToClient, "S2C_PlayerFormationOneChange"},
    {"FormationSGZUpdatePacket", ServerToClient, "S2C_PlayerFormationSgzLevel"},
    {"SC_InventoryList", ServerToClient, "S2C_InventoryList"},
    {"SC_InventoryPartnerList", ServerToClient, "S2C_InventoryPartnerList"},
    {"SC_InventoryEquipmentList", ServerToClient, "S2C_InventoryEquipmentList"},
    {"SC_InventoryFabaoList", ServerToClient, "S2C_InventoryFabaoList"},
    {"SC_InventoryWingList", ServerToClient, "S2C_InventoryWingList"},
    {"CS_InventoryUseItem", ClientToServer, "C2S_InventoryUseItem"},
    {"SC_InventoryUseItemRet", ServerToClient, "S2C_InventoryUseItemRet"},
    {"CS_PartnerUpgrade", ClientToServer, "C2S_PartnerUpgrade"},
    {"CS_PartnerTupo", ClientToServer, "C2S_PartnerTupo"},
    {"CS_PartnerPeiyangRandom", ClientToServer, "C2S_PartnerPeiyangRandom"},
    {"CS_PartnerPeiyangMakesure", ClientToServer, "C2S_PartnerPeiyangMakesure"},
    {"CS_PartnerTianming", ClientToServer, "C2S_PartnerTianming"},
    {"CS_PartnerAddJXItem", ClientToServer, "C2S_PartnerAddJXItem"},
    {"CS_PartnerJuexing", ClientToServer, "C2S_PartnerJuexing"},
    {"SC_PartnerUpgrade", ServerToClient, "S2C_PartnerUpgrade"},
    {"SC_PartnerTupo", ServerToClient, "S2C_PartnerTupo"},
    {"CS_EquipQianghua", ClientToServer, "C2S_EquipQianghua"},
    {"CS_EquipJinglian", ClientToServer, "C2S_EquipJinglian"},
    {"CS_FabaoQianghua", ClientToServer, "C2S_FabaoQianghua"},
    {"CS_FabaoJinglian", ClientToServer, "C2S_FabaoJinglian"},
    {"SC_PlayerMoney", ServerToClient, "S2C_PlayerMoney"},
    {"SC_PlayerMoneyModify", ServerToClient, "S2C_PlayerMoneyModify"},
    {"SC_PlayerAutoInc", ServerToClient, "S2C_PlayerAutoInc"},
    {"CS_OpenShop", ClientToServer, "C2S_OpenShop"},
    {"SC_OpenShop", ServerToClient, "S2C_OpenShop"},
    {"CS_InvestInfo", ClientToServer, "C2S_InvestInfo"},
    {"SC_InvestInfoRet", ServerToClient, "S2C_InvestInfoRet"},
    {"CS_InvestWant", ClientToServer, "C2S_InvestWant"},
    {"SC_InvestWantRet", ServerToClient, "S2C_InvestWantRet"},
    {"CS_InvestStart", ClientToServer, "C2S_InvestStart"},
    {"SC_InvestStartRet", ServerToClient, "S2C_InvestStartRet"},
    {"CS_InvestEnd", ClientToServer, "C2S_InvestEnd"},
    {"SC_InvestEndRet", ServerToClient, "S2C_InvestEndRet"},
    {"CS_InvestBuyGoods", ClientToServer, "C2S_InvestBuyGoods"},
    {"SC_InvestBuyGoodsRet", ServerToClient, "S2C_InvestBuyGoodsRet"},
    {"SC_InvestChargeSuc", ServerToClient, "S2C_InvestChargeSuc"},
};

TEST(PacketRoutes, TheAliasesAreExactlyThoseOfTheCatalogue) {
    // Sets of whole tuples make the comparison independent of the order of the list and of the
    // routes, and a schema under the right id but in the wrong direction still counts as a
    // mismatch.
    std::set<std::tuple<std::string_view, PacketDirection, std::string_view>> expected;
    for (const ExpectedAlias& alias : kAliases) {
        expected.emplace(alias.schema, alias.direction, alias.id);
    }
    std::set<std::tuple<std::string_view, PacketDirection, std::string_view>> actual;
    for (const PacketRoute& route : packetRoutes()) {
        if (isAliasRoute(route)) {
            // packetName() gives the first name of a number, so the list must use that name:
            // SC_BattleReply is listed under S2C_BattleQueue although its own name is also in the
            // id table.
            actual.emplace(route.schema, route.direction, packetName(route.id));
        }
    }
    // The first loop finds listed aliases that have no route and the second finds alias routes
    // that are not listed. Together they require the two sets to be equal, and each failure names
    // its schema.
    for (const auto& alias : expected) {
        EXPECT_TRUE(actual.contains(alias))
            << std::get<0>(alias) << " does not travel under " << std::get<2>(alias);
    }
    for (const auto& alias : actual) {
        EXPECT_TRUE(expected.contains(alias))
            << std::get<0>(alias) << " travels under " << std::get<2>(alias) << ", which no table names";
    }
}

TEST(PacketRoutes, EveryRouteNamesADeclaredSchemaAndAKnownId) {
    // The key is the pair of id and direction, so one number may carry a different schema each way
    // but not two schemas the same way.
    std::set<std::pair<std::uint16_t, PacketDirection>> taken;
    for (const PacketRoute& route : packetRoutes()) {
        EXPECT_NE(findSchema(route.schema), nullptr) << route.schema << " has a route but no declaration";
        // The route must name the module that declares the schema, not the module of the id it
        // borrows.
        EXPECT_EQ(moduleOfSchema(route.schema), route.module) << route.schema;
        EXPECT_FALSE(packetName(route.id).empty())
            << route.schema << " travels under unknown id " << route.id;
        EXPECT_TRUE(taken.emplace(route.id, route.direction).second)
            << packetLabel(route.id) << " carries two schemas in one direction";
        // The lookup has to return the very route the walk is at; two routes with one key would
        // make one of them unreachable.
        EXPECT_EQ(findRoute(route.id, route.direction)->schema, route.schema);
    }
}

// Login ids are otherwise left without routes here; CS_PacketJsonMessage is the exception,
// travelling under EPacket_CS_Login.
TEST(PacketRoutes, OnlyTheDesktopOrderTravelsUnderALoginId) {
    for (const PacketRoute& route : packetRoutes()) {
        // packetIdKind() gives an optional, so an unknown id compares as not being a login id.
        const bool login = packetIdKind(route.id) == PacketIdKind::Login;
        // Equality works both ways: no other schema may use a login id, and this schema may not
        // use a game id.
        EXPECT_EQ(login, route.schema == "CS_PacketJsonMessage") << route.schema;
    }
}

TEST(PacketRoutes, SchemasWithTwoRoutes) {
    // The heartbeat goes out under S2C_Ping and its answer is handled under C2S_Ping, one layout for both.
    const auto ping = routesOfSchema("C2S_Ping");
    // The two routes differ in both id and direction: C2S_Ping goes out under 1 and comes back
    // under 2. The checks below look up each half by its pair.
    ASSERT_EQ(ping.size(), 2u);
    EXPECT_EQ(findRoute(packetId(PktType::S2C_Ping), ClientToServer)->schema, "C2S_Ping");
    EXPECT_EQ(findRoute(packetId(PktType::C2S_Ping), ServerToClient)->schema, "C2S_Ping");
    // Giving the glaze cave up sends the exit layout under its own id; the give-up schema is never used.
    EXPECT_EQ(routesOfSchema("CS_LiuliExit").size(), 2u);
    EXPECT_EQ(findRoute(packetId(PktType::CS_LiulGiveUp), ClientToServer)->schema, "CS_LiuliExit");
    // An id may have a name that no schema bears. Here the id CS_LiulGiveUp exists while
    // findSchema() gives nullptr for the same name.
    EXPECT_EQ(findSchema("CS_LiulGiveUp"), nullptr);
    // The reply is no alias: it has a schema of its own name.
    EXPECT_EQ(findRoute(packetId(PktType::SC_LiulGiveUp), ServerToClient)->schema, "SC_LiulGiveUp");
}

// The direction comes from who sends the message, so code that guesses it from CS, SC or G2S would
// look up the wrong pair.
TEST(PacketRoutes, DirectionFollowsTheRoleNotThePrefix) {
    // Named like a request, sent by the server.
    EXPECT_EQ(findRoute(packetId(PktType::CS_SjzdEnd), ServerToClient)->schema, "CS_SjzdEnd");
    // The same id asked for in the other direction gives nullptr rather than the route that
    // exists.
    EXPECT_EQ(findRoute(packetId(PktType::CS_SjzdEnd), ClientToServer), nullptr);
    // Named like server traffic, handled by the client.
    EXPECT_EQ(findRoute(packetId(PktType::G2S_NotifyGroupBuyOpen), ServerToClient)->schema,
              "G2S_NotifyGroupBuyOpen");
    // The request id says CS, the login message is a reply: a login id, not ours to route.
    EXPECT_EQ(findRoute(packetId(EScriptPacketType::EPacket_CS_LoginReply), ServerToClient), nullptr);
}

TEST(PacketRoutes, RecordsDoNotTravelAlone) {
    // Records that carry a message prefix, and records nested only.
    for (std::string_view record : {"SC_Gezi", "SC_PddGoods", "SC_PddBuyData", "SC_CGOneItem", "SC_DaySign",
                                    "SC_InventoryUseItemRet_One", "S2C_SubmitArenaBaseData", "OneReward",
                                    "Fighter", "TeamSendOne", "LandRecord"}) {
        // Being declared is checked first, because a misspelt name would also have no routes and
        // would pass the next check unnoticed.
        EXPECT_NE(findSchema(record), nullptr) << record;
        EXPECT_TRUE(routesOfSchema(record).empty()) << record << " has a route";
    }
    // Records that also travel on their own.
    for (std::string_view both : {"SC_LookPlayer", "S2C_ChatRespone", "S2C_GetCheckPointInfo", "S2C_CleanUp",
                                  "S2C_MissionCDInfo", "SC_MonsterUpCome", "S2C_BeginnerGiftRecord",
                                  "S2C_SubmitArenaTimeData", "S2C_GetMammonData", "SC_PlayerMoneyModify"}) {
        // These are nested in other messages and also sent alone, so exactly one route is
        // expected, not merely some.
        EXPECT_EQ(routesOfSchema(both).size(), 1u) << both;
    }
}

// Goes from the catalogue to the routes, the reverse of the check that each route names a declared
// schema. It catches a message that was declared but never given an id.
TEST(PacketRoutes, EveryMessageNamedSchemaTravelsUnlessItIsARecord) {
    // Records whose prefix looks like a message's. A new nested record with such a prefix has to
    // be added here, or the test will demand a route for it.
    const std::set<std::string_view> records = {"SC_Gezi",
                                                "SC_PddGoods",
                                                "SC_PddBuyData",
                                                "SC_CGOneItem",
                                                "SC_DaySign",
                                                "SC_InventoryUseItemRet_One",
                                                "S2C_SubmitArenaBaseData"};
    for (const CatalogueEntry& entry : schemaCatalogue()) {
        const std::string_view name = entry.schema->name;
        // Only these four prefixes mark a message. Schemas such as Fighter or
        // FormationPartnerPacket are passed over here, whether or not they have a route.
        const bool messageName = name.starts_with("CS_") || name.starts_with("SC_") ||
                                 name.starts_with("C2S_") || name.starts_with("S2C_");
        if (messageName && !records.contains(name)) {
            EXPECT_FALSE(routesOfSchema(name).empty()) << name << " is declared but travels under no id";
        }
    }
}

}  // namespace
