/*
 * Checks which heroes and items the two pickers offer, in what order, and what a choice sends. The
 * fixture fills the inventory and the lineup, and `LineupPick` works out the candidates from both.
 * Some tests compare those lists directly; others open a picker window, tap its checkbox or select
 * button, and read its candidates or the last packet sent. Lists are compared by uuid in order, so
 * a wrong sort fails just like a wrong filter.
 */
#include "game/lineup/LineupFixture.h"

#include "app/public/LineupPacket.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/knight/KnightSelectEquipUI.h"
#include "app/ui/knight/KnightSelectPartnerUI.h"
#include "app/ui/knight/LineupPickRules.h"

#include "engine/ui/Button.h"

#include <algorithm>

namespace lineuptest {
namespace {

// Keeps the list's order, which the tests compare too. Each candidate must point to a hero, since
// the pointer is followed unchecked.
std::vector<std::string> uuidsOf(const std::vector<LineupPick::HeroCandidate>& list) {
    std::vector<std::string> uuids;
    for (const auto& candidate : list) {
        uuids.push_back(candidate.hero->data.uuid);
    }
    return uuids;
}

// The same for equipment, where the candidate carries its uuid itself.
std::vector<std::string> uuidsOf(const std::vector<LineupPick::EquipCandidate>& list) {
    std::vector<std::string> uuids;
    for (const auto& candidate : list) {
        uuids.push_back(candidate.uuid);
    }
    return uuids;
}

// Adds nothing to the base; it gives the hero picker tests a suite name of their own.
class LineupPickerTest : public LineupTest {};

// Sample kinds: 20001 the main hero; 21001 orange, partner of 21002; 21002 red, partner of 21001; 21003
// purple, partner of 21004 and 21005; 21004 blue; 21005 blue, an experience hero.
TEST_F(LineupPickerTest, TheHeroPickerNeverOffersASecondCopyOfAStandingKind) {
    // 21001 and 21004 are each owned twice, with one copy standing: "sword" at position 2 and
    // "back" as a reinforcement. Their second copies are what the filter has to judge.
    heroes({hero("main", 20001, 30), hero("sword", 21001, 20), hero("sword2", 21001, 10),
            hero("fairy", 21002, 5), hero("giant", 21003, 5), hero("back", 21004, 5),
            hero("back2", 21004, 9)});
    lineup({slots({"main"}), slots({"sword"})}, {"back"});

    struct Case {
        const char* name;
        int position;
        const char* operate;
        bool hideLineup;
        std::vector<std::string> expected;
    };
    // In the first case sword2 drops out because its kind stands at 2, and back2 because its kind
    // is a reinforcement, leaving fairy and giant. Changing position 2 frees the kind 21001, so
    // sword2 returns, between the red and the purple hero. Show-all then adds the sword itself,
    // ahead of its copy by level 20 against 10.
    const Case cases[] = {
        {"an empty position", 3, "up", true, {"fairy", "giant"}},
        {"show-all adds nothing in up mode", 3, "up", false, {"fairy", "giant"}},
        {"a copy of the kind being replaced is offered", 2, "change", true, {"fairy", "sword2", "giant"}},
        {"show-all adds the changed position's own hero",
         2,
         "change",
         false,
         {"fairy", "sword", "sword2", "giant"}},
        {"a reinforcement's kind stays out of the battle positions", 4, "up", false, {"fairy", "giant"}},
    };
    for (const Case& c : cases) {
        const auto list = LineupPick::heroCandidates(c.position, c.operate, c.hideLineup);
        EXPECT_EQ(uuidsOf(list), c.expected) << c.name;
        for (const auto& candidate : list) {
            // Only the standing sword may be marked as worn. In the cases that do not list it,
            // every mark must be false.
            EXPECT_EQ(candidate.worn, candidate.hero->data.uuid == "sword") << c.name;
        }
    }
}

TEST_F(LineupPickerTest, TheHeroOrderPutsExperienceLastThenPartnersLinksColourAndLevels) {
    // The main hero's link 3 wants 21003 beside it.
    merge("partnerbase", R"({"20001": {"yuanfen": [3]}})");
    // Level 1 against the red hero's 50: if the level were compared before the breakthrough, these
    // two would swap places.
    pkt::InventoryPartner redOrange = hero("deified", 21001, 1);
    redOrange.fslevel = 12;
    redOrange.tplevel = 2;
    pkt::InventoryPartner plainRed = hero("fairy", 21002, 50);
    // The highest level and breakthrough of all the heroes here, so only the experience rule can
    // put it last.
    pkt::InventoryPartner expert = hero("child", 21005, 90);
    expert.tplevel = 9;
    heroes({hero("main", 20001, 30), redOrange, plainRed, expert, hero("giant", 21003, 1),
            hero("medic", 21004, 80)});
    lineup({slots({"main"})});

    // 21003 completes a fate link with the main hero; the deified orange hero counts as red and wins on
    // breakthrough; the experience hero goes last whatever its level.
    EXPECT_EQ(uuidsOf(LineupPick::heroCandidates(2, "up", true)),
              (std::vector<std::string>{"giant", "deified", "fairy", "medic", "child"}));

    // With the blue medic standing, the purple giant is also its combined-attack partner.
    oneChange(2, FormationPosType::partner, "medic");
    const auto list = LineupPick::heroCandidates(3, "up", true);
    // Calling `front()` or `back()` on an empty vector is undefined, so the test has to stop here
    // if nothing is offered.
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.front().hero->data.uuid, "giant");
    EXPECT_EQ(list.front().bothPartnerOf, 21004);
    EXPECT_EQ(list.back().hero->data.uuid, "child");
}

TEST_F(LineupPickerTest, ChoosingAHeroSendsTheChangeMarksTheLineupUpdatingAndCloses) {
    heroes({hero("main", 20001, 30), hero("medic", 21004, 10), hero("giant", 21003, 5)});
    lineup({slots({"main"})});
    client().open(eUI::UI_KnightSelectPartner, KnightSelectPartnerUI::Args{.position = 2, .operate = "up"});
    auto picker = client().window<KnightSelectPartnerUI>(eUI::UI_KnightSelectPartner);
    ASSERT_TRUE(picker);
    // Three heroes are owned, but the main hero already stands and is not offered.
    ASSERT_EQ(picker->candidates().size(), 2u);
    EXPECT_EQ(picker->candidates().front().hero->data.uuid, "giant") << "purple before blue";
    // The link mark of the first cell names nothing: no battle hero has it as partner.
    EXPECT_EQ(client().text("//Text_link"), "");

    // More than one cell has a button of this name; the uuid checked below shows that the first
    // cell's was pressed.
    ASSERT_TRUE(client().tap("//Button_select"));
    const auto sent = client().lastSent<pkt::C2S_FormationOperatePacket>(PktType::C2S_FormationOperatePacket);
    // Stops the test if no packet went out, before the result is dereferenced.
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->operate, "up");
    EXPECT_EQ(sent->partnerpos, 2u);
    // The slot type tells the server what is being put on. For a hero it is `partner`, while the
    // equipment picker sends the type of the slot it was opened for.
    EXPECT_EQ(sent->mtype, static_cast<std::uint32_t>(FormationPosType::partner));
    EXPECT_EQ(sent->uuid, "giant");
    // No answer is pushed in this test, so the mark set by the request is still there to be seen.
    EXPECT_TRUE(store().getIsUpdating());
    EXPECT_FALSE(client().isOpen(eUI::UI_KnightSelectPartner));
}

