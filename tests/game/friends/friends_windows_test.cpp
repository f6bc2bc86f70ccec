// The friend windows over the devserver: an application accepted in the friends window, a refusal taking its
// row at once, collecting energy under the cap and the gifts left (collect-all sends ""), the 120 s refetch,
// the exchange order of the friends tab, the suggestions' cooldown, the player menu's actions and the
// friendly fight's reply.

#include "game/friends/SocialFixture.h"

#include "app/global/EVT.h"
#include "app/public/FriendListPacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/battle/data/BattleMsg.h"
#include "app/ui/friend/FriendAddUI.h"
#include "app/ui/friend/FriendDataPool.h"
#include "app/ui/friend/FriendMenuUI.h"
#include "app/ui/friend/FriendMsg.h"
#include "app/ui/friend/FriendUI.h"
#include "app/ui/friend/FriendWindowIds.h"
#include "app/ui/friend/SuggistFriendUI.h"
#include "app/ui/mail/MailReplyUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace {

using socialtest::kNow;

// The cases arrange roles on the devserver, work the friend windows by taps or direct calls, and
// let frames run until the replies are in. The outcome is read from four sides: the window's rows
// and texts, the shared FriendDataPool, the packets the server has received, and the server's own
// roles. What devserver::friends changes is not in the pool until the server has sent it, so the
// cases wait for a notice or a list before they rely on it. Where a packet must not go out, the
// client runs on briefly before the count is read.
FriendDataPool& pool() {
    return FriendDataPool::get();
}

// The helpers that return a window check with EXPECT, because a gtest ASSERT can stand only in a
// function returning void. They can therefore hand back null, and the cases assert on the pointer
// before using it.
class FriendsWindowsTest : public socialtest::SocialTest {
  protected:
    std::shared_ptr<FriendUI> openFriends() {
        client.open(eUI::UI_Friend);
        auto window = client.window<FriendUI>(eUI::UI_Friend);
        // A stale store is fetched first; the first page shows when the list arrives.
        EXPECT_TRUE(window && waitFor([&window] { return window->currentTab() == 1; }));
        return window;
    }
    // Writes the client's own energy record; nothing is sent to the server. An ASSERT failing here
    // leaves only this helper, so the case itself goes on with the failure recorded.
    void setEnergy(std::int64_t energy) {
        const auto kind = PlayerData::get().energyKind();
        ASSERT_TRUE(kind.has_value());
        AutoIncRecord* record = PlayerData::get().getAutoIncInfo(*kind);
        ASSERT_NE(record, nullptr);
        record->curcount = energy;
    }
    // Names come in the order of the window's entries, so a comparison with a list checks the
    // order as well as the content.
    std::vector<std::string> names(const FriendUI& window) {
        std::vector<std::string> shown;
        for (const pkt::FriendOne& one : window.entries()) {
            shown.push_back(one.name);
        }
        return shown;
    }
    // Null when the list has no such row. Most cases dereference the result at once, so the index
    // must be one that exists at that moment; after a row has left or moved, the same index means
    // another player.
    engine::Node* rowWidget(FriendUI& window, std::size_t index, const std::string& name) {
        engine::Node* row = window.list()->getItem(index);
        return row != nullptr ? under(*row, name) : nullptr;
    }
    // The menu is not opened by id here: the player's info is requested, and the menu comes up
    // once the reply has been handled. The extra step gives the window a frame to open before it
    // is looked up.
    std::shared_ptr<FriendMenuUI> openMenu(const std::string& playerid) {
        FriendMsg::reqPalyerInfo(playerid);
        EXPECT_TRUE(idle());
        client.step();
        return client.window<FriendMenuUI>(eUI::UI_FRIEND_MENU);
    }
};

