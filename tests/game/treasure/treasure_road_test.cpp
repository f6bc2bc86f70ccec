// The treasure road over the devserver: the stored account logs in, runs a one-key snatch of 破军印 in which
// the server once answers busy, composes the treasure in the composition window, puts it on its main hero,
// strengthens it through jump 34 and sees the level and the lineup's power rise; then smelts an orange
// treasure for a fragment, and a refused exchange changes nothing; refines a worn orange treasure and
// up-colours it, which takes it off first.

#include "game/login/LoginRoadFixture.h"
#include "game/treasure/TreasureFixture.h"

#include "devserver/DevServerDayEvents.h"
#include "devserver/DevServerTreasure.h"

#include "app/global/EventManager.h"
#include "app/public/BagPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/PlayerPacket.h"
#include "app/public/TreasurePacket.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/dayTask/DayTask.h"
#include "app/ui/knight/FormationTable.h"
#include "app/ui/knight/KnightMsg.h"
#include "app/ui/treasure/TreasureAchieveUI.h"
#include "app/ui/treasure/TreasureComposeUI.h"
#include "app/ui/treasure/TreasureDevelopeUI.h"
#include "app/ui/treasure/TreasureEvents.h"
#include "app/ui/treasure/TreasureMsg.h"
#include "app/ui/treasure/TreasureWindowIds.h"
#include "app/ui/treasure/TreasureYJSDListUI.h"

#include "engine/ui/Text.h"
#include "engine/ui/TouchInput.h"

#include <algorithm>
#include <map>
#include <string>

