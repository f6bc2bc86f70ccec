// Awakening: the level gate the lineup asks without a tab, and the awaken button's checks in their order.

#include "HeroGrowthFixture.h"

#include "app/public/bagsystem/InventoryEvents.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/wujiangchengzhang/AwakePreview.h"
#include "app/ui/wujiangchengzhang/WJAwakeUI.h"

#include "engine/armature/ArmatureData.h"

#include <array>

// Records every request that opens or raises it: a press may open the item sources twice.
class SourcesProbeUI : public GameUI {
  public:
    static std::vector<std::int64_t>& opened() {
        static std::vector<std::int64_t> ids;
        return ids;
    }
    void init(const UIArgs& args) override { note(args); }
    void onShow(const UIArgs& args) override {
        GameUI::onShow(args);
        note(args);
    }

  private:
    static void note(const UIArgs& args) {
        if (args.size() > 0) {
            opened().push_back(args.get<DropinfoAcquireUI::Args>(0).defineid);
        }
    }
};
HG_REGISTER_WINDOW(SourcesProbeUI);

namespace herogrowthtest {
namespace {

constexpr std::uint32_t kPill = 40043;

class AwakeningTest : public HeroGrowthTest {
  protected:
    void SetUp() override {
        HeroGrowthTest::SetUp();
        // Awakening opens at level 50 as shipped.
        merge("level_limit",
              R"({"26": {"defineid": 26, "OpenLevel": 50, "VipLevel": 0, "des": "英雄觉醒"}})");
    }
    std::shared_ptr<WJAwakeUI> openWith(std::uint8_t level, std::uint8_t jxlevel,
                                        std::vector<std::uint32_t> slots, std::uint32_t kind = kHeroKind) {
        pkt::InventoryPartner record = hero({});
        record.defineid = kind;
        record.level = level;
        record.jxlevel = jxlevel;
        record.jxitems = std::move(slots);
        heroes({record});
        EXPECT_EQ(client().open(eUI::UI_WJAwake), true);
        EventManager::sendEvent(
            evt::OPEN_WJJX_DATA{InventoryData::get().GetHeroDataWithUUID("hero-1"), true, std::nullopt});
        client().step();
        return client().window<WJAwakeUI>(eUI::UI_WJAwake);
    }
    std::string tipText(std::int64_t id) { return GlobalFun::getConsStr(id); }
};

TEST_F(AwakeningTest, TheLevelGate) {
    using Gate = std::pair<bool, std::optional<std::int64_t>>;
    struct Case {
        std::int64_t heroLevel;
        std::int64_t next;
        Gate gate;
    };
    for (const Case& c :
         {Case{90, 41, {true, 90}}, Case{119, 61, {false, 120}}, Case{100, 71, {false, std::nullopt}},
          Case{49, 1, {false, std::nullopt}}, Case{55, 11, {false, 60}}, Case{50, 10, {true, 50}},
          Case{120, 70, {true, 120}}, Case{201, 61, {false, 120}}}) {
        EXPECT_EQ(WJAwakeUI::checkLevel(c.heroLevel, c.next), c.gate) << c.heroLevel << " / " << c.next;
    }
}

TEST_F(AwakeningTest, ALevelBelowItsBandRefusesBeforeAnyOtherCheck) {
    const auto tab = openWith(55, 10, {0, 0, 0, 0});
    ASSERT_TRUE(tab);
    EXPECT_FALSE(shownNode("//Panel_milestone"));
    EXPECT_NE(text("//Text_required").find("60"), std::string::npos) << text("//Text_required");
    ASSERT_TRUE(client().tap("//Button_awaken"));
    EXPECT_EQ(takeTip(), tipText(110030));
    EXPECT_EQ(client().sentCount(PktType::C2S_PartnerJuexing), 0u);
}

TEST_F(AwakeningTest, AnEmptySlotThenShortPillsAndCopiesSendNothing) {
    openWith(60, 10, {1, 1, 1, 0});
    ASSERT_TRUE(client().tap("//Button_awaken"));
    EXPECT_EQ(takeTip(), tipText(110365));
    client().close(eUI::UI_WJAwake);
    client().step();

    // Level 15 needs a spare copy; neither pills nor copies are held: both sources open on one press.
    UiRow row;
    row.defineid = static_cast<std::int64_t>(eUI::UI_DropinfoAcquire);
    row.ClassName = "SourcesProbeUI";
    row.IsSingle = 0;
    row.UiType = 4;
    UiTable::setRow(row);
    SourcesProbeUI::opened().clear();
    openWith(60, 14, {1, 1, 1, 1});
    ASSERT_TRUE(client().tap("//Button_awaken"));
    EXPECT_EQ(takeTip(), "");
    EXPECT_EQ(SourcesProbeUI::opened(), (std::vector<std::int64_t>{kPill, kHeroKind}));
    EXPECT_EQ(client().sentCount(PktType::C2S_PartnerJuexing), 0u);
}

TEST_F(AwakeningTest, TheMainHeroNeedsNoCopiesAndAwakensWhenAllIsHeld) {
    holdItems(kPill, 1100);
    PlayerData::get().MoneyBag[MoneyType::bind] = 2'000'000;
    openWith(60, 14, {1, 1, 1, 1}, 20001);
    EXPECT_FALSE(shownNode("//Panel_copy")) << "even at a level whose third number is 1";
    ASSERT_TRUE(client().tap("//Button_awaken"));
    EXPECT_EQ(client().sentCount(PktType::C2S_PartnerJuexing), 1u);
}

}  // namespace
}  // namespace herogrowthtest

