// The candidate lists of the recycle kinds and the recycling red point, over the client inventory and a
// lineup the case sets.

#include "RecycleFixture.h"

#include "app/global/EVT.h"
#include "app/public/JinDiPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/boxEquipment/data/BoxEquip_boxData.h"
#include "app/ui/jindixiulian/JinDiData.h"

namespace recycletest {
namespace {

using Uuids = std::vector<std::string>;

// The part of a land that decides whether its planned hero is in training: the land must be
// conquered and have time left.
struct HeldLand {
    bool gain;
    std::int32_t lefttime;
    std::string planned;
};
// The land list as the land-list reply brings it.
void giveLands(const std::vector<HeldLand>& held) {
    pkt::SC_OpenJdxl reply;
    for (const HeldLand& land : held) {
        pkt::LandInfo info;
        // Ids count from 1; the size is read before the land is added, so the first land gets 1.
        info.landid = static_cast<std::uint8_t>(reply.landlist.size() + 1);
        info.open = 1;
        info.gain = land.gain ? 1 : 0;
        info.lefttime = land.lefttime;
        // The planned hero is named by uuid, the same uuid the inventory uses, and that is how the
        // two are matched.
        info.record.guid = land.planned;
        reply.landlist.push_back(info);
    }
    JinDiData::setCurJinData(reply);
}

class CandidateListsTest : public RecycleTest {};

TEST_F(CandidateListsTest, HeroDecomposeLeavesOutTheLineupExperienceHeroesAndTrainingAndSortsByColourKey) {
    give({hero("green-5", kGreen, 5), hero("green-9", kGreen, 9), hero("green2-9", kGreen2, 9),
          hero("blue", kBlue, 1), hero("red", kRed, 1), hero("exp", kExpHero, 1), hero("main", kPurple, 30),
          hero("reserve", kBlue, 1), hero("training", kPurple, 1)});
    // A deified orange keeps its orange id and differs from a plain one only in fslevel, here 12.
    pkt::InventoryPartner deified = hero("orange-fs12", kOrange, 1);
    deified.fslevel = 12;
    pkt::InventoryPartner orange = hero("orange", kOrange, 80);
    give({deified, orange});
    // Position 9 is tried as well as position 1: a hero in either place is left out.
    putInLineup(1, FormationPosType::partner, "main");
    putInLineup(9, FormationPosType::partner, "reserve");
    // Three lands, one of which counts. The first is conquered with time left and keeps "training"
    // off the list. The second has -1 as its time and the third is not conquered, so "green-5" and
    // "blue" remain on offer.
    giveLands({{true, 3600, "training"}, {true, -1, "green-5"}, {false, 3600, "blue"}});

    // Colour key ascending (the deified orange counts as red), then level descending, then id descending.
    EXPECT_EQ(uuidsOf(RecycleData::getWJFJData()),
              (Uuids{"green2-9", "green-9", "green-5", "blue", "orange", "red", "orange-fs12"}));
    EXPECT_EQ(RecycleData::getJDXLHeroList(), (std::set<std::string>{"training"}))
        << "only a conquered, working land marks its planned hero";
}

TEST_F(CandidateListsTest, HeroRebirthTakesDevelopedHeroesOrangesAndReds) {
    // "broken" and "destined" each differ from an undeveloped hero in a single field, so each
    // field is shown to be enough by itself.
    pkt::InventoryPartner broken = hero("broken", kGreen, 1);
    broken.tplevel = 1;
    pkt::InventoryPartner destined = hero("destined", kBlue, 1);
    destined.tmlevel = 2;
    give({hero("fresh", kGreen, 1), hero("levelled", kPurple, 12), broken, destined,
          hero("orange", kOrange, 1), hero("red", kRed, 1), hero("exp", kExpHero, 1)});
    // Only membership is checked here, not the order. Orange and red are offered even at level 1,
    // while the undeveloped green and the experience hero are not.
    const Uuids rebirth = uuidsOf(RecycleData::getWJCSData());
    for (const char* offered : {"levelled", "broken", "destined", "orange", "red"}) {
        EXPECT_NE(std::find(rebirth.begin(), rebirth.end(), offered), rebirth.end())
            << offered << " is offered";
    }
    for (const char* left : {"fresh", "exp"}) {
        EXPECT_EQ(std::find(rebirth.begin(), rebirth.end(), left), rebirth.end())
            << left << " is not offered";
    }
}

TEST_F(CandidateListsTest, EquipmentListsOfferEveryUncarriedPieceInTheirOrders) {
    giveEquipment("green-3", kGreenSword, 3, 0);
    giveEquipment("green-7", kGreenSword, 7, 1);
    giveEquipment("blue-7-r2", kBlueSword, 7, 2);
    giveEquipment("blue-7-r5", kBlueSword, 7, 5);
    giveEquipment("purple-1", kPurpleSword, 1, 0);
    // At level 50 this piece would lead the greens in both lists if being worn did not keep it
    // out.
    giveEquipment("worn", kGreenSword, 50, 0);
    putInLineup(2, FormationPosType::weapon, "worn");
    // The two blue swords have the same id and level, so the order in which they were given
    // decides: refine 2 before refine 5. The rebirth list below also compares refine and turns
    // them round.
    EXPECT_EQ(uuidsOf(RecycleData::getZBFJData()),
              (Uuids{"green-7", "green-3", "blue-7-r2", "blue-7-r5", "purple-1"}))
        << "colour, then level descending, then id descending (ties keep their order)";
    EXPECT_EQ(uuidsOf(RecycleData::getZBCSData()),
              (Uuids{"green-7", "green-3", "blue-7-r5", "blue-7-r2", "purple-1"}))
        << "rebirth: colour, level descending, refine descending; a level-1 piece without refine is offered";
}

TEST_F(CandidateListsTest, HiddenWeaponsInASlotAreOfferedForNeitherAndUntouchedOnesNotForRebirth) {
    BoxEquip_boxData& store = BoxEquip_boxData::getInstance();
    // The last two numbers are level and stage: "levelled" has level 3 at stage 0, "staged" level
    // 0 at stage 1. Sorting by level first would put "staged" in front, so the expected order
    // shows that stage is compared first.
    store.refleshSet({pkt::AQItem{"fresh", 1, 0, 0}, pkt::AQItem{"levelled", 1, 3, 0},
                      pkt::AQItem{"staged", 1, 0, 1}, pkt::AQItem{"battle", 1, 5, 1}});
    // Only the seventh place is filled, so one of the four stored weapons drops out and three are
    // left to decompose.
    store.setFormationData({"", "", "", "", "", "", "battle"});
    EXPECT_EQ(RecycleData::getAQFJData().size(), 3u);
    Uuids reborn;
    for (const pkt::AQItem& weapon : RecycleData::getAQCSData()) {
        reborn.push_back(weapon.uuid);
    }
    EXPECT_EQ(reborn, (Uuids{"levelled", "staged"})) << "stage before level, both ascending";
    // The store is a singleton; without the reset these weapons would still be there for later
    // tests.
    store.reset();
}

TEST_F(CandidateListsTest, WingGemsListHighestLevelFirst) {
    // Given in mixed order and with different amounts. The level-1 gem has the largest amount, 4,
    // and still comes last, so the amount plays no part.
    giveStacks({{42002, 1, 0}, {42005, 2, 0}, {kGem1, 4, 0}, {42003, 1, 0}});
    std::vector<std::uint32_t> ids;
    for (const bag::StackPtr& gem : RecycleData::getWingGemData()) {
        ids.push_back(gem->data.defineid);
    }
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{42005, 42003, 42002, kGem1}));
}

