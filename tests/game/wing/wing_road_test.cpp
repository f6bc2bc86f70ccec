// Wings over the devserver: the stored account logs in, wears an orange wing on its main hero, strengthens
// it once and ten times up to twice its level, is refused past that, and refines it with stones; the record
// follows the server's wing list before each answer and the lineup's power follows the record.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServerWing.h"

#include "app/global/EventManager.h"
#include "app/public/BagPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/LineupPacket.h"
#include "app/public/PlayerPacket.h"
#include "app/public/WingPacket.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/knight/FormationTable.h"
#include "app/ui/wing/WingDevelopeUI.h"
#include "app/ui/wing/WingEvents.h"
#include "app/ui/wing/WingMsg.h"
#include "app/ui/wing/WingWindowIds.h"

namespace {

// Runs the wing features end to end: a request leaves the client, the devserver changes its own
// state, and its pushes bring inventory, events and lineup power up to date. The tests prepare the
// server's role first and push the same change to the client, because the two sides keep separate
// copies. Nothing arrives at once, so results are awaited with waitFor before they are checked.
// The first two tests use the message module directly, the last two go through the pages of the
// develop window.
constexpr std::uint32_t kSampleWing = 80001;
// Strengthening and feathering both spend this item.
constexpr std::uint32_t kStrengthenItem = 40007;

// Logs in over the devserver and gathers the strengthen and refine answers as they arrive, so a
// test can wait for the next one by the size of a list.
class WingRoadTest : public LoginRoadFixture {
  protected:
    void SetUp() override {
        LoginRoadFixture::SetUp();
        EventManager::registEvent(EventHandler([this](const evt::WINGQIANGHUA_OK& e) {
                                      // The list update came first: the inventory already holds the answered
                                      // level.
                                      const bag::WingPtr held =
                                          InventoryData::get().GetWingDataWithUUID(e.reply.uuid);
                                      // A failed ASSERT leaves just this handler: the answer is
                                      // then not recorded, and the test waiting for it fails as
                                      // well.
                                      ASSERT_TRUE(held);
                                      EXPECT_EQ(held->data.level, e.reply.level);
                                      strengthened.push_back(e.reply);
                                  }),
                                  this);
        EventManager::registEvent(
            EventHandler([this](const evt::WINGREFINE_OK& e) { refined.push_back(e.reply); }), this);
    }
    void TearDown() override {
        // Both handlers hold this and must be gone before the fixture is.
        EventManager::removeObjectAllFunc(EVT::WINGQIANGHUA_OK, this);
        EventManager::removeObjectAllFunc(EVT::WINGREFINE_OK, this);
        LoginRoadFixture::TearDown();
    }
    // The server's own state for the latest game session, by reference. It needs a logged-in role,
    // since both pointers are followed untested, and a change made here does not reach the client
    // until something is pushed.
    devserver::RoleState& wallet() { return *server.roleState(*server.latestSession(devserver::Side::Game)); }
    // Raises the server's count first, then pushes the new total rather than the amount given: 5
    // more on top of 4 go out as 9. It does not wait for the client.
    void giveItem(std::uint32_t id, std::uint32_t count) {
        wallet().items[id] += count;
        server.push(packetId(PktType::S2C_InventoryList),
                    pkt::SC_InventoryList{"updateone", {{id, wallet().items[id], 0}}});
    }
    // Gives, and wears on the main hero, a new sample wing; its uuid.
    std::string wornWing() {
        pkt::InventoryWing given{};
        given.defineid = kSampleWing;
        // One entry with star 0 and no experience, the place feathering later writes to.
        given.exdata = {{0, 0}};
        EXPECT_TRUE(devserver::wing::giveWing(server, given));
        // Waits for exactly one wing, so the helper works once per test and for a role that held
        // none.
        EXPECT_TRUE(waitFor([] { return InventoryData::get().wings().size() == 1; }));
        // No uuid was set on the given wing, so it is read back from the inventory's only entry.
        const std::string uuid = InventoryData::get().wings().begin()->first;
        server.push(packetId(PktType::S2C_PlayerFormationOneChange),
                    pkt::FormationOneUpdatePacket{1, FormationPosType::wing, uuid});
        // The lineup has to show the wing before a caller takes a power reading, or putting it on
        // would pass for a later gain.
        EXPECT_TRUE(waitFor([&] { return FormationTable::get().uuidAt(1, FormationPosType::wing) == uuid; }));
        return uuid;
    }
    // Reads the client's copy of the level; the wing must be held.
    std::uint32_t level(const std::string& uuid) {
        return InventoryData::get().GetWingDataWithUUID(uuid)->data.level;
    }

