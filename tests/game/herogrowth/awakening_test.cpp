// Awakening: the level gate the lineup asks without a tab, and the awaken button's checks in their order.

#include "HeroGrowthFixture.h"

#include "app/public/BagPacket.h"
#include "app/public/bagsystem/InventoryEvents.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/wujiangchengzhang/AwakePreview.h"
#include "app/ui/wujiangchengzhang/WJAwakeUI.h"
#include "app/ui/wujiangchengzhang/WujiangchengzhangWindowIds.h"

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureData.h"

#include <algorithm>
#include <array>

// Records every request that opens or raises it: a press may open the item sources twice.
class SourcesProbeUI : public GameUI {
  public:
    // The list belongs to the class and not to a window, so it outlives each window that wrote to
    // it. A case must clear it before it counts.
    static std::vector<std::int64_t>& opened() {
        static std::vector<std::int64_t> ids;
        return ids;
    }
    void init(const UIArgs& args) override { note(args); }
    void onShow(const UIArgs& args) override {
        // The base class handles the show first, then the request is noted. Noting in both init
        // and onShow catches a first opening as well as a later raise.
        GameUI::onShow(args);
        note(args);
    }

  private:
    static void note(const UIArgs& args) {
        // A window can be shown without arguments, and reading argument 0 would then have nothing
        // to read.
        if (args.size() > 0) {
            opened().push_back(args.get<DropinfoAcquireUI::Args>(0).defineid);
        }
    }
};
// The registered class name is what a row of the window table refers to, as the case with the
// short pills does below.
HG_REGISTER_WINDOW(SourcesProbeUI);

