// The devserver's dungeons over the wire: what a fight, a sweep, a purchase and the other dungeon requests
// are answered with, in what order, and how the role's progress follows; and that the fixture battle only
// names heroes, monsters, skills and skill results the client's tables hold.

#include "devserver/DevServerDungeon.h"
#include "devserver/DevServerTeQuan.h"
#include "devserver/WireClient.h"
#include "engine/base/SourceRoot.h"

#include "app/public/BagPacket.h"
#include "app/public/BattleReplayPacket.h"
#include "app/public/ChapterPacket.h"
#include "app/public/CleanUpPacket.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/CrossFunctionPacket.h"
#include "app/public/DupPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/KnightPacket.h"
#include "app/public/LoginPacket.h"
#include "app/public/LoginPlayerPacket.h"
#include "app/public/MissionCDPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/PlayerPacket.h"
#include "app/public/PrivilegePacket.h"
#include "app/public/SweepSettingPacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/LoginModule/LoginPack.h"

#include "engine/base/Clock.h"
#include "engine/net/Json.h"
#include "engine/platform/Crypto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

namespace {

using devserver::DevServer;

// Requests carry the type beside the checkpoint id, and the server checks that the two belong
// together: 101 asked for as an elite checkpoint is answered as one that does not exist.
constexpr std::uint8_t kMainLine = 1;
constexpr std::uint8_t kElite = 2;
constexpr std::uint8_t kStory = 4;
// The four ids are unwrapped here because the client's count, last and waitFor take the plain
// 16-bit number.
constexpr std::uint16_t kBattle = packetId(PktType::S2C_BattleQueue);
constexpr std::uint16_t kResult = packetId(PktType::S2C_DupResult);
constexpr std::uint16_t kTimes = packetId(PktType::S2C_DupUpdateTime);
constexpr std::uint16_t kSweep = packetId(PktType::S2C_CleanUp);

// Parsing is told not to throw, so a missing or malformed table comes back as a discarded value,
// in which contains finds nothing, and the expectations on its ids fail.
nlohmann::json dataTable(const std::string& name) {
    std::ifstream in(std::string(HG_SOURCE_ROOT) + "/data/" + name + ".json");
    return nlohmann::json::parse(in, nullptr, false);
}

// A game connection of the fixture account "hero001" (level 12, male, VIP 0), past its login burst.
class DungeonServerTest : public ::testing::Test {
  protected:
    // Two connections are needed: the login port answers with the tickets, and the game port
    // accepts them. A fatal failure here keeps the test body from running, so the tests may count
    // on an entered game.
    void SetUp() override {
        ASSERT_TRUE(server.start());
        WireClient login(server);
        ASSERT_TRUE(login.connect(server.loginPort()));
        pkt::CS_LoginPacket text;
        // The login request is JSON text inside a packet field, and dataJson is an object nested
        // in it. The password goes in as its MD5 hex digest.
        text.LoginStr =
            nlohmann::json{
                {"event", "login"},
                {"login", 1},
                {"dataJson", {{"username", "hero001"}, {"password", engine::Crypto::md5Hex("246810")}}}}
                .dump();
        login.send(packetId(EScriptPacketType::EPacket_CS_Login), text);
        ASSERT_TRUE(login.waitFor(packetId(EScriptPacketType::EPacket_CS_LoginReply)));
        // The reply outlives the login connection because enterGame repeats its appid, userid and
        // verifycode, and a test may enter a second time with the same ones.
        tickets = *login.last<pkt::SC_LoginReply>(packetId(EScriptPacketType::EPacket_CS_LoginReply));
        ASSERT_TRUE(enterGame(game));
    }

    // Enters the game on the given client with the stored tickets and reports whether the main
    // scene was reached. It takes the client as a parameter so that a test can open a second
    // connection for the same role.
    bool enterGame(WireClient& client) {
        pkt::CS_LoginGame enter;
        enter.appid = tickets.appid;
        enter.userid = tickets.userid;
        enter.verifycode = tickets.verifycode;
        enter.gsid = 1;
        enter.mainversion = kLoginGameVersion;
        enter.partnerversion = kLoginGameVersion;
        if (!client.connect(server.gamePort())) {
            return false;
        }
        client.send(packetId(EScriptPacketType::EPacket_CS_LoginGame), enter);
        const bool entered = client.waitFor(packetId(PktType::S2C_EnterMain));
        // The login burst holds many of the packets the tests count, such as the stamina counters
        // and the bag. Dropping it leaves just the frames that the test's own requests bring.
        client.clear();
        return entered;
    }

    // Gives the server's own record of the role, not a copy: a test that sets stamina or attempts
    // here changes what the next request meets. The session is looked up at each call. The check
    // is an EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
    // value.
    devserver::RoleState& state() {
        devserver::Session* session = server.latestSession(devserver::Side::Game);
        EXPECT_NE(session, nullptr);
        return *server.roleState(*session);
    }

    // Sends the request and waits for `reply`, or for a tip (the answer of a refusal) unless the reply
    // comes with the tip.
    template <engine::net::Schema S>
    void ask(PacketId request, const S& msg, std::uint16_t reply, bool tipEnds = true) {
        // Frames of earlier requests go first, so that count, last, at and tip speak of this
        // request alone. Whatever a test still needs from the previous answer has to be read
        // before the next ask.
        game.clear();
        game.send(packetId(request), msg);
        // A fatal failure in here ends this helper and not the calling test, which goes on with
        // its next line. A tip counts as an answer, so passing this line does not mean that the
        // request was granted.
        ASSERT_TRUE(game.pump([&] { return game.count(reply) > 0 || (tipEnds && game.count(kChatTip) > 0); }))
            << "no answer to " << packetLabel(packetId(request));
    }

    // Returns after a battle or after a refusal's tip. A caller that needs the battle asserts
    // count(kBattle) and prints tip() to show why it was refused.
    void fight(std::uint8_t type, std::uint32_t checkpoint) {
        ask(PktType::C2S_EnterDup, pkt::C2S_EnterDup{type, checkpoint}, kBattle);
    }

    // The text of the last tip since the frames were cleared, or an empty string when there was
    // none, so a comparison with an expected tip fails instead of reading an absent packet.
    std::string tip() const {
        const auto said = game.last<pkt::SC_PlayerChatRespone>(kChatTip);
        return said ? said->msg : "";
    }

    // The chapter's list; empty when none comes (a short wait: the request awaits nothing).
    std::vector<pkt::S2C_GetCheckPointInfo> checkpoints(std::uint8_t type, std::uint32_t chapter) {
        // This bypasses ask, which would report a missing answer as a failure, while here silence
        // is a valid outcome: a chapter that is not open gets no list.
        game.clear();
        game.send(packetId(PktType::C2S_GetCheckPoints), pkt::C2S_GetCheckPoints{type, chapter});
        if (!game.pump([this] { return game.count(packetId(PktType::S2C_GetCheckPoints)) > 0; },
                       std::chrono::milliseconds(500))) {
            return {};
        }
        return game.last<pkt::S2C_GetCheckPoints>(packetId(PktType::S2C_GetCheckPoints))->Container;
    }

