// What one connection may make the server keep or write: its log lines, the accounts it registers, the mail
// and lists of the roles it names, and the files the HTTP side serves for it.

#include "devserver/DevServerFriends.h"
#include "devserver/WireClient.h"

#include "app/public/FriendListPacket.h"
#include "app/public/LoginPacket.h"
#include "app/public/MailPacket.h"
#include "app/public/PacketEnum.h"
#include "app/ui/LoginModule/LoginPack.h"

#include "engine/base/Log.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace bounded_input_test {

using devserver::DevServer;

// Packs a registration into the JSON text of an ordinary login packet: `isReg` set to 1 inside
// `dataJson` asks for an account instead of an entry, and the answer is awaited as SC_RegResult.
pkt::CS_LoginPacket registration(const std::string& name, const std::string& digest) {
    pkt::CS_LoginPacket packet;
    packet.LoginStr = nlohmann::json{{"event", "login"},
                                     {"login", 1},
                                     {"dataJson", {{"username", name}, {"password", digest}, {"isReg", 1}}}}
                          .dump();
    return packet;
}

// Counts lines, not occurrences, so a line holding the fragment twice adds one. The test needs the
// number because it sets both an upper and a lower bound, which a plain `contains` could not
// express.
int linesWith(const engine::LogCapture& log, const std::string& fragment) {
    int count = 0;
    for (const auto& line : log.lines()) {
        count += line.text.find(fragment) != std::string::npos ? 1 : 0;
    }
    return count;
}

TEST(BoundedInput, AConnectionsRepeatedBadFramesWriteAFewLinesAndACountNotALineEach) {
    // The thread's own collapsing (of frames) is off, as on a standalone server's thread.
    engine::log::flushRepeated();
    FixtureRole role;
    ASSERT_TRUE(role.entered);
    WireClient anonymous(role.server);
    ASSERT_TRUE(anonymous.connect(role.server.gamePort()));
    // Capturing starts once both connections are up, so lines written while the role entered are
    // not in the counts.
    engine::LogCapture log;
    for (int n = 0; n < 300; ++n) {
        // A request whose payload does not decode, a message no one answers, one before a role.
        role.game.sendRaw(packetId(PktType::CS_AddFriendRequest), {0xff});
        role.game.sendRaw(64999, {});
        anonymous.send(packetId(PktType::CS_FriendList), pkt::CS_FriendList{});
    }
    // The pings go out last on both connections. Their answers show that the 300 rounds before
    // them have been read, so closing the side afterwards cannot cut some of them off.
    role.game.send(packetId(PktType::S2C_Ping), pkt::C2S_Ping{5});
    anonymous.send(packetId(PktType::S2C_Ping), pkt::C2S_Ping{5});
    ASSERT_TRUE(role.game.waitFor(packetId(PktType::C2S_Ping)));
    ASSERT_TRUE(anonymous.waitFor(packetId(PktType::C2S_Ping)));
    // The counts are written as each connection ends.
    role.server.closeSide(devserver::Side::Game);
    for (const char* kind : {"does not decode", "has no handler", "came before a role"}) {
        EXPECT_LE(linesWith(log, kind), 10) << kind << ": 300 of them";
        EXPECT_GE(linesWith(log, kind), 2) << kind;
    }
    EXPECT_GE(linesWith(log, "more like it"), 2) << "the rest are counted";
    // 300 bad messages less the 296 counted leaves four that were written out one by one, well
    // under the limit of 10 above.
    EXPECT_TRUE(log.contains("(296 more like it)"));
}

