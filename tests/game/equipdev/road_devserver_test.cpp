// The development road over the devserver: the stored account logs in, its main hero wears the weapon, the
// equipment info window's strengthen button opens the development window through the development jump, the
// weapon is strengthened once and five times, refined with a held stone that locks at the level's need and
// unlocks on the record, refined again through the one-key dialog, and the lineup's combat power rises.
// Then the error paths: too few soul coins, the cap, and a refusal that ends the wait.

#include "support/KeptFrames.h"
#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerEquipDev.h"

#include "app/ResLoadMgr.h"
#include "app/global/CoreHooks.h"
#include "app/global/PoolRegistry.h"
#include "app/public/BagPacket.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/Init.h"
#include "app/ui/LoginModule/LoginGonggaoUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/LoginModule/LoginSettings.h"
#include "app/ui/LoginModule/LoginState.h"
#include "app/ui/LoginModule/MainMsg.h"
#include "app/ui/LoginModule/PlayerData.h"
#include "app/ui/bag/BagWindowIds.h"
#include "app/ui/bag/EquipDevRefine.h"
#include "app/ui/bag/EquipDevStrengthen.h"
#include "app/ui/bag/EquipDevUI.h"
#include "app/ui/bag/EquipDevYJJLUI.h"
#include "app/ui/battle/BattleManager.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/EquipInfoUI.h"
#include "app/ui/knight/FormationStore.h"
#include "app/ui/knight/FormationTable.h"
#include "app/ui/knight/KnightMsg.h"
#include "config/Config.h"

#include "engine/base/Director.h"
#include "engine/net/NetManager.h"
#include "engine/net/TcpTransport.h"
#include "engine/platform/Crypto.h"
#include "engine/ui/TouchInput.h"
#include "support/FixtureIds.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace {

void resetRoad() {
    EnterMainCall::reset();
    BattleManager::setFirstBattle(false);
    PlayerDataHandlers::ports().mainPartnerSource.quiet();
}

class DevelopRoadTest : public ::testing::Test {
  protected:
    DevelopRoadTest() {
        for (WindowId probe : std::initializer_list<WindowId>{eUI::UI_DropinfoAcquire,
                                                              eUI::UI_ShopGoldNotEnough, eUI::UI_Notice}) {
            probeWindow(probe);
        }
        EXPECT_TRUE(server.start());
        server.attachToDirector();
        engine::net::NetManager::GetShareNetManager().setTransport(engine::net::makeTcpTransport());
        Config::get().SERVERLISTADDR = {server.serverListUrl()};
        LoginSettings::get().announcementHost = server.httpBase();
        const auto showTips = CoreHooks::get().showTips;
        CoreHooks::get().showTips = [this, showTips](const std::string& text) {
            tips.push_back(text);
            showTips(text);
        };
    }
    ~DevelopRoadTest() override {
        server.stop();
        resetRoad();
    }

    bool waitFor(const std::function<bool()>& done, double seconds = 10) {
        return engine::Director::get().waitUntil(done, seconds);
    }

    // The stored account in the main scene with its main hero wearing the weapon.
    void enterWithWeapon() {
        GlobalFun::SaveKey(Login_UserName, "hero001");
        GlobalFun::SaveKey(Login_Pwd, engine::Crypto::md5Hex("246810"));
        // A device that hid the activity notice board: it would cover the screens this road taps.
        GlobalFun::SaveKey("save_ac_notice", "1");
        GlobalFun::SaveKey("save_ac_notice_time", "");
        client.enterLoginScene();
        ASSERT_TRUE(waitFor([this] {
            auto notice = client.window<LoginGonggaoUI>(eUI::UI_LoginGongGao);
            return notice && notice->closeButton() != nullptr;
        }));
        engine::ui::tap(*client.window<LoginGonggaoUI>(eUI::UI_LoginGongGao)->closeButton());
        ASSERT_TRUE(waitFor([] { return LoginState::get().loginedList.has_value(); }));
        ASSERT_TRUE(client.tap("//Button_login"));
        ASSERT_TRUE(waitFor([] {
            GameScene* scene = GameScene::current();
            return scene != nullptr && scene->isMainScene && getMainPartner() != nullptr;
        }));
        // The waiting layer takes every tap until the login burst's awaited replies are in.
        ASSERT_TRUE(waitFor([this] { return !waitingLayerShown(); })) << "the burst's replies";
        KnightMsg::SendC2S_FormationOperatePacket("up", 1, FormationPosType::weapon, kFixtureWeapon);
        ASSERT_TRUE(waitFor(
            [] { return FormationTable::get().uuidAt(1, FormationPosType::weapon) == kFixtureWeapon; }));
    }

