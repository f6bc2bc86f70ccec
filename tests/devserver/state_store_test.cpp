// The devserver's store: what a role did is there after a restart, a devserver killed at any moment loses no
// change it answered and leaves a store that opens, and a store it cannot read stops its start and stays as
// it is.

#include "devserver/StateStore.h"
#include "devserver/WireClient.h"
#include "support/TempStore.h"

#include "app/public/CommonPacketActivity.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/DupPacket.h"
#include "app/public/FormationPacket.h"
#include "app/public/MissionCDPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/PlayerPacket.h"
#include "app/ui/LoginModule/LoginPack.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/Crypto.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// Named, since the unity batch puts the suite's files in one unit.
namespace state_store_test {

using devserver::DevServer;

constexpr const char* kFixtureRole = "role-1-1001";
constexpr const char* kFixturePartner = "role-1-1001-partner-1";
constexpr std::uint32_t kHeroSlot = 1;

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

pkt::CS_LoginPacket loginText(const nlohmann::json& data) {
    pkt::CS_LoginPacket packet;
    packet.LoginStr = nlohmann::json{{"event", "login"}, {"login", 1}, {"dataJson", data}}.dump();
    return packet;
}

// Sends and waits for the reply; false when none comes.
template <engine::net::Schema S>
bool ask(WireClient& client, PktType request, const S& msg, PktType reply) {
    client.clear();
    client.send(packetId(request), msg);
    return client.pump([&] { return client.count(packetId(reply)) > 0; });
}

// Everything the role's login sends until S2C_EnterMain, in order, byte for byte.
std::vector<engine::net::Frame> loginBurst(DevServer& server) {
    WireClient game(server);
    EXPECT_TRUE(enterFixtureAccount(server, game));
    std::vector<engine::net::Frame> frames = game.frames();
    server.closeSide(devserver::Side::Game);
    return frames;
}

// What differs between two bursts: "" when they are the same.
std::string burstDifference(const std::vector<engine::net::Frame>& before,
                            const std::vector<engine::net::Frame>& after) {
    std::ostringstream out;
    for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
        if (i >= before.size() || i >= after.size()) {
            out << "the bursts differ in length: " << before.size() << " and " << after.size() << "; ";
            break;
        }
        if (before[i].typeId != after[i].typeId || before[i].payload != after[i].payload) {
            out << "frame " << i << ": " << packetLabel(before[i].typeId) << " then "
                << packetLabel(after[i].typeId) << "; ";
        }
    }
    return out.str();
}

class StateStoreTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Clock::setFixed(1'800'000'000); }
    void TearDown() override { engine::Clock::useSystemClock(); }

    TempStore store;
};

