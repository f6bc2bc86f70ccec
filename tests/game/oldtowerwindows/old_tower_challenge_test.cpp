// The old tower's extreme challenge over the devserver: the position list by today's highest floor, a first
// win played through its battle to the first-win window, attempts used up and bought, the VIP hint.

#include "game/login/LoginRoadFixture.h"
#include "support/ProbeWindow.h"

#include "devserver/DevServerOldTower.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/public/OldTowerHubPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/WanFaPackets.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ShopTables.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/shenjinzhidi/SJZDBuyCountUI.h"
#include "app/ui/shenjinzhidi/SJZDData.h"
#include "app/ui/shenjinzhidi/SJZDJiXianChallengeUI.h"
#include "app/ui/shenjinzhidi/SJZDJiXianFirstWinUI.h"
#include "app/ui/shenjinzhidi/ShenjinzhidiWindowIds.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

// GlobaVar.h clashes with the login fixture's globals; these two are all the test needs of it.
namespace GlobaVar {
// These declarations must be kept in step with GlobaVar.h by hand. A changed parameter list shows
// up at link time, a changed return type may not.
int kGlobalVar_MaxVipLevel();
void setCountedMaxima(int vipRows, int duanjinRows);
}  // namespace GlobaVar

namespace {

using State = SJZDJiXianChallengeUI::ItemState;

// Puts a VIP 0 role on floor 7 and gives the tests helpers for the position list and for whole
// battles. A test first adjusts the server's record, then calls openChallenge, which fetches that
// record and opens the window over it. Items count from 0 and positions from 1, so item 0 shows
// position 1.
class OldTowerChallengeTest : public LoginRoadFixture {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(enterForDungeons());
        ASSERT_TRUE(idle()) << "the login burst answered";
        // The login helper used here returns no role, so the character is looked up through the
        // newest game session.
        devserver::Session* session = server.latestSession(devserver::Side::Game);
        ASSERT_NE(session, nullptr);
        role_ = server.roleOf(*session);
        ASSERT_NE(role_, nullptr);
        probeWindow(eUI::UI_ShopGoldNotEnough);
        probeWindow(eUI::UI_BuZhen);
        recordTextTips();
        PlayerData::get().vip = VipRecord{};
        PlayerData::get().vip->level = 0;
        // The counted maximum outlives a single test. It is kept here and put back in TearDown, so
        // later tests do not see the value set on the next line.
        maxVip_ = GlobaVar::kGlobalVar_MaxVipLevel();
        GlobaVar::setCountedMaxima(static_cast<int>(gamedata::loader().getTable("vip")->size()), 0);
        // Floor 7 today: positions 1 (needs 3) and 2 (needs 6) are open, 3 (needs 9) is not.
        serverTower().todaylevel = 7;
        // Lets fightThrough notice the end of a battle. The handler captures the fixture and is
        // removed in TearDown.
        EventManager::registEvent(EventHandler([this](const evt::BATTLE_OVER&) { ++battlesOver_; }), this);
    }
    void TearDown() override {
        EventManager::removeObjectAllFunc(EVT::BATTLE_OVER, this);
        GlobaVar::setCountedMaxima(maxVip_, 0);
    }