    // The ids stand in the order the server sent them, and the tests compare that order too. The
    // reply stays in the client's frames, so a test can read the full chapter data right after the
    // call.
    std::vector<std::uint32_t> chapters(std::uint8_t type) {
        ask(PktType::C2S_GetChapters, pkt::C2S_GetChapters{type}, packetId(PktType::S2C_GetChapters));
        std::vector<std::uint32_t> ids;
        const auto reply = game.last<pkt::S2C_GetChapters>(packetId(PktType::S2C_GetChapters));
        for (const auto& chapter : reply->Container) {
            ids.push_back(chapter.DefineID);
        }
        return ids;
    }

    // The last frame but the daily tasks' progress, which the fight counts on after its answer.
    std::uint16_t lastAnswer() const {
        // Works on a copy of the ids, so the frames stay as received for at and last. With nothing
        // left after the removal it gives 0.
        std::vector<std::uint16_t> ids = game.ids();
        std::erase(ids, packetId(PktType::S2C_MissionCDInfo));
        return ids.empty() ? 0 : ids.back();
    }

    // The position of the first frame with this id, or the number of frames when there is none. In
    // a comparison such as at(a) < at(b), a missing a makes it fail, but a missing b counts as
    // later than everything received.
    std::ptrdiff_t at(std::uint16_t id) const {
        const std::vector<std::uint16_t> ids = game.ids();
        return std::find(ids.begin(), ids.end(), id) - ids.begin();
    }

