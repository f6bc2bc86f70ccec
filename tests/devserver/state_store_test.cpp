// The devserver's store: what a role did is there after a restart, a devserver killed at any moment loses no
// change it answered and leaves a store that opens, and a store it cannot read stops its start and stays as
// it is.

#include "devserver/ChildServer.h"
#include "devserver/StateStore.h"
#include "devserver/WireClient.h"
#include "support/TempStore.h"

#include "app/public/ChapterPacket.h"
#include "app/public/CommonPacketActivity.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/DupPacket.h"
#include "app/public/HeroStorePacket.h"
#include "app/public/LineupPacket.h"
#include "app/public/MailPacket.h"
#include "app/public/MissionCDPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/SweepSettingPacket.h"
#include "app/ui/LoginModule/LoginPack.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/Crypto.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// Named, since the unity batch puts the suite's files in one unit.
namespace state_store_test {

using devserver::DevServer;

// This guid also forms the store's keys: the role's own state is read from the row "role/" + guid,
// and its entry of a feature from "feature/<name>/" + guid.
constexpr const char* kFixtureRole = "role-1-1001";
constexpr const char* kFixturePartner = "role-1-1001-partner-1";
constexpr std::uint32_t kHeroSlot = 1;

// The binary mode keeps every byte as stored. A zero-length file gives "", because inserting
// nothing merely sets the stringstream's failbit, so the empty-file case below can be compared
// like the others.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The login packet carries one string, so the event's JSON is dumped to text inside LoginStr. The
// tests below pass isReg 1 in the data to ask for a registration instead of a login.
pkt::CS_LoginPacket loginText(const nlohmann::json& data) {
    pkt::CS_LoginPacket packet;
    packet.LoginStr = nlohmann::json{{"event", "login"}, {"login", 1}, {"dataJson", data}}.dump();
    return packet;
}

// Sends and waits for the reply; false when none comes.
template <engine::net::Schema S>
bool ask(WireClient& client, PacketId request, const S& msg, PacketId reply) {
    // Clearing first makes the count below speak of this exchange alone: a reply of the same type
    // left from an earlier request would end the wait at once. It also means that frames a test
    // still wants must be read before the next ask.
    client.clear();
    client.send(packetId(request), msg);
    return client.pump([&] { return client.count(packetId(reply)) > 0; });
}

// Everything the role's login sends until S2C_EnterMain, in order, byte for byte.
std::vector<engine::net::Frame> loginBurst(DevServer& server) {
    // Each burst comes from a connection of its own, so the frames start with this login. A failed
    // login is reported by EXPECT, since ASSERT cannot be used in a function that returns a value.
    WireClient game(server);
    EXPECT_TRUE(enterFixtureAccount(server, game));
    // The frames are copied out before the game side is closed, and so outlive both the connection
    // and the client.
    std::vector<engine::net::Frame> frames = game.frames();
    server.closeSide(devserver::Side::Game);
    return frames;
}

// What differs between two bursts: "" when they are the same.
std::string burstDifference(const std::vector<engine::net::Frame>& before,
                            const std::vector<engine::net::Frame>& after) {
    // Frames are compared by position, so one extra push in the middle reports every later pair
    // that no longer lines up. A pair with the same label twice means that only the payload
    // differs.
    std::ostringstream out;
    // Running to the longer length catches a burst that is merely cut short: with 3 frames before
    // and 2 after, index 2 reports the lengths and ends the loop before either vector is read out
    // of range.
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

// A role without a row has had no change stored yet, so it counts as having the starting order.
// The trials below begin with the same 1 to 6, which lets them compare even when no swap has
// reached the store.
std::vector<std::uint32_t> storedBattleOrder(const devserver::StateStore& store) {
    const auto row = store.rows().find(std::string("role/") + kFixtureRole);
    if (row == store.rows().end()) {
        return {1, 2, 3, 4, 5, 6};
    }
    // A row that is there must hold the lineup: at() throws on a missing key, so a row of another
    // shape fails the test and is not taken for the starting order.
    return row->second.at("lineup").at("buzhen").get<std::vector<std::uint32_t>>();
}

// Opens a reader of its own at each call, so the answer comes from the file as it is then and not
// from the memory of a running server.
std::vector<std::uint32_t> storedBattleOrder(const std::string& path) {
    devserver::StateStore reader;
    EXPECT_TRUE(reader.open(path));
    return storedBattleOrder(reader);
}

// Each test gets its own temporary store. A restart is played by destroying one DevServer at the
// end of a scope and starting another with the same store.options(), so what the second one knows
// has come through the file.
class StateStoreTest : public ::testing::Test {
  protected:
    // A fixed clock keeps whatever is read from engine::Clock equal on both sides of a restart.
    // Without it, a burst holding a time could differ from its twin, and a run across midnight
    // could open a new day for the sign-in.
    void SetUp() override { engine::Clock::setFixed(1'800'000'000); }
    // The clock is shared by the whole process, so the fixed time must not remain for the tests
    // that run after this one.
    void TearDown() override { engine::Clock::useSystemClock(); }

    TempStore store;
};

// Makes one change of several kinds, records what a fresh login and two lists show, restarts on
// the same store and expects the same again. The recording is taken after the changes, so both
// sides should already hold the progress.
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
        // The three stars are pinned here because the check after the restart looks for the same
        // number in the chapter's first entry.
        ASSERT_EQ(game.last<pkt::S2C_DupResult>(packetId(PktType::S2C_DupResult))->Star, 3);
        // The partner into lineup slot 2.
        ASSERT_TRUE(ask(game, PktType::C2S_FormationOperatePacket,
                        pkt::C2S_FormationOperatePacket{"up", 2, kHeroSlot, kFixturePartner},
                        PktType::S2C_PlayerFormationOneChange));
        // A guide step, a recruit and its claimed daily task, a mail, a sign-in.
        game.send(packetId(PktType::CS_ChangeGuideData), pkt::CS_ChangeGuideData{7});
        // The guide step before this is sent without waiting for a reply, so this is the first
        // wait after it on the same connection. The recruit must also come before the task's
        // claim, which needs it to be done.
        ASSERT_TRUE(ask(game, PktType::CS_ZhaoJiang, pkt::CS_ZhaoJiang{1, 1}, PktType::SC_ZhaoJiang));
        pkt::C2S_GetMissionCDReward task;
        task.Type = 4;
        task.DefineID = 1004;
        ASSERT_TRUE(ask(game, PktType::C2S_GetMissionCDReward, task, PktType::S2C_GetMissionCDReward));
        ASSERT_EQ(game.last<pkt::S2C_GetMissionCDReward>(packetId(PktType::S2C_GetMissionCDReward))->DefineID,
                  1004u)
            << "the task was claimable";
        // The role writes to itself, so the same connection sees the mail arrive and the mailbox
        // asked for later holds exactly this one letter.
        pkt::CS_SendEmail letter;
        letter.targetId = kFixtureRole;
        letter.msg = "给自己的信";
        ASSERT_TRUE(ask(game, PktType::CS_SendEmail, letter, PktType::SC_ReceiveEmail));
        ASSERT_TRUE(ask(game, PktType::CS_SignUp, pkt::CS_SignUp{1}, PktType::SC_SignUpOk));
        ASSERT_EQ(game.last<pkt::SC_SignUpOk>(packetId(PktType::SC_SignUpOk))->errorcode, 0);
        server.closeSide(devserver::Side::Game);

        // The reference burst is a new login, not the frames of the session that made the changes:
        // only a login's pushes can be matched with the login after the restart.
        before = loginBurst(server);
        WireClient again(server);
        ASSERT_TRUE(enterFixtureAccount(server, again));
        ASSERT_TRUE(ask(again, PktType::C2S_GetCheckPoints, pkt::C2S_GetCheckPoints{1, 11001},
                        PktType::S2C_GetCheckPoints));
        // The chapter and the mail list are asked for separately and copied into variables outside
        // the scope, since the client and the server end with it.
        chapter = *again.last<pkt::S2C_GetCheckPoints>(packetId(PktType::S2C_GetCheckPoints));
        ASSERT_TRUE(ask(again, PktType::CS_GetEmailList, pkt::CS_GetEmailList{}, PktType::SC_SendEmailList));
        mail = *again.last<pkt::SC_SendEmailList>(packetId(PktType::SC_SendEmailList));
        ASSERT_EQ(mail.maillist.size(), 1u);
    }
    // Two empty bursts would compare as equal, so an empty recording must fail here before it can
    // make the later comparison pass.
    ASSERT_FALSE(before.empty());

    DevServer restarted(store.options());
    ASSERT_TRUE(restarted.start());
    const devserver::Account* account = restarted.accounts().byName("hero001");
    ASSERT_NE(account, nullptr);
    ASSERT_NE(account->roleOn(1), nullptr);
    // The guide is kept as bits: step 7, sent above, is bit 6 of the first word, so the mask is 1u
    // << 6 = 64.
    EXPECT_NE(account->roleOn(1)->guide.at(0) & (1u << 6), 0u) << "the guide step";
    EXPECT_EQ(burstDifference(before, loginBurst(restarted)), "")
        << "money, items, heroes, lineup, tasks and the other pushes of the login are as they were";

    WireClient game(restarted);
    ASSERT_TRUE(enterFixtureAccount(restarted, game));
    ASSERT_TRUE(ask(game, PktType::C2S_GetCheckPoints, pkt::C2S_GetCheckPoints{1, 11001},
                    PktType::S2C_GetCheckPoints));
    const auto stars = game.last<pkt::S2C_GetCheckPoints>(packetId(PktType::S2C_GetCheckPoints));
    // Comparing the JSON forms covers each field the packet writes. The star count checked next
    // rules out two lists that agree only because both lost the fight's result.
    EXPECT_EQ(engine::net::toJson(*stars), engine::net::toJson(chapter))
        << "the chapter's stars and attempts";
    EXPECT_EQ(stars->Container.at(0).Star, 3);
    ASSERT_TRUE(ask(game, PktType::CS_GetEmailList, pkt::CS_GetEmailList{}, PktType::SC_SendEmailList));
    const auto letters = game.last<pkt::SC_SendEmailList>(packetId(PktType::SC_SendEmailList));
    ASSERT_EQ(letters->maillist.size(), 1u);
    EXPECT_EQ(letters->maillist[0].desc, "给自己的信");
    // The same request succeeded before the restart, and the fixed clock keeps the day the same.
    // An error code now therefore shows that the sign-in was loaded; a code of 0 would mean that
    // it was forgotten.
    ASSERT_TRUE(ask(game, PktType::CS_SignUp, pkt::CS_SignUp{1}, PktType::SC_SignUpOk));
    EXPECT_NE(game.last<pkt::SC_SignUpOk>(packetId(PktType::SC_SignUpOk))->errorcode, 0)
        << "signed in today already, before the restart";
}

// Puts a handler of its own in place of the real one, so that the store can be read at two
// moments: inside the handler, after the change and the send, and again once the client has the
// answer. The first read must show the old order and the second the new one.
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
        // Changes the state directly in memory. The reply is handed to send() right after it, so
        // the read that follows tests that neither the change nor the send has written the row
        // yet.
        server.stateOf(*server.roleOf(session)).lineup.buzhen = {6, 5, 4, 3, 2, 1};
        server.send(session, packetId(PktType::SC_FormationAskBuzhenRet), pkt::SC_FormationAskBuzhenRet{1});
        (void)frame;
        // A second connection sees only what is committed. The at() on the row also needs the role
        // to have been stored by its login, before this request.
        devserver::StateStore reader;
        EXPECT_TRUE(reader.open(store.path()));
        seen = reader.rows().at(std::string("role/") + kFixtureRole).at("lineup").at("buzhen").dump();
    });
    // The 1 and 2 of this request have no effect here, since the handler ignores its frame and
    // sets the whole order itself.
    ASSERT_TRUE(ask(game, PktType::CS_FormationAskBuzhen, pkt::CS_FormationAskBuzhen{1, 2},
                    PktType::SC_FormationAskBuzhenRet));
    EXPECT_EQ(seen, "[1,2,3,4,5,6]") << "while the handler runs, nothing is written yet";
    devserver::StateStore reader;
    ASSERT_TRUE(reader.open(store.path()));
    EXPECT_EQ(reader.rows().at(std::string("role/") + kFixtureRole).at("lineup").at("buzhen").dump(),
              "[6,5,4,3,2,1]")
        << "the answer arrived, so the change is stored";
}

