// The client inventory: full lists replace, single-item messages patch, records without a row are dropped,
// deletions and sales remove by the right key, the bag-full checks.

#include "BagFixture.h"

#include "app/global/EVT.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/BagWindowIds.h"
#include "app/ui/common/baseInfo/BagFullUI.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace bagtest {
namespace {

// Feeds list, deletion and sale messages straight into the one InventoryData pool and checks what
// it then holds, returns, announces and asks of other features. The base fixture loads small
// tables whose rows decide where a stack is kept and how large a bag is, and replaces service
// hooks with recorders. One derived fixture adds a running client for checks that open windows;
// another writes events and hook calls into a single trail, so that their relative order can be
// compared. The pool is a singleton, so the messages within a test build on each other and their
// order matters. The last test works on the uuid index alone, against a std::map.
class InventoryTest : public BagTest {
  protected:
    void SetUp() override {
        BagTest::SetUp();
        // The pos of a row picks the list a stack is kept in, so 40001 lands under partnersp and
        // 40004 under nomalcom. The autouse row exists to be refused, and 77777 is left out on
        // purpose because a test needs an id without a row.
        table("commoditys", R"({
            "40004": {"defineid": 40004, "pos": "nomalcom", "color": 2},
            "40100": {"defineid": 40100, "pos": "nomalcom", "color": 3},
            "40001": {"defineid": 40001, "pos": "partnersp", "color": 5, "sp_target": 21001},
            "45001": {"defineid": 45001, "pos": "equipmentsp", "color": 5, "sp_target": 10001},
            "43001": {"defineid": 43001, "pos": "dress", "color": 5},
            "42001": {"defineid": 42001, "pos": "fabaosp", "color": 5, "sp_target": 15001},
            "60101": {"defineid": 60101, "pos": "wingbaoshi", "color": 2},
            "90052": {"defineid": 90052, "pos": "autouse", "color": 5}})");
        table("equipmentbase",
              R"({"10001": {"defineid": 10001, "typeid": "equip", "pos": "weapon", "color": 5}})");
        // Levels 0 and 1 share a bagLimit_1 of 100 and level 2 has 150, which the search for the
        // next better level depends on. The limits of 1 let a bag fill up with a single record.
        table("viptimes", R"({"0": {"defineid": 0, "bagLimit_1": 100, "bagLimit_3": 2, "bagLimit_5": 2,
                                    "bagLimit_7": 1, "bagLimit_19": 1},
                              "1": {"defineid": 1, "bagLimit_1": 100, "bagLimit_3": 2, "bagLimit_5": 2,
                                    "bagLimit_7": 1, "bagLimit_19": 1},
                              "2": {"defineid": 2, "bagLimit_1": 150, "bagLimit_3": 2, "bagLimit_5": 2,
                                    "bagLimit_7": 1, "bagLimit_19": 1}})");
        table("vip", R"([{"defineid": 1}, {"defineid": 2}])");
        // Both hooks write into this fixture through the captured pointer, so they must not be
        // called once the test object is gone.
        BagServices::get().showTips = [this](const std::string& text) { tips_.push_back(text); };
        BagServices::get().closePopView = [this] { ++popViewsClosed_; };
    }

    // A count of 0 is a meaningful message, not an empty one: it removes the stack in an updateone
    // and is stored as it is in an updateall.
    static pkt::InventoryItem stack(std::uint32_t defineid, std::uint32_t count) {
        return {defineid, count, 0};
    }

    std::vector<std::string> tips_;
    int popViewsClosed_ = 0;
};

// The bag-full checks on a started client, whose main scene stacks the windows they open.
class InventoryWindowsTest : public InventoryTest {
  protected:
    // The client is created and onClient_ set before the base set-up runs, so that the base finds
    // both in place. The window recorder comes last because it is built from the running client.
    void SetUp() override {
        client_ = std::make_unique<TestClient>();
        onClient_ = true;
        InventoryTest::SetUp();
        windows_.emplace(*client_, std::initializer_list<WindowId>{eUI::UI_BagFull});
    }
    // The client goes last: the base tear-down still runs with it alive, and the recorder built
    // from it is dropped before it.
    void TearDown() override {
        InventoryTest::TearDown();
        windows_.reset();
        client_.reset();
    }

