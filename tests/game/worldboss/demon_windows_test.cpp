/*
 * Drives the demon list, detail and prompt windows through a test client, with server replies
 * pushed by hand. Each test first writes demon records straight into the global table that
 * GlMonsterUpData() returns, then opens a window and checks its labels, the packets sent and the
 * tips raised. The windows share that table, so a change made behind an open window shows only
 * after an event or an explicit refresh, while a tap reads the current record. Clock and token
 * count are set before a window opens, because cost and countdown are worked out from them.
 */
#include "game/worldboss/WorldBossFixture.h"

#include "app/global/EVT.h"
#include "app/public/WorldBossPacket.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/shouzuruqing/MoShenEvents.h"
#include "app/ui/shouzuruqing/MoShenInfoDialog.h"
#include "app/ui/shouzuruqing/MoShenLayer.h"
#include "app/ui/shouzuruqing/MoShenMsg.h"
#include "app/ui/shouzuruqing/Shouzuruqing.h"
#include "app/ui/shouzuruqing/ShouzuruqingWindowIds.h"

#include "support/ProbeWindow.h"

#include "engine/ui/LayoutLoader.h"

#include <initializer_list>
#include <string>

namespace worldbosstest {
namespace {

class DemonWindowsTest : public WorldBossTest {
  protected:
    void SetUp() override {
        WorldBossTest::SetUp();
        // These windows are opened by the code under test but are not its subject; probes take
        // their place so that an opening can be observed without building the real screens.
        for (const WindowId probe : std::initializer_list<WindowId>{
                 eUI::UI_ShopPurchasePower, eUI::UI_CHAPTER, eUI::UI_MOSHENTOP, eUI::UI_MOSHENGONGXUN}) {
            probeWindow(probe);
        }
        // The handlers capture this and are registered under this as their key, so TearDown can
        // drop them by the same key. Left registered, they would count into a destroyed fixture
        // during a later test.
        EventManager::registEvent(EVT::MOSHEN_COMEUP_FIGHT,
                                  EventHandler([this](const EventArgs&) { ++fights_; }), this);
        EventManager::registEvent(EVT::MOSHEN_COMEUP_IGNORE,
                                  EventHandler([this](const EventArgs&) { ++ignores_; }), this);
    }
    void TearDown() override {
        EventManager::removeObjectAllFunc(EVT::MOSHEN_COMEUP_FIGHT, this);
        EventManager::removeObjectAllFunc(EVT::MOSHEN_COMEUP_IGNORE, this);
        WorldBossTest::TearDown();
    }
    // Writes the record under its owner, replacing an earlier one of the same owner, and sends no
    // event. A living demon has 150000 of 200000 health and a dead one 0; by default it escapes 90
    // seconds after the fixture's fixed time.
    static void addDemon(const std::string& owner, bool dead = false,
                         std::int64_t endTime = rechargetest::kNow + 90) {
        GlMonsterUpRecord demon;
        demon.upid = 37;
        demon.ownerid = owner;
        demon.maxhp = 200000;
        demon.curhp = dead ? 0 : 150000;
        demon.ownername = "甲";
        demon.monsterlevel = 3;
        demon.endTime = endTime;
        demon.isDead = dead;
        GlMonsterUpData()[owner] = demon;
    }
    // A failed assertion here leaves only this helper, not the calling test, which would then run
    // on with the old token count.
    void setTokens(std::int64_t count) {
        const std::optional<std::int64_t> kind = PlayerData::get().warTokenKind();
        ASSERT_TRUE(kind);
        PlayerData::get().AutoIncValue[*kind].curcount = count;
    }
    void openDetail(const std::string& owner) {
        client_->open(eUI::UI_MOSHENDETAIL, MoShenInfoDialog::Args{owner});
        client_->step();
    }
    int fights_ = 0;
    int ignores_ = 0;
};

TEST_F(DemonWindowsTest, TheListLaysThreeDemonsAPageAndShowsItsEmptyPanelWithoutAny) {
    client_->open(eUI::UI_MOSHEN);
    client_->step();
    auto list = client_->window<MoShenLayer>(eUI::UI_MOSHEN);
    ASSERT_TRUE(list);
    EXPECT_EQ(client_->sentCount(PktType::CS_MonsterUpGetSortList), 1u) << "asked each time it is shown";
    EXPECT_TRUE(client_->find("//Panel_zero")->isVisible());

    for (const char* owner : {"a", "b", "c", "d"}) {
        addDemon(owner, std::string(owner) == "d");
    }
    // The records went in without a notice, so the open list still shows its empty panel until
    // this event makes it lay out its pages. Four demons at three a page give two pages, the
    // second with one panel filled.
    EventManager::sendEvent(EVT::UPDATE_MOSHENPK);
    EXPECT_EQ(list->pageCount(), 2u);
    EXPECT_FALSE(client_->find("//Panel_zero")->isVisible());
    auto* pages = dynamic_cast<engine::ui::PageView*>(client_->find("//PageView_1"));
    ASSERT_NE(pages, nullptr);
    // The searches below start at the second page, so that a panel of the same name on the first
    // page cannot answer for it.
    const engine::Node* second = pages->getPages()[1].get();
    EXPECT_TRUE(engine::ui::findByName(second, "//Panel_01")->isVisible());
    EXPECT_FALSE(engine::ui::findByName(second, "//Panel_02")->isVisible());
    EXPECT_FALSE(engine::ui::findByName(second, "//Panel_03")->isVisible());
    EXPECT_TRUE(engine::ui::findByName(second, "//Panel_01/Label_status")->isVisible()) << "d is dead";

    // A rank of 0 is shown as the text entry 110200, while 7 is shown as the number itself.
    push(PktType::SC_MonsterUpGetSortListRet, pkt::SC_MonsterUpGetSortListRet{0, {}, {}, 0, 7});
    clearCover();
    EXPECT_EQ(client_->text("//Label_gongxunRank"), gamedata::getConsStr(110200));
    EXPECT_EQ(client_->text("//Label_shanghaiRank"), "7");

    // Closing the list removes the dead records from the shared table, so of the four demons only
    // a, b and c remain.
    client_->close(eUI::UI_MOSHEN);
    client_->step();
    EXPECT_FALSE(GlMonsterUpData().contains("d")) << "the dead go with the list";
    EXPECT_EQ(GlMonsterUpData().size(), 3u);
}

TEST_F(DemonWindowsTest, TheDetailRefusesADeadDemonAndSendsForTokensWhenShort) {
    setClock(at(kWednesday, 11, 59, 59));
    // The escape time lies 90 seconds after the clock set above, which the detail shows as
    // 00:01:30.
    addDemon(kMyId, false, at(kWednesday, 12, 1, 29));
    setTokens(1);
    openDetail(kMyId);
    auto detail = client_->window<MoShenInfoDialog>(eUI::UI_MOSHENDETAIL);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->shownCost(), 2);
    EXPECT_EQ(client_->text("//Label_blood"), "15万/20万");
    EXPECT_EQ(client_->text("//Label_chuzhenglingCount"), "1/10");
    EXPECT_EQ(client_->text("//Label_escapeTime"), "00:01:30");
    EXPECT_EQ(client_->text("//Label_level"), "3级");