// For each spoilt store the server must refuse to start, log why and leave the bytes alone. The
// test then runs the command found in the log and starts a server on the same options, so the
// advice is tried and not just read.
TEST_F(StateStoreTest, AStoreThatCannotBeReadStopsTheStartAndIsLeftAsItIs) {
    struct Case {
        const char* name;
        // Creates the whole file at a path where no store exists yet; the CREATE TABLE of withRow
        // would fail on a store that already has its table.
        std::function<void(const std::string& path)> spoil;
        // A piece of the error's text and not all of it, so the wording around it may change.
        const char* logged;
        // The server is given a symbolic link to the store.
        bool throughLink = false;
    };
    // Builds a spoil step that makes a sound database with a single bad row, so the failure comes
    // from reading the row and not from opening the file. Key and value are pasted between single
    // quotes and must hold none themselves. The lambda keeps bare pointers, which is fine for the
    // string literals passed here.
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
    // The cases fail at different depths: the file's format, its length, a row's JSON, and the
    // shape of valid JSON. The empty file needs a check of the server's own, because SQLite opens
    // a file of zero bytes as a new, empty database.
    const Case cases[] = {
        {"not a database",
         [](const std::string& path) { std::ofstream(path, std::ios::binary) << "{\"accounts\": []}\n"; },
         "is not a store this server can read"},
        {"a truncated database",
         [](const std::string& path) {
             // The 15 characters, the zero byte and 84 filler bytes make 100, the length of
             // SQLite's file header. The file thus begins like a database and has no page behind
             // it. The zero is pushed separately because assigning from a literal stops at its
             // end.
             std::string header = "SQLite format 3";
             header.push_back('\0');
             header += std::string(84, '\x7f');
             std::ofstream(path, std::ios::binary) << header;
         },
         "store"},
        {"an empty file", [](const std::string& path) { std::ofstream(path, std::ios::binary).flush(); },
         "is empty (0 bytes)"},
        {"a row that is not JSON", withRow("feature/ArenaState", "{roles:"), "is not JSON"},
        {"accounts of the wrong shape", withRow("accounts", "{\"accounts\": 5}"), "stored accounts"},
        {"a row that is not JSON, the store given by a link", withRow("feature/ArenaState", "{roles:"),
         "is not JSON", true},
    };
    for (const Case& c : cases) {
        // A store for each case keeps one case's file, link and log from deciding the next one's
        // result.
        TempStore spoilt;
        c.spoil(spoilt.path());
        // Taken after the spoiling and before any server sees the file, as the measure for the
        // check that the start changed nothing.
        const std::string bytes = fileBytes(spoilt.path());
        devserver::Options options = spoilt.options();
        if (c.throughLink) {
            // The server knows only the link's name. The error must then name the path as it was
            // given, while the removal command must name the file behind it.
            options.statePath = (spoilt.folder() / "link.sqlite").string();
            std::filesystem::create_symlink(spoilt.path(), options.statePath);
        }
        engine::LogCapture log;
        {
            // The server is destroyed before the bytes are compared, so a write made while it
            // shuts down would be caught as well.
            DevServer server(options);
            EXPECT_FALSE(server.start()) << c.name;
        }
        EXPECT_TRUE(log.containsError(c.logged)) << c.name;
        EXPECT_TRUE(log.containsError(options.statePath)) << c.name << ": the error names the file";
        EXPECT_TRUE(fileBytes(spoilt.path()) == bytes) << c.name << ": the store is never replaced";
        EXPECT_FALSE(log.contains("start with --fresh")) << c.name << ": the devserver takes no such option";
        // The command the advice names removes that very store, whatever name it was given by.
        std::string command;
        // Takes the first logged command, from "rm" to the end of its line. Whatever the log line
        // holds after the path would be run too, so the command has to come last on it.
        for (const auto& line : log.lines()) {
            if (const std::size_t at = line.text.find("rm -f -- ");
                at != std::string::npos && command.empty()) {
                command = line.text.substr(at);
            }
        }
        ASSERT_FALSE(command.empty()) << c.name << ": the advice names the command that removes the store";
        // canonical() follows the link, since removing the link alone would leave the unreadable
        // store in place. It fails on a path that does not exist, so this check has to run before
        // the command.
        EXPECT_NE(command.find(std::filesystem::canonical(spoilt.path()).string()), std::string::npos)
            << c.name;
        EXPECT_EQ(std::system(command.c_str()), 0) << c.name << ": " << command;
        EXPECT_FALSE(std::filesystem::exists(spoilt.path())) << c.name << ": " << command;
        // In the link case the options still name the link, whose target has just been removed,
        // and the start must succeed on that path too.
        DevServer afresh(options);
        EXPECT_TRUE(afresh.start()) << c.name << ": a server starts afresh once the advice is followed";
    }
}

