/*
 * Pushes lineup, outfit, blessing and battle-order packets and checks the stores they feed:
 * FormationTable holds the lineup, DressData the outfit levels and the watch on a timed outfit,
 * FormationRuntimeMgr the runtime copy. A full lineup normally comes first, and the smaller
 * replies then change parts of it. The outfit expiry cases use two separate times: the fixed clock
 * decides whether an outfit has run out, while runFor lets the timers fire that look at it.
 * Leaving the main scene clears the lineup store.
 */
#include "game/msgs/MsgsFixture.h"

#include <algorithm>

#include "app/global/EVT.h"
#include "app/global/TimerMgr.h"
#include "app/global/TopBarFields.h"
#include "app/public/FormationPacket.h"
#include "app/public/LineupPacket.h"
#include "app/public/OutfitPacket.h"
#include "app/ui/dress/DressEvents.h"
#include "app/ui/knight/Knight.h"
#include "app/ui/knight/KnightEvents.h"
#include "engine/base/Clock.h"

namespace {

// The place in the list decides the slot: the hero comes first, the weapon second, and atkfabao
// sixth. A shorter list leaves the remaining slots empty.
pkt::FormationOnePartner position(std::vector<std::string> uuids) {
    pkt::FormationOnePartner partner;
    partner.uuidlist = std::move(uuids);
    return partner;
}

// Permanent outfits in these cases use kind 1 with an endtime of 0, timed ones kind 2 with the
// second at which they end.
pkt::dressItem dress(std::uint16_t id, std::uint16_t kind, std::uint32_t endtime = 0) {
    pkt::dressItem item;
    item.defineid = id;
    item.mtype = kind;
    item.endtime = endtime;
    return item;
}

class KnightTest : public MsgsTest {
  protected:
    FormationTable& table() { return FormationTable::get(); }
    // Pushes the change of a single slot; an empty uuid means the slot was emptied.
    void pushOneChange(std::uint32_t pos, std::uint32_t slot, std::string uuid) {
        push(PktType::S2C_PlayerFormationOneChange,
             pkt::FormationOneUpdatePacket{pos, slot, std::move(uuid)});
    }
};

TEST_F(KnightTest, AFullLineupFillsThePositionsItCovers) {
    pkt::FormationPartnerPacket lineup;
    lineup.sgz = 7;
    // Three entries cover positions 1 to 3, and the empty strings in the first keep "atk1" in the
    // sixth place, where atkfabao is read.
    lineup.partners = {position({"hero1", "weapon1", "", "", "", "atk1"}), position({"hero2"}),
                       position({"hero3"})};
    // Reinforcements are numbered on from the six main positions: index 0 becomes position 7 and
    // index 2 position 9.
    lineup.backpartners = {"back7", "", "back9"};
    lineup.buzhen = {1, 2, 3, 4, 5, 6};
    lineup.soulskills = {pkt::FormationOneSoulSkill{11, 3}};
    lineup.godspeed = {pkt::GodOne{1, 2}};
    push(PktType::S2C_PlayerFormation, lineup);

    EXPECT_EQ(table().uuidAt(1, FormationPosType::partner), "hero1");
    EXPECT_EQ(table().uuidAt(1, FormationPosType::weapon), "weapon1");
    EXPECT_EQ(table().uuidAt(1, FormationPosType::atkfabao), "atk1");
    EXPECT_EQ(table().uuidAt(1, FormationPosType::wing), "") << "a kind past the list is empty";
    EXPECT_EQ(table().uuidAt(3, FormationPosType::partner), "hero3");
    for (int pos = 4; pos <= 6; ++pos) {
        EXPECT_EQ(table().uuidAt(pos, FormationPosType::partner), "")
            << "position " << pos << " is not covered";
    }
    EXPECT_EQ(table().uuidAt(7, FormationPosType::partner), "back7");
    EXPECT_EQ(table().uuidAt(9, FormationPosType::partner), "back9");
    EXPECT_EQ(table().sgz(), 7);
    EXPECT_EQ(table().buzhen(), (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6}));
    // Soul skills are looked up by their id, 11, and give the level, 3.
    EXPECT_EQ(table().store().soulskills->at(11), 3);
    EXPECT_TRUE(table().hasFullLineup());
    EXPECT_TRUE(FormationRuntimeMgr::get().isLoaded()) << "the runtime loaded the store";

    // A later full lineup overwrites only what it covers.
    pkt::FormationPartnerPacket second;
    // Covers position 1 only. That position loses its old weapon because the entry replaces it
    // entirely, while position 2 keeps its hero.
    second.partners = {position({"heroX"})};
    push(PktType::S2C_PlayerFormation, second);
    EXPECT_EQ(table().uuidAt(1, FormationPosType::partner), "heroX");
    EXPECT_EQ(table().uuidAt(1, FormationPosType::weapon), "") << "the covered position is replaced whole";
    EXPECT_EQ(table().uuidAt(2, FormationPosType::partner), "hero2");
}

