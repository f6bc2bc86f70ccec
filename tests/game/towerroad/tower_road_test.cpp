// The tower as a player climbs it, every window real, over the devserver: the mode hub's tile opens the
// layer list, layer 1 is entered, stages 1 to 3 are won through the difficulty window and played battles,
// stage 3's box is opened for diamonds and a bonus is bought with the run's stars, stage 4 is lost, the run
// result shows, and the layer list comes back with the secret offer opening by itself.

#include "game/login/LoginRoadFixture.h"
#include "support/DataFolder.h"

#include "devserver/DevServerCharge.h"
#include "devserver/DevServerTower.h"

#include "app/public/LayerTowerPacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/Shen_JZDnew/GodAddressUI.h"
#include "app/ui/Shen_JZDnew/ShenJZDnewWindowIds.h"
#include "app/ui/Shen_JZDnew/Shen_JZDProtocol.h"
#include "app/ui/Shen_JZDnew/SjzdBoxUI.h"
#include "app/ui/Shen_JZDnew/SjzdSelectShuxingUI.h"
#include "app/ui/battle/BattleManager.h"
#include "app/ui/battle/data/BattleMsg.h"
#include "app/ui/fightend/FightendWindowIds.h"
#include "app/ui/wanfa/WanFaUI.h"
#include "app/ui/wanfa/Wanfa.h"

#include "engine/base/Clock.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchInput.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr std::int64_t kNow = 1798606800;

class TowerRoadTest : public LoginRoadFixture {
  protected:
    void SetUp() override {
        engine::Clock::setFixed(static_cast<double>(kNow));
        role_ = logInToMainCity();
        ASSERT_NE(role_, nullptr);
        PlayerData::get().level = 30;
    }
    std::shared_ptr<GodAddressUI> tower() {
        return client.window<GodAddressUI>(eUI::UI_SJZDNEW_GODADDRESSUI);
    }
    bool shown(WindowId id, double seconds = 30) {
        return client.runUntil([this, id] { return client.isShown(id); }, seconds);
    }
    // Taps the node of the window until `done`, on virtual time.
    bool tapUntil(WindowId id, const std::string& path, const std::function<bool()>& done) {
        return client.runUntil(
            [&] {
                if (auto window = client.window(id)) {
                    if (engine::Node* node = engine::ui::findByName(window->frameNode.get(), path)) {
                        engine::ui::tap(*node);
                    }
                }
                return done();
            },
            30);
    }

    // The current stage through its monster, the difficulty window and the battle, to the result window.
    void fight(int difficulty, WindowId result) {
        const int stage = tower()->stageIdx();
        engine::ui::Widget* monster = tower()->stageMonster(static_cast<std::size_t>(stage));
        ASSERT_NE(monster, nullptr) << stage;
        // Until the stage page has moved on to it.
        ASSERT_TRUE(client.runUntil(
            [&] {
                engine::ui::tap(*monster);
                return client.isShown(eUI::UI_SJZDNEW_SELECTDEFFICULTYUI);
            },
            30))
            << "stage " << stage;
        ASSERT_TRUE(client.tap("//Button_challenge" + std::to_string(difficulty)));
        ASSERT_TRUE(client.runUntil([&] { return client.isShown(result); }, 300))
            << "stage " << stage << " stuck at battle step " << BattleManager::getStepIndex();
        ASSERT_TRUE(tapAway(result, "Panel_Bg"));
    }

    devserver::Character* role_ = nullptr;
};