// Here the row is valid JSON of the wrong type, which costs only that role's state and not the
// start. The role then plays from its template, and the test makes sure that playing does not
// write over the row that could not be read.
TEST_F(StateStoreTest, ARowThatNoLongerFitsItsStateIsLoggedAndKept) {
    {
        // This first run exists to get the role's row written. The UPDATE below adds nothing when
        // the key is missing, which is why it must report exactly one changed row.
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
        // A fight changes the role's state, so an ordinary role would have its row written here.
        // This makes the comparison at the end mean something.
        ASSERT_TRUE(ask(game, PktType::C2S_EnterDup, pkt::C2S_EnterDup{1, 101}, PktType::S2C_BattleQueue));
    }
    devserver::StateStore reader;
    ASSERT_TRUE(reader.open(store.path()));
    // Both sides are compared as parsed JSON, so spacing and key order do not matter, while any
    // field added from the fresh state would show.
    EXPECT_EQ(reader.rows().at(std::string("role/") + kFixtureRole), nlohmann::json::parse(spoilt))
        << "the row is not overwritten by the fresh state";
}

// Starts one server beside an old accounts file and then a second one. By then the file has been
// renamed, so the account the second server finds must come from the store.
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
    // The old file holds role-3-4 and a next number of 5. The new role is made on the same server
    // 3, where numbering from the start again could hand out a guid already taken.
    EXPECT_NE(again.accounts().createRole(fresh, 3, "新人", 1, 0).guid, "role-3-4")
        << "role numbers go on from the old file's";
}

