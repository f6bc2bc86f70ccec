// The attribute-change popup: each calling window's lines, the flight onto registered labels and their
// ten-step roll, the snapshot store and the label registry, closing by time and by event.

#include "PopupFixture.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/public/bagsystem/HeroAttr.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/knight/FormationTable.h"
#include "app/ui/knight/KnightEvents.h"
#include "app/ui/knight/KnightWindowIds.h"
#include "app/ui/legion/SacrificeTips.h"

#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace popups_testing {
namespace {

constexpr WindowId kTips = eUI::UI_AttrTips;
// Gains show in green and losses in red; white is what the experience line is checked for.
const engine::Color4B kGreen = rgba(20, 161, 1);
const engine::Color4B kRed = rgba(255, 0, 0);
const engine::Color4B kWhite = rgba(255, 255, 255);

std::int64_t floorOf(double value) {
    return static_cast<std::int64_t>(std::floor(value));
}

pkt::InventoryPartner heroRecord(std::string uuid, std::uint32_t defineid, std::uint8_t level,
                                 std::uint32_t curexp = 0) {
    pkt::InventoryPartner hero;
    hero.uuid = std::move(uuid);
    hero.defineid = defineid;
    hero.level = level;
    hero.curexp = curexp;
    hero.tmlevel = 1;
    return hero;
}

// A case stores the snapshot of the old state in ItemTempMgr, registers its labels and then opens
// the popup, in that order: on opening, the popup compares the snapshot with the present state and
// sets the labels to their old values. labels_ is a layer in the scene that holds the labels in
// place of the calling windows.
class AttrTipsTest : public PopupTest {
  protected:
    void SetUp() override {
        PopupTest::SetUp();
        labels_ = engine::ui::Layout::create();
        labels_->setContentSize({640, 960});
        client->scene().addChild(labels_);
    }

    // A label of a calling window, registered under the key.
    engine::ui::Text* offer(WindowId window, const std::string& key, engine::Vec2 position,
                            std::string text = "0") {
        auto label = engine::ui::Text::create(text, "", 20);
        label->setName("label_" + key);
        label->setPosition(position);
        // The layer keeps the label alive after this function returns. The registry is given a raw
        // pointer, and the pointer returned is good until the layer drops its children.
        labels_->addChild(label);
        AttrTips::regWidget(window, key, label.get());
        return label.get();
    }

    // Returns a reference, so a missing popup cannot be reported with ASSERT_, which needs a void
    // function; a failure is recorded and an exception ends the case. The reference must not be
    // used after the popup has closed.
    AttrTips& open(WindowId caller, int slot = 0, std::string uuid = "", bool boxWeapon = false) {
        client->open(kTips, AttrTips::Args{
                                .window = caller, .slotOrType = slot, .uuid = uuid, .boxWeapon = boxWeapon});
        auto tips = client->window<AttrTips>(kTips);
        if (!tips) {
            ADD_FAILURE() << "no popup";
            throw std::runtime_error("no popup");
        }
        return *tips;
    }

    void closeTips() {
        client->close(kTips);
        client->step();
    }

    // Line numbers start at 1, in step with the layout's Text_tips names.
    static std::string lineText(const AttrTips& tips, std::size_t number) {
        return tips.line(number)->getString();
    }

    // Changes one column of one row of the case's table copy before it is read.
    void patchRow(const std::string& name, const std::string& id, const std::string& column,
                  nlohmann::json value) {
        const auto path = tables_ / (name + ".json");
        nlohmann::json data = nlohmann::json::parse(std::ifstream(path));
        // operator[] on a JSON object inserts a missing key, so a mistyped id or column adds an
        // entry instead of failing.
        data[id][column] = std::move(value);
        std::ofstream(path, std::ios::binary) << data.dump();
    }