TEST_F(LineupPickerTest, ShowAllListsTheChangedHeroAsWornAndNotChoosable) {
    heroes({hero("main", 20001, 30), hero("medic", 21004, 10), hero("giant", 21003, 5)});
    lineup({slots({"main"}), slots({"medic"})});
    // The medic stands at 2, which leaves the giant as the only candidate, so the first link text
    // found is the giant's.
    client().open(eUI::UI_KnightSelectPartner, KnightSelectPartnerUI::Args{.position = 3, .operate = "up"});
    EXPECT_EQ(client().text("//Text_link"),
              gamedata::getConsStr(KnightSelectPartnerUI::kTextBothPartner, {std::string("妙手医仙")}))
        << "the giant is the standing medic's combined-attack partner";
    // The same window is opened again below with other arguments, so the first one is closed
    // before that.
    client().close(eUI::UI_KnightSelectPartner);

    client().open(eUI::UI_KnightSelectPartner,
                  KnightSelectPartnerUI::Args{.position = 2, .operate = "change"});
    auto picker = client().window<KnightSelectPartnerUI>(eUI::UI_KnightSelectPartner);
    ASSERT_TRUE(picker);
    EXPECT_EQ(uuidsOf(picker->candidates()), (std::vector<std::string>{"giant"}));
    // The list is built anew when the box changes, so the test reads `candidates()` again after
    // the tap.
    ASSERT_TRUE(client().tap("//CheckBox_all"));
    ASSERT_EQ(uuidsOf(picker->candidates()), (std::vector<std::string>{"giant", "medic"}));
    // Cells count from 1: cell 2 is the medic, and cell 3 lies past the end and gives null.
    engine::ui::Button* worn = picker->getCellBtn(2);
    ASSERT_NE(worn, nullptr);
    EXPECT_FALSE(worn->isTouchEnabled()) << "the hero standing there cannot be chosen again";
    EXPECT_EQ(picker->getCellBtn(3), nullptr);
}