// Every row of the store, as the store holds them.
std::map<std::string, nlohmann::json> storedRows(const std::string& path) {
    // The rows are returned by value, so they stay valid after the reader closes and show the
    // store as it was at this call.
    devserver::StateStore reader;
    EXPECT_TRUE(reader.open(path));
    return reader.rows();
}

// Runs the SQL over a connection of its own, and several statements may stand in one string. A
// failed ASSERT leaves only this helper, not the test that called it.
void execSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
        << (message != nullptr ? message : "");
    // On success the message is still null, which sqlite3_free accepts.
    sqlite3_free(message);
    sqlite3_close(db);
}

// Makes an SQL string literal by doubling each single quote: it's becomes 'it''s'. The JSON put
// into the INSERT statements may hold such quotes.
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (const char c : text) {
        out += c == '\'' ? std::string("''") : std::string(1, c);
    }
    return out + "'";
}

// Puts the rows back into the layout of servers before the split: every account in the counters' row, every
// role's entry of a feature in the feature's row (a role's own feature state as a bare map).
void joinRowsAsBefore(const std::string& path, const std::string& extraGuid) {
    // Reads the split rows, builds the joined ones in memory and replaces the whole table. For
    // example, feature/SignInState/role-1-1001 becomes the entry role-1-1001 under "roles" in the
    // row feature/SignInState.
    std::map<std::string, nlohmann::json> rows = storedRows(path);
    std::map<std::string, nlohmann::json> joined;
    nlohmann::json accounts = rows.at("accounts");
    accounts["accounts"] = nlohmann::json::array();
    for (const auto& [key, value] : rows) {
        if (key.rfind("account/", 0) == 0) {
            accounts["accounts"].push_back(value);
        } else if (key.rfind("feature/", 0) == 0 && key.find('/', 8) != std::string::npos) {
            // "feature/" is 8 characters long, so the search from position 8 finds the slash
            // between the feature's name and the guid. A key without that second slash is a
            // feature's shared row and goes to the last branch.
            const std::string feature = key.substr(0, key.find('/', 8));
            const std::string guid = key.substr(feature.size() + 1);
            // The joined row starts from the feature's shared row where there is one, so its other
            // fields survive the join. If it was already copied, try_emplace leaves it and just
            // returns it.
            nlohmann::json& row =
                joined.try_emplace(feature, rows.count(feature) ? rows.at(feature) : nlohmann::json::object())
                    .first->second;
            // A feature named "role." has the guids directly in its row; others keep them under
            // "roles", which operator[] creates when it is missing.
            nlohmann::json& entries = feature.rfind("feature/role.", 0) == 0 ? row : row["roles"];
            entries[guid] = value;
            // The copy under a second guid gives the joined row a role that takes no part in the
            // test, so its entry can get a row only if the split covers roles that never log in.
            entries[extraGuid] = value;
        } else if (key != "accounts" && !joined.contains(key)) {
            joined[key] = value;
        }
    }
    joined["accounts"] = accounts;
    // Deleting and inserting happen in one transaction. If a statement fails, the COMMIT is not
    // reached and closing the connection rolls everything back, so the store is never left half
    // joined.
    std::string sql = "BEGIN; DELETE FROM state;";
    for (const auto& [key, value] : joined) {
        sql += "INSERT INTO state VALUES (" + quoted(key) + ", " + quoted(value.dump()) + ");";
    }
    execSql(path, sql + "COMMIT;");
}

// Checks the split layout twice with the same lambda: once as a new store is written, and once
// after the rows were joined into the old layout and a server was started on them.
TEST_F(StateStoreTest, EachRolesEntriesHaveRowsOfTheirOwnAndTheOneRowOfEarlierServersIsSplit) {
    {
        DevServer server(store.options());
        ASSERT_TRUE(server.start());
        WireClient game(server);
        ASSERT_TRUE(enterFixtureAccount(server, game));
        // The sweep setting is a role's own feature state and the sign-in an entry of a shared
        // one. The two were laid out differently in the joined rows, so both ways of splitting are
        // tried.
        ASSERT_TRUE(ask(game, PktType::CS_UpSetClearnFlag, pkt::CS_UpSetClearnFlag{1, 1},
                        PktType::SC_UpClearnFlagInit));
        ASSERT_TRUE(ask(game, PktType::CS_SignUp, pkt::CS_SignUp{1}, PktType::SC_SignUpOk));
        ASSERT_EQ(game.last<pkt::SC_SignUpOk>(packetId(PktType::SC_SignUpOk))->errorcode, 0);
    }
    const auto splitAsNow = [&](const char* when, const std::vector<std::string>& guids) {
        const std::map<std::string, nlohmann::json> rows = storedRows(store.path());
        for (const std::string& guid : guids) {
            EXPECT_TRUE(rows.contains("feature/SignInState/" + guid)) << when << ": " << guid;
            EXPECT_TRUE(rows.contains("feature/role.SweepSettings/" + guid)) << when << ": " << guid;
        }
        // The shared row must remain, since at() throws without it, but hold no roles. A leftover
        // copy there would be a second source for the same entry.
        EXPECT_FALSE(rows.at("feature/SignInState").contains("roles")) << when;
        EXPECT_EQ(rows.at("feature/role.SweepSettings"), nlohmann::json::object()) << when;
        EXPECT_FALSE(rows.at("accounts").contains("accounts")) << when;
        int accountRows = 0;
        for (const auto& [key, row] : rows) {
            // rfind with position 0 can match only at the start, so this counts keys with the
            // prefix and leaves out the row "accounts".
            accountRows += key.rfind("account/", 0) == 0 ? 1 : 0;
        }
        EXPECT_GE(accountRows, 2) << when << ": the fixture's accounts each in a row";
    };
    splitAsNow("a new store", {kFixtureRole});

    joinRowsAsBefore(store.path(), "role-1-77");
    // Makes sure that the old layout is really in the file; otherwise the rest would pass on rows
    // that were never joined.
    ASSERT_TRUE(storedRows(store.path()).at("feature/SignInState").at("roles").contains(kFixtureRole));
    DevServer server(store.options());
    ASSERT_TRUE(server.start());
    WireClient game(server);
    ASSERT_TRUE(enterFixtureAccount(server, game)) << "the accounts of the one row";
    ASSERT_TRUE(
        ask(game, PktType::CS_UpClearnFlagInit, pkt::CS_UpClearnFlagInit{}, PktType::SC_UpClearnFlagInit));
    const auto kept = game.last<pkt::SC_UpClearnFlagInit>(packetId(PktType::SC_UpClearnFlagInit));
    // Both flags were set to 1 before the join, so they show that the sweep entry was read from
    // the joined row and not started anew.
    EXPECT_EQ(kept->IsCheck, 1);
    EXPECT_EQ(kept->IsAutoSela, 1);
    ASSERT_TRUE(ask(game, PktType::CS_SignUp, pkt::CS_SignUp{1}, PktType::SC_SignUpOk));
    EXPECT_NE(game.last<pkt::SC_SignUpOk>(packetId(PktType::SC_SignUpOk))->errorcode, 0)
        << "signed in already, by the one row";
    splitAsNow("an earlier server's store", {kFixtureRole, "role-1-77"});
}