    // Holds refusals too, and a ten-fold request adds a single answer, so the size counts answers
    // and not levels.
    std::vector<pkt::SC_WingQianghuaRet> strengthened;
    std::vector<pkt::SC_WingJinglianRet> refined;
};

TEST_F(WingRoadTest, AWornWingIsStrengthenedUpToTwiceThePlayersLevelAndThePowerFollows) {
    devserver::Character* role = logInToMainCity();
    ASSERT_NE(role, nullptr);
    // The server caps strengthening at twice the role's level: 2 here.
    role->level = 1;
    // The same 5000 goes to the server's wallet and to the client, which lets the last check
    // compare the two balances after the costs.
    wallet().money[RewardType::bind] += 5000;
    server.push(packetId(PktType::S2C_PlayerMoneyModify),
                pkt::SC_PlayerMoneyModify{static_cast<std::uint32_t>(RewardType::bind), 5000});
    giveItem(kStrengthenItem, 10);
    const std::string uuid = wornWing();
    // Taken with the wing already worn, so that a rise can come from strengthening alone.
    const std::int64_t before = FormationRuntimeMgr::get().getZDL();

    WingMsg::SendCS_WingQianghua(uuid);
    ASSERT_TRUE(waitFor([&] { return strengthened.size() == 1; }));
    EXPECT_EQ(strengthened[0].err, 0);
    EXPECT_EQ(level(uuid), 1u);
    EXPECT_GT(FormationRuntimeMgr::get().getZDL(), before) << "the worn wing went to the runtime again";
    const std::int64_t afterOne = FormationRuntimeMgr::get().getZDL();

    // Ten at once stops at level 2, twice the player's level; then the server refuses.
    WingMsg::SendCS_WingQianghua_Ten(uuid);
    ASSERT_TRUE(waitFor([&] { return strengthened.size() == 2; }));
    // The wing was at level 1, so just one of the ten steps fits under the cap.
    EXPECT_EQ(level(uuid), 2u);
    EXPECT_GT(FormationRuntimeMgr::get().getZDL(), afterOne);
    WingMsg::SendCS_WingQianghua(uuid);
    ASSERT_TRUE(waitFor([&] { return strengthened.size() == 3; }));
    EXPECT_EQ(strengthened[2].err, 1);
    EXPECT_EQ(level(uuid), 2u);
    // Two levels gained cost one item each, 10 - 2 = 8; the refused request and the unused steps
    // of the ten cost nothing.
    EXPECT_EQ(InventoryData::get().GetItemCount(ItemShowType::nomalcom, kStrengthenItem), 8);
    EXPECT_DOUBLE_EQ(PlayerData::get().getBind(), wallet().money[RewardType::bind]);
}

TEST_F(WingRoadTest, RefineStonesRaiseTheRefineLevelAndAreSpent) {
    devserver::Character* role = logInToMainCity();
    ASSERT_NE(role, nullptr);
    giveItem(ITEM_ID_WINGJLS1, 4);
    giveItem(ITEM_ID_WINGJLS2, 5);
    const std::string uuid = wornWing();
    // The checks below read the client's bag, so the stones have to be there first.
    ASSERT_TRUE(waitFor(
        [] { return InventoryData::get().GetItemCount(ItemShowType::nomalcom, ITEM_ID_WINGJLS2) == 5; }));

    // Level 1 of an orange wing needs 10: 4 x 1 + 3 x 3 = 13 leaves 3 toward level 2.
    WingMsg::SendCS_WingRefine(uuid, {4, 3, 0, 0});
    ASSERT_TRUE(waitFor([&] { return refined.size() == 1; }));
    EXPECT_EQ(refined[0].jllevel, 1u);
    EXPECT_EQ(refined[0].jlexp, 3u);
    // The answer and the stored record have to agree, as the pages read the record.
    const bag::WingPtr record = InventoryData::get().GetWingDataWithUUID(uuid);
    EXPECT_EQ(record->data.jllevel, 1u);
    EXPECT_EQ(record->data.jlexp, 3u);
    EXPECT_EQ(InventoryData::get().GetItemCount(ItemShowType::nomalcom, ITEM_ID_WINGJLS1), 0);
    // Three of the five second stones went in; the four first ones are all spent.
    EXPECT_EQ(InventoryData::get().GetItemCount(ItemShowType::nomalcom, ITEM_ID_WINGJLS2), 2);
}

TEST_F(WingRoadTest, ThePagesStrengthenAndRefineAWornWing) {
    devserver::Character* role = logInToMainCity();
    ASSERT_NE(role, nullptr);
    role->level = 30;
    // The line above changes the server's role alone, so the client gets the same level by hand.
    // At 30 the cap of twice the level is far off.
    PlayerData::get().level = 30;
    wallet().money[RewardType::bind] += 5000;
    server.push(packetId(PktType::S2C_PlayerMoneyModify),
                pkt::SC_PlayerMoneyModify{static_cast<std::uint32_t>(RewardType::bind), 5000});
    giveItem(kStrengthenItem, 10);
    giveItem(ITEM_ID_WINGJLS1, 12);
    const std::string uuid = wornWing();
    const std::int64_t before = FormationRuntimeMgr::get().getZDL();

    // The first argument is the tab to open with.
    client.open(eUI::UI_WingDevelopUI, WingDevelopeUI::Args{1, uuid});
    client.step();
    auto window = client.window<WingDevelopeUI>(eUI::UI_WingDevelopUI);
    ASSERT_TRUE(window);
    auto* strength = dynamic_cast<WingStrengthUI*>(window->page(1));
    ASSERT_NE(strength, nullptr);
    strength->sendQhMessage(1);
    // Called again with no client step in between, while the first request is still unanswered.
    strength->sendQhMessage(1);
    // Waits for the page to be free again as well as for the level, since the new level may arrive
    // while it is still busy.
    ASSERT_TRUE(waitFor([&] { return level(uuid) == 1 && !strength->busy(); }, 10));
    EXPECT_EQ(server.countReceived(packetId(PktType::CS_WingQianghua)), 1) << "the busy mark held the second";
    EXPECT_EQ(client.text("//Label_curLevel"), "当前强化等级：1级");
    EXPECT_GT(FormationRuntimeMgr::get().getZDL(), before);

    // Refining opens at breakthrough level 5: the server's copy of the wing gets there.
    pkt::InventoryWing& held = devserver::wing::state(server).roles[role->guid][uuid];
    held.tplevel = 5;
    server.push(packetId(PktType::S2C_InventoryWingList), pkt::SC_InventoryWingList{"updateone", {held}});
    ASSERT_TRUE(waitFor([&] { return InventoryData::get().GetWingDataWithUUID(uuid)->data.tplevel == 5; }));
    // Sent by hand before the tab changes, so that the open window takes in the new breakthrough
    // level.
    EventManager::sendEvent(EVT::WINGDEVELOPEUI_UPDATE);
    window->onFuncEvent(2);
    auto* refine = dynamic_cast<WingRefiningUI*>(window->page(2));
    ASSERT_NE(refine, nullptr);
    // Opens the dialog first; the stones are not spent until it is confirmed.
    refine->oneKey();
    ASSERT_TRUE(waitFor([&] { return client.isOpen(eUI::UI_WingAutoRefineUI); }));
    auto dialog = client.window<WingAutoRefine>(eUI::UI_WingAutoRefineUI);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->maxAddLevel(), 1) << "12 stones reach level 1 (10), not 2";
    dialog->confirm();
    ASSERT_TRUE(
        waitFor([&] { return InventoryData::get().GetWingDataWithUUID(uuid)->data.jllevel == 1; }, 10));
    ASSERT_TRUE(waitFor([&] { return !client.isOpen(eUI::UI_WingAutoRefineUI) && !refine->locked(); }, 10));
    // Level 1 takes 10 of the 12 stones worth 1 each, and the other 2 stay in the bag.
    EXPECT_EQ(InventoryData::get().GetItemCount(ItemShowType::nomalcom, ITEM_ID_WINGJLS1), 2);
    // The page still exists after the switch and is merely hidden, so it can be asked for.
    EXPECT_FALSE(window->page(1)->getRootCtrl()->isVisible()) << "the strengthen page hides behind tab 2";
}