    std::unique_ptr<TestClient> client_;
    // Optional because the recorder needs a client, which exists only from SetUp on.
    std::optional<OpenedWindows> windows_;
};

TEST_F(InventoryTest, FullStackListReplacesOnlyTheListsItNames) {
    InventoryData& inventory = InventoryData::get();
    // Seeds three lists through patches, so that the full list below has something to replace or
    // to leave alone.
    inventory.onRecvDataList("updateone", {stack(43001, 1), stack(60101, 2), stack(40001, 5)});
    // One record for each case: an ordinary stack, a count of 0, a row that is not stored, and an
    // id without a row. None is a hero fragment, yet that list is emptied too, so which lists get
    // replaced does not depend on the records that arrive.
    inventory.onRecvDataList("updateall",
                             {stack(40004, 3), stack(40100, 0), stack(90052, 9), stack(77777, 1)});
    EXPECT_EQ(inventory.GetItemCount(ItemShowType::dress, 43001), 1) << "costumes are not in the full list";
    EXPECT_EQ(inventory.GetItemCount(ItemShowType::wingbaoshi, 60101), 2);
    EXPECT_EQ(inventory.GetItemCount(ItemShowType::partnersp, 40001), 0) << "hero fragments must be replaced";
    EXPECT_EQ(inventory.GetItemCount(ItemShowType::nomalcom, 40004), 3);
    // Asks for the record and not the count, since GetItemCount would give 0 whether the stack was
    // stored or absent.
    EXPECT_TRUE(inventory.GetStack(ItemShowType::nomalcom, 40100)) << "a full list stores whatever the count";
    EXPECT_FALSE(inventory.GetStack(ItemShowType::goods, 90052)) << "currency commodities are never stored";
    EXPECT_TRUE(log_.containsError("77777")) << "a record without a row must be logged";
}

TEST_F(InventoryTest, SingleStackMessagePatchesAndAnnouncesTheChange) {
    std::vector<std::pair<std::uint32_t, std::int64_t>> changes;
    // The handler gets the record first and the show type second. It writes to a local of the test
    // by reference, so it is good only while the test body runs.
    EventManager::registEvent(EVT::USE_ITEM_CHANGED, [&](const EventArgs& args) {
        const auto record = args.get<bag::StackPtr>(0);
        changes.emplace_back(record->data.count, args.get<std::int64_t>(1));
    });
    InventoryData& inventory = InventoryData::get();
    inventory.onRecvDataList("updateall", {stack(40004, 3)});
    inventory.onRecvDataList("updateone", {stack(40004, 0)});
    EXPECT_FALSE(inventory.GetStack(ItemShowType::nomalcom, 40004));
    // A single entry after two messages also shows that the full list before the patch did not
    // fire this event.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], (std::pair<std::uint32_t, std::int64_t>{0, ItemShowType::nomalcom}))
        << "a removed ordinary item is announced with the incoming record (count 0)";
    // The stack was removed above, so a count of 2 afterwards means that useitem stores the count
    // it carries and does not subtract it. Only USE_ITEM_CHANGED is watched here;
    // INVENTORY_CHANGED still goes out for this operation.
    inventory.onRecvDataList("useitem", {stack(40004, 2)});
    EXPECT_EQ(inventory.GetItemCount(ItemShowType::nomalcom, 40004), 2);
    EXPECT_EQ(changes.size(), 1u) << "useitem must not fire events";
}

