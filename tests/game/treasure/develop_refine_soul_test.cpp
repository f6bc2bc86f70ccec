// The development window's refine page and its up-colour and soul-transform page: the step costs and the
// copies that count, the checks before a request, the reply, the coupon prices and the take-off before an
// up-colour of a worn treasure.

#include "game/treasure/TreasureFixture.h"
#include "support/WornItem.h"

#include "app/global/EventManager.h"
#include "app/public/BagPacket.h"
#include "app/public/LineupPacket.h"
#include "app/public/TreasurePacket.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonYesOrNoUI.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/knight/KnightEvents.h"
#include "app/ui/treasure/TreasureDevelopeUI.h"
#include "app/ui/treasure/TreasureEvents.h"
#include "app/ui/treasure/TreasureWindowIds.h"

#include <initializer_list>

namespace {

using namespace treasuretest;

constexpr std::uint32_t kRsOrange = 11013;
constexpr std::uint32_t kRsRed = 11017;
constexpr std::uint32_t kRsGold = 19301;
constexpr std::uint32_t kRsStone = 40017;

// The defaults describe an untouched copy: level 1, no refining and no infusion. Raising any of
// the three makes the treasure useless as refining material.
pkt::InventoryFabao devTreasure(std::string uuid, std::uint32_t defineid, std::uint32_t jllevel = 0,
                                std::uint32_t level = 1, std::uint32_t fllevel = 0) {
    return treasureRecord(std::move(uuid), defineid,
                          {.level = level, .jllevel = jllevel, .fllevel = fllevel});
}

// The fixture drives the window as the server would: lists and balances come in as packets, the
// tests press through the window's methods, and the replies are pushed by hand in the order the
// window expects.
class DevelopRefineSoulTest : public TreasureTest {
  protected:
    void SetUp() override {
        TreasureTest::SetUp();
        // A gold treasure refines with copies of the red 赤霄印.
        mergeRows("equipmentbase", R"({
            "19301": {"defineid": 19301, "name": "金乌印", "typeid": "fabao", "pos": "atkfabao", "color": 7, "icon": 19301,
                      "basevalue": {"atk": 400}, "qhlevelvalue": {"atk": 40}, "jllevelvalue": {"atkpercent": 0.04},
                      "redID": 11017}
        })");
        // The result window of the soul page is a probe too and plays no animation, so tests send
        // TREASURE_LIANHUNANIEND themselves to let the development window go on.
        for (const WindowId id : std::initializer_list<WindowId>{
                 eUI::UI_CommonYesOrNo, eUI::UI_DropinfoAcquire, eUI::UI_ShopGoldNotEnough,
                 eUI::UI_TreasureLianHunOK, eUI::UI_FullLightUI}) {
            probeWindow(id);
        }
        PlayerData::get().level = 100;
    }
    void treasures(std::vector<pkt::InventoryFabao> list) {
        client.push(PktType::S2C_InventoryFabaoList,
                    pkt::SC_InventoryFabaoList{"updateall", std::move(list)});
    }
    // The packet carries a change, not a balance, so the present amount is subtracted. Going from
    // 1649 to 1650 coupons sends 1.
    void money(std::uint32_t type, double amount, double now) {
        client.push(PktType::S2C_PlayerMoneyModify, pkt::SC_PlayerMoneyModify{type, amount - now});
    }
    // Soul coins are the bound currency and pay for refining; coupons are the unbound one and pay
    // for the up-colour and the soul transform.
    void soulCoins(double amount) { money(RewardType::bind, amount, PlayerData::get().getBind()); }
    void coupons(double amount) { money(RewardType::unbind, amount, PlayerData::get().getUnbind()); }
    void stones(std::uint32_t count) { fragments({{kRsStone, count}}); }
    void wear(const std::string& uuid) { wearOnTheOnlyHero(client, FormationPosType::atkfabao, uuid); }
    // Page 2 opens refining. Pages 3 and 4 open the soul page, where hhType() tells the up-colour
    // (3) from the soul transform (4).
    std::shared_ptr<TreasureDevelopeUI> open(const std::string& uuid, int page) {
        TransitionManager::jump_(34, uuid, page);
        client.step();
        return client.window<TreasureDevelopeUI>(eUI::UI_TREASUREDEVELOPE);
    }
    std::size_t sent(PacketId type) { return client.sentCount(type); }
};

