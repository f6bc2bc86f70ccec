// The hall of fame over the devserver: worship (the day's limit, the reward, a player on both pages), the
// leave message accepted and refused, the rankings (50 rows, opening only with both lists), the bubbles, the
// red point and another account.

#include "game/login/LoginRoadFixture.h"

#include "support/ProbeWindow.h"

#include "devserver/DevServerFame.h"

#include "app/global/EVT.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/HallOfFamePacket.h"
#include "app/public/PacketEnum.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/famousPerson/FamousPersonData.h"
#include "app/ui/famousPerson/FamousPersonLiuYanUI.h"
#include "app/ui/famousPerson/FamousPersonMainUI.h"
#include "app/ui/famousPerson/FamousPersonRankingUI.h"
#include "app/ui/famousPerson/FamousPersonWindowIds.h"
#include "app/ui/famousPerson/HallOfFameMsg.h"
#include "app/ui/friend/FriendWindowIds.h"
#include "app/ui/wanfa/Wanfa.h"

#include "engine/base/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fametest {
namespace {

// A fixed time for the engine's clock, so that nothing tied to the day, such as the worship limit,
// depends on when the tests run.
constexpr std::int64_t kNow = 1798606800;

// Starts each test in the main city with a logged-in role and an empty packet count. Tests that
// need other stands or rankings change the server's state first and then ask for the data, since
// the client's lists are filled from the replies.
class HallOfFameTest : public LoginRoadFixture {
  protected:
    // The order matters: the clock is fixed before the login, so the whole session runs on it, and
    // the received packets are cleared last, so the login's own packets do not enter the counts.
    void SetUp() override {
        engine::Clock::setFixed(static_cast<double>(kNow));
        role_ = logInToMainCity();
        ASSERT_NE(role_, nullptr);
        recordTextTips();
        session_ = server.latestSession(devserver::Side::Game);
        server.clearReceived();
    }

    // Counts since the last clearReceived(), which SetUp and the rankings test call, and not since
    // the connection was made.
    int received(PacketId type) const { return server.countReceived(packetId(type)); }
    // Gives the server's live state by reference, so a change made through it shows in the next
    // reply.
    devserver::FameServerState& fame() { return devserver::fame::state(server); }

    // Asks for the data and lets the reply open the window, as the game does, instead of opening
    // it directly. It returns a value, so it can use EXPECT but not ASSERT, and the pointer may be
    // null after a failure.
    std::shared_ptr<FamousPersonMainUI> openHall() {
        SendC2S_GetHallOfFameData();
        EXPECT_TRUE(idle());
        auto hall = client.window<FamousPersonMainUI>(eUI::UI_FamousPersonMain);
        EXPECT_TRUE(hall != nullptr && client.isShown(eUI::UI_FamousPersonMain))
            << "the reply opens the hall";
        return hall;
    }
    std::string text(const std::string& path) { return client.text("//" + path); }
    // Stands count from 1 in the layout's names, while the lists in the data count from 0: stand 3
    // is entry 2.
    engine::ui::Button* worshipButton(int stand) {
        return dynamic_cast<engine::ui::Button*>(client.find("//Button_zan_" + std::to_string(stand)));
    }
    // Needs a stand whose button exists, since the pointer is used without a check.
    std::string worshipCount(int stand) { return worshipButton(stand)->getTitleText(); }
    // A path that is not found counts as not shown, so a missing node and a hidden one give the
    // same answer.
    bool shown(const std::string& path) {
        engine::Node* node = client.find("//" + path);
        return node != nullptr && node->isVisible();
    }
    // Searches the power stands before the level stands and returns the first record with the
    // role's id. The fixed text at the end keeps a player on no stand apart from one whose message
    // is blank.
    std::string ownMessage() {
        for (const auto* list :
             {&FamousPersonData::get().getMRTPowerList(), &FamousPersonData::get().getMRTLevelList()}) {
            for (const pkt::HallOfFamePlayerInfo& info : *list) {
                if (info.PlayerID == role_->guid) {
                    return info.Message;
                }
            }
        }
        return "(not on a stand)";
    }