namespace herogrowthtest {
namespace {

constexpr std::uint32_t kPill = 40043;

class AwakeningTest : public HeroGrowthTest {
  protected:
    // The base SetUp creates the data folder, so it must run before the merge.
    void SetUp() override {
        HeroGrowthTest::SetUp();
        // Awakening opens at level 50 as shipped.
        merge("level_limit",
              R"({"26": {"defineid": 26, "OpenLevel": 50, "VipLevel": 0, "des": "英雄觉醒"}})");
    }
    // Pushes the hero, opens the tab, then sends the event that gives the tab its hero. The order
    // matters: the event takes the record out of the inventory, and the tab must be open to
    // receive it. The true flag starts the entry animation, so the slots are not at home when this
    // returns.
    std::shared_ptr<WJAwakeUI> openWith(std::uint8_t level, std::uint8_t jxlevel,
                                        std::vector<std::uint32_t> slots, std::uint32_t kind = kHeroKind) {
        pkt::InventoryPartner record = hero({});
        record.defineid = kind;
        record.level = level;
        record.jxlevel = jxlevel;
        // Each number stands for one of the four slots, 1 for filled and 0 for empty.
        record.jxitems = std::move(slots);
        heroes({record});
        EXPECT_EQ(client().open(eUI::UI_WJAwake), true);
        EventManager::sendEvent(
            evt::OPEN_WJJX_DATA{InventoryData::get().GetHeroDataWithUUID("hero-1"), true, std::nullopt});
        client().step();
        return client().window<WJAwakeUI>(eUI::UI_WJAwake);
    }
    std::string tipText(std::int64_t id) { return GlobalFun::getConsStr(id); }
    std::array<engine::Node*, 4> slotPanels() {
        std::array<engine::Node*, 4> slots{};
        for (std::size_t index = 0; index < slots.size(); ++index) {
            slots[index] = client().find("//Panel_slot" + std::to_string(index + 1));
        }
        return slots;
    }
    // Returns copies, so the places stay fixed while the nodes move. The nodes are used without a
    // null check, which is why callers first assert that all four were found.
    static std::array<engine::Vec2, 4> positions(const std::array<engine::Node*, 4>& nodes) {
        std::array<engine::Vec2, 4> places{};
        for (std::size_t index = 0; index < nodes.size(); ++index) {
            places[index] = nodes[index]->getPosition();
        }
        return places;
    }
};

// The gate takes the hero's level and the awakening level aimed at, and gives whether it is
// allowed and which hero level is required. Awakening level 10 still needs 50, while 11 already
// needs 60. No number comes back when awakening is not open yet (hero level 49) or when the target
// lies past the last level (71).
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
    // Awakening level 10 aims at 11, which needs hero level 60, and 55 is too low. All slots are
    // empty as well, so the tip shows that the level is checked before the slots.
    const auto tab = openWith(55, 10, {0, 0, 0, 0});
    ASSERT_TRUE(tab);
    EXPECT_FALSE(shownNode("//Panel_milestone"));
    EXPECT_NE(text("//Text_required").find("60"), std::string::npos) << text("//Text_required");
    ASSERT_TRUE(client().tap("//Button_awaken"));
    EXPECT_EQ(takeTip(), tipText(110030));
    EXPECT_EQ(client().sentCount(PktType::C2S_PartnerJuexing), 0u);
}

TEST_F(AwakeningTest, AnEmptySlotThenShortPillsAndCopiesSendNothing) {
    // Hero level 60 just meets the need of awakening level 11, so the press gets past the level
    // and stops at the empty fourth slot.
    openWith(60, 10, {1, 1, 1, 0});
    ASSERT_TRUE(client().tap("//Button_awaken"));
    EXPECT_EQ(takeTip(), tipText(110365));
    client().close(eUI::UI_WJAwake);
    client().step();

    // Level 15 needs a spare copy; neither pills nor copies are held: both sources open on one press.
    UiRow row;
    // This row puts the recording window in the place of the fixture's probe for the item sources.
    // One press asks for two sources, and both requests have to be seen.
    row.defineid = toInt(eUI::UI_DropinfoAcquire);
    row.ClassName = "SourcesProbeUI";
    row.IsSingle = 0;
    row.UiType = 4;
    UiTable::setRow(row);
    // The list is shared by all cases of the program, so entries from earlier openings are dropped
    // before this press.
    SourcesProbeUI::opened().clear();
    // All four slots are filled and the level is high enough, which leaves only the costs to
    // refuse the press.
    openWith(60, 14, {1, 1, 1, 1});
    ASSERT_TRUE(client().tap("//Button_awaken"));
    // Short costs bring up the sources and no tip. The pills are asked for first and then the
    // hero's own kind, which is what a spare copy is.
    EXPECT_EQ(takeTip(), "");
    EXPECT_EQ(SourcesProbeUI::opened(), (std::vector<std::int64_t>{kPill, kHeroKind}));
    EXPECT_EQ(client().sentCount(PktType::C2S_PartnerJuexing), 0u);
}

// The ready effect is shipped, loops while all four slots hold their items and hides when one is empty.
TEST_F(AwakeningTest, TheReadyEffectLoopsWhileEverySlotIsFilled) {
    // Only slot 4 is empty, so the single change made below decides whether the effect shows.
    const auto tab = openWith(60, 14, {1, 1, 1, 0}, 20001);
    ASSERT_TRUE(tab);
    EXPECT_NE(engine::ArmatureDataManager::get().getArmatureData(WJAwakeUI::kReadyEffect), nullptr)
        << "the effect's own animation file";
    engine::Armature* ready = tab->readyEffect();
    ASSERT_NE(ready, nullptr);
    EXPECT_FALSE(ready->isVisible()) << "slot 4 is empty";

    pkt::InventoryPartner record = hero({});
    record.defineid = 20001;
    record.level = 60;
    record.jxlevel = 14;
    record.jxitems = {1, 1, 1, 1};
    // The tab follows this reply by itself: no event is sent to it, and the effect is visible
    // after the next step.
    heroes({record}, "addjxitem");
    client().close(eUI::UI_AttrTips);
    client().step();
    EXPECT_TRUE(ready->isVisible()) << "the fourth slot was filled";
    EXPECT_TRUE(ready->getAnimation().isPlaying());
    // A movement played once would have ended a second before this check, so an effect that still
    // plays must be looping.
    client().runFor(engine::kDefaultMovementSeconds + 1.0);
    EXPECT_TRUE(ready->isVisible() && ready->getAnimation().isPlaying()) << "it loops";

    // Reaching level 15 starts a new set of slots. With one of them empty the effect must stop
    // playing as well as hide.
    record.jxlevel = 15;
    record.jxitems = {0, 1, 1, 1};
    heroes({record});
    EventManager::sendEvent(
        evt::OPEN_WJJX_DATA{InventoryData::get().GetHeroDataWithUUID("hero-1"), false, std::nullopt});
    client().step();
    EXPECT_FALSE(ready->isVisible()) << "the next level's slot 1 is empty";
    EXPECT_FALSE(ready->getAnimation().isPlaying());
}

TEST_F(AwakeningTest, TheMainHeroNeedsNoCopiesAndAwakensWhenAllIsHeld) {
    // Pills and money are in stock, but no hero copy is added. The same step from 14 to 15 asks an
    // ordinary hero for a copy, so the request below shows that the main hero is spared it.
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
    // The stock has to serve both passes and also the second press of the first pass, which sends
    // another request.
    holdItems(kPill, 20000);
    PlayerData::get().MoneyBag[MoneyType::bind] = 20'000'000;
    struct Case {
        std::uint8_t from;
        bool full;
    };
    // The step from 14 to 15 ends in a redraw. The step from 69 to 70 reaches the last level and
    // ends in the message box, with the tab still busy.
    for (const Case c : {Case{14, false}, Case{69, true}}) {
        SCOPED_TRACE(c.from);
        // Hero level 120 is the level the gate requires for awakening level 70, so it serves both
        // passes.
        const auto tab = openWith(120, c.from, {1, 1, 1, 1}, 20001);
        ASSERT_TRUE(tab);
        // The opening starts the entry animation. Without this wait the home places would be taken
        // while the slots are still coming in.
        client().runFor(WJAwakeUI::kEntrySeconds + 0.1);
        const std::array<engine::Node*, 4> slots = slotPanels();
        ASSERT_TRUE(std::ranges::none_of(slots, [](engine::Node* slot) { return slot == nullptr; }));
        const std::array<engine::Vec2, 4> homes = positions(slots);
        const engine::Vec2 landing = client().find("//Image_hero")->getPosition() + WJAwakeUI::kFlightOffset;
        // The client counts requests over the whole case, so each pass compares with the count at
        // its own start.
        const std::size_t before = client().sentCount(PktType::C2S_PartnerJuexing);
        ASSERT_TRUE(client().tap("//Button_awaken"));
        ASSERT_EQ(client().sentCount(PktType::C2S_PartnerJuexing), before + 1);

        pkt::InventoryPartner record = hero({});
        record.defineid = 20001;
        record.level = 120;
        record.jxlevel = static_cast<std::uint8_t>(c.from + 1);
        // The new record has its slots filled again. The last press of the first pass would
        // otherwise be refused for an empty slot instead of showing that the button is free.
        record.jxitems = {1, 1, 1, 1};
        // This reply word starts the animation. The times below count from here: 0.5, then 1.12,
        // 1.52 and 1.67 seconds.
        heroes({record}, "jxlevelup");
        client().close(eUI::UI_AttrTips);
        EXPECT_TRUE(tab->busy());
        // Both buttons still take the tap while the tab is busy. What has to be held back is what
        // the tap would do, so the request count and the preview window are checked.
        ASSERT_TRUE(client().tap("//Button_awaken"));
        ASSERT_TRUE(client().tap("//Button_preview"));
        EXPECT_EQ(client().sentCount(PktType::C2S_PartnerJuexing), before + 1) << "no request while it plays";
        EXPECT_FALSE(client().isOpen(eUI::UI_AwakePreview)) << "the preview waits too";

        client().runFor(0.5);
        for (std::size_t index = 0; index < slots.size(); ++index) {
            // In the first part the slots move straight up, so the height changes while the
            // sideways place stays the same.
            EXPECT_GT(slots[index]->getPositionY(), homes[index].y) << "slot " << index + 1 << " rises";
            EXPECT_FLOAT_EQ(slots[index]->getPositionX(), homes[index].x);
        }
        // At 1.12 s slot 1 is in flight (from 1.05 s) and slot 4 still waits at the top (until 1.2 s).
        client().runFor(0.62);
        // The slots leave one after another, and shrinking belongs to the flight. A smaller scale
        // therefore tells a flying slot from one still waiting at full size.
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
        // This brings the time to about 1.67 seconds, just past the start of the effect and well
        // before its end.
        client().runFor(0.15);
        EXPECT_TRUE(effect->isVisible()) << "the effect plays at 1.6 s";
        EXPECT_TRUE(effect->getAnimation().isPlaying());
        EXPECT_TRUE(tab->busy());

        // The effect plays for one default movement, and the extra tenth of a second lets its end
        // be handled. Only then does the tab choose between the redraw and the message box.
        client().runFor(engine::kDefaultMovementSeconds + 0.1);
        EXPECT_FALSE(effect->isVisible());
        if (c.full) {
            EXPECT_TRUE(client().isOpen(eUI::UI_CommonUIMsgBox)) << "the full awakening's message box";
            EXPECT_TRUE(tab->busy()) << "it stays busy until the tab closes";
        } else {
            EXPECT_FALSE(tab->busy());
            for (std::size_t index = 0; index < slots.size(); ++index) {
                // The flight moved and shrank the slot nodes themselves, so the redraw has to put
                // back both place and scale.
                EXPECT_EQ(slots[index]->getPosition(), homes[index]) << "back home after the redraw";
                EXPECT_FLOAT_EQ(slots[index]->getScale(), 1.0F);
            }
            ASSERT_TRUE(client().tap("//Button_awaken"));
            EXPECT_EQ(client().sentCount(PktType::C2S_PartnerJuexing), before + 2)
                << "the button is free again";
        }
        // The same client serves the next pass, so the windows are closed to let openWith start
        // from a fresh tab.
        client().close(eUI::UI_CommonUIMsgBox);
        client().close(eUI::UI_WJAwake);
        client().step();
    }
}

// Opening with the enter flag: the panels hide, the hero drops in from above and squashes with the appear
// effect, the slots come in from both sides (1 and 4 later); all stands at home, the panels shown, after.
TEST_F(AwakeningTest, TheEntryDropsTheHeroInAndBringsTheSlotsAndPanelsBack) {
    // The steps of openWith are written out here because the home places must be read after the
    // window opens and before the event moves everything away.
    pkt::InventoryPartner record = hero({});
    record.level = 60;
    record.jxlevel = 10;
    record.jxitems = {0, 0, 0, 0};
    heroes({record});
    ASSERT_EQ(client().open(eUI::UI_WJAwake), true);
    client().step();
    const auto tab = client().window<WJAwakeUI>(eUI::UI_WJAwake);
    ASSERT_TRUE(tab);
    engine::Node* heroImage = client().find("//Image_hero");
    ASSERT_NE(heroImage, nullptr);
    const engine::Vec2 heroHome = heroImage->getPosition();
    const std::array<engine::Node*, 4> slots = slotPanels();
    ASSERT_TRUE(std::ranges::none_of(slots, [](engine::Node* slot) { return slot == nullptr; }));
    const std::array<engine::Vec2, 4> homes = positions(slots);
    // No step follows the event, so the checks below see the starting places that its handler sets
    // at once, before the animation has moved anything.
    EventManager::sendEvent(
        evt::OPEN_WJJX_DATA{InventoryData::get().GetHeroDataWithUUID("hero-1"), true, std::nullopt});
    EXPECT_FALSE(shownNode("//Panel_star"));
    EXPECT_FALSE(shownNode("//Panel_milestone"));
    EXPECT_EQ(heroImage->getPosition(), heroHome + WJAwakeUI::kEntryOffset);
    // The slots start outside the visible width, left of 0 or right of 640, so they cannot be seen
    // before they come in.
    EXPECT_LT(slots[0]->getPositionX(), 0) << "slot 1 comes from the left";
    EXPECT_LT(slots[1]->getPositionX(), 0);
    EXPECT_GT(slots[2]->getPositionX(), 640) << "slot 3 comes from the right";
    EXPECT_GT(slots[3]->getPositionX(), 640);

    client().runFor(0.3);  // the drop is over, the squash under way; slots 2 and 3 are in, 1 and 4 still out
    EXPECT_EQ(heroImage->getPosition(), heroHome);
    EXPECT_TRUE(tab->appearEffect()->isVisible());
    EXPECT_EQ(slots[1]->getPosition(), homes[1]);
    EXPECT_EQ(slots[2]->getPosition(), homes[2]);
    EXPECT_NE(slots[0]->getPosition(), homes[0]);
    EXPECT_FALSE(shownNode("//Panel_star"));

    // Together with the 0.3 seconds already run, this ends 0.05 seconds after the whole entry,
    // when the panels must be back.
    client().runFor(WJAwakeUI::kEntrySeconds - 0.3 + 0.05);
    EXPECT_TRUE(shownNode("//Panel_star"));
    EXPECT_TRUE(shownNode("//Panel_milestone")) << "a hero the gate allows shows its milestone";
    for (std::size_t index = 0; index < slots.size(); ++index) {
        EXPECT_EQ(slots[index]->getPosition(), homes[index]) << "slot " << index + 1;
    }
    // The image rests at scale 0.5 and breathing moves it slightly around that, so the check
    // allows 0.02 instead of asking for the exact value.
    EXPECT_NEAR(heroImage->getScaleY(), 0.5, 0.02) << "breathing at its own scale";
    client().runFor(engine::kDefaultMovementSeconds);
    EXPECT_FALSE(tab->appearEffect()->isVisible()) << "played once";
}

// The hero image shows the hero's own model: the golden one once promoted, else its breakthrough's.
TEST_F(AwakeningTest, TheHeroImageShowsTheModelOfTheHerosState) {
    // The expected models come from the hero's own table row, so the case does not depend on fixed
    // picture numbers.
    const gamedata::PartnerBaseRow* row = gamedata::loader().row<gamedata::PartnerBaseRow>(kHeroKind);
    ASSERT_NE(row, nullptr);
    struct Case {
        std::int8_t jinjiang;
        std::uint8_t tplevel;
        std::int64_t model;
    };
    // The first case is promoted and expects the golden model. The second is not promoted and has
    // three breakthroughs, so its model comes from the breakthrough lookup.
    for (const Case c :
         {Case{1, 0, row->goldmodelID}, Case{0, 3, gamedata::getTuPoFaceModel(*row, 3, 0).model}}) {
        SCOPED_TRACE(c.model);
        ASSERT_NE(c.model, kHeroKind) << "a case the layout's own picture cannot pass";
        pkt::InventoryPartner record = hero({});
        record.jinjiang = c.jinjiang;
        record.tplevel = c.tplevel;
        heroes({record});
        ASSERT_EQ(client().open(eUI::UI_WJAwake), true);
        // The false flag leaves out the entry animation, so the picture and its scale can be
        // checked after a single step.
        EventManager::sendEvent(
            evt::OPEN_WJJX_DATA{InventoryData::get().GetHeroDataWithUUID("hero-1"), false, std::nullopt});
        client().step();
        auto* image = dynamic_cast<engine::ui::ImageView*>(client().find("//Image_hero"));
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->getRenderFile(), "pic/knight/" + std::to_string(c.model) + ".png");
        EXPECT_FLOAT_EQ(image->getScale(), 0.5F);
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
    // An event without a hero refreshes the list for the hero already shown. The five rows must be
    // built anew, since adding to the old ones would give ten.
    EventManager::sendEvent(evt::OPEN_WJJX_DATA{std::nullopt, std::nullopt, std::nullopt});
    client().step();
    EXPECT_EQ(preview->rowCount(), 5u) << "a refresh leaves one row per level";
    record.jxlevel = 2;
    heroes({record});
    EventManager::sendEvent(
        evt::OPEN_WJJX_DATA{InventoryData::get().GetHeroDataWithUUID("hero-1"), std::nullopt, std::nullopt});
    client().step();
    // From level 2 there are 68 levels left, 3 to 70, yet the list stops at 7 rows. The earlier
    // case stayed below this limit with 5.
    EXPECT_EQ(preview->rowCount(), 7u);
}

}  // namespace
}  // namespace herogrowthtest