TEST(BoundedInput, ARegistrationIsRefusedWithItsCodeForALongNameOrDigestAndPastTenOnOneConnection) {
    DevServer server;
    ASSERT_TRUE(server.start());
    WireClient login(server);
    ASSERT_TRUE(login.connect(server.loginPort()));
    const auto reply = packetId(EScriptPacketType::ELoginPacket_SC_RegResult);
    // Clears the held frames before sending, so the wait cannot be met by the reply to the
    // previous registration. The name is cut to 20 characters in the failure text because one case
    // sends 30 000 bytes.
    const auto answer = [&](const std::string& name, const std::string& digest) {
        login.clear();
        login.send(packetId(EScriptPacketType::EPacket_CS_Login), registration(name, digest));
        EXPECT_TRUE(login.waitFor(reply)) << name.substr(0, 20);
        return login.last<pkt::SC_RegResult>(reply).value_or(pkt::SC_RegResult{}).errcode;
    };
    const std::size_t accounts = server.accounts().size();
    struct Case {
        const char* what;
        std::string name;
        std::string digest;
        std::uint32_t code;
    };
    // The limits are tested from both sides: 64 bytes of name and 128 of digest pass, 65 and 129
    // get code 2. The two accepted cases already use up two of the ten registrations this
    // connection has; the three refused ones use none.
    const Case cases[] = {
        {"a name of 30 000 bytes", std::string(30000, 'n'), "d", 2},
        {"a name of 65 bytes", std::string(65, 'n'), "d", 2},
        {"a digest of 129 bytes", "longdigest", std::string(129, 'd'), 2},
        {"a name of 64 bytes", std::string(64, 'n'), "d", 0},
        {"a digest of 128 bytes", "digest128", std::string(128, 'd'), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(answer(c.name, c.digest), c.code) << c.what;
    }
    // Eight more, n = 2 to 9, bring the accepted registrations to exactly ten.
    for (int n = 2; n < 10; ++n) {
        EXPECT_EQ(answer(fmt::format("many{}", n), "d"), 0u) << "registration " << n + 1;
    }
    EXPECT_EQ(answer("eleventh", "d"), 3u) << "the eleventh on one connection";
    // Ten accounts more than at the start: neither the code 2 refusals nor the eleventh attempt
    // left one behind.
    EXPECT_EQ(server.accounts().size(), accounts + 10);
    WireClient other(server);
    ASSERT_TRUE(other.connect(server.loginPort()));
    // The name refused a moment ago is used again on purpose: the limit belongs to the connection,
    // and the refused attempt did not reserve the name.
    other.send(packetId(EScriptPacketType::EPacket_CS_Login), registration("eleventh", "d"));
    ASSERT_TRUE(other.waitFor(reply));
    EXPECT_EQ(other.last<pkt::SC_RegResult>(reply)->errcode, 0u) << "another connection may";
}

TEST(BoundedInput, MailAndTheBlacklistTakeOnlyPlayersAndAMailBoxKeepsItsNewestHundred) {
    FixtureRole role;
    ASSERT_TRUE(role.entered);
    const std::string me = role.character().guid;
    const auto& rows = devserver::friends::state(role.server).roles;
    // A made-up receiver: no row for it, and no answer (the client awaits none).
    role.game.send(packetId(PktType::CS_SendEmail), pkt::CS_SendEmail{"role-9-424242", "hello"});
    role.game.send(packetId(PktType::CS_SendEmail), pkt::CS_SendEmail{me, std::string(41, 'x')});
    // Mails 0 to 119 go to a box that keeps 100, so 0 to 19 are dropped and the list runs from 20
    // to 119.
    for (int n = 0; n < 120; ++n) {
        role.game.send(packetId(PktType::CS_SendEmail), pkt::CS_SendEmail{me, fmt::format("mail {}", n)});
    }
    const auto list = role.ask<pkt::SC_SendEmailList>(PktType::CS_GetEmailList, pkt::CS_GetEmailList{},
                                                      PktType::SC_SendEmailList);
    ASSERT_TRUE(list);
    EXPECT_EQ(std::as_const(rows).count("role-9-424242"), 0u) << "no row for a role that is not there";
    // An assertion that ends the test, because `front()` and `back()` below are undefined on an
    // empty list.
    ASSERT_EQ(list->maillist.size(), 100u);
    EXPECT_EQ(list->maillist.front().desc, "mail 20") << "the oldest went first";
    EXPECT_EQ(list->maillist.back().desc, "mail 119");
    EXPECT_EQ(list->unread, 100u);

    // Asks for the friend type 2, the blacklist, and hands back the reply's `ret`: 0 when the
    // player was taken, 1 when refused.
    const auto blacklist = [&](const std::string& id) {
        return role
            .ask<pkt::SC_ChangeFriendType>(PktType::CS_ChangeFriendType, pkt::CS_ChangeFriendType{id, 2},
                                           PktType::SC_ChangeFriendType)
            .value_or(pkt::SC_ChangeFriendType{})
            .ret;
    };
    EXPECT_EQ(blacklist("made-up-1"), 1u) << "a made-up id is refused";
    EXPECT_EQ(blacklist(me), 1u) << "and the role itself";
    for (int n = 0; n < 75; ++n) {
        pkt::SuggistOne card{};
        card.playerid = fmt::format("world-{}", n);
        card.name = card.playerid;
        // The player is made known to the server first, so the refusals from n = 70 on come from
        // the full list and not from an unknown id.
        devserver::friends::addPlayer(role.server, card);
        EXPECT_EQ(blacklist(card.playerid), n < 70 ? 0u : 1u) << card.playerid;
    }
    EXPECT_EQ(devserver::friends::roleOf(role.server, me).blacklist.size(), 70u);
    EXPECT_EQ(std::as_const(rows).count("made-up-1"), 0u);

    // Friends stop at the client's limit of 70, on either side.
    int made = 0;
    // Players world-0 to world-69 are on the blacklist by now, yet 70 of the 72 calls succeed:
    // blacklist entries do not use up the places for friends.
    for (int n = 0; n < 72; ++n) {
        made += devserver::friends::makeFriends(role.server, me, fmt::format("world-{}", n)) ? 1 : 0;
    }
    EXPECT_EQ(made, 70);
    EXPECT_EQ(devserver::friends::roleOf(role.server, me).friends.size(), 70u);
}

TEST(BoundedInput, TheHttpSideServesNoListedFileThatResolvesOutsideThePackage) {
    // The process id in the name keeps test processes that run side by side out of each other's
    // folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hg_http_root_" + std::to_string(::getpid()));
    // Leftovers of an earlier run with the same id must go, since creating a symlink that already
    // exists throws.
    std::filesystem::remove_all(folder);
    // The package sits one level below the folder, which leaves room beside it for a file that
    // `..` or a link can reach.
    const std::filesystem::path root = folder / "package";
    std::filesystem::create_directories(root / "res");
    std::ofstream(folder / "outside.txt") << "secret";
    std::ofstream(root / "inside.txt") << "inside";
    // Both links lie inside the package and differ only in their target, so the test tells a link
    // that leads out from one that stays in.
    std::filesystem::create_symlink(folder / "outside.txt", root / "link.txt");
    std::filesystem::create_symlink(root / "inside.txt", root / "alias.txt");
    nlohmann::json files = nlohmann::json::array();
    // The names that lead outside are listed too. Their 404 therefore comes from where the path
    // resolves, not from a missing entry in the list.
    for (const char* name : {"inside.txt", "../outside.txt", "link.txt", "alias.txt", "res/../inside.txt"}) {
        files.push_back({{"name", name}});
    }
    // The temporary stream is closed at the end of this statement, so the list is complete on disk
    // before the server starts.
    std::ofstream(root / "res" / "flist") << nlohmann::json{{"fileInfoList", files}}.dump();

    devserver::Options options;
    options.packageRoot = root.string();
    options.dataFolder = std::string(HG_SOURCE_ROOT) + "/data";
    DevServer server(options);
    ASSERT_TRUE(server.start());
    httplib::Client http("127.0.0.1", server.httpPort());
    const struct {
        const char* name;
        int status;
    } cases[] = {{"inside.txt", 200}, {"../outside.txt", 404},    {"link.txt", 404},
                 {"alias.txt", 200},  {"res/../inside.txt", 200}, {"unlisted.txt", 404}};
    for (const auto& c : cases) {
        const auto response = http.Get((std::string("/hrpg/client/1/") + c.name).c_str());
        ASSERT_TRUE(response) << c.name;
        EXPECT_EQ(response->status, c.status) << c.name;
        // The text is compared as well as the status: all three served names must lead to the one
        // file inside.
        if (response->status == 200) {
            EXPECT_EQ(response->body, "inside") << c.name;
        }
    }
    // The server is stopped before its package folder is deleted.
    server.stop();
    std::filesystem::remove_all(folder);
}

}  // namespace bounded_input_test