    devserver::Session* session_ = nullptr;
    devserver::Character* role_ = nullptr;
};

TEST_F(HallOfFameTest, WorshipPaysUntilTheDaysLimitAfterWhichTheButtonOnlyTips) {
    auto hall = openHall();
    ASSERT_TRUE(hall != nullptr);
    EXPECT_EQ(text("Text_zan_value"), std::to_string(g_MaxWorshipTime));
    EXPECT_EQ(worshipCount(1), "10");
    // Taken before the tap, since the payment is checked as this balance plus the reward's count.
    const double silverBefore = PlayerData::get().MoneyBag[fame().worshipReward.RewardType];
    ASSERT_TRUE(client.tap("//Button_zan_1"));
    ASSERT_TRUE(idle());
    EXPECT_EQ(worshipCount(1), "11");
    EXPECT_EQ(text("Text_zan_value"), std::to_string(g_MaxWorshipTime - 1));
    const auto reward =
        GlobalFun::getRewardUiInfo(fame().worshipReward.RewardType, fame().worshipReward.DefineID);
    EXPECT_TRUE(
        tipShown(GlobalFun::getConsStr(110398, std::to_string(fame().worshipReward.Count), reward.name)));
    // The tip comes with the worship's reply, but the money is waited for on its own, so the test
    // holds even if the balance arrives later.
    ASSERT_TRUE(waitFor([&] {
        return PlayerData::get().MoneyBag[fame().worshipReward.RewardType] ==
               silverBefore + fame().worshipReward.Count;
    })) << "the reward is paid";

    std::vector<EventArgs> closed;
    // The handler holds a reference to a local vector, so it has to be removed before the test
    // returns. The registration under this object is what lets removeObjectAllFunc find it.
    EventManager::registEvent(EVT::UI_RED_POINT_CLOSE,
                              EventHandler([&closed](const EventArgs& args) { closed.push_back(args); }),
                              this);
    // Starts at 1 because the tap above has already spent one worship. The loop spends the rest
    // and brings the shown number to 0.
    for (std::uint32_t k = 1; k < g_MaxWorshipTime; ++k) {
        ASSERT_TRUE(client.tap("//Button_zan_2"));
        ASSERT_TRUE(idle());
    }
    EXPECT_EQ(text("Text_zan_value"), "0");
    EXPECT_FALSE(closed.empty()) << "no worship left: the red point closes";
    // The count before the refused tap. Comparing with it, instead of with a fixed number, tests
    // this one tap alone.
    const int sent = received(PktType::C2S_HallOfFameWorship);
    // Emptied so that the tip checked next must come from this tap and not from an earlier
    // worship.
    tips.clear();
    ASSERT_TRUE(client.tap("//Button_zan_3"));
    EXPECT_TRUE(tipShown(GlobalFun::getStrFromCsv(110107)));
    client.runFor(0.1);
    EXPECT_EQ(received(PktType::C2S_HallOfFameWorship), sent) << "nothing sent";
    EventManager::removeObjectAllFunc(EVT::UI_RED_POINT_CLOSE, this);
}

TEST_F(HallOfFameTest, APlayerOnBothPagesGetsOneCountAboveTheLargerRecord) {
    // The same player stands on both pages with 10 and 30 worships.
    pkt::HallOfFamePlayerInfo both = fame().powerStands[0];
    both.BeWorshipedTime = 30;
    // Entry 2 of the level list is stand 3 on the level page, while the power page keeps the same
    // player on stand 1 with the smaller count.
    fame().levelStands[2] = both;
    auto hall = openHall();
    ASSERT_TRUE(client.tap("//Button_zan_1"));
    ASSERT_TRUE(idle());
    // The new count is the larger of the two records plus one: max(10, 30) + 1 = 31. Adding to the
    // tapped record alone would give 11 here and leave the pages in disagreement.
    EXPECT_EQ(worshipCount(1), "31");
    EXPECT_EQ(FamousPersonData::get().getMRTPowerList()[0].BeWorshipedTime, 31u);
    EXPECT_EQ(FamousPersonData::get().getMRTLevelList()[2].BeWorshipedTime, 31u);
    // Turns to the level page, where the button of stand 3 must show the same number although the
    // tap was made on the power page.
    hall->onFuncEvent(2);
    EXPECT_EQ(worshipCount(3), "31");
}

TEST_F(HallOfFameTest, AMessageOfAPlayerOffTheStandsIsRefusedAndChangesNothing) {
    auto hall = openHall();
    EXPECT_FALSE(shown("Button_liuyan")) << "the player stands on no page";
    // A copy, taken before the message is sent. The list read afterwards is a reference to the
    // live data, so the two can be compared stand by stand.
    const auto before = FamousPersonData::get().MRTdata.powerList;
    client.open(eUI::UI_FamousPersonLiuYan);
    auto box = client.window<FamousPersonLiuYanUI>(eUI::UI_FamousPersonLiuYan);
    ASSERT_TRUE(box != nullptr && box->input() != nullptr);
    EXPECT_EQ(box->input()->getMaxLength(), FamousPersonLiuYanUI::kDefaultLength);
    ASSERT_TRUE(engine::ui::typeText(*box->input(), "大家好"));
    ASSERT_TRUE(client.tap("//Button_ok"));
    ASSERT_TRUE(idle());
    EXPECT_TRUE(tipShown(GlobalFun::getStrFromCsv(110400)));
    EXPECT_TRUE(client.isShown(eUI::UI_FamousPersonLiuYan)) << "the box stays for another try";
    const auto& after = FamousPersonData::get().MRTdata.powerList;
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t k = 0; k < after.size(); ++k) {
        EXPECT_EQ(after[k].Message, before[k].Message) << "stand " << k + 1;
    }
    // A refusal naming the player's own record does not write it either.
    devserver::fame::standRole(server, *role_, true, false);
    // The stand was added on the server, so the hall is closed and requested again. Without a new
    // reply the client's lists would not contain the player.
    hall->close();
    client.close(eUI::UI_FamousPersonLiuYan);
    openHall();
    // Calls the result handler directly with a failed result and a text, to check that the text is
    // ignored even when the player has a record it could go to.
    FamousPersonData::get().liuYanSucEvent(false, "不该写上");
    EXPECT_EQ(ownMessage(), "");
}

