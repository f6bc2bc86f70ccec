// The hero info window and its sections, the detailed attributes, the reinforcement domain, the strengthen
// master and the equipment info window, on a lineup the server sends.

#include "game/lineup/LineupFixture.h"

#include "app/global/EVT.h"
#include "app/public/AQPacket.h"
#include "app/public/BagPacket.h"
#include "app/public/HiddenWeaponPacket.h"
#include "app/public/LineupPacket.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/LineupServices.h"
#include "app/ui/knight/EquipInfoUI.h"
#include "app/ui/knight/FormationStore.h"
#include "app/ui/knight/HeroInfoDetailUI.h"
#include "app/ui/knight/HeroInfoSections.h"
#include "app/ui/knight/HeroInfoUI.h"
#include "app/ui/knight/ItemTempMgr.h"
#include "app/ui/knight/Knight.h"
#include "app/ui/knight/KnightWindowIds.h"
#include "app/ui/knight/StrengthenMasterWindowUI.h"
#include "app/ui/knight/YuanJunDomainUI.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace lineuptest {
namespace {

using HeroInfoSections::Line;

constexpr const char* kMain = "main-1";

// A button counts as enabled only if it is both drawn bright and open to touch. A null button
// counts as disabled.
bool enabled(const engine::ui::Widget* button) {
    return button != nullptr && button->isBright() && button->isTouchEnabled();
}

// Gives each test five held heroes and a named main hero, but no lineup. A test first adjusts the
// heroes, then places them with battleOf, and only then opens a window or calls a section
// function, since those read the inventory and the lineup as they stand at that moment.
class HeroInfoTest : public LineupTest {
  protected:
    void SetUp() override {
        LineupTest::SetUp();
        // Before the heroes arrive: a record keeps the row of the table it was made with.
        merge("partnerbase", R"({"21001": {"yuanfen": [2, 1], "sound": 501}, "21002": {"sound": 502},
            "21090": {"defineid": 21090, "name": "绿卒", "color": 2, "faction": 1, "shownum": 1, "pos": "partner"}})");
        heroes({hero(kMain, 20001, 30), hero("blue-1", 21004, 20), hero("orange-1", 21001, 20),
                hero("red-1", 21002, 20), hero("spare-1", 21003, 10)});
        store().setMainPartnerUID(kMain);
    }
    // Element 0 goes to battle slot 1, and so on. The list is brought to exactly six entries:
    // three names leave slots 4 to 6 with empty ids, and a seventh name would be dropped.
    // Reinforcements are passed on as given.
    void battleOf(std::vector<std::string> heroesInOrder, std::vector<std::string> reinforcements = {}) {
        std::vector<pkt::FormationOnePartner> battle;
        heroesInOrder.resize(6);
        for (std::string& uuid : heroesInOrder) {
            battle.push_back(slots({std::move(uuid)}));
        }
        lineup(std::move(battle), std::move(reinforcements));
    }
    // Hidden weapon "aq-1" (level 3, stage 2) worn in the lineup's weapon slot.
    void wearHiddenWeapon() {
        pkt::SC_AQList weapons;
        weapons.operate = "updateall";
        weapons.items = {pkt::AQItem{"aq-1", 70001, 3, 2}};
        // The weapon is the seventh entry, behind six empty ones, which makes it slot 7. The tests
        // that open the info window on the weapon pass the same 7 as pagePos.
        weapons.uselist = {"", "", "", "", "", "", "aq-1"};
        FormationRuntimeMgr::get().syncAQ(weapons);
    }
    bag::HeroPtr held(const std::string& uuid) { return InventoryData::get().GetHeroDataWithUUID(uuid); }
    std::shared_ptr<KnightInfoUI> openInfo(KnightInfoUI::Args args) {
        client().open(eUI::UI_KnightInfo, args);
        return client().window<KnightInfoUI>(eUI::UI_KnightInfo);
    }
    // Returns the texts and not just a count, so that a comparison with an empty list prints the
    // logged errors when it fails.
    std::vector<std::string> errors() {
        std::vector<std::string> lines;
        for (const auto& entry : client().log().lines()) {
            if (entry.level == engine::log::Level::Error) {
                lines.push_back(entry.text);
            }
        }
        return lines;
    }
    // Records the arguments of each sending of the event from now on, so it must be called before
    // the action under test. The returned reference and the one held by the handler stay valid
    // when further events are watched, because a std::map does not move its elements on insertion.
    std::vector<EventArgs>& watch(EvtId event) {
        std::vector<EventArgs>& seen = seen_[static_cast<int>(event)];
        EventManager::registEvent(
            event, EventHandler([&seen](const EventArgs& args) { seen.push_back(args); }), this);
        return seen;
    }
    // The handlers write into seen_, so they are removed while it still exists. They were
    // registered with this fixture as their owner, which is how they are found again; the map
    // keeps only the event's number, from which the id is rebuilt.
    void TearDown() override {
        for (const auto& [event, seen] : seen_) {
            EventManager::removeObjectAllFunc(EvtId{event, {}}, this);
        }
        LineupTest::TearDown();
    }

    std::map<int, std::vector<EventArgs>> seen_;
};

// The tens of the level are the stars and the ones the level within the star: 23 reads as 2 stars
// and 3 levels, 9 as 0 stars and 9 levels. One talent is lit per full star, so 45 lights 4. Zero
// and negative levels share the plain "+0" text and light nothing.
TEST_F(HeroInfoTest, AwakeningTextsAttributesAndTalents) {
    struct Case {
        std::int64_t level;
        const char* text;
        std::int64_t lit;
    };
    for (const Case& c : {Case{0, "+0", 0}, Case{-3, "+0", 0}, Case{9, "0星9级", 0}, Case{23, "2星3级", 2},
                          Case{45, "4星5级", 4}}) {
        EXPECT_EQ(HeroInfoSections::awakeningLevelText(c.level), c.text) << c.level;
        EXPECT_EQ(HeroInfoSections::litAwakeningTalents(c.level), c.lit) << c.level;
    }
    bag::HeroPtr orange = held("orange-1");
    ASSERT_TRUE(orange);
    EXPECT_EQ(HeroInfoSections::awakeningAttributes(*orange), (std::array<std::int64_t, 4>{0, 0, 0, 0}))
        << "awakening level 0";
}