// No full lineup is pushed first, so single changes must work on an empty table. Accepted changes
// raise one event with the operation, position and slot; refused ones raise none.
TEST_F(KnightTest, OneChangeSetsOneSlot) {
    events_.listen(EVT::EQUIP_OPERATOR_SUCCESS);
    struct Case {
        const char* name;
        std::uint32_t pos;
        std::uint32_t slot;
        std::string uuid;
        bool applied;
        // The first event argument: "up" when the slot receives something, "down" when the uuid is
        // empty.
        const char* operate;
    };
    // The order matters for the second case, which empties the weapon slot the first one filled.
    // Positions 7 and up accept a hero but no items.
    const Case cases[] = {
        {"an item put on", 2, FormationPosType::weapon, "sword", true, "up"},
        {"an emptied slot", 2, FormationPosType::weapon, "", true, "down"},
        {"a reinforcement's hero", 8, FormationPosType::partner, "reserve", true, "up"},
        {"a reinforcement has no item slots", 8, FormationPosType::weapon, "sword", false, ""},
        {"no position 13", 13, FormationPosType::partner, "x", false, ""},
        {"no slot kind 20", 1, 20, "x", false, ""},
    };
    for (const Case& c : cases) {
        events_.clear();
        pushOneChange(c.pos, c.slot, c.uuid);
        if (!c.applied) {
            EXPECT_EQ(events_.count(EVT::EQUIP_OPERATOR_SUCCESS), 0u) << c.name;
            // A refused target reads as empty in each of these cases: position 8 never got a
            // weapon, and uuidAt answers with an empty string for a position or kind that does not
            // exist.
            EXPECT_EQ(table().uuidAt(static_cast<int>(c.pos), static_cast<int>(c.slot)), "") << c.name;
            continue;
        }
        EXPECT_EQ(table().uuidAt(static_cast<int>(c.pos), static_cast<int>(c.slot)), c.uuid) << c.name;
        ASSERT_EQ(events_.count(EVT::EQUIP_OPERATOR_SUCCESS), 1u) << c.name;
        const EventArgs& args = events_.calls(EVT::EQUIP_OPERATOR_SUCCESS).front();
        EXPECT_EQ(args.get<std::string>(0), c.operate) << c.name;
        EXPECT_EQ(args.get<int>(1), static_cast<int>(c.pos)) << c.name;
        EXPECT_EQ(args.get<int>(2), static_cast<int>(c.slot)) << c.name;
    }
    EXPECT_EQ(table().uuidAt(8, FormationPosType::weapon), "");
    EXPECT_TRUE(client_.log().containsError("does not have"));
}

// Levels arrive without outfit ids and are matched by place in dresslist. The strengthen list and
// the tupo list are matched independently, so one being short does not affect the other.
TEST_F(KnightTest, OutfitLevelsPairWithTheOutfitListOneListAtATime) {
    pkt::FormationPartnerPacket lineup;
    lineup.dresslist = {dress(1, 1), dress(2, 1), dress(3, 2, 999)};
    lineup.usedress = 2;
    // Two levels for three outfits: outfit 1 gets 5, outfit 2 gets 6, and outfit 3 falls back to
    // 1. The other list has three entries, so outfit 3 still gets its 3 there.
    lineup.dresslevellist = {5, 6};
    lineup.dresstplevellist = {1, 2, 3};
    push(PktType::S2C_PlayerFormation, lineup);

    const DressState& state = table().dress();
    EXPECT_EQ(state.useone, 2);
    ASSERT_EQ(state.hadlist.size(), 3u);
    // Owned outfits are keyed by their id, not by their place in the packet.
    EXPECT_EQ(state.hadlist.at(3).mtype, 2);
    EXPECT_EQ(state.hadlist.at(3).endtime, 999);
    // The outfit feature keeps the levels; the runtime's outfit states are rebuilt from it afterwards.
    EXPECT_EQ(DressData::get().qhData(1), 5);
    EXPECT_EQ(DressData::get().qhData(2), 6);
    EXPECT_EQ(DressData::get().qhData(3), 1) << "the third outfit lies past the strengthen list: level 1";
    EXPECT_EQ(DressData::get().tupoData(1), 1);
    EXPECT_EQ(DressData::get().tupoData(3), 3);
}