    // Loads the lineup into the store, which the lineup queries read, and the runtime: position -> hero uuid.
    static void lineup(const std::map<int, std::string>& heroes) {
        // Clearing first makes a call describe the whole lineup: to add a hero, the ones already
        // placed are passed again. The runtime is fed from the store, so it comes after the
        // changes.
        clearFormationTable();
        FormationTable& table = FormationTable::get();
        for (const auto& [position, uuid] : heroes) {
            table.applyOneChange(position, FormationPosType::partner, uuid);
        }
        FormationRuntimeMgr::get().transfromclient(table.store());
        FormationRuntimeMgr::get().getruntime();
    }

    // Reads the place from a freshly loaded layout, so cases compare with the layout's own numbers
    // and not with copies of them. The name has to exist there.
    static engine::Vec2 layoutPosition(const char* name) {
        auto layout = engine::ui::LayoutLoader::load(AttrTips::kLayout);
        return engine::ui::findByName(layout.get(), std::string("//") + name)->getPosition();
    }

    engine::ui::Layout::Ptr labels_;
};

TEST_F(AttrTipsTest, ALevelUpThatKeepsTheLevelShowsOnlyTheExperienceGained) {
    InventoryData::get().onRecvPartnerList("updateall", {heroRecord("h1", 21001, 5, 100)});
    // The old state is made from the present record by setting one field back, so 100 - 40 = 60
    // points of experience are the whole difference.
    knight::AttrTipsHeroBefore before{*InventoryData::get().GetHeroDataWithUUID("h1"), 0};
    before.hero.data.curexp = 40;
    ItemTempMgr::get().setTempData(before);
    offer(eUI::UI_WuJiangChengZhang, "atk", {100, 100});

    AttrTips& tips = open(eUI::UI_WuJiangChengZhang, static_cast<int>(ItemShowType::partner), "h1");
    EXPECT_EQ(lineText(tips, 1), "经验+60");
    EXPECT_EQ(tips.line(1)->getTextColor(), kWhite);
    for (std::size_t line = 2; line <= AttrTips::kLines; ++line) {
        EXPECT_EQ(lineText(tips, line), "") << "line " << line;
    }
    for (std::size_t line = 1; line <= AttrTips::kExtraLines; ++line) {
        EXPECT_EQ(tips.extraLine(line)->getString(), "") << "extra line " << line;
    }
}

TEST_F(AttrTipsTest, ALevelChangeFliesEachChangedAttributeToItsLabelWhichRollsTheLastTenUnits) {
    InventoryData::get().onRecvPartnerList("updateall", {heroRecord("h1", 21001, 8)});
    knight::AttrTipsHeroBefore before{*InventoryData::get().GetHeroDataWithUUID("h1"), 0};
    before.hero.data.level = 5;
    ItemTempMgr::get().setTempData(before);
    const gamedata::AttrMap after = itemloader::GetPartnerAttr(21001, 8, 0, 0);
    const gamedata::AttrMap old = itemloader::GetPartnerAttr(21001, 5, 0, 0);
    // Without a moved floor the atk line would be blank and the rest of the case would have
    // nothing to follow.
    ASSERT_GT(floorOf(after.at("atk")), floorOf(old.at("atk"))) << "the sample growth must move atk";
    engine::ui::Text* atk = offer(eUI::UI_WuJiangChengZhang, "atk", {100, 100});
    engine::ui::Text* level = offer(eUI::UI_WuJiangChengZhang, "level", {100, 200}, "5");

    AttrTips& tips = open(eUI::UI_WuJiangChengZhang, static_cast<int>(ItemShowType::partner), "h1");
    const std::int64_t gain = floorOf(after.at("atk")) - floorOf(old.at("atk"));
    EXPECT_EQ(lineText(tips, 4), "攻击+" + std::to_string(gain));
    EXPECT_EQ(tips.line(4)->getTextColor(), kGreen);
    EXPECT_EQ(lineText(tips, 2), "等级提升至8级");
    // The label was registered with "0"; the popup itself wrote the old value into it on opening.
    EXPECT_EQ(atk->getString(), std::to_string(floorOf(old.at("atk")))) << "the label waits at its old value";

    // The line arrives after 1.2 s; the roll starts ten below the new value at scale 1.5, one per frame.
    client->runFor(1.22);
    // The roll begins at the new value less 10 and the first frame has already added one, hence 9.
    EXPECT_EQ(atk->getString(), std::to_string(floorOf(after.at("atk")) - 9));
    EXPECT_FLOAT_EQ(atk->getScale(), 1.5f);
    EXPECT_EQ(level->getString(), "5") << "nothing happens on the level label's arrival";
    client->runFor(0.5);
    EXPECT_EQ(atk->getString(), std::to_string(floorOf(after.at("atk"))));
    EXPECT_FLOAT_EQ(atk->getScale(), 1.0f);
    EXPECT_EQ(tips.runningRolls(), 0u);
    // 1.22 + 0.5 + 0.4 = 2.12 s have passed after this, just over the popup's two seconds.
    client->runFor(0.4);
    EXPECT_FALSE(client->isOpen(kTips)) << "the popup closes 2 s after it shows";
}

TEST_F(AttrTipsTest, ALevelUpThatRaisesTheReinforcementDomainAnnouncesItsBonuses) {
    // Six reinforcements of quality 3 at level 65: domain level 1 (which needs 60).
    std::vector<pkt::InventoryPartner> heroes{heroRecord("h0", 20001, 65)};
    std::map<int, std::string> positions{{1, "h0"}};
    // Positions 7 to 12 are the reinforcements, and all six are filled. Level 65 lies between the
    // 60 of domain level 1 and the 70 of level 2, so the domain is exactly 1.
    for (int position = 7; position <= 12; ++position) {
        const std::string uuid = "r" + std::to_string(position);
        heroes.push_back(heroRecord(uuid, 21004, 65));
        positions[position] = uuid;
    }
    InventoryData::get().onRecvPartnerList("updateall", heroes);
    lineup(positions);
    ASSERT_EQ(getLingYuLevel(), 1);
    // The hero is stored unchanged; the 0 beside it is below the present domain level of 1, and
    // that alone makes this a rise.
    knight::setAttrTipsTemp(knight::AttrTipsHeroBefore{*InventoryData::get().GetHeroDataWithUUID("r7"), 0});

    const struct {
        std::int64_t playerLevel;
        bool announced;
    } cases[] = {{80, true}, {10, false}};
    for (const auto& c : cases) {
        PlayerData::get().level = c.playerLevel;
        AttrTips& tips = open(eUI::UI_WuJiangChengZhang, static_cast<int>(ItemShowType::partner), "r7");
        if (c.announced) {
            EXPECT_EQ(tips.extraLine(1)->getString(), "所有伙伴60级！上阵英雄");
            EXPECT_EQ(tips.extraLine(2)->getString(), "生命+6000");
            EXPECT_EQ(tips.extraLine(3)->getString(), "攻击+600");
            EXPECT_EQ(tips.extraLine(4)->getString(), "防御+300");
            EXPECT_EQ(tips.extraLine(5)->getString(), "防御+1%");
            EXPECT_EQ(tips.extraLine(5)->getTextColor(), kGreen);
        } else {
            EXPECT_EQ(tips.extraLine(1)->getString(), "") << "function 46 is closed at level 10";
        }
        closeTips();
    }
}

// A key that is in the maps keeps its slot even when its line is blank: maxhp goes from 1000.9 to
// 1000.1, both floor to 1000, and its line stays in place without text. When atk is missing from
// the maps, the maxhp line moves to where Text_tips_4 stands in the layout.
TEST_F(AttrTipsTest, DifferenceLinesKeepTheirSlotsAndReadGainsAndLossesByTheirFloors) {
    using gamedata::AttrMap;
    const struct {
        const char* name;
        AttrMap old;
        AttrMap cur;
        // Lines 3-6 (maxhp, atk, def, mdef).
        std::array<const char*, 4> texts;
        // The layout line whose place the maxhp line takes.
        const char* maxhpPlace;
    } cases[] = {
        {"gains, a loss and floors that did not move",
         {{"atk", 100.2}, {"maxhp", 1000.9}, {"def", 55}, {"mdef", 60}},
         {{"atk", 110.7}, {"maxhp", 1000.1}, {"def", 50}, {"mdef", 60.9}},
         {"", "攻击+10", "物防-5", ""},
         "Text_tips_3"},
        {"atk absent: maxhp takes slot 3",
         {{"maxhp", 1000}},
         {{"maxhp", 1200}},
         {"生命+200", "", "", ""},
         "Text_tips_4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ItemTempMgr::get().setTempData(AwakeTemp{c.old, c.cur, "addjxitem"});
        AttrTips& tips = open(eUI::UI_WJAwake);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(lineText(tips, i + 3), c.texts[i]) << "line " << i + 3;
        }
        EXPECT_EQ(tips.line(3)->getPosition(), layoutPosition(c.maxhpPlace));
        EXPECT_EQ(lineText(tips, 2), "") << "only an awakening level-up says so";
        closeTips();
    }
}

// After a loss the label does not count down. It waits at 80, drops to 50 - 10 on the line's
// arrival and climbs from there, so the first frame shows 41, below both values.
TEST_F(AttrTipsTest, ALossFliesToItsLabelAndTheLabelStillRollsUpToTheNewValue) {
    ItemTempMgr::get().setTempData(AwakeTemp{{{"def", 80}}, {{"def", 50}}, "jxlevelup"});
    engine::ui::Text* def = offer(eUI::UI_WJAwake, "def", {300, 100});
    AttrTips& tips = open(eUI::UI_WJAwake);
    EXPECT_EQ(lineText(tips, 5), "物防-30");
    EXPECT_EQ(tips.line(5)->getTextColor(), kRed);
    EXPECT_EQ(lineText(tips, 2), "觉醒等级提升");
    EXPECT_EQ(def->getString(), "80");
    client->runFor(1.22);
    EXPECT_EQ(def->getString(), "41") << "the roll covers the last ten units, also after a loss";
    client->runFor(0.5);
    EXPECT_EQ(def->getString(), "50");
}

TEST_F(AttrTipsTest, TheInventorysAwakeningUpdateStoresTheSnapshotAndOpensThePopup) {
    InventoryData::get().onRecvPartnerList("updateall", {heroRecord("h1", 21001, 10)});
    pkt::InventoryPartner awakened = heroRecord("h1", 21001, 10);
    awakened.jxlevel = 1;
    // The inventory's own handling of "jxlevelup" opens the popup; the case does not call open().
    // The "updateall" above has to come first, as it gives the snapshot an old state to compare
    // with.
    InventoryData::get().onRecvPartnerList("jxlevelup", {awakened});

    const auto* temp = ItemTempMgr::get().tempAs<AwakeTemp>();
    ASSERT_NE(temp, nullptr) << "the inventory's snapshot did not reach the store";
    EXPECT_EQ(temp->_operate, "jxlevelup");
    auto tips = client->window<AttrTips>(kTips);
    ASSERT_TRUE(tips) << "the awakening level-up opens the popup";
    EXPECT_EQ(tips->callingWindow(), eUI::UI_WJAwake);
    EXPECT_EQ(lineText(*tips, 2), "觉醒等级提升");
    // Depending on the table's growth the floor of atk may not move, and the line is then blank.
    const std::int64_t atkChange = floorOf(temp->cur.at("atk")) - floorOf(temp->old.at("atk"));
    EXPECT_EQ(lineText(*tips, 4), atkChange == 0 ? "" : "攻击+" + std::to_string(atkChange));
}

TEST_F(AttrTipsTest, ALineupChangeAnnouncesTheFirstNewFateLinkAndTheSlotsDifferences) {
    // Hero 21001 links with 21002 ("青紫双侠", stays inactive) and with 21003 ("铁壁", maxhp +10%).
    patchRow("partnerbase", "21001", "yuanfen", {1, 3});
    InventoryData::get().onRecvPartnerList(
        "updateall", {heroRecord("h0", 20001, 10), heroRecord("h1", 21001, 10), heroRecord("h3", 21003, 10)});
    lineup({{1, "h0"}, {2, "h1"}});
    // Keeps the attributes of the lineup as it is now. It has to run before the second lineup()
    // call, or there would be no difference left to show.
    ItemTempMgr::get().sycnFormation(FormationRuntimeMgr::get());
    const double maxhpBefore = ItemTempMgr::get().getFormation(2).at("maxhp");
    engine::ui::Text* panel = offer(eUI::UI_Knight, "base_right", {400, 300});
    // With the adaptation on, the size would follow the text. Fixed at 100 x 40, it puts the
    // flight's target at 400 + 50 and 300 + 20, the 450 and 320 used below.
    panel->ignoreContentAdaptWithSize(false);
    panel->setContentSize({100, 40});
    engine::ui::Text* maxhp = offer(eUI::UI_Knight, "maxhp", {200, 300});

    lineup({{1, "h0"}, {2, "h1"}, {3, "h3"}});
    EXPECT_EQ(ItemTempMgr::get().getFormation(2).at("maxhp"), maxhpBefore) << "the snapshot is a copy";
    // Nothing is stored for this window, so the lines come from the formation snapshot compared
    // with the runtime.
    ItemTempMgr::get().setTempData(std::monostate{});
    AttrTips& tips = open(eUI::UI_Knight, 2);

    const auto* text = dynamic_cast<engine::ui::RichText*>(tips.fateLinkText());
    ASSERT_NE(text, nullptr) << "no fate-link line";
    std::string shown;
    for (const auto& element : text->getElements()) {
        shown += element.text;
    }
    EXPECT_EQ(shown, "[青云剑客]的缘分[铁壁]激活");
    EXPECT_TRUE(tips.background()->isVisible());
    const std::int64_t gain =
        floorOf(FormationRuntimeMgr::get().heroResult(2).at("maxhp")) - floorOf(maxhpBefore);
    ASSERT_GT(gain, 0);
    EXPECT_EQ(lineText(tips, 3), "生命+" + std::to_string(gain));
    EXPECT_EQ(lineText(tips, 4), "") << "atk did not change";

    // The background panel flies to the centre of the right panel; the maxhp line to its label.
    client->runFor(1.21);
    // The panel and the label have different parents, so both places are turned into world space
    // before they are compared.
    const engine::Vec2 centre = labels_->convertToWorldSpace({450, 320});
    const engine::Vec2 arrived =
        tips.background()->getParent()->convertToWorldSpace(tips.background()->getPosition());
    EXPECT_NEAR(arrived.x, centre.x, 0.5);
    EXPECT_NEAR(arrived.y, centre.y, 0.5);
    EXPECT_FLOAT_EQ(maxhp->getScale(), 1.5f);
}

TEST_F(AttrTipsTest, AnEmptySnapshotShowsNoAttributeLinesAndThePopupStillCloses) {
    InventoryData::get().onRecvPartnerList("updateall", {heroRecord("h0", 20001, 10)});
    lineup({{1, "h0"}});
    ItemTempMgr::get().reset();
    // Slot 1 is a hero's position and slot 7 a reinforcement's. With the store reset neither has
    // an old state to compare with, so no line gets text and the background stays hidden, while
    // the two-second close still runs.
    for (const auto& [slot, boxWeapon] : {std::pair{1, false}, std::pair{7, true}}) {
        AttrTips& tips = open(eUI::UI_Knight, slot, "", boxWeapon);
        for (std::size_t line = 1; line <= AttrTips::kLines; ++line) {
            EXPECT_EQ(lineText(tips, line), "") << "slot " << slot << ", line " << line;
        }
        EXPECT_FALSE(tips.background()->isVisible()) << "slot " << slot << ": a blank box over the window";
        client->runFor(2.05);
        EXPECT_FALSE(client->isOpen(kTips));
    }
}

TEST_F(AttrTipsTest, AReinforcementChangeShowsTheDomainGainsAndRaisesTheBackground) {
    PlayerData::get().level = 80;
    // The stored values are the old level, the new level and whether the domain window is open.
    // Bonus lines need a rise and a closed window; the background sits 20 higher in all three
    // rows.
    const struct {
        const char* name;
        KnightLingYuTemp temp;
        bool levelLines;
    } cases[] = {{"the domain rises", {0, 1, false}, true},
                 {"the domain stays", {1, 1, false}, false},
                 {"the domain window is open", {0, 1, true}, false}};
    const float layoutY = layoutPosition("Panel_bg").y;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ItemTempMgr::get().setTempData(c.temp);
        AttrTips& tips = open(eUI::UI_Knight, 9);
        EXPECT_FLOAT_EQ(tips.background()->getPositionY(), layoutY + 20);
        if (c.levelLines) {
            EXPECT_EQ(lineText(tips, 2), "所有伙伴60级！上阵英雄");
            EXPECT_EQ(lineText(tips, 4), "攻击+600");
            EXPECT_EQ(lineText(tips, 3), "生命+6000");
            EXPECT_EQ(lineText(tips, 5), "防御+300");
            EXPECT_EQ(lineText(tips, 6), "防御+1%");
        } else {
            for (std::size_t line = 2; line <= AttrTips::kLines; ++line) {
                EXPECT_EQ(lineText(tips, line), "") << "line " << line;
            }
        }
        closeTips();
    }
}

