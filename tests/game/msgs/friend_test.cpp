/*
 * Drives the friend messages through the fixture and checks FriendDataPool, which keeps friends,
 * blacklist and applications as separate lists beside the gift and application counters. A full
 * list sets the starting state; additions, removals, syncs and gift messages then change it step
 * by step. The counters feed the red points and are kept apart from the lists, so the cases check
 * both. Requests are tested against the same pool, which refuses them at the friend limit or for a
 * known name. Time-dependent answers are read under a fixed clock.
 */
#include "game/msgs/MsgsFixture.h"

#include "app/global/EVT.h"
#include "app/public/FriendListPacket.h"
#include "app/public/FriendPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/friend/FriendEvents.h"
#include "engine/base/Clock.h"

namespace {

// Derives the name from the id, so a case can look a player up by name: id "f3" is called
// "name-f3". A recvgift of 1 marks a gift waiting to be collected.
pkt::FriendOne record(const std::string& id, std::uint8_t kind, std::uint8_t recvgift = 0) {
    pkt::FriendOne one;
    one.playerid = id;
    one.name = "name-" + id;
    one.typeid_ = kind;
    one.recvgift = recvgift;
    return one;
}

// The last two values are the gifts left and the total, which getGiftTime returns as a pair in
// that order.
pkt::SC_FriendList fullList(std::vector<pkt::FriendOne> records, std::uint8_t left = 5,
                            std::uint8_t total = 10) {
    pkt::SC_FriendList list;
    list.friendlist = std::move(records);
    list.left = left;
    list.total = total;
    return list;
}

// Keeps the order of the list, so comparisons also check positions. The pointer is dereferenced
// directly and must not be null.
std::vector<std::string> ids(const FriendDataPool::List* list) {
    std::vector<std::string> result;
    for (const pkt::FriendOne& one : *list) {
        result.push_back(one.playerid);
    }
    return result;
}

class FriendTest : public MsgsTest {
  protected:
    FriendDataPool& pool() { return FriendDataPool::get(); }
    std::vector<std::string> friends() { return ids(pool().getFriendList(FriendType::Friend)); }
    std::vector<std::string> blacklist() { return ids(pool().getFriendList(FriendType::Black)); }
    std::vector<std::string> applications() { return ids(pool().getFriendList(FriendType::Apply)); }
    // The last red-point state published for a kind.
    bool redPoint(int kind) {
        bool on = false;
        // Later calls overwrite earlier ones, so the last state wins. The case must already listen
        // to UPDATE_RED_POINT, and the result is false when nothing was published for the kind
        // since the last clear.
        for (const EventArgs& args : events_.calls(EVT::UPDATE_RED_POINT)) {
            if (args.get<int>(0) == kind) {
                on = args.get<bool>(1);
            }
        }
        return on;
    }
};

// One full list is split by the kind of its records. The counters come from the same pass: two
// friends carry a gift, giving 2 for NT_Tili, and three applications give 3 for NT_Apply.
TEST_F(FriendTest, AFullListSortsRecordsByKindAndLightsTheRedPoints) {
    events_.listen(
        {EVT::UPDATE_RED_POINT, EVT::UI_RED_POINT_OPEN, EVT::UI_RED_POINT_CLOSE, EVT::UPDATE_FRIEND_LIST});
    push(PktType::SC_FriendList,
         fullList({record("a", FriendType::Friend, 1), record("b", FriendType::Black),
                   record("c", FriendType::Apply), record("d", FriendType::Friend, 1), record("x", 77),
                   record("e", FriendType::Apply), record("f", FriendType::Apply)},
                  4, 9));
    EXPECT_EQ(friends(), (std::vector<std::string>{"a", "d"}));
    EXPECT_EQ(blacklist(), (std::vector<std::string>{"b"}));
    EXPECT_EQ(applications(), (std::vector<std::string>{"c", "e", "f"}));
    EXPECT_TRUE(client_.log().containsError("unknown kind 77"))
        << "a record of no kind is reported and dropped";
    EXPECT_EQ(pool().getGiftTime(), (std::pair<int, int>{4, 9}));
    EXPECT_EQ(pool().notifyCount(eNotifyType::NT_Tili), 2);
    EXPECT_EQ(pool().notifyCount(eNotifyType::NT_Apply), 3);
    EXPECT_TRUE(redPoint(eNotifyType::NT_Tili));
    EXPECT_TRUE(redPoint(eNotifyType::NT_Apply));
    // Two kinds light up, yet the friends window is told to show its red point only once.
    ASSERT_EQ(events_.count(EVT::UI_RED_POINT_OPEN), 1u);
    EXPECT_EQ(events_.calls(EVT::UI_RED_POINT_OPEN).front().get<WindowId>(0), eUI::UI_Friend);
    EXPECT_EQ(events_.count(EVT::UPDATE_FRIEND_LIST), 1u);

    // Collecting both gifts clears the energy tab only.
    events_.clear();
    pkt::SC_GetJingLiGift collected;
    collected.list = {"a", "d"};
    push(PktType::SC_GetJingLiGift, collected);
    EXPECT_FALSE(redPoint(eNotifyType::NT_Tili));
    EXPECT_TRUE(redPoint(eNotifyType::NT_Apply));
    EXPECT_EQ(events_.count(EVT::UI_RED_POINT_CLOSE), 0u)
        << "the applications keep the friends window's red point";
    // Two collected gifts are taken off the 4 that were left.
    EXPECT_EQ(pool().getGiftTime().first, 2);
    EXPECT_TRUE(client_.isShown(eUI::UI_CommonUIShowTips));
}

TEST_F(FriendTest, AdditionsByKind) {
    push(PktType::SC_FriendList,
         fullList({record("app", FriendType::Apply), record("pal", FriendType::Friend)}));
    events_.listen(EVT::REFRESH_TABLEVIEW);

    pkt::SC_FriendAdd add;
    // The records are handled in order and start from one application, "app", and one friend,
    // "pal". The accepted "app" lands behind "pal", the blacklist entry for "pal" is ignored
    // because he is still a friend, and "stranger", who is in no list, goes straight to the
    // blacklist.
    add.friendlist = {record("app", FriendType::Friend),     record("pal", FriendType::Black),
                      record("app2", FriendType::Apply),     record("app2", FriendType::Apply),
                      record("stranger", FriendType::Black), record("odd", 77)};
    push(PktType::SC_FriendAdd, add);
    EXPECT_TRUE(client_.log().containsError("unknown kind 77"))
        << "an addition of no kind is reported and dropped";

    EXPECT_EQ(friends(), (std::vector<std::string>{"pal", "app"}))
        << "an accepted application becomes a friend";
    EXPECT_EQ(applications(), (std::vector<std::string>{"app2"}))
        << "a second application of one player adds nothing";
    EXPECT_EQ(blacklist(), (std::vector<std::string>{"stranger"}))
        << "a friend reaches the blacklist only after the server removed him";
    // The counter ends at 0 although "app2" still stands in the list: it started at 1, and
    // accepting "app" took that one away. It is not simply the size of the application list.
    EXPECT_EQ(pool().notifyCount(eNotifyType::NT_Apply), 0) << "the accepted application is counted out";
    // Six records were added but only two refreshes are raised, so a refresh does not follow from
    // every record.
    ASSERT_EQ(events_.count(EVT::REFRESH_TABLEVIEW), 2u);
    EXPECT_EQ(events_.calls(EVT::REFRESH_TABLEVIEW)[0].get<int>(1), 4);
    EXPECT_EQ(events_.calls(EVT::REFRESH_TABLEVIEW)[1].get<int>(0), 3);
}

// Removing a player must also correct the counter tied to him: the gift counter falls only if the
// friend had a gift waiting, the application counter only for an applicant. An unknown id changes
// nothing.
TEST_F(FriendTest, RemovalTakesTheFirstListHoldingThePlayer) {
    struct Case {
        const char* name;
        std::string removed;
        std::vector<std::string> friends;
        std::vector<std::string> blacklist;
        std::vector<std::string> applications;
        // The counters expected after the removal; both stand at 1 once the full list has been
        // pushed.
        int gifts;
        int applicationCount;
    };
    const Case cases[] = {
        {"a friend with a waiting gift", "gift", {"plain"}, {"black"}, {"app"}, 0, 1},
        {"a friend without a gift", "plain", {"gift"}, {"black"}, {"app"}, 1, 1},
        {"a blacklisted player touches only the blacklist", "black", {"gift", "plain"}, {}, {"app"}, 1, 1},
        {"an applicant", "app", {"gift", "plain"}, {"black"}, {}, 1, 0},
        {"nobody known", "ghost", {"gift", "plain"}, {"black"}, {"app"}, 1, 1},
    };
    for (const Case& c : cases) {
        // A full list replaces lists and counters, so each case starts from the same four players
        // whatever the previous one removed.
        push(PktType::SC_FriendList,
             fullList({record("gift", FriendType::Friend, 1), record("plain", FriendType::Friend),
                       record("black", FriendType::Black), record("app", FriendType::Apply)}));
        pkt::SC_FriendRemove remove;
        remove.playerid = c.removed;
        push(PktType::SC_FriendRemove, remove);
        EXPECT_EQ(friends(), c.friends) << c.name;
        EXPECT_EQ(blacklist(), c.blacklist) << c.name;
        EXPECT_EQ(applications(), c.applications) << c.name;
        EXPECT_EQ(pool().notifyCount(eNotifyType::NT_Tili), c.gifts) << c.name;
        EXPECT_EQ(pool().notifyCount(eNotifyType::NT_Apply), c.applicationCount) << c.name;
    }
}

TEST_F(FriendTest, ASyncReplacesTheRecordInPlaceAndKeepsItsKind) {
    push(PktType::SC_FriendList, fullList({record("a", FriendType::Friend), record("b", FriendType::Friend),
                                           record("c", FriendType::Black)}));
    // The synced record claims another kind, but a sync may change only the player's data. The
    // pool must restore the kind of the list that holds him, otherwise a record's kind and its
    // list would disagree.
    pkt::FriendOne changed = record("a", FriendType::Apply);
    changed.level = 42;
    changed.name = "renamed";
    pkt::SC_FriendSync sync;
    // "c" arrives as a friend and stays blacklisted; "nobody" is in no list and is dropped.
    sync.friendlist = {changed, record("c", FriendType::Friend), record("nobody", FriendType::Friend)};
    push(PktType::SC_FriendSync, sync);

    const FriendDataPool::List& list = *pool().getFriendList(FriendType::Friend);
    EXPECT_EQ(ids(&list), (std::vector<std::string>{"a", "b"})) << "the place in the list is kept";
    EXPECT_EQ(list[0].level, 42u);
    EXPECT_EQ(list[0].name, "renamed");
    EXPECT_EQ(list[0].typeid_, FriendType::Friend);
    EXPECT_EQ(blacklist(), (std::vector<std::string>{"c"}));
    EXPECT_EQ(pool().getFriendList(FriendType::Black)->front().typeid_, FriendType::Black);
    EXPECT_EQ(applications(), std::vector<std::string>{}) << "a sync never adds a record";
}

// Follows one friend and one applicant through a chain of messages, where each step builds on the
// state the previous one left. The list starts with 3 gifts left.
TEST_F(FriendTest, GiftsAndTheFriendLimit) {
    push(PktType::SC_FriendList,
         fullList({record("a", FriendType::Friend), record("app", FriendType::Apply)}, 3));
    events_.listen(EVT::REFRESH_TABLEVIEW);

    pkt::SC_JingLiGiftFrom from;
    from.playerid = "stranger";
    push(PktType::SC_JingLiGiftFrom, from);
    EXPECT_EQ(pool().notifyCount(eNotifyType::NT_Tili), 0) << "a gift from someone not a friend is ignored";
    from.playerid = "a";
    push(PktType::SC_JingLiGiftFrom, from);
    // Marking the friend's record and raising the counter go together; the stranger's gift before
    // it did neither.
    EXPECT_EQ(pool().getFriendList(FriendType::Friend)->front().recvgift, 1);
    EXPECT_EQ(pool().notifyCount(eNotifyType::NT_Tili), 1);

    pkt::SC_JingLiGift sent;
    sent.playerid = "a";
    // Drops the refreshes raised so far, so the count below belongs to the sent gift alone.
    events_.clear();
    push(PktType::SC_JingLiGift, sent);
    EXPECT_EQ(pool().getFriendList(FriendType::Friend)->front().sendgift, 1);
    ASSERT_EQ(events_.count(EVT::REFRESH_TABLEVIEW), 1u) << "the friends tab re-sorts the given friend";
    EXPECT_EQ(events_.calls(EVT::REFRESH_TABLEVIEW)[0].get<int>(0), 1);

    pkt::SC_GetJingLiGift none;
    // The reply names no player, so it must neither use up a gift nor clear the one still waiting
    // from "a".
    push(PktType::SC_GetJingLiGift, none);
    EXPECT_EQ(pool().getGiftTime().first, 3) << "an empty collection leaves the gifts left";
    EXPECT_EQ(pool().getFriendList(FriendType::Friend)->front().recvgift, 1);

    pkt::SC_FriendMax max;
    max.playerid = "app";
    push(PktType::SC_FriendMax, max);
    EXPECT_EQ(applications(), std::vector<std::string>{}) << "a full friend list drops that application";
    EXPECT_EQ(pool().notifyCount(eNotifyType::NT_Apply), 0);

    pkt::SC_AddFriendNotify notice;
    push(PktType::SC_AddFriendNotify, notice);
    // The notice raises the counter from 0 to 1 while the application list stays empty. The red
    // point can thus appear before the application itself has been loaded.
    EXPECT_EQ(pool().notifyCount(eNotifyType::NT_Apply), 1) << "the notice counts before the list is fetched";
    EXPECT_EQ(applications(), std::vector<std::string>{});
}

// The request functions return whether they sent something. A refusal happens on the client, from
// the pool and the player's own name, without asking the server.
TEST_F(FriendTest, RequestsCheckTheLimitAndTheName) {
    PlayerData::get().name = "myself";
    std::vector<pkt::FriendOne> many;
    // Sixty-nine friends leave exactly one place free, so the name checks run below the limit and
    // one more addition reaches it.
    for (int i = 0; i < 69; ++i) {
        many.push_back(record("f" + std::to_string(i), FriendType::Friend));
    }
    push(PktType::SC_FriendList, fullList(many));

    EXPECT_FALSE(FriendMsg::reqAddFriendByName("name-f3")) << "already a friend";
    EXPECT_FALSE(FriendMsg::reqAddFriendByName("myself"));
    // An empty name is not refused: it matches neither a friend nor the player, and the request
    // goes out.
    EXPECT_TRUE(FriendMsg::reqAddFriendByName(""));
    EXPECT_EQ(sentSinceStart(), (std::vector<std::uint16_t>{packetId(PktType::CS_AddFriendRequestByName)}));

    pkt::SC_FriendAdd add;
    add.friendlist = {record("f69", FriendType::Friend)};
    push(PktType::SC_FriendAdd, add);
    // With f69 the pool holds 70 friends, which is the maximum. The requests below depend on this,
    // so the case stops here if it does not hold.
    ASSERT_EQ(pool().getFriendNum(), FriendDataPool::getFriendNumMax());
    EXPECT_FALSE(FriendMsg::reqAddFriend("new"));
    EXPECT_FALSE(FriendMsg::agreeAddFriend("new"));
    EXPECT_FALSE(FriendMsg::reqSuggistList());
    // sentSinceStart still includes the request by name from above, so a size of 1 means that the
    // three refused calls sent nothing.
    EXPECT_EQ(sentSinceStart().size(), 1u) << "nothing more was sent at the limit";
    EXPECT_TRUE(client_.isShown(eUI::UI_CommonUIShowTips));

    FriendMsg::ReqGetJingliGiftAll();
    const auto all = client_.lastSent<pkt::CS_GetJingLiGift>(PktType::CS_GetJingLiGift);
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(all->playerid, "") << "an empty id collects every gift";
}

TEST_F(FriendTest, StaleAndCooldownTimesFollowTheServerClock) {
    const std::int64_t start = 1'700'000'000;
    // The clock has to be fixed before the replies arrive, because both periods are measured from
    // the time at which they came in.
    engine::Clock::setFixed(start);
    EXPECT_TRUE(pool().isDirty()) << "never filled";
    push(PktType::SC_FriendList, fullList({}));
    push(PktType::SC_SuggistRequest, pkt::SC_SuggistRequest{});
    engine::Clock::setFixed(start + 10);
    // The suggestion cooldown ends strictly after 10 seconds: at 10 it still runs, at 11 it is
    // over.
    EXPECT_FALSE(pool().suggistCdTimeOut());
    engine::Clock::setFixed(start + 11);
    EXPECT_TRUE(pool().suggistCdTimeOut());
    engine::Clock::setFixed(start + 120);
    // The list counts as fresh for 120 seconds inclusive and becomes stale at 121. Before the
    // first full list it is stale whatever the time.
    EXPECT_FALSE(pool().isDirty());
    engine::Clock::setFixed(start + 121);
    EXPECT_TRUE(pool().isDirty());
}

// Needs no fixture, since getOfflineTime is static and takes the current time as an argument.
TEST(FriendOfflineTime, Texts) {
    const std::int64_t now = 100'000'000;
    // Each unit starts one second past its limit: 3600 seconds still read as 60 minutes, 3601 as
    // one hour. Up to 60 seconds, a time in the future and -1 all read as online. Weeks last until
    // 18144000 seconds, 30 times 604800; beyond that the text stays at "more than one month"
    // however long it has been. The oldest time used is 45568000, still positive and so distinct
    // from -1.
    const std::pair<std::int64_t, const char*> cases[] = {
        {-1, "在线"},
        {now + 5, "在线"},
        {now - 60, "在线"},
        {now, "在线"},
        {now - 61, "离线1分钟"},
        {now - 3600, "离线60分钟"},
        {now - 3601, "离线1小时"},
        {now - 86401, "离线1天"},
        {now - 604801, "离线1周以上"},
        {now - 18144000, "离线30周以上"},
        {now - 18144001, "离线1月以上"},
        {now - 3 * 18144000, "离线1月以上"},
    };
    for (const auto& [offline, text] : cases) {
        EXPECT_EQ(FriendDataPool::getOfflineTime(offline, now), text) << "offline at " << offline;
    }
}

// The counter has to go with the lists, or the next account would start with a red point for gifts
// it does not have.
TEST_F(FriendTest, LeavingTheMainSceneEmptiesThePool) {
    push(PktType::SC_FriendList, fullList({record("a", FriendType::Friend, 1)}));
    client_.enterLoginScene();
    EXPECT_EQ(pool().getFriendNum(), 0u);
    EXPECT_EQ(pool().notifyCount(eNotifyType::NT_Tili), 0);
}

}  // namespace
