// The shared formation's rules as tables: what a slot code names, the formation choice's ticks and limits
// and the order the choice is sent in, and the main window's open difficulties and pages.

#include "app/public/TeamDupPacket.h"
#include "app/ui/GroupDup/GroupDupFormation.h"
#include "app/ui/GroupDup/GroupDupMainUI.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using groupdup::FormationChoice;
using Tap = FormationChoice::Tap;

// Checks the rules of the shared formation without windows or a server. `member` and `room` build
// base info with known ids, `list` writes the expected order, and the tests read it back through
// `decodeSlotCode`, `FormationChoice` and `dayPages`. Codes 1 to 7 are the captain's six heroes
// and hidden weapon, 8 to 14 the second member's in the same order. A choice is a list of seven
// codes, heroes in the first six places and the weapon in the last, with 0 for an empty place.
constexpr std::uint32_t kCaptainMain = 20001;
constexpr std::uint32_t kMemberMain = 20002;
// A base, not an id in use: the hero in position p gets `kHero + p`, so position 4 holds 21005.
constexpr std::uint32_t kHero = 21001;
constexpr std::uint32_t kWeapon = 70001;

// A member with a main hero in position 1, heroes in 2-6 and a hidden weapon, unless told otherwise.
pkt::TeamDupMemberInfo member(const std::string& id, std::uint32_t mainHero, int heroes = 6,
                              bool weapon = true) {
    pkt::TeamDupMemberInfo info;
    info.playerId = id;
    info.name = id + "-name";
    info.icon = mainHero;
    // All six positions are pushed even when `heroes` is less. The empty ones keep `defineid` 0,
    // so a list index still equals position - 1 and the weapon stays the seventh entry.
    for (int position = 1; position <= 6; ++position) {
        pkt::OneSoul soul{};
        if (position <= heroes) {
            // Both members get the same ids in positions 2 to 6, so an id alone does not tell the
            // owner. Only the main heroes differ.
            soul.defineid = position == 1 ? mainHero : kHero + static_cast<std::uint32_t>(position);
            soul.inmain = position == 1 ? 1 : 0;
        }
        info.fighterlist.push_back(soul);
    }
    // Without a weapon the entry is still there with id 0: an empty cell, not a shorter list.
    info.fighterlist.push_back(pkt::OneSoul{0, weapon ? kWeapon : 0, 0, 0, 0});
    return info;
}

// The captain must be the first of the team, as the first seven codes belong to the first member.
pkt::SC_TeamDupMain room(std::vector<std::uint32_t> choose, bool withMember = true) {
    pkt::SC_TeamDupMain info;
    info.team.push_back(member("captain", kCaptainMain));
    if (withMember) {
        info.team.push_back(member("second", kMemberMain));
    }
    info.choose = std::move(choose);
    return info;
}

std::vector<std::uint8_t> list(std::initializer_list<int> codes) {
    std::vector<std::uint8_t> out;
    for (const int code : codes) {
        out.push_back(static_cast<std::uint8_t>(code));
    }
    return out;
}

TEST(TeamDupSlotCodes, EachCodeNamesItsOwnersCell) {
    const pkt::SC_TeamDupMain info = room({});
    struct Case {
        std::uint32_t code;
        std::uint32_t defineid;
        bool captain;
    };
    // A member's code is 7 more than the captain's for the same cell: 13 - 7 = 6 is position 6, so
    // `kHero + 6`, and 14 - 7 = 7 is the weapon.
    for (const Case& c : std::vector<Case>{{1, kCaptainMain, true},
                                           {4, kHero + 4, true},
                                           {7, kWeapon, true},
                                           {8, kMemberMain, false},
                                           {13, kHero + 6, false},
                                           {14, kWeapon, false}}) {
        const auto fighter = groupdup::decodeSlotCode(info, c.code);
        ASSERT_TRUE(fighter) << c.code;
        EXPECT_EQ(fighter->soul.defineid, c.defineid) << c.code;
        EXPECT_EQ(fighter->captain, c.captain) << c.code;
        EXPECT_EQ(fighter->mainName, c.captain ? "captain-name" : "second-name") << c.code;
    }
    EXPECT_FALSE(groupdup::decodeSlotCode(info, 0));
    EXPECT_FALSE(groupdup::decodeSlotCode(info, 15)) << "above 14 names nobody";
    EXPECT_FALSE(groupdup::decodeSlotCode(room({}, false), 9)) << "a member's code without a member";
}