    // Opens the development window as the lineup does: the equipment info window, its strengthen button.
    std::shared_ptr<EquipmentDevelopUI> openFromLineup() {
        client.open(
            eUI::UI_EquipmentInfo,
            EquipmentInfo::Args{.uuid = kFixtureWeapon, .position = 1, .slot = FormationPosType::weapon});
        auto info = client.window<EquipmentInfo>(eUI::UI_EquipmentInfo);
        EXPECT_TRUE(info);
        if (!info) {
            return nullptr;
        }
        engine::ui::tap(*info->getBtn());
        client.step();
        return client.window<EquipmentDevelopUI>(eUI::UI_EquipmentDevelopUI);
    }

    bag::EquipPtr weapon() { return InventoryData::get().GetEquipDataWithUUID(kFixtureWeapon); }
    // What the server received, over the socket.
    int strengthenRequests() { return server.countReceived(packetId(PktType::C2S_EquipQianghua)); }
    bool waitingLayerShown() { return client.isShown(eUI::UI_WAITINGLAYER); }

    TestClient client;
    devserver::DevServer server{keepingReceived()};
    std::vector<std::string> tips;
};

TEST_F(DevelopRoadTest, AWornWeaponIsStrengthenedAndRefinedAndTheLineupGrowsStronger) {
    enterWithWeapon();
    ASSERT_TRUE(devserver::equipDev::pushKit(server, {{40011, 10}, {40008, 40}}, 200000));
    ASSERT_TRUE(
        waitFor([] { return InventoryData::get().GetItemCount(ItemShowType::nomalcom, 40011) == 10; }));
    const std::int64_t before = FormationRuntimeMgr::get().getZDL();
    // The one-key button shows from level 40 and its function opens at 45; the server keeps the role's 12.
    PlayerData::get().level = 90;

    auto window = openFromLineup();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isWorn());
    EXPECT_EQ(window->curPageIdx(), 1);
    auto* strengthen = dynamic_cast<EquipDevStrengthenPage*>(window->page(1));
    ASSERT_NE(strengthen, nullptr);

    ASSERT_TRUE(client.tap("//Panel_qh//Button_qh"));
    ASSERT_TRUE(waitFor([&] { return weapon()->data.level == 2; }));
    ASSERT_TRUE(waitFor([&] { return !strengthen->lastLines().empty(); }));
    EXPECT_EQ(strengthen->lastLines().front(), "强化等级+1");
    client.runFor(5);
    ASSERT_TRUE(strengthen->buttonsEnabled());

    // Strengthens 2 to 6 of the role: the third and the sixth are critical.
    ASSERT_TRUE(client.tap("//Panel_qh//Button_qh5"));
    ASSERT_TRUE(waitFor([&] { return weapon()->data.level == 9; }));
    ASSERT_TRUE(waitFor([&] { return strengthen->lastLines().front() != "强化等级+1"; }));
    EXPECT_EQ(strengthen->lastLines().front(), "强化5次, 暴击2次, 等级提升7");
    client.runFor(5);
    const std::int64_t strengthened = FormationRuntimeMgr::get().getZDL();
    EXPECT_GT(strengthened, before) << "the formation runtime has the new record";

    // Refine: red at refine 0 needs 160, so the fourth stone of 50 locks the page.
    window->updateShowPageIdx(2);
    auto* refine = dynamic_cast<EquipDevRefinePage*>(window->page(2));
    ASSERT_NE(refine, nullptr);
    EXPECT_EQ(refine->neededExp(), 160);
    refine->touchBegan(3, {0, 0});
    for (int frame = 0; frame < 20 && !refine->waiting(); ++frame) {
        client.step();
    }
    EXPECT_TRUE(refine->waiting());
    EXPECT_FALSE(refine->stonesTouchable());
    EXPECT_EQ(refine->currentExp(), 200);
    ASSERT_TRUE(waitFor([&] { return weapon()->data.jllevel == 1; }));
    EXPECT_EQ(server.countReceived(packetId(PktType::C2S_EquipJinglian)), 4) << "one stone at a time";
    EXPECT_FALSE(refine->waiting()) << "the level-up record unlocks";
    EXPECT_EQ(refine->currentExp(), 40);
    EXPECT_EQ(refine->currentLevel(), 1);
    refine->touchEnded(3);
    client.runFor(5);
    EXPECT_TRUE(refine->stonesTouchable());
    EXPECT_EQ(InventoryData::get().GetItemCount(ItemShowType::nomalcom, 40011), 6);

    ASSERT_TRUE(client.tap("//Panel_jl//Button_yjjl"));
    auto dialog = client.window<EquipmentYJJLUI>(eUI::UI_EquipmentYJJL);
    ASSERT_TRUE(dialog);
    // 40 held + 200 of stone 1 + 300 of stone 4 over row 1's 160: rows 2 (320) and 3 (480) cumulative
    // 480 and 960 against a pool of 700, so one more level at most.
    EXPECT_EQ(dialog->maximum(), 2 - 1);
    EXPECT_EQ(dialog->counts(), (equipdev::StoneCounts{40, 0, 0, 2}));
    ASSERT_TRUE(client.tap("//Button_ok"));
    ASSERT_TRUE(waitFor([&] { return weapon()->data.jllevel == 2; }));
    ASSERT_TRUE(waitFor([&] { return !client.isOpen(eUI::UI_EquipmentYJJL); }));
    EXPECT_EQ(refine->currentLevel(), 2);
    EXPECT_EQ(refine->currentExp(), weapon()->data.jlexp);
    client.runFor(5);
    EXPECT_GT(FormationRuntimeMgr::get().getZDL(), strengthened) << "the refine counts too";

    // The server kept what it decided.
    devserver::Session* session = server.latestSession(devserver::Side::Game);
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(server.roleState(*session)->equipment.at(kFixtureWeapon).jllevel, 2u);
}