    devserver::OldTowerRole& serverTower() { return devserver::oldtower::roleState(server, role_->guid); }
    std::shared_ptr<SJZDJiXianChallengeUI> window() {
        return client.window<SJZDJiXianChallengeUI>(eUI::UI_SJZDJiXianChallenge);
    }
    // Fills the pool before opening the window, because the window builds its list from it. The
    // result is false if the reply or the window does not come, so callers have to assert it.
    bool openChallenge() {
        SendGamePacket(pkt::CS_OpenSjzd{});
        // The flag may still be set from an earlier open, so idle() is needed as well to let the
        // new reply come in.
        if (!waitFor([] { return SJZDData::get().isInit; }) || !idle()) {
            return false;
        }
        client.open(eUI::UI_SJZDJiXianChallenge);
        return waitFor([this] { return client.isShown(eUI::UI_SJZDJiXianChallenge); }) && idle();
    }
    // Null when the list is missing or has no such item; the helpers below pass that on instead of
    // crashing.
    engine::Node* item(std::size_t k) {
        auto* list = dynamic_cast<engine::ui::ListView*>(client.find("//ListView_pos"));
        return list != nullptr && k < list->getItemCount() ? list->getItem(k) : nullptr;
    }
    std::string itemText(std::size_t k, const std::string& name) {
        engine::Node* row = item(k);
        auto* label =
            row ? dynamic_cast<engine::ui::Text*>(engine::ui::findByName(row, "//" + name)) : nullptr;
        return label != nullptr ? label->getString() : "<none>";
    }
    // True means that the touch area was found and tapped. It does not mean that the position was
    // selected: a locked one takes the tap and only shows a tip.
    bool tapItem(std::size_t k) {
        engine::Node* row = item(k);
        engine::Node* touch = row ? engine::ui::findByName(row, "//Panel_touch") : nullptr;
        return touch != nullptr && engine::ui::tap(*touch);
    }
    bool tipShown(const std::string& text) const {
        return std::find(tips.begin(), tips.end(), text) != tips.end();
    }
    int fightsSent() const { return server.countReceived(packetId(PktType::CS_Sjzd_Jxtz)); }
    // The boss name comes from the same pool row that the window uses, so the tests hold no names
    // of their own.
    static std::string bossOf(std::int64_t pos) {
        const SjzdJxtzRow* row = SJZDData::get().getDataWithPos(pos);
        return row != nullptr && row->monsterCfg ? row->monsterCfg->name : "<none>";
    }
    // The fight button tapped and the battle played through its result window.
    bool fightThrough() {
        // The end is judged against this number and not against zero, because one test may play
        // several battles.
        const int before = battlesOver_;
        if (!client.tap("//Button_fight")) {
            return false;
        }
        // The condition also does work: each time it is asked, it taps away a result window that
        // is showing, whether won or lost. It is met only after BATTLE_OVER has raised the
        // counter.
        return tapThroughTalksUntil(
            [&] {
                for (const WindowId result : {eUI::UI_FightEndJXTZWin, eUI::UI_FightEndJXTZLose}) {
                    if (auto shown = client.window(result)) {
                        // The challenge's result windows close on their root panel.
                        if (engine::Node* bg =
                                engine::ui::findByName(shown->frameNode.get(), "//Panel_Root")) {
                            engine::ui::tap(*bg);
                        }
                    }
                }
                return battlesOver_ > before;
            },
            600);
    }

    devserver::Character* role_ = nullptr;
    int battlesOver_ = 0;
    int maxVip_ = 0;
};

TEST_F(OldTowerChallengeTest, TheListFollowsTodaysFloorAndTheAttackPosition) {
    ASSERT_TRUE(openChallenge());
    auto ui = window();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->rowCount(), 4u) << "positions 1 to the attack position + 3";
    EXPECT_EQ(ui->selected(), 1u);
    EXPECT_EQ(itemText(0, "Label_name"), bossOf(1));
    EXPECT_FALSE(item(0)->getChildByName("Label_limit")->isVisible());
    // Floor 7 is enough for position 2, which needs 6, so the lock that remains is the unbeaten
    // position 1.
    EXPECT_EQ(itemText(1, "Label_limit"),
              gamedata::getConsStr(SJZDJiXianChallengeUI::kLimitBeatBefore, {bossOf(1)}));
    // Position 3 fails on both counts, its floor and the unbeaten position before it; the floor is
    // the reason shown.
    EXPECT_EQ(itemText(2, "Label_limit"), gamedata::getConsStr(SJZDJiXianChallengeUI::kLimitFloor, {9}));
    EXPECT_EQ(client.text("//Label_firstWin"), "100");
    EXPECT_EQ(client.text("//Label_rewardCount"),
              gamedata::getConsStr(SJZDJiXianChallengeUI::kTextCount, {"2万"}))
        << "20000 written in wan above 10000";
    EXPECT_EQ(client.text("//Label_count"), "3");

    // A tap on a locked item gives the same reason as its label, but as a tip, and leaves the
    // selection alone.
    ASSERT_TRUE(tapItem(1));
    EXPECT_TRUE(tipShown(gamedata::getConsStr(SJZDJiXianChallengeUI::kTipBeatBefore, {bossOf(1)})));
    ASSERT_TRUE(tapItem(2));
    EXPECT_TRUE(tipShown(gamedata::getConsStr(SJZDJiXianChallengeUI::kTipFloor, {9})));
    EXPECT_EQ(ui->selected(), 1u) << "neither locked position is selected";
}