TEST_F(KnightTest, GodBlessingAndBattleOrderReplies) {
    pkt::FormationPartnerPacket lineup;
    lineup.buzhen = {1, 2, 3, 4, 5, 6};
    lineup.godspeed = {pkt::GodOne{1, 1}};
    push(PktType::S2C_PlayerFormation, lineup);
    events_.listen(EVT::GOD_SPEED_ACK);

    // The first reply raises blessing 1, already in the lineup, from level 1 to 2. The second
    // names blessing 2, which is not there yet, and adds it at the end.
    push(PktType::SC_GodlevelUp, pkt::SC_GodlevelUp{1, 2});
    push(PktType::SC_GodlevelUp, pkt::SC_GodlevelUp{2, 1});
    ASSERT_EQ(table().godspeed().size(), 2u);
    EXPECT_EQ(table().godspeed()[0].level, 2) << "a repeated blessing is updated in place";
    EXPECT_EQ(table().godspeed()[1].defineid, 2) << "a new blessing is appended";
    EXPECT_EQ(events_.count(EVT::GOD_SPEED_ACK), 2u);

    events_.listen(EVT::BUZHEN_SWAP_ANSWERED);
    // The last field says whether the server accepted the swap; with 0 the order must stay as it
    // was.
    push(PktType::SC_FormationAskBuzhenRet, pkt::SC_FormationAskBuzhenRet{2, 5, 0});
    EXPECT_EQ(table().buzhen(), (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6}))
        << "a refused swap changes nothing";
    // The entries at places 2 and 5 change over, turning 1, 2, 3, 4, 5, 6 into 1, 5, 3, 4, 2, 6.
    push(PktType::SC_FormationAskBuzhenRet, pkt::SC_FormationAskBuzhenRet{2, 5, 1});
    EXPECT_EQ(table().buzhen(), (std::vector<std::uint32_t>{1, 5, 3, 4, 2, 6}));
    // Swapping a place with itself is accepted and answered, but leaves the order alone.
    push(PktType::SC_FormationAskBuzhenRet, pkt::SC_FormationAskBuzhenRet{3, 3, 1});
    EXPECT_EQ(table().buzhen(), (std::vector<std::uint32_t>{1, 5, 3, 4, 2, 6}));
    const auto answers = events_.payloads<evt::BUZHEN_SWAP_ANSWERED>();
    ASSERT_EQ(answers.size(), 3u) << "every answer releases the window, refused or not";
    EXPECT_FALSE(answers[0].isok);
    EXPECT_TRUE(answers[1].isok);
    EXPECT_EQ(answers[2].curpos, 3);

    // The level reply is the constellation module's, not the lineup's: the runtime always follows it, the
    // lineup store only while the constellation window is open.
    const std::int64_t stored = table().sgz();
    push(PktType::S2C_PlayerFormationSgzLevel, pkt::FormationSGZUpdatePacket{12});
    EXPECT_EQ(FormationRuntimeMgr::get().constellationLevel(), 12);
    EXPECT_EQ(table().sgz(), stored);
}

TEST_F(KnightTest, AnExpiredTimedOutfitAsksForTheOutfitNowWorn) {
    const std::int64_t now = 1'700'000'000;
    // Fixes the time before the lineup arrives, so the outfit has exactly two seconds left when
    // the watch starts.
    engine::Clock::setFixed(now);
    pkt::FormationPartnerPacket lineup;
    lineup.dresslist = {dress(1, 2, static_cast<std::uint32_t>(now + 2)), dress(2, 1)};
    lineup.usedress = 1;
    push(PktType::S2C_PlayerFormation, lineup);
    ASSERT_TRUE(DressData::get().isWatching());

    // The timers run for 1.5 seconds while the fixed clock still shows the starting time, so the
    // watch may look but must not ask yet.
    client_.runFor(1.5);
    EXPECT_EQ(client_.sentCount(PktType::CS_FormationDressFailure), 0u) << "still within its time";
    // One second past the end of the outfit. The next timer run notices this, sends the request
    // and registers the reply as awaited.
    engine::Clock::setFixed(now + 3);
    client_.runFor(1.5);
    EXPECT_EQ(client_.sentCount(PktType::CS_FormationDressFailure), 1u);
    EXPECT_EQ(getTargetRetCmd(), packetId(PktType::SC_FormationDressFailure));
    EXPECT_FALSE(DressData::get().isWatching()) << "the watch stops once it has asked";
    // A watch that kept running would find the outfit expired again and send the request
    // repeatedly; the count must stay at 1.
    client_.runFor(3);
    EXPECT_EQ(client_.sentCount(PktType::CS_FormationDressFailure), 1u);

    events_.listen(
        {EVT::UPDATE_PRO, EVT::UPDATE_MAIN_HERO_MODEL, EVT::DRESS_UPDATE_CHANGE, EVT::OPEN_ROLEINFO});
    pkt::SC_FormationDressFailure reply;
    // Zero means that no outfit is worn. The reply lists only outfit 1, and outfit 2 must survive
    // because the list is merged into the owned outfits rather than replacing them.
    reply.usedress = 0;
    reply.dresslist = {dress(1, 2, static_cast<std::uint32_t>(now + 2))};
    push(PktType::SC_FormationDressFailure, reply);
    EXPECT_EQ(table().dress().useone, 0);
    EXPECT_EQ(table().dress().hadlist.size(), 2u) << "entries not named stay";
    EXPECT_EQ(events_.count(EVT::UPDATE_MAIN_HERO_MODEL), 1u);
    EXPECT_EQ(events_.count(EVT::DRESS_UPDATE_CHANGE), 1u);
    EXPECT_EQ(events_.count(EVT::OPEN_ROLEINFO), 1u);
    // The outfit model's icon refresh sends its own top-bar update first.
    const auto& updates = events_.calls(EVT::UPDATE_PRO);
    // Other top-bar updates may arrive too, so it is enough that one of them names the icon alone.
    // The check for an argument comes first because an update may carry none.
    EXPECT_TRUE(std::any_of(updates.begin(), updates.end(), [](const EventArgs& args) {
        return args.has(0) && args.get<std::vector<int>>(0) == std::vector<int>{TopBarField::ICON};
    }));
    client_.runFor(2);
    EXPECT_FALSE(DressData::get().isWatching()) << "the own look is not timed";
}

