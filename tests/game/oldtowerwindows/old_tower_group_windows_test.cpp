// The old tower's floor preview, bonus choice, group reward display and claim, held bonuses and the older
// ranking, over the devserver and the sample sjzdmonster (8 rows), sjzdenc (rows 3, 6, 9) and sjzdprop rows.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServerCharge.h"
#include "devserver/DevServerOldTower.h"
#include "devserver/DevServerRuins.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/OldTowerPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/WanFaPackets.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/MonsterTables.h"
#include "app/public/config/SjzdTables.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/shenjinzhidi/SJZDChoosePropUI.h"
#include "app/ui/shenjinzhidi/SJZDData.h"
#include "app/ui/shenjinzhidi/SJZDDisplayEncUI.h"
#include "app/ui/shenjinzhidi/SJZDEvents.h"
#include "app/ui/shenjinzhidi/SJZDGetEncUI.h"
#include "app/ui/shenjinzhidi/SJZDMsg.h"
#include "app/ui/shenjinzhidi/SJZDPreviewUI.h"
#include "app/ui/shenjinzhidi/SJZDSortUI.h"
#include "app/ui/shenjinzhidi/ShenjinzhidiWindowIds.h"
#include "app/ui/wanfa/Wanfa.h"

#include "engine/ui/ImageView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Tests the group windows against two copies of the tower record: the server's, reached through
// serverTower(), and the client's in SjzdState. Changes to the server's copy count once open() has
// fetched them, while changes to the client's copy are made after it. Most windows are opened
// first and then filled by an event.
class OldTowerGroupWindowsTest : public LoginRoadFixture {
  protected:
    void SetUp() override {
        role_ = logInToMainCity();
        ASSERT_NE(role_, nullptr);
    }

    devserver::OldTowerRole& serverTower() { return devserver::oldtower::roleState(server, role_->guid); }
    // Asks for the tower and waits for the main window, which opens when the answer comes. The
    // server's record has to be prepared before this call.
    bool open() {
        SendGamePacket(pkt::CS_OpenSjzd{});
        return waitFor([this] { return client.isShown(eUI::UI_SJZDMain); }) && idle();
    }
    int received(PacketId type) { return server.countReceived(packetId(type)); }
    bool tipped(std::int64_t id) {
        return std::find(tips.begin(), tips.end(), gamedata::getConsStr(id)) != tips.end();
    }

    devserver::Character* role_ = nullptr;
};

TEST_F(OldTowerGroupWindowsTest, ThePreviewPricesTheDifficultiesByTheMultiplierAndFightsThePickedOne) {
    serverTower().currlevel = 2;
    ASSERT_TRUE(open());
    // Set on the client's record only: the prices in the preview are worked out by the client.
    SjzdState::get().sjzd->fanbei = 2;
    const auto* row = gamedata::loader().row<gamedata::SjzdMonsterRow>(2);
    ASSERT_NE(row, nullptr);
    client.open(eUI::UI_SJZDPreview);
    // The window must be open before the event is sent, since the event brings the monster to the
    // window.
    EventManager::sendEvent(evt::OPEN_SJZD_PREVIEW{row->monsterid});
    const gamedata::MonsterRow* monster = gamedata::monsterForReader(row->monsterid, "test");
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(client.text("//Label_title"),
              gamedata::getConsStr(SJZDPreviewUI::kTextTitle, {2, monster->name}));
    // Money and score for difficulties 1 to 3. They grow with the difficulty and are then doubled:
    // difficulty 3 gives 800 x 3 x 2 = 4800 money and 40 x 3 x 2 = 240 score.
    const std::vector<std::pair<std::string, std::string>> doubled{
        {"1600", "80"}, {"3200", "160"}, {"4800", "240"}};
    for (std::size_t n = 1; n <= 3; ++n) {
        const std::string s = std::to_string(n);
        EXPECT_EQ(client.text("//Label_star" + s), s);
        EXPECT_EQ(client.text("//Label_money" + s), doubled[n - 1].first) << "difficulty " << n;
        EXPECT_EQ(client.text("//Label_score" + s), doubled[n - 1].second) << "difficulty " << n;
    }
    EXPECT_EQ(client.text("//Label_recommend3"),
              gamedata::getConsStr(SJZDPreviewUI::kTextRecommend,
                                   {GlobalFun::GetWan(static_cast<double>(row->nd3))}));

    // A bonus choice still due: the fight buttons do nothing.
    SjzdState::get().sjzdprop = pkt::SC_ChooseProp{{{1, 3}}};
    const int battles = received(PktType::CS_SjzdBattle);
    ASSERT_TRUE(client.tap("//Button_fight2"));
    // Gives a wrongly sent battle time to reach the server before the count is compared.
    ASSERT_TRUE(idle());
    EXPECT_EQ(received(PktType::CS_SjzdBattle), battles);
    EXPECT_TRUE(client.isShown(eUI::UI_SJZDPreview));

    // An empty list means that no choice is due, so the same button now fights.
    SjzdState::get().sjzdprop->attrlist.clear();
    ASSERT_TRUE(client.tap("//Button_fight2"));
    EXPECT_FALSE(client.isShown(eUI::UI_SJZDPreview)) << "hidden, not closed";
    EXPECT_TRUE(client.isOpen(eUI::UI_SJZDPreview));
    // The battle screen is given the floor being fought.
    EXPECT_EQ(BattleDataPool::get().getBattleUiCfg().currlevel, 2);
    ASSERT_TRUE(waitFor([&] { return received(PktType::CS_SjzdBattle) == battles + 1; }));
}