TEST_F(FriendsWindowsTest, AnApplicationAcceptedInTheWindowMovesToTheFriendsAndARefusalGoesAtOnce) {
    addPlayer("role-a", "阿甲");
    addPlayer("role-b", "阿乙");
    devserver::friends::addApplication(server, me(), "role-a");
    devserver::friends::addApplication(server, me(), "role-b");
    ASSERT_TRUE(waitFor([] { return pool().notifyCount(eNotifyType::NT_Apply) == 2; }))
        << "the notices light the count before the list is fetched";
    auto window = openFriends();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->currentTab(), 1);
    EXPECT_TRUE(visible("//Panel_empty")) << "no friends yet";
    EXPECT_TRUE(client.find("//Image_redPoint2")->isVisible()) << "the applications tab's red point";
    EXPECT_FALSE(client.find("//Image_redPoint1")->isVisible());

    client.tap("//CheckBox_4");
    ASSERT_TRUE(waitFor([&] { return window->entries().size() == 2; }));
    ASSERT_TRUE(waitFor([this] { return received(PktType::CS_RequestApplyList) == 1; }));
    ASSERT_TRUE(visible("//Button_accept"));
    // The order of the two applications is not taken for granted: the row of 阿甲 is 0 if that name
    // comes first, otherwise 1. After the accept the other application is the one row left, so the
    // refusal below can use index 0.
    const std::size_t accepted = names(*window)[0] == "阿甲" ? 0 : 1;
    engine::ui::tap(*rowWidget(*window, accepted, "Button_accept"));
    ASSERT_TRUE(idle());
    EXPECT_TRUE(pool().isFriend("role-a"));
    EXPECT_EQ(names(*window), std::vector<std::string>{"阿乙"});
    EXPECT_EQ(pool().notifyCount(eNotifyType::NT_Apply), 1);
    EXPECT_EQ(devserver::friends::roleOf(server, "role-a").friends.at(0).playerid, me()) << "both sides";

    // The accept above already sent a CS_FriendAgree, so the refusal is recognised by the count
    // growing by one from here. Both answers use the same packet; the op checked below tells the
    // refusal.
    const int agrees = received(PktType::CS_FriendAgree);
    engine::ui::tap(*rowWidget(*window, 0, "Button_refuse"));
    // No frame has run since the tap, so the empty list and the count of 0 can come only from the
    // client itself, not from the server.
    EXPECT_TRUE(window->entries().empty()) << "before any reply";
    EXPECT_EQ(pool().notifyCount(eNotifyType::NT_Apply), 0);
    EXPECT_FALSE(client.find("//Image_redPoint2")->isVisible());
    ASSERT_TRUE(waitFor([&] { return received(PktType::CS_FriendAgree) == agrees + 1; }));
    EXPECT_EQ(server.lastReceived<pkt::CS_FriendAgree>(packetId(PktType::CS_FriendAgree))->op, 1);

    client.tap("//CheckBox_1");
    EXPECT_EQ(names(*window), std::vector<std::string>{"阿甲"});
    EXPECT_FALSE(visible("//Panel_empty"));
    EXPECT_EQ(client.text("//Text_friendCount"), "1/70");
    // Going to CheckBox_1 in between makes the next tap on CheckBox_4 a new choice of that tab.
    // With the first choice near the start of the case, the requests come to 1 + 2 = 3.
    client.tap("//CheckBox_4");
    client.tap("//CheckBox_1");
    client.tap("//CheckBox_4");
    ASSERT_TRUE(waitFor([this] { return received(PktType::CS_RequestApplyList) == 3; }))
        << "every choice of the applications tab asks";
}