TEST_F(WingRoadTest, AWingIsFeatheredAutomaticallyAndTakesAGem) {
    devserver::Character* role = logInToMainCity();
    ASSERT_NE(role, nullptr);
    // Must come before anything that gives a tip, as the locked slot at the end is recognised by
    // its text.
    recordTextTips();
    const std::string uuid = wornWing();
    // Feathering opens at refine level 4.
    pkt::InventoryWing& held = devserver::wing::state(server).roles[role->guid][uuid];
    held.jllevel = 4;
    server.push(packetId(PktType::S2C_InventoryWingList), pkt::SC_InventoryWingList{"updateone", {held}});
    ASSERT_TRUE(waitFor([&] { return InventoryData::get().GetWingDataWithUUID(uuid)->data.jllevel == 4; }));

    client.open(eUI::UI_WingDevelopUI, WingDevelopeUI::Args{3, uuid});
    client.step();
    auto window = client.window<WingDevelopeUI>(eUI::UI_WingDevelopUI);
    ASSERT_TRUE(window);
    auto* feather = dynamic_cast<WingEclosionLayer*>(window->page(3));
    ASSERT_NE(feather, nullptr);
    // Each attempt costs one 40007, which the role lacks: refused before sending.
    feather->onEclosionAuto();
    // A refused start has to leave auto off, or the page would look as if it were running with no
    // request out.
    EXPECT_FALSE(feather->autoOn());
    EXPECT_TRUE(client.isOpen(eUI::UI_DropinfoAcquire));
    EXPECT_EQ(server.countReceived(packetId(PktType::CS_WingUpdateStar)), 0);
    client.close(eUI::UI_DropinfoAcquire);

    giveItem(kStrengthenItem, 5);
    // Auto started before the items reach the client would be refused like the first try.
    ASSERT_TRUE(waitFor(
        [] { return InventoryData::get().GetItemCount(ItemShowType::nomalcom, kStrengthenItem) == 5; }));
    window->onFuncEvent(3);
    feather->onEclosionAuto();
    ASSERT_TRUE(feather->autoOn());
    // Star 1 takes 100 experience, 50 an attempt: two attempts, then auto stops by itself.
    ASSERT_TRUE(waitFor([&] { return !feather->autoOn() && !feather->waiting(); }, 10));
    // Keeps the client running after auto has stopped, so that a stray third attempt would show up
    // in the count.
    client.runFor(1.5);
    // 100 / 50 = 2 attempts, although the five items would have paid for more.
    EXPECT_EQ(server.countReceived(packetId(PktType::CS_WingUpdateStar)), 2);
    EXPECT_EQ(InventoryData::get().GetWingDataWithUUID(uuid)->data.exdata[0].upstarlevel, 1);

    // A gem into the first slot through the chooser.
    giveItem(42001, 1);
    // Gems are counted under their own show type, wingbaoshi, not under the one used for stones.
    ASSERT_TRUE(
        waitFor([] { return InventoryData::get().GetItemCount(ItemShowType::wingbaoshi, 42001) == 1; }));
    window->onFuncEvent(5);
    auto* inlay = dynamic_cast<WingInsetLayer*>(window->page(5));
    ASSERT_NE(inlay, nullptr);
    // Opens the chooser for slot 1; the gem is sent when an entry is chosen there.
    inlay->onClickedGemPos(1);
    ASSERT_TRUE(waitFor([&] { return client.isOpen(eUI::UI_WingGemSelLayer); }));
    auto chooser = client.window<WingGemSelLayer>(eUI::UI_WingGemSelLayer);
    ASSERT_TRUE(chooser);
    // The one gem given above is all the chooser can offer.
    ASSERT_EQ(chooser->shown().size(), 1u);
    const std::int64_t before = FormationRuntimeMgr::get().getZDL();
    chooser->choose(0);
    // The page lists a slot once the server's answer is in, so this wait covers the whole round
    // trip.
    ASSERT_TRUE(waitFor([&] { return inlay->statuses().size() == 1; }, 10));
    EXPECT_EQ(inlay->statuses()[0].defineid, 42001);
    // Slot 1 of the page is index 0 of the record.
    EXPECT_EQ(InventoryData::get().GetWingDataWithUUID(uuid)->data.gem[0], 42001u);
    EXPECT_EQ(InventoryData::get().GetItemCount(ItemShowType::wingbaoshi, 42001), 0);
    // Asks merely that the power does not drop, so a gem that adds nothing to it would pass too.
    EXPECT_GE(FormationRuntimeMgr::get().getZDL(), before);
    // Slot 4 opens on the next wing of the line, 赤羽.
    tips.clear();
    inlay->onClickedGemPos(4);
    // The list was emptied just before, so this wait cannot be met by an older tip.
    ASSERT_TRUE(waitFor([&] { return !tips.empty(); }));
    EXPECT_EQ(tips.back(), "神翼进阶至红色解锁");
}

}  // namespace