TEST_F(OldTowerChallengeTest, AFloorEqualToTheNeededLevelLocksTheItemButNotTheFight) {
    // Exactly the level that position 1 needs. The item asks for a floor above it and shows the
    // lock, while the fight button accepts a floor that reaches it.
    serverTower().todaylevel = 3;
    ASSERT_TRUE(openChallenge());
    EXPECT_EQ(SJZDJiXianChallengeUI::itemState(*SJZDData::get().getDataWithPos(1), 1), State::FloorLocked);
    EXPECT_EQ(itemText(0, "Label_limit"), gamedata::getConsStr(SJZDJiXianChallengeUI::kLimitFloor, {3}));
    auto* fight = dynamic_cast<engine::ui::Widget*>(client.find("//Button_fight"));
    ASSERT_NE(fight, nullptr);
    EXPECT_TRUE(fight->isEnabled()) << "the selected position is challengeable at its needed floor";
}

TEST_F(OldTowerChallengeTest, TheListScrollsTheSelectedPositionToTheLeftEdge) {
    // Position 1 won, floor 20: the attack is at 2 and five positions show, wider than the list.
    serverTower().hadpos = 1;
    serverTower().todaylevel = 20;
    ASSERT_TRUE(openChallenge());
    auto ui = window();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->selected(), 2u);
    ASSERT_EQ(ui->rowCount(), 5u);
    auto* list = dynamic_cast<engine::ui::ListView*>(client.find("//ListView_pos"));
    ASSERT_NE(list, nullptr);
    // The distance between the left edges of two neighbouring items, which is how far the list
    // must move to bring position 2 to the edge.
    const float step = list->getItemModel()->getContentSize().width + list->getItemsMargin();
    // The part of the items that does not fit in the view, which is the whole distance the list
    // can scroll.
    const float hidden = list->getInnerContainerSize().width - list->getContentSize().width;
    // With less hidden than one step, position 2 could not reach the left edge and the percentage
    // below would pass 100.
    ASSERT_GT(hidden, step) << "the layout's list must be narrower than its five items";
    // The scroll position is a share of the hidden width: a step of 100 with 250 hidden would be
    // 40 percent.
    EXPECT_NEAR(list->getScrolledPercentHorizontal(), step / hidden * 100.0f, 0.5f);
}

TEST_F(OldTowerChallengeTest, AFirstWinOpensItsWindowAfterTheBattleAndThenShowsTheMark) {
    ASSERT_TRUE(openChallenge());
    auto ui = window();
    ASSERT_NE(ui, nullptr);
    const int sent = fightsSent();
    ASSERT_TRUE(fightThrough());
    EXPECT_EQ(fightsSent(), sent + 1);
    // The pool has already moved on to position 2 here, while the first-win window still names
    // position 1, the one just beaten.
    EXPECT_EQ(SJZDData::get().getCurAtkIndex(), 2u);
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_SJZDJiXianFirstWin); }))
        << "opened once the battle's result window has closed";
    auto firstWin = client.window<SJZDJiXianFirstWinUI>(eUI::UI_SJZDJiXianFirstWin);
    ASSERT_NE(firstWin, nullptr);
    EXPECT_EQ(firstWin->position(), 1);
    // The flag is up while the first-win window is due or open. It holds back the mark checked on
    // the next line and falls when that window closes.
    EXPECT_TRUE(ui->firstWinFlag());
    EXPECT_FALSE(client.find("//Image_got")->isVisible()) << "hidden until the first-win window closes";
    EXPECT_EQ(itemText(1, "Label_name"), bossOf(2));
    EXPECT_FALSE(item(1)->getChildByName("Label_limit")->isVisible()) << "position 2 opened at once";
    const std::string reward = client.text("//Label_reward");
    // Finding the text at index 0 means the label starts with it; whatever follows the number is
    // not tested.
    EXPECT_EQ(reward.rfind("100", 0), 0u) << reward;

    // The whole content panel takes the touch that closes the window; there is no button to look
    // for.
    engine::Node* anywhere = engine::ui::findByName(firstWin->frameNode.get(), "//Panel_content");
    ASSERT_NE(anywhere, nullptr);
    ASSERT_TRUE(engine::ui::tap(*anywhere));
    ASSERT_TRUE(waitFor([this] { return !client.isOpen(eUI::UI_SJZDJiXianFirstWin); }));
    EXPECT_FALSE(ui->firstWinFlag());
    EXPECT_TRUE(client.find("//Image_got")->isVisible());

    // A second battle of the window: no first win, no first-win window.
    ui->touchItem(1);
    // Position 1 is already won but can still be selected and fought again.
    ASSERT_EQ(ui->selected(), 1u);
    ASSERT_TRUE(fightThrough());
    // Gives a first-win window time to open by mistake before its absence is checked.
    ASSERT_TRUE(idle());
    EXPECT_FALSE(client.isOpen(eUI::UI_SJZDJiXianFirstWin));
}