TEST(TeamDupFormationChoice, TheRoomsChoiceOpensTickedAndCounted) {
    // Three heroes from each player and the captain's weapon: the six hero places are full, so
    // counts, ticks and list can all be compared with the input.
    FormationChoice choice(room({1, 2, 3, 8, 9, 10, 7}));
    EXPECT_EQ(choice.heroCount(), 6);
    EXPECT_EQ(choice.weaponCount(), 1);
    for (const std::uint32_t code : {1u, 2u, 3u, 8u, 9u, 10u, 7u}) {
        EXPECT_TRUE(choice.cell(code).ticked) << code;
    }
    for (const std::uint32_t code : {4u, 5u, 6u, 11u, 12u, 13u, 14u}) {
        EXPECT_FALSE(choice.cell(code).ticked) << code;
    }
    EXPECT_EQ(choice.herolist(), list({1, 2, 3, 8, 9, 10, 7}));
}

TEST(TeamDupFormationChoice, TheListGoesInSlotOrderWhateverTheTapOrder) {
    // Captain's cells 4 and 1 (the main character, always in) and the member's cell 2.
    const std::vector<std::vector<std::uint32_t>> orders{{4, 9}, {9, 4}};
    for (const auto& order : orders) {
        FormationChoice choice(room({1, 0, 0, 0, 0, 0, 0}));
        // Both cells are free at the start and there is room for them, so each tap must tick, in
        // either order.
        for (const std::uint32_t code : order) {
            EXPECT_EQ(choice.tap(code), Tap::Ticked) << code;
        }
        // Heroes stand by rising code from the front, zeros fill up to the sixth place, and the
        // seventh is kept for the weapon. So ticking 14 next changes the last entry alone.
        EXPECT_EQ(choice.herolist(), list({1, 4, 9, 0, 0, 0, 0}));
        EXPECT_EQ(choice.tap(14), Tap::Ticked);
        EXPECT_EQ(choice.herolist(), list({1, 4, 9, 0, 0, 0, 14}));
    }
    // A drag in the room may have put the member first; confirming puts the captain's heroes back first.
    FormationChoice reordered(room({9, 4, 1, 0, 0, 0, 7}));
    EXPECT_EQ(reordered.herolist(), list({1, 4, 9, 0, 0, 0, 7}));
}

TEST(TeamDupFormationChoice, LimitsAreSixHeroesAndOneHiddenWeapon) {
    FormationChoice choice(room({1, 2, 3, 4, 5, 6, 7}));
    // The six hero places are taken, so the tap changes neither tick nor count. The limit is
    // shared by both players: code 8 is the member's first hero.
    EXPECT_EQ(choice.tap(8), Tap::Ignored) << "a seventh hero";
    EXPECT_FALSE(choice.cell(8).ticked);
    EXPECT_EQ(choice.tap(14), Tap::Ignored) << "a second hidden weapon";
    EXPECT_EQ(choice.weaponCount(), 1);
    // Clearing 3 brings the heroes to five, which lets 8 in. The weapon needs the same two steps,
    // 7 out and then 14 in, as a tap does not swap.
    EXPECT_EQ(choice.tap(3), Tap::Cleared);
    EXPECT_EQ(choice.tap(8), Tap::Ticked) << "room again after clearing one";
    EXPECT_EQ(choice.heroCount(), 6);
    EXPECT_EQ(choice.tap(7), Tap::Cleared);
    EXPECT_EQ(choice.tap(14), Tap::Ticked);
    EXPECT_EQ(choice.herolist(), list({1, 2, 4, 5, 6, 8, 14}));
}

TEST(TeamDupFormationChoice, OnlyTheCaptainsMainCharacterIsFixed) {
    // The lock works both ways: a tap neither clears a ticked cell 1 nor ticks an empty one. The
    // count is 2 or 1 because code 2 is chosen in both rounds.
    for (const bool ticked : {true, false}) {
        FormationChoice choice(room({ticked ? 1u : 0u, 2, 0, 0, 0, 0, 0}));
        EXPECT_EQ(choice.tap(1), Tap::MainLocked);
        EXPECT_EQ(choice.cell(1).ticked, ticked);
        EXPECT_EQ(choice.heroCount(), ticked ? 2 : 1);
    }
    FormationChoice choice(room({1, 8, 0, 0, 0, 0, 0}));
    EXPECT_EQ(choice.tap(8), Tap::Cleared) << "the member's main character";
    EXPECT_EQ(choice.tap(8), Tap::Ticked);
}