TEST_F(InventoryTest, UniqueListsReplaceAndPatchAndDropUnknownDefinitions) {
    InventoryData& inventory = InventoryData::get();
    inventory.onRecvPartnerList("updateall", {hero("a", 20001, 1), hero("b", 21001, 1), hero("c", 29999, 1)});
    EXPECT_EQ(inventory.heroes().size(), 2u);
    EXPECT_TRUE(log_.containsError("c 29999"));
    // Keeps a shared pointer to the old record across the patch. The patch puts a new object under
    // the uuid, so a holder goes on seeing level 1 while a fresh lookup sees 9.
    const bag::HeroPtr before = inventory.GetHeroDataWithUUID("a");
    inventory.onRecvPartnerList("updateone", {hero("a", 20001, 9)});
    EXPECT_EQ(inventory.GetHeroDataWithUUID("a")->data.level, 9);
    EXPECT_EQ(before->data.level, 1) << "a replacement must leave the held object alone";
    // For heroes the count is the number of records with that definition: only b is a 21001, so it
    // is 1.
    EXPECT_EQ(inventory.GetItemCount(ItemShowType::partner, 21001), 1);
    inventory.onRecvPartnerList("updateall", {hero("z", 21001, 1)});
    EXPECT_FALSE(inventory.GetHeroDataWithUUID("a"));
}

TEST_F(InventoryTest, EachListMessageReportsWhatItChanged) {
    InventoryData& inventory = InventoryData::get();
    using Keys = std::vector<std::string>;
    std::vector<InventoryChange> announced;
    // Copies each change out of the event, so the announced ones can be compared with those the
    // calls return.
    EventManager::registEvent(EVT::INVENTORY_CHANGED, [&](const EventArgs& args) {
        announced.push_back(args.get<InventoryChange>(0));
    });

    InventoryChanges changes = inventory.onRecvPartnerList(
        "updateall", {hero("a", 20001, 1), hero("b", 21001, 1), hero("c", 29999, 1)});
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].showType, ItemShowType::partner);
    EXPECT_TRUE(changes[0].replacedAll);
    EXPECT_TRUE(changes[0].stored.empty()) << "a full list's keys are the list's, not repeated";
    EXPECT_EQ(inventory.heroes().size(), 2u) << "a dropped record is no change";
    ASSERT_EQ(announced.size(), 1u) << "each change goes out as an event";
    EXPECT_TRUE(announced[0].replacedAll);

    changes = inventory.onRecvPartnerList("updateone", {hero("b", 21001, 4)});
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_FALSE(changes[0].replacedAll);
    EXPECT_EQ(changes[0].operate, "updateone");
    EXPECT_EQ(changes[0].stored, Keys{"b"});

    // Unique records are removed by uuid, and the change lists that same uuid.
    changes = inventory.onRecvItemDel(ItemShowType::partner, "a");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].removed, Keys{"a"});
    EXPECT_TRUE(inventory.onRecvItemDel(ItemShowType::partner, "a").empty()) << "nothing left to remove";
    // Three events for four messages: the full list, the patch and the first deletion. The second
    // deletion found nothing and adds none.
    EXPECT_EQ(announced.size(), 3u) << "a message that changed nothing announces nothing";

    // Stacks: a count of 0 removes, and each show type is its own change.
    changes = inventory.onRecvDataList("updateone", {stack(40004, 3), stack(40001, 2)});
    // 40004 is an ordinary item and 40001 a hero fragment, so one message with two records yields
    // two changes.
    ASSERT_EQ(changes.size(), 2u);
    changes = inventory.onRecvDataList("updateone", {stack(40004, 0)});
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].showType, ItemShowType::nomalcom);
    // A stack has no uuid; its key in a change is the defineid written as text.
    EXPECT_EQ(changes[0].removed, Keys{"40004"});
    EXPECT_TRUE(changes[0].stored.empty());

    // A full stack list replaces the lists it names, even those that end up empty.
    changes = inventory.onRecvDataList("updateall", {});
    // Searches the changes because a full list reports other replaced lists as well. The two hero
    // fragments stored earlier are still held here, so the count of 0 below comes from this empty
    // message.
    EXPECT_TRUE(std::any_of(changes.begin(), changes.end(), [](const InventoryChange& change) {
        return change.showType == ItemShowType::partnersp && change.replacedAll;
    }));
    EXPECT_EQ(inventory.GetItemCount(ItemShowType::partnersp, 40001), 0);
}