// The red point: five or more heroes, or pieces, of colour 2 to 4 on a decompose list.
struct RedPointCase {
    const char* name;
    std::vector<std::uint32_t> heroes;
    std::vector<std::uint32_t> pieces;
    // When set, the first hero, "h0", is put in training before the test is applied.
    bool training;
    bool lit;
};

TEST_F(CandidateListsTest, RedPointNeedsFiveGreenToPurpleOnADecomposeList) {
    // Each unlit row misses five by a single rule: orange and red do not count, nor does a hero in
    // training or an experience hero. Heroes and pieces are counted apart, so four of each do not
    // add up to eight.
    const RedPointCase cases[] = {
        {"five purple heroes", {kPurple, kPurple, kPurple, kPurple, kPurple}, {}, false, true},
        {"five green heroes", {kGreen, kGreen2, kGreen, kGreen2, kGreen}, {}, false, true},
        {"four purple and oranges",
         {kPurple, kPurple, kPurple, kPurple, kOrange, kOrange, kRed},
         {},
         false,
         false},
        {"five purple, one in training", {kPurple, kPurple, kPurple, kPurple, kPurple}, {}, true, false},
        {"four blue and an experience hero", {kBlue, kBlue, kBlue, kBlue, kExpHero}, {}, false, false},
        {"five pieces of equipment",
         {},
         {kGreenSword, kBlueSword, kPurpleSword, kGreenSword, kBlueSword},
         false,
         true},
        {"four pieces and an orange one",
         {},
         {kGreenSword, kBlueSword, kPurpleSword, kGreenSword, kOrangeSword},
         false,
         false},
        {"four heroes and four pieces",
         {kGreen, kGreen, kGreen, kGreen},
         {kGreenSword, kGreenSword, kGreenSword, kGreenSword},
         false,
         false},
    };
    for (const RedPointCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one client and reuse the same uuids, so inventory and lands are emptied
        // before each one; otherwise heroes from an earlier row would be counted.
        InventoryData::get().initData();
        JinDiData::reset();
        std::vector<pkt::InventoryPartner> heroes;
        for (std::size_t i = 0; i < c.heroes.size(); ++i) {
            // The index makes every uuid different, so five heroes with the same id remain five
            // records.
            heroes.push_back(hero("h" + std::to_string(i), c.heroes[i]));
        }
        give(heroes);
        for (std::size_t i = 0; i < c.pieces.size(); ++i) {
            giveEquipment("e" + std::to_string(i), c.pieces[i]);
        }
        if (c.training) {
            giveLands({{true, 100, "h0"}});
        }
        // Collects what the hook raises: true for opening the recycling red point, false for
        // closing it. The vector's address also serves as the owner under which both handlers are
        // registered.
        std::vector<bool> raised;
        EventManager::registEvent(EventHandler([&raised](const evt::UI_RED_POINT_OPEN& open) {
                                      raised.push_back(std::get<WindowId>(open.key) == eUI::UI_RecoverMain);
                                  }),
                                  &raised);
        EventManager::registEvent(EventHandler([&raised](const evt::UI_RED_POINT_CLOSE& close) {
                                      if (std::get<WindowId>(close.key) == eUI::UI_RecoverMain) {
                                          raised.push_back(false);
                                      }
                                  }),
                                  &raised);
        BagServices::featureRefresh().recycleRedPoint();
        // The handlers refer to a vector that ends with this pass, so they are removed before the
        // fatal check, which may leave the test early.
        EventManager::removeObjectAllFunc(EVT::UI_RED_POINT_OPEN, &raised);
        EventManager::removeObjectAllFunc(EVT::UI_RED_POINT_CLOSE, &raised);
        // Also guards front(), which needs at least one element.
        ASSERT_EQ(raised.size(), 1u) << "the hook applies the test once";
        EXPECT_EQ(raised.front(), c.lit);
    }
}