// The price is the base times one more than the copies consumed so far. Refine level 4 has used 0
// + 1 + 1 + 2 = 4 copies, so the up-colour costs 550 x 5 = 2750 and the transform of 11017 costs
// 50 x 5 = 250.
TEST_F(DevelopRefineSoulTest, PricesGrowWithTheCopiesRefiningConsumed) {
    struct Case {
        std::int64_t refine;
        double upColour;
        double red11017;
    };
    // Copies of rows 1 to 5: 0, 1, 1, 2, 2.
    for (const Case c : {Case{0, 550, 50}, Case{1, 550, 50}, Case{2, 1100, 100}, Case{3, 1650, 150},
                         Case{4, 2750, 250}, Case{5, 3850, 350}}) {
        SCOPED_TRACE(c.refine);
        EXPECT_DOUBLE_EQ(TreasureDevelopeUI::upColourPrice(c.refine), c.upColour);
        EXPECT_DOUBLE_EQ(TreasureDevelopeUI::soulTransformPrice(kRsRed, 6, c.refine), c.red11017);
    }
    EXPECT_DOUBLE_EQ(TreasureDevelopeUI::soulTransformPrice(11021, 6, 0), 100);
    // Refine level 3 has consumed two copies, so the factor is three here as well, applied to the
    // fallback base of 30.
    EXPECT_DOUBLE_EQ(TreasureDevelopeUI::soulTransformPrice(19301, 7, 3), 30 * 3) << "no row: base 30";
    EXPECT_EQ(TreasureDevelopeUI::soulTransformTarget(kRsRed), 11019);
    EXPECT_EQ(TreasureDevelopeUI::soulTransformTarget(19301), 11019) << "no row: 11019";
    EXPECT_EQ(TreasureDevelopeUI::upColourTarget(kRsOrange), kRsRed);
    EXPECT_EQ(TreasureDevelopeUI::upColourTarget(15001), 0);
}

// The experience spent on the orange treasure is carried over to the red table. Level 3 with 100
// is 600 + 100 = 700, exactly red level 3; with 99 it is 699 and stays at level 2.
TEST_F(DevelopRefineSoulTest, TheUpColourPreviewKeepsTheCumulativeExperience) {
    struct Case {
        std::int64_t level;
        std::int64_t exp;
        std::int64_t expected;
    };
    // Orange to level 3 needs 600, red to level 3 needs 700.
    for (const Case c : {Case{1, 0, 1}, Case{3, 100, 3}, Case{3, 99, 2}, Case{2, 0, 1}, Case{10, 0, 8}}) {
        // Level and experience are packed into one number for the trace, so level 3 with 99 shows
        // as 3099.
        SCOPED_TRACE(c.level * 1000 + c.exp);
        EXPECT_EQ(TreasureDevelopeUI::upColourTargetLevel(5, 6, c.level, c.exp), c.expected);
    }
}

TEST_F(DevelopRefineSoulTest, OnlyUntouchedCopiesCountAndAGoldTreasureCountsItsRedCopies) {
    // Next to the plain copy, each other orange record fails for one reason: strengthened,
    // refined, infused or worn. The main treasure does not count as its own material, which leaves
    // one copy.
    treasures({devTreasure("main", kRsOrange, 1), devTreasure("plain", kRsOrange),
               devTreasure("strengthened", kRsOrange, 0, 2), devTreasure("refined", kRsOrange, 1),
               devTreasure("infused", kRsOrange, 0, 1, 1), devTreasure("worn", kRsOrange),
               devTreasure("gold", kRsGold), devTreasure("gold-copy", kRsGold), devTreasure("red", kRsRed)});
    wear("worn");
    auto window = open("main", 2);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->currentTab(), 2);
    EXPECT_EQ(window->untouchedCopies(), 1);
    // The main treasure stands at refine level 1, and the step to level 2 is the first that takes
    // a copy, hence one held of one needed.
    EXPECT_EQ(client.text("//Panel_material2//Label_count"), "1/1");
    client.close(eUI::UI_TREASUREDEVELOPE);
    client.step();

    window = open("gold", 2);
    ASSERT_TRUE(window);
    // The copy id comes from the redID of the gold row added in SetUp, so the second gold treasure
    // is no material.
    EXPECT_EQ(window->refineCopyId(), kRsRed);
    EXPECT_EQ(window->untouchedCopies(), 1) << "the red copy counts, the gold one does not";
}