TEST_F(FriendsWindowsTest, CollectingStopsAtTheEnergyCapAndAtNoGiftsLeftAndCollectAllSendsAnEmptyId) {
    // Two friends with one gift each: this is where the count of 2 and, later, the 2 points of
    // energy come from.
    for (const auto& [id, name] :
         std::vector<std::pair<std::string, std::string>>{{"role-a", "阿甲"}, {"role-b", "阿乙"}}) {
        addPlayer(id, name);
        devserver::friends::makeFriends(server, me(), id);
        devserver::friends::giftFrom(server, me(), id);
    }
    auto window = openFriends();
    ASSERT_TRUE(window);
    EXPECT_EQ(pool().notifyCount(eNotifyType::NT_Tili), 2);
    client.tap("//CheckBox_2");
    EXPECT_EQ(window->entries().size(), 2u);
    EXPECT_EQ(client.text("//Text_collectCount"), "今日剩余领取次数：10");

    struct Case {
        std::int64_t energy;
        int left;
        const char* tip;
    };
    // Energy exactly at the cap (30) and above it (45) are both refused. The third case has only
    // 10 energy, so nothing but the spent gift count can refuse it. It must stay last, since it
    // sets the server's count to 0 and the first two rely on 10.
    const Case refused[] = {{30, 10, "精力已达上限"}, {45, 10, "精力已达上限"}, {10, 0, "领取次数已达上限"}};
    for (const Case& item : refused) {
        setEnergy(item.energy);
        if (item.left == 0) {
            // Setting the server's count does not touch the client, so the list is requested again
            // and the case waits until the pool shows 0. Without that wait the client would still
            // be working with 10 gifts left.
            devserver::friends::roleOf(server, me()).giftsLeft = 0;
            FriendMsg::reqFriendList();
            ASSERT_TRUE(waitFor([] { return pool().getGiftTime().first == 0; }));
            client.tap("//CheckBox_2");
        }
        tips.clear();
        window->collectAll();
        engine::ui::tap(*rowWidget(*window, 0, "Button_collect"));
        // Two tips, one for each way of collecting: collectAll and the button of a single row. The
        // tips were cleared at the start of this turn, so earlier turns do not count.
        EXPECT_EQ(std::count(tips.begin(), tips.end(), std::string(item.tip)), 2) << item.energy;
    }
    // Gives a packet sent by mistake time to reach the server; a count read straight after the
    // taps could be 0 merely because nothing had arrived yet.
    client.runFor(0.2);
    EXPECT_EQ(received(PktType::CS_GetJingLiGift), 0);

    devserver::friends::roleOf(server, me()).giftsLeft = 10;
    FriendMsg::reqFriendList();
    ASSERT_TRUE(waitFor([] { return pool().getGiftTime().first == 10; }));
    client.tap("//CheckBox_2");
    // One below the cap is enough to collect. Both gifts are taken although 29 + 2 = 31 passes 30,
    // so the cap is held against the energy before collecting, not against the sum. The gifts left
    // fall from 10 to 8.
    setEnergy(29);
    tips.clear();
    window->collectAll();
    ASSERT_TRUE(idle());
    EXPECT_EQ(server.lastReceived<pkt::CS_GetJingLiGift>(packetId(PktType::CS_GetJingLiGift))->playerid, "");
    EXPECT_TRUE(tipShown("领取2点精力"));
    EXPECT_TRUE(window->entries().empty());
    EXPECT_EQ(pool().notifyCount(eNotifyType::NT_Tili), 0);
    EXPECT_EQ(pool().getGiftTime().first, 8);
}

TEST_F(FriendsWindowsTest, TheListIsFetchedAgainOnlyWhenOlderThanTwoMinutes) {
    struct Case {
        std::int64_t at;
        int lists;
    };
    // The first opening fetches; then by age: 120 s is still fresh, 121 s is stale.
    const Case cases[] = {{0, 1}, {60, 1}, {120, 1}, {241, 2}};
    for (const Case& item : cases) {
        // The clock is set before the window opens, because opening is when the age of the list is
        // judged. The window is closed again at the end of the turn so that the next turn is a
        // real opening.
        engine::Clock::setFixed(static_cast<double>(kNow + item.at));
        auto window = openFriends();
        ASSERT_TRUE(window);
        client.tap("//Button_back");
        client.step();
        EXPECT_FALSE(client.isShown(eUI::UI_Friend));
        // The expected number is the running total of requests since the case began, not those of
        // this turn.
        EXPECT_EQ(received(PktType::CS_FriendList), item.lists) << "at " << item.at << " s";
    }
}

