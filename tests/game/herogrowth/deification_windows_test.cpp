// The deification step window (what a ladder item grants, by kind) and the deified-form preview (form, skills
// by slot, talents), from the tab and from the atlas.

#include "HeroGrowthFixture.h"

#include "app/public/config/HeroTables.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/wujiangchengzhang/WJFengShenJiHuo.h"
#include "app/ui/wujiangchengzhang/WJFengShenYuLan.h"
#include "app/ui/wujiangchengzhang/WujiangchengzhangWindowIds.h"

#include "engine/ui/ImageView.h"

#include <algorithm>

namespace herogrowthtest {
namespace {

// The item is counted within the block of twelve the hero is working on, so an orange hero at 12
// taking item 1 gets step 13. A red hero's own count starts at 1 again while its table column is
// shifted by twelve: item 12 gives step 12 and table 24. Item 12 is a quality step only for an
// orange hero still below 12; in the other two blocks it is an ordinary stage step.
TEST(DeificationStep, KindsAndTableStepsOfTheLadderItems) {
    using J = WJFengShenJiHuo;
    // `step` is the hero's own count and `table` the numbered entry of the deification row. They
    // differ only for the red hero.
    struct Case {
        std::int64_t color, fslevel;
        int item;
        J::Kind kind;
        std::int64_t step, table;
    };
    for (const Case& c : {
             Case{kOrangeQuality, 0, 1, J::kLevel, 1, 1},
             Case{kOrangeQuality, 5, 4, J::kStage, 4, 4},
             Case{kOrangeQuality, 11, 12, J::kQuality, 12, 12},  // the item that takes it into the red tier
             Case{kOrangeQuality, 12, 1, J::kLevel, 13, 13},
             Case{kOrangeQuality, 12, 12, J::kStage, 24, 24},
             Case{kRedQuality, 0, 1, J::kLevel, 1, 13},  // a red hero reads the upper half of the table
             Case{kRedQuality, 3, 12, J::kStage, 12, 24},
         }) {
        const J::Step step = J::stepOf(c.color, c.fslevel, c.item);
        // The loop goes on after a mismatch, so each message carries the colour, level and item
        // that identify the case.
        EXPECT_EQ(step.kind, c.kind) << c.color << "/" << c.fslevel << " item " << c.item;
        EXPECT_EQ(step.step, c.step) << c.color << "/" << c.fslevel << " item " << c.item;
        EXPECT_EQ(step.table, c.table) << c.color << "/" << c.fslevel << " item " << c.item;
    }
}

// Writes deification and growth rows with easily told values. The tests then either call the
// windows' static calculations directly or open the windows and read their nodes.
class DeificationWindowsTest : public HeroGrowthTest {
  protected:
    void SetUp() override {
        HeroGrowthTest::SetUp();
        // Steps 1 to 24 of the hero's rows: the flat additions of breakthrough 8 stand apart from those of
        // breakthrough 0, and `per` grows by step, so a read of the wrong row or step shows.
        nlohmann::json rows = nlohmann::json::object();
        for (const std::int64_t tplevel : {std::int64_t{0}, std::int64_t{8}}) {
            const std::int64_t key = gamedata::getTPDefineid(kHeroKind, tplevel);
            nlohmann::json row = {{"defineid", key}};
            for (int step = 1; step <= 24; ++step) {
                // Attack runs from 1 to 24 at breakthrough 0 and from 1001 to 1024 at breakthrough
                // 8, so the two ranges cannot be confused.
                const int flat = tplevel == 8 ? 1000 + step : step;
                // Steps are string keys inside the row. The `per` part is the same for both
                // breakthroughs, so growth results tell which step was read but not which of the
                // two rows.
                row[std::to_string(step)] = {
                    {"atk", flat},
                    {"maxhp", flat * 10},
                    {"def", flat},
                    {"mdef", flat},
                    {"per", {{"atk", step * 2}, {"maxhp", step * 20}, {"def", step}, {"mdef", step}}}};
            }
            rows[std::to_string(key)] = row;
        }
        table("partnerfengshen", rows.dump());
        // The ordinary growth is 5, 50, 2 and 3. Defence and magic defence differ here, though not
        // in the deification rows, so swapping the two would show.
        const std::int64_t growthKey = gamedata::getTPDefineid(kHeroKind, 0);
        merge("partnerchengzhang",
              nlohmann::json{{std::to_string(growthKey),
                              {{"defineid", growthKey},
                               {"atk", 100},
                               {"maxhp", 1000},
                               {"def", 50},
                               {"mdef", 50},
                               {"per", {{"atk", 5}, {"maxhp", 50}, {"def", 2}, {"mdef", 3}}}}}}
                  .dump());
    }
    // Fills the bag with a single hero at the given deification level and hands back the bag's own
    // record, found by the uuid "hero-1". The windows therefore get a hero that went through the
    // bag and not a loose packet.
    bag::HeroPtr heroAt(std::uint8_t fslevel) {
        pkt::InventoryPartner record = hero({});
        record.fslevel = fslevel;
        heroes({record});
        return InventoryData::get().GetHeroDataWithUUID("hero-1");
    }
    // Returns nothing because ASSERT_TRUE needs a void function. A failed open ends only this
    // helper, so the checks in the calling test still run.
    void openStep(std::uint8_t fslevel, int item) {
        ASSERT_TRUE(client().open(eUI::UI_WJFengShenJiHuo,
                                  WJFengShenJiHuo::Args{.hero = heroAt(fslevel), .item = item}));
        client().step();
    }
};

// An orange hero at level 0 with item 1 reads step 1. The expected 1001 is 1000 + 1, and the
// health is ten times that; the row of breakthrough 0 would give 1 and 10.
TEST_F(DeificationWindowsTest, ALevelStepShowsTheAdditionsOfBreakthroughEight) {
    openStep(0, 1);
    EXPECT_TRUE(shownNode("//Panel_level"));
    EXPECT_FALSE(shownNode("//Panel_stage"));
    EXPECT_FALSE(shownNode("//Panel_quality"));
    EXPECT_EQ(text("//Panel_level//Text_add_atk"), "+ 1001");
    EXPECT_EQ(text("//Panel_level//Text_add_maxhp"), "+ 10010");
}

// growth() returns the pair before and after a step, each as attack, health, defence and magic
// defence. Stage steps stand four apart, so the value before one is the value of the step four
// below it.
TEST_F(DeificationWindowsTest, StageAndQualityStepsCompareGrowthBeforeAndAfter) {
    using J = WJFengShenJiHuo;
    const bag::HeroPtr hero = heroAt(0);
    // Step 4: before it the ordinary growth; step 8: the growth of step 4.
    auto grown = J::growth(*hero, J::stepOf(kOrangeQuality, 0, 4));
    // No stage step comes before step 4, so the left side falls back to the ordinary growth row.
    EXPECT_EQ(grown[0], (J::Four{5, 50, 2, 3}));
    // Step 4 gives 4 * 2, 4 * 20, 4 and 4. The step's growth stands alone here: with the ordinary
    // growth added, attack would be 13.
    EXPECT_EQ(grown[1], (J::Four{8, 80, 4, 4}));
    grown = J::growth(*hero, J::stepOf(kOrangeQuality, 0, 8));
    EXPECT_EQ(grown[0], (J::Four{8, 80, 4, 4}));
    EXPECT_EQ(grown[1], (J::Four{16, 160, 8, 8}));
    // Into the red tier both sides carry the ordinary growth.
    grown = J::growth(*hero, J::stepOf(kOrangeQuality, 0, 12));
    // Step 8 gives 16, 160, 8 and 8, and the ordinary growth is added on top. This differs from
    // the left side of step 8 above, which shows the bare step value.
    EXPECT_EQ(grown[0], (J::Four{16 + 5, 160 + 50, 8 + 2, 8 + 3}));
    EXPECT_EQ(grown[1], (J::Four{24 + 5, 240 + 50, 12 + 2, 12 + 3}));

    // The hero stands at 3 but the window is opened for item 12. The stage names and the growth
    // shown belong to the chosen item, with step 8 as the old side, not to the hero's present
    // level.
    openStep(3, 12);
    EXPECT_FALSE(shownNode("//Panel_level"));
    EXPECT_TRUE(shownNode("//Panel_stage"));
    EXPECT_TRUE(shownNode("//Panel_quality"));
    EXPECT_EQ(text("//Panel_stage//Text_stage_old"), "橙色2阶");
    EXPECT_EQ(text("//Panel_stage//Text_stage_new"), "红色0阶");
    // 16 + 5 before and 24 + 5 after, the attack values calculated above.
    EXPECT_EQ(text("//Panel_stage//Text_growold_atk"), "21");
    EXPECT_EQ(text("//Panel_stage//Text_grownew_atk"), "29");
    EXPECT_NE(text("//Panel_quality//Text_name_now"), "");
}

TEST_F(DeificationWindowsTest, ThePreviewShowsTheTopFormOrTheAtlasGoldForm) {
    const auto* row = gamedata::loader().row<gamedata::PartnerBaseRow>(kHeroKind);
    ASSERT_NE(row, nullptr);
    // The later checks rest on an orange hero: its deified form must show a colour other than its
    // own.
    ASSERT_EQ(row->color, kOrangeQuality);

    // The second argument picks the form: false for the top form, true for the gold one.
    const auto top = WJFengShenYuLan::skillEntries(*row, false);
    ASSERT_FALSE(top.empty());
    EXPECT_EQ(top.front().slot, 1) << "the basic attack leads";
    // A strict comparison proves both the order and that no slot occurs twice.
    for (std::size_t index = 1; index < top.size(); ++index) {
        EXPECT_LT(top[index - 1].slot, top[index].slot) << "entries in slot order, one per slot";
    }
    // 21002's top and gold forms carry different combined skills.
    const auto* red = gamedata::loader().row<gamedata::PartnerBaseRow>(21002);
    ASSERT_NE(red, nullptr);
    const auto redTop = WJFengShenYuLan::skillEntries(*red, false);
    const auto gold = WJFengShenYuLan::skillEntries(*red, true);
    // Finds the skill in slot 3. A list without that slot gives 0, which matches neither expected
    // id, so a missing entry fails the check.
    const auto combined = [](const std::vector<WJFengShenYuLan::SkillEntry>& list) {
        for (const auto& entry : list) {
            if (entry.slot == 3) {
                return entry.skillId;
            }
        }
        return std::int64_t{0};
    };
    EXPECT_EQ(combined(redTop), 13002);
    EXPECT_EQ(combined(gold), 13003) << "the gold form has its own combined skill";

    // Talents of the form, "[name] info" per line.
    const std::string talents = WJFengShenYuLan::talentText(*row, true);
    // rfind with position 0 matches only at the very start, so this also proves that no other line
    // precedes the first talent.
    EXPECT_EQ(talents.rfind("[强身·金] ", 0), 0u) << talents;
    EXPECT_EQ(std::count(talents.begin(), talents.end(), '\n'), 2) << "three talents, three lines";

    // From the tab the owned hero's top form; from the atlas the gold form.
    ASSERT_TRUE(client().open(eUI::UI_WJFengShenYuLan, WJFengShenYuLan::Args{.hero = heroAt(3)}));
    client().step();
    EXPECT_EQ(text("//Text_name").empty(), false);
    EXPECT_EQ(client().find("//Panel_fate"), nullptr) << "the fates section is removed";
    // Looks the node up on every call, because the window is closed and opened again below and a
    // kept pointer would belong to the old one.
    const auto nameColour = [this] { return client().find("//Text_name")->getColor(); };
    // The hero is orange and only at level 3, so red shows that the name follows the previewed
    // form and not the hero's present state.
    EXPECT_EQ(nameColour(), baseinfo::qualityColour(kRedQuality)) << "the deified form's name is red";
    // Only the third value differs between the two calls, and it switches from the deified model
    // to the gold one.
    EXPECT_EQ(WJFengShenYuLan::modelOf(*row, {kHeroKind, 0, false, false}), row->upmodelID);
    EXPECT_EQ(WJFengShenYuLan::modelOf(*row, {kHeroKind, 0, true, false}), row->goldmodelID);
    // The tab's window goes first, so the nodes read next can only come from the atlas's window.
    client().close(eUI::UI_WJFengShenYuLan);
    client().step();
    ASSERT_TRUE(client().open(eUI::UI_WJFengShenYuLan, WJFengShenYuLan::Args{.atlasKind = kHeroKind}));
    client().step();
    EXPECT_NE(text("//Panel_talent//Text_talent").find("强身·金"), std::string::npos);
    EXPECT_EQ(nameColour(), baseinfo::qualityColour(7)) << "the atlas's gold form has a gold name";
}

// The entries stand under the section's title one below the other, a description of several lines making
// room for itself: the icon and the text of each lie below all that is above them.
TEST_F(DeificationWindowsTest, ThePreviewStacksItsSkillsUnderTheTitle) {
    // Five lines of forty characters make one description much taller than the others, so entries
    // placed at a fixed distance would overlap.
    const std::string longText(40, 'x');
    merge("growSkillDesc", nlohmann::json{{"12022",
                                           {{"1",
                                             {{"defineid", 1202201},
                                              {"skillID", 12022},
                                              {"skillLevel", 1},
                                              {"skillDesc", longText + "\n" + longText + "\n" + longText +
                                                                "\n" + longText + "\n" + longText}}}}}}
                               .dump());
    ASSERT_TRUE(client().open(eUI::UI_WJFengShenYuLan, WJFengShenYuLan::Args{.hero = heroAt(3)}));
    client().step();
    engine::Node* list = client().find("//Panel_skills");
    const engine::Node* title = client().find("//Panel_skills//Text_skilltitle");
    ASSERT_NE(list, nullptr);
    ASSERT_NE(title, nullptr);
    // Y grows upwards, so minY is the lower edge. The title's lower edge is the first limit that
    // the entries must stay under.
    float above = title->getWorldBoundingBox().minY();
    std::size_t entries = 0;
    for (const engine::Node::Ptr& entry : list->getChildren()) {
        // The list also holds children that are not skill entries; only the entries take part in
        // the stacking.
        if (entry->getName() != "Panel_skill") {
            continue;
        }
        ++entries;
        // Starts at the current limit, so the result can only move down and an entry without parts
        // leaves it where it was.
        float bottom = above;
        for (const engine::Node::Ptr& part : entry->getChildren()) {
            const engine::Rect box = part->getWorldBoundingBox();
            // Each part's top edge is held against the lowest edge of everything before it, so an
            // icon may not slide beside the previous entry's long text. Half a unit allows for
            // rounding.
            EXPECT_LE(box.maxY(), above + 0.5f) << "entry " << entries << " " << part->getName();
            bottom = std::min(bottom, box.minY());
        }
        above = bottom;
    }
    // Without the count, a list with no entries would pass the loop unnoticed.
    EXPECT_EQ(entries, 3u);
}

}  // namespace
}  // namespace herogrowthtest
