/*
 * The cases put heroes, a lineup and a bag into the game's shared stores, run the red-point check,
 * and read the mark kept for the lineup window. The first test walks a table of situations through
 * one loop that resets the stores before each row. The others question the awakening checks
 * directly and show that incoming packets run the check again. Since the stores outlive a single
 * case, the order of clearing, filling, setting the level, forgetting old marks and recomputing
 * decides what a result means.
 */
#include "game/lineup/LineupFixture.h"

#include "app/public/HiddenWeaponPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/knight/LineupRedPoint.h"

#include <functional>

namespace lineuptest {
namespace {

// A soul weapon at an advance level: six levels make a shown stage, stage + 2 its shown colour.
pkt::InventorySoulWp soulWeapon(std::string uuid, std::uint16_t advance) {
    pkt::InventorySoulWp weapon;
    // Both weapons of a comparison share this kind, so only the advance level can make one better
    // than the other.
    weapon.defineid = 16001;
    weapon.uuid = std::move(uuid);
    weapon.jjlevel = advance;
    return weapon;
}

class LineupRedPointTest : public LineupTest {
  public:
    // The list arrives as a server packet, so the client's own handler fills the bag.
    void soulWeapons(std::vector<pkt::InventorySoulWp> list) {
        client().push(PktType::SC_InventorySoulWpList,
                      pkt::SC_InventorySoulWpList{"updateall", std::move(list)});
    }
    // The first awakening slot's item (41001) composed for 2000 coins from awakening items alone, which the
    // compose view counts.
    void composableSword() {
        // The first makeID pair carries the cost, 2000 coins; the later pairs are item and count,
        // so one 41001 takes two 41002, one 41003 and one 41004. The two added items have a makeID
        // of [0, 0] and no ingredients.
        merge("commoditys", R"({
            "41001": {"makeID": [[0, 2000], ["41002", 2], ["41003", 1], ["41004", 1]]},
            "41003": {"defineid": 41003, "name": "觉醒·盔", "color": 4, "icon": 41003, "pos": "jxcom",
                      "typeid": "commoditys", "makeID": [[0, 0]]},
            "41004": {"defineid": 41004, "name": "觉醒·带", "color": 4, "icon": 41004, "pos": "jxcom",
                      "typeid": "commoditys", "makeID": [[0, 0]]}})");
    }
    // The main hero ready for its first awakening step but for the slots: level 60, every slot empty.
    static pkt::InventoryPartner awakening(std::string uuid, std::uint32_t kind, std::uint8_t jxlevel,
                                           std::vector<std::uint32_t> filled) {
        pkt::InventoryPartner h = hero(std::move(uuid), kind, 60);
        h.jxlevel = jxlevel;
        // One entry per awakening slot, in slot order: 0 is an empty slot, otherwise the id of the
        // item put in.
        h.jxitems = std::move(filled);
        h.tplevel = 1;
        return h;
    }
};

// Each case starts with the main hero alone in position 1 and an empty bag, and is judged at its player level
// (1 unless it says otherwise: only position 1 open). The lineup and hero lists set the player's level from
// the main hero, so the case's level is set after them.
TEST_F(LineupRedPointTest, RedPointCases) {
    struct Case {
        const char* name;
        std::function<void(LineupRedPointTest&)> setUp;
        bool lit;
        // It stands last with a default, so a row names a level only when it needs more than
        // position 1 open.
        std::int64_t playerLevel = 1;
    };
    const std::vector<pkt::FormationOnePartner> mainOnly{slots({"main"})};
    const Case cases[] = {
        {"every open position filled, nothing free, no awakening", [](LineupRedPointTest&) {}, false},
        {"the second position opens at level 2", [](LineupRedPointTest&) {}, true, 2},
        {"an open reinforcement position alone",
         [](LineupRedPointTest& t) {
             // Six heroes fill all six battle positions, so at level 30 only an empty
             // reinforcement position is left to light the mark. The five added heroes share a
             // kind and differ by uuid.
             std::vector<pkt::InventoryPartner> list{hero("main", 20001, 30)};
             std::vector<pkt::FormationOnePartner> battle{slots({"main"})};
             for (int i = 2; i <= 6; ++i) {
                 list.push_back(hero("h" + std::to_string(i), 21003));
                 battle.push_back(slots({"h" + std::to_string(i)}));
             }
             t.heroes(list);
             t.lineup(battle);
         },
         true, 30},
        {"a free weapon for the empty weapon slot",
         [](LineupRedPointTest& t) { t.equipmentList({equipment("sword", 10001)}); }, true},
        {"the only weapon is worn by another position",
         [](LineupRedPointTest& t) {
             // The main hero's weapon slot is empty here as well, yet the one sword already
             // belongs to position 2, so nothing is free to offer.
             t.heroes({hero("main", 20001, 30), hero("other", 21003)});
             t.equipmentList({equipment("sword", 10001)});
             t.lineup({slots({"main"}), slots({"other", "sword"})});
         },
         false},
        {"a free weapon of the worn one's colour",
         [](LineupRedPointTest& t) {
             t.equipmentList({equipment("worn", 10001), equipment("spare", 10001)});
             t.lineup({slots({"main", "worn"})});
         },
         false},
        {"a free weapon one colour higher",
         [](LineupRedPointTest& t) {
             t.equipmentList({equipment("worn", 10001), equipment("gold", 10101)});
             t.lineup({slots({"main", "worn"})});
         },
         true},
        {"a free soul weapon of a higher shown stage",
         [](LineupRedPointTest& t) {
             // Advance 0 shows stage 0 and advance 12 shows stage 2 (12 / 6), so the spare is
             // better.
             t.soulWeapons({soulWeapon("worn", 0), soulWeapon("spare", 12)});
             auto position = slots({"main"});
             // Slot types count from 1 while the uuid list counts from 0, hence the minus one.
             position.uuidlist[FormationPosType::soulwp - 1] = "worn";
             t.lineup({position});
         },
         true},
        {"a free soul weapon of the same shown stage",
         [](LineupRedPointTest& t) {
             // Advance 6 and 11 both show stage 1 (6 / 6 and 11 / 6 rounded down), so the higher
             // raw level alone does not count.
             t.soulWeapons({soulWeapon("worn", 6), soulWeapon("spare", 11)});
             auto position = slots({"main"});
             position.uuidlist[FormationPosType::soulwp - 1] = "worn";
             t.lineup({position});
         },
         false},
        {"an empty awakening slot whose item is held",
         [](LineupRedPointTest& t) {
             t.heroes({awakening("main", 20001, 0, {0, 0, 0, 0})});
             t.stacks({{41002, 1}});
         },
         true},
        {"awakening level 50 never marks, whatever the bag holds",
         [](LineupRedPointTest& t) {
             t.heroes({awakening("main", 20001, 50, {0, 0, 0, 0})});
             t.stacks({{41002, 5}, {41001, 5}, {40043, 99}});
         },
         false},
        {"an empty slot whose item can be composed from what is held",
         [](LineupRedPointTest& t) {
             t.composableSword();
             // Slots 2 and 4 already hold 41002, so the 41002 in the bag can light the mark only
             // as an ingredient for 41001 in slot 1 or 3.
             t.heroes({awakening("main", 20001, 0, {0, 41002, 0, 41002})});
             t.stacks({{41002, 2}, {41003, 1}, {41004, 1}});
             PlayerData::get().MoneyBag[MoneyType::bind] = 2000;
         },
         true},
        {"the same without the coins the composition costs",
         [](LineupRedPointTest& t) {
             t.composableSword();
             t.heroes({awakening("main", 20001, 0, {0, 41002, 0, 41002})});
             // The same bag as the row before, but the loop has emptied the money bag and nothing
             // refills it.
             t.stacks({{41002, 2}, {41003, 1}, {41004, 1}});
         },
         false},
        {"every slot filled and the pill held",
         [](LineupRedPointTest& t) {
             t.heroes({awakening("main", 20001, 0, {41001, 41002, 41001, 41002})});
             t.stacks({{40043, 60}});
         },
         true},
        {"every slot filled but no pill",
         [](LineupRedPointTest& t) {
             t.heroes({awakening("main", 20001, 0, {41001, 41002, 41001, 41002})});
         },
         false},
        {"every slot filled but the hero below the level gate",
         [](LineupRedPointTest& t) {
             auto low = awakening("main", 20001, 0, {41001, 41002, 41001, 41002});
             // The helper gives level 60; only the hero's level changes, so the pills and the
             // filled slots cannot be the reason for the dark mark.
             low.level = 45;
             t.heroes({low});
             t.stacks({{40043, 60}});
         },
         false},
        {"a main-hero kind needs no copy of itself",
         [](LineupRedPointTest& t) {
             t.heroes({awakening("main", 20001, 9, {41001, 41002, 41001, 41002})});
             t.stacks({{40043, 730}});
         },
         true},
        {"another hero needs its copy",
         [](LineupRedPointTest& t) {
             // The hero under test stands in position 2, so the row runs at player level 2 to have
             // that position open. Both open positions are filled, which leaves awakening as the
             // only possible reason for a mark.
             t.heroes({hero("main", 20001, 30), awakening("sword", 21001, 9, {41001, 41002, 41001, 41002})});
             t.stacks({{40043, 730}});
             t.lineup({slots({"main"}), slots({"sword"})});
         },
         false, 2},
        {"and takes a step with an untouched copy",
         [](LineupRedPointTest& t) {
             // The added hero has the same kind, 21001, and stands in no position, so it can serve
             // as the copy that the row before lacked.
             t.heroes({hero("main", 20001, 30), awakening("sword", 21001, 9, {41001, 41002, 41001, 41002}),
                       hero("copy", 21001)});
             t.stacks({{40043, 730}});
             t.lineup({slots({"main"}), slots({"sword"})});
         },
         true, 2},
    };
    for (const Case& c : cases) {
        // Money and bag live in singletons, so without this reset the coins and items of one row
        // would decide the next.
        PlayerData::get().MoneyBag.clear();
        InventoryData::get().initData();
        // A full lineup keeps the positions it does not list: the store starts clean instead.
        clearFormationTable();
        heroes({hero("main", 20001, 30)});
        lineup(mainOnly);
        c.setUp(*this);
        PlayerData::get().level = c.playerLevel;
        // The packets sent during the set-up may have left a mark of their own; dropping it makes
        // the next call the only source of the answer.
        forgetRedPoints();
        isFormationShowRedPoint();
        // On a failure the message runs the three partial checks again, which tells whether
        // position, item or awakening gave the wrong answer.
        EXPECT_EQ(redPoint(eUI::UI_Knight), c.lit)
            << c.name << " (position " << isHaveNewPosOpen() << ", item " << isHaveNewEquipment()
            << ", awakening " << checkJueXing() << ")";
    }
}

TEST_F(LineupRedPointTest, AwakeningItemsStillLacking) {
    heroes({awakening("main", 20001, 0, {0, 41002, 0, 41002})});
    lineup({slots({"main"})});
    // Slots 1 and 3 are empty and take 41001, so this item is still wanted.
    EXPECT_TRUE(isFormationJxEquip(41001));
    EXPECT_FALSE(isFormationJxEquip(41002)) << "its slots are filled";
    heroes({awakening("main", 20001, 50, {0, 0, 0, 0})});
    EXPECT_FALSE(isFormationJxEquip(41001)) << "beyond the lineup's awakening limit";
    heroes({awakening("main", 20001, 0, {0, 0, 0, 0})});
    EXPECT_TRUE(checkOnePartnerJueXing(InventoryData::get().GetHeroDataWithUUID("main").get()) == false)
        << "nothing held, nothing composable";
    // A missing hero counts as nothing to do.
    EXPECT_FALSE(checkOnePartnerJueXing(nullptr));
}

TEST_F(LineupRedPointTest, TheInventoryAndTheLineupRecomputeIt) {
    // A main hero at level 1 makes a player at level 1, with only position 1 open.
    heroes({hero("main", 20001, 1)});
    lineup({slots({"main"})});
    // With the mark forgotten, the value read below can only come from the equipment packet.
    forgetRedPoints();
    equipmentList({equipment("sword", 10001)});
    EXPECT_EQ(redPoint(eUI::UI_Knight), true) << "the equipment list's window side asks for it";
    // Wearing the only sword leaves no free weapon, so the mark must go out without a direct call
    // to the check.
    oneChange(1, FormationPosType::weapon, "sword");
    EXPECT_EQ(redPoint(eUI::UI_Knight), false) << "the slot change answers it again";

    // The hidden-weapon slot reply asks again: the weapon came off meanwhile.
    store().applyOneChange(1, FormationPosType::weapon, "");
    // The store was changed directly, which leaves the slot empty and the sword free. Clearing the
    // mark here proves that the hidden-weapon reply lights it.
    forgetRedPoints();
    client().push(PktType::SC_AQSetPosRet, pkt::SC_AQSetPosRet{0, "box-1", 7});
    EXPECT_EQ(redPoint(eUI::UI_Knight), true);
}

}  // namespace
}  // namespace lineuptest