    // The server is declared before the client that is built on it, and members are destroyed in
    // reverse order, so the connection goes away while the server still exists.
    DevServer server;
    pkt::SC_LoginReply tickets;
    WireClient game{server};
};

TEST_F(DungeonServerTest, AFightIsAnsweredWithTheUpdatesTheAttemptsTheResultAndThenTheBattle) {
    fight(kMainLine, 101);
    ASSERT_EQ(game.count(kBattle), 1) << tip();
    const std::uint16_t stamina = packetId(PktType::S2C_PlayerAutoInc);
    const std::uint16_t money = packetId(PktType::S2C_PlayerMoneyModify);
    const std::uint16_t items = packetId(PktType::S2C_InventoryList);
    // The three updates may come in any order among themselves; each has to stand before the
    // attempts, which in turn stand before the result.
    EXPECT_LT(at(stamina), at(kTimes));
    EXPECT_LT(at(money), at(kTimes));
    EXPECT_LT(at(items), at(kTimes));
    EXPECT_LT(at(kTimes), at(kResult));
    // The battle follows the result it plays out; only the experience comes after it, so that a level-up
    // popup waits for the battle window.
    const std::uint16_t upgrade = packetId(PktType::S2C_InventoryPartnerList);
    // The plus one demands direct succession: no other frame may slip in between the battle and
    // the experience.
    EXPECT_EQ(at(kBattle) + 1, at(upgrade));
    EXPECT_EQ(lastAnswer(), upgrade);

    // Level 12, 6 stamina: the gains the info panel shows; the first victory adds its first drop.
    const auto result = game.last<pkt::S2C_DupResult>(kResult);
    EXPECT_TRUE(result->WinFlag);
    EXPECT_EQ(result->Star, 3) << "nobody of the player's fell";
    EXPECT_EQ(result->Exp, 120u);
    EXPECT_EQ(result->Coins, 970u);
    ASSERT_EQ(result->Items.size(), 2u);
    // The regular drop 40002 comes first and the first victory's 40001 after it. The bag update
    // below lists 40001 first, while the battle's drop list keeps the result's order.
    EXPECT_EQ(result->Items[0].DefineID, 40002u);
    EXPECT_EQ(result->Items[1].DefineID, 40001u);
    EXPECT_EQ(result->Items[1].Count, 5u);
    EXPECT_EQ(game.last<pkt::SC_PlayerAutoInc>(stamina)->AutoIncList.at(0).curcount, 74u) << "80 less 6";
    // This packet carries the difference and not the balance, so a gain is positive here and a
    // purchase in a later test shows as -20000.
    EXPECT_EQ(game.last<pkt::SC_PlayerMoneyModify>(money)->change, 970);
    const auto bag = game.last<pkt::SC_InventoryList>(items);
    EXPECT_EQ(bag->operate, "updateone");
    ASSERT_EQ(bag->items.size(), 2u);
    EXPECT_EQ(bag->items[0].defineid, 40001u);
    EXPECT_EQ(bag->items[0].count, 5u) << "none in the template, 5 won";
    // Despite its name the field counts attempts already used: 1 after this fight and 2 after the
    // next one.
    EXPECT_EQ(game.last<pkt::S2C_DupUpdateTime>(kTimes)->UsedCountLimit, 1u);

    // The battle's drops are the result's items, carried by the enemies; the role's own main hero fights.
    const auto battle = game.last<pkt::SC_BattleReply>(kBattle);
    ASSERT_EQ(battle->droplist.size(), 2u);
    EXPECT_EQ(battle->droplist[1].defineid, 40001u);
    EXPECT_EQ(battle->droplist[1].count, 5u);
    // The down side is the player's and the up side the enemies'.
    EXPECT_EQ(battle->down.at(0).fighterlist.at(0).defineid, 20001u);
    EXPECT_EQ(battle->down.at(0).fighterlist.at(0).name, "天启剑客");

    // Again: no first drop, six more stamina, a second attempt. The next checkpoint is open now.
    fight(kMainLine, 101);
    EXPECT_EQ(game.last<pkt::S2C_DupResult>(kResult)->Items.size(), 1u);
    // 80 - 6 - 6 = 68; the third fight below takes it to 62, the number looked for in the next
    // login's burst.
    EXPECT_EQ(game.last<pkt::SC_PlayerAutoInc>(stamina)->AutoIncList.at(0).curcount, 68u);
    EXPECT_EQ(game.last<pkt::S2C_DupUpdateTime>(kTimes)->UsedCountLimit, 2u);
    // Checkpoint 102 is refused as long as 101 is not passed, so a battle here shows that the
    // victory was recorded.
    fight(kMainLine, 102);
    EXPECT_EQ(game.count(kBattle), 1) << tip();

    // The role keeps it across logins: the next burst carries the stamina and the bag.
    WireClient again(server);
    // The entry is written out instead of calling enterGame, because that helper clears the burst
    // and the burst is what this test reads.
    pkt::CS_LoginGame enter;
    enter.appid = tickets.appid;
    enter.userid = tickets.userid;
    enter.verifycode = tickets.verifycode;
    enter.gsid = 1;
    enter.mainversion = kLoginGameVersion;
    enter.partnerversion = kLoginGameVersion;
    ASSERT_TRUE(again.connect(server.gamePort()));
    again.send(packetId(EScriptPacketType::EPacket_CS_LoginGame), enter);
    ASSERT_TRUE(again.waitFor(packetId(PktType::S2C_EnterMain)));
    bool found = false;
    const auto counters = again.last<pkt::SC_PlayerAutoInc>(stamina);
    ASSERT_TRUE(counters.has_value());
    for (const auto& counter : counters->AutoIncList) {
        // The burst's counters are searched by kind, so their position in the list does not
        // matter. The value is 80 - 3 * 6 = 62.
        found = found || (counter.oritype == CounterKind::stamina && counter.curcount == 62);
    }
    EXPECT_TRUE(found) << "three fights of 6 stamina";
    const auto burst = again.last<pkt::SC_InventoryList>(items);
    const auto stones = std::find_if(burst->items.begin(), burst->items.end(),
                                     [](const pkt::InventoryItem& item) { return item.defineid == 40002; });
    // Fatal, since the next line dereferences the iterator and the end iterator must not be
    // dereferenced.
    ASSERT_NE(stones, burst->items.end());
    // The three fights left three of 40002 in the bag, which shows that the count adds up from
    // fight to fight.
    EXPECT_EQ(stones->count, 3u);
}

TEST_F(DungeonServerTest, RefusedFightsAreAnsweredWithATipAndNoBattle) {
    // Each case adjusts the role through before, sends one fight and expects the exact tip. The
    // role is shared by the cases, so what one changes is still in force for those after it.
    struct Case {
        const char* what;
        std::uint8_t type;
        std::uint32_t checkpoint;
        std::function<void(devserver::RoleState&)> before;
        std::string tip;
    };
    const auto none = [](devserver::RoleState&) {};
    const std::vector<Case> cases{
        {"an unknown checkpoint", kMainLine, 999, none, "关卡不存在"},
        {"a checkpoint of another type", kElite, 101, none, "关卡不存在"},
        {"a checkpoint after one not passed", kMainLine, 102, none, "关卡尚未开启"},
        {"a checkpoint of a chapter not open", kMainLine, 201, none, "关卡尚未开启"},
        {"one stamina short", kMainLine, 101, [](devserver::RoleState& s) { s.stamina = 5; }, "体力不足"},
        {"today's attempts used", kMainLine, 101,
         [](devserver::RoleState& s) {
             // The previous case left the role with 5 stamina. It is filled up again so that the
             // attempts are the one thing that stands in the way of this fight.
             s.stamina = 80;
             s.dungeon.checkpoints[101].usedCount = 15;
         },
         "今日挑战次数已用完"},
    };
    for (const Case& c : cases) {
        c.before(state());
        fight(c.type, c.checkpoint);
        EXPECT_EQ(tip(), c.tip) << c.what;
        // The wait ends at the tip, so these two counts say that neither a battle nor a result
        // came with it.
        EXPECT_EQ(game.count(kBattle), 0) << c.what;
        EXPECT_EQ(game.count(kResult), 0) << c.what;
    }
    // Undoes the last case's used attempts and sets the stamina to exactly the cost. Together with
    // the refused case of 5 this pins the limit on both sides: 5 fails, 6 passes.
    state().dungeon.checkpoints[101].usedCount = 0;
    state().stamina = 6;
    fight(kMainLine, 101);
    EXPECT_EQ(game.count(kBattle), 1) << "stamina equal to the cost is enough";
}

// Chapter 11002 waits for level 10 as well as for 11001: a role that cleared 11001 below that level learns
// of it from the level-up, pushed after the level-ups it comes with.
TEST_F(DungeonServerTest, ALevelUpPushesTheChaptersItsLevelOpens) {
    // The whole chapter is cleared at level 12 first, and the level is lowered afterwards. That
    // leaves the level as the one condition of 11002 that is not met.
    fight(kMainLine, 101);
    fight(kMainLine, 102);
    fight(kMainLine, 103);
    devserver::Session& session = *server.latestSession(devserver::Side::Game);
    devserver::Character& role = *server.roleOf(session);
    role.level = 9;
    // The experience from the three fights is removed, because with a remainder near the threshold
    // the single point given below could already raise the level.
    state().exp = 0;
    // The list follows the role's present level: 11002 is missing from it at level 9, although its
    // other condition, chapter 11001, is met.
    ASSERT_EQ(chapters(kMainLine), (std::vector<std::uint32_t>{11001})) << "level 9";

    game.clear();
    server.gainExperience(session, role, 1);
    // The experience is granted on the server directly, so no request is awaited. The partner list
    // comes even for a gain without a level-up, which makes it the frame to wait for before
    // checking that no chapter was pushed.
    ASSERT_TRUE(game.waitFor(packetId(PktType::S2C_InventoryPartnerList)));
    EXPECT_EQ(game.count(packetId(PktType::S2C_ChapterInfo)), 0) << "no level, no chapter";

    game.clear();
    // Enough to pass level 10, and possibly several levels at once. The chapter must still be
    // pushed a single time.
    server.gainExperience(session, role, 100'000);
    ASSERT_TRUE(game.waitFor(packetId(PktType::S2C_InventoryPartnerList)));
    ASSERT_GE(role.level, 10u);
    // A vector and not a set, so a chapter pushed twice would show up as a difference.
    std::vector<std::uint32_t> pushed;
    // Each opened chapter has a frame of its own and last returns just one of them, so the frames
    // are walked and decoded one by one.
    for (const auto& frame : game.frames()) {
        if (frame.typeId == packetId(PktType::S2C_ChapterInfo)) {
            pkt::S2C_ChapterInfo chapter;
            std::string error;
            ASSERT_TRUE(engine::net::decodePayload(frame.payload, chapter, error)) << error;
            pushed.push_back(chapter.DefineID);
        }
    }
    EXPECT_EQ(pushed, (std::vector<std::uint32_t>{11002}));
    EXPECT_LT(at(packetId(PktType::SC_LevelUp)), at(packetId(PktType::S2C_ChapterInfo)));
    // This has to come after the checks on the pushed frames, because asking for the chapters
    // clears them.
    EXPECT_EQ(chapters(kMainLine), (std::vector<std::uint32_t>{11001, 11002}));
}

TEST_F(DungeonServerTest, ClearingAChapterPushesTheChaptersItOpens) {
    // The role's level 12 would do for 11002, so the chapter is missing here because 11001 has not
    // been cleared.
    EXPECT_EQ(chapters(kMainLine), (std::vector<std::uint32_t>{11001}));
    EXPECT_EQ(chapters(kElite), (std::vector<std::uint32_t>{12001})) << "waits for no main-line chapter";
    EXPECT_TRUE(chapters(kStory).empty()) << "the first story chapter waits for 11001";
    const auto list = checkpoints(kMainLine, 11001);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].DefineID, 101u);
    EXPECT_EQ(list[2].DefineID, 103u);
    EXPECT_EQ(list[0].Star, 0);
    // No list comes for this chapter, so the call uses up its whole wait of 500 milliseconds.
    EXPECT_TRUE(checkpoints(kMainLine, 11002).empty()) << "a chapter not open gets no list";

