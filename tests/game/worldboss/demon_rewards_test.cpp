/*
 * Tests the merit reward window and the ranking window, from the order of the rows to the claims
 * they send. setMerit writes the player's merit data, from which the rows, their needs and what is
 * claimable are worked out. Claims go out on a tap and take effect with the pushed reply, which
 * marks rows as claimed, reorders the list and, for a claim of all rows, closes the window.
 */
#include "game/worldboss/WorldBossFixture.h"

#include "app/public/WorldBossPacket.h"
#include "app/public/config/TextTable.h"
#include "app/ui/shouzuruqing/MoShenGongXunAward.h"
#include "app/ui/shouzuruqing/Shouzuruqing.h"
#include "app/ui/shouzuruqing/ShouzuruqingWindowIds.h"

#include "support/ProbeWindow.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ListView.h"

#include <string>
#include <vector>

namespace worldbosstest {
namespace {

class DemonRewardsTest : public WorldBossTest {
  protected:
    // Without a level the entry is left unset, which is not the same as 0: an unset entry picks
    // the band of 35, whose first two rows need 300 and 600.
    static void setMerit(std::int64_t merit, std::optional<std::int64_t> level = std::nullopt) {
        PlayerData& player = PlayerData::get();
        player.comData[COMDATA_ENUM::mu_gx] = merit;
        if (level) {
            player.comData[COMDATA_ENUM::mu_playerlevel] = *level;
        }
    }
    // The role id is built from the name, so names must differ within a list. avatarbox decides
    // whether the portrait frame shows.
    static pkt::MonsterUpOneSort entry(const std::string& name, std::uint32_t avatarbox) {
        return {name, "123456", 50000, "role-" + name, 60, 0, avatarbox, 10001};
    }
};

TEST_F(DemonRewardsTest, ClaimedRowsFollowTheUnclaimedAndANeedOfZeroIsNeverClaimable) {
    setMerit(1000000, 130);
    EXPECT_EQ(MoShenGongXunAward::rowList(), (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}))
        << "row 9 has a reward in band 6";
    // Being listed and being claimable are separate: a row is listed for having a reward, but
    // claimable only with a need above 0 that the merit meets.
    EXPECT_EQ(MoShenGongXunAward::canGetAwardDeineid(), (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6, 7, 8}))
        << "row 9 needs 0 there";
    // Merit of 600 meets rows 1 and 2. Row 1 is claimed, so it moves behind row 9 and only row 2
    // can still be claimed.
    setMerit(600, 35);
    GlGxGet().insert(1);
    EXPECT_EQ(MoShenGongXunAward::rowList(), (std::vector<std::int64_t>{2, 3, 4, 5, 6, 7, 8, 9, 1}));
    EXPECT_EQ(MoShenGongXunAward::canGetAwardDeineid(), (std::vector<std::uint32_t>{2}));
}

TEST_F(DemonRewardsTest, ClaimAllSendsEveryClaimableRowAndClosesOnTheReply) {
    setMerit(600);
    client_->open(eUI::UI_MOSHENGONGXUN);
    client_->step();
    auto window = client_->window<MoShenGongXunAward>(eUI::UI_MOSHENGONGXUN);
    ASSERT_TRUE(window);
    EXPECT_EQ(client_->text("//Panel_5//Label_condition"), "今日功勋到达300可以领取");
    EXPECT_EQ(client_->text("//Panel_5//Label_progress"), "600/300");
    // This button claims all rows, whatever its name suggests.
    ASSERT_TRUE(client_->tap("//Button_close02"));
    const auto sent = client_->lastSent<pkt::CS_MonsterUpGetGxRewards>(PktType::CS_MonsterUpGetGxRewards);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->defineid, (std::vector<std::uint32_t>{1, 2}));
    EXPECT_EQ(sent->onekey, 1);
    // The last field marks the reply as one to a claim of all rows, and this makes the window
    // close. With 0 there, as in the next test, it stays open.
    push(PktType::SC_MonsterUpGetGxRewardsRet, pkt::SC_MonsterUpGetGxRewardsRet{0, {1, 2}, 1});
    client_->step();
    const auto popup = takePopup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->size(), 2u);
    EXPECT_FALSE(client_->isOpen(eUI::UI_MOSHENGONGXUN)) << "a claim-all closes the window";

    client_->open(eUI::UI_MOSHENGONGXUN);
    client_->step();
    tips_.clear();
    // The count is taken before the tap. Rows 1 and 2 are now claimed and 600 reaches no further,
    // so the tap must show a tip and send nothing.
    const std::size_t sends = client_->sentCount(PktType::CS_MonsterUpGetGxRewards);
    ASSERT_TRUE(client_->tap("//Button_close02"));
    EXPECT_EQ(client_->sentCount(PktType::CS_MonsterUpGetGxRewards), sends);
    ASSERT_FALSE(tips_.empty());
    EXPECT_EQ(tips_.back(), gamedata::getConsStr(110777));
}