TEST_F(HeroInfoTest, TalentsLightUpToTheBreakthroughLevel) {
    // The hero is sent again as a whole record with breakthrough level 2, and looked up only after
    // that update. Of its three talents the first two are then lit.
    pkt::InventoryPartner orange = hero("orange-1", 21001, 20);
    orange.tplevel = 2;
    heroes({orange}, "updateone");
    const std::vector<Line> lines = HeroInfoSections::talents(*held("orange-1"));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (Line{"[强身] 自身生命提升500", true}));
    EXPECT_TRUE(lines[1].lit);
    EXPECT_FALSE(lines[2].lit);
}

TEST_F(HeroInfoTest, FateLinksListTheActiveOnesFirstAndLit) {
    // The fixture gives this hero the links 2 and 1, in that order. Alone it shows link 2 first.
    // With red-1 also in the battle line link 1 becomes active, so it moves to the front and link
    // 2 follows unlit.
    const bag::HeroPtr orange = held("orange-1");
    const std::vector<Line> alone = HeroInfoSections::fateLinks(*orange, std::nullopt, false);
    ASSERT_EQ(alone.size(), 2u);
    EXPECT_FALSE(alone[0].lit);
    EXPECT_EQ(alone[0].text, "[名剑] 装备玄铁剑，攻击提升200") << "the hero's list order outside the lineup";

    battleOf({kMain, "orange-1", "red-1"});
    ASSERT_EQ(FormationRuntimeMgr::get().getPartnerHadYuanFen(2), (std::vector<std::int64_t>{1}));
    const std::vector<Line> inLine = HeroInfoSections::fateLinks(*orange, 2, false);
    ASSERT_EQ(inLine.size(), 2u);
    EXPECT_EQ(inLine[0], (Line{"[青紫双侠] 与紫霞仙子同时上阵，攻击提升10%", true}));
    EXPECT_FALSE(inLine[1].lit);
    // Same hero, same slot and same line as before; only the last argument differs, and it alone
    // puts out the link that was lit.
    const std::vector<Line> asReinforcement = HeroInfoSections::fateLinks(*orange, 2, true);
    EXPECT_FALSE(asReinforcement[0].lit) << "a reinforcement hero lights none";
}

TEST_F(HeroInfoTest, SoulSpiritValues) {
    pkt::InventoryPartner red = hero("red-1", 21002, 20);
    // Each pair is a level and its exp, and each fills two of the four value slots. The first
    // pair, at level 6, reads row 1006: 9000 is shown as a plain number and 0.05 as 5.0%. The
    // second pair, at level 0, shows zero in both of its slots although row 2001 exists for level
    // 1.
    red.jjlist = {{6, 50}, {0, 0}};
    heroes({red}, "updateone");
    merge("partnerhunling", R"({"1006": {"defineid": 1006, "type": 1, "level": 6,
        "maxvalue": {"maxhp": 9000, "maxhppercent": 0.05}, "addvalue": {"maxhp": 7}},
        "2001": {"defineid": 2001, "type": 2, "level": 1, "maxvalue": {"mdef": 10}, "addvalue": {"mdef": 3}}})");
    const std::vector<HeroInfoSections::SpiritSlot> slots = HeroInfoSections::soulSpirit(*held("red-1"));
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_EQ(slots[0].value, "+9000") << "level 6 takes its maximum and no exp share";
    EXPECT_EQ(slots[1].value, "+5.0%");
    EXPECT_EQ(slots[2].value, "+0.0%") << "level 0 with exp 0";
    EXPECT_EQ(slots[3].value, "+0.0%");
}

// Pages count from 1 and exist only for occupied battle slots, so three heroes give three pages
// and not six. The buttons belong to the hero on the current page and are checked again after a
// page turn.
TEST_F(HeroInfoTest, FromTheLineupItPagesThroughTheBattleHeroes) {
    battleOf({kMain, "orange-1", "red-1"});
    auto info = openInfo({.guid = "orange-1", .isShowDown = true, .pagePos = 2});
    ASSERT_TRUE(info);
    client().step();
    EXPECT_EQ(info->partnerCount(), 3u);
    EXPECT_EQ(info->pagePos(), 2);
    EXPECT_EQ(info->partnerPos(), 2);
    EXPECT_TRUE(info->arrowShown(false));
    EXPECT_TRUE(info->arrowShown(true));
    EXPECT_TRUE(info->button("Button_change_center")->isVisible());
    EXPECT_TRUE(enabled(info->button("Button_change_center")));
    EXPECT_TRUE(info->button("Button_strengthen")->isVisible());
    EXPECT_TRUE(enabled(info->button("Button_strengthen"))) << "below the player's level";

    info->BtnDriveScrollToPage("left");
    EXPECT_EQ(info->pagePos(), 1);
    EXPECT_FALSE(info->arrowShown(false));
    EXPECT_FALSE(enabled(info->button("Button_change_center"))) << "the main hero is never changed";
    EXPECT_FALSE(info->button("Button_strengthen")->isVisible()) << "the main hero's level-up in the lineup";
    // Read after the turn to page 1, because the list of sections is that of the hero now on
    // display.
    const std::vector<int> tags = info->sectionTags();
    EXPECT_EQ(std::count(tags.begin(), tags.end(), 7), 0) << "the main hero has no deification section";
    EXPECT_EQ(std::count(tags.begin(), tags.end(), 9), 0) << "nor a soul-spirit section";
    info->BtnDriveScrollToPage("left");
    EXPECT_EQ(info->pagePos(), 1) << "nothing before the first page";

    // From page 1 two turns reach page 3, the last one, where the right arrow goes away. A further
    // turn leaves the position as it is.
    info->BtnDriveScrollToPage("right");
    info->BtnDriveScrollToPage("right");
    EXPECT_EQ(info->pagePos(), 3);
    EXPECT_FALSE(info->arrowShown(true));
    info->BtnDriveScrollToPage("right");
    EXPECT_EQ(info->pagePos(), 3) << "nothing past the last page";
    EXPECT_EQ(errors(), std::vector<std::string>{});
}