// Two heroes each wear a red blade: the main hero at position 1 has worn1, the sword hero at 2 has
// worn2. The redblade, goldblade and belt are free, so the tests can tell worn from free and one
// slot from another.
class EquipmentPickerTest : public LineupTest {
  protected:
    void SetUp() override {
        LineupTest::SetUp();
        heroes({hero("main", 20001, 30), hero("sword", 21001, 20)});
        // 10001 red weapon, 10101 gold weapon, 10004 a belt.
        equipmentList({equipment("redblade", 10001, 5), equipment("goldblade", 10101, 1),
                       equipment("worn2", 10001, 9, 3), equipment("worn1", 10001, 2),
                       equipment("belt", 10004, 9)});
        // The first uuid is the hero, the second the weapon.
        auto first = slots({"main", "worn1"});
        auto second = slots({"sword", "worn2"});
        lineup({first, second});
    }
};

TEST_F(EquipmentPickerTest, WornItemsShowOnlyWithShowAllAndTheOrderIsColourLevelRefine) {
    // Gold at level 1 comes before red at level 5, so colour is compared first.
    EXPECT_EQ(uuidsOf(LineupPick::equipCandidates(1, FormationPosType::weapon, true)),
              (std::vector<std::string>{"goldblade", "redblade"}));
    // With show-all: the other hero's weapon (level 9, refine 3) and this slot's own, both as worn.
    const auto all = LineupPick::equipCandidates(1, FormationPosType::weapon, false);
    // Gold leads again, and the three red blades follow by level: 9, 5, 2. Being worn does not
    // change an item's place in the order.
    EXPECT_EQ(uuidsOf(all), (std::vector<std::string>{"goldblade", "worn2", "redblade", "worn1"}));
    // `wornBy` is the lineup position of the hero wearing the item, here the second hero.
    EXPECT_EQ(all[1].wornBy, 2);
    EXPECT_EQ(all[3].wornBy, 1);
    EXPECT_EQ(uuidsOf(LineupPick::equipCandidates(1, FormationPosType::head, true)),
              std::vector<std::string>{})
        << "no helmet: an empty list";

    client().open(eUI::UI_KnightSelectEquipment,
                  KnightSelectEquipUI::Args{.position = 1, .slot = FormationPosType::weapon});
    auto picker = client().window<KnightSelectEquipUI>(eUI::UI_KnightSelectEquipment);
    ASSERT_TRUE(picker);
    ASSERT_TRUE(client().tap("//CheckBox_all"));
    // Four of the five items; the belt belongs to another slot.
    ASSERT_EQ(picker->candidates().size(), 4u);
    // Buttons count from 1 while the list above counts from 0: button 2 is worn2, which cannot be
    // chosen, and button 3 is the free redblade.
    EXPECT_FALSE(picker->getObjectBtn(2)->isTouchEnabled());
    EXPECT_TRUE(picker->getObjectBtn(3)->isTouchEnabled());
}