TEST_F(InventoryTest, TreasureDevelopmentStoresOnlyTheFirstRecord) {
    table("equipmentbase",
          R"({"15001": {"defineid": 15001, "typeid": "fabao", "pos": "atkfabao", "color": 5}})");
    pkt::InventoryFabao first;
    first.uuid = "t1";
    first.defineid = 15001;
    // The copy keeps the same defineid, so both records have a row and the second can only be left
    // out because of its place in the list.
    pkt::InventoryFabao second = first;
    second.uuid = "t2";
    int events = 0;
    EventManager::registEvent(EVT::UPDATE_FABAO_SC_QIANGHUA, [&](const EventArgs&) { ++events; });
    InventoryData::get().onRecvFabaoList("qianghua", {first, second});
    EXPECT_TRUE(InventoryData::get().GetTreasureDataWithUUID("t1"));
    EXPECT_FALSE(InventoryData::get().GetTreasureDataWithUUID("t2"));
    EXPECT_EQ(events, 1);
}

TEST_F(InventoryTest, AdvancedMainHeroKeepsItsOwnUuid) {
    std::string lineupMain = "old";
    // Names the main hero of lineup 1 and answers with an empty string for any other lineup or
    // slot. It shares lineupMain with the setter below, so a later read sees the uuid the pool has
    // written.
    BagServices::get().lineupUuid = [&](int p, int slot) {
        return p == 1 && slot == FormationPosType::partner ? lineupMain : std::string();
    };
    BagServices::get().setMainPartnerUID = [&](const std::string& uuid) { lineupMain = uuid; };
    InventoryData& inventory = InventoryData::get();
    inventory.onRecvPartnerList("updateall", {hero("old", 20001, 40)});
    // The message carries only the new uuid. In this test the lineup hook is what ties it to the
    // hero stored as "old", which has to disappear while the lineup moves on to "new".
    inventory.onRecvPartnerList("sgz", {hero("new", 20001, 40)});
    ASSERT_TRUE(inventory.GetHeroDataWithUUID("new")) << "the advanced record is not found by its uuid";
    EXPECT_FALSE(inventory.GetHeroDataWithUUID("old"));
    EXPECT_EQ(lineupMain, "new");
    // One hero, not two: the advanced record takes the place of the old one instead of joining it.
    EXPECT_EQ(inventory.heroes().size(), 1u);
}

TEST_F(InventoryTest, DeletionAndSaleRemoveByTheRightKey) {
    InventoryData& inventory = InventoryData::get();
    inventory.onRecvEquipmentList("updateall", {equipment("e1", 10001, 1), equipment("e2", 10001, 1)});
    inventory.onRecvDataList("updateall", {stack(40001, 7), stack(45001, 3)});
    inventory.onRecvItemDel(ItemType::equip, "e1");
    // A uuid that is not held must be ignored without disturbing the rest.
    inventory.onRecvItemDel(ItemType::equip, "missing");
    EXPECT_FALSE(inventory.GetEquipDataWithUUID("e1"));
    // Fragments are sold by their defineid as text, equipment by uuid. The number beside the key
    // is not subtracted: 7 are held and the entry says 1, yet the whole stack goes.
    inventory.onRecvItemDelBatch(ItemShowType::partnersp, {{"40001", 1}});
    inventory.onRecvItemDelBatch(ItemShowType::equipmentsp, {{"45001", 1}});
    inventory.onRecvItemDelBatch(ItemShowType::equipment, {{"e2", 1}});
    EXPECT_FALSE(inventory.GetStack(ItemShowType::partnersp, 40001)) << "sold hero fragments stayed";
    EXPECT_FALSE(inventory.GetStack(ItemShowType::equipmentsp, 45001)) << "sold equipment fragments stayed";
    EXPECT_TRUE(inventory.equipment().empty());
}

// The soul-weapon shows redraw after a deletion of a soul weapon or under the fragments' bag type, and for
// nothing else.
TEST_F(InventoryTest, SoulWeaponDeletionsRedrawTheSoulWeaponShows) {
    int redraws = 0;
    EventManager::registEvent(EVT::UPDATE_DEL_HUNBING_SHOW, [&](const EventArgs&) { ++redraws; });
    InventoryData& inventory = InventoryData::get();
    inventory.onRecvEquipmentList("updateall", {equipment("e1", 10001, 1)});
    inventory.onRecvItemDel(ItemType::equip, "e1");
    EXPECT_EQ(redraws, 0);
    // No soul weapon "w1" was ever stored, and the event fires all the same. The redraw follows
    // from the kind in the message, not from whether a record was removed, unlike
    // INVENTORY_CHANGED.
    inventory.onRecvItemDel(ItemType::soulwp, "w1");
    EXPECT_EQ(redraws, 1);
    inventory.onRecvItemDel(ItemShowType::soulwpsp, "w1");
    EXPECT_EQ(redraws, 2) << "a deletion under the soul-weapon fragments' kind redraws too";
}