// Without isShowDown the window treats the hero as a single entry: one page, no arrows and no
// bottom bar, although the hero does stand in battle slot 2.
TEST_F(HeroInfoTest, SingleEntriesHaveNoArrowsAndJumpWithoutAPosition) {
    battleOf({kMain, "orange-1"});
    // Watched before the tap, because the window sends the jump event and closes itself in the
    // course of that tap.
    auto& jumps = watch(EVT::OPEN_WJCZ_CHILD_UI);
    auto info = openInfo({.guid = "orange-1"});
    ASSERT_TRUE(info);
    EXPECT_EQ(info->partnerCount(), 1u) << "even a hero that stands in the lineup";
    EXPECT_FALSE(info->arrowShown(false));
    EXPECT_FALSE(client().find("//Panel_btns")->isVisible()) << "no bottom bar from the bag";
    EXPECT_TRUE(info->button("Button_strengthen")->isVisible());
    ASSERT_TRUE(enabled(info->button("Button_xilian")));
    ASSERT_TRUE(client().tap("//Button_xilian"));
    ASSERT_EQ(jumps.size(), 1u);
    // Argument 1 carries the number of the page to jump to. Argument 2 would carry the position,
    // and it has to be absent here, not zero.
    EXPECT_EQ(jumps[0].get<int>(1), 3);
    EXPECT_FALSE(jumps[0].has(2)) << "no position without the lineup";
    EXPECT_FALSE(client().isOpen(eUI::UI_KnightInfo));
}

// A reinforcement hero gets a window of its own: one page, no arrows, and a take-off and a change
// button on the bar in place of the centre one.
TEST_F(HeroInfoTest, AReinforcementHeroIsUnloadedFromItsPosition) {
    battleOf({kMain}, {"spare-1"});
    auto info = openInfo({.guid = "spare-1", .isShowDown = true});
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->isYuanJun());
    EXPECT_EQ(info->partnerCount(), 1u);
    EXPECT_FALSE(info->arrowShown(false));
    EXPECT_FALSE(info->arrowShown(true));
    EXPECT_TRUE(info->button("Button_xiexia")->isVisible());
    EXPECT_TRUE(info->button("Button_change_right")->isVisible());
    EXPECT_FALSE(info->button("Button_change_center")->isVisible());
    ASSERT_TRUE(client().tap("//Button_xiexia"));
    const auto sent = client().lastSent<pkt::C2S_FormationOperatePacket>(PktType::C2S_FormationOperatePacket);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->operate, "down");
    // Positions run on from the six battle slots, so the first reinforcement is 6 + 1 = 7.
    EXPECT_EQ(sent->partnerpos, 7u);
    EXPECT_EQ(sent->uuid, "spare-1");
    // No reply is pushed in this test: sending the request is enough to mark the store as updating
    // and to close the window.
    EXPECT_TRUE(store().getIsUpdating()) << "the change awaits its slot change";
    EXPECT_FALSE(client().isOpen(eUI::UI_KnightInfo));
}

// The lock is tested twice. The first press is still locked after one second and is then freed by
// turning the page; the second is left alone and runs out by itself, with 3.2 seconds to be
// clearly past the three.
TEST_F(HeroInfoTest, TheSoundLockHoldsThreeSecondsAndAPageTurnFreesIt) {
    battleOf({kMain, "orange-1", "red-1"});
    auto info = openInfo({.guid = "orange-1", .isShowDown = true, .pagePos = 2});
    ASSERT_TRUE(info);
    info->pressSound();
    EXPECT_TRUE(info->soundLocked());
    client().runFor(1);
    EXPECT_TRUE(info->soundLocked());
    info->BtnDriveScrollToPage("right");
    EXPECT_FALSE(info->soundLocked()) << "a page turn stops the sound and frees the lock";
    info->pressSound();
    EXPECT_TRUE(info->soundLocked());
    client().runFor(3.2);
    EXPECT_FALSE(info->soundLocked());
}

// Most rows show the hero's value plus the set's: pvpdamadd gives 0.05 + 0.1 = 15.0%, and damadd,
// which only the set has, gives 3.0%. Two rows leave the set out: hit shows 1.0 - 1 = 0.0% despite
// a bonus of 0.5, and dodge stays at 2.0% despite the same bonus.
TEST_F(HeroInfoTest, DetailedAdvancedRowsAddTheOutfitSetBonus) {
    const gamedata::AttrMap hero{{"pvpdamadd", 0.05}, {"hit", 1.0}, {"dodge", 0.02}, {"crichance", 0.1}};
    const gamedata::AttrMap bonus{{"pvpdamadd", 0.1}, {"hit", 0.5}, {"dodge", 0.5}, {"damadd", 0.03}};
    const auto rows = KnightDetailInfomationUI::highRows(hero, bonus);
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0].second, "10.0%") << "crichance";
    EXPECT_EQ(rows[1].second, "3.0%") << "a key the hero lacks shows the bonus alone";
    EXPECT_EQ(rows[3].second, "0.0%") << "neither";
    EXPECT_EQ(rows[4], (std::pair<std::string, std::string>{"命中加成", "0.0%"})) << "hit less 1, no bonus";
    EXPECT_EQ(rows[5].second, "15.0%") << "pvp damage with the set";
    EXPECT_EQ(rows[6], (std::pair<std::string, std::string>{"闪避加成", "2.0%"}));
}