    fight(kMainLine, 101);
    fight(kMainLine, 102);
    // Covers the fight at 102, since each fight clears the frames of the one before it. Two of the
    // three checkpoints passed do not open anything.
    EXPECT_EQ(game.count(packetId(PktType::S2C_ChapterInfo)), 0);
    fight(kMainLine, 103);
    // A set, because the order in which the two chapters arrive is left open. One victory opens
    // chapters of two types: the next main-line chapter and the first story chapter.
    std::set<std::uint32_t> pushed;
    for (const auto& frame : game.frames()) {
        if (frame.typeId == packetId(PktType::S2C_ChapterInfo)) {
            pkt::S2C_ChapterInfo chapter;
            std::string error;
            ASSERT_TRUE(engine::net::decodePayload(frame.payload, chapter, error)) << error;
            pushed.insert(chapter.DefineID);
        }
    }
    EXPECT_EQ(pushed, (std::set<std::uint32_t>{11002, 14001}));
    EXPECT_LT(at(kResult), at(packetId(PktType::S2C_ChapterInfo)));

    EXPECT_EQ(chapters(kMainLine), (std::vector<std::uint32_t>{11001, 11002}));
    // Reads the frame left by the chapters call just above. It is copied out because the
    // checkpoints calls below clear the client's frames.
    const pkt::S2C_ChapterInfo first =
        game.last<pkt::S2C_GetChapters>(packetId(PktType::S2C_GetChapters))->Container.at(0);
    EXPECT_EQ(first.TotalPassCount, 3u);
    // Three checkpoints won with 3 stars each give 9, which is also the most this chapter can
    // hold.
    EXPECT_EQ(first.ReceivedStar, 9u);
    EXPECT_EQ(first.TotalStar, 9u);
    ASSERT_EQ(first.StarEncList.size(), 3u);
    EXPECT_EQ(first.StarEncList[0].StarLimit, 3u) << "sorted";
    EXPECT_EQ(checkpoints(kMainLine, 11002).size(), 2u);
    EXPECT_EQ(checkpoints(kMainLine, 11001).at(2).Star, 3);

    // The story chapter it opened counts its attempts in the shared story record.
    fight(kStory, 14310);
    ASSERT_EQ(game.count(kBattle), 1) << tip();
    // The story's attempts are counted once for the whole type: this update reports 1 used, while
    // the checkpoint's own entry still says 0.
    const auto shared = game.last<pkt::S2C_DupUpdateTime>(kTimes);
    EXPECT_TRUE(shared->SharedTimes);
    EXPECT_TRUE(shared->Total);
    EXPECT_EQ(shared->UsedCountLimit, 1u);
    EXPECT_EQ(checkpoints(kStory, 14001).at(0).UsedCountLimit, 0u) << "a story checkpoint keeps no count";
}

TEST_F(DungeonServerTest, SweepsNeedThreeStarsAndTheSwitchAnswersRetCodeTen) {
    // Sends the parameters as strings, for kind 1 the dungeon type and the checkpoint id. A
    // refusal is answered with a tip and also with this reply under RetCode 1, so the wait must
    // not end at the tip, or the RetCode could be read too early.
    const auto sweep = [this](std::vector<std::string> param, std::uint32_t kind = 1) {
        ask(PktType::C2S_CleanUp, pkt::C2S_CleanUp{kind, std::move(param)}, kSweep, false);
        return game.last<pkt::S2C_CleanUp>(kSweep).value_or(pkt::S2C_CleanUp{});
    };
    // Nothing has been won yet, so 101 has no stars, and the sweep is refused although a fight
    // there would be allowed.
    EXPECT_EQ(sweep({"1", "101"}).RetCode, 1u);
    EXPECT_EQ(tip(), "三星通关后才能扫荡");
    fight(kMainLine, 101);

    game.clear();
    const pkt::S2C_CleanUp done = sweep({"1", "101"});
    EXPECT_EQ(done.RetCode, 0u);
    EXPECT_EQ(done.Param, (std::vector<std::string>{"1", "101"})) << "the request's parameters come back";
    // A sweep costs and earns the same as the fight it stands for: 6 stamina and 970 coins.
    EXPECT_EQ(done.Cost, 6u);
    EXPECT_EQ(done.Bind, 970u);
    ASSERT_EQ(done.Reward.size(), 1u) << "no first drop in a sweep";
    EXPECT_EQ(done.Reward[0].DefineID, 40002u);
    EXPECT_LT(at(kTimes), at(kSweep));
    EXPECT_EQ(lastAnswer(), packetId(PktType::S2C_InventoryPartnerList))
        << "the experience follows the sweep";
    EXPECT_EQ(state().stamina, 68u);

    // With 2 set, the next two sweeps are answered 10 without being carried out, and the third one
    // runs. A negative number never runs out, and 0 switches this off again.
    devserver::dungeon::setSweepRetries(server, 2);
    EXPECT_EQ(sweep({"1", "101"}).RetCode, 10u);
    EXPECT_EQ(sweep({"1", "101"}).RetCode, 10u);
    EXPECT_EQ(state().stamina, 68u) << "a sweep asked again costs nothing";
    EXPECT_EQ(sweep({"1", "101"}).RetCode, 0u);
    devserver::dungeon::setSweepRetries(server, -1);
    // Four rounds are more than the two of the counted setting above, so a count that still ran
    // down would be likely to show here.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(sweep({"1", "101"}).RetCode, 10u) << "for ever";
    }
    devserver::dungeon::setSweepRetries(server, 0);

    EXPECT_EQ(sweep({"1"}).RetCode, 1u) << "too few parameters";
    EXPECT_EQ(sweep({"x", "101"}).RetCode, 1u);
    EXPECT_EQ(sweep({"2", "101"}).RetCode, 1u) << "another type";
    EXPECT_EQ(sweep({"10001"}, 3).RetCode, 1u) << "the demon's sweep is not served";
    // One sweep has run since the 68 above, the one that followed the two retries: 68 - 6 = 62.
    // The four refused requests took nothing.
    EXPECT_EQ(state().stamina, 62u);
}

TEST_F(DungeonServerTest, PurchasesFollowTheTimeTableAndCostDiamonds) {
    // A granted purchase is answered with the attempts, a refused one with a tip alone, so the tip
    // may end the wait here.
    const auto buy = [this](std::uint8_t type, std::uint32_t checkpoint) {
        ask(PktType::C2S_DupBuyTimes, pkt::C2S_DupBuyTimes{type, checkpoint}, kTimes);
    };
    fight(kMainLine, 101);
    buy(kMainLine, 101);
    EXPECT_EQ(tip(), "挑战次数尚未用完");
    // Sets the day's attempts as used up directly, in place of fourteen more fights and the
    // stamina they would take.
    state().dungeon.checkpoints[101].usedCount = 15;
    buy(kMainLine, 101);
    EXPECT_EQ(tip(), "元宝不足") << "the first purchase costs 20000, the template has 300";
    // More than two purchases' worth, 50000 against 20000 each, so that the second purchase below
    // cannot fail for lack of money.
    state().money[RewardType::liquan] = 50000;
    buy(kMainLine, 101);
    ASSERT_EQ(game.count(kTimes), 1) << tip();
    EXPECT_EQ(game.last<pkt::SC_PlayerMoneyModify>(packetId(PktType::S2C_PlayerMoneyModify))->change, -20000);
    const auto times = game.last<pkt::S2C_DupUpdateTime>(kTimes);
    EXPECT_EQ(times->UsedBuyCount, 1u);
    EXPECT_EQ(times->UsedCountLimit, 0u) << "a purchase gives the day's attempts again";
    state().dungeon.checkpoints[101].usedCount = 15;
    buy(kMainLine, 101);
    // 30000 are left at this point, enough for another 20000, so the refusal comes from the number
    // of purchases and not from the price.
    EXPECT_EQ(tip(), "今日购买次数已用完") << "VIP 0 buys once";
    buy(kStory, 14310);
    EXPECT_EQ(tip(), "此副本不能购买挑战次数");
    // 50000 - 20000 = 30000: the one granted purchase was charged, and the refused ones took
    // nothing.
    EXPECT_EQ(state().money[RewardType::liquan], 30000);
}