namespace {

// Composed from one kUpper and one kLower fragment: a finished snatch run leaves one of each, and
// composing brings the kUpper count back to 0.
constexpr std::uint32_t kTreasure = 15001;
constexpr std::uint32_t kUpper = 46301;
constexpr std::uint32_t kLower = 46302;

class TreasureRoadTest : public LoginRoadFixture {
  protected:
    // Gives the server's side of the logged-in role, or null when the login failed, which is why
    // each test asserts the result before it goes on.
    devserver::Character* enter() { return logInToMainCity(); }
    // Reads the client's inventory, not the server's, so a changed count also shows that the
    // server's update has arrived and been applied.
    std::int64_t held(std::uint32_t fragment) {
        return InventoryData::get().GetItemCount(ItemShowType::fabaosp, fragment);
    }
};

TEST_F(TreasureRoadTest, AOneKeyRunThroughABusyAnswerGathersEveryFragment) {
    // One queued error makes one busy answer. It is queued before the run starts, because the
    // window begins to snatch as soon as it is open.
    devserver::treasure::state(server).onekeyErrors = {222};
    devserver::Character* role = enter();
    ASSERT_NE(role, nullptr);
    // Starting from zero is what lets the count of 1 after the run stand for this run's gain.
    ASSERT_EQ(held(kUpper), 0);
    client.open(eUI::UI_TreasureYJSDList, TreasureYJSDListUI::Args{.autouse = false, .defineid = kTreasure});
    auto run = client.window<TreasureYJSDListUI>(eUI::UI_TreasureYJSDList);
    ASSERT_TRUE(run);
    // The run is driven by the window itself, one request after another, so the test waits for its
    // end with a limit wide enough for the retry and all four fights. The counts below would be
    // read half-way if the wait were dropped.
    ASSERT_TRUE(waitFor([&] { return run->ended(); }, 20));
    EXPECT_EQ(held(kUpper), 1);
    EXPECT_EQ(held(kLower), 1);
    // Busy once, then every second fight of a fragment captures it: four fights logged.
    EXPECT_EQ(server.countReceived(packetId(PktType::CS_FabaoMulctOnekey)), 5);
    // Counts fights, not requests: of the five packets received, the one answered busy was no
    // fight, which leaves 5 - 1 = 4.
    EXPECT_EQ(run->snatchCount(), 4);
    EXPECT_EQ(client.text("//Panel_success//Label_name"), "破军印");
    // Only the retry after the busy answer lets the server use an energy item.
    std::vector<int> autouse;
    // Walks the frames in the order the server received them and decodes the snatch requests
    // alone, so the position in autouse is the number of the request.
    for (const auto& received : server.received()) {
        if (received.frame.typeId == packetId(PktType::CS_FabaoMulctOnekey)) {
            const auto request = devserver::decodeFrame<pkt::CS_FabaoMulctOnekey>(received.frame);
            ASSERT_TRUE(request);
            autouse.push_back(request->autouse);
        }
    }
    // The window was opened with autouse off. The first request carries 0 and meets the busy
    // answer, the retry carries 1, and the flag must then fall back to 0 for the three fights that
    // follow instead of staying on.
    EXPECT_EQ(autouse, (std::vector<int>{0, 1, 0, 0, 0}));
}

// One chain in which each stage needs the one before: the run yields the fragments, composing
// spends them, the new treasure is worn, and the worn treasure is strengthened with a second one
// as fodder.
TEST_F(TreasureRoadTest, ASnatchedTreasureIsComposedWornAndStrengthened) {
    devserver::treasure::state(server).onekeyErrors = {222};
    devserver::Character* role = enter();
    ASSERT_NE(role, nullptr);
    client.open(eUI::UI_TreasureYJSDList, TreasureYJSDListUI::Args{.autouse = false, .defineid = kTreasure});
    auto run = client.window<TreasureYJSDListUI>(eUI::UI_TreasureYJSDList);
    ASSERT_TRUE(run);
    ASSERT_TRUE(waitFor([&] { return run->ended(); }, 20));
    client.close(eUI::UI_TreasureYJSDList);

    client.open(eUI::UI_TREASURECOMPOSE, TreasureComposeUI::Args{.reselect = true});
    auto compose = client.window<TreasureComposeUI>(eUI::UI_TREASURECOMPOSE);
    ASSERT_TRUE(compose);
    // Asserted before compose(), so that a wrong page or a missing fragment fails here and not as
    // a timeout further down.
    ASSERT_TRUE(compose->canCompose()) << "the composable treasure is chosen";
    // currentPage() is an index into shownPages(), so the chosen treasure has to be looked up
    // through both.
    EXPECT_EQ(compose->shownPages()[static_cast<std::size_t>(compose->currentPage())].treasure, kTreasure);
    compose->compose();
    // The composed treasure comes back from the server. A size of exactly 1 also means that the
    // account held no treasure before, so the first entry of the map must be the new one and its
    // uuid can be taken from there.
    ASSERT_TRUE(waitFor([] { return InventoryData::get().treasures().size() == 1; }, 10));
    const std::string uuid = InventoryData::get().treasures().begin()->first;
    EXPECT_EQ(held(kUpper), 0);
    client.close(eUI::UI_BaseInfoTreasureMain);

    KnightMsg::SendC2S_FormationOperatePacket("up", 1, FormationPosType::atkfabao, uuid);
    // The lineup changes when the server's answer arrives, not when the request is sent. The power
    // read next would otherwise still be that of the lineup without the treasure.
    ASSERT_TRUE(waitFor([&] { return FormationTable::get().uuidAt(1, FormationPosType::atkfabao) == uuid; }));
    // Taken after the treasure is worn and before it is strengthened. Read any earlier, the mere
    // wearing of it would raise the power and the comparison at the end would say nothing about
    // strengthening.
    const std::int64_t before = FormationRuntimeMgr::get().getZDL();
    // Given after the first treasure has been identified and worn, so that taking the first map
    // entry above stays unambiguous. Its define id differs from the worn one's.
    pkt::InventoryFabao fodder{};
    fodder.defineid = 15003;
    fodder.level = 1;
    fodder.totalexp = 300;
    ASSERT_TRUE(devserver::treasure::giveTreasure(server, fodder));
    ASSERT_TRUE(waitFor([] { return InventoryData::get().treasures().size() == 2; }));

    // Jump 34 opens the develop window on the treasure with this uuid, and the last argument
    // selects the page: 1 is the strengthening page here.
    TransitionManager::jump_(34, uuid, 1);
    auto develop = client.window<TreasureDevelopeUI>(eUI::UI_TREASUREDEVELOPE);
    ASSERT_TRUE(develop);
    EXPECT_EQ(develop->currentTab(), 1);
    // Picks the fodder, which strengthen() then spends, so the two calls must stay in this order.
    // With two treasures held and one being strengthened, the other is the sole candidate, and the
    // inventory drops from 2 to 1.
    develop->autoAdd();
    develop->strengthen();
    ASSERT_TRUE(waitFor([&] { return InventoryData::get().GetTreasureDataWithUUID(uuid)->data.level > 1; }));
    // The window has a record of its own to show, so it gets a separate wait: the inventory being
    // up to date does not prove that the window has followed.
    ASSERT_TRUE(waitFor([&] { return develop->record()->data.level > 1; }, 5));
    EXPECT_GT(FormationRuntimeMgr::get().getZDL(), before);
    EXPECT_EQ(InventoryData::get().treasures().size(), 1u) << "the fodder is gone";
}

// Sends the same exchange twice, first with the server set to refuse and then without, so that the
// refusal setting is the one difference between the two outcomes.
TEST_F(TreasureRoadTest, SmeltingGivesATreasureUpForAFragmentAndARefusalChangesNothing) {
    devserver::Character* role = enter();
    ASSERT_NE(role, nullptr);
    // The money is added in the server's state and then pushed to the client, since each side
    // holds its own balance. The push carries the change, not the total: the client held 100, and
    // 900 more gives the 1000 checked below.
    server.roleState(*server.latestSession(devserver::Side::Game))->money[RewardType::unbind] += 900;
    server.push(packetId(PktType::S2C_PlayerMoneyModify),
                pkt::SC_PlayerMoneyModify{static_cast<std::uint32_t>(RewardType::unbind), 900});
    pkt::InventoryFabao orange{};
    orange.defineid = 15002;
    orange.level = 1;
    ASSERT_TRUE(devserver::treasure::giveTreasure(server, orange));
    ASSERT_TRUE(waitFor([] { return InventoryData::get().treasures().size() == 1; }));
    const std::string uuid = InventoryData::get().treasures().begin()->first;
    std::vector<std::uint32_t> gained;
    // The address of gained is the key under which the handler is registered. The handler writes
    // to that local vector, so it is removed with the same key before the vector goes out of
    // scope.
    EventManager::registEvent(EventHandler([&](const evt::RONGLIAN_GETHG& e) { gained.push_back(e.spid); }),
                              &gained);

    devserver::treasure::state(server).refuseExchange = 1;
    TreasureMsg::SendCS_FabaoExchange(uuid, kUpper);
    // A refusal raises no event that could be waited for, so the test lets the traffic settle and
    // then checks that the event, the inventory and the balance are all as before.
    ASSERT_TRUE(idle());
    EXPECT_TRUE(gained.empty());
    EXPECT_EQ(InventoryData::get().treasures().size(), 1u);
    EXPECT_DOUBLE_EQ(PlayerData::get().getUnbind(), 1000);

    // An unset value means that the server no longer refuses. The treasure and its uuid are still
    // valid, because the refused attempt took nothing.
    devserver::treasure::state(server).refuseExchange.reset();
    TreasureMsg::SendCS_FabaoExchange(uuid, kUpper);
    ASSERT_TRUE(waitFor([&] { return !gained.empty(); }));
    EXPECT_EQ(gained, std::vector<std::uint32_t>{kUpper});
    EXPECT_TRUE(client.isOpen(eUI::UI_CommonAwardTips));
    EXPECT_TRUE(InventoryData::get().treasures().empty());
    EXPECT_EQ(held(kUpper), 1);
    // The accepted exchange costs 250: 1000 - 250 = 750. Had the refused attempt been charged as
    // well, 500 would be left.
    EXPECT_DOUBLE_EQ(PlayerData::get().getUnbind(), 750);
    EventManager::removeObjectAllFunc(EVT::RONGLIAN_GETHG, &gained);
}

// Gives the role just what one refine and one up-colouring cost, so that both prices can be
// checked exactly, and wears the treasure first so that up-colouring has something to take off.
TEST_F(TreasureRoadTest, AWornTreasureIsRefinedThenTakenOffAndUpColoured) {
    constexpr std::uint32_t kOrangePaired = 11013;
    constexpr std::uint32_t kStone = 40017;
    devserver::Character* role = enter();
    ASSERT_NE(role, nullptr);
    ASSERT_TRUE(server.pushLevelUp(60));
    // The level reaches the client by a push, so the client's own value is awaited before the
    // treasure pages are used.
    ASSERT_TRUE(waitFor([] { return PlayerData::get().level >= 60; }));
    devserver::RoleState* wallet = server.roleState(*server.latestSession(devserver::Side::Game));
    // Each grant is made twice, once in the server's state, which the server charges, and once as
    // a push, which the client reads. With one of the two left out, the sides would disagree about
    // what the role can pay.
    wallet->money[RewardType::bind] += 30000;
    wallet->money[RewardType::unbind] += 550;
    wallet->items[kStone] = 60;
    server.push(packetId(PktType::S2C_PlayerMoneyModify),
                pkt::SC_PlayerMoneyModify{static_cast<std::uint32_t>(RewardType::bind), 30000});
    server.push(packetId(PktType::S2C_PlayerMoneyModify),
                pkt::SC_PlayerMoneyModify{static_cast<std::uint32_t>(RewardType::unbind), 550});
    server.push(packetId(PktType::S2C_InventoryList), pkt::SC_InventoryList{"updateone", {{kStone, 60, 0}}});
    pkt::InventoryFabao orange{};
    orange.defineid = kOrangePaired;
    orange.level = 1;
    ASSERT_TRUE(devserver::treasure::giveTreasure(server, orange));
    ASSERT_TRUE(waitFor([] { return InventoryData::get().treasures().size() == 1; }));
    const std::string uuid = InventoryData::get().treasures().begin()->first;
    KnightMsg::SendC2S_FormationOperatePacket("up", 1, FormationPosType::atkfabao, uuid);
    ASSERT_TRUE(waitFor([&] { return FormationTable::get().uuidAt(1, FormationPosType::atkfabao) == uuid; }));
    // Both balances are read after the grants have arrived, and the later checks compare against
    // them, so the test does not depend on what the account held at the start.
    const double soulCoins = PlayerData::get().getBind();
    const double coupons = PlayerData::get().getUnbind();

    TransitionManager::jump_(34, uuid, 2);
    auto develop = client.window<TreasureDevelopeUI>(eUI::UI_TREASUREDEVELOPE);
    ASSERT_TRUE(develop);
    ASSERT_EQ(develop->currentTab(), 2);
    develop->refine();
    // Refine level 1 takes 30000 of the bind money and all 60 stones, which is the whole grant.
    // The next two checks read that from the client's side.
    ASSERT_TRUE(waitFor([&] { return develop->record()->data.jllevel == 1; }, 10));
    EXPECT_DOUBLE_EQ(PlayerData::get().getBind(), soulCoins - 30000);
    EXPECT_EQ(InventoryData::get().GetItemCount(ItemShowType::nomalcom, kStone), 0);

    // Switches the open window to its third page by event instead of by a new jump. The event is
    // handled at once, as the page is checked on the next line without a step between.
    EventManager::sendEvent(evt::TREASUREDEV_UPDATE_PAGE{3});
    ASSERT_EQ(develop->currentTab(), 3);
    EXPECT_DOUBLE_EQ(develop->soulPrice(), 550) << "refine level 1 consumed no copies";
    // Asks for confirmation first. The request goes out after the tap on the dialog's button, so
    // the dialog has to be awaited before it can be tapped.
    develop->soulAction();
    ASSERT_TRUE(waitFor([&] { return client.isShown(eUI::UI_CommonYesOrNo); }));
    ASSERT_TRUE(client.tap("//Button_2"));
    ASSERT_TRUE(waitFor(
        [&] {
            // The treasure keeps its uuid while its define id changes from 11013 to 11017, so it
            // is looked up by uuid. A lookup without a result counts as not ready yet and is tried
            // again.
            const auto record = InventoryData::get().GetTreasureDataWithUUID(uuid);
            return record && record->data.defineid == 11017;
        },
        10));
    EXPECT_TRUE(FormationTable::get().uuidAt(1, FormationPosType::atkfabao).empty()) << "taken off first";
    EXPECT_EQ(server.countReceived(packetId(PktType::CS_FabaoUpColor)), 1);
    EXPECT_DOUBLE_EQ(PlayerData::get().getUnbind(), coupons - 550);
}

// Infusing and tempering share the develop window, so one role holds a red and a gold treasure and
// the window is opened for each in turn.
TEST_F(TreasureRoadTest, ARedTreasureIsInfusedAndAGoldOneTempered) {
    constexpr std::uint32_t kRedTreasure = 11017;
    constexpr std::uint32_t kGoldTreasure = 11021;
    constexpr std::uint32_t kFulingStone = 40418;
    constexpr std::uint32_t kPiece = 12006;
    constexpr std::uint32_t kTemperStone = 40420;
    devserver::Character* role = enter();
    ASSERT_NE(role, nullptr);
    ASSERT_TRUE(server.pushLevelUp(100));
    ASSERT_TRUE(waitFor([] { return PlayerData::get().level >= 100; }));
    devserver::RoleState* wallet = server.roleState(*server.latestSession(devserver::Side::Game));
    // More stones than one step needs: infusing takes 5 of the 7 and leaves 2, tempering takes 2
    // of the 3 and leaves 1.
    wallet->items[kFulingStone] = 7;
    wallet->items[kTemperStone] = 3;
    server.push(packetId(PktType::S2C_InventoryList),
                pkt::SC_InventoryList{"updateone", {{kFulingStone, 7, 0}, {kTemperStone, 3, 0}}});
    // The piece that infusing spends is itself a treasure, so it is given like the other two and
    // later counted under ItemShowType::fabao.
    for (const std::uint32_t defineid : {kRedTreasure, kPiece, kGoldTreasure}) {
        pkt::InventoryFabao given{};
        given.defineid = defineid;
        given.level = 1;
        ASSERT_TRUE(devserver::treasure::giveTreasure(server, given));
    }
    ASSERT_TRUE(waitFor([] { return InventoryData::get().treasures().size() == 3; }));
    std::string red;
    std::string gold;
    // The map is ordered by uuid, which says nothing about the order of giving, so the two
    // treasures are told apart by their define ids.
    for (const auto& [uuid, treasure] : InventoryData::get().treasures()) {
        if (treasure->data.defineid == kRedTreasure) {
            red = uuid;
        } else if (treasure->data.defineid == kGoldTreasure) {
            gold = uuid;
        }
    }

    TransitionManager::jump_(34, red, 5);
    auto develop = client.window<TreasureDevelopeUI>(eUI::UI_TREASUREDEVELOPE);
    ASSERT_TRUE(develop);
    // The jump's argument is not simply the page number: 5 leads to page 4 here, whereas 1 and 2
    // lead to the pages of the same number in the other tests.
    ASSERT_EQ(develop->currentTab(), 4);
    develop->infuse();
    ASSERT_TRUE(waitFor([&] { return develop->record()->data.fllevel == 1; }, 10));
    EXPECT_EQ(InventoryData::get().GetItemCount(ItemShowType::nomalcom, kFulingStone), 2);
    EXPECT_EQ(InventoryData::get().GetItemCount(ItemShowType::fabao, kPiece), 0) << "the piece was spent";
    // The control must be usable again before the second call. If it were still locked, that call
    // would be dropped for the lock, and the packet count of 1 would prove nothing about the
    // missing piece.
    ASSERT_TRUE(waitFor([&] { return develop->infuseTouchable(); }, 10));
    // The next step lacks its piece: nothing goes out.
    develop->infuse();
    // Gives a wrongly sent request time to reach the server before the requests are counted.
    client.runFor(0.5);
    EXPECT_EQ(server.countReceived(packetId(PktType::CS_FabaoFuLing)), 1);
    client.close(eUI::UI_TREASUREDEVELOPE);
    // One step lets the close take effect, so that the next jump opens the window anew for the
    // gold treasure.
    client.step();

    TransitionManager::jump_(34, gold, 5);
    // Fetched again, because the earlier handle belongs to the window that was just closed.
    develop = client.window<TreasureDevelopeUI>(eUI::UI_TREASUREDEVELOPE);
    ASSERT_TRUE(develop);
    develop->temper();
    ASSERT_TRUE(waitFor([&] { return develop->record()->data.dclevel == 1; }, 10));
    EXPECT_EQ(InventoryData::get().GetItemCount(ItemShowType::nomalcom, kTemperStone), 1);
    ASSERT_TRUE(waitFor([&] { return develop->temperTouchable(); }, 10));
    EXPECT_EQ(client.text("//Label_dcNode1"), "LV 1");
}

// Owning a treasure makes the first snatch achievement claimable; its row in the achievements window, opened
// from the compose window, shows coupons, and the claim pays the role those coupons.
TEST_F(TreasureRoadTest, ASnatchAchievementClaimedFromItsRowPaysWhatTheRowShows) {
    devserver::Character* role = enter();
    ASSERT_NE(role, nullptr);
    devserver::Session& session = *server.latestSession(devserver::Side::Game);
    // Level 15 opens snatching.
    server.gainExperience(session, *role, 1800);
    ASSERT_TRUE(waitFor([] { return PlayerData::get().getLevel() >= 15; }));
    // Counts the achievement's task on the server. The client learns of it by a push, and the wait
    // that follows sees the claimable state appear there.
    devserver::countTask(server, session, 5001, 1);
    ASSERT_TRUE(waitFor([] { return daytask::checkDbChengJiuHaveGetReward(); }));
    ASSERT_TRUE(idle());
    client.close(eUI::UI_LevelupUI);

    client.open(eUI::UI_TREASURECOMPOSE);
    ASSERT_TRUE(waitFor([&] { return client.isShown(eUI::UI_TREASURECOMPOSE); }));
    ASSERT_TRUE(client.tap("//Button_achieve"));
    ASSERT_TRUE(waitFor([&] { return client.isShown(eUI::UI_TreasureAchieve); }));
    auto window = client.window<TreasureAchieveUI>(eUI::UI_TreasureAchieve);
    ASSERT_TRUE(window);
    const auto& rows = window->shownRows();
    // The row is found by its define id, and its position in shownRows() then picks the drawn row.
    // The records and the drawn rows must therefore keep the same order.
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [](const daytask::TaskRecord& row) { return row.DefineID == 4001; });
    ASSERT_NE(found, rows.end());
    const auto index = static_cast<std::size_t>(found - rows.begin());
    ASSERT_FALSE(found->Reward.empty());
    // Copied by value, as the claim further down may change the rows that found points into.
    const auto shown = found->Reward.front();
    ASSERT_EQ(shown.type, RewardType::unbind);
    const auto* count =
        dynamic_cast<const engine::ui::Text*>(treasuretest::achieveRowPart(client, index, "//Label_count"));
    ASSERT_NE(count, nullptr);
    // The expected text is built from the same text entry that the window uses, so the check is
    // about the number and does not break when the wording changes.
    EXPECT_EQ(count->getString(),
              gamedata::getConsStr(TreasureAchieveUI::kTextCount, {std::to_string(shown.count)}));