TEST_F(StateStoreTest, ARolesProgressIsThereAfterARestart) {
    std::vector<engine::net::Frame> before;
    pkt::S2C_GetCheckPoints chapter;
    pkt::SC_SendEmailList mail;
    {
        DevServer server(store.options());
        ASSERT_TRUE(server.start());
        WireClient game(server);
        ASSERT_TRUE(enterFixtureAccount(server, game));
        // A won fight: coins, items, stamina, the checkpoint's stars and attempts.
        ASSERT_TRUE(ask(game, PktType::C2S_EnterDup, pkt::C2S_EnterDup{1, 101}, PktType::S2C_BattleQueue));
        ASSERT_EQ(game.last<pkt::S2C_DupResult>(packetId(PktType::S2C_DupResult))->Star, 3);
        // The partner into lineup slot 2.
        ASSERT_TRUE(ask(game, PktType::C2S_FormationOperatePacket,
                        pkt::C2S_FormationOperatePacket{"up", 2, kHeroSlot, kFixturePartner},
                        PktType::S2C_PlayerFormationOneChange));
        // A guide step, a claimed daily task, a mail, a sign-in.
        game.send(packetId(PktType::CS_ChangeGuideData), pkt::CS_ChangeGuideData{7});
        pkt::C2S_GetMissionCDReward task;
        task.Type = 1;
        task.DefineID = 1001;
        ASSERT_TRUE(ask(game, PktType::C2S_GetMissionCDReward, task, PktType::S2C_GetMissionCDReward));
        ASSERT_EQ(game.last<pkt::S2C_GetMissionCDReward>(packetId(PktType::S2C_GetMissionCDReward))->DefineID,
                  1001u)
            << "the task was claimable";
        pkt::CS_SendEmail letter;
        letter.targetId = kFixtureRole;
        letter.msg = "给自己的信";
        ASSERT_TRUE(ask(game, PktType::CS_SendEmail, letter, PktType::SC_ReceiveEmail));
        ASSERT_TRUE(ask(game, PktType::CS_SignUp, pkt::CS_SignUp{1}, PktType::SC_SignUpOk));
        ASSERT_EQ(game.last<pkt::SC_SignUpOk>(packetId(PktType::SC_SignUpOk))->errorcode, 0);
        server.closeSide(devserver::Side::Game);

        before = loginBurst(server);
        WireClient again(server);
        ASSERT_TRUE(enterFixtureAccount(server, again));
        ASSERT_TRUE(ask(again, PktType::C2S_GetCheckPoints, pkt::C2S_GetCheckPoints{1, 11001},
                        PktType::S2C_GetCheckPoints));
        chapter = *again.last<pkt::S2C_GetCheckPoints>(packetId(PktType::S2C_GetCheckPoints));
        ASSERT_TRUE(ask(again, PktType::CS_GetEmailList, pkt::CS_GetEmailList{}, PktType::SC_SendEmailList));
        mail = *again.last<pkt::SC_SendEmailList>(packetId(PktType::SC_SendEmailList));
        ASSERT_EQ(mail.maillist.size(), 1u);
    }
    ASSERT_FALSE(before.empty());

    DevServer restarted(store.options());
    ASSERT_TRUE(restarted.start());
    const devserver::Account* account = restarted.accounts().byName("hero001");
    ASSERT_NE(account, nullptr);
    ASSERT_NE(account->roleOn(1), nullptr);
    EXPECT_NE(account->roleOn(1)->guide.at(0) & (1u << 6), 0u) << "the guide step";
    EXPECT_EQ(burstDifference(before, loginBurst(restarted)), "")
        << "money, items, heroes, lineup, tasks and the other pushes of the login are as they were";

    WireClient game(restarted);
    ASSERT_TRUE(enterFixtureAccount(restarted, game));
    ASSERT_TRUE(ask(game, PktType::C2S_GetCheckPoints, pkt::C2S_GetCheckPoints{1, 11001},
                    PktType::S2C_GetCheckPoints));
    const auto stars = game.last<pkt::S2C_GetCheckPoints>(packetId(PktType::S2C_GetCheckPoints));
    EXPECT_EQ(engine::net::toJson(*stars), engine::net::toJson(chapter))
        << "the chapter's stars and attempts";
    EXPECT_EQ(stars->Container.at(0).Star, 3);
    ASSERT_TRUE(ask(game, PktType::CS_GetEmailList, pkt::CS_GetEmailList{}, PktType::SC_SendEmailList));
    const auto letters = game.last<pkt::SC_SendEmailList>(packetId(PktType::SC_SendEmailList));
    ASSERT_EQ(letters->maillist.size(), 1u);
    EXPECT_EQ(letters->maillist[0].desc, "给自己的信");
    ASSERT_TRUE(ask(game, PktType::CS_SignUp, pkt::CS_SignUp{1}, PktType::SC_SignUpOk));
    EXPECT_NE(game.last<pkt::SC_SignUpOk>(packetId(PktType::SC_SignUpOk))->errorcode, 0)
        << "signed in today already, before the restart";
}