TEST_F(OldTowerGroupWindowsTest, AClaimedGroupLeadsToTheBonusChoiceWhichTestsThreeStarsPerPlace) {
    // Floor 3 won: the group of floors 1-3 with 5 stars waits to be claimed.
    devserver::OldTowerRole& tower = serverTower();
    // The level is the next floor to fight, so the group just finished is the one ending at 3.
    tower.currlevel = 4;
    // One entry for each floor of the group, 3 + 1 + 1 = 5 stars. That reaches tier 1, which
    // starts at 3, but not tier 2 at 6.
    tower.starnum = {3, 1, 1};
    tower.leftstar = 5;
    tower.claimableGroup = 3;
    ASSERT_TRUE(open());
    client.open(eUI::UI_SJZDGetENC);
    // The window reads the claimable group when this event comes, not when it opens.
    EventManager::sendEvent(EVT::SJZD_GETENC);
    ASSERT_TRUE(visible("//Panel_reward1")) << "5 stars reach tier 1";
    EXPECT_EQ(client.text("//Panel_reward1//Label_count"), "3000");
    for (const char* empty : {"//Panel_reward2", "//Panel_reward3", "//Panel_reward4"}) {
        EXPECT_FALSE(visible(empty)) << empty;
    }

    // The claim hides this window at once; the choice window comes only with the server's offers.
    ASSERT_TRUE(client.tap("//Button_claim"));
    EXPECT_FALSE(client.isShown(eUI::UI_SJZDGetENC));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_SJZDChooseProp); })) << "the offers follow";
    ASSERT_TRUE(idle()) << "the offers close the wait";
    EXPECT_EQ(received(PktType::CS_SjzdGetEnc), 1);

    // The devserver prices its offers 2, 4 and 6 stars; 5 are left.
    EXPECT_EQ(client.text("//Label_stars"), "5");
    auto* dear = dynamic_cast<engine::ui::Text*>(client.find("//Label_cost3"));
    ASSERT_NE(dear, nullptr);
    // The third offer costs 6 with 5 stars left, so its price turns red. The second costs 4 and
    // stays in the colour for an affordable one.
    EXPECT_EQ(dear->getTextColor().r, 240);
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(client.find("//Label_cost2"))->getTextColor().g, 255);
    EXPECT_TRUE(visible("//Label_noBonus"));
    for (int i = 1; i <= 8; ++i) {
        EXPECT_FALSE(visible("//Label_held" + std::to_string(i))) << i;
    }

    // Confirming with nothing picked only gives a tip.
    ASSERT_TRUE(client.tap("//Button_confirm"));
    EXPECT_TRUE(tipped(choosepropUI::kTextNoChoice));
    // The second place needs 6 stars whatever it costs.
    ASSERT_TRUE(client.tap("//Panel_offer2"));
    // Only one offer can be ticked at a time.
    EXPECT_TRUE(visible("//Image_tick2"));
    EXPECT_FALSE(visible("//Image_tick1"));
    // The offer costs 4 and 5 stars are left, but the test is 3 stars per place: 3 x 2 = 6. So it
    // is refused with a tip, and the window stays open for another pick.
    ASSERT_TRUE(client.tap("//Button_confirm"));
    EXPECT_TRUE(tipped(choosepropUI::kTextTooFewStars));
    EXPECT_TRUE(client.isShown(eUI::UI_SJZDChooseProp));

    bool figuresBack = false;
    // The handler writes to a local variable by reference, so it is removed right after the tap,
    // before the variable goes out of scope.
    EventManager::registEvent(EventHandler([&](const evt::SJZD_HIDE_MONSTER& e) { figuresBack = e.visible; }),
                              this);
    // The first place needs 3 stars, and 5 are left.
    ASSERT_TRUE(client.tap("//Panel_offer1"));
    ASSERT_TRUE(client.tap("//Button_confirm"));
    EventManager::removeObjectAllFunc(EVT::SJZD_HIDE_MONSTER, this);
    EXPECT_FALSE(client.isOpen(eUI::UI_SJZDChooseProp));
    EXPECT_TRUE(figuresBack);
    // The client clears its offers when it sends the choice, without waiting for the answer. The
    // bonus itself appears only with the server's next record, awaited below.
    EXPECT_TRUE(SjzdState::get().sjzdprop->attrlist.empty());
    ASSERT_TRUE(waitFor([this] { return received(PktType::CS_ChooseProp) == 1; }));
    ASSERT_TRUE(waitFor([] { return !SjzdState::get().sjzd->attrlist.empty(); }))
        << "the server's next record";
}