TEST_F(TowerRoadTest, FromTheHubThroughABoxAndABonusToALostStageAndTheSecretOffer) {
    // Box stages are the multiples of 3 here, on the client's table as on the server.
    const DataFolder data(client.tempDir() / "tower-road");
    data.table("sjzdBoxAward", R"({"3": {"defineid": 3, "enclist": [{"enctype": 52, "id": 0, "num": 3000}],
                                        "showList": [{"enctype": 52, "id": 0, "num": 6000}]}})");
    devserver::TowerRole& held = devserver::tower::roleOf(server, role_->guid);
    held.freetimes = 1;
    held.boxStages = {3};
    devserver::tower::setStageOutcome(server, role_->guid, 4, false);
    PlayerData::get().MoneyBag[RewardType::liquan] = 5000;
    devserver::RoleState* wallet = server.roleState(*server.latestSession(devserver::Side::Game));
    ASSERT_NE(wallet, nullptr);
    wallet->money[devserver::charge::kDiamonds] = 5000;

    client.open(eUI::UI_WanFaUI);
    client.runFor(0.3);
    client.close(eUI::UI_WAITINGLAYER);
    auto hub = client.window<WanFaUI>(eUI::UI_WanFaUI);
    ASSERT_NE(hub, nullptr);
    engine::Node* tile =
        engine::ui::findByName(hub->frameNode.get(), std::string("//") + WanFaUI::modes()[2].panel);
    ASSERT_NE(tile, nullptr);
    ASSERT_TRUE(engine::ui::tap(*tile));
    ASSERT_TRUE(waitFor([this] { return tower() && tower()->page() == GodAddressUI::MAIN_PAGE; }) && idle());
    EXPECT_FALSE(client.isOpen(eUI::UI_SJZDSecret)) << "no offer before a run";

    ASSERT_TRUE(engine::ui::tap(*tower()->challengeButton(1)));
    ASSERT_TRUE(waitFor([this] { return tower()->page() == GodAddressUI::STAGE_PAGE; }) && idle());

    ASSERT_NO_FATAL_FAILURE(fight(3, eUI::UI_SJZD_WIN));
    ASSERT_TRUE(waitFor([this] { return tower()->stageIdx() == 2; }));
    ASSERT_NO_FATAL_FAILURE(fight(3, eUI::UI_SJZD_WIN));
    ASSERT_TRUE(waitFor([this] { return tower()->stageIdx() == 3; }));
    ASSERT_NO_FATAL_FAILURE(fight(3, eUI::UI_SJZD_WIN));

    // Stage 3's box: its contents, then the offer, one opening bought for diamonds, and the box kept.
    ASSERT_TRUE(shown(eUI::UI_SJZDNEW_JSBOX));
    EXPECT_EQ(Shen_JZDProtocol::get().BoxDuidieNum, 1u);
    ASSERT_TRUE(tapUntil(eUI::UI_SJZDNEW_JSBOX, "//Panel_bg", [this] {
        return client.find("//Button_offerOpen") != nullptr && client.find("//Button_offerOpen")->isVisible();
    }));
    const int openings = server.countReceived(packetId(PktType::CS_Sjzd_BuyBoxAward));
    ASSERT_TRUE(tapUntil(eUI::UI_SJZDNEW_JSBOX, "//Button_offerOpen", [&] {
        return server.countReceived(packetId(PktType::CS_Sjzd_BuyBoxAward)) == openings + 1;
    }));
    ASSERT_TRUE(idle());
    EXPECT_EQ(wallet->money[devserver::charge::kDiamonds], 2000) << "the first opening at 3000";
    ASSERT_TRUE(tapUntil(eUI::UI_SJZDNEW_JSBOX, "//Button_openedCancel",
                         [this] { return !client.isOpen(eUI::UI_SJZDNEW_JSBOX); }));

    // The bonus choice: the first offered bonus bought with the run's stars, then left.
    ASSERT_TRUE(shown(eUI::UI_SJZDNEW_SELECTSHUXING));
    ASSERT_TRUE(idle());
    auto choice = client.window<SJZDSelcectShuxing>(eUI::UI_SJZDNEW_SELECTSHUXING);
    ASSERT_TRUE(client.tap("//Panel_slot1"));
    ASSERT_TRUE(idle());
    ASSERT_TRUE(waitFor([&] { return choice->bought().size() == 1; })) << "the server's yes marks the slot";
    ASSERT_TRUE(idle());
    // The backdrop beside the offer's panel; with stars left for another bonus the leaving is confirmed.
    ASSERT_TRUE(client.tapAt({20, 900}));
    if (client.isShown(eUI::UI_CommonUIMsgBox)) {
        ASSERT_TRUE(client.tap("//Button_yes"));
    }
    ASSERT_TRUE(client.runUntil([this] { return !client.isOpen(eUI::UI_SJZDNEW_SELECTSHUXING); }, 5));
    EXPECT_TRUE(client.find("//Panel_bonus")->isVisible()) << "the run's bonus list";

    // Stage 4 is lost: the run result, then the layer list with the secret offer.
    ASSERT_TRUE(waitFor([this] { return tower()->stageIdx() == 4; }));
    EXPECT_LT(Shen_JZDProtocol::get().BoxDuidieNum, 2u) << "two held boxes would block the fight";
    ASSERT_NO_FATAL_FAILURE(fight(1, eUI::UI_SJZD_LOSE));
    ASSERT_TRUE(shown(eUI::UI_SJZDNEW_JIESUANUI));
    EXPECT_EQ(held.curlayer, 0u) << "the lost fight ended the run";
    ASSERT_TRUE(client.runUntil(
        [this] {
            client.tapAt({20, 900});
            return !client.isOpen(eUI::UI_SJZDNEW_JIESUANUI);
        },
        10));
    ASSERT_TRUE(waitFor([this] { return tower()->page() == GodAddressUI::MAIN_PAGE; }) && idle());
    ASSERT_TRUE(shown(eUI::UI_SJZDSecret)) << "the waiting offer opens by itself";
    ASSERT_TRUE(SjzdState::get().sjzd.has_value());
    EXPECT_NE(SjzdState::get().sjzd->secret.enctype, 0u);
    EXPECT_EQ(SjzdState::get().sjzd->secret.buyalready, 0u);
    // The offered item's count shows under its name.
    const auto offer = client.window(eUI::UI_SJZDSecret);
    ASSERT_TRUE(offer && offer->frameNode);
    const engine::Node* count = engine::ui::findByName(offer->frameNode.get(), "//Label_count");
    const auto* name =
        dynamic_cast<const engine::ui::Text*>(engine::ui::findByName(offer->frameNode.get(), "//Label_name"));
    ASSERT_NE(count, nullptr);
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(count->isVisible());
    EXPECT_FALSE(name->getString().empty());
}

}  // namespace