TEST_F(CandidateListsTest, TheDeifiedOrangeSortsAsRedButDoesNotCountForTheRedPoint) {
    std::vector<pkt::InventoryPartner> heroes;
    for (int i = 0; i < 5; ++i) {
        // Five of them would be enough for the red point if they counted, so the unlit result
        // below comes from their colour, not from their number.
        pkt::InventoryPartner deified = hero("fs" + std::to_string(i), kOrange);
        deified.fslevel = 12;
        heroes.push_back(deified);
    }
    heroes.push_back(hero("red", kRed, 50));
    give(heroes);
    // All six share the red key. The plain red has level 50 against level 1, which puts it at the
    // front.
    EXPECT_EQ(RecycleData::getWJFJData().front()->data.uuid, "red") << "same colour key, higher level first";
    EXPECT_FALSE(RecycleData::checkWJFJIsMeetDemand());
}

TEST_F(CandidateListsTest, TheEnterMainStepShowsTheRedPoint) {
    give({hero("a", kGreen), hero("b", kGreen), hero("c", kGreen), hero("d", kGreen), hero("e", kGreen)});
    int opened = 0;
    EventManager::registEvent(EventHandler([&opened](const evt::UI_RED_POINT_OPEN& open) {
                                  opened += std::get<WindowId>(open.key) == eUI::UI_RecoverMain ? 1 : 0;
                              }),
                              &opened);
    // The step is looked up by name and run alone, so no other step of entering the scene can
    // raise the point.
    const auto& steps = EnterMainCall::steps();
    const auto step = std::find_if(steps.begin(), steps.end(), [](const EnterMainCall::Step& s) {
        return s.name == "RecycleData.showRedPoint";
    });
    // Stops the test if the step is not registered, because the iterator is dereferenced next.
    ASSERT_NE(step, steps.end());
    step->run();
    // The counter is a local variable, so its handler must not outlive the test.
    EventManager::removeObjectAllFunc(EVT::UI_RED_POINT_OPEN, &opened);
    EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace recycletest