// Rows are reused: a row's tap claims the row it shows now, not the one it was first drawn for.
TEST_F(DemonRewardsTest, ARowsTapClaimsTheRowItShowsAfterTheListReorders) {
    setMerit(600);
    client_->open(eUI::UI_MOSHENGONGXUN);
    client_->step();
    // The path finds the topmost row, which is row 1 for now. The same path is tapped again after
    // the reply, when row 2 has taken that place.
    ASSERT_TRUE(client_->tap("//Panel_5//Panel_195"));
    auto sent = client_->lastSent<pkt::CS_MonsterUpGetGxRewards>(PktType::CS_MonsterUpGetGxRewards);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->defineid, (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(sent->onekey, 0);

    push(PktType::SC_MonsterUpGetGxRewardsRet, pkt::SC_MonsterUpGetGxRewardsRet{0, {1}, 0});
    client_->step();
    ASSERT_TRUE(takePopup());
    ASSERT_TRUE(client_->isOpen(eUI::UI_MOSHENGONGXUN));
    // The reordered list shows 600 of 600, the need of row 2, so the next tap has to send 2 even
    // though the widget is the one that sent 1.
    EXPECT_EQ(client_->text("//Panel_5//Label_progress"), "600/600") << "row 2 is on top now";
    ASSERT_TRUE(client_->tap("//Panel_5//Panel_195"));
    sent = client_->lastSent<pkt::CS_MonsterUpGetGxRewards>(PktType::CS_MonsterUpGetGxRewards);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->defineid, (std::vector<std::uint32_t>{2}));
}

TEST_F(DemonRewardsTest, TheRankingsCrownTheFirstThreeAndTheBandsNameTheirPlaces) {
    // Four merit entries, one more than the places with a crown, and an empty damage list. The
    // last two numbers are the player's own places: 0 for merit, which shows a text instead of a
    // number, and 3 for damage.
    pkt::SC_MonsterUpGetSortListRet reply{
        0, {entry("甲", 2), entry("乙", 0), entry("丙", 0), entry("丁", 0)}, {}, 0, 3};
    client_->open(eUI::UI_MOSHENTOP, reply);
    client_->step();
    auto* merit = dynamic_cast<engine::ui::ListView*>(client_->find("//ListView_2"));
    ASSERT_NE(merit, nullptr);
    ASSERT_EQ(merit->getItemCount(), 4u);
    const auto& items = merit->getItems();
    EXPECT_TRUE(engine::ui::findByName(items[0].get(), "//Image_rank_25")->isVisible());
    EXPECT_TRUE(engine::ui::findByName(items[0].get(), "//Image_vipframegx")->isVisible());
    EXPECT_FALSE(engine::ui::findByName(items[1].get(), "//Image_vipframegx")->isVisible()) << "avatarbox 0";
    // The fourth entry has no crown and shows its place as a number instead.
    EXPECT_FALSE(engine::ui::findByName(items[3].get(), "//Image_rank_25")->isVisible());
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(engine::ui::findByName(items[3].get(), "//BitmapLabel_rank_3"))
                  ->getString(),
              "4");
    EXPECT_EQ(client_->text("//Label_myRank"), gamedata::getConsStr(110340));

    auto window = client_->window<MoShenRankingList>(eUI::UI_MOSHENTOP);
    ASSERT_TRUE(window);
    // The label for the player's own place is shared by the tabs, so switching must rewrite it
    // from the other list's number.
    window->selectTab(MoShenRankingList::kDamageTab);
    EXPECT_EQ(client_->text("//Label_myRank"), "3");
    window->selectTab(MoShenRankingList::kRewardTab);
    auto* bands = dynamic_cast<engine::ui::ListView*>(client_->find("//Panel_awardrank/ListView_1"));
    ASSERT_NE(bands, nullptr);
    // The hidden ninth band still counts as an item, so index 8 can be read below.
    ASSERT_EQ(bands->getItemCount(), 9u);
    EXPECT_FALSE(bands->getItems()[8]->isVisible()) << "the ninth band stays hidden";
    const auto label = [&bands](std::size_t i, const char* name) {
        return dynamic_cast<engine::ui::Text*>(engine::ui::findByName(bands->getItems()[i].get(), name))
            ->getString();
    };
    EXPECT_EQ(label(0, "//Label_01_21"), "第1名");
    // Index 4 starts at place 5 but covers six places, so from here on a band's index no longer
    // gives the place.
    EXPECT_EQ(label(4, "//Label_01_21"), "第5-10名");
    EXPECT_EQ(label(4, "//Label_02_23"), "1500");
    EXPECT_EQ(label(4, "//Label_03_25"), "1000");
    EXPECT_TRUE(client_->find("//Label_bottomawark")->isVisible());
}

}  // namespace
}  // namespace worldbosstest