TEST_F(FriendsWindowsTest, TheFriendsTabPutsFriendsNotYetGivenEnergyFirstAndGivingMovesOneBehind) {
    struct Player {
        const char* id;
        const char* name;
        std::int32_t offline;
        double power;
    };
    // The values separate the sort keys. 离线近 and 战力高 went offline at the same moment, so power
    // decides between them, 9 before 1. 离线久 has more power than 离线近, 5 against 1, yet comes last,
    // so offline time ranks before power.
    const Player players[] = {{"role-a", "离线久", static_cast<std::int32_t>(kNow - 90000), 5},
                              {"role-b", "离线近", static_cast<std::int32_t>(kNow - 100), 1},
                              {"role-c", "战力高", static_cast<std::int32_t>(kNow - 100), 9}};
    for (const Player& player : players) {
        pkt::SuggistOne one = card(player.id, player.name);
        one.offlinetime = static_cast<std::uint32_t>(player.offline);
        one.battlevar = player.power;
        devserver::friends::addPlayer(server, one);
        devserver::friends::makeFriends(server, me(), player.id);
    }
    auto window = openFriends();
    ASSERT_TRUE(window);
    EXPECT_EQ(names(*window), (std::vector<std::string>{"战力高", "离线近", "离线久"}));
    // Reads the pool's own list, not the window's entries, to show that sorting reorders the
    // stored list itself.
    std::vector<std::string> stored;
    for (const pkt::FriendOne& one : *pool().getFriendList(FriendType::Friend)) {
        stored.push_back(one.name);
    }
    EXPECT_EQ(stored, names(*window)) << "sorted in place";

    engine::ui::tap(*rowWidget(*window, 0, "Button_give"));
    ASSERT_TRUE(idle());
    // 战力高 led on both other keys and now stands last, so having been given energy outranks offline
    // time and power. Its row is therefore looked up at index 2 below.
    EXPECT_EQ(names(*window), (std::vector<std::string>{"离线近", "离线久", "战力高"}));
    auto* given = rowWidget(*window, 2, "Image_given");
    ASSERT_NE(given, nullptr);
    EXPECT_TRUE(given->isVisible());
    EXPECT_FALSE(rowWidget(*window, 2, "Button_give")->isVisible());
    EXPECT_EQ(devserver::friends::roleOf(server, "role-c").friends.at(0).recvgift, 1)
        << "the friend's gift waits";
}

TEST_F(FriendsWindowsTest, SuggestionsCoolDownTenSecondsAndAddingTakesTheRowOut) {
    addPlayer("role-a", "阿甲", 3);
    addPlayer("role-b", "阿乙");
    auto window = openFriends();
    ASSERT_TRUE(window);
    window->suggest();
    ASSERT_TRUE(idle());
    // The frames spent waiting for the devserver move the virtual clock by the real time they took, so the
    // cooldown is reckoned from the moment the list arrived, not from the start.
    const double listed = engine::Clock::now();
    client.step();
    auto suggestions = client.window<SuggistFriendUI>(eUI::UI_SuggistFriend);
    ASSERT_TRUE(suggestions);
    ASSERT_EQ(suggestions->suggestions().size(), 2u);
    // The order of the suggestions is left open, so the expected badge is taken from the entry of
    // the same row. In this list any VIP level above 0 shows it, unlike in the player menu.
    for (std::size_t k = 0; k < 2; ++k) {
        const bool vip = suggestions->suggestions()[k].vip > 0;
        EXPECT_EQ(under(*suggestions->list()->getItem(k), "Image_vip")->isVisible(), vip) << k;
    }
    auto* refresh = dynamic_cast<engine::ui::Button*>(client.find("//Button_refresh"));
    ASSERT_NE(refresh, nullptr);
    EXPECT_FALSE(refresh->isTouchEnabled());
    EXPECT_TRUE(suggestions->coolingDown());

    // Within the cooldown the friends window opens the kept window without asking.
    client.hide(eUI::UI_SuggistFriend);
    client.step();
    window->suggest();
    client.step();
    EXPECT_EQ(received(PktType::CS_SuggistRequest), 1);
    EXPECT_TRUE(client.isShown(eUI::UI_SuggistFriend));
    EXPECT_EQ(suggestions->suggestions().size(), 2u);

    // The name is copied first, because add() takes the entry out of the list and index 0 then
    // belongs to the other player.
    const std::string first = suggestions->suggestions()[0].name;
    suggestions->add(0);
    EXPECT_EQ(suggestions->suggestions().size(), 1u);
    EXPECT_TRUE(tipShown("已向" + first + "发送好友申请"));
    ASSERT_TRUE(waitFor([this] { return received(PktType::CS_AddFriendRequest) == 1; }));

    std::vector<std::string> labels;
    // The condition runs again and again while the client advances, so it also serves to record
    // the countdown text. The limit of 15 leaves room beyond the 10 s cooldown.
    client.runUntil(
        [&] {
            labels.push_back(client.text("//Text_countdown"));
            return !suggestions->coolingDown();
        },
        15);
    EXPECT_TRUE(refresh->isTouchEnabled());
    EXPECT_FALSE(client.find("//Text_countdown")->isVisible());
    // The countdown must pass through 0 and stop there: no recorded text may hold a minus sign,
    // and the one for 0 seconds must have been shown.
    for (const std::string& label : labels) {
        EXPECT_EQ(label.find('-'), std::string::npos) << label;
    }
    EXPECT_NE(std::find(labels.begin(), labels.end(), "冷却时间0秒"), labels.end());
    // The store's cooldown runs on the server clock: 10 s after the reply it still holds, at 11 s it is over.
    engine::Clock::setFixed(listed + 10);
    EXPECT_FALSE(pool().suggistCdTimeOut());
    engine::Clock::setFixed(listed + 11);
    EXPECT_TRUE(pool().suggistCdTimeOut());
    client.tap("//Button_refresh");
    ASSERT_TRUE(waitFor([this] { return received(PktType::CS_SuggistRequest) == 2; }));
    EXPECT_TRUE(idle());
    client.step();
    EXPECT_TRUE(suggestions->coolingDown()) << "the new list starts the countdown again";
}