TEST_F(HallOfFameTest, AStandingPlayersMessageGoesOnTheirStandAndTheButtonFollowsThePage) {
    devserver::fame::standRole(server, *role_, true, false);
    auto hall = openHall();
    EXPECT_TRUE(shown("Button_liuyan")) << "on the power page";
    hall->onFuncEvent(2);
    EXPECT_FALSE(shown("Button_liuyan")) << "hidden on the level page, where the player has no stand";
    // Back to the power page, because the message button is hidden on the level page and could not
    // be tapped there.
    hall->onFuncEvent(1);
    ASSERT_TRUE(client.tap("//Button_liuyan"));
    auto box = client.window<FamousPersonLiuYanUI>(eUI::UI_FamousPersonLiuYan);
    ASSERT_TRUE(box != nullptr);
    ASSERT_TRUE(engine::ui::typeText(*box->input(), "一起变强"));
    ASSERT_TRUE(client.tap("//Button_ok"));
    ASSERT_TRUE(idle());
    // Success closes the box, whereas a refusal leaves it open with the hall behind it.
    EXPECT_FALSE(client.isOpen(eUI::UI_FamousPersonLiuYan));
    EXPECT_TRUE(tipShown(GlobalFun::getStrFromCsv(110399)));
    // Checks the stored record first and then the bubble on the stand, so both the data and the
    // visible text must have changed without a new request for the hall.
    EXPECT_EQ(ownMessage(), "一起变强");
    EXPECT_EQ(text("Text_qipao_1"), "一起变强") << "the player's stand is the first";
}