TEST_F(DungeonServerTest, LeftCountsSweepSettingsBoxesRankReplayAndTheDayChange) {
    fight(kMainLine, 101);
    // The battle is kept here because the next request clears the frames; the replay is compared
    // with it near the end of the test.
    const auto fought = game.last<pkt::SC_BattleReply>(kBattle);

    ask(PktType::C2S_GetCheckPointLeftCount,
        pkt::C2S_GetCheckPointLeftCount{
            {{kMainLine, 101}, {kElite, 7204}, {kStory, 14310}, {kMainLine, 999}}},
        packetId(PktType::S2C_GetCheckPointLeftCount));
    std::vector<std::uint32_t> counts;
    const auto left =
        game.last<pkt::S2C_GetCheckPointLeftCount>(packetId(PktType::S2C_GetCheckPointLeftCount));
    ASSERT_TRUE(left.has_value());
    for (const auto& entry : left->List) {
        counts.push_back(entry.Count);
    }
    // The answers follow the order of the request. 101 has 15 - 1 = 14 left after one fight, and
    // the unknown checkpoint 999 gets a 0 in its place instead of failing the whole request.
    EXPECT_EQ(counts, (std::vector<std::uint32_t>{14, 3, 5, 0})) << "the story's five are shared";

    const std::uint16_t flags = packetId(PktType::SC_UpClearnFlagInit);
    ask(PktType::CS_UpClearnFlagInit, pkt::CS_UpClearnFlagInit{}, flags);
    EXPECT_EQ(game.last<pkt::SC_UpClearnFlagInit>(flags)->IsAutoSela, 0);
    // Setting the flags is answered with the same packet as asking for them. The flags are then
    // asked for anew, so the values checked are those the server stored and not an echo of the
    // request.
    ask(PktType::CS_UpSetClearnFlag, pkt::CS_UpSetClearnFlag{1, 1}, flags);
    ask(PktType::CS_UpClearnFlagInit, pkt::CS_UpClearnFlagInit{}, flags);
    EXPECT_EQ(game.last<pkt::SC_UpClearnFlagInit>(flags)->IsCheck, 1);
    EXPECT_EQ(game.last<pkt::SC_UpClearnFlagInit>(flags)->IsAutoSela, 1);

    const std::uint16_t box = packetId(PktType::S2C_GetCheckPointBox);
    // Three different reasons to refuse come first: 102 has no box, 103 has one but is not passed,
    // and 101 gives its box once and refuses the second claim.
    ask(PktType::C2S_GetCheckPointBox, pkt::C2S_GetCheckPointBox{kMainLine, 102}, box);
    EXPECT_EQ(tip(), "该关卡没有宝箱");
    ask(PktType::C2S_GetCheckPointBox, pkt::C2S_GetCheckPointBox{kMainLine, 103}, box);
    EXPECT_EQ(tip(), "通关后才能领取宝箱");
    ask(PktType::C2S_GetCheckPointBox, pkt::C2S_GetCheckPointBox{kMainLine, 101}, box);
    ASSERT_EQ(game.count(box), 1) << tip();
    EXPECT_EQ(game.last<pkt::S2C_GetCheckPointBox>(box)->List.at(0).DefineID, 40100u);
    EXPECT_EQ(state().items[40100], 4u);
    ask(PktType::C2S_GetCheckPointBox, pkt::C2S_GetCheckPointBox{kMainLine, 101}, box);
    EXPECT_EQ(tip(), "宝箱已经领取");
    ask(PktType::C2S_DupStarEnc, pkt::C2S_DupStarEnc{kMainLine, 11001, 6}, packetId(PktType::S2C_DupStarEnc));
    EXPECT_EQ(tip(), "星数不足");
    // The chapter has 3 stars, too few for 7 as well, yet the tip says that there is no such box.
    // So the existence of the box is checked before the number of stars.
    ask(PktType::C2S_DupStarEnc, pkt::C2S_DupStarEnc{kMainLine, 11001, 7}, packetId(PktType::S2C_DupStarEnc));
    EXPECT_EQ(tip(), "没有这个星级宝箱");

    const std::uint16_t rank = packetId(PktType::S2C_DupStarRank);
    ask(PktType::C2S_DupStarRank, pkt::C2S_DupStarRank{kMainLine}, rank);
    const auto ranking = game.last<pkt::S2C_DupStarRank>(rank);
    EXPECT_EQ(ranking->Mine.Star, 3u);
    ASSERT_EQ(ranking->List.size(), 1u);
    EXPECT_EQ(ranking->List[0].Name, "天启剑客");

    // A replay comes back under the id of an ordinary battle. Both packets are turned into JSON so
    // that the comparison covers their whole content.
    ask(PktType::CS_BattleReplay, pkt::CS_BattleReplay{}, kBattle);
    EXPECT_EQ(engine::net::toJson(*game.last<pkt::SC_BattleReply>(kBattle)), engine::net::toJson(*fought))
        << "the replay is the last battle";

    game.clear();
    // The day change is started on the server, so the test waits for the push that tells the
    // client its dungeon data is out of date, and then asks for the list again.
    server.pushDayChange();
    EXPECT_TRUE(game.waitFor(packetId(PktType::S2C_DupDataNeedUpdate)));
    EXPECT_EQ(checkpoints(kMainLine, 11001).at(0).UsedCountLimit, 0u) << "a new day's attempts";
    EXPECT_EQ(checkpoints(kMainLine, 11001).at(0).Star, 3) << "the stars stay";
}