TEST_F(InventoryTest, ComposeFlagsFollowFragmentCounts) {
    std::vector<std::pair<bool, WindowId>> redPoints;
    const auto listen = [&](bool open) {
        // The flag is captured by value because it is a parameter of listen and ends when listen
        // returns, while the handler lives on. The list is a local of the test and can be held by
        // reference.
        return [&, open](const EventArgs& args) { redPoints.emplace_back(open, args.get<WindowId>(0)); };
    };
    EventManager::registEvent(EVT::UI_RED_POINT_OPEN, listen(true));
    EventManager::registEvent(EVT::UI_RED_POINT_CLOSE, listen(false));
    InventoryData& inventory = InventoryData::get();
    // The index 5 matches the color of the 40001 row. The test then tries one fragment below the
    // threshold and exactly the threshold, the two sides of the comparison.
    const std::int64_t needed = COMPOSE_NUM::partnersp[5];
    inventory.onRecvDataList("updateall", {stack(40001, static_cast<std::uint32_t>(needed - 1))});
    EXPECT_FALSE(inventory.verifyCompose(ItemShowType::partnersp));
    inventory.onRecvDataList("updateone", {stack(40001, static_cast<std::uint32_t>(needed))});
    EXPECT_TRUE(inventory.verifyCompose(ItemShowType::partnersp));
    // Searches from the end because the first message may already have sent events for the same
    // window; only the latest state counts.
    const auto heroStore = std::find_if(redPoints.rbegin(), redPoints.rend(), [](const auto& point) {
        return point.second == eUI::UI_HEROSTORESTORE;
    });
    // Must stop the test when nothing was found, as the next line dereferences the iterator.
    ASSERT_NE(heroStore, redPoints.rend());
    EXPECT_TRUE(heroStore->first) << "the hero store red point did not open";
    // Resetting the pool must clear the compose flag along with the data, or it would go on
    // promising a composition without fragments.
    inventory.initData();
    EXPECT_FALSE(inventory.verifyCompose(ItemShowType::partnersp));
}

// What the pool's events lead to, in order: red points, quick entries, the hooks the window side calls, the
// pool's own change events.
class InventoryReactionsTest : public InventoryTest {
  protected:
    void SetUp() override {
        InventoryTest::SetUp();
        recordTrail();
        BagServices::get().isFormationShowRedPoint = [this] { trail_.push_back("lineup"); };
        BagServices::get().wanFaRedPoint = [this] { trail_.push_back("mode hub"); };
        // Only the operation is recorded; the two attribute maps are ignored.
        BagServices::get().setAttrTips = [this](const BagServices::AttrMap&, const BagServices::AttrMap&,
                                                const std::string& operate) {
            trail_.push_back("snapshot " + operate);
        };
    }

    // Registers the event listeners alone, apart from the service hooks, so that a test can put
    // them back after it has reset the event manager.
    void recordTrail() {
        const auto point = [this](const char* state) {
            // The state pointer is copied into the handler, which outlives the call to point. It
            // refers to string literals, which last as long as the program.
            return [this, state](const EventArgs& args) {
                trail_.push_back(std::string(state) + " " + std::string(eUIToString(args.get<WindowId>(0))));
            };
        };
        EventManager::registEvent(EVT::UI_RED_POINT_OPEN, point("lit"));
        EventManager::registEvent(EVT::UI_RED_POINT_CLOSE, point("cleared"));
        EventManager::registEvent(EVT::FENZHEN_BTNSHOW_NOTICE, [this](const EventArgs& args) {
            trail_.push_back("entry shown " + args.get<std::string>(0));
        });
        EventManager::registEvent(EVT::FENZHEN_BTNHIDE_NOTICE, [this](const EventArgs& args) {
            trail_.push_back("entry hidden " + args.get<std::string>(0));
        });
        EventManager::registEvent(EVT::INVENTORY_CHANGED, [this](const EventArgs& args) {
            // Writes the show type as its number: 1 is heroes, 2 hero fragments, 3 equipment and
            // 10 ordinary items.
            trail_.push_back("changed " + std::to_string(args.get<InventoryChange>(0).showType));
        });
        EventManager::registEvent(EVT::CLOSE_JXITEM,
                                  [this](const EventArgs&) { trail_.push_back("close jx"); });
        EventManager::registEvent(EVT::OPEN_WJJX_DATA,
                                  [this](const EventArgs&) { trail_.push_back("awakening data"); });
    }