TEST_F(OldTowerGroupWindowsTest, TheClaimTierFollowsTheGroupsStars) {
    ASSERT_TRUE(open());
    struct Case {
        std::vector<std::uint8_t> starnum;
        const char* count;  // of the first place; null: hidden
    };
    // Two stars earn nothing and hide the reward. From 3 to 5 stars it is tier 1, from 6 tier 2,
    // and 9 stars reach tier 3. How the stars are spread over the floors makes no difference, as
    // {1, 1, 1} and {3, 2, 0} show.
    for (const Case& c : {Case{{1, 1, 0}, nullptr}, Case{{1, 1, 1}, "3000"}, Case{{3, 2, 0}, "3000"},
                          Case{{3, 3, 0}, "6000"}, Case{{3, 3, 3}, "9000"}}) {
        // Written straight into the client's record, because nothing is claimed here and the
        // server need not know.
        SjzdState::get().sjzd->currlevel = 4;
        SjzdState::get().sjzd->starnum = c.starnum;
        client.open(eUI::UI_SJZDGetENC);
        EventManager::sendEvent(EVT::SJZD_GETENC);
        const std::uint32_t stars = sumStars(c.starnum);
        EXPECT_EQ(visible("//Panel_reward1"), c.count != nullptr) << stars << " stars";
        if (c.count != nullptr) {
            EXPECT_EQ(client.text("//Panel_reward1//Label_count"), c.count) << stars << " stars";
        }
        // Closed after each case, so the next one starts from a newly opened window.
        client.close(eUI::UI_SJZDGetENC);
    }
}

TEST_F(OldTowerGroupWindowsTest, AfterTheLastFloorTheDisplayKeepsTheLastGroup) {
    // Past the end of the sample rows. The display falls back to the last row, floor 8, whose
    // group runs from 7 to 9.
    serverTower().currlevel = 49;
    serverTower().ended = true;
    ASSERT_TRUE(open());
    client.open(eUI::UI_SJZDDisPlayENC);
    EventManager::sendEvent(EVT::SJZD_SHOWENC);
    // Eight sample floors: floor 8's group, 7-9, and its row 9.
    EXPECT_EQ(client.text("//Label_range"), gamedata::getConsStr(displayencUI::kTextRange, {7, 9}));
    for (int t = 1; t <= 3; ++t) {
        const std::string n = std::to_string(t);
        // The tiers ask for 3, 6 and 9 stars, and each pays its own multiple of 9000.
        EXPECT_EQ(client.text("//Label_tierStar" + n), std::to_string(3 * t));
        EXPECT_TRUE(visible("//Panel_reward" + n + "_1"));
        EXPECT_FALSE(visible("//Panel_reward" + n + "_2")) << "one reward per tier in the sample";
        EXPECT_EQ(client.text("//Panel_reward" + n + "_1//Label_count"),
                  gamedata::getConsStr(110229, {9000 * t}));
    }
}

TEST_F(OldTowerGroupWindowsTest, HeldBonusesShowInEightRows) {
    // Held bonuses belong to the server's record and reach the client with the open reply.
    serverTower().attrlist = {{"atk", 5}, {"hp", 10}};
    ASSERT_TRUE(open());
    client.open(eUI::UI_SJZDShowProp);
    EventManager::sendEvent(EVT::SJZD_SHOWPROP);
    // A row joins the attribute's display name with its percentage.
    EXPECT_EQ(client.text("//Label_prop1"), GlobalFun::ProtyName("atk") + "+5%");
    EXPECT_EQ(client.text("//Label_prop2"), GlobalFun::ProtyName("hp") + "+10%");
    for (int i = 3; i <= 8; ++i) {
        EXPECT_FALSE(visible("//Label_prop" + std::to_string(i))) << i;
    }
    // The window is still open. The same event must refill it and hide the two rows that were
    // showing.
    SjzdState::get().sjzd->attrlist.clear();
    EventManager::sendEvent(EVT::SJZD_SHOWPROP);
    for (int i = 1; i <= 8; ++i) {
        EXPECT_FALSE(visible("//Label_prop" + std::to_string(i))) << "none held: " << i;
    }
    auto window = client.window(eUI::UI_SJZDShowProp);
    ASSERT_NE(window, nullptr);
    engine::Node* background = engine::ui::findByName(window->frameNode.get(), "//Panel_content");
    ASSERT_NE(background, nullptr);
    ASSERT_TRUE(engine::ui::tap(*background)) << "a touch anywhere";
    ASSERT_TRUE(waitFor([this] { return !client.isOpen(eUI::UI_SJZDShowProp); }));
}