TEST_F(HeroInfoTest, DetailedAttributesPageThroughTheBattleHeroes) {
    battleOf({kMain, "orange-1", "red-1"});
    // The position passed in counts from 1 while currentPage counts from 0, so position 2 opens
    // page 1 and the last of three pages is 2.
    client().open(eUI::UI_KnightDetailInfomation, KnightDetailInfomationUI::Args{.position = 2});
    auto detail = client().window<KnightDetailInfomationUI>(eUI::UI_KnightDetailInfomation);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->pageCount(), 3u);
    EXPECT_EQ(detail->currentPage(), 1);
    EXPECT_EQ(detail->headName(), "青云剑客");
    detail->pressArrow(true);
    // The first press already reaches the last page; the second has nowhere to go and must neither
    // move on nor wrap round.
    detail->pressArrow(true);
    client().runFor(1);
    EXPECT_EQ(detail->currentPage(), 2) << "the last page stays";
    EXPECT_EQ(errors(), std::vector<std::string>{});
}

// Only one reinforcement place is filled, which keeps the domain at level 0 with level 1 shown as
// the next, even though that one hero has a level of his own.
TEST_F(HeroInfoTest, TheDomainWindowWithAnEmptyReinforcement) {
    battleOf({kMain}, {"spare-1"});
    client().open(eUI::UI_KnightLingYu);
    auto domain = client().window<KnightLingYu>(eUI::UI_KnightLingYu);
    ASSERT_TRUE(domain);
    EXPECT_EQ(domain->curlevel(), 0);
    EXPECT_EQ(domain->nextlevel(), 1);
    EXPECT_EQ(client().text("//curmdef_add"), "0%");
    EXPECT_TRUE(client().find("//Panel_next")->isVisible());
    // Items count from 0, so this is the second place, the first empty one behind spare-1.
    domain->pressItem(1);
    EXPECT_FALSE(domain->gotoLevelUp()) << "an empty item opens the picker, not the level-up";
}

TEST_F(HeroInfoTest, StrengthenMasterTabsFollowTheTreasures) {
    equipmentList({equipment("w", 10001, 30), equipment("h", 10002, 25), equipment("g", 10003, 40),
                   equipment("b", 10004, 28)});
    // The hero must stand in position 1 before the pieces arrive, since each change below puts one
    // piece on that position.
    battleOf({kMain});
    for (const auto& [slot, uuid] : std::vector<std::pair<int, std::string>>{{FormationPosType::weapon, "w"},
                                                                             {FormationPosType::head, "h"},
                                                                             {FormationPosType::gridle, "g"},
                                                                             {FormationPosType::body, "b"}}) {
        oneChange(1, static_cast<std::uint32_t>(slot), uuid);
    }
    // One level short of the 60 that the treasure tab asks for.
    PlayerData::get().level = 59;
    client().open(eUI::UI_StrengthenMaster, StrengthenMasterUI::Args{.position = 1});
    auto master = client().window<StrengthenMasterUI>(eUI::UI_StrengthenMaster);
    ASSERT_TRUE(master);
    // The status list holds one flag per tab. The two checked here depend on treasures, and the
    // hero wears four pieces of equipment and no treasure.
    const std::vector<bool> status = master->onStatusEvent().value();
    EXPECT_FALSE(status[2]) << "no treasures";
    EXPECT_FALSE(status[3]);
    EXPECT_EQ(master->piecesShown(), 4u);
    // Tab 5 can be chosen, but pressing a piece on it only brings up the tip; the window itself
    // has to stay on screen.
    master->onFuncEvent(5);
    master->pressPiece(0);
    EXPECT_TRUE(client().isOpen(eUI::UI_CommonUIShowTips)) << "the level tip below 60";
    EXPECT_TRUE(client().isShown(eUI::UI_StrengthenMaster)) << "and nothing else";
}

// Three pieces are worn and the fourth stays in the bag. The bag piece matters twice: it does not
// count towards the set, and it is what the change button finds when it looks for a replacement.
TEST_F(HeroInfoTest, EquipmentInfoOfAWornPieceWithThreeOfItsSet) {
    equipmentList({equipment("w", 10001, 30), equipment("h", 10003, 25), equipment("b", 10002, 40),
                   equipment("spare", 10004, 1)});
    battleOf({kMain});
    for (const auto& [slot, uuid] : std::vector<std::pair<int, std::string>>{
             {FormationPosType::weapon, "w"}, {FormationPosType::head, "h"}, {FormationPosType::body, "b"}}) {
        oneChange(1, static_cast<std::uint32_t>(slot), uuid);
    }
    client().open(eUI::UI_EquipmentInfo, EquipmentInfo::Args{.uuid = "w", .isShowDown = true});
    auto info = client().window<EquipmentInfo>(eUI::UI_EquipmentInfo);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->sectionNames(),
              (std::vector<std::string>{"Panel_attr_qh", "Panel_attr_jl", "Panel_skill", "Panel_suite",
                                        "Panel_desc", "Panel_attr_sx", "Panel_attr_cl", "Panel_attr_dj"}))
        << "a red piece with refine skills and star rows has every section";
    EXPECT_EQ(info->skillCount(), 3u);
    EXPECT_TRUE(info->buttonBarShown());
    // With true only the active rows are listed, with false all of them. Rows 1 and 2 have one
    // text each and row 3 has two, so three worn pieces give 2 active texts out of 1 + 1 + 2 = 4.
    EXPECT_EQ(info->setBonusTexts(true).size(), 2u) << "three pieces worn: bonus rows 1 and 2";
    EXPECT_EQ(info->setBonusTexts(false).size(), 4u) << "row 3 holds two values";
    EXPECT_EQ(info->glowingIcons(), 3u) << "each worn member glows once";

    info->pressForging();
    EXPECT_TRUE(client().isShown(eUI::UI_EquipmentInfo)) << "below five stars forging stays closed";
    info->pressChange();
    EXPECT_TRUE(client().isShown(eUI::UI_EquipmentInfo))
        << "the spare is a belt: a tip, and the window stays";
    EXPECT_TRUE(client().isOpen(eUI::UI_CommonUIShowTips));
    // Taking off comes last because it closes the window, while the two presses before it leave it
    // open. The request names the wearer's position, the slot and the piece.
    info->pressTakeOff();
    const auto sent = client().lastSent<pkt::C2S_FormationOperatePacket>(PktType::C2S_FormationOperatePacket);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->operate, "down");
    EXPECT_EQ(sent->partnerpos, 1u);
    EXPECT_EQ(sent->mtype, static_cast<std::uint32_t>(FormationPosType::weapon));
    EXPECT_EQ(sent->uuid, "w");
    EXPECT_FALSE(client().isOpen(eUI::UI_EquipmentInfo));
}