    ASSERT_TRUE(client_->tap("//Button_quanli"));
    EXPECT_TRUE(client_->isOpen(eUI::UI_ShopPurchasePower)) << "2 tokens needed, 1 held";
    EXPECT_EQ(client_->sentCount(PktType::CS_MonsterUpRequestPk), 0u);
    client_->close(eUI::UI_ShopPurchasePower);

    setClock(at(kWednesday, 12));
    // Moving the clock alone leaves the dialog's figures as they were; the refresh works the cost
    // out again. It drops from 2 to 1, which the single token held now covers, so the same button
    // sends the request instead of opening the shop.
    detail->updateData();
    EXPECT_EQ(detail->shownCost(), 1) << "half cost from noon";
    ASSERT_TRUE(client_->tap("//Button_quanli"));
    const auto sent = client_->lastSent<pkt::CS_MonsterUpRequestPk>(PktType::CS_MonsterUpRequestPk);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->pvmtype, 2u);
    EXPECT_EQ(sent->ownerid, kMyId);
    clearCover();

    // The record is changed behind the open dialog with no refresh, so the refusal has to come
    // from a look at the table at the moment of the tap. The sent count stays at the 1 left by the
    // attack above.
    GlMonsterUpData()[kMyId].isDead = true;
    tips_.clear();
    ASSERT_TRUE(client_->tap("//Button_putong"));
    EXPECT_EQ(client_->sentCount(PktType::CS_MonsterUpRequestPk), 1u);
    ASSERT_FALSE(tips_.empty());
    EXPECT_EQ(tips_.back(), "叛军以亡");
}

