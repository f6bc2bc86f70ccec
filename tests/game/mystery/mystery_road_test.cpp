// A player over the devserver opens the mystery hub, plays a pub hand to the end, plants a crystal, and
// claims the pub's place reward once its play is over.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerMystery.h"

#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/mystery/MysteryDataPool.h"
#include "app/ui/mystery/MysteryMainUI.h"
#include "app/ui/mystery/explore/ExploreDataPool.h"
#include "app/ui/mystery/match/MatchDataPool.h"
#include "app/ui/mystery/pub/MysteryPubUI.h"
#include "app/ui/mystery/pub/PubAllGetUI.h"
#include "app/ui/mystery/pub/PubDataPool.h"
#include "app/ui/mystery/pub/PubMsg.h"
#include "app/ui/mystery/well/MysteryWellDataPool.h"
#include "app/ui/mystery/well/MysteryWellUI.h"

#include "support/ProbeWindow.h"

#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/mystery/MysteryWindowIds.h"

namespace {

using MysteryRoadTest = LoginRoadFixture;

TEST_F(MysteryRoadTest, AHandIsPlayedACrystalPlantedAndAPlaceRewardClaimed) {
    ASSERT_NE(logInToMainCity(), nullptr);
    probeWindow(eUI::UI_PubAllGetUI);
    // Turning all eight costs 460 coupons, which the devserver charges; its role starts with 100.
    PlayerData::get().MoneyBag[RewardType::unbind] = 1000;
    server.roleState(*server.latestSession(devserver::Side::Game))->money[RewardType::unbind] = 1000;
    probeWindow(eUI::UI_CommonUIMsgBox);
    PubDataPool& pub = PubDataPool::get();
    MysteryWellDataPool& well = MysteryWellDataPool::get();

    client.open(eUI::UI_MysteryMain);
    ASSERT_TRUE(waitFor([&] {
        return ExploreDataPool::get().hasInfo() && MatchDataPool::get().hasInfo() && pub.hasInfo() &&
               well.hasInfo() && well.getHighList().size() == 1;
    }));
    ASSERT_TRUE(idle());
    auto hub = client.window<MysteryMainUI>(eUI::UI_MysteryMain);
    ASSERT_TRUE(hub);
    EXPECT_EQ(hub->shownOrder(), (std::vector<int>{1, 2, 3, 4})) << "all four games play";
    EXPECT_EQ(pub.getNormalList().size(), 5U);

    // The pub: a free first deal, the deal's show, then every card at once.
    ASSERT_TRUE(client.tap("//Panel_btn3/Button_btn"));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_MysteryPub); }));
    ASSERT_TRUE(client.tap("//Button_startBtn"));
    ASSERT_TRUE(waitFor([&] { return pub.getInfoData()->DealCount == 1; }));
    client.runFor(7);
    ASSERT_TRUE(idle());
    ASSERT_TRUE(client.tap("//Button_getBtn"));
    ASSERT_TRUE(waitFor([this] {
        const auto popup = client.window<ProbeWindowUI>(eUI::UI_PubAllGetUI);
        return popup && !popup->opened.empty();
    }));
    const auto popup = client.window<ProbeWindowUI>(eUI::UI_PubAllGetUI);
    EXPECT_EQ(popup->opened.get<PubAllGetUI::Args>(0).rewards.size(), 9U) << "eight cards, one with two";
    ASSERT_TRUE(waitFor([&] { return pub.getInfoData()->OpenCount == 8; }));

    // The well: one crystal in hand, planted on the first platform.
    client.close(eUI::UI_MysteryPub);
    client.open(eUI::UI_MysteryWell);
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_MysteryWell); }));
    client.window<MysteryWellUI>(eUI::UI_MysteryWell)->onSlotButton(1);
    const auto box = client.window<ProbeWindowUI>(eUI::UI_CommonUIMsgBox);
    ASSERT_TRUE(box && !box->opened.empty());
    box->opened.get<CommonUIMsBox::Args>(0).confirm();
    ASSERT_TRUE(waitFor([&] { return well.crystal(1)->state == 2; }));
    EXPECT_EQ(well.getInfoData()->crystalcount, 0);
    EXPECT_EQ(MysteryWellDataPool::stageOf(well.crystal(1)->oktime, MysteryWellDataPool::getMaturetime()),
              MysteryWellDataPool::Stage::Growing1);

    // The pub's play ended 200 s ago: its place 12 is claimed.
    ASSERT_TRUE(devserver::mystery::setTimes(server, 3, -200, 500));
    PubMsg::sendOpenPubEvent();
    ASSERT_TRUE(waitFor([&] { return pub.getEndtime() <= -200; }));
    MysteryDataPool::get().setGetType(g_qzmztype::SMJG);
    MysteryDataPool::get().getRewardEvent();
    ASSERT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_CommonAwardTips); }));
    EXPECT_EQ(pub.claimFlag(), 0);
}

}  // namespace