TEST_F(HallOfFameTest, TheRankingsOpenOnlyWithBothListsFilledAndShowFiftyRowsAtMost) {
    struct Case {
        std::size_t power;
        std::size_t level;
        bool opens;
    };
    // The first case has one list below the limit of 50 rows and one above it. The other two leave
    // one list empty on either side, so neither list alone can open the window.
    for (const Case c : {Case{30, 80, true}, Case{0, 80, false}, Case{80, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.power << " / " << c.level);
        devserver::fame::setRankings(server, c.power, c.level);
        server.clearReceived();
        SendC2S_GetSortData();
        // Both requests await the same reply id: the first reply already drops the waiting layer.
        ASSERT_TRUE(waitFor([&c] {
            return FamousPersonData::get().getRankingPowerList().size() == c.power &&
                   FamousPersonData::get().getRankingLevelList().size() == c.level;
        }));
        ASSERT_TRUE(idle());
        EXPECT_EQ(received(PktType::CS_GetSortData), 2) << "the level list, then the power list";
        EXPECT_EQ(client.isShown(eUI::UI_FamousPersonRanking), c.opens);
        if (!c.opens) {
            continue;
        }
        auto ranking = client.window<FamousPersonRankingUI>(eUI::UI_FamousPersonRanking);
        ASSERT_TRUE(ranking != nullptr);
        EXPECT_EQ(ranking->page(), 1);
        EXPECT_EQ(ranking->rowCount(), 30u);
        // Places 1 to 3 wear a crown instead of a number; a player without a guild reads 110266.
        for (std::size_t place : {1u, 3u, 4u}) {
            // The table counts from 0, so place 1 is cell 0. Places 3 and 4 are the two sides of
            // the border between crown and number.
            engine::ui::TableViewCell* cell = ranking->table()->cellAtIndex(place - 1);
            ASSERT_NE(cell, nullptr) << "row " << place;
            EXPECT_EQ(engine::ui::findByName(cell, "//Image_wangguan")->isVisible(), place <= 3);
            auto* number = dynamic_cast<engine::ui::Text*>(engine::ui::findByName(cell, "//Text_ranking"));
            EXPECT_EQ(number->isVisible(), place > 3);
            // The number is filled in for the first three places as well; there it is merely
            // hidden behind the crown.
            EXPECT_EQ(number->getString(), std::to_string(place));
            const auto& entry = FamousPersonData::get().getRankingPowerList()[place - 1];
            auto* guild =
                dynamic_cast<engine::ui::Text*>(engine::ui::findByName(cell, "//Text_juntuan_value"));
            EXPECT_EQ(guild->getString(),
                      entry.faction.empty() ? GlobalFun::getStrFromCsv(110266) : entry.faction);
        }
        // Page 2 shows the level list, whose 80 entries are cut to 50 rows. The 30 entries of the
        // power list on page 1 stayed below the limit and were shown in full.
        ranking->onFuncEvent(2);
        EXPECT_EQ(ranking->rowCount(), 50u) << "80 entries, 50 rows";
        EXPECT_EQ(text("Text_ranking_value"), GlobalFun::getStrFromCsv(110200)) << "the player is not ranked";
        // Leaving through the back button also empties both lists, so the next opening needs two
        // fresh replies.
        ASSERT_TRUE(client.tap("//Button_back"));
        EXPECT_FALSE(client.isShown(eUI::UI_FamousPersonRanking));
        EXPECT_TRUE(FamousPersonData::get().getRankingPowerList().empty());
        EXPECT_TRUE(FamousPersonData::get().getRankingLevelList().empty());
    }
    // One list alone opens nothing; the second completes the pair.
    client.close(eUI::UI_FamousPersonRanking);
    // The last case leaves 80 entries in the power list. Without clearing them, the level list
    // parsed next would complete a pair and open the window too early.
    FamousPersonData::get().clearRankingData();
    pkt::SC_GetSortData level;
    level.index = toIndex(SortType::Level);
    level.sortlist.resize(3);
    FamousPersonData::get().parseRankingData(level);
    EXPECT_FALSE(client.isOpen(eUI::UI_FamousPersonRanking));
    // The same three rows under the other index, so the sort type is the one difference between
    // the reply that opens nothing and the one that opens the window.
    pkt::SC_GetSortData power = level;
    power.index = toIndex(SortType::BattleVar);
    FamousPersonData::get().parseRankingData(power);
    EXPECT_TRUE(client.isShown(eUI::UI_FamousPersonRanking));
}

TEST_F(HallOfFameTest, APageOfFourCyclesFourBubblesAndAnEmptyMessageShowsTheDefault) {
    // Must come before the hall is requested, since the reply carries the stands as they are at
    // that moment.
    fame().powerStands.resize(4);
    auto hall = openHall();
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(shown("Panel_hero_" + std::to_string(n)), n <= 4) << "stand " << n;
    }
    EXPECT_EQ(text("Text_qipao_1"), GlobalFun::getStrFromCsv(110210));
    EXPECT_EQ(text("Text_qipao_2"), "留言2");
    std::vector<int> order;
    // The bubble is an optional stand number that is empty when no cycle runs. Five steps over
    // four stands give 1, 2, 3, 4 and then 1 again, so the cycle skips the two empty places.
    for (int k = 0; k < 5; ++k) {
        ASSERT_TRUE(hall->bubble());
        order.push_back(*hall->bubble());
        hall->nextBubble();
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 1}));
    // The cycle runs on its own every three seconds.
    client.runFor(FamousPersonMainUI::kBubbleSeconds + 0.1);
    EXPECT_EQ(hall->bubble(), 3);
    client.hide(eUI::UI_FamousPersonMain);
    EXPECT_FALSE(hall->bubble()) << "hidden: the cycle stops";
}