    const double coupons = PlayerData::get().getUnbind();
    // The server's balance is kept beside the client's, so that the payment is proved on both
    // sides. This local hides the fixture's held() for the rest of the test.
    const double held = server.roleState(session)->money[RewardType::unbind];
    // The band's other rewards, which the row does not show.
    std::map<std::uint32_t, std::uint32_t> unshown;
    // Starts at 1 because the row shows the first reward, at index 0. The amounts held of the
    // others are noted before the claim for comparison afterwards.
    for (std::size_t i = 1; i < found->Reward.size(); ++i) {
        unshown[static_cast<std::uint32_t>(found->Reward[i].goods)] =
            server.roleState(session)->items[static_cast<std::uint32_t>(found->Reward[i].goods)];
    }
    // With an empty map the last loop would pass without checking anything.
    ASSERT_FALSE(unshown.empty()) << "the sample band holds more than the row shows";
    engine::Node* claim = treasuretest::achieveRowPart(client, index, "//Button_get");
    ASSERT_NE(claim, nullptr);
    ASSERT_TRUE(engine::ui::tap(*claim));
    ASSERT_TRUE(waitFor([&] { return PlayerData::get().getUnbind() == coupons + shown.count; }));
    EXPECT_DOUBLE_EQ(server.roleState(session)->money[RewardType::unbind], held + shown.count);
    // The claimable mark goes out again, which also means that no other achievement was waiting to
    // be claimed.
    EXPECT_TRUE(waitFor([] { return !daytask::checkDbChengJiuHaveGetReward(); }));
    for (const auto& [item, before] : unshown) {
        EXPECT_EQ(server.roleState(session)->items[item], before) << item << " is not shown, so not paid";
    }
}

}  // namespace