// Blocks the store's writes, sends five changes of different kinds, and checks for each that it is
// refused. Once the lock is gone, later requests show that nothing of them remained in memory,
// where the next successful write would have stored it.
TEST_F(StateStoreTest, AChangeTheStoreCannotKeepIsRefusedAndUndoneAndLoggedOnce) {
    DevServer server(store.options());
    ASSERT_TRUE(server.start());
    WireClient game(server);
    ASSERT_TRUE(enterFixtureAccount(server, game));
    ASSERT_TRUE(ask(game, PktType::CS_FormationAskBuzhen, pkt::CS_FormationAskBuzhen{1, 2},
                    PktType::SC_FormationAskBuzhenRet));
    // The swap of places 1 and 2 turns the starting order into 2,1,3,4,5,6. This is the last state
    // the store accepted, and so what every refusal must return to.
    const std::vector<std::uint32_t> stored = storedBattleOrder(store.path());
    ASSERT_EQ(stored, (std::vector<std::uint32_t>{2, 1, 3, 4, 5, 6}));

    // Another connection holds the store's write lock: every write of the server fails.
    sqlite3* holder = nullptr;
    // BEGIN IMMEDIATE takes SQLite's write lock without changing a row, and keeps it until the
    // ROLLBACK below.
    ASSERT_EQ(sqlite3_open(store.path().c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    engine::LogCapture log;
    // The second round shows that a repeated failure still refuses the request, while the count of
    // errors below shows that it adds no log line.
    for (int n = 0; n < 2; ++n) {
        game.clear();
        game.send(packetId(PktType::CS_FormationAskBuzhen), pkt::CS_FormationAskBuzhen{3, 4});
        // A chat tip is how a refusal on the game side is told. The 8 seconds leave room for a
        // write that waits on the lock before it fails.
        ASSERT_TRUE(game.pump([&] { return game.count(kChatTip) > 0; }, std::chrono::milliseconds(8000)));
        EXPECT_EQ(game.count(packetId(PktType::SC_FormationAskBuzhenRet)), 0) << "refused, not answered";
        // Checked after each round, because two kept swaps of places 3 and 4 would cancel each
        // other and look like none at the end.
        EXPECT_EQ(server.knownStateOf(kFixtureRole)->lineup.buzhen, stored) << "nor kept in memory";
    }
    // A role's own feature state and a role's entry of a shared one, refused alike.
    for (const auto& [request, send] : std::vector<std::pair<const char*, std::function<void()>>>{
             {"a sweep setting",
              [&] {
                  game.send(packetId(PktType::CS_UpSetClearnFlag), pkt::CS_UpSetClearnFlag{1, 1});
              }},
             {"a sign-in", [&] { game.send(packetId(PktType::CS_SignUp), pkt::CS_SignUp{1}); }}}) {
        game.clear();
        send();
        ASSERT_TRUE(game.pump([&] { return game.count(kChatTip) > 0; }, std::chrono::milliseconds(8000)))
            << request;
        // Adding the counts of both reply types lets one check serve either request.
        EXPECT_EQ(
            game.count(packetId(PktType::SC_UpClearnFlagInit)) + game.count(packetId(PktType::SC_SignUpOk)),
            0)
            << request << " is refused, not answered";
    }
    // The login side has a refusal of its own, a result with an error code. The wait therefore
    // also ends on a closed connection, so that this failure is reported at once and not as a
    // timeout.
    WireClient login(server);
    ASSERT_TRUE(login.connect(server.loginPort()));
    login.send(packetId(EScriptPacketType::EPacket_CS_Login),
               loginText({{"username", "locked1"}, {"password", "d"}, {"isReg", 1}}));
    const auto regResult = packetId(EScriptPacketType::ELoginPacket_SC_RegResult);
    ASSERT_TRUE(login.pump([&] { return login.count(regResult) > 0 || login.closed(); },
                           std::chrono::milliseconds(8000)));
    ASSERT_EQ(login.count(regResult), 1)
        << "a registration is refused with its code, not a closed connection";
    EXPECT_NE(login.last<pkt::SC_RegResult>(regResult)->errcode, 0u);
    EXPECT_EQ(login.last<pkt::SC_RegResult>(regResult)->errmsg, "服务器暂时无法保存，本次操作未生效");
    EXPECT_FALSE(login.closed());
    // The account must be gone from memory as well, or the name would count as taken although no
    // store holds it.
    EXPECT_EQ(server.accounts().byName("locked1"), nullptr);
    int errors = 0;
    for (const auto& line : log.lines()) {
        errors += line.level == engine::log::Level::Error ? 1 : 0;
    }
    // Five are two swaps, the sweep setting, the sign-in and the registration. Every line at error
    // level is counted, so an unrelated error during the lock would fail this too.
    EXPECT_EQ(errors, 1) << "one line for five refused writes";
    EXPECT_TRUE(log.containsError("cannot be written"));

    ASSERT_EQ(sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(holder);
    ASSERT_TRUE(ask(game, PktType::CS_FormationAskBuzhen, pkt::CS_FormationAskBuzhen{5, 6},
                    PktType::SC_FormationAskBuzhenRet));
    // Only places 5 and 6 have changed since the last stored order. The write must succeed before
    // the log is asked for its recovery line.
    EXPECT_EQ(storedBattleOrder(store.path()), (std::vector<std::uint32_t>{2, 1, 3, 4, 6, 5}))
        << "the store takes writes again, and the refused swaps are nowhere";
    EXPECT_TRUE(log.contains("is written again"));
    ASSERT_TRUE(
        ask(game, PktType::CS_UpClearnFlagInit, pkt::CS_UpClearnFlagInit{}, PktType::SC_UpClearnFlagInit));
    EXPECT_EQ(game.last<pkt::SC_UpClearnFlagInit>(packetId(PktType::SC_UpClearnFlagInit))->IsCheck, 0)
        << "the refused sweep setting is not kept in memory";
    ASSERT_TRUE(ask(game, PktType::CS_SignUp, pkt::CS_SignUp{1}, PktType::SC_SignUpOk));
    EXPECT_EQ(game.last<pkt::SC_SignUpOk>(packetId(PktType::SC_SignUpOk))->errorcode, 0)
        << "nor the refused sign-in: today's sign-in is still open";
}

// Each case reaches into a watched map holding just "a" in one way, and compares what was noted. A
// role whose change goes unnoted would be missing from what is written to the store, so a new way
// to reach an entry for change needs a case here.
TEST(RoleEntries, EveryWayToReachAnEntryForChangeNotesItAndReadsNoteNothing) {
    using Entries = devserver::RoleEntries<int>;
    struct Case {
        const char* way;
        std::function<void(Entries&)> reach;
        // The guids noted one by one. They stay empty where all is expected, since a flag for the
        // whole map replaces them.
        std::set<std::string> guids;
        bool all;
    };
    // Access that could change an entry counts as a change, whether or not the caller writes: find
    // hands out a mutable iterator and is noted by its key. A walk or an insert of a range names
    // no single key and marks all. Assignment must also keep the target's watch, as the map
    // assigned from has none.
    const Case cases[] = {
        {"operator[]", [](Entries& e) { e["b"] = 1; }, {"b"}, false},
        {"at", [](Entries& e) { e.at("a") = 2; }, {"a"}, false},
        {"find", [](Entries& e) { e.find("a")->second = 3; }, {"a"}, false},
        {"try_emplace", [](Entries& e) { e.try_emplace("c", 4); }, {"c"}, false},
        {"emplace", [](Entries& e) { e.emplace("d", 5); }, {"d"}, false},
        {"erase by key", [](Entries& e) { e.erase("a"); }, {"a"}, false},
        {"erase by iterator", [](Entries& e) { e.erase(e.untracked().begin()); }, {"a"}, false},
        {"insert",
         [](Entries& e) {
             e.insert({"e", 6});
         },
         {"e"},
         false},
        {"insert of a range",
         [](Entries& e) { e.insert(e.untracked().begin(), e.untracked().end()); },
         {},
         true},
        {"a walk",
         [](Entries& e) {
             for (auto& [guid, value] : e) {
                 ++value;
             }
         },
         {},
         true},
        {"clear", [](Entries& e) { e.clear(); }, {}, true},
        {"assignment", [](Entries& e) { e = Entries(); }, {}, true},
        {"const reads",
         [](Entries& e) {
             // The const reference selects the const overloads, which must note nothing. The sum
             // is 1 + 1 + 1 from the three reads and 1 from the walk, and using it keeps the reads
             // from being idle.
             const Entries& read = e;
             int sum = read.at("a") + read.find("a")->second + static_cast<int>(read.count("a"));
             for (const auto& [guid, value] : read) {
                 sum += value;
             }
             EXPECT_GT(sum, 0);
         },
         {},
         false},
    };
    for (const Case& c : cases) {
        Entries entries;
        // The starting entry goes in through untracked() and before the watch is set, so nothing
        // of the preparation shows up among the noted guids.
        entries.untracked()["a"] = 1;
        devserver::RoleEntriesTouch touched;
        entries.watch(&touched);
        c.reach(entries);
        EXPECT_EQ(touched.guids, c.guids) << c.way;
        EXPECT_EQ(touched.all, c.all) << c.way;
    }
}

// ---- the kill trial ----

// The fixture account logged in on `login` and entered on `game`; true once its S2C_EnterMain arrived.
bool enterChild(const Child& child, WireClient& login, WireClient& game) {
    // The game login starts only when the login side connected, because && stops at the first
    // failure. The password is handed over as its MD5 in hex, unlike in the registrations below.
    return login.connect(child.login) &&
           enterAccount(login, game, child.game, "hero001", engine::Crypto::md5Hex("246810"));
}

// The accounts' names, from their rows ("account/<user id>").
std::set<std::string> storedAccounts(const devserver::StateStore& store) {
    std::set<std::string> names;
    for (const auto& [key, row] : store.rows()) {
        // The prefix ends with the slash, so the counters' row "accounts" is passed over; it has
        // no username, and at() would throw on it.
        if (key.rfind("account/", 0) == 0) {
            names.insert(row.at("username").get<std::string>());
        }
    }
    return names;
}

// Starts a server process on one store again and again and kills it with a request under way. The
// test keeps its own record of what was answered, and after each kill the store must match it,
// except that the last request may have been kept or lost.
TEST(StateStoreKillTrial, AKilledServerKeepsEveryAnsweredChangeAndAStoreThatOpens) {
    const int trials =
        std::getenv("HG_KILL_TRIALS") != nullptr ? std::atoi(std::getenv("HG_KILL_TRIALS")) : 40;
    // One store serves all the trials, so each server also has to start on whatever the kill
    // before it left behind.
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
        WireClient game;
        ASSERT_TRUE(enterChild(child, login, game)) << "trial " << trial;

        // Requests one at a time; the last one is in flight when the kill comes.
        const int requests = std::uniform_int_distribution<int>(1, 25)(random);
        std::unique_ptr<WireClient> registering;
        int registrations = 0;
        std::string pendingName;
        std::vector<std::uint32_t> pendingOrder;
        for (int n = 0; n <= requests; ++n) {
            const bool last = n == requests;
            if (random() % 2 == 0) {
                pendingName = "kill" + std::to_string(trial) + "_" + std::to_string(n);
                // A connection registers a few accounts at most.
                if (!registering || ++registrations % 10 == 0) {
                    // The first registration makes the connection without touching the counter,
                    // because || stops early. After that the counter grows, and the 11th
                    // registration brings it to 10 and opens a new connection, so each one carries
                    // ten.
                    registering = std::make_unique<WireClient>();
                    ASSERT_TRUE(registering->connect(child.login));
                }
                registering->clear();
                registering->send(packetId(EScriptPacketType::EPacket_CS_Login),
                                  loginText({{"username", pendingName}, {"password", "d"}, {"isReg", 1}}));
                // Of pendingName and pendingOrder just one is filled at a time. The checks after
                // the kill tell from this which kind of request was in flight.
                pendingOrder.clear();
            } else {
                const auto a = static_cast<std::uint8_t>(random() % 6 + 1);
                // b lies 1 to 5 places after a, wrapping round, so it is never a itself: a = 2
                // with a remainder of 4 gives 6 % 6 + 1 = 1. A swap therefore always changes the
                // order, and a kept one can be told from a lost one.
                const auto b = static_cast<std::uint8_t>((a + random() % 5) % 6 + 1);
                // The swap is made on a copy, and order takes it over only once the answer has
                // come, so order stays the last promised state.
                pendingOrder = order;
                std::swap(pendingOrder[a - 1], pendingOrder[b - 1]);
                game.clear();
                game.send(packetId(PktType::CS_FormationAskBuzhen), pkt::CS_FormationAskBuzhen{a, b});
                pendingName.clear();
            }
            if (last) {
                // A random wait of 0 to 3 milliseconds lets the kill fall at different points:
                // before the request is read, during the write or after the answer.
                std::this_thread::sleep_for(
                    std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
                ::kill(child.pid, SIGKILL);
                break;
            }
            if (!pendingName.empty()) {
                ASSERT_TRUE(registering->waitFor(packetId(EScriptPacketType::ELoginPacket_SC_RegResult)));
                registered.insert(pendingName);
            } else {
                ASSERT_TRUE(game.waitFor(packetId(PktType::SC_FormationAskBuzhenRet)));
                order = pendingOrder;
            }
            ++answered;
        }
        int status = 0;
        // Waiting for the process to end comes before opening the store, so no dying server still
        // holds it. WIFSIGNALED then tells the kill from a server that exited by itself.
        ASSERT_EQ(::waitpid(child.pid, &status, 0), child.pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "trial " << trial << ": the server ended before the kill";

        devserver::StateStore reopened;
        ASSERT_TRUE(reopened.open(store.path())) << "trial " << trial;
        std::set<std::string> names = storedAccounts(reopened);
        for (const std::string& name : registered) {
            ASSERT_TRUE(names.contains(name))
                << "trial " << trial << ": the answered account " << name << " is lost";
        }
        // An unanswered registration may be there or not. Once found in the store it joins the
        // promised names, and the later trials must not lose it.
        if (!pendingName.empty() && names.contains(pendingName)) {
            registered.insert(pendingName);
            ++inFlightKept;
        }
        const std::vector<std::uint32_t> stored = storedBattleOrder(reopened);
        // The same holds for an unanswered swap: the stored order may be the old or the new one,
        // but nothing else, as the comparison after this shows.
        if (!pendingOrder.empty() && stored == pendingOrder && stored != order) {
            order = pendingOrder;
            ++inFlightKept;
        }
        ASSERT_EQ(stored, order) << "trial " << trial << ": the battle order is the last answered one";
    }
    std::printf("kill trial: %d kills, %d answered changes all kept, %d changes in flight kept\n", trials,
                answered, inFlightKept);
}

// ---- the full-disk trial ----

// A small tmpfs of its own, unmounted with the object; not mounted where this process may not mount.
class SmallDisk {
  public:
    // The folder's name holds the process id, so two runs at once do not share a disk. Mounting
    // needs a privilege that many test runs lack; the reason is then kept for the skip message and
    // the object remains usable enough to be destroyed.
    SmallDisk() {
        folder_ = (std::filesystem::temp_directory_path() / ("hg_full_disk_" + std::to_string(::getpid())))
                      .string();
        std::filesystem::create_directories(folder_);
        if (::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=2m,mode=0700") == 0) {
            mounted_ = true;
        } else {
            error_ = std::strerror(errno);
        }
    }
    ~SmallDisk() {
        // The unmount has to come before the folder is removed, since a mount point cannot be
        // deleted. MNT_DETACH lets it succeed even while a server still has files open there, as
        // after a failed ASSERT.
        if (mounted_) {
            ::umount2(folder_.c_str(), MNT_DETACH);
        }
        // With an error_code remove_all reports a failure without throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    // A copy would unmount and delete the same folder a second time, perhaps while the first
    // object still uses it.
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& error() const { return error_; }
    std::string path(const char* name) const { return folder_ + "/" + name; }

    // Writes a file until the disk has no room left.
    void fill() {
        // The loop ends when write returns -1 for lack of room. A failed open ends it as well,
        // since writing to descriptor -1 fails at once.
        const int fd = ::open(path("filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const std::vector<char> block(4096, 'x');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        ::close(fd);
    }
    void free() { std::filesystem::remove(path("filler")); }

  private:
    std::string folder_;
    std::string error_;
    bool mounted_ = false;
};

// Runs a server in its own process on a 2 MB disk through three phases: with room, full, and with
// room again. Each change is filed as answered or refused by the reply it got, and after a kill
// the store must hold exactly the answered ones.
TEST(StateStoreFullDiskTrial, AFullDiskRefusesEveryChangeItCannotKeepAndTheServerGoesOnOnceThereIsRoom) {
    SmallDisk disk;
    if (!disk.mounted()) {
        GTEST_SKIP() << "the full-disk trial mounts a small tmpfs, which this process may not: "
                     << disk.error();
    }
    // The log lies outside the small disk, so filling the disk does not stop the very lines that
    // are counted at the end.
    const std::string logPath =
        (std::filesystem::temp_directory_path() / ("hg_full_disk_" + std::to_string(::getpid()) + ".log"))
            .string();
    const std::string storePath = disk.path("devserver.sqlite");
    Child child = startChild(storePath, logPath);
    ASSERT_GT(child.pid, 0);
    ASSERT_NE(child.login, 0) << "the server did not start on the small disk";
    WireClient login;
    WireClient game;
    ASSERT_TRUE(enterChild(child, login, game));

    // Each change is answered as done or refused; what the answers promised, and what was refused.
    std::set<std::string> registered;
    std::set<std::string> refusedNames;
    std::vector<std::uint32_t> order{1, 2, 3, 4, 5, 6};
    int swapsRefused = 0;
    // Shared by both lambdas and raised by each, so it gives every account a name of its own and
    // moves the swaps to other places.
    int serial = 0;
    const auto registration = [&](const char* phase) {
        const std::string name = std::string("disk") + phase + std::to_string(++serial);
        WireClient side;
        ASSERT_TRUE(side.connect(child.login));
        side.send(packetId(EScriptPacketType::EPacket_CS_Login),
                  loginText({{"username", name}, {"password", "d"}, {"isReg", 1}}));
        const auto reply = packetId(EScriptPacketType::ELoginPacket_SC_RegResult);
        ASSERT_TRUE(side.pump([&] { return side.count(reply) > 0 || side.closed(); }))
            << name << " is neither answered nor refused";
        // An error code of 0 files the name as registered, any other as refused. The two sets are
        // checked against the store in opposite directions at the end.
        ASSERT_EQ(side.count(reply), 1) << name << ": a refusal is an answer with its code";
        (side.last<pkt::SC_RegResult>(reply)->errcode == 0 ? registered : refusedNames).insert(name);
    };
    const auto swap = [&] {
        // The two places are always 2 apart, round the six, and so never the same. The first swap
        // runs with serial at 1 and exchanges places 2 and 4.
        const auto a = static_cast<std::uint8_t>(serial % 6 + 1);
        const auto b = static_cast<std::uint8_t>((serial + 2) % 6 + 1);
        ++serial;
        game.clear();
        game.send(packetId(PktType::CS_FormationAskBuzhen), pkt::CS_FormationAskBuzhen{a, b});
        const auto reply = packetId(PktType::SC_FormationAskBuzhenRet);
        ASSERT_TRUE(game.pump([&] { return game.count(reply) > 0 || game.count(kChatTip) > 0; }))
            << "a swap is neither answered nor refused";
        // The expected order follows the answered swaps alone. A refused one is merely counted, so
        // if the server kept it, every later comparison would go wrong.
        if (game.count(reply) > 0) {
            std::swap(order[a - 1], order[b - 1]);
        } else {
            ++swapsRefused;
        }
    };
    for (int n = 0; n < 5; ++n) {
        registration("room");
        swap();
    }
    ASSERT_TRUE(refusedNames.empty() && swapsRefused == 0) << "with room, nothing is refused";

    disk.fill();
    for (int n = 0; n < 200; ++n) {
        registration("full");
        swap();
    }
    // More than 150 of 200 allows up to 49 to succeed, since a change may still fit into space the
    // store's files already hold.
    EXPECT_GT(refusedNames.size(), 150u) << "the changes made on a full disk are refused";
    EXPECT_GT(swapsRefused, 150);

    disk.free();
    // The counts are noted first, so the last phase is judged by its own ten changes: five more
    // registrations and not one more refused swap.
    const std::size_t registeredBefore = registered.size();
    const int swapsRefusedBefore = swapsRefused;
    for (int n = 0; n < 5; ++n) {
        registration("again");
        swap();
    }
    EXPECT_EQ(registered.size(), registeredBefore + 5) << "with room again, registrations are answered";
    EXPECT_EQ(swapsRefused, swapsRefusedBefore) << "and swaps";
    ::kill(child.pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child.pid, &status, 0), child.pid);

    // The log is read after the process has been waited for, so no line can still be added to it.
    std::ifstream logFile(logPath);
    int errors = 0;
    bool recovered = false;
    for (std::string line; std::getline(logFile, line);) {
        errors += line.find("[error]") != std::string::npos ? 1 : 0;
        recovered = recovered || line.find("is written again") != std::string::npos;
    }
    std::filesystem::remove(logPath);
    // Hundreds of writes were refused in one unbroken stretch, and the stretch is logged once, not
    // each write.
    EXPECT_EQ(errors, 1) << "one line for every refused write";
    EXPECT_TRUE(recovered) << "the server said it writes again";

    devserver::StateStore reopened;
    ASSERT_TRUE(reopened.open(storePath)) << "the store opens after the kill";
    const std::set<std::string> names = storedAccounts(reopened);
    for (const std::string& name : registered) {
        EXPECT_TRUE(names.contains(name)) << "the answered account " << name << " is lost";
    }
    // The server had room again before the kill, so this also shows that a refused registration
    // was not kept back and stored later.
    for (const std::string& name : refusedNames) {
        EXPECT_FALSE(names.contains(name)) << "the refused account " << name << " is there";
    }
    EXPECT_EQ(storedBattleOrder(reopened), order) << "the answered swaps, and none of the refused";
    std::printf("full-disk trial: %zu registrations and %d swaps refused, %zu registrations kept\n",
                refusedNames.size(), swapsRefused, registered.size());
}

}  // namespace state_store_test