// The extended sweep's two settings are kept per role; a setting outside its switches is refused with a
// tip, and the reply still comes with what is kept, so the client's wait ends.
TEST_F(DungeonServerTest, TheExtendedSweepKeepsItsSettingsAndRefusesOnesOutsideTheSwitches) {
    const std::uint16_t flag = packetId(PktType::SC_UpSetMainClearnFlag);
    const std::uint16_t setting = packetId(PktType::S2C_GetCleanUpSetting);
    ask(PktType::CS_UpSetMainClearnFlagInit, pkt::CS_UpSetMainClearnFlagInit{}, flag, false);
    EXPECT_EQ(game.last<pkt::SC_UpSetMainClearnFlag>(flag)->IsMainAutoSela, 0);
    ask(PktType::C2S_GetCleanUpSetting, pkt::C2S_GetCleanUpSetting{}, setting, false);
    EXPECT_EQ(game.last<pkt::S2C_GetCleanUpSetting>(setting)->MonsterUprising.Strength,
              (std::vector<std::uint32_t>{0, 0, 0}))
        << "one switch per demon level, all off";

    struct FlagCase {
        std::uint8_t asked;
        std::uint8_t kept;
        bool refused;
    };
    // The order matters: the refused 2 has to leave the 1 set just before it, and the closing 0
    // shows that the flag can also be switched off.
    for (const FlagCase& c : {FlagCase{1, 1, false}, FlagCase{2, 1, true}, FlagCase{0, 0, false}}) {
        ask(PktType::CS_UpSetMainClearnFlag, pkt::CS_UpSetMainClearnFlag{c.asked}, flag, false);
        // The value is widened to int because a std::uint8_t would be printed as a character.
        EXPECT_EQ(game.last<pkt::SC_UpSetMainClearnFlag>(flag)->IsMainAutoSela, c.kept) << int{c.asked};
        EXPECT_EQ(game.count(kChatTip) > 0, c.refused) << int{c.asked};
    }

    struct SettingCase {
        const char* what;
        pkt::MonsterUprisingCleanUpSetting asked;
        pkt::MonsterUprisingCleanUpSetting kept;
        bool refused;
    };
    // Two levels on with the middle one off, and item use on. It differs from the all-off start,
    // so a setting that was not kept would be noticed.
    const pkt::MonsterUprisingCleanUpSetting chosen{1, {1, 0, 1}};
    // A refused setting is dropped as a whole: with item use of 5 the three switches are valid,
    // and still chosen stays in force. The first row has to run first, since the four refused rows
    // expect what it stored.
    const std::vector<SettingCase> cases{
        {"a choice", chosen, chosen, false},
        {"two levels", {1, {1, 1}}, chosen, true},
        {"four levels", {0, {0, 0, 0, 0}}, chosen, true},
        {"a switch of 2", {0, {0, 2, 0}}, chosen, true},
        {"item use of 5", {5, {0, 0, 0}}, chosen, true},
        {"all off again", {0, {0, 0, 0}}, {0, {0, 0, 0}}, false},
    };
    for (const SettingCase& c : cases) {
        ask(PktType::C2S_SetCleanUpSetting, pkt::C2S_SetCleanUpSetting{c.asked}, setting, false);
        const auto reply = game.last<pkt::S2C_GetCleanUpSetting>(setting);
        EXPECT_EQ(reply->MonsterUprising.AutoUse, c.kept.AutoUse) << c.what;
        EXPECT_EQ(reply->MonsterUprising.Strength, c.kept.Strength) << c.what;
        EXPECT_EQ(game.count(kChatTip) > 0, c.refused) << c.what;
    }

    // Kept by the server across connections, and through the day change.
    ask(PktType::CS_UpSetMainClearnFlag, pkt::CS_UpSetMainClearnFlag{1}, flag, false);
    ask(PktType::C2S_SetCleanUpSetting, pkt::C2S_SetCleanUpSetting{chosen}, setting, false);
    server.pushDayChange();
    WireClient again(server);
    ASSERT_TRUE(enterGame(again));
    again.send(packetId(PktType::CS_UpSetMainClearnFlagInit), pkt::CS_UpSetMainClearnFlagInit{});
    again.send(packetId(PktType::C2S_GetCleanUpSetting), pkt::C2S_GetCleanUpSetting{});
    // Both requests are already out, and the wait ends when both replies have arrived, in either
    // order.
    ASSERT_TRUE(again.pump([&] { return again.count(flag) > 0 && again.count(setting) > 0; }));
    EXPECT_EQ(again.last<pkt::SC_UpSetMainClearnFlag>(flag)->IsMainAutoSela, 1);
    EXPECT_EQ(again.last<pkt::S2C_GetCleanUpSetting>(setting)->MonsterUprising.Strength, chosen.Strength);
}

// The fixture battle as the client will unpack it: everything it names is in the client's tables, its
// damage adds up to the enemies' hit points, and it holds every kind of step the playback has.
TEST_F(DungeonServerTest, TheFixtureBattleIsConsistentWithTheClientsTables) {
    // The battle is read from the server's memory, not fetched through a fight, so these checks do
    // not depend on what a request adds to it, such as the role's hero and the drops.
    const pkt::SC_BattleReply& battle = server.battleFixture();
    const nlohmann::json heroes = dataTable("partnerbase");
    const nlohmann::json skills = dataTable("skill");
    const nlohmann::json results = dataTable("skillresult");
    const nlohmann::json effects = dataTable("effect");
    // The monsters are spread over three tables and are gathered by the defineid in each row,
    // whereas heroes, skills, results and effects are looked up by the id as a string key.
    std::set<std::uint32_t> monsters;
    for (const char* part : {"MonsterDefine1", "MonsterDefine2", "MonsterDefine3"}) {
        for (const auto& row : dataTable(part)) {
            monsters.insert(row.value("defineid", 0u));
        }
    }
    ASSERT_EQ(battle.up.size(), 2u) << "two waves";
    std::map<int, double> hp;
    for (const auto* side : {&battle.down, &battle.up}) {
        for (const pkt::FighterGroup& group : *side) {
            for (const pkt::Fighter& fighter : group.fighterlist) {
                const std::string id = std::to_string(fighter.defineid);
                // Type 1 is looked up among the heroes and every other type among the monsters, on
                // both sides of the battle.
                if (fighter.fightertype == 1) {
                    EXPECT_TRUE(heroes.contains(id)) << "hero " << id;
                } else {
                    EXPECT_TRUE(monsters.contains(fighter.defineid)) << "monster " << id;
                }
                EXPECT_GT(fighter.maxhp, 0) << id;
            }
        }
    }
    std::set<std::int64_t> kinds;
    bool buffStep = false;
    bool bullet = false;
    double dealt = 0;
    for (const pkt::OneBattleQueue& step : battle.battlequeue) {
        // Steps with a round above 0 are left out of all the checks below, so damage written into
        // such a step would not be added to the sum.
        if (step.round > 0) {
            continue;
        }
        // A step without a skill has no caster's skill to look up. One such step with targets is
        // enough to show that the battle contains a buff step.
        if (step.skillid == 0) {
            buffStep = buffStep || !step.targetinfolist.empty();
        } else {
            const std::string id = std::to_string(step.skillid);
            // Fatal, because the next line indexes a const JSON object, where a missing key is
            // undefined behaviour. The result table below is guarded in the same way.
            ASSERT_TRUE(skills.contains(id)) << "skill " << id;
            const nlohmann::json& row = skills[id];
            const std::int64_t kind = row.value("SkillType", 0);
            kinds.insert(kind);
            EXPECT_GT(row.value("hurtTime", 0), 0) << "skill " << id << " must hit";
            EXPECT_NE(row.value("triggertype1", 0), 0) << "skill " << id << " must reach its targets";
            EXPECT_TRUE(effects.contains(std::to_string(row.value("beateffect", 0)))) << "skill " << id;
            bullet = bullet || (kind == 2 && !row.value("bulletRes", std::string()).empty());
            // Holds in both directions: a skill of type 3 needs several casters, and a skill of
            // any other type must not have more than one.
            EXPECT_EQ(step.srclist.size() > 1, kind == 3) << "only a combined skill has several casters";
        }
        for (const pkt::TargetInfo& target : step.targetinfolist) {
            // An effectid of 0 names no result and is skipped. A result may in turn name effect 0,
            // which needs no row in the effect table.
            if (target.effectid != 0) {
                ASSERT_TRUE(results.contains(std::to_string(target.effectid))) << target.effectid;
                const auto shown = results[std::to_string(target.effectid)].value("effectid", 0);
                EXPECT_TRUE(shown == 0 || effects.contains(std::to_string(shown))) << shown;
            }
            // Positions from 7 up are the enemies'. A negative hp is a loss, so it is subtracted:
            // hits of -300 and -200 bring the sum to 500. Positive changes are left out.
            if (target.pos >= 7 && target.hp < 0) {
                dealt -= target.hp;
            }
        }
    }
    EXPECT_TRUE(buffStep);
    EXPECT_TRUE(bullet) << "an ultimate with a bullet";
    EXPECT_EQ(kinds, (std::set<std::int64_t>{1, 2, 3})) << "normal attacks, ultimates and a combined skill";
    double enemyHp = 0;
    for (const pkt::FighterGroup& wave : battle.up) {
        for (const pkt::Fighter& fighter : wave.fighterlist) {
            enemyHp += fighter.maxhp;
        }
    }
    // The sum runs over both waves and has to match exactly, so a hit that takes more than the
    // enemy has left would break it just as a missing hit would.
    EXPECT_DOUBLE_EQ(dealt, enemyHp) << "every enemy falls";
    EXPECT_EQ(battle.win, 1);
    EXPECT_EQ(battle.downret.dead, 0);
}

