// The soul weapons' strongest ranking is kept as the weapons change, not made again from every account at
// each request: a role whose strongest weapon rises past another's moves up.

#include "devserver/DevServer.h"
#include "devserver/DevServerSoulWp.h"
#include "devserver/WireClient.h"

#include "app/public/InventoryPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/SoulWeaponPacket.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kStarStone = 40680;
constexpr std::uint32_t kFragmentOf14001 = 53003;

pkt::InventorySoulWp soulWeapon(std::uint32_t defineid, const std::string& uuid, std::uint32_t advance,
                                std::size_t washLines) {
    pkt::InventorySoulWp weapon{};
    weapon.defineid = defineid;
    weapon.uuid = uuid;
    weapon.jjlevel = advance;
    weapon.washs.assign(washLines, pkt::WashAttr{3, "atk", 10, false});
    return weapon;
}

TEST(SoulWpRanking, ARoleWhoseStrongestSoulWeaponRisesMovesUp) {
    FixtureRole role([](devserver::DevServer& server) {
        devserver::Account& rivalAccount = server.accounts().create("rival-account", "");
        const std::string rival = server.accounts().createRole(rivalAccount, 2, "青云剑客", 1, 0).guid;
        const pkt::InventorySoulWp held = soulWeapon(14002, "rival-a", 1, 1);
        devserver::soulwp::state(server).roles[rival] = {{held.uuid, held}};
        // A role without a soul weapon is never ranked.
        server.accounts().createRole(server.accounts().create("idle-account", ""), 2, "空手客", 1, 0);
    });
    ASSERT_TRUE(role.entered);
    ASSERT_TRUE(devserver::soulwp::giveSoulWeapon(role.server, soulWeapon(14001, "mine", 1, 0)));
    const std::string me = role.character().name;
    const auto ranked = [&role]() -> std::optional<std::vector<std::string>> {
        const auto list = role.ask<pkt::SC_SoulWpRankList>(
            PktType::CS_SoulWpRequestRank, pkt::CS_SoulWpRequestRank{}, PktType::SC_SoulWpRankList);
        if (!list) {
            return std::nullopt;
        }
        std::vector<std::string> names;
        for (const pkt::SoulWpRankEntry& entry : list->list) {
            names.push_back(entry.playername);
        }
        return names;
    };
    EXPECT_EQ(ranked(), (std::vector<std::string>{"青云剑客", me})) << "one wash line beats none";

    // A star-up adds a wash line: the same advance and lines, and a star more.
    role.state().items[kStarStone] = 5;
    role.state().items[kFragmentOf14001] = 10;
    ASSERT_TRUE(role.ask<pkt::SC_InventorySoulWpList>(PktType::CS_SoulWpUpStar, pkt::CS_SoulWpUpStar{"mine"},
                                                      PktType::SC_InventorySoulWpList));
    EXPECT_EQ(ranked(), (std::vector<std::string>{me, "青云剑客"})) << "the risen weapon moves up";
}

}  // namespace