TEST_F(AttrTipsTest, AReinforcementChangeFliesANewFateLinkToItsPositionsLabelWhichPulses) {
    patchRow("partnerbase", "21001", "yuanfen", {3});
    InventoryData::get().onRecvPartnerList(
        "updateall", {heroRecord("h0", 20001, 10), heroRecord("h1", 21001, 10), heroRecord("h3", 21003, 10)});
    lineup({{1, "h0"}, {2, "h1"}});
    ItemTempMgr::get().sycnFormation(FormationRuntimeMgr::get());
    lineup({{1, "h0"}, {2, "h1"}, {8, "h3"}});
    ItemTempMgr::get().setTempData(std::monostate{});
    // The key carries the position of the hero that gains the link, 2, while the popup is opened
    // for slot 8, where the new reinforcement went.
    engine::ui::Text* link = offer(eUI::UI_Knight, "yuanfen2", {500, 500});

    AttrTips& tips = open(eUI::UI_Knight, 8);
    ASSERT_NE(tips.fateLinkText(), nullptr);
    client->runFor(1.25);
    EXPECT_GT(link->getScale(), 1.0f) << "the label pulses when the panel arrives";
    client->runFor(0.3);
    EXPECT_FLOAT_EQ(link->getScale(), 1.0f);
}

