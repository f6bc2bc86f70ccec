/*
 * Checks how the guild state held by LegionActor reacts to server packets, and which requests and
 * events follow. A test pushes a packet through the MsgsTest fixture, then reads the actor, the
 * events recorded in events_ and the frames that client_ sent. The war tests start from a held
 * base record and with the earlier frames taken away, because a state push is ignored without a
 * record and the frame counts are exact. Several tests are one long sequence in which a step
 * builds on the state left by the step before, so moving a step changes the expected values after
 * it.
 */
#include "game/msgs/MsgsFixture.h"

#include "app/global/EVT.h"
#include "app/public/LegionPacket.h"
#include "app/ui/legion/LegionEvents.h"

namespace {

// Position drives the sorting tests: 1 comes first, then 2, then 3, while 4 puts the record in the
// applicant list instead of the member list. The name is derived from the id, so "A" becomes "nA".
pkt::OneFactionMember joinedMember(const std::string& id, std::uint8_t position) {
    pkt::OneFactionMember one;
    one.memid = id;
    one.memname = "n" + id;
    one.memposition = position;
    return one;
}

// The id decides whether the player has a guild at all: 0 stands for none, so the default of 42
// gives a guild. The examcount of 2 is the starting point that PositionPushes counts down from.
pkt::SC_FactionBaseInfo baseInfo(std::uint32_t id = 42) {
    pkt::SC_FactionBaseInfo info;
    info.facid = id;
    info.facname = "guild";
    info.faclevel = 3;
    info.examcount = 2;
    info.pvpactivitystate = LEGION_BATTLE_STATE::NONE;
    return info;
}

// Reduces a member list to its ids so that order and content can be compared in one expectation,
// with a readable difference when it fails.
std::vector<std::string> ids(const std::vector<LegionMember>& members) {
    std::vector<std::string> result;
    for (const LegionMember& one : members) {
        result.push_back(one->memid);
    }
    return result;
}

// A sync carries one key with either a number or a text. The defaults let a test give just the
// part its key uses; sync("facleave") gives neither.
pkt::SC_FactionBaseInfoSync sync(std::string key, std::uint32_t number = 0, std::string text = "") {
    return pkt::SC_FactionBaseInfoSync{std::move(key), number, std::move(text)};
}

class LegionTest : public MsgsTest {
  protected:
    // Asks the global accessor on each call instead of keeping a reference, since the actor can be
    // cleared and replaced in the middle of a test, as StatePushes does.
    LegionActor& legion() { return g_getLegionActor(); }
    // Delivers the list as a server reply, so the sorting and the split into members and
    // applicants run in the handler path and not in the test. The vector is taken by value and
    // moved into the packet.
    void pushMembers(std::vector<pkt::OneFactionMember> members) {
        pkt::SC_FactionGetMemberListRet reply;
        reply.memlist = std::move(members);
        push(PktType::SC_FactionGetMemberListRet, reply);
    }
};

// The three defaults without a record are no guild, level 1 and battle state -1. A record with id
// 0 carries level 3 here and still does not count as a guild; the same record with id 42 does, and
// its level 3 then shows.
TEST_F(LegionTest, WithoutARecordThePlayerHasNoGuild) {
    EXPECT_FALSE(legion().isHaveLegion());
    EXPECT_EQ(legion().getLv(), 1u);
    EXPECT_EQ(legion().getBatState(), -1);
    push(PktType::SC_FactionBaseInfo, baseInfo(0));
    EXPECT_FALSE(legion().isHaveLegion()) << "a record with guild id 0 is no guild";
    push(PktType::SC_FactionBaseInfo, baseInfo());
    EXPECT_TRUE(legion().isHaveLegion());
    EXPECT_EQ(legion().getLv(), 3u);
}

TEST_F(LegionTest, MembersAreOrderedByPositionWithThePlayerFirstInTheirs) {
    // Sent out of order on purpose. C (1) must lead, then the two at position 2 with "me" before B
    // although B was sent first, then A and D at 3. X (4) belongs to the applicants, which leaves
    // five formal members.
    pushMembers({joinedMember("A", 3), joinedMember("B", 2), joinedMember("C", 1), joinedMember("me", 2),
                 joinedMember("D", 3), joinedMember("X", 4)});
    const std::vector<std::string> formal = ids(legion().memberList());
    // Stops the test before the three indexed reads below if the list came out shorter. The order
    // of A and D, which share position 3, is left unchecked.
    ASSERT_EQ(formal.size(), 5u);
    EXPECT_EQ((std::vector<std::string>{formal[0], formal[1], formal[2]}),
              (std::vector<std::string>{"C", "me", "B"}));
    EXPECT_EQ(ids(legion().getApplyList()), std::vector<std::string>{"X"});
    push(PktType::SC_FactionBaseInfo, baseInfo());
    // The player's rank comes from the "me" entry: position 2 makes a deputy and not the owner.
    EXPECT_TRUE(legion().isDeputy());
    EXPECT_FALSE(legion().isOwner());
}

TEST_F(LegionTest, PositionPushes) {
    push(PktType::SC_FactionBaseInfo, baseInfo());
    pushMembers({joinedMember("C", 1), joinedMember("A", 3), joinedMember("B", 3), joinedMember("X", 4)});
    // Takes away what the setup sent, so the request counts below concern the position pushes. The
    // listener is added after the setup for the same reason.
    client_.peer().takeSentFrames();
    events_.listen(EVT::LEGION_UPDATE_INFO);

    // One position push with the lists and the applicant count expected after it. The rows are
    // cumulative: a row starts from the lists the previous one left.
    struct Case {
        const char* name;
        std::string id;
        std::uint32_t position;
        std::vector<std::string> formal;
        std::vector<std::string> applicants;
        std::uint32_t examcount;
    };
    const Case cases[] = {
        {"an applicant is accepted as a member whatever was pushed", "X", 2, {"C", "A", "B", "X"}, {}, 1},
        {"a member is promoted in place", "B", 2, {"C", "A", "B", "X"}, {}, 1},
        {"position 0 removes the member", "A", 0, {"C", "B", "X"}, {}, 1},
    };
    // Traced: accepting X moves it to the end of the members and lowers examcount from 2 to 1.
    // Promoting B to 2 leaves it behind A, so a position push does not sort the list again.
    // Removing A closes the gap, and examcount stays 1 because A was a member and no applicant.
    for (const Case& c : cases) {
        push(PktType::SC_FactionMemPosSync, pkt::SC_FactionMemPosSync{c.id, c.position});
        EXPECT_EQ(ids(legion().memberList()), c.formal) << c.name;
        EXPECT_EQ(ids(legion().getApplyList()), c.applicants) << c.name;
        EXPECT_EQ(legion().baseInfo()->examcount, c.examcount) << c.name;
    }
    // Index 1 is B once A is gone from {"C", "A", "B", "X"}.
    EXPECT_EQ(legion().memberList()[1]->memposition, 2)
        << "the promotion survives the rebuild after a removal";
    // One update for each of the three rows, and no list request, because the ids were known and
    // the change could be made in place.
    EXPECT_EQ(events_.count(EVT::LEGION_UPDATE_INFO), 3u);
    EXPECT_EQ(client_.sentCount(PktType::CS_FactionGetMemberList), 0u);

    // Starts the count afresh, so the zero below speaks for the unknown id alone. That push
    // changes nothing locally and fires no update; it asks the server for the whole list instead.
    events_.clear();
    push(PktType::SC_FactionMemPosSync, pkt::SC_FactionMemPosSync{"stranger", 3});
    EXPECT_EQ(client_.sentCount(PktType::CS_FactionGetMemberList), 1u)
        << "an unknown member refetches the list";
    EXPECT_EQ(events_.count(EVT::LEGION_UPDATE_INFO), 0u);
}

TEST_F(LegionTest, BaseSyncKeys) {
    push(PktType::SC_FactionBaseInfo, baseInfo());
    // Listening starts after the base record was pushed, so the six updates counted below come
    // from the six syncs alone.
    events_.listen({EVT::LEGION_UPDATE_INFO, EVT::LEGION_CLOSE_UI});
    push(PktType::SC_FactionBaseInfoSync, sync("faclevel", 5));
    push(PktType::SC_FactionBaseInfoSync, sync("facexp", 77));
    // The key and the field differ in name for some syncs: "prayvalue" is stored in facpray,
    // "xuanyan" is read back as the outer tips and "tips" as the inner ones.
    push(PktType::SC_FactionBaseInfoSync, sync("prayvalue", 12));
    push(PktType::SC_FactionBaseInfoSync, sync("xuanyan", 0, "outer"));
    push(PktType::SC_FactionBaseInfoSync, sync("tips", 0, "inner"));
    push(PktType::SC_FactionBaseInfoSync, sync("nonsense", 9, "zzz"));
    // This reference points into the held record, so it must not be read after the loop at the end
    // of the test, which drops that record.
    const pkt::SC_FactionBaseInfo& info = *legion().baseInfo();
    EXPECT_EQ(info.faclevel, 5u);
    EXPECT_EQ(info.facexp, 77u);
    EXPECT_EQ(info.facpray, 12u);
    EXPECT_EQ(legion().getOuterTips(), "outer");
    EXPECT_EQ(legion().getInnerTips(), "inner");
    EXPECT_EQ(events_.count(EVT::LEGION_UPDATE_INFO), 6u)
        << "every key fires the update, unknown ones included";
    EXPECT_EQ(events_.count(EVT::LEGION_CLOSE_UI), 0u);

    // A refusal closes the guild screens like the two leaving keys below, but must not drop the
    // record. This is the first of the three close events.
    push(PktType::SC_FactionBaseInfoSync, sync("facjujue", 0, "某人"));
    EXPECT_TRUE(legion().isHaveLegion()) << "a refused application leaves the record";
    EXPECT_EQ(events_.count(EVT::LEGION_CLOSE_UI), 1u);

    // Both keys end the membership. The record is pushed again in each round because the previous
    // round dropped it, and without it the second key would pass with nothing to remove. Level 1
    // is the default without a guild. The close events go from 1 to 3.
    for (const char* key : {"facleave", "facId"}) {
        push(PktType::SC_FactionBaseInfo, baseInfo());
        push(PktType::SC_FactionBaseInfoSync, sync(key));
        EXPECT_FALSE(legion().isHaveLegion()) << key;
        EXPECT_EQ(legion().getLv(), 1u) << key;
    }
    EXPECT_EQ(events_.count(EVT::LEGION_CLOSE_UI), 3u);
}

TEST_F(LegionTest, GuildListAndEventLogPaging) {
    // The start moves by five on sending, 1, 6, 11, and no reply is pushed in between, so the
    // paging does not wait for an answer.
    for (const std::uint32_t expected : {1u, 6u, 11u}) {
        LegionMsg::getLegionList();
        const auto sent = client_.lastSent<pkt::CS_FactionGetList>(PktType::CS_FactionGetList);
        ASSERT_TRUE(sent.has_value());
        EXPECT_EQ(sent->rankType, 1u);
        EXPECT_EQ(sent->rankBegin, expected);
    }
    // Puts the start back to 1; without it the next request would carry on behind 11.
    legion().clearListBegin();
    LegionMsg::getLegionList();
    EXPECT_EQ(client_.lastSent<pkt::CS_FactionGetList>(PktType::CS_FactionGetList)->rankBegin, 1u);

    pkt::SC_FactionGetListRet page;
    // The reply also tells which guilds the player has applied to. Those ids replace the stored
    // list, which is checked for presence before it is dereferenced.
    page.fachadlist = {7, 8};
    push(PktType::SC_FactionGetListRet, page);
    ASSERT_TRUE(legion().applyedList());
    EXPECT_EQ(*legion().applyedList(), (std::vector<std::uint32_t>{7, 8}));

    // The log pages by the server's word, unlike the guild list: a request repeats the begin of
    // the last reply. It is 0 before any reply and 20 after a reply with 20.
    LegionMsg::getLegionEvent();
    EXPECT_EQ(client_.lastSent<pkt::CS_FactionGetLog>(PktType::CS_FactionGetLog)->begin, 0);
    pkt::SC_FactionGetLogRet log;
    log.begin = 20;
    push(PktType::SC_FactionGetLogRet, log);
    LegionMsg::getLegionEvent();
    EXPECT_EQ(client_.lastSent<pkt::CS_FactionGetLog>(PktType::CS_FactionGetLog)->begin, 20);
    // A begin of -1 marks the end of the log, after which a request is dropped on the client.
    log.begin = -1;
    push(PktType::SC_FactionGetLogRet, log);
    // The count is taken just before the call, so the next check sees the absence of a new frame
    // and not some total.
    const std::size_t before = client_.sentCount(PktType::CS_FactionGetLog);
    LegionMsg::getLegionEvent();
    EXPECT_EQ(client_.sentCount(PktType::CS_FactionGetLog), before) << "no older entries: nothing is sent";
    // Lifts the end mark, so the log can be read again; exactly one frame must follow.
    legion().resetEventMax();
    LegionMsg::getLegionEvent();
    EXPECT_EQ(client_.sentCount(PktType::CS_FactionGetLog), before + 1);
}

TEST_F(LegionTest, LeavingTheMainSceneDropsTheGuildState) {
    push(PktType::SC_FactionBaseInfo, baseInfo());
    client_.enterLoginScene();
    // Asks g_hasLegionActor and not legion(), because the accessor still yields an actor after the
    // old one was cleared and would hide the result.
    EXPECT_FALSE(g_hasLegionActor());
}

// Base for the guild war tests: a guild record is held and no frame from the setup is left over.
class LegionBattleTest : public LegionTest {
  protected:
    void SetUp() override {
        // The parent's setup has to run first, since push() and client_ come from it. The record
        // follows because battle state pushes are ignored without one, and the frames are taken
        // last so that exact counts in the tests start at zero.
        LegionTest::SetUp();
        push(PktType::SC_FactionBaseInfo, baseInfo());
        client_.peer().takeSentFrames();
    }
};

TEST_F(LegionBattleTest, StatePushes) {
    events_.listen({EVT::LEGION_CHANGE_BAT_STATE, EVT::LEGION_REFRESH_AWARD_TIP});
    // Puts one award in place, so the test can tell a push that keeps the awards from one that
    // drops them.
    legion().setDestoryTower(pkt::SC_FactionPvp_GetFactionAttackInfo{{{1, 1}}, {}});
    // Notes the player's own click on sign-up. The first JOIN push after it asks for the city
    // defense; the second, with no click in between, does not.
    legion().clickJoin(true);

    push(PktType::SC_FactionPvp_ActivityStateSyn,
         pkt::SC_FactionPvp_ActivityStateSyn{LEGION_BATTLE_STATE::JOIN});
    EXPECT_EQ(legion().getBatState(), LEGION_BATTLE_STATE::JOIN);
    EXPECT_TRUE(legion().battle().awards.has_value()) << "a sign-up keeps the awards";
    EXPECT_EQ(client_.sentCount(PktType::CS_FactionPvp_GetCityDefenseInfo), 1u);
    push(PktType::SC_FactionPvp_ActivityStateSyn,
         pkt::SC_FactionPvp_ActivityStateSyn{LEGION_BATTLE_STATE::JOIN});
    EXPECT_EQ(client_.sentCount(PktType::CS_FactionPvp_GetCityDefenseInfo), 1u) << "asked once per sign-up";

    push(PktType::SC_FactionPvp_ActivityStateSyn,
         pkt::SC_FactionPvp_ActivityStateSyn{LEGION_BATTLE_STATE::BATTLE});
    EXPECT_FALSE(legion().battle().awards.has_value()) << "the fight day drops the awards";
    // The newest tip event carries false, so the award hint goes out together with the dropped
    // awards.
    EXPECT_FALSE(events_.calls(EVT::LEGION_REFRESH_AWARD_TIP).back().get<bool>(0));
    // The state event fires for repeated states too: JOIN, JOIN and BATTLE make three.
    EXPECT_EQ(events_.count(EVT::LEGION_CHANGE_BAT_STATE), 3u);

    // Drops the actor with its base record. The JOIN push that follows must leave no trace, so the
    // state reads -1, the value without a record.
    g_clearLegionActor();
    push(PktType::SC_FactionPvp_ActivityStateSyn,
         pkt::SC_FactionPvp_ActivityStateSyn{LEGION_BATTLE_STATE::JOIN});
    EXPECT_EQ(legion().getBatState(), -1) << "ignored while no base record is held";
}

TEST_F(LegionBattleTest, FightReplies) {
    // Stores city 2 and tower 3 as the attack under way; refusals 3 and 4 use them to know what to
    // reload. The attack request itself is taken away on the next line, so it is not counted as a
    // reload.
    LegionBattleMsg::startFight(2, 3, 1);
    client_.peer().takeSentFrames();
    // One result code, with whether the reply is kept as the last fight and whether it sends the
    // two reload requests.
    struct Case {
        const char* name;
        std::uint8_t result;
        bool kept;
        bool reloads;
    };
    const Case cases[] = {
        {"the fight takes place", 1, true, false},
        {"refused 3 reloads the city and the tower", 3, false, true},
        {"refused 4 reloads them too", 4, false, true},
        {"refused 5", 5, false, false},
        {"any other refusal", 9, false, false},
    };
    for (const Case& c : cases) {
        // Clears the result kept by an earlier row, so a value found afterwards can only come from
        // this reply.
        legion().battle().lastFight.reset();
        pkt::SC_FactionPvp_Battle reply{c.result, 500, 6, 7, true, 8};
        push(PktType::SC_FactionPvp_Battle, reply);
        EXPECT_EQ(legion().battle().lastFight.has_value(), c.kept) << c.name;
        const std::vector<engine::net::Frame> frames = client_.peer().takeSentFrames();
        // Rows without a reload end here; the rest of the loop reads frames by index.
        if (!c.reloads) {
            EXPECT_TRUE(frames.empty()) << c.name;
            continue;
        }
        // The order is fixed, city first and tower second, because the frames are decoded by place
        // into different layouts.
        ASSERT_EQ(frames.size(), 2u) << c.name;
        pkt::CS_FactionPvp_GetBattleCityDefenseInfo city;
        pkt::CS_FactionPvp_GetBattleFormationInfo tower;
        std::string error;
        ASSERT_TRUE(engine::net::decodePayload(frames[0].payload, city, error)) << error;
        ASSERT_TRUE(engine::net::decodePayload(frames[1].payload, tower, error)) << error;
        // Both requests name city 2, and the tower request adds tower 3, as startFight recorded
        // them.
        EXPECT_EQ(city.index, 2) << c.name;
        EXPECT_EQ(tower.index, 2) << c.name;
        EXPECT_EQ(tower.bulidingtype, 3) << c.name;
    }
}

// Result 3 would reload the city and the tower, but with no startFight there is no index to ask
// with. The handler logs an error and sends nothing.
TEST_F(LegionBattleTest, ARefusalWithoutAStartedAttackAsksForNothing) {
    push(PktType::SC_FactionPvp_Battle, pkt::SC_FactionPvp_Battle{3, 0, 0, 0, false, 0});
    EXPECT_EQ(client_.peer().sentFrameCount(), 0u);
    EXPECT_TRUE(client_.log().containsError("no attack was started"));
}

TEST_F(LegionBattleTest, AwardsAreOrderedClaimableFirst) {
    pkt::SC_FactionPvp_GetFactionAttackInfo awards;
    // The second number is the award's state. State 1 is claimable and goes first, then 0, then 2.
    // Ids 2 and 4 share state 1 and keep their order, which gives 2, 4, 3, 1.
    awards.info = {{1, 2}, {2, 1}, {3, 0}, {4, 1}};
    push(PktType::SC_FactionPvp_GetFactionAttackInfo, awards);
    std::vector<int> order;
    for (const pkt::FactionAttackInfo& award : legion().battle().awards->info) {
        order.push_back(award.id);
    }
    EXPECT_EQ(order, (std::vector<int>{2, 4, 3, 1}));
    EXPECT_TRUE(legion().checkAwardRedPoint());

    // A claim reply sets the state of one award. After ids 2 and 4 turn to 2, no award in state 1
    // is left and the red point goes out; id 3 in state 0 does not light it.
    push(PktType::SC_FactionPvp_GetFactionAttackAward, pkt::SC_FactionPvp_GetFactionAttackAward{2, 2});
    push(PktType::SC_FactionPvp_GetFactionAttackAward, pkt::SC_FactionPvp_GetFactionAttackAward{4, 2});
    EXPECT_FALSE(legion().checkAwardRedPoint());
}

TEST_F(LegionBattleTest, CityRepliesSortTowersAndCarryTheCounts) {
    pkt::SC_FactionPvp_GetBattleCityDefenseInfo city;
    // Sent as towers 3, 1, 2; the handler stores them by rising bulidingtype, so tower 1 is at
    // index 0 and tower 3 at index 2.
    city.info = {{3, 10, 1, 0}, {1, 30, 2, 1}, {2, 20, 0, 0}};
    city.battletimes = 4;
    city.buybattletimes = 1;
    push(PktType::SC_FactionPvp_GetBattleCityDefenseInfo, city);
    ASSERT_TRUE(legion().battle().cityInfo.has_value());
    const auto& towers = legion().battle().cityInfo->info;
    EXPECT_EQ(towers[0].bulidingtype, 1);
    EXPECT_EQ(towers[2].bulidingtype, 3);
    EXPECT_EQ(legion().battle().atkTimes, 4);
    EXPECT_EQ(legion().battle().buyCount, 1);
    // The city reply itself sends one request for the attack awards.
    EXPECT_EQ(client_.sentCount(PktType::CS_FactionPvp_GetFactionAttackInfo), 1u)
        << "the award tip is kept current";
}

TEST_F(LegionBattleTest, TheMessageBoard) {
    pkt::OneMsgBoard pinned{"p", "a", "top", 100, true};
    pkt::OneMsgBoard older{"o", "b", "old", 50, false};
    pkt::OneMsgBoard newer{"n", "c", "new", 200, false};
    // The board is sorted on arrival: the pinned message first although it is not the newest, then
    // the rest from new to old. With times 100 (pinned), 200 and 50 the order is p, n, o.
    push(PktType::SC_FactionMessageBoardOpen, pkt::SC_FactionMessageBoardOpen{{older, pinned, newer}});
    // Reads the board afresh on each call, so the same helper serves after every step below.
    auto board = [&] {
        std::vector<std::string> result;
        for (const pkt::OneMsgBoard& message : legion().battle().messageData) {
            result.push_back(message.msgid);
        }
        return result;
    };
    EXPECT_EQ(board(), (std::vector<std::string>{"p", "n", "o"}));
    EXPECT_EQ(legion().battle().topMsgId, std::optional<std::string>("p"));

    events_.listen({EVT::LEGION_ADD_MESSAGE, EVT::LEGION_OPERATE_MESSAGE});
    // One reply both adds x and names o as the message dropped for it. With p pinned, x goes to
    // the second place.
    push(PktType::SC_FactionAddNewMessageRet,
         pkt::SC_FactionAddNewMessageRet{0, pkt::OneMsgBoard{"x", "d", "hi", 300, false}, "o"});
    EXPECT_EQ(board(), (std::vector<std::string>{"p", "x", "n"}))
        << "below the pinned one; the dropped id is gone";
    // The event carries the place counted from 1, so the row below the pinned one is 2.
    EXPECT_EQ(events_.calls(EVT::LEGION_ADD_MESSAGE).back().get<int>(0), 2);

    // The last number is the operation: 1 pins, 2 takes the pin off, 0 deletes. Pinning n brings
    // it to the front and moves the pin from p, as there is one pinned id.
    push(PktType::SC_FactionStickTopOneMsgRet, pkt::SC_FactionStickTopOneMsgRet{0, "n", 1});
    EXPECT_EQ(board(), (std::vector<std::string>{"n", "x", "p"}));
    EXPECT_EQ(legion().battle().topMsgId, std::optional<std::string>("n"));
    push(PktType::SC_FactionStickTopOneMsgRet, pkt::SC_FactionStickTopOneMsgRet{0, "n", 2});
    EXPECT_FALSE(legion().battle().topMsgId.has_value());
    // Deletes x from the middle; n and p stay in order. With the pin and the unpin before it, this
    // is the third operate event.
    push(PktType::SC_FactionStickTopOneMsgRet, pkt::SC_FactionStickTopOneMsgRet{0, "x", 0});
    EXPECT_EQ(board(), (std::vector<std::string>{"n", "p"}));
    EXPECT_EQ(events_.count(EVT::LEGION_OPERATE_MESSAGE), 3u);

    push(PktType::SC_FactionAddNewMessageRet,
         pkt::SC_FactionAddNewMessageRet{0, pkt::OneMsgBoard{"y", "d", "hi", 400, false}, ""});
    EXPECT_EQ(events_.calls(EVT::LEGION_ADD_MESSAGE).back().get<int>(0), 1) << "no pinned id: first place";
    // The first number is the result, and 3 is a refusal, so the delete of y must not happen: y, n
    // and p remain.
    push(PktType::SC_FactionStickTopOneMsgRet, pkt::SC_FactionStickTopOneMsgRet{3, "y", 0});
    EXPECT_EQ(board().size(), 3u) << "a refused operation changes nothing";
}

// The pin is tied to a message id: deleting o, or an id the board does not hold, leaves p pinned,
// and a new message still lands at place 2. Deleting p itself clears the pin.
TEST_F(LegionBattleTest, RemovingAnotherMessageKeepsThePin) {
    pkt::OneMsgBoard pinned{"p", "a", "top", 100, true};
    pkt::OneMsgBoard other{"o", "b", "old", 50, false};
    push(PktType::SC_FactionMessageBoardOpen, pkt::SC_FactionMessageBoardOpen{{other, pinned}});
    events_.listen({EVT::LEGION_ADD_MESSAGE});

    push(PktType::SC_FactionStickTopOneMsgRet, pkt::SC_FactionStickTopOneMsgRet{0, "o", 0});
    EXPECT_EQ(legion().battle().topMsgId, std::optional<std::string>("p"));
    push(PktType::SC_FactionStickTopOneMsgRet, pkt::SC_FactionStickTopOneMsgRet{0, "gone", 0});
    EXPECT_EQ(legion().battle().topMsgId, std::optional<std::string>("p")) << "an unknown id changes nothing";
    push(PktType::SC_FactionAddNewMessageRet,
         pkt::SC_FactionAddNewMessageRet{0, pkt::OneMsgBoard{"x", "d", "hi", 300, false}, ""});
    EXPECT_EQ(events_.calls(EVT::LEGION_ADD_MESSAGE).back().get<int>(0), 2) << "still below the pinned one";
    EXPECT_EQ(legion().battle().messageData.front().msgid, "p");

    push(PktType::SC_FactionStickTopOneMsgRet, pkt::SC_FactionStickTopOneMsgRet{0, "p", 0});
    EXPECT_FALSE(legion().battle().topMsgId.has_value()) << "the pinned message itself went";
}

TEST_F(LegionBattleTest, APinOrUnpinForAMessageTheBoardLacksChangesNothing) {
    pkt::OneMsgBoard pinned{"p", "a", "top", 100, true};
    pkt::OneMsgBoard other{"o", "b", "old", 50, false};
    // Runs the same check for pin (1) and unpin (2). The board is opened again in each round, so
    // the second does not depend on what the first left.
    for (const std::uint8_t ret : {std::uint8_t{1}, std::uint8_t{2}}) {
        SCOPED_TRACE(ret == 1 ? "pin" : "unpin");
        push(PktType::SC_FactionMessageBoardOpen, pkt::SC_FactionMessageBoardOpen{{other, pinned}});
        push(PktType::SC_FactionStickTopOneMsgRet, pkt::SC_FactionStickTopOneMsgRet{0, "gone", ret});
        EXPECT_EQ(legion().battle().topMsgId, std::optional<std::string>("p"));
        // The size must be known before front() is read. Id, btop and topMsgId are checked
        // together because they have to agree on which message is pinned.
        ASSERT_EQ(legion().battle().messageData.size(), 2u);
        EXPECT_EQ(legion().battle().messageData.front().msgid, "p");
        EXPECT_TRUE(legion().battle().messageData.front().btop);
    }
}

// The pin the board holds is the server's: a dropped pinned message or a board reopened with nothing pinned
// leaves no pin that would keep new messages below an unpinned one and offer only "unpin" on the first row.
TEST_F(LegionBattleTest, ThePinFollowsTheBoardTheServerSends) {
    pkt::OneMsgBoard pinned{"p", "a", "top", 100, true};
    pkt::OneMsgBoard other{"o", "b", "old", 50, false};
    events_.listen({EVT::LEGION_ADD_MESSAGE});

    push(PktType::SC_FactionMessageBoardOpen, pkt::SC_FactionMessageBoardOpen{{other, pinned}});
    // This reply adds x and drops p, the pinned message, in one step. The pin has to go with p
    // before x is placed, or x would be reported at 2 instead of 1.
    push(PktType::SC_FactionAddNewMessageRet,
         pkt::SC_FactionAddNewMessageRet{0, pkt::OneMsgBoard{"x", "d", "hi", 300, false}, "p"});
    EXPECT_FALSE(legion().battle().topMsgId.has_value()) << "the server dropped the pinned message";
    EXPECT_EQ(events_.calls(EVT::LEGION_ADD_MESSAGE).back().get<int>(0), 1);
    EXPECT_EQ(legion().battle().messageData.front().msgid, "x");

    // Brings the pinned board back, and the next line makes sure of it; otherwise the later check
    // for no pin would pass without proving anything.
    push(PktType::SC_FactionMessageBoardOpen, pkt::SC_FactionMessageBoardOpen{{other, pinned}});
    ASSERT_EQ(legion().battle().topMsgId, std::optional<std::string>("p"));
    // Changes the local message only; the client learns of it through the next push, which sends
    // the same board with nothing pinned.
    pinned.btop = false;
    push(PktType::SC_FactionMessageBoardOpen, pkt::SC_FactionMessageBoardOpen{{other, pinned}});
    EXPECT_FALSE(legion().battle().topMsgId.has_value()) << "unpinned while the board was closed";
    push(PktType::SC_FactionAddNewMessageRet,
         pkt::SC_FactionAddNewMessageRet{0, pkt::OneMsgBoard{"y", "d", "hi", 400, false}, ""});
    EXPECT_EQ(events_.calls(EVT::LEGION_ADD_MESSAGE).back().get<int>(0), 1);
}

}  // namespace