// The same piece as in the test above, but worn by nobody and opened without isShowDown: the bar
// is missing, no set row is active and no icon glows, not even the piece's own.
TEST_F(HeroInfoTest, EquipmentInfoOfABagPieceHasNoButtonBarAndNoActiveSet) {
    equipmentList({equipment("w", 10001, 30)});
    client().open(eUI::UI_EquipmentInfo, EquipmentInfo::Args{.uuid = "w"});
    auto info = client().window<EquipmentInfo>(eUI::UI_EquipmentInfo);
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->buttonBarShown());
    EXPECT_TRUE(info->setBonusTexts(true).empty()) << "a piece no position wears has no active set row";
    EXPECT_EQ(info->glowingIcons(), 0u);
}

TEST_F(HeroInfoTest, EquipmentInfoOfAPieceTheBagDoesNotHoldClosesWithALoggedError) {
    client().open(eUI::UI_EquipmentInfo, EquipmentInfo::Args{.uuid = "gone"});
    // The step gives the window the chance to close itself before its state is read.
    client().step();
    EXPECT_FALSE(client().isShown(eUI::UI_EquipmentInfo));
    EXPECT_TRUE(client().log().containsError("equipment info of gone"));
}

TEST_F(HeroInfoTest, TheDomainLevelFollowsTheLowestReinforcementAndItsPopupWaitsForTheWindow) {
    std::vector<pkt::InventoryPartner> six;
    std::vector<std::string> uuids;
    for (int i = 0; i < 6; ++i) {
        uuids.push_back("yj-" + std::to_string(i));
        // The first hero has level 95 and the others 120, so he alone holds the domain back. The
        // remainder by 4 spreads six heroes over four definitions, so the last two repeat the
        // first two.
        six.push_back(hero(uuids.back(), 21001 + static_cast<std::uint32_t>(i % 4), i == 0 ? 95 : 120));
    }
    heroes(six, "updateone");
    battleOf({kMain}, uuids);
    client().open(eUI::UI_KnightLingYu);
    auto domain = client().window<KnightLingYu>(eUI::UI_KnightLingYu);
    ASSERT_TRUE(domain);
    // The lowest hero decides: 95 reaches row 4 but not row 5. Raising only this hero to 100 later
    // lifts the domain to 5, because the other five are already past that.
    EXPECT_EQ(domain->curlevel(), 4) << "95 lies between the needs of rows 4 and 5";
    EXPECT_EQ(domain->nextlevel(), 5);
    EXPECT_EQ(client().text("//curatk_add"), "900");
    EXPECT_EQ(client().text("//nextatk_add"), "+1000");
    EXPECT_FALSE(client().find("//Text_tips")->isVisible());

    // Left to level the hero: the popup waits until the window is shown again.
    domain->pressItem(0);
    EXPECT_TRUE(domain->gotoLevelUp());
    // The window is hidden and not closed, so the same object lives on and can remember that a
    // popup is due.
    client().hide(eUI::UI_KnightLingYu);
    six[0].level = 100;
    heroes({six[0]}, "updateone");
    // The window works out its level again on this event, which the test sends itself. Being
    // hidden, it updates the level but only sets needattrtips; opening it again shows the popup
    // and clears the flag.
    EventManager::sendEvent(EVT::UPDATE_LINGYU_LAYER);
    EXPECT_EQ(domain->curlevel(), 5);
    EXPECT_TRUE(domain->needattrtips());
    EXPECT_FALSE(client().isOpen(eUI::UI_AttrTips));
    client().open(eUI::UI_KnightLingYu);
    ASSERT_EQ(client().window<KnightLingYu>(eUI::UI_KnightLingYu), domain) << "shown again, not made anew";
    EXPECT_TRUE(client().isOpen(eUI::UI_AttrTips)) << "back on top";
    EXPECT_FALSE(domain->needattrtips());
    EXPECT_TRUE(client().find("//Text_tishi")->isVisible()) << "the highest level";
    EXPECT_FALSE(client().find("//Panel_next")->isVisible());
    // The popup's numbers travel through this shared temporary record, with the level before and
    // after the change: 4 and 5.
    const auto* temp = ItemTempMgr::get().tempAs<LingYuLevelTemp>();
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->Oldlevel, 4);
    EXPECT_EQ(temp->Curlevel, 5);
}