// The lines give the new level's whole bonus, not the gain: attack reads +700 although the old
// level already gave 600. The labels roll from the old bonus to the new one, and magic defence, 1%
// on both levels, has its percent sign before and after the roll.
TEST_F(AttrTipsTest, TheDomainWindowsGainLinesRollWithAPercentForMagicDefence) {
    ItemTempMgr::get().setTempData(LingYuLevelTemp{1, 2});
    engine::ui::Text* atk = offer(eUI::UI_KnightLingYu, "atk", {100, 100});
    engine::ui::Text* mdef = offer(eUI::UI_KnightLingYu, "mdef", {100, 200});
    AttrTips& tips = open(eUI::UI_KnightLingYu);
    EXPECT_EQ(lineText(tips, 2), "所有援军70级！上阵英雄");
    EXPECT_EQ(lineText(tips, 4), "攻击+700");
    EXPECT_EQ(lineText(tips, 5), "防御+350");
    EXPECT_EQ(lineText(tips, 6), "防御+1%");
    EXPECT_EQ(atk->getString(), "600") << "the label shows the old level's bonus until the line arrives";
    EXPECT_EQ(mdef->getString(), "1%");
    client->runFor(1.8);
    EXPECT_EQ(atk->getString(), "700");
    EXPECT_EQ(mdef->getString(), "1%");
}