TEST_F(DevelopRefineSoulTest, RefiningChecksEveryCostAndSendsOnlyWhenAllSuffice) {
    treasures({devTreasure("main", kRsOrange)});
    auto window = open("main", 2);
    ASSERT_TRUE(window);
    EXPECT_FALSE(client.find("//Panel_material2")->isVisible()) << "the first step needs no copies";
    // Both balances are one short of the first step's cost of 30000 soul coins and 60 stones.
    // Raising them to exactly that amount below shows that an equal balance is enough.
    soulCoins(29999);
    stones(59);
    window->refine();
    EXPECT_EQ(sent(PktType::C2S_FabaoJinglian), 0u);
    EXPECT_TRUE(client.isOpen(eUI::UI_DropinfoAcquire)) << "short stones ask for their source";

    soulCoins(30000);
    stones(60);
    window->refine();
    ASSERT_EQ(sent(PktType::C2S_FabaoJinglian), 1u) << "a balance equal to the cost passes";
    EXPECT_EQ(client.lastSent<pkt::CS_FabaoJinglian>(PktType::C2S_FabaoJinglian)->uuid, "main");

    // The reply: the kept record still has the old level until the tip's first hold ends.
    client.push(PktType::S2C_InventoryFabaoList,
                pkt::SC_InventoryFabaoList{"jianlian", {devTreasure("main", kRsOrange, 1)}});
    EXPECT_TRUE(window->refineAnimating());
    window->refine();
    EXPECT_EQ(sent(PktType::C2S_FabaoJinglian), 1u) << "ignored while the tips run";
    // Four seconds cover the whole run of tips. The record and the labels are read only after
    // that, because the window takes over the new level during the run.
    client.runFor(4);
    EXPECT_FALSE(window->refineAnimating());
    EXPECT_EQ(window->record()->data.jllevel, 1u);
    EXPECT_EQ(client.text("//Label_refineLevel"), "1阶");
    EXPECT_TRUE(client.find("//Panel_material2")->isVisible()) << "the second step needs a copy";
}

TEST_F(DevelopRefineSoulTest, ARefineAtTheCapSendsNothing) {
    treasures({devTreasure("main", kRsOrange, static_cast<std::uint32_t>(TreasureDevelopeUI::refineCap()))});
    auto window = open("main", 2);
    ASSERT_TRUE(window);
    EXPECT_TRUE(client.find("//Panel_refineTop")->isVisible());
    tips.clear();
    window->refine();
    EXPECT_EQ(tips, std::vector<std::string>{TreasureDevelopeUI::kRefineAtCap});
    EXPECT_EQ(sent(PktType::C2S_FabaoJinglian), 0u);
}

TEST_F(DevelopRefineSoulTest, AWornOrangeTreasureIsTakenOffBeforeItsUpColour) {
    treasures({devTreasure("main", kRsOrange, 3)});
    wear("main");
    // At refine level 3 the price is 550 x 3 = 1650, so this balance is one coupon short.
    coupons(1649);
    auto window = open("main", 3);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->hhType(), 3);
    EXPECT_DOUBLE_EQ(window->soulPrice(), 1650);
    window->soulAction();
    EXPECT_TRUE(client.isOpen(eUI::UI_ShopGoldNotEnough)) << "short coupons open the recharge prompt";
    EXPECT_FALSE(client.isOpen(eUI::UI_CommonYesOrNo));

    coupons(1650);
    window->soulAction();
    auto ask = client.window<ProbeWindowUI>(eUI::UI_CommonYesOrNo);
    ASSERT_TRUE(ask);
    const auto* args = std::any_cast<CommonYesOrNoUI::Args>(&ask->opened.raw(0));
    ASSERT_NE(args, nullptr);
    // The probe draws no buttons, so the test calls the callback of the dialog's second button
    // directly to confirm.
    args->second.callback();
    const auto down = client.lastSent<pkt::C2S_FormationOperatePacket>(PktType::C2S_FormationOperatePacket);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->operate, "down");
    EXPECT_EQ(down->uuid, "main");
    EXPECT_EQ(sent(PktType::CS_FabaoUpColor), 0u) << "the up-colour waits for the take-off";

    // The answer repeats the position and type of the request with an empty uuid, meaning the slot
    // is now empty. This is what releases the waiting up-colour request.
    client.push(PktType::S2C_PlayerFormationOneChange,
                pkt::FormationOneUpdatePacket{down->partnerpos, down->mtype, ""});
    ASSERT_EQ(sent(PktType::CS_FabaoUpColor), 1u);
    EXPECT_EQ(client.lastSent<pkt::CS_FabaoUpColor>(PktType::CS_FabaoUpColor)->fabaouuid, "main");

    // The red treasure is no longer worn: strengthening it leaves the lineup's power alone.
    client.push(PktType::S2C_InventoryFabaoList,
                pkt::SC_InventoryFabaoList{"upcolor", {devTreasure("main", kRsRed, 3)}});
    // The changed record has to arrive before this result packet, so that the window already finds
    // the red treasure when it shows the result.
    client.push(PktType::SC_FabaoUpColorRet, pkt::SC_FabaoUpColorRet{0, "main"});
    client.step();
    EventManager::sendEvent(EVT::TREASURE_LIANHUNANIEND);
    EventManager::sendEvent(evt::TREASUREDEV_UPDATE_PAGE{1});
    // The power is read after the take-off and before the strengthening. If the window still took
    // the treasure for worn, the rise to level 8 would change it.
    const std::int64_t power = FormationRuntimeMgr::get().getZDL();
    client.push(PktType::S2C_InventoryFabaoList,
                pkt::SC_InventoryFabaoList{"qianghua", {devTreasure("main", kRsRed, 3, 8)}});
    client.runFor(3);
    EXPECT_EQ(window->record()->data.level, 8u);
    EXPECT_EQ(FormationRuntimeMgr::get().getZDL(), power) << "the taken-off treasure is not put back";
}