TEST_F(FriendsWindowsTest, TheMenuAddsDeletesAndBlacklistsAndShowsTheBadgeFromVipTwo) {
    addPlayer("role-a", "阿甲", 1);
    auto menu = openMenu("role-a");
    ASSERT_TRUE(menu);
    EXPECT_FALSE(visible("//Image_vip")) << "VIP 1 shows no badge in the menu";
    EXPECT_FALSE(visible("//Image_title"));
    EXPECT_EQ(client.text("//Text_guild"), GlobalFun::getConsStr(110266));
    auto* caption = dynamic_cast<engine::ui::ImageView*>(client.find("//Image_addCaption"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getRenderFile(), FriendMenuUI::kAddCaption);
    // One button serves both purposes: it sends an application to a stranger and deletes a friend.
    // The caption picture checked before each press shows which of the two applies.
    menu->pressAddOrDelete();
    client.step();
    EXPECT_FALSE(client.isOpen(eUI::UI_FRIEND_MENU));
    EXPECT_TRUE(tipShown("已向阿甲发送好友申请"));
    ASSERT_TRUE(waitFor([this] { return received(PktType::CS_AddFriendRequest) == 1; }));
    ASSERT_TRUE(
        waitFor([this] { return !devserver::friends::roleOf(server, "role-a").applications.empty(); }));

    // Accepted on the other side: the friend is in the next list.
    devserver::friends::makeFriends(server, me(), "role-a");
    FriendMsg::reqFriendList();
    ASSERT_TRUE(waitFor([] { return pool().isFriend("role-a"); }));
    menu = openMenu("role-a");
    ASSERT_TRUE(menu);
    // The caption is looked up again because the menu was closed and opened anew; the earlier
    // pointer belongs to the closed window.
    caption = dynamic_cast<engine::ui::ImageView*>(client.find("//Image_addCaption"));
    EXPECT_EQ(caption->getRenderFile(), FriendMenuUI::kDeleteCaption);
    menu->pressAddOrDelete();
    ASSERT_TRUE(waitFor([] { return !pool().isFriend("role-a"); }));
    EXPECT_EQ(
        server.lastReceived<pkt::CS_ChangeFriendType>(packetId(PktType::CS_ChangeFriendType))->friendtype,
        FriendType::Delete);

    menu = openMenu("role-a");
    ASSERT_TRUE(menu);
    menu->pressBlacklist();
    ASSERT_TRUE(waitFor([] { return pool().isInBlacklist("role-a"); }));
    // Counted after the first blacklisting, which sends the same packet type as the deletion. The
    // second press must leave this number unchanged and answer with a tip alone.
    const int changes = received(PktType::CS_ChangeFriendType);
    menu = openMenu("role-a");
    ASSERT_TRUE(menu);
    tips.clear();
    menu->pressBlacklist();
    EXPECT_TRUE(tipShown("该玩家已在黑名单中"));
    client.runFor(0.2);
    EXPECT_EQ(received(PktType::CS_ChangeFriendType), changes);
}

TEST_F(FriendsWindowsTest, TheMailButtonLeavesTheReplyWindowOpenOnThePlayer) {
    addPlayer("role-a", "阿甲", 5);
    auto menu = openMenu("role-a");
    ASSERT_TRUE(menu);
    EXPECT_TRUE(visible("//Image_vip"));
    menu->pressMail();
    client.step();
    EXPECT_FALSE(client.isOpen(eUI::UI_FRIEND_MENU));
    auto reply = client.window<MailReplyUI>(eUI::UI_MailReplyUI);
    ASSERT_TRUE(reply);
    // The reply window keeps the player's id as receiver, while its title shows the name.
    EXPECT_EQ(reply->receiver(), "role-a");
    EXPECT_NE(client.text("//Text_title").find("阿甲"), std::string::npos);
}

TEST_F(FriendsWindowsTest, AddingByNameRefusesAFriendAndOneselfAndClosesEitherWay) {
    addPlayer("role-a", "阿甲");
    devserver::friends::makeFriends(server, me(), "role-a");
    // The refusal comes from the client, so the pool must know the friend before the name is
    // typed. No request by name reaches the server in either case.
    FriendMsg::reqFriendList();
    ASSERT_TRUE(waitFor([] { return pool().isFriend("role-a"); }));
    struct Case {
        std::string name;
        const char* tip;
    };
    const Case cases[] = {{"阿甲", "已经是好友了"}, {role_->name, "不能添加自己为好友"}};
    for (const Case& item : cases) {
        client.open(eUI::UI_FRIEND_ADD);
        client.step();
        ASSERT_TRUE(client.type("//TextField_name", item.name));
        client.window<FriendAddUI>(eUI::UI_FRIEND_ADD)->pressOk();
        client.step();
        EXPECT_FALSE(client.isOpen(eUI::UI_FRIEND_ADD));
        EXPECT_TRUE(tipShown(item.tip)) << item.name;
    }
    client.runFor(0.2);
    EXPECT_EQ(received(PktType::CS_AddFriendRequestByName), 0);
}

TEST_F(FriendsWindowsTest, TheFightReplyLeavesTheBattleWithoutAType) {
    // A type is set beforehand so that None at the end shows that the request or its reply cleared
    // it, and not that no type had been there.
    BattleDataPool::get().setBattleType(eFightType::FT_Dup_Normal);
    FriendMsg::reqFightWithOnePlayer("role-nobody");
    ASSERT_TRUE(idle());
    EXPECT_EQ(BattleDataPool::get().getBattleType(), eFightType::None);
}

}  // namespace