TEST_F(AttrTipsTest, FeatureMessagesFillTheirLines) {
    table("faction_praytype", R"({"2": {"defineid": 2, "prayadd": 5, "getexp": 100, "getgx": 20}})");
    knight::setAttrTipsTemp(legion::sacrificeTips(2));
    AttrTips& sacrifice = open(eUI::UI_SacrificeLayer);
    EXPECT_EQ(lineText(sacrifice, 2), "祭祀成功");
    EXPECT_EQ(lineText(sacrifice, 5), "祭祀进度+5");
    EXPECT_EQ(lineText(sacrifice, 4), "公会经验+100");
    EXPECT_EQ(lineText(sacrifice, 3), "个人贡献+20");
    EXPECT_EQ(sacrifice.line(3)->getTextColor(), kGreen);
    closeTips();

    knight::setAttrTipsTemp(knight::AttrTipsChanges{{{"atk", 5}, {"def", -3}, {"mdef", 0}, {"maxhp", 12}}});
    AttrTips& cultivation = open(eUI::UI_WJPeiYang);
    EXPECT_EQ(lineText(cultivation, 2), "攻击+5");
    EXPECT_EQ(lineText(cultivation, 4), "生命+12");
    EXPECT_EQ(lineText(cultivation, 3), "物防-3");
    EXPECT_EQ(cultivation.line(3)->getTextColor(), kRed);
    EXPECT_EQ(lineText(cultivation, 5), "") << "a zero change takes no line";
    closeTips();

    // A line past the six is logged and skipped; the others still show.
    using Tone = knight::AttrTipsLine::Tone;
    knight::setAttrTipsTemp(
        knight::AttrTipsLines{{{9, "丢失", Tone::gain}, {4, "张三产生了12345点伤害", Tone::gain}}});
    AttrTips& boss = open(eUI::UI_WorldBoss);
    EXPECT_EQ(lineText(boss, 4), "张三产生了12345点伤害");
    EXPECT_EQ(boss.line(4)->getTextColor(), kGreen);
    EXPECT_TRUE(client->log().containsError("no line 9"));
    closeTips();

    // A stored value of the wrong form is logged, and the popup shows nothing.
    knight::setAttrTipsTemp(knight::AttrTipsChanges{{{"atk", 5}}});
    AttrTips& wrong = open(eUI::UI_WorldBoss);
    EXPECT_EQ(lineText(wrong, 4), "");
    EXPECT_EQ(lineText(wrong, 2), "");
    EXPECT_TRUE(client->log().containsError("stored no lines"));
}