    // Hands over the trail and leaves it empty, so each comparison sees only what happened since
    // the one before.
    std::vector<std::string> takeTrail() { return std::exchange(trail_, {}); }

    std::vector<std::string> trail_;
};

TEST_F(InventoryReactionsTest, AStackMessageLightsItsRedPointsBeforeItsChangesGoOut) {
    const auto needed = static_cast<std::uint32_t>(COMPOSE_NUM::partnersp[5]);
    // Hero fragments arrive at exactly the compose threshold, the other two kinds with a single
    // piece. So one store is lit and the others are cleared, and all of that comes before the
    // three change events.
    InventoryData::get().onRecvDataList("updateone",
                                        {stack(40001, needed), stack(45001, 1), stack(42001, 1)});
    EXPECT_EQ(takeTrail(),
              (std::vector<std::string>{"lit UI_HEROSTORESTORE", "cleared UI_EQUIPMENTSTORE",
                                        "entry hidden DB", "mode hub", "cleared UI_XingMingUI", "lineup",
                                        "cleared UI_WingStoreUI", "changed 2", "changed 4", "changed 6"}));
    InventoryData::get().onRecvDataList("useitem", {stack(40004, 1)});
    EXPECT_EQ(takeTrail(), (std::vector<std::string>{"cleared UI_XingMingUI", "lineup",
                                                     "cleared UI_WingStoreUI", "changed 10"}))
        << "an item list without fragments checks no compose flag, the rest as always";

    // The pool alone: its events still go out, and nothing lights a red point or calls a feature.
    EventManager::reset();
    // The reset dropped every listener, the trail's own included. Without registering them again
    // the trail would stay empty and the next comparison would fail.
    recordTrail();
    // One below the threshold turns the flag off again, which also shows that a patch replaces the
    // count: added to the stack already held, it would still be enough.
    InventoryData::get().onRecvDataList("updateone", {stack(40001, needed - 1)});
    EXPECT_EQ(takeTrail(), std::vector<std::string>{"changed 2"});
    EXPECT_FALSE(InventoryData::get().verifyCompose(ItemShowType::partnersp)) << "the flag is the pool's own";
}

TEST_F(InventoryReactionsTest, UniqueListsRefreshTheLineupRedPointsWhereTheyAlwaysDid) {
    InventoryData::get().onRecvEquipmentList("updateone", {equipment("e1", 10001, 1)});
    EXPECT_EQ(takeTrail(), (std::vector<std::string>{"lineup", "changed 3"}));
    InventoryData::get().onRecvPartnerList("updateone", {hero("h1", 21001, 1)});
    EXPECT_EQ(takeTrail(), std::vector<std::string>{"changed 1"}) << "a hero list leaves the lineup alone";
}