TEST_F(OldTowerChallengeTest, WithNoAttemptsTheFightButtonOpensThePurchaseEvenWithNoneLeft) {
    // All three daily attempts used and none bought, so the count is 0.
    serverTower().hadatk = 3;
    ASSERT_TRUE(openChallenge());
    EXPECT_EQ(client.text("//Label_count"), "0");
    const int sent = fightsSent();
    ASSERT_TRUE(client.tap("//Button_fight"));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_SJZDBuyCount); }));
    EXPECT_EQ(fightsSent(), sent) << "no fight without attempts";
    // The window opens although the VIP limit is reached, and its text says that none are left.
    EXPECT_EQ(client.text("//Label_text"), gamedata::getConsStr(SJZDBuyCountUI::kTextLeft, {0}))
        << "VIP 0 may buy none today";
    // Exactly the price of the first purchase, so the client's own check passes and the request
    // goes out.
    PlayerData::get().MoneyBag[MoneyType::unbind] = 30;
    const int buys = server.countReceived(packetId(PktType::CS_Sjzd_JxtzBuyTimes));
    ASSERT_TRUE(client.tap("//Button_ok"));
    ASSERT_TRUE(waitFor([this, buys] {
        return server.countReceived(packetId(PktType::CS_Sjzd_JxtzBuyTimes)) == buys + 1;
    })) << "its OK still asks the server";
    ASSERT_TRUE(waitFor([this] { return !client.isOpen(eUI::UI_SJZDBuyCount); }));
    // Three daily attempts + 1 bought - 3 used. That one is spent in the battle below, which shows
    // that the bought attempt can be fought with.
    EXPECT_EQ(client.text("//Label_count"), "1") << "the attempts text follows the purchase";

    ASSERT_TRUE(fightThrough());
    EXPECT_EQ(fightsSent(), sent + 1);
}

TEST_F(OldTowerChallengeTest, TheAddButtonBuysOrNamesTheNextVipLevel) {
    ASSERT_TRUE(openChallenge());
    // VIP 0 buys none: the hint names VIP 1 and its limit.
    ASSERT_TRUE(client.tap("//Button_add"));
    // The VIP hint uses the same window as missing coupons do, so that window being open and the
    // purchase window not tells the two paths apart.
    ASSERT_TRUE(client.isOpen(eUI::UI_ShopGoldNotEnough));
    EXPECT_FALSE(client.isOpen(eUI::UI_SJZDBuyCount));
    client.close(eUI::UI_ShopGoldNotEnough);

    // Above every VIP level with its purchases used: no level left to name.
    PlayerData::get().vip->level = 99;
    // Level 99 has no viptimes row, so its limit is 0. Setting the bought count to that limit
    // leaves nothing to buy.
    SJZDData::get().setBuyCount(static_cast<std::uint32_t>(SJZDData::get().getTotalBuyCount()));
    ASSERT_TRUE(client.tap("//Button_add"));
    EXPECT_TRUE(tipShown(gamedata::getConsStr(SJZDJiXianChallengeUI::kTextNoMoreVip)));
    EXPECT_FALSE(client.isOpen(eUI::UI_ShopGoldNotEnough));
    EXPECT_FALSE(client.isOpen(eUI::UI_SJZDBuyCount));
    // Back to none bought, so the last step sees the first price again.
    SJZDData::get().setBuyCount(0);

    // This level still has purchases left for today, so the same button now opens the purchase
    // window in place of a hint.
    PlayerData::get().vip->level = 3;
    ASSERT_TRUE(client.tap("//Button_add"));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_SJZDBuyCount); }));
    EXPECT_EQ(client.text("//Label_price"), "30");
}

TEST(OldTowerChallengeVipLabel, LevelsAboveTheFirstGmLevelReadAsGm) {
    // The first GM level itself still reads as a number. Only the levels above it are counted anew
    // from 1, so three above it reads GM3.
    const struct {
        std::int64_t level;
        std::string label;
    } cases[] = {
        {1, "1"},
        {gamedata::VIPGMFIRST, std::to_string(gamedata::VIPGMFIRST)},
        {gamedata::VIPGMFIRST + 1, "GM1"},
        {gamedata::VIPGMFIRST + 3, "GM3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SJZDJiXianChallengeUI::vipLabel(c.level), c.label) << c.level;
    }
}

}  // namespace