TEST_F(StateStoreTest, AnAnswerLeavesOnlyOnceItsChangeIsStored) {
    DevServer server(store.options());
    ASSERT_TRUE(server.start());
    WireClient game(server);
    ASSERT_TRUE(enterFixtureAccount(server, game));
    // The store is read by another connection the moment the answer is in: the change must be there.
    std::string seen;
    server.on(packetId(PktType::CS_FormationAskBuzhen), [&](devserver::Session& session,
                                                            const engine::net::Frame& frame) {
        server.removeHandler(packetId(PktType::CS_FormationAskBuzhen));
        server.stateOf(*server.roleOf(session)).lineup.buzhen = {6, 5, 4, 3, 2, 1};
        server.send(session, packetId(PktType::SC_FormationAskBuzhenRet), pkt::SC_FormationAskBuzhenRet{1});
        (void)frame;
        devserver::StateStore reader;
        EXPECT_TRUE(reader.open(store.path()));
        seen = reader.rows().at(std::string("role/") + kFixtureRole).at("lineup").at("buzhen").dump();
    });
    ASSERT_TRUE(ask(game, PktType::CS_FormationAskBuzhen, pkt::CS_FormationAskBuzhen{1, 2},
                    PktType::SC_FormationAskBuzhenRet));
    EXPECT_EQ(seen, "[1,2,3,4,5,6]") << "while the handler runs, nothing is written yet";
    devserver::StateStore reader;
    ASSERT_TRUE(reader.open(store.path()));
    EXPECT_EQ(reader.rows().at(std::string("role/") + kFixtureRole).at("lineup").at("buzhen").dump(),
              "[6,5,4,3,2,1]")
        << "the answer arrived, so the change is stored";
}

TEST_F(StateStoreTest, AStoreThatCannotBeReadStopsTheStartAndIsLeftAsItIs) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> spoil;
        const char* logged;
    };
    const auto withRow = [](const char* key, const char* value) {
        return [key, value](const std::string& path) {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
            const std::string sql =
                std::string(
                    "CREATE TABLE state (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
                    "INSERT INTO state VALUES ('") +
                key + "', '" + value + "');";
            EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        };
    };
    const Case cases[] = {
        {"not a database",
         [](const std::string& path) { std::ofstream(path, std::ios::binary) << "{\"accounts\": []}\n"; },
         "is not a store this server can read"},
        {"a truncated database",
         [](const std::string& path) {
             std::string header = "SQLite format 3";
             header.push_back('\0');
             header += std::string(84, '\x7f');
             std::ofstream(path, std::ios::binary) << header;
         },
         "store"},
        {"a row that is not JSON", withRow("feature/ArenaState", "{roles:"), "is not JSON"},
        {"accounts of the wrong shape", withRow("accounts", "{\"accounts\": 5}"), "stored accounts"},
    };
    for (const Case& c : cases) {
        TempStore spoilt;
        c.spoil(spoilt.path());
        const std::string bytes = fileBytes(spoilt.path());
        engine::LogCapture log;
        {
            DevServer server(spoilt.options());
            EXPECT_FALSE(server.start()) << c.name;
        }
        EXPECT_TRUE(log.containsError(c.logged)) << c.name;
        EXPECT_TRUE(log.containsError(spoilt.path())) << c.name << ": the error names the file";
        EXPECT_TRUE(fileBytes(spoilt.path()) == bytes) << c.name << ": the store is never replaced";
    }
}

TEST_F(StateStoreTest, ARowThatNoLongerFitsItsStateIsLoggedAndKept) {
    {
        DevServer server(store.options());
        ASSERT_TRUE(server.start());
        WireClient game(server);
        ASSERT_TRUE(enterFixtureAccount(server, game));
    }
    const std::string spoilt = R"({"money": "lots"})";
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(store.path().c_str(), &db), SQLITE_OK);
        const std::string sql =
            std::string("UPDATE state SET value = '") + spoilt + "' WHERE key = 'role/" + kFixtureRole + "'";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_changes(db), 1);
        sqlite3_close(db);
    }
    engine::LogCapture log;
    {
        DevServer server(store.options());
        ASSERT_TRUE(server.start()) << "the other rows are still good";
        EXPECT_TRUE(log.containsError(std::string("role/") + kFixtureRole));
        WireClient game(server);
        ASSERT_TRUE(enterFixtureAccount(server, game)) << "the role plays on from its template";
        ASSERT_TRUE(ask(game, PktType::C2S_EnterDup, pkt::C2S_EnterDup{1, 101}, PktType::S2C_BattleQueue));
    }
    devserver::StateStore reader;
    ASSERT_TRUE(reader.open(store.path()));
    EXPECT_EQ(reader.rows().at(std::string("role/") + kFixtureRole), nlohmann::json::parse(spoilt))
        << "the row is not overwritten by the fresh state";
}