TEST_F(InventoryReactionsTest, AnAwakeningStoresTheSnapshotAndAsksForThePopupBeforeTheAwakeningData) {
    InventoryData::get().onRecvPartnerList("updateall", {hero("h1", 21001, 1)});
    // Throws away what storing the hero recorded, so the trail starts at the awakening.
    takeTrail();
    // Same uuid at level 2, so the message patches the stored hero and does not add one.
    const pkt::InventoryPartner awakened = hero("h1", 21001, 2);
    InventoryData::get().onRecvPartnerList("addjxitem", {awakened});
    // The whole order is fixed: the attribute snapshot first, then the close and data events, and
    // the pool's change last.
    EXPECT_EQ(takeTrail(),
              (std::vector<std::string>{"snapshot addjxitem", "close jx", "awakening data", "changed 1"}));
    EXPECT_TRUE(log_.contains("window " + std::to_string(static_cast<int>(eUI::UI_AttrTips)) + " asked for"))
        << "the popup is asked for (and dropped here, without a scene)";
    // Without this the line logged by the awakening would still be there and make the last check
    // fail.
    log_.clear();
    InventoryData::get().onRecvPartnerList("talentup", {awakened});
    EXPECT_EQ(takeTrail(), (std::vector<std::string>{"snapshot talentup", "awakening data", "changed 1"}));
    EXPECT_FALSE(log_.contains("asked for")) << "a talent change opens no popup";
}

TEST_F(InventoryWindowsTest, BagFullAtTheLimitNotAbove) {
    InventoryData& inventory = InventoryData::get();
    std::vector<pkt::InventoryPartner> heroes;
    // 99 heroes, one short of the limit of 100.
    for (int i = 0; i < 99; ++i) {
        heroes.push_back(hero("h" + std::to_string(i), 21001, 1));
    }
    inventory.onRecvPartnerList("updateall", heroes);
    struct Case {
        std::int64_t adding;
        bool full;
    };
    // True means full, in spite of the method's name. The bag is full once held plus adding
    // reaches the limit: 99 + 0 is below 100, 99 + 1 reaches it, and 99 - 3 = 96 is below again.
    for (const Case& c : std::vector<Case>{{0, false}, {1, true}, {-3, false}}) {
        // Names the failing case by its number, since all of them share one expectation.
        SCOPED_TRACE(c.adding);
        EXPECT_EQ(inventory.HeroIsEnough(false, c.adding), c.full);
    }
    EXPECT_TRUE(windows_->ids().empty()) << "a check without a dialog opened a window";
    heroes.push_back(hero("last", 21001, 1));
    inventory.onRecvPartnerList("updateall", heroes);
    EXPECT_TRUE(inventory.HeroIsEnough(true));
    EXPECT_EQ(windows_->ids(), std::vector<int>{static_cast<int>(eUI::UI_BagFull)});
    EXPECT_EQ(popViewsClosed_, 1);
    const std::vector<BagFullButton> buttons =
        windows_->args(eUI::UI_BagFull).getOr<BagFullUI::Args>(0, {}).jumps;
    // Has to stop the test on a wrong count, because the first button is indexed and called below.
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].btnimage, "chushouhunshi.png");
    buttons[0].callback();
    // Lets the client run a step after the button's callback, before the open windows are read.
    client_->step();
    const std::vector<int> opened = windows_->ids();
    EXPECT_NE(std::find(opened.begin(), opened.end(), static_cast<int>(eUI::UI_BAGSELL)), opened.end())
        << "the first way out opens the sale window";
    // The store check also finds the bag full, but the counter stays at the 1 left by the dialog
    // above.
    EXPECT_TRUE(inventory.HeroStoreFull());
    EXPECT_EQ(popViewsClosed_, 1) << "the store check must leave the pop-up windows open";
}

TEST_F(InventoryWindowsTest, WingAndSoulWeaponBagsShowOnlyATip) {
    table("wings", R"({"80001": {"defineid": 80001, "typeid": "wing", "color": 5}})");
    pkt::InventoryWing wing;
    wing.uuid = "w";
    wing.defineid = 80001;
    InventoryData::get().onRecvWingList("updateall", {wing});
    // One wing is held against a limit of 1, so the bag is full without adding any.
    EXPECT_TRUE(InventoryData::get().WingIsEnough(true));
    // No soul weapon is held; the one to be added reaches the limit, 0 + 1 = 1.
    EXPECT_TRUE(InventoryData::get().SoulwpIsEnough(true, 1));
    EXPECT_EQ(tips_, (std::vector<std::string>{"神翼背包已满, 无法合成。", "魂兵背包已满, 无法合成。"}));
    EXPECT_TRUE(windows_->ids().empty());
}