// ---- privileges ----

constexpr std::uint16_t kPrivileges = packetId(PktType::SC_TeQuanActiveData);
constexpr std::uint16_t kChoice = packetId(PktType::SC_TeQuanActiveOperateRet);
constexpr std::uint16_t kPlans = packetId(PktType::SC_TeQuanPlan);
constexpr std::uint16_t kPlanSaved = packetId(PktType::SC_TeQuanSavePlan);
constexpr std::uint16_t kPrivilegedSweep = packetId(PktType::SC_TeQuanCleanOut);

// Inherits the setup, so each test starts with the same entered game and role. The helpers pass
// false for tipEnds because these replies also come when the request is refused.
class PrivilegeServerTest : public DungeonServerTest {
  protected:
    std::vector<pkt::TeQuanActiveItem> privileges() {
        ask(PktType::CS_TeQuanActiveData, pkt::CS_TeQuanActiveData{}, kPrivileges, false);
        return game.last<pkt::SC_TeQuanActiveData>(kPrivileges)->buylist;
    }
    // A choice only registers the wish for a privilege. Errorcode 0 means accepted, and the
    // payment has to follow.
    pkt::SC_TeQuanActiveOperateRet choose(std::uint32_t id) {
        ask(PktType::CS_TeQuanActiveOperate, pkt::CS_TeQuanActiveOperate{id}, kChoice, false);
        return *game.last<pkt::SC_TeQuanActiveOperateRet>(kChoice);
    }
    // Goes through the three steps in their order: choosing, paying on the server's side, and
    // waiting for the pushed list. The frames are cleared in between so that the wait is met by
    // the push and not by an older list.
    void buy(std::uint32_t id) {
        ASSERT_EQ(choose(id).errorcode, 0);
        game.clear();
        ASSERT_TRUE(devserver::teQuan::payPrivilege(server, id));
        ASSERT_TRUE(game.waitFor(kPrivileges));
    }
    // Sweeps a queue of main-line checkpoints, each the given number of times. addTili lets the
    // server use stamina items and buyTime lets it buy attempts; the two switches between them
    // stay off. A request refused as a whole gives an empty list.
    std::vector<pkt::S2C_CleanUp> sweep(std::vector<std::uint32_t> queue, std::uint32_t times,
                                        bool addTili = false, bool buyTime = false) {
        ask(PktType::CS_TeQuanCleanOut,
            pkt::CS_TeQuanCleanOut{1, std::move(queue), times, addTili, false, false, buyTime},
            kPrivilegedSweep, false);
        return game.last<pkt::SC_TeQuanCleanOut>(kPrivilegedSweep)->list;
    }
    static std::uint32_t now() { return static_cast<std::uint32_t>(engine::Clock::nowSeconds()); }
};

TEST_F(PrivilegeServerTest, AChoiceAwaitsItsPaymentAndABoughtPrivilegeListsTheSecondsLeft) {
    EXPECT_TRUE(privileges().empty());
    for (const std::uint32_t unknown : {2001u, 1001u, 9999u, 70000u}) {
        const pkt::SC_TeQuanActiveOperateRet refused = choose(unknown);
        EXPECT_NE(refused.errorcode, 0) << unknown << " is not offered";
    }
    EXPECT_FALSE(devserver::teQuan::payPrivilege(server, 4001)) << "not chosen";
    EXPECT_EQ(choose(4001).errorcode, 0);
    std::vector<pkt::TeQuanActiveItem> listed = privileges();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].state, 0);
    // For an unpaid choice the endtime is a point in time, the end of the period in which it can
    // be paid.
    EXPECT_GT(listed[0].endtime, now()) << "the payment window";

    game.clear();
    ASSERT_TRUE(devserver::teQuan::payPrivilege(server, 4001));
    ASSERT_TRUE(game.waitFor(kPrivileges)) << "the payment pushes the list";
    listed = game.last<pkt::SC_TeQuanActiveData>(kPrivileges)->buylist;
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].state, 1);
    // 30 days are 2,592,000 seconds. The margin of 5 allows for the time that passes between the
    // payment and the check.
    EXPECT_NEAR(listed[0].remaintime, 30 * 24 * 3600, 5) << "seconds left, not an end";
    EXPECT_EQ(choose(4001).errorcode, 2) << "already owned";
    EXPECT_FALSE(devserver::teQuan::payPrivilege(server, 4001)) << "paid once";

    buy(5001);
    listed = privileges();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[1].id, 5001u);
    EXPECT_NEAR(listed[1].remaintime, 24 * 3600, 5) << "its duration counts from its endtime";

    // Puts an unpaid choice into the list whose endtime passed a second ago, which spares the test
    // from waiting. It is neither listed beside the two owned ones nor open to payment any more.
    ASSERT_TRUE(devserver::teQuan::setPrivilege(server, pkt::TeQuanActiveItem{4002, 0, now() - 1, 0}));
    EXPECT_EQ(privileges().size(), 2u) << "an unpaid choice lapses";
    EXPECT_FALSE(devserver::teQuan::payPrivilege(server, 4002));
}