TEST_F(StateStoreTest, TheAccountsFileOfEarlierServersMovesIntoANewStore) {
    const std::filesystem::path legacy = store.folder() / "devserver-accounts.json";
    std::ofstream(legacy) << R"({"accounts": [{"userid": 10007, "username": "dev10007", "password": "abc",
        "white": false, "roles": [{"gsid": 3, "guid": "role-3-4", "name": "风行者", "job": 1, "level": 9,
        "createtime": 5, "logintime": 6, "guide": [1]}]}], "nextRole": 5})";
    {
        DevServer server(store.options());
        ASSERT_TRUE(server.start());
        EXPECT_FALSE(std::filesystem::exists(legacy)) << "taken over once";
        EXPECT_TRUE(std::filesystem::exists(legacy.string() + ".imported")) << "and kept aside";
    }
    DevServer again(store.options());
    ASSERT_TRUE(again.start());
    const devserver::Account* account = again.accounts().byName("dev10007");
    ASSERT_NE(account, nullptr);
    ASSERT_NE(account->roleOn(3), nullptr);
    EXPECT_EQ(account->roleOn(3)->level, 9u);
    EXPECT_EQ(account->roleOn(3)->guide, std::vector<std::uint32_t>{1});
    devserver::Account& fresh = again.accounts().create("", "x");
    EXPECT_GT(fresh.userId, 10007u);
    EXPECT_NE(again.accounts().createRole(fresh, 3, "新人", 1, 0).guid, "role-3-4")
        << "role numbers go on from the old file's";
}

// ---- the kill trial ----

// A devserver in a child process on the store; its login and game ports come back through a pipe.
struct Child {
    pid_t pid = -1;
    std::uint16_t login = 0;
    std::uint16_t game = 0;
};

Child startChild(const std::string& path) {
    int ports[2];
    if (::pipe(ports) != 0) {
        return {};
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ports[0]);
        devserver::Options options;
        options.statePath = path;
        DevServer server(options);
        if (!server.start()) {
            ::_exit(3);
        }
        const std::uint16_t both[2] = {server.loginPort(), server.gamePort()};
        if (::write(ports[1], both, sizeof both) != static_cast<ssize_t>(sizeof both)) {
            ::_exit(4);
        }
        for (;;) {
            server.pollFor(std::chrono::milliseconds(2));
        }
    }
    ::close(ports[1]);
    Child child;
    child.pid = pid;
    std::uint16_t both[2] = {0, 0};
    if (pid > 0 && ::read(ports[0], both, sizeof both) == static_cast<ssize_t>(sizeof both)) {
        child.login = both[0];
        child.game = both[1];
    }
    ::close(ports[0]);
    return child;
}

std::vector<std::uint32_t> storedBattleOrder(const devserver::StateStore& store) {
    const auto row = store.rows().find(std::string("role/") + kFixtureRole);
    if (row == store.rows().end()) {
        return {1, 2, 3, 4, 5, 6};
    }
    return row->second.at("lineup").at("buzhen").get<std::vector<std::uint32_t>>();
}

// The accounts' names, from their rows ("account/<user id>").
std::set<std::string> storedAccounts(const devserver::StateStore& store) {
    std::set<std::string> names;
    for (const auto& [key, row] : store.rows()) {
        if (key.rfind("account/", 0) == 0) {
            names.insert(row.at("username").get<std::string>());
        }
    }
    return names;
}