namespace herogrowthtest {
namespace {

// The reply of an awakening: the slots rise, fly one after another to the hero and shrink, the effect
// plays at 1.6 s, and the tab takes no press until it ends in a redraw, or at level 70 in the message box.
TEST_F(AwakeningTest, TheAwakeningAnimationFliesTheSlotsPlaysTheEffectAndHoldsThePresses) {
    holdItems(kPill, 20000);
    PlayerData::get().MoneyBag[MoneyType::bind] = 20'000'000;
    struct Case {
        std::uint8_t from;
        bool full;
    };
    for (const Case c : {Case{14, false}, Case{69, true}}) {
        SCOPED_TRACE(c.from);
        const auto tab = openWith(120, c.from, {1, 1, 1, 1}, 20001);
        ASSERT_TRUE(tab);
        std::array<engine::Node*, 4> slots{};
        std::array<engine::Vec2, 4> homes{};
        for (std::size_t index = 0; index < slots.size(); ++index) {
            slots[index] = client().find("//Panel_slot" + std::to_string(index + 1));
            ASSERT_NE(slots[index], nullptr);
            homes[index] = slots[index]->getPosition();
        }
        const engine::Vec2 landing = client().find("//Image_hero")->getPosition() + WJAwakeUI::kFlightOffset;
        const std::size_t before = client().sentCount(PktType::C2S_PartnerJuexing);
        ASSERT_TRUE(client().tap("//Button_awaken"));
        ASSERT_EQ(client().sentCount(PktType::C2S_PartnerJuexing), before + 1);

        pkt::InventoryPartner record = hero({});
        record.defineid = 20001;
        record.level = 120;
        record.jxlevel = static_cast<std::uint8_t>(c.from + 1);
        record.jxitems = {1, 1, 1, 1};
        heroes({record}, "jxlevelup");
        client().close(eUI::UI_AttrTips);
        EXPECT_TRUE(tab->busy());
        ASSERT_TRUE(client().tap("//Button_awaken"));
        ASSERT_TRUE(client().tap("//Button_preview"));
        EXPECT_EQ(client().sentCount(PktType::C2S_PartnerJuexing), before + 1) << "no request while it plays";
        EXPECT_FALSE(client().isOpen(eUI::UI_AwakePreview)) << "the preview waits too";

        client().runFor(0.5);
        for (std::size_t index = 0; index < slots.size(); ++index) {
            EXPECT_GT(slots[index]->getPositionY(), homes[index].y) << "slot " << index + 1 << " rises";
            EXPECT_FLOAT_EQ(slots[index]->getPositionX(), homes[index].x);
        }
        // At 1.12 s slot 1 is in flight (from 1.05 s) and slot 4 still waits at the top (until 1.2 s).
        client().runFor(0.62);
        EXPECT_LT(slots[0]->getScale(), 1.0F);
        EXPECT_FLOAT_EQ(slots[3]->getScale(), 1.0F);
        EXPECT_NEAR(slots[3]->getPositionY(), homes[3].y + WJAwakeUI::kBounceHeight, 0.01);

        client().runFor(0.4);  // 1.52 s: every slot has landed, the effect has not started
        for (engine::Node* slot : slots) {
            EXPECT_NEAR(slot->getPositionX(), landing.x, 0.01);
            EXPECT_NEAR(slot->getPositionY(), landing.y, 0.01);
            EXPECT_NEAR(slot->getScale(), WJAwakeUI::kFlightScale, 1e-6);
        }
        engine::Armature* effect = tab->awakenEffect();
        ASSERT_NE(effect, nullptr);
        EXPECT_FALSE(effect->isVisible());
        client().runFor(0.15);
        EXPECT_TRUE(effect->isVisible()) << "the effect plays at 1.6 s";
        EXPECT_TRUE(effect->getAnimation().isPlaying());
        EXPECT_TRUE(tab->busy());

        client().runFor(engine::kDefaultMovementSeconds + 0.1);
        EXPECT_FALSE(effect->isVisible());
        if (c.full) {
            EXPECT_TRUE(client().isOpen(eUI::UI_CommonUIMsgBox)) << "the full awakening's message box";
            EXPECT_TRUE(tab->busy()) << "it stays busy until the tab closes";
        } else {
            EXPECT_FALSE(tab->busy());
            for (std::size_t index = 0; index < slots.size(); ++index) {
                EXPECT_EQ(slots[index]->getPosition(), homes[index]) << "back home after the redraw";
                EXPECT_FLOAT_EQ(slots[index]->getScale(), 1.0F);
            }
            ASSERT_TRUE(client().tap("//Button_awaken"));
            EXPECT_EQ(client().sentCount(PktType::C2S_PartnerJuexing), before + 2)
                << "the button is free again";
        }
        client().close(eUI::UI_CommonUIMsgBox);
        client().close(eUI::UI_WJAwake);
        client().step();
    }
}

TEST_F(AwakeningTest, ThePreviewListsTheNextLevelsOnceEach) {
    ASSERT_EQ(client().open(eUI::UI_AwakePreview), true);
    client().step();
    const auto preview = client().window<AwakePreview>(eUI::UI_AwakePreview);
    ASSERT_TRUE(preview);
    pkt::InventoryPartner record = hero({});
    record.jxlevel = 65;
    heroes({record});
    EventManager::sendEvent(
        evt::OPEN_WJJX_DATA{InventoryData::get().GetHeroDataWithUUID("hero-1"), std::nullopt, std::nullopt});
    client().step();
    // The sample awakening row has 70 levels: 66 to 70 are left.
    EXPECT_EQ(preview->rowCount(), 5u);
    EventManager::sendEvent(evt::OPEN_WJJX_DATA{std::nullopt, std::nullopt, std::nullopt});
    client().step();
    EXPECT_EQ(preview->rowCount(), 5u) << "a refresh leaves one row per level";
    record.jxlevel = 2;
    heroes({record});
    EventManager::sendEvent(
        evt::OPEN_WJJX_DATA{InventoryData::get().GetHeroDataWithUUID("hero-1"), std::nullopt, std::nullopt});
    client().step();
    EXPECT_EQ(preview->rowCount(), 7u);
}

}  // namespace
}  // namespace herogrowthtest