// The counterpart of the previous test: the window stays on top, so the same event opens the popup
// straight away. All six heroes are raised together from 60 to 70, which moves the domain from row
// 1 to row 2; raising only some would leave the lowest at 60.
TEST_F(HeroInfoTest, ADomainChangeWhileOnTopShowsThePopupAtOnceAndAGreenHeroKeepsItOff) {
    std::vector<pkt::InventoryPartner> six;
    std::vector<std::string> uuids;
    for (int i = 0; i < 6; ++i) {
        uuids.push_back("yj-" + std::to_string(i));
        six.push_back(hero(uuids.back(), 21001, 60));
    }
    heroes(six, "updateone");
    battleOf({kMain}, uuids);
    client().open(eUI::UI_KnightLingYu);
    auto domain = client().window<KnightLingYu>(eUI::UI_KnightLingYu);
    ASSERT_TRUE(domain);
    EXPECT_EQ(domain->curlevel(), 1);
    for (pkt::InventoryPartner& one : six) {
        one.level = 70;
    }
    heroes(six, "updateone");
    EventManager::sendEvent(EVT::UPDATE_LINGYU_LAYER);
    EXPECT_EQ(domain->curlevel(), 2);
    EXPECT_TRUE(client().isOpen(eUI::UI_AttrTips)) << "at once: the player never left the window";

    heroes({hero("green", 21090, 70)}, "updateone");
    // Position 12 is the sixth reinforcement, 6 + 6. The green hero has the same level 70 as the
    // others, so the fall to 0 comes from his quality and not from his level.
    oneChange(12, FormationPosType::partner, "green");
    EventManager::sendEvent(EVT::UPDATE_LINGYU_LAYER);
    EXPECT_EQ(domain->curlevel(), 0) << "a green reinforcement";
    EXPECT_TRUE(client().find("//Text_tips")->isVisible());
    EXPECT_EQ(client().text("//curmdef_add"), "0%");
}

// The weapon is asked for by its slot, 7, but the pages hold only what is there: three heroes and
// then the weapon, which makes it page 4. Its page uses a list view of its own, and only one of
// the two is visible at a time.
TEST_F(HeroInfoTest, OpenedOnTheHiddenWeaponItStartsOnTheLastPage) {
    battleOf({kMain, "orange-1", "red-1"});
    wearHiddenWeapon();
    auto info = openInfo({.guid = "aq-1", .isShowDown = true, .isBoxEquipEnter = true, .pagePos = 7});
    ASSERT_TRUE(info);
    EXPECT_EQ(info->partnerCount(), 4u) << "three heroes and the weapon";
    EXPECT_EQ(info->pagePos(), 4);
    EXPECT_FALSE(info->arrowShown(true));
    EXPECT_TRUE(info->button("Button_change_right")->isVisible());
    EXPECT_TRUE(info->button("Button_xiexia")->isVisible());
    EXPECT_FALSE(info->button("Button_change_center")->isVisible());
    EXPECT_TRUE(client().find("//ListView_anqi_info")->isVisible());
    EXPECT_FALSE(client().find("//ListView_info")->isVisible());

    info->BtnDriveScrollToPage("left");
    EXPECT_EQ(info->pagePos(), 3);
    EXPECT_TRUE(info->button("Button_change_center")->isVisible()) << "paging back to a hero";
    EXPECT_FALSE(info->button("Button_xiexia")->isVisible());
    // Back to the weapon first, because the take-off button is hidden on a hero's page. Tapped
    // here it sends the weapon's own packet, not the formation request that a hero or a piece of
    // equipment uses.
    info->BtnDriveScrollToPage("right");
    ASSERT_TRUE(client().tap("//Button_xiexia"));
    EXPECT_EQ(client().sentCount(PktType::CS_AQSetPos), 1u) << "the weapon's slot goes to 0";
    EXPECT_FALSE(client().isOpen(eUI::UI_KnightInfo));
}

TEST_F(HeroInfoTest, TheHiddenWeaponsChangeOpensThePickerOnTheBattleSlot) {
    // The probe window takes the picker's place and must be registered before the tap that opens
    // it. It keeps the arguments it was opened with, so the test can check that the picker gets
    // its own argument type with slot 7.
    probeWindow(eUI::BoxEquip_EquipSelectUI);
    battleOf({kMain, "orange-1"});
    wearHiddenWeapon();
    ASSERT_TRUE(openInfo({.guid = "aq-1", .isShowDown = true, .isBoxEquipEnter = true, .pagePos = 7}));
    ASSERT_TRUE(client().tap("//Button_change_right"));
    EXPECT_FALSE(client().isOpen(eUI::UI_KnightInfo));
    auto picker = client().window<ProbeWindowUI>(eUI::BoxEquip_EquipSelectUI);
    ASSERT_TRUE(picker);
    const auto* slot = picker->opened.single<LineupOpen::Position>();
    ASSERT_NE(slot, nullptr) << "the picker's own arguments";
    EXPECT_EQ(slot->position, 7);
}

