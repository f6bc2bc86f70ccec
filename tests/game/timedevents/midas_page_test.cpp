// The gold touch's activity page and milestone box window: the price line, the boxes and their glows, the
// use's end with its held presses, the floats, and the box window's preview and claim.

#include "game/timedevents/TimedEventsFixture.h"

#include "app/global/EVT.h"
#include "app/public/MidasPacket.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/midas/MidasBoxUI.h"
#include "app/ui/midas/MidasDataPool.h"
#include "app/ui/midas/MidasMain.h"
#include "app/ui/midas/MidasMsg.h"
#include "app/ui/midas/MidasWindowIds.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

namespace timedevents {
namespace {

// Puts the gold touch's page and box window through records and replies pushed as packets, then
// reads the layout's nodes. record() fills the pool and page() builds the page by hand on the
// running scene. A page already shown needs redraw() after a new record, while the replies for a
// box or a use reach it without one. Presses go through the pool's touchPlay, whose play state
// stays set from the press until the use's pulse has ended.
class MidasPageTest : public TimedEventsTest {
  protected:
    // The page hangs in the client's scene, so it is taken out before the base tears down.
    // instance() may be null: the box window test makes no page.
    void TearDown() override {
        if (MidasMain* shown = MidasMainPage::instance()) {
            shown->removeFromParent();
        }
        EventManager::sendEvent(EVT::ACTIVITY_REMOVEPAGE);
        TimedEventsTest::TearDown();
    }
    MidasDataPool& pool() { return MidasDataPool::get(); }
    // The fixed Bind of 123456 is the starting total that the float test later adds its gains to.
    void record(std::uint32_t count, std::vector<std::uint32_t> claimed = {}) {
        pkt::S2C_MidasTouchData data;
        data.Count = count;
        data.Bind = 123456;
        data.BoxReward = std::move(claimed);
        push(PktType::S2C_MidasTouchData, data);
    }
    // Replaces the whole VIP record, so its other fields fall back to their defaults.
    void setVip(std::int64_t level) {
        VipRecord vip;
        vip.level = level;
        PlayerData::get().vip = vip;
    }
    // The page as the activity centre shows it: on the running scene, so its actions play.
    std::shared_ptr<MidasMain> page() {
        auto made = MidasMainPage::create();
        client_->scene().addChild(made);
        client_->step();
        return made;
    }
    // The cast gives null when the node is not a T. Plain Node is enough for visibility checks;
    // reading a string or an image needs the exact widget type.
    template <class T = engine::Node>
    T* on(MidasMain& page, const std::string& name) {
        return dynamic_cast<T*>(engine::ui::findByName(&page, "//" + name));
    }
};

TEST_F(MidasPageTest, ThePriceLineShowsTheFreeUseTheCountsAndTheEnd) {
    record(0);
    auto shown = page();
    EXPECT_EQ(on<engine::ui::Text>(*shown, "Text_cost")->getString(),
              gamedata::getText(MidasMain::kFreeText));
    EXPECT_EQ(on<engine::ui::Text>(*shown, "Text_allMoney")->getString(), "123456");
    // VIP 1 raises the limit from three uses to four, so the line reads price 1000, then 3 made of
    // 4 allowed.
    setVip(1);
    record(3);
    shown->redraw();
    EXPECT_EQ(on<engine::ui::Text>(*shown, "Text_cost")->getString(), "1000(3/4)");
    EXPECT_TRUE(on(*shown, "BitmapFontLabel_bas")->isVisible());
    // 30 uses exhaust the table, so there is no next use to price and the base amount is hidden as
    // well.
    record(30, {10, 20, 30});
    shown->redraw();
    EXPECT_EQ(on<engine::ui::Text>(*shown, "Text_cost")->getString(),
              gamedata::getText(MidasDataPool::kAllUsedText));
    EXPECT_FALSE(on(*shown, "BitmapFontLabel_bas")->isVisible());
    EXPECT_FALSE(on(*shown, "Text_basPro")->isVisible());
}

TEST_F(MidasPageTest, AReachedBoxGlowsUntilClaimedAndThenShowsOpen) {
    // 12 uses pass the first milestone at 10 but not the second at 20.
    record(12);
    auto shown = page();
    EXPECT_TRUE(on(*shown, "ArmatureNode_1")->isVisible());
    EXPECT_FALSE(on(*shown, "ArmatureNode_2")->isVisible()) << "not reached";
    // The fields are the milestone and the result, where 0 means success. No redraw follows: the
    // page changes its box on the reply itself.
    push(PktType::S2C_MidasTouchGetBoxReward, pkt::S2C_MidasTouchGetBoxReward{10, 0});
    EXPECT_FALSE(on(*shown, "ArmatureNode_1")->isVisible());
    EXPECT_EQ(on<engine::ui::ImageView>(*shown, "Image_box1")->getRenderFile(),
              "midas/baoxiangtong_kong.png");
    EXPECT_TRUE(takePopup());
}

TEST_F(MidasPageTest, PressesWaitForTheUsesEndAndItsPulse) {
    record(0);
    // The first use is free and the second costs 1000, so this balance lets the later press
    // through.
    PlayerData::get().MoneyBag[RewardType::unbind] = 10000;
    auto shown = page();
    pool().touchPlay();
    EXPECT_TRUE(pool().getPlayState());
    // After the result 0 come time, cost, gain and multiplier. Cost 0 is the free use, and
    // multiplier 1 keeps the doubling image hidden.
    push(PktType::S2C_MidasTouchPray,
         pkt::S2C_MidasTouchPray{0, {static_cast<std::uint32_t>(kNow), 0, 80000, 1}});
    EXPECT_TRUE(pool().getPlayState()) << "held through the pulse";
    EXPECT_TRUE(on(*shown, "Text_getNum")->isVisible());
    EXPECT_EQ(on<engine::ui::Text>(*shown, "Text_getNum")->getString(), "获得80000");
    EXPECT_FALSE(on(*shown, "Image_fanbei")->isVisible()) << "no multiplier";
    pool().touchPlay();
    EXPECT_EQ(client_->sentCount(PktType::C2S_MidasTouchPray), 1u);
    // Outlasts the pulse, after which a press is accepted again.
    client_->runFor(0.5);
    EXPECT_FALSE(pool().getPlayState());
    pool().touchPlay();
    EXPECT_EQ(client_->sentCount(PktType::C2S_MidasTouchPray), 2u);
    // A gain of 160000 is the 80000 of the first use times 2. The gain arrives already multiplied.
    push(PktType::S2C_MidasTouchPray,
         pkt::S2C_MidasTouchPray{0, {static_cast<std::uint32_t>(kNow), 1000, 160000, 2}});
    EXPECT_TRUE(on(*shown, "Image_fanbei")->isVisible()) << "a doubled use";
    // Both gains are in the shown total by now: 123456 + 80000 + 160000 = 363456.
    client_->runFor(1.5);
    EXPECT_EQ(on<engine::ui::Text>(*shown, "Text_allMoney")->getString(),
              std::to_string(123456 + 80000 + 160000));
    EXPECT_FALSE(on(*shown, "Text_getNum")->isVisible()) << "the float is over";
}

TEST_F(MidasPageTest, TheBoxWindowPreviewsAndClaimsOnlyOnceReached) {
    // One use short of box 1's milestone of 10, so the window shows its contents but its button
    // takes no touch.
    record(9);
    client_->open(eUI::UI_MidasBoxUI, MidasBoxUI::Args{1});
    client_->step();
    auto* get = dynamic_cast<engine::ui::Widget*>(client_->find("//Button_get"));
    ASSERT_NE(get, nullptr);
    EXPECT_FALSE(get->isTouchEnabled()) << "nine uses: a preview";
    EXPECT_TRUE(client_->find("//Panel_icon1/Image_icon")->isVisible());
    // 20万 is 200000 written in units of ten thousand.
    EXPECT_EQ(client_->text("//Panel_icon1/Text_num"),
              gamedata::getConsStr(MidasBoxUI::kCountText, {"20万"}));
    client_->close(eUI::UI_MidasBoxUI);
    client_->step();

    // Box 2 belongs to milestone 20, reached exactly. The claim carries that milestone as its
    // Count, not the box index 2.
    record(20);
    client_->open(eUI::UI_MidasBoxUI, MidasBoxUI::Args{2});
    client_->step();
    clearCover();
    EXPECT_TRUE(client_->tap("//Button_get"));
    const auto claim =
        client_->lastSent<pkt::C2S_MidasTouchGetBoxReward>(PktType::C2S_MidasTouchGetBoxReward);
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->Count, 20u);
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_MidasBoxUI)) << "closes at once; the popup comes with the reply";
}

}  // namespace
}  // namespace timedevents