TEST_F(AttrTipsTest, APurchaseShowsEachGainBesideItsLineInItsColour) {
    const Color3B purple = GlobaVar::qualityColor(4);
    const Color3B red = GlobaVar::qualityColor(6);
    const struct {
        const char* name;
        std::vector<knight::AttrTipsGain> gains;
        std::size_t shown;
    } cases[] = {
        {"two gains", {{"青云剑客碎片X3", purple}, {"神谕值X101", red}}, 2},
        {"one gain leaves the last line", {{"青云剑客碎片X3", purple}}, 1},
        {"only two lines take gains", {{"a", purple}, {"b", red}, {"c", red}}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        knight::setAttrTipsTemp(knight::AttrTipsPurchase{c.gains});
        AttrTips& tips = open(eUI::UI_ShenYu);
        EXPECT_EQ(lineText(tips, 4), "购买成功");
        EXPECT_FLOAT_EQ(tips.line(4)->getPositionY(), layoutPosition("Text_tips_4").y - 150);
        EXPECT_EQ(lineText(tips, 5), "获得");
        EXPECT_EQ(lineText(tips, 6), c.shown == 2 ? "获得" : "");
        ASSERT_EQ(tips.addedTexts().size(), c.shown);
        for (std::size_t i = 0; i < c.shown; ++i) {
            const Color3B colour = c.gains[i].colour;
            EXPECT_EQ(tips.addedTexts()[i]->getString(), c.gains[i].text);
            EXPECT_EQ(tips.addedTexts()[i]->getTextColor(), rgba(colour.r, colour.g, colour.b));
        }
        closeTips();
    }
}

TEST_F(AttrTipsTest, TheCloseEventClosesOnlyThePopupOfItsWindowAndStopsRollsMidway) {
    ItemTempMgr::get().setTempData(AwakeTemp{{{"atk", 100}}, {{"atk", 200}}, "addjxitem"});
    engine::ui::Text* atk = offer(eUI::UI_WJAwake, "atk", {100, 100});
    open(eUI::UI_WJAwake);
    EventManager::sendEvent(evt::CLOSE_ATTR_TIPS_UI{eUI::UI_Knight});
    EXPECT_TRUE(client->isOpen(kTips)) << "another window's id leaves the popup alone";

    // 0.1 s after the arrival at 1.2 s the roll is under way. The two asserts below make sure of
    // it, since a close before or after the roll would prove nothing.
    client->runFor(1.3);
    const std::string midway = atk->getString();
    ASSERT_NE(midway, "200") << "the roll should still run";
    ASSERT_NE(midway, "100") << "the roll should have started";
    EventManager::sendEvent(evt::CLOSE_ATTR_TIPS_UI{eUI::UI_WJAwake});
    EXPECT_FALSE(client->isOpen(kTips));
    client->runFor(0.5);
    // Closing puts the scale back to 1 but leaves the number where the roll stopped; it is not
    // carried on to 200.
    EXPECT_EQ(atk->getString(), midway) << "a label caught mid-roll keeps its number";
    EXPECT_FLOAT_EQ(atk->getScale(), 1.0f);
}

TEST_F(AttrTipsTest, TheRegistryHoldsLabelsByWindowUntilTheyAreDroppedOrTheMainSceneIsLeft) {
    // The registry is static and shared between cases; it is empty here because the fixture's
    // TearDown clears it through removeUiWidget().
    EXPECT_FALSE(AttrTips::hasWidgetRegistry());
    EXPECT_TRUE(AttrTips::getWigetByUiType(eUI::UI_Knight).empty());
    offer(eUI::UI_Knight, "atk", {0, 0});
    offer(eUI::UI_WJAwake, "atk", {0, 0});
    EXPECT_TRUE(AttrTips::hasWidgetRegistry());
    EXPECT_EQ(AttrTips::getWigetByUiType(eUI::UI_Knight).size(), 1u);
    AttrTips::removeWigetByUiType(eUI::UI_Knight);
    EXPECT_TRUE(AttrTips::getWigetByUiType(eUI::UI_Knight).empty());
    EXPECT_EQ(AttrTips::getWigetByUiType(eUI::UI_WJAwake).size(), 1u);

    // The registry does not keep labels alive: once the layer drops them, their entries are no
    // longer returned.
    labels_->removeAllChildren();
    EXPECT_TRUE(AttrTips::getWigetByUiType(eUI::UI_WJAwake).empty()) << "a label that went is no target";

    offer(eUI::UI_WJAwake, "def", {0, 0});
    client->enterLoginScene();
    EXPECT_FALSE(AttrTips::hasWidgetRegistry()) << "leaving the main scene empties the registry";
}

}  // namespace
}  // namespace popups_testing
