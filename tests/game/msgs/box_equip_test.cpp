/*
 * Plays the server's weapon messages to the client and checks that the weapon store, its seven
 * slots and the events stay in step. A full list replaces weapons and slots; single messages then
 * insert, alter, delete, develop or place one weapon. Refused replies and unknown uuids must leave
 * the store unchanged and show up in the log or in an event. SetUp starts the event log, and cases
 * clear it where only later messages should count.
 */
#include "game/msgs/MsgsFixture.h"

#include "app/global/EVT.h"
#include "app/public/AQPacket.h"
#include "app/public/HiddenWeaponPacket.h"
#include "app/ui/boxEquipment/BoxEquipEvents.h"
#include "app/ui/boxEquipment/BoxEquipment.h"

#include <optional>

namespace {

// The defaults describe an undeveloped weapon, so a case spells out only the field it compares
// later.
pkt::AQItem weapon(const std::string& uuid, std::uint32_t defineid = 70001, std::uint32_t level = 0,
                   std::uint8_t stage = 0) {
    pkt::AQItem item;
    item.uuid = uuid;
    item.defineid = defineid;
    item.level = level;
    item.stage = stage;
    return item;
}

// The use list is read by position: it counts from 0 while slots count from 1, so its third entry
// belongs to slot 3.
pkt::SC_AQList aqList(std::string operate, std::vector<pkt::AQItem> items,
                      std::vector<std::string> uselist = {}) {
    pkt::SC_AQList list;
    list.operate = std::move(operate);
    list.items = std::move(items);
    list.uselist = std::move(uselist);
    return list;
}

class BoxEquipTest : public MsgsTest {
  protected:
    void SetUp() override {
        // The base set-up runs first, so events sent while connecting and entering the scene stay
        // out of the log.
        MsgsTest::SetUp();
        events_.listen({EVT::on_reflesh_box_equip_list, EVT::on_new_box_equip, EVT::on_delete_box_equip,
                        EVT::on_update_box_equip, EVT::on_box_piece_compose_ret, EVT::on_box_levelup_ret,
                        EVT::on_box_stageup_ret, EVT::on_box_equip_or_battle_error, EVT::on_box_battle_on,
                        EVT::UPDATE_BUZHEN_ANQI});
    }
    BoxEquip_boxData& store() { return BoxEquip_boxData::getInstance(); }
    // Adds up the same ten events that SetUp listens to. The two lists have to be kept alike, or
    // an event missing here would slip past the checks that nothing was sent.
    std::size_t eventsSeen() {
        std::size_t total = 0;
        for (const EvtId event :
             {EVT::on_reflesh_box_equip_list, EVT::on_new_box_equip, EVT::on_delete_box_equip,
              EVT::on_update_box_equip, EVT::on_box_piece_compose_ret, EVT::on_box_levelup_ret,
              EVT::on_box_stageup_ret, EVT::on_box_equip_or_battle_error, EVT::on_box_battle_on,
              EVT::UPDATE_BUZHEN_ANQI}) {
            total += events_.count(event);
        }
        return total;
    }
};

TEST_F(BoxEquipTest, AFullListTakesSevenSlotsAndPadsAShortList) {
    struct Case {
        const char* name;
        std::vector<std::string> uselist;
        std::vector<std::string> slots;  // slots 1 to 7
    };
    const Case cases[] = {
        {"seven entries", {"a", "", "", "", "", "", "b"}, {"a", "", "", "", "", "", "b"}},
        {"fewer than seven leave the rest empty", {"", "b"}, {"", "b", "", "", "", "", ""}},
        {"none", {}, {"", "", "", "", "", "", ""}},
        {"extra entries are ignored", {"a", "", "", "", "", "", "", "b"}, {"a", "", "", "", "", "", ""}},
    };
    // The rows run on one store, so each also shows that a full list clears the slots of the row
    // before: the first row puts b into slot 7, and the second has to find that slot free again.
    for (const Case& c : cases) {
        events_.clear();
        push(PktType::SC_AQList, aqList("updateall", {weapon("a"), weapon("b")}, c.uselist));
        std::vector<std::string> slots;
        for (int slot = 1; slot <= 7; ++slot) {
            slots.push_back(store().getUidByPos(slot));
            EXPECT_EQ(store().isFormationOn(slot), !c.slots[static_cast<std::size_t>(slot) - 1].empty())
                << c.name << ", slot " << slot;
        }
        EXPECT_EQ(slots, c.slots) << c.name;
        EXPECT_EQ(store().count(), 2u) << c.name;
        EXPECT_EQ(events_.count(EVT::on_reflesh_box_equip_list), 1u) << c.name;
    }
    // Only the last row has eight entries. Its eighth, b, must end up in no slot and leave this
    // error in the log.
    EXPECT_TRUE(client_.log().containsError("ignored")) << "a list over seven slots is reported";
}

TEST_F(BoxEquipTest, BeforeTheFirstFullListNoSlotIsOn) {
    // An insert brings a weapon but no slot list, so the formation data stays without a value
    // however many weapons are stored.
    push(PktType::SC_AQInsert, pkt::SC_AQInsert{weapon("a")});
    for (int slot = 1; slot <= 7; ++slot) {
        EXPECT_FALSE(store().isFormationOn(slot)) << slot;
    }
    EXPECT_FALSE(store().getFormationdata().has_value());
}

TEST_F(BoxEquipTest, UpdateOneTakesOnlyTheFirstWeaponAndOtherOperatesChangeNothing) {
    push(PktType::SC_AQList, aqList("updateall", {weapon("old")}, {"old"}));
    events_.clear();

    // Two weapons are sent, but only the first joins the one already stored, which is why the
    // count further down is 2.
    push(PktType::SC_AQList, aqList("updateone", {weapon("first", 70002), weapon("second")}));
    EXPECT_TRUE(store().getBoxEquipByUUID("first").has_value());
    EXPECT_FALSE(store().getBoxEquipByUUID("second").has_value());
    EXPECT_EQ(store().getUidByPos(1), "old") << "a single weapon leaves the slots alone";
    ASSERT_EQ(events_.count(EVT::on_new_box_equip), 1u);
    EXPECT_EQ(events_.calls(EVT::on_new_box_equip).front().get<pkt::AQItem>(0).defineid, 70002u);

    events_.clear();
    // The operate text has to match exactly: capitals do not count as "updateall". Seven entries
    // of x would fill all the slots if one of these lists were taken by mistake.
    for (const char* operate : {"refresh", "", "UPDATEALL"}) {
        push(PktType::SC_AQList, aqList(operate, {weapon("x")}, {"x", "x", "x", "x", "x", "x", "x"}));
    }
    EXPECT_EQ(store().count(), 2u);
    EXPECT_FALSE(store().getBoxEquipByUUID("x").has_value());
    EXPECT_EQ(store().getUidByPos(1), "old");
    EXPECT_EQ(eventsSeen(), 0u);
}

TEST_F(BoxEquipTest, SingleWeaponMessagesCheckTheStore) {
    push(PktType::SC_AQInsert, pkt::SC_AQInsert{weapon("a")});
    // Same uuid with another define id, so an overwrite would be noticed: the store has to keep
    // 70001 and not take 70003.
    push(PktType::SC_AQInsert, pkt::SC_AQInsert{weapon("a", 70003)});
    EXPECT_EQ(events_.count(EVT::on_new_box_equip), 1u) << "a second insert of a stored uuid stops";
    EXPECT_TRUE(client_.log().containsError("匣兵器已经存在"));
    EXPECT_EQ(store().getBoxEquipByUUID("a")->defineid, 70001u);

    push(PktType::SC_AQAlter, pkt::SC_AQAlter{"strengthen", weapon("a", 70001, 9)});
    EXPECT_EQ(store().getBoxEquipByUUID("a")->level, 9u);
    // An alter for an unknown uuid is not turned into an insert. It logs an error and sends no
    // event, so the update count stays at the 1 from weapon a.
    push(PktType::SC_AQAlter, pkt::SC_AQAlter{"", weapon("ghost")});
    EXPECT_TRUE(client_.log().containsError("更新一个不存在的匣兵器"));
    EXPECT_EQ(events_.count(EVT::on_update_box_equip), 1u);

    push(PktType::SC_AQDelete, pkt::SC_AQDelete{"a"});
    // The first delete removes the weapon and fires the event; this repeat finds nothing and only
    // logs, so the count stays at 1.
    push(PktType::SC_AQDelete, pkt::SC_AQDelete{"a"});
    EXPECT_EQ(store().count(), 0u);
    EXPECT_EQ(events_.count(EVT::on_delete_box_equip), 1u);
    EXPECT_TRUE(client_.log().containsError("移除一个不存在的匣兵器"));
}

TEST_F(BoxEquipTest, ReplyTextsAndDevelopment) {
    push(PktType::SC_AQList, aqList("updateall", {weapon("a"), weapon("b")}, {"", "", "", "b"}));

    push(PktType::SC_AQComposeRet, pkt::SC_AQComposeRet{3, 2, 70001});
    // Refers into the log's own vector, so it is valid only until the next compose reply is
    // recorded. Both reads have to come before the next push.
    const EventArgs& failed = events_.calls(EVT::on_box_piece_compose_ret).back();
    EXPECT_FALSE(failed.get<bool>(0));
    EXPECT_EQ(failed.get<std::string>(1), "匣兵器合成失败, 错误码：3");
    push(PktType::SC_AQComposeRet, pkt::SC_AQComposeRet{0, 2, 70001});
    EXPECT_TRUE(events_.calls(EVT::on_box_piece_compose_ret).back().get<bool>(0));
    EXPECT_EQ(events_.calls(EVT::on_box_piece_compose_ret).back().get<std::string>(1), "");
    EXPECT_EQ(store().count(), 2u) << "the composed weapon comes as its own message";

    // The reply itself carries the new level, 12. The store takes it from there and sends the
    // update event without a separate alter message.
    push(PktType::SC_AQUpLevelRet, pkt::SC_AQUpLevelRet{0, "b", 1, 12});
    EXPECT_EQ(store().getBoxEquipByUUID("b")->level, 12u);
    ASSERT_EQ(events_.count(EVT::on_update_box_equip), 1u);
    EXPECT_EQ(events_.calls(EVT::on_update_box_equip).front().get<pkt::AQItem>(0).level, 12u);

    // Code 7 refuses the advance: the stage stays 0 although the reply names 3, and the reply
    // event still goes out with the error text. The update count remains at the 1 from the
    // level-up of b.
    push(PktType::SC_AQUpStageRet, pkt::SC_AQUpStageRet{7, "a", 3});
    EXPECT_EQ(store().getBoxEquipByUUID("a")->stage, 0) << "a refused advance changes nothing";
    EXPECT_EQ(events_.calls(EVT::on_box_stageup_ret).back().get<std::string>(1), "匣兵器升阶失败，错误码：7");
    EXPECT_EQ(events_.count(EVT::on_update_box_equip), 1u);

    events_.clear();
    // The code reports success, yet the silence expected here includes the level-up reply event
    // itself, because no stored weapon matches.
    push(PktType::SC_AQUpLevelRet, pkt::SC_AQUpLevelRet{0, "ghost", 1, 5});
    EXPECT_EQ(eventsSeen(), 0u) << "a success for a weapon not stored fires nothing";
    EXPECT_TRUE(client_.log().containsError("ghost"));
}

TEST_F(BoxEquipTest, PlacementReplies) {
    push(PktType::SC_AQList, aqList("updateall", {weapon("a"), weapon("b")}, {"", "", "", "", "", "", "a"}));

    // Slot 7 is held by a. Placing b there takes a out of the formation altogether instead of
    // moving it to another slot, and the event names both weapons.
    push(PktType::SC_AQSetPosRet, pkt::SC_AQSetPosRet{0, "b", 7});
    EXPECT_EQ(store().getUidByPos(7), "b");
    EXPECT_TRUE(BoxEquip_Service::isBoxEquipOnBattle("b"));
    EXPECT_FALSE(store().isFormationBoxEquip("a"));
    ASSERT_EQ(events_.count(EVT::on_box_battle_on), 1u);
    const evt::on_box_battle_on placed = events_.payloads<evt::on_box_battle_on>().front();
    EXPECT_EQ(placed.slot, 7);
    EXPECT_EQ(placed.previous->uuid, "a");
    EXPECT_EQ(placed.current->uuid, "b");
    EXPECT_EQ(events_.count(EVT::UPDATE_BUZHEN_ANQI), 1u);

    push(PktType::SC_AQSetPosRet, pkt::SC_AQSetPosRet{0, "a", 3});
    EXPECT_FALSE(events_.payloads<evt::on_box_battle_on>().back().previous.has_value());
    // Slot 3 counts as equipped, whereas slot 7 above counted as being in battle.
    EXPECT_TRUE(BoxEquip_Service::isBoxEquipOnEquip("a"));

    // The reply names only slot 0, so the client has to find the slot the weapon stood in, here 3,
    // and report that one as emptied.
    push(PktType::SC_AQSetPosRet, pkt::SC_AQSetPosRet{0, "a", 0});
    EXPECT_FALSE(store().isFormationBoxEquip("a")) << "slot 0 takes the weapon off";
    const evt::on_box_battle_on off = events_.payloads<evt::on_box_battle_on>().back();
    EXPECT_EQ(off.slot, 3) << "reported for the slot it left";
    EXPECT_EQ(off.previous->uuid, "a");
    EXPECT_FALSE(off.current.has_value());
    // UseList is indexed by the slot number itself, unlike the packet's use list, which starts at
    // 0.
    EXPECT_EQ(FormationRuntimeMgr::get().hiddenWeapons()->UseList[3], "");

    events_.clear();
    // A refused placement leaves slot 1 alone and sends the error event in place of the placement
    // event.
    push(PktType::SC_AQSetPosRet, pkt::SC_AQSetPosRet{4, "a", 1});
    EXPECT_EQ(store().getUidByPos(1), "");
    EXPECT_EQ(events_.count(EVT::on_box_equip_or_battle_error), 1u);
    EXPECT_EQ(events_.count(EVT::on_box_battle_on), 0u);
    EXPECT_TRUE(client_.log().containsError("匣兵器使用出错，错误码：4"));
}

TEST_F(BoxEquipTest, TheFormationRuntimeKeepsTheWeaponsAndSlots) {
    push(PktType::SC_AQList, aqList("updateall", {weapon("a")}, {"", "", "a"}));
    push(PktType::SC_AQInsert, pkt::SC_AQInsert{weapon("b")});
    // Each message changes one part: the insert adds b to the weapons, and this reply puts it into
    // slot 7. The formation runtime has to follow both, not just the full list.
    push(PktType::SC_AQSetPosRet, pkt::SC_AQSetPosRet{0, "b", 7});
    const auto& hidden = FormationRuntimeMgr::get().hiddenWeapons();
    // Stops the test when the runtime holds no data, because the lines below dereference it.
    ASSERT_TRUE(hidden.has_value());
    EXPECT_EQ(hidden->List.size(), 2u);
    EXPECT_EQ(hidden->UseList[3], "a");
    EXPECT_EQ(hidden->UseList[7], "b");
}

}  // namespace