TEST(StateStoreKillTrial, AKilledServerKeepsEveryAnsweredChangeAndAStoreThatOpens) {
    const int trials =
        std::getenv("HG_KILL_TRIALS") != nullptr ? std::atoi(std::getenv("HG_KILL_TRIALS")) : 40;
    TempStore store;
    std::mt19937 random(std::random_device{}());
    // What the answers so far promised: the accounts registered and the battle order after the swaps.
    std::set<std::string> registered;
    std::vector<std::uint32_t> order{1, 2, 3, 4, 5, 6};
    int answered = 0;
    int inFlightKept = 0;
    for (int trial = 0; trial < trials; ++trial) {
        Child child = startChild(store.path());
        ASSERT_GT(child.pid, 0);
        ASSERT_NE(child.login, 0) << "trial " << trial << ": the server did not start on the store it left";

        WireClient login;
        ASSERT_TRUE(login.connect(child.login));
        login.send(packetId(EScriptPacketType::EPacket_CS_Login),
                   loginText({{"username", "hero001"}, {"password", engine::Crypto::md5Hex("246810")}}));
        ASSERT_TRUE(login.waitFor(packetId(EScriptPacketType::EPacket_CS_LoginReply)));
        const auto tickets =
            *login.last<pkt::SC_LoginReply>(packetId(EScriptPacketType::EPacket_CS_LoginReply));
        WireClient game;
        ASSERT_TRUE(game.connect(child.game));
        pkt::CS_LoginGame enter;
        enter.appid = tickets.appid;
        enter.userid = tickets.userid;
        enter.verifycode = tickets.verifycode;
        enter.gsid = 1;
        enter.mainversion = kLoginGameVersion;
        enter.partnerversion = kLoginGameVersion;
        game.send(packetId(EScriptPacketType::EPacket_CS_LoginGame), enter);
        ASSERT_TRUE(game.waitFor(packetId(PktType::S2C_EnterMain)));

        // Requests one at a time; the last one is in flight when the kill comes.
        const int requests = std::uniform_int_distribution<int>(1, 25)(random);
        std::string pendingName;
        std::vector<std::uint32_t> pendingOrder;
        for (int n = 0; n <= requests; ++n) {
            const bool last = n == requests;
            if (random() % 2 == 0) {
                pendingName = "kill" + std::to_string(trial) + "_" + std::to_string(n);
                login.clear();
                login.send(packetId(EScriptPacketType::EPacket_CS_Login),
                           loginText({{"username", pendingName}, {"password", "d"}, {"isReg", 1}}));
                pendingOrder.clear();
            } else {
                const auto a = static_cast<std::uint8_t>(random() % 6 + 1);
                const auto b = static_cast<std::uint8_t>((a + random() % 5) % 6 + 1);
                pendingOrder = order;
                std::swap(pendingOrder[a - 1], pendingOrder[b - 1]);
                game.clear();
                game.send(packetId(PktType::CS_FormationAskBuzhen), pkt::CS_FormationAskBuzhen{a, b});
                pendingName.clear();
            }
            if (last) {
                std::this_thread::sleep_for(
                    std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
                ::kill(child.pid, SIGKILL);
                break;
            }
            if (!pendingName.empty()) {
                ASSERT_TRUE(login.waitFor(packetId(EScriptPacketType::ELoginPacket_SC_RegResult)));
                registered.insert(pendingName);
            } else {
                ASSERT_TRUE(game.waitFor(packetId(PktType::SC_FormationAskBuzhenRet)));
                order = pendingOrder;
            }
            ++answered;
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child.pid, &status, 0), child.pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "trial " << trial << ": the server ended before the kill";

        devserver::StateStore reopened;
        ASSERT_TRUE(reopened.open(store.path())) << "trial " << trial;
        std::set<std::string> names = storedAccounts(reopened);
        for (const std::string& name : registered) {
            ASSERT_TRUE(names.contains(name))
                << "trial " << trial << ": the answered account " << name << " is lost";
        }
        if (!pendingName.empty() && names.contains(pendingName)) {
            registered.insert(pendingName);
            ++inFlightKept;
        }
        const std::vector<std::uint32_t> stored = storedBattleOrder(reopened);
        if (!pendingOrder.empty() && stored == pendingOrder && stored != order) {
            order = pendingOrder;
            ++inFlightKept;
        }
        ASSERT_EQ(stored, order) << "trial " << trial << ": the battle order is the last answered one";
    }
    std::printf("kill trial: %d kills, %d answered changes all kept, %d changes in flight kept\n", trials,
                answered, inFlightKept);
}

}  // namespace state_store_test