TEST_F(EquipmentPickerTest, AnItemCompletingAFateLinkComesFirstWhateverItsColour) {
    // Link 2 wants the red blade 10001 on its hero; the hero's weapon slot is empty (a red blade already in
    // the slot would complete nothing more).
    merge("partnerbase", R"({"21001": {"yuanfen": [2]}})");
    heroes({hero("main", 20001, 30), hero("sword", 21001, 20)});
    // The sword hero now stands without a weapon, so worn2 is free again and is offered although
    // show-all is off.
    lineup({slots({"main", "worn1"}), slots({"sword"})});
    const auto list = LineupPick::equipCandidates(2, FormationPosType::weapon, true);
    // Both red blades would complete the link and so pass the gold one; between them level 9 beats
    // 5. Without the link the goldblade would lead.
    ASSERT_EQ(uuidsOf(list), (std::vector<std::string>{"worn2", "redblade", "goldblade"}));
    EXPECT_EQ(list.front().fateLink, 1);
    EXPECT_EQ(list.back().fateLink, 0);
}

TEST_F(EquipmentPickerTest, SoulWeaponsSortByShownColourAndStrengthenLevel) {
    pkt::InventorySoulWp low;
    low.uuid = "low";
    low.defineid = 16001;
    low.qhlevel = 40;
    low.jjlevel = 0;
    // Copies of `low`, so only the fields set afterwards can decide the order.
    pkt::InventorySoulWp advanced = low;
    advanced.uuid = "advanced";
    advanced.qhlevel = 1;
    advanced.jjlevel = 12;
    pkt::InventorySoulWp strong = low;
    strong.uuid = "strong";
    strong.qhlevel = 60;
    client().push(PktType::SC_InventorySoulWpList,
                  pkt::SC_InventorySoulWpList{"updateall", {low, advanced, strong}});
    const auto list = LineupPick::equipCandidates(1, FormationPosType::soulwp, true);
    // The advanced weapon leads at strengthen level 1 because its shown colour is higher. The
    // other two share a colour, so 60 comes before 40.
    EXPECT_EQ(uuidsOf(list), (std::vector<std::string>{"advanced", "strong", "low"}));
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.front().colour, 4) << "stage 2 shows colour 4";
}

TEST_F(EquipmentPickerTest, ChoosingAnItemSendsUpAndCloses) {
    // The belt is the only item for this slot, so the first select button must be the belt's.
    client().open(eUI::UI_KnightSelectEquipment,
                  KnightSelectEquipUI::Args{.position = 2, .slot = FormationPosType::gridle});
    ASSERT_TRUE(client().tap("//Button_select"));
    const auto sent = client().lastSent<pkt::C2S_FormationOperatePacket>(PktType::C2S_FormationOperatePacket);
    ASSERT_TRUE(sent);
    // The arguments name no operation: the equipment picker supplies "up" on its own.
    EXPECT_EQ(sent->operate, "up");
    EXPECT_EQ(sent->partnerpos, 2u);
    EXPECT_EQ(sent->mtype, static_cast<std::uint32_t>(FormationPosType::gridle));
    EXPECT_EQ(sent->uuid, "belt");
    EXPECT_TRUE(store().getIsUpdating());
    EXPECT_FALSE(client().isOpen(eUI::UI_KnightSelectEquipment));
}

}  // namespace
}  // namespace lineuptest