TEST_F(InventoryTest, NextVipLevelSkipsEqualLimits) {
    std::int64_t vip = 0;
    // The hook reads the local by reference, so assigning vip below changes the level the pool
    // sees.
    BagServices::get().vipLevel = [&] { return vip; };
    // From level 0 the next level still has 100, so it is passed over and the answer is level 2
    // with 150.
    EXPECT_EQ(InventoryData::get().getNextVIPLevelUp(ItemShowType::partner), 2);
    vip = 2;
    // Level 2 is the last row, so there is no better level, which is an empty result and not an
    // error.
    EXPECT_EQ(InventoryData::get().getNextVIPLevelUp(ItemShowType::partner), std::nullopt);
    // Ordinary items have no limit column in the table; asking for their limit throws instead of
    // returning 0.
    EXPECT_THROW(InventoryData::get().getBagLimit(ItemShowType::nomalcom), engine::ScriptError);
}

// The index a unique list is kept in reads as a map of uuid to record would, however its records came: a
// full list appended out of order with a uuid twice, then patches, removals and reads between them.
TEST(UuidIndexTest, ReadsAsAMapOfTheLastRecordStoredUnderEachUuid) {
    UuidIndex<bag::HeroPtr> index;
    // The reference: sorted by uuid, with a later store under the same key replacing the earlier
    // one.
    std::map<std::string, bag::HeroPtr> model;
    int level = 0;
    const auto put = [&](const std::string& uuid) {
        auto record = std::make_shared<bag::HeroRecord>(bag::HeroRecord{hero(uuid, 20001, 1), nullptr});
        // Each store gets the next number as its level, so a record tells which store it came
        // from.
        record->data.level = static_cast<std::uint8_t>(++level);
        // Index and model share the same object, so the comparison is by pointer: an equal record
        // from another store would not pass.
        index.put(record);
        model[uuid] = record;
    };
    const auto same = [&](const std::string& when) {
        SCOPED_TRACE(when);
        // The sizes must match before the walk, or the model's iterator could run past its end.
        // The assertion leaves only this lambda; the test itself goes on.
        ASSERT_EQ(index.size(), model.size());
        auto expected = model.begin();
        // Walks both in step, which requires the index to iterate in ascending uuid order whatever
        // the order of the stores.
        for (const auto& [uuid, record] : index) {
            EXPECT_EQ(uuid, expected->first);
            EXPECT_EQ(record, expected->second) << uuid;
            ++expected;
        }
        // Looks up each key as well, since a correct walk does not prove that searching works.
        for (const auto& [uuid, record] : model) {
            ASSERT_TRUE(index.contains(uuid));
            EXPECT_EQ(index.find(uuid)->second, record);
        }
    };
    // c and m come twice. With levels counted from 1, what has to remain is a 5, b 7, c 4, m 6 and
    // x 3.
    for (const char* uuid : {"m", "c", "x", "c", "a", "m", "b"}) {
        put(uuid);
    }
    EXPECT_EQ(index.find("c")->second->data.level, 4) << "the later of two under one uuid stays";
    same("a list out of order");
    // "d" belongs between c and m, "zz" goes after x, and "a" replaces a record that is already
    // there.
    put("d");
    put("zz");
    put("a");
    same("patches in and after the list");
    EXPECT_EQ(index.erase("m"), 1u);
    // m was stored twice, yet one removal must take all of it: a second one finds nothing, so no
    // older duplicate may be left behind.
    EXPECT_EQ(index.erase("m"), 0u);
    model.erase("m");
    // "0" sorts before every other key, so this store goes to the front right after a removal; m
    // must not come back with it.
    put("0");
    EXPECT_FALSE(index.contains("m"));
    EXPECT_EQ(index.count("nothing"), 0u);
    // A missing key throws from at, as with std::map, while count and contains just report its
    // absence.
    EXPECT_THROW(index.at("nothing"), std::out_of_range);
    same("a removal between stores");
    // The model is not cleared, so from here the index is checked directly and no longer through
    // same.
    index.clear();
    EXPECT_TRUE(index.empty());
    EXPECT_EQ(index.begin(), index.end());
}

}  // namespace
}  // namespace bagtest