namespace {

// The friendly fight played through.
class FriendlyFightTest : public socialtest::SocialTest {};

TEST_F(FriendlyFightTest, AFightWithAPlayerPlaysAndEndsWithoutAResultWindow) {
    addPlayer("role-a", "阿甲");
    std::vector<std::optional<std::int64_t>> over;
    EventManager::registEvent(
        EventHandler([&over](const evt::BATTLE_OVER& ended) { over.push_back(ended.fightType); }), this);
    BattleDataPool::get().setBattleType(eFightType::FT_Dup_Normal);
    FriendMsg::reqFightWithOnePlayer("role-a");
    ASSERT_TRUE(waitFor([this] { return received(PktType::CS_BattleWithOtherPlayer) == 1; }));
    ASSERT_TRUE(client.runUntil([&over] { return !over.empty(); }, 300)) << "the battle did not end";
    // The handler refers to the local `over`, so it is taken off, under the same owner it was
    // registered with, before that vector goes out of scope.
    EventManager::removeObjectAllFunc(EVT::BATTLE_OVER, this);
    ASSERT_EQ(over.size(), 1u);
    // The event may carry no type or carry None; both count as a fight of no type.
    EXPECT_EQ(over[0].value_or(eFightType::None), eFightType::None) << "a fight of no type";
    EXPECT_EQ(BattleDataPool::get().getBattleType(), eFightType::None);
    EXPECT_FALSE(client.isOpen(eUI::UI_DUP_NORMAL_WIN));
    // The battle window may outlast the event that ends the fight, so its closing is waited for
    // separately.
    EXPECT_TRUE(client.runUntil([this] { return !client.isOpen(eUI::UI_BATTLE); }, 20));
}

}  // namespace