TEST(TeamDupFormationChoice, EmptyCellsTakeNoTick) {
    // Alone in the room: the lower panel is empty, whatever `choose` lists.
    FormationChoice alone(room({1, 2, 8, 0, 0, 0, 14}, false));
    EXPECT_FALSE(alone.hasMember());
    EXPECT_FALSE(alone.cell(8).filled);
    EXPECT_FALSE(alone.cell(8).ticked);
    EXPECT_EQ(alone.tap(9), Tap::Ignored);
    // Of the listed codes 1, 2, 8 and 14 the last two name the missing member. They are dropped,
    // leaving two heroes and no weapon, and they do not return in `herolist`.
    EXPECT_EQ(alone.heroCount(), 2);
    EXPECT_EQ(alone.weaponCount(), 0);
    EXPECT_EQ(alone.tap(3), Tap::Ticked);
    EXPECT_EQ(alone.herolist(), list({1, 2, 3, 0, 0, 0, 0}));

    // A cell with defineid 0 listed in `choose` is not ticked nor counted.
    pkt::SC_TeamDupMain info = room({1, 6, 0, 0, 0, 0, 7});
    // A captain with five heroes and no weapon, so the listed codes 6 and 7 point at cells with id
    // 0. The main hero alone is left of the choice.
    info.team[0] = member("captain", kCaptainMain, 5, false);
    FormationChoice sparse(info);
    EXPECT_FALSE(sparse.cell(6).ticked);
    EXPECT_FALSE(sparse.cell(7).ticked);
    EXPECT_EQ(sparse.heroCount(), 1);
    EXPECT_EQ(sparse.tap(6), Tap::Ignored);
    EXPECT_EQ(sparse.tap(7), Tap::Ignored);
    EXPECT_EQ(sparse.herolist(), list({1, 0, 0, 0, 0, 0, 0}));
}

TEST(TeamDupDayPages, OpenDifficultiesAndPagesFollowTheProgress) {
    // Sized once and not grown afterwards, since `day` keeps pointers into it.
    std::vector<gamedata::GongzhanshenjieRow> rows(5);
    for (int i = 0; i < 5; ++i) {
        // Ids start at 11 so that they differ from the difficulties, which shows that the progress
        // is looked up by row id and not read as a difficulty.
        rows[i].defineid = 11 + i;
        rows[i].week = 1;
        rows[i].difficult = i + 1;
    }
    std::vector<const gamedata::GongzhanshenjieRow*> day;
    for (const auto& row : rows) {
        day.push_back(&row);
    }
    struct Case {
        std::uint32_t dupid;
        int highestOpen;
        int totalPage;
    };
    // `dupid` is the row last passed, and the next one is open. After 12, difficulty 2, the
    // highest open is 3 and a locked preview makes 4 pages. After 14 the fifth is open and nothing
    // is left to preview, and 15 cannot go beyond it.
    for (const Case& c : std::vector<Case>{{0, 1, 2},
                                           {11, 2, 3},
                                           {12, 3, 4},
                                           {14, 5, 5},
                                           {15, 5, 5},
                                           // Not one of today's rows: as with none.
                                           {99, 1, 2}}) {
        const groupdup::DayPages pages = groupdup::dayPages(day, c.dupid);
        EXPECT_EQ(pages.highestOpen, c.highestOpen) << c.dupid;
        EXPECT_EQ(pages.totalPage, c.totalPage) << c.dupid;
        // Pages count from 0 and difficulties from 1, so the window opens on the highest open
        // difficulty.
        EXPECT_EQ(pages.pageIndex, c.highestOpen - 1) << c.dupid;
    }
    // A day of one row gets one page, not a preview of a row it lacks.
    const groupdup::DayPages single = groupdup::dayPages({day.front()}, 0);
    EXPECT_EQ(single.totalPage, 1);
    EXPECT_EQ(single.highestOpen, 1);
}

}  // namespace