// The weapon page lists what the weapon brings: its attributes two to a row, heaviest first, at its level and
// stage, the stage bonus as a percentage, and a row per active skill (its own and its stage's).
TEST_F(HeroInfoTest, TheHiddenWeaponPageShowsItsAttributesBonusAndSkills) {
    battleOf({kMain, "orange-1"});
    wearHiddenWeapon();
    ASSERT_TRUE(openInfo({.guid = "aq-1", .isShowDown = true, .isBoxEquipEnter = true, .pagePos = 7}));
    engine::Node* page = client().find("//ListView_anqi_info");
    ASSERT_NE(page, nullptr);
    // Searches below the weapon's page only, so that a label of the same name elsewhere in the
    // window is not read by mistake. A missing label and a hidden one both give "(none)".
    const auto text = [page](const std::string& name) {
        const auto* label = dynamic_cast<const engine::ui::Text*>(engine::ui::findByName(page, "//" + name));
        return label != nullptr && label->isVisible() ? label->getString() : std::string("(none)");
    };
    // Base 500 / 5000 / 200 / 200, level 3 adds 60 / 600 / 24 / 24, stage 2 adds 6000 attack.
    const std::pair<const char*, const char*> attributes[] = {{"Label_attr_1", ":5600"},
                                                              {"Label_attr_2", ":6560"},
                                                              {"Label_attr_3", ":224"},
                                                              {"Label_attr_4", ":224"}};
    // The first value is 5000 + 600 = 5600, the second is the attack with 500 + 60 + 6000 = 6560,
    // and the others are 200 + 24 = 224. The order does not follow the size of the numbers: 6560
    // comes second. Only the end of each text is compared, because the attribute's name stands
    // before the colon.
    for (const auto& [name, value] : attributes) {
        EXPECT_TRUE(text(name).ends_with(value)) << name << " reads " << text(name);
    }
    EXPECT_EQ(text("Label_attr_5"), "(none)");
    EXPECT_EQ(text("Text_tip"), "9.0%") << "the weapon's 5 % and stage 2's 4 %";
    std::vector<std::string> skills;
    engine::Node* section = engine::ui::findByName(page, "//Panel_skill");
    ASSERT_NE(section, nullptr);
    // The section has other children besides the skill rows, so rows are picked by name. Each row
    // has its own Text1, which is why the search starts from the row and not from the page.
    for (const engine::Node::Ptr& row : section->getChildren()) {
        if (row->getName() == "Panel_skill_content") {
            const auto* line =
                dynamic_cast<const engine::ui::Text*>(engine::ui::findByName(row.get(), "//Text1"));
            skills.push_back(line != nullptr ? line->getString() : "");
        }
    }
    EXPECT_EQ(skills, (std::vector<std::string>{"破风：攻击时对敌方一人额外造成伤害",
                                                "破风·二阶：攻击时对敌方两人额外造成伤害"}))
        << "the weapon's own skill and the skill of stage 2";
    // The text after the check is evaluated only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(errors().empty()) << errors().front();
}

// Without a costume the main hero has two rows, the other heroes have the combined skill as a
// third. In these cases the source link appears exactly where a combined skill is listed but
// unlit, and not where it is lit or missing.
TEST_F(HeroInfoTest, SkillSlotsAndTheCombinedSkillsVariant) {
    struct Case {
        const char* name;
        std::vector<std::string> battle;
        std::string uuid;
        std::uint8_t fslevel;
        std::size_t rows;
        std::int64_t combined;  // 0: none shown
        bool comboLit;
        bool sourceLink;
    };
    const Case cases[] = {
        {"the main hero has no combined skill", {kMain}, kMain, 0, 2, 0, false, false},
        // The sample hero lists two combined skills; placing its list again puts the last in slot 3.
        {"outside the lineup the combined skill is unlit, with its source",
         {kMain},
         "orange-1",
         0,
         3,
         13002,
         false,
         true},
        {"with its partner in the battle line it is lit",
         {kMain, "orange-1", "red-1"},
         "orange-1",
         0,
         3,
         13002,
         true,
         false},
        {"orange at deification 24 takes the row's maxskill", {kMain}, "orange-1", 24, 3, 13002, false, true},
        {"a passive red at deification 12 keeps its own variant without its trigger",
         {kMain},
         "red-1",
         12,
         3,
         13002,
         false,
         true},
        {"a passive hero takes the variant its orange trigger in the line selects",
         {kMain, "orange-1", "red-1"},
         "red-1",
         12,
         3,
         13001,
         true,
         false},
    };
    // Changes to a hero last from one case to the next. Each case sends its own hero afresh, but
    // orange-1 still has deification 24 from the fourth case when the last case puts it in the
    // line beside red-1.
    for (const Case& c : cases) {
        pkt::InventoryPartner changed = hero(c.uuid, held(c.uuid)->data.defineid, held(c.uuid)->data.level);
        changed.fslevel = c.fslevel;
        heroes({changed}, "updateone");
        battleOf(c.battle);
        const HeroInfoSections::Skills skills = HeroInfoSections::skillsOf(*held(c.uuid), c.uuid == kMain);
        const std::vector<HeroInfoSections::SkillSlot> shown = skills.shown();
        EXPECT_EQ(shown.size(), c.rows) << c.name;
        EXPECT_EQ(shown.size() >= 3 ? shown[2].skillId : 0, c.combined) << c.name;
        EXPECT_EQ(skills.comboActive, c.comboLit) << c.name;
        EXPECT_EQ(skills.showSourceLink(false), c.sourceLink) << c.name;
        if (c.sourceLink) {
            // The source link is about the hero who completes the combined skill, so the partner
            // found must not be the hero himself.
            EXPECT_NE(skills.partnerHero, held(c.uuid)->data.defineid) << c.name;
        }
    }
}

// In a costume the main hero lists the outfit's skills, each text as the outfit shows it: a skill that does
// not grow reads its level-0 text whatever the destiny level.
TEST_F(HeroInfoTest, TheMainHeroInACostumeListsTheOutfitsSkillsWithTheirTexts) {
    pkt::InventoryPartner main = hero(kMain, 20001, 30);
    main.tmlevel = 5;
    heroes({main}, "updateone");
    // The packet is built by hand because it has to carry the outfit list and the outfit in use
    // next to the six slots. Both are needed: dresslist says what the player owns, usedress which
    // of them is worn.
    pkt::FormationPartnerPacket worn;
    worn.partners = {slots({kMain})};
    worn.partners.resize(6);
    worn.buzhen = {1, 2, 3, 4, 5, 6};
    pkt::dressItem outfit;
    outfit.defineid = 1;
    outfit.mtype = 1;
    worn.dresslist = {outfit};
    worn.usedress = 1;
    client().push(PktType::S2C_PlayerFormation, worn);
    // Stops here if the outfit is not on, since the skills read below would then be the hero's
    // ordinary ones.
    ASSERT_EQ(getCurDressID(), 1);
    const HeroInfoSections::Skills skills = HeroInfoSections::skillsOf(*held(kMain), true);
    const std::vector<HeroInfoSections::SkillSlot> shown = skills.shown();
    ASSERT_EQ(shown.size(), 4u) << "the outfit row's four skills, the battle's list";
    EXPECT_EQ(shown[0].desc, "流云斩：对敌方一人造成伤害");
    EXPECT_EQ(shown[1].desc, "云海诀：对敌方一排造成伤害");
    EXPECT_EQ(shown[2].skillId, 14003);
    EXPECT_TRUE(shown[2].desc.starts_with("流云合击：")) << shown[2].desc;
    // The combined skill is listed in the third row all the same; only its active state depends on
    // the strengthen level.
    EXPECT_FALSE(skills.comboActive) << "below strengthen level 160";
}