TEST_F(DevelopRoadTest, ShortCoinsTheCapAndARefusalThatEndsTheWait) {
    enterWithWeapon();
    auto window = openFromLineup();
    ASSERT_TRUE(window);
    auto* strengthen = dynamic_cast<EquipDevStrengthenPage*>(window->page(1));
    ASSERT_NE(strengthen, nullptr);

    // The role is level 12: twice that is the cap; the soul coins would pay a few levels only.
    ASSERT_TRUE(devserver::equipDev::pushKit(server, {}, 500000));
    ASSERT_TRUE(waitFor([] { return PlayerData::get().getBind() > 500000; }));
    for (int press = 0; press < 10 && weapon()->data.level < 24; ++press) {
        ASSERT_TRUE(waitFor([&] { return strengthen->buttonsEnabled() && !waitingLayerShown(); }, 20));
        ASSERT_TRUE(client.tap("//Panel_qh//Button_qh5"));
        ASSERT_TRUE(waitFor([&] { return !strengthen->awaitingReply(); }));
        client.runFor(5);
    }
    EXPECT_EQ(weapon()->data.level, 24u);
    const int sent = strengthenRequests();
    ASSERT_TRUE(client.tap("//Panel_qh//Button_qh"));
    EXPECT_EQ(strengthenRequests(), sent) << "tip 110151 instead";
    EXPECT_TRUE(client.isOpen(eUI::UI_CommonUIShowTips));

    // The client believes a higher level allows more; the server refuses, and the refusal's tip ends the
    // wait, which releases both buttons.
    PlayerData::get().level = 40;
    ASSERT_TRUE(client.tap("//Panel_qh//Button_qh"));
    EXPECT_FALSE(strengthen->buttonsEnabled());
    ASSERT_TRUE(
        waitFor([this] { return std::find(tips.begin(), tips.end(), "已达强化上限") != tips.end(); }));
    ASSERT_TRUE(waitFor([&] { return strengthen->buttonsEnabled(); }));
    EXPECT_FALSE(strengthen->awaitingReply());
    EXPECT_EQ(weapon()->data.level, 24u);

    // Too few soul coins: the five-times press tests the price first and opens the coin sources.
    ASSERT_TRUE(devserver::equipDev::pushKit(server, {}, -PlayerData::get().getBind()));
    ASSERT_TRUE(waitFor([] { return PlayerData::get().getBind() == 0; }));
    ASSERT_TRUE(client.tap("//Panel_qh//Button_qh5"));
    EXPECT_TRUE(client.isOpen(eUI::UI_DropinfoAcquire));
    EXPECT_EQ(strengthenRequests(), sent + 1) << "only the refused one went out";
}

}  // namespace