TEST_F(DemonWindowsTest, AnEscapedDemonShowsZeroButKeepsItsAttacks) {
    // The escape time is five seconds past, so the countdown stops at zero instead of going
    // negative. Only the dead flag blocks an attack, and this record does not carry it.
    addDemon(kMyId, false, rechargetest::kNow - 5);
    setTokens(5);
    openDetail(kMyId);
    EXPECT_EQ(client_->text("//Label_escapeTime"), "00:00:00");
    ASSERT_TRUE(client_->tap("//Button_putong"));
    EXPECT_EQ(client_->sentCount(PktType::CS_MonsterUpRequestPk), 1u) << "the server answers an escape";
}

TEST_F(DemonWindowsTest, AnotherPlayersReportRaisesATipWhileADetailIsShown) {
    addDemon("role-b");
    client_->open(eUI::UI_MOSHEN);
    client_->step();
    openDetail("role-b");
    tips_.clear();
    // The report names the attacker, and a name equal to the player's own raises no tip. The
    // damage travels as a string, yet the tip formats it as an integer.
    push(PktType::SC_MonsterUpPkReport, pkt::SC_MonsterUpPkReport{"role-b", kMe, "1000"});
    EXPECT_TRUE(tips_.empty()) << "the own attack raises none";
    push(PktType::SC_MonsterUpPkReport, pkt::SC_MonsterUpPkReport{"role-b", "乙", "2000"});
    ASSERT_FALSE(tips_.empty());
    EXPECT_EQ(tips_.back(), gamedata::getConsStr(110339, {std::string("乙"), std::int64_t{2000}}));
}

TEST_F(DemonWindowsTest, ThePromptAsksAndLeadsToTheOwnDemon) {
    addDemon(kMyId);
    // The prompt takes the whole record as its argument. Accepting fires the fight event, closes
    // the prompt and opens the detail for the record's owner; declining fires the ignore event and
    // only closes it.
    client_->open(eUI::UI_MOSHENTIPS, GlMonsterUpData().at(kMyId));
    client_->step();
    EXPECT_EQ(client_->text("//Label_content"), "英雄，发现普通的魔将·35（3级），是否前往攻打？");
    ASSERT_TRUE(client_->tap("//Button_ok"));
    client_->step();
    EXPECT_EQ(fights_, 1);
    EXPECT_FALSE(client_->isOpen(eUI::UI_MOSHENTIPS));
    auto detail = client_->window<MoShenInfoDialog>(eUI::UI_MOSHENDETAIL);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->ownerid(), kMyId);

    // Accepting closed the first prompt, so a second one is opened to try the refusal.
    client_->open(eUI::UI_MOSHENTIPS, GlMonsterUpData().at(kMyId));
    client_->step();
    ASSERT_TRUE(client_->tap("//Button_No"));
    EXPECT_EQ(ignores_, 1);
    EXPECT_FALSE(client_->isOpen(eUI::UI_MOSHENTIPS));
}

}  // namespace
}  // namespace worldbosstest