// A worn outfit that cannot run out needs no watch. One case wears an outfit with no end, the
// other an id that is not among the owned ones, for which no end time can be found.
TEST_F(KnightTest, APermanentOrMissingOutfitStopsTheWatch) {
    struct Case {
        const char* name;
        std::uint32_t worn;
    };
    for (const Case& c : {Case{"permanent", 2}, Case{"not owned", 999}}) {
        pkt::FormationPartnerPacket lineup;
        lineup.dresslist = {dress(2, 1)};
        lineup.usedress = c.worn;
        push(PktType::S2C_PlayerFormation, lineup);
        // Gives the watch time to look at the outfit and stop by itself before the checks.
        client_.runFor(1.5);
        EXPECT_FALSE(DressData::get().isWatching()) << c.name;
        EXPECT_EQ(client_.sentCount(PktType::CS_FormationDressFailure), 0u) << c.name;
    }
}

TEST_F(KnightTest, OutfitPushesAndDressReplies) {
    // The fields are id, kind and end time. The second push turns the timed outfit 3 into a
    // permanent one under the same id.
    push(PktType::S2C_FormationAddDressPacket, pkt::S2C_FormationAddDressPacket{3, 2, 5000});
    push(PktType::S2C_FormationAddDressPacket, pkt::S2C_FormationAddDressPacket{3, 1, 0});
    ASSERT_NE(table().getDressHave(3), nullptr);
    EXPECT_EQ(table().getDressHave(3)->mtype, 1) << "a second push replaces the entry";

    events_.listen({EVT::DRESS_UPDATE_STATUS, EVT::DRESS_STRENG_SUCCESS});
    // Putting an outfit on has to reach both FormationTable and DressData, as each keeps its own
    // record of what is worn.
    push(PktType::S2C_FormationUpDressPacket, pkt::S2C_FormationUpDressPacket{3});
    EXPECT_EQ(table().dress().useone, 3);
    EXPECT_EQ(DressData::get().getCurDressID(), 3);
    EXPECT_EQ(events_.count(EVT::DRESS_UPDATE_STATUS), 1u);

    // The first field is a result code where 0 means success, the opposite of the swap reply,
    // where 1 means accepted. The refused reply carries level 9 too, and it must not be taken
    // over: the level stays at 1, the value without any strengthening.
    push(PktType::SC_FormationQhDressRet, pkt::SC_FormationQhDressRet{1, 3, 9});
    EXPECT_EQ(DressData::get().qhData(3), 1) << "a refused strengthen changes nothing";
    push(PktType::SC_FormationQhDressRet, pkt::SC_FormationQhDressRet{0, 3, 9});
    EXPECT_EQ(DressData::get().qhData(3), 9);
    EXPECT_EQ(events_.count(EVT::DRESS_STRENG_SUCCESS), 1u);
}

TEST_F(KnightTest, LeavingTheMainSceneClearsTheStore) {
    pkt::FormationPartnerPacket lineup;
    lineup.sgz = 3;
    lineup.partners = {position({"hero1"})};
    lineup.buzhen = {1};
    push(PktType::S2C_PlayerFormation, lineup);
    // Stands for a request still waiting for its answer. That answer will not come for the next
    // account, so a flag left set would keep it waiting.
    table().setIsUpdating(true);
    client_.enterLoginScene();
    EXPECT_EQ(table().uuidAt(1, FormationPosType::partner), "");
    EXPECT_EQ(table().sgz(), 0);
    EXPECT_TRUE(table().buzhen().empty());
    EXPECT_FALSE(table().hasFullLineup());
    EXPECT_FALSE(table().getIsUpdating()) << "no request of the account that left is waited for";
}

}  // namespace