TEST_F(OldTowerGroupWindowsTest, TheOlderRankingShowsTheRecordsStarsOnTheOwnLine) {
    // Deliberately different from the role's value in the ranking, 30 - 2 = 28, so the test can
    // tell which of the two is shown.
    serverTower().todaystar = 12;
    ASSERT_TRUE(open());
    pkt::SC_GetSortData reply;
    for (int i = 1; i <= 5; ++i) {
        pkt::SortData entry;
        entry.name = "p" + std::to_string(i);
        // The role's own guid goes in second place. The window finds the own line by this id, not
        // by the name.
        entry.playerid = i == 2 ? role_->guid : "other" + std::to_string(i);
        entry.value = 30 - i;
        reply.sortlist.push_back(entry);
    }
    sjzdsortUI::open(reply);
    ASSERT_TRUE(client.isShown(eUI::UI_SJZDSort));
    EXPECT_EQ(client.text("//Label_ownValue"), gamedata::getConsStr(sjzdsortUI::kTextValue, {12}))
        << "the record's stars, not the entry's 28";
    EXPECT_FALSE(visible("//Image_notRanked"));
    EXPECT_TRUE(visible("//Image_ownCrown"));
    auto* crown = dynamic_cast<engine::ui::ImageView*>(client.find("//Image_ownCrown"));
    ASSERT_NE(crown, nullptr);
    // The crown follows the role's place in the list. Place 4 has no picture and gives an empty
    // path.
    EXPECT_EQ(crown->getRenderFile(), sjzdsortUI::crownOf(2));
    EXPECT_EQ(sjzdsortUI::crownOf(2), "text/txt/phb_2st.png");
    EXPECT_EQ(sjzdsortUI::crownOf(4), "");

    // Takes out the own entry, the second one. Opening again with the new list must switch the own
    // line from the crown to the not-ranked picture.
    reply.sortlist.erase(reply.sortlist.begin() + 1);
    sjzdsortUI::open(reply);
    EXPECT_TRUE(visible("//Image_notRanked")) << "not in the list";
    EXPECT_FALSE(visible("//Image_ownCrown"));
}

TEST_F(OldTowerGroupWindowsTest, APaidResetTheServersCouponsDoNotCoverIsRefused) {
    devserver::OldTowerRole& tower = serverTower();
    tower.ended = true;
    // No free reset is left, only a paid one for 150 coupons.
    tower.freetimes = 0;
    tower.unfreetimes = 1;
    tower.resetmoney = 150;
    devserver::RoleState* held = server.roleState(*server.latestSession(devserver::Side::Game));
    ASSERT_NE(held, nullptr);
    // Sets the balance the server itself checks; the client's copy is a separate number.
    held->money[devserver::charge::kCoupons] = 100;
    ASSERT_TRUE(open());
    SJZDMsg::sendReset();
    // Waits for the request to arrive and for everything it set off, so the unchanged values below
    // show a refusal and not a late answer.
    ASSERT_TRUE(waitFor([this] { return received(PktType::CS_SjzdReset) == 1; }) && idle());
    EXPECT_EQ(tower.unfreetimes, 1);
    EXPECT_TRUE(tower.ended) << "the run stays ended";
    EXPECT_EQ(held->money[devserver::charge::kCoupons], 100);

    // Now the server's balance covers the price: 200 - 150 leaves 50, and the paid reset is used
    // up.
    held->money[devserver::charge::kCoupons] = 200;
    // The client's balance was never set to 200, so its change is measured from its own starting
    // value.
    const double before = PlayerData::get().MoneyBag[MoneyType::unbind];
    SJZDMsg::sendReset();
    ASSERT_TRUE(waitFor([&] { return !tower.ended; }));
    EXPECT_EQ(tower.unfreetimes, 0);
    EXPECT_EQ(held->money[devserver::charge::kCoupons], 50);
    ASSERT_TRUE(waitFor([&] { return PlayerData::get().MoneyBag[MoneyType::unbind] == before - 150; }))
        << "the client is told";
}

}  // namespace