TEST_F(DevelopRefineSoulTest, AfterAnUpColourThePageOffersTheSoulTransformOfTheRedTreasure) {
    treasures({devTreasure("main", kRsOrange)});
    // An unrefined treasure costs the base price of 550, and the treasure is not worn, so neither
    // a take-off nor a confirmation comes between the press and the request.
    coupons(550);
    auto window = open("main", 3);
    ASSERT_TRUE(window);
    window->soulAction();
    ASSERT_EQ(sent(PktType::CS_FabaoUpColor), 1u)
        << "unworn: sent at once; a balance equal to the price passes";
    client.push(PktType::S2C_InventoryFabaoList,
                pkt::SC_InventoryFabaoList{"upcolor", {devTreasure("main", kRsRed)}});
    client.push(PktType::SC_FabaoUpColorRet, pkt::SC_FabaoUpColorRet{0, "main"});
    client.step();
    EXPECT_TRUE(client.isOpen(eUI::UI_TreasureLianHunOK));
    EventManager::sendEvent(EVT::TREASURE_LIANHUNANIEND);
    ASSERT_TRUE(client.isOpen(eUI::UI_TREASUREDEVELOPE)) << "an up-colour keeps the window";
    // The treasure is red now, so the same page moves on from the up-colour to the soul transform,
    // and its price falls to the base of 50 for 11017.
    EXPECT_EQ(window->hhType(), 4);
    EXPECT_EQ(client.text("//Label_leftHeading"), "化魂前属性");
    EXPECT_DOUBLE_EQ(window->soulPrice(), 50);
}

TEST_F(DevelopRefineSoulTest, ASoulTransformLocksTheButtonAndClosesTheWindowAfterItsResult) {
    treasures({devTreasure("main", kRsRed)});
    coupons(49);
    auto window = open("main", 4);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->hhType(), 4);
    tips.clear();
    window->soulAction();
    // Short coupons give just a tip for the transform, while the up-colour opens the recharge
    // prompt.
    EXPECT_EQ(tips, std::vector<std::string>{TreasureDevelopeUI::kShortCoupons});
    EXPECT_EQ(sent(PktType::CS_FabaoHuaHun), 0u);

    coupons(50);
    window->soulAction();
    window->soulAction();
    EXPECT_EQ(sent(PktType::CS_FabaoHuaHun), 1u) << "locked for ten seconds";
    EXPECT_TRUE(window->soulLocked());
    // No reply has been pushed yet, so the lock ends by time alone, half a second after its ten
    // seconds.
    client.runFor(10.5);
    EXPECT_FALSE(window->soulLocked());

    client.push(PktType::SC_FabaoHuaHunRet, pkt::SC_FabaoHuaHunRet{"main", 11019});
    client.step();
    EXPECT_TRUE(client.isOpen(eUI::UI_TreasureLianHunOK));
    EventManager::sendEvent(EVT::TREASURE_LIANHUNANIEND);
    // The step lets the close take effect. After a transform the window goes away, while after an
    // up-colour it stays open.
    client.step();
    EXPECT_FALSE(client.isOpen(eUI::UI_TREASUREDEVELOPE));
}

}  // namespace
