// Awakening: the level gate the lineup asks without a tab, and the awaken button's checks in their order.

#include "HeroGrowthFixture.h"

#include "app/public/bagsystem/InventoryEvents.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/wujiangchengzhang/AwakePreview.h"
#include "app/ui/wujiangchengzhang/WJAwakeUI.h"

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