TEST_F(PrivilegeServerTest, PlansAreKeptByDungeonTypeAndABadPlanLeavesThemAsTheyWere) {
    ask(PktType::CS_TeQuanPlan, pkt::CS_TeQuanPlan{}, kPlans, false);
    EXPECT_TRUE(game.last<pkt::SC_TeQuanPlan>(kPlans)->commonPlan.checkpointIdList.empty());
    const auto save = [this](pkt::CS_TeQuanSavePlan plan) {
        ask(PktType::CS_TeQuanSavePlan, plan, kPlanSaved, false);
        return game.last<pkt::SC_TeQuanSavePlan>(kPlanSaved)->errorcode;
    };
    // The ids are given out of order on purpose of the check below, which expects 102 before 101.
    // Neither checkpoint has been passed, so a plan needs just existing checkpoints of its type
    // and no stars.
    EXPECT_EQ(save({1, {102, 101}, true, false, true, false}), 0);
    EXPECT_EQ(save({2, {7204}, false, true, false, true}), 0);
    EXPECT_NE(save({1, {7204}, false, false, false, false}), 0)
        << "an elite checkpoint in the main-line plan";
    // One bad id is enough to refuse the plan: the valid 101 beside it is not saved, as the list
    // read back below shows.
    EXPECT_NE(save({1, {101, 424242}, false, false, false, false}), 0) << "no such checkpoint";
    EXPECT_NE(save({5, {}, false, false, false, false}), 0) << "no such plan";
    // Read back after the three refused saves, so the values are those of the two good ones. The
    // switches alternate between on and off, and a pair of neighbours mixed up would be noticed.
    ask(PktType::CS_TeQuanPlan, pkt::CS_TeQuanPlan{}, kPlans, false);
    const pkt::SC_TeQuanPlan plans = *game.last<pkt::SC_TeQuanPlan>(kPlans);
    EXPECT_EQ(plans.commonPlan.checkpointIdList, (std::vector<std::uint32_t>{102, 101}));
    EXPECT_TRUE(plans.commonPlan.autoAddTili);
    EXPECT_TRUE(plans.commonPlan.autoKill);
    EXPECT_FALSE(plans.commonPlan.autoSell);
    EXPECT_EQ(plans.elitePlan.checkpointIdList, (std::vector<std::uint32_t>{7204}));
    EXPECT_TRUE(plans.elitePlan.autoBuyTime);
}

TEST_F(PrivilegeServerTest, ThePrivilegedSweepRunsTheQueueWithItsStaminaAndPurchaseSwitches) {
    // Gives 101 the three stars a sweep needs. The refusal that follows is therefore due to the
    // missing privilege.
    fight(kMainLine, 101);
    EXPECT_TRUE(sweep({101}, 1).empty());
    EXPECT_EQ(tip(), "扫荡特权未激活");
    buy(4001);

    // 101 is queued twice but gets one element and is swept 3 times, not 6. A checkpoint that
    // cannot be swept gets an element with RetCode 1 and does not stop the others.
    std::vector<pkt::S2C_CleanUp> list = sweep({101, 102, 101}, 3);
    ASSERT_EQ(list.size(), 2u) << "one element per queued checkpoint";
    EXPECT_EQ(list[0].RetCode, 0u);
    EXPECT_EQ(list[0].CleanUpType, 1u);
    // The parameters are the checkpoint, the sweeps carried out and the stamina items used.
    EXPECT_EQ(list[0].Param, (std::vector<std::string>{"101", "3", "0"}));
    EXPECT_EQ(list[0].Cost, 18u);
    EXPECT_EQ(list[0].Bind, 3 * 970u);
    EXPECT_EQ(list[0].Reward.size(), 3u);
    EXPECT_EQ(list[1].RetCode, 1u) << "102 has no stars";
    EXPECT_EQ(list[1].Param, (std::vector<std::string>{"102", "0", "0"}));
    // The fight took 6 and the three sweeps 18, which leaves 56. The attempts below add up the
    // same way: 1 fight and 3 sweeps make 4.
    EXPECT_EQ(state().stamina, 80u - 6 - 18);
    EXPECT_EQ(state().dungeon.of(101).usedCount, 4u);
    EXPECT_EQ(game.ids().back(), kPrivilegedSweep) << "the updates come first";
    EXPECT_LT(at(kTimes), at(kPrivilegedSweep));

    struct Case {
        const char* name;
        std::uint32_t stamina, items, used;
        double liquan;
        bool addTili, buyTime;
        std::vector<std::string> param;
        std::uint32_t staminaAfter, itemsAfter;
        double liquanAfter;
    };
    // Two sweeps at 6 stamina are asked for in each row. With 5 stamina and one item, the item
    // lifts it to 30 and the sweeps leave 18, so no second item is needed. With 15 attempts used,
    // a purchase for 20000 opens the day again, and 80 - 12 leaves 68.
    const Case cases[] = {
        {"short stamina stops", 5, 3, 4, 0, false, false, {"101", "0", "0"}, 5, 3, 0},
        {"an item per short sweep", 5, 1, 4, 0, true, false, {"101", "2", "1"}, 5 + 25 - 12, 0, 0},
        {"no items left", 5, 0, 4, 0, true, false, {"101", "0", "0"}, 5, 0, 0},
        {"attempts used up", 80, 0, 15, 50000, false, false, {"101", "0", "0"}, 80, 0, 50000},
        {"a purchase", 80, 0, 15, 50000, false, true, {"101", "2", "0"}, 68, 0, 30000},
        {"a purchase not afforded", 80, 0, 15, 300, false, true, {"101", "0", "0"}, 80, 0, 300},
    };
    for (const Case& c : cases) {
        // Every value a row depends on is set anew, since the previous row's sweeps changed them.
        // The purchases have to return to 0 because this role can buy once a day.
        devserver::RoleState& s = state();
        s.stamina = c.stamina;
        s.items[40003] = c.items;
        s.dungeon.checkpoints[101].usedCount = c.used;
        s.dungeon.checkpoints[101].boughtCount = 0;
        s.money[RewardType::liquan] = c.liquan;
        list = sweep({101}, 2, c.addTili, c.buyTime);
        // A checkpoint that could not be swept at all still has its element, with 0 sweeps in the
        // parameters.
        ASSERT_EQ(list.size(), 1u) << c.name;
        EXPECT_EQ(list[0].Param, c.param) << c.name;
        EXPECT_EQ(state().stamina, c.staminaAfter) << c.name;
        EXPECT_EQ(state().items[40003], c.itemsAfter) << c.name;
        EXPECT_EQ(state().money[RewardType::liquan], c.liquanAfter) << c.name;
    }
    // A count out of range refuses the whole request, so the list is empty, unlike the single
    // checkpoint above that merely got no sweep.
    for (const std::uint32_t times : {0u, 31u}) {
        EXPECT_TRUE(sweep({101}, times).empty());
        EXPECT_EQ(tip(), "扫荡次数无效");
    }
}

}  // namespace