TEST_F(HallOfFameTest, TheRedPointIsLitWhileTheHallIsOpenAndWorshipsAreLeft) {
    struct Case {
        std::int64_t level;
        std::uint32_t worshipped;
        bool lit;
    };
    const std::int64_t open = GlobalFun::getOpenLevel(FamousPersonData::kFunction);
    std::vector<bool> told;
    // Both handlers write to the same vector, true for open and false for close, so it records
    // which events came and in which order.
    EventManager::registEvent(EVT::UI_RED_POINT_OPEN,
                              EventHandler([&told](const EventArgs&) { told.push_back(true); }), this);
    EventManager::registEvent(EVT::UI_RED_POINT_CLOSE,
                              EventHandler([&told](const EventArgs&) { told.push_back(false); }), this);
    // The cases lie on the borders: no worship used, one left, none left, and a level one below
    // the opening level with all worships still free.
    for (const Case c : {Case{open, 0, true}, Case{open, g_MaxWorshipTime - 1, true},
                         Case{open, g_MaxWorshipTime, false}, Case{open - 1, 0, false}}) {
        PlayerData::get().level = c.level;
        FamousPersonData::get().MRTdata.worshipTime = c.worshipped;
        told.clear();
        FamousPersonData::get().showRedPoint();
        // Compares the whole vector, so a single event is required. An opening followed by a
        // closing would fail even though its last state might be right.
        EXPECT_EQ(told, std::vector<bool>{c.lit}) << "level " << c.level << " worshipped " << c.worshipped;
    }
    EventManager::removeObjectAllFunc(EVT::UI_RED_POINT_OPEN, this);
    EventManager::removeObjectAllFunc(EVT::UI_RED_POINT_CLOSE, this);
}

// A ranked player's head opens their card, which shows what the ranking shows of them.
TEST_F(HallOfFameTest, ARankedPlayersCardShowsTheirLevelAndPower) {
    SendC2S_GetSortData();
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_FamousPersonRanking); }));
    ASSERT_TRUE(idle());
    auto ranking = client.window<FamousPersonRankingUI>(eUI::UI_FamousPersonRanking);
    ASSERT_TRUE(ranking != nullptr);
    // The rankings open on page 1, the power list, so cell 0 and the front of that list are the
    // same player.
    engine::ui::TableViewCell* cell = ranking->table()->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    // A copy, so the expected values stay the same whatever happens to the list while the card
    // opens.
    const pkt::SortData entry = FamousPersonData::get().getRankingPowerList().front();
    engine::Node* head = engine::ui::findByName(cell, "//Image_headicon");
    ASSERT_NE(head, nullptr);
    ASSERT_TRUE(engine::ui::tap(*head));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_FRIEND_MENU); })) << "the card opens";
    EXPECT_EQ(text("Text_level"), GlobalFun::getConsStr(110349, entry.level));
    EXPECT_EQ(text("Text_power"), GlobalFun::GetWan(entry.power));
    // Guards the comparison above, which would also hold for a blank card if the entry's own level
    // were 0.
    EXPECT_NE(text("Text_level"), GlobalFun::getConsStr(110349, 0)) << "not an empty card";
}

// The hall covers the start bar: its back button is the player's way out, to the page it was opened on.
TEST_F(HallOfFameTest, TheBackButtonLeavesTheHallForTheMainCity) {
    ASSERT_TRUE(openHall() != nullptr);
    ASSERT_TRUE(client.tap("//Button_back")) << "the hall shows a back button that takes the tap";
    client.runFor(0.5);
    EXPECT_FALSE(client.isOpen(eUI::UI_FamousPersonMain));
    EXPECT_TRUE(client.isShown(eUI::UI_Main)) << "the main city is shown again";
}

TEST_F(HallOfFameTest, AnotherAccountFindsTheHallAndRankingsEmpty) {
    openHall();
    // One worship raises the day's count above 0. Without it, the 0 expected after the change of
    // account would prove nothing.
    ASSERT_TRUE(client.tap("//Button_zan_1"));
    ASSERT_TRUE(idle());
    // A single default entry is enough to make the level list non-empty, and as the power list
    // stays empty no rankings window opens over the hall.
    FamousPersonData::get().parseRankingData(
        pkt::SC_GetSortData{toIndex(SortType::Level), {pkt::SortData{}}});
    ASSERT_FALSE(FamousPersonData::get().getMRTPowerList().empty());
    // Drops what belongs to the previous account without any request to the server, so the checks
    // below read the client's data directly afterwards.
    MainSceneExit::accountChanged();
    EXPECT_TRUE(FamousPersonData::get().getMRTPowerList().empty());
    EXPECT_TRUE(FamousPersonData::get().getMRTLevelList().empty());
    EXPECT_EQ(FamousPersonData::get().getMRTWorshipTime(), 0u);
    EXPECT_TRUE(FamousPersonData::get().getRankingLevelList().empty());
}

}  // namespace
}  // namespace fametest