// The window lists the skills the hero fights with: where the states' lists part (gold promotion short of
// its conditions, a purple hero with the gold mark), its ultimate is the battle slot's.
TEST_F(HeroInfoTest, TheSkillListIsTheOneTheBattleSlotsChoose) {
    struct Case {
        const char* name;
        std::string uuid;
        std::uint8_t tplevel;
        std::uint8_t fslevel;
        bool gold;
        std::int64_t ultimate;
        std::int64_t combined;
    };
    // The first two cases differ only in the breakthrough level: 11 keeps ultimate 12012, 12
    // changes it to 12032. The third has the breakthrough but no deification and falls back to
    // 12002, so an orange hero needs both. The red hero takes its gold list with both at 0.
    const Case cases[] = {
        {"gold orange short of breakthrough 12 keeps its deification list", "orange-1", 11, 12, true, 12012,
         13001},
        {"gold orange at breakthrough and deification 12 takes the gold list", "orange-1", 12, 12, true,
         12032, 13003},
        {"gold orange before any deification keeps the plain list", "orange-1", 12, 0, true, 12002, 13002},
        {"orange at deification 24 takes the max list", "orange-1", 0, 24, false, 12022, 13002},
        {"a gold-marked purple hero keeps the plain list", "spare-1", 0, 0, true, 12202, 13101},
        {"a gold red takes the gold list at any level", "red-1", 0, 0, true, 12122, 13003},
    };
    for (const Case& c : cases) {
        pkt::InventoryPartner changed = hero(c.uuid, held(c.uuid)->data.defineid, held(c.uuid)->data.level);
        changed.tplevel = c.tplevel;
        changed.fslevel = c.fslevel;
        changed.jinjiang = c.gold ? 1 : 0;
        heroes({changed}, "updateone");
        battleOf({kMain, c.uuid});
        const HeroInfoSections::Skills skills = HeroInfoSections::skillsOf(*held(c.uuid), false);
        // The tested hero stands behind the main hero, in slot 2. Entry 0 and the ultimate in
        // entry 1 must match the window's first two rows; the third row is checked against the
        // table instead.
        const std::vector<std::int64_t>& battle = FormationRuntimeMgr::get().skills(2);
        ASSERT_EQ(battle.size(), 3u) << c.name;
        EXPECT_EQ(battle[1], c.ultimate) << c.name;
        const std::vector<HeroInfoSections::SkillSlot> shown = skills.shown();
        ASSERT_GE(shown.size(), 3u) << c.name;
        EXPECT_EQ(shown[0].skillId, battle[0]) << c.name;
        EXPECT_EQ(shown[1].skillId, battle[1]) << c.name;
        EXPECT_EQ(shown[2].skillId, c.combined) << c.name << ": the combined skill of the same form";
    }
}

TEST_F(HeroInfoTest, StrengthenMasterShownAgainRedrawsTheSameTabWithTheNewLevels) {
    // The last number is the refine level. The four differ, so the 2 read below can only be the
    // weapon's.
    equipmentList({equipment("w", 10001, 30, 2), equipment("h", 10002, 25, 3), equipment("g", 10003, 40, 4),
                   equipment("b", 10004, 28, 5)});
    battleOf({kMain});
    for (const auto& [slot, uuid] : std::vector<std::pair<int, std::string>>{{FormationPosType::weapon, "w"},
                                                                             {FormationPosType::head, "h"},
                                                                             {FormationPosType::gridle, "g"},
                                                                             {FormationPosType::body, "b"}}) {
        oneChange(1, static_cast<std::uint32_t>(slot), uuid);
    }
    client().open(eUI::UI_StrengthenMaster, StrengthenMasterUI::Args{.position = 1});
    auto master = client().window<StrengthenMasterUI>(eUI::UI_StrengthenMaster);
    ASSERT_TRUE(master);
    master->onFuncEvent(2);
    const std::string before = client().text("//Button_equip_1/Text_progress");
    // The text has the form level/target. Only the part before the slash is compared, because the
    // target may change with the level.
    EXPECT_EQ(before.substr(0, before.find('/')), "2") << "the weapon's refine level";
    master->pressPiece(0);
    EXPECT_FALSE(client().isShown(eUI::UI_StrengthenMaster)) << "hidden for the development window";
    // The new refine level 9 arrives while the window is hidden. Opening it again has to keep the
    // same object and the chosen tab 2, yet read the pieces anew: a window that merely reappeared
    // would still show 2.
    client().push(PktType::S2C_InventoryEquipmentList,
                  pkt::SC_InventoryEquipmentList{"updateone", {equipment("w", 10001, 30, 9)}});
    client().open(eUI::UI_StrengthenMaster, StrengthenMasterUI::Args{.position = 1});
    ASSERT_EQ(client().window<StrengthenMasterUI>(eUI::UI_StrengthenMaster), master);
    EXPECT_EQ(master->pageIndex(), 2);
    const std::string after = client().text("//Button_equip_1/Text_progress");
    EXPECT_EQ(after.substr(0, after.find('/')), "9");
}

}  // namespace
}  // namespace lineuptest
