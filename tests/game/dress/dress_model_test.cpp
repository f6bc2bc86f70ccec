// The outfit model: the rebuild from the full lineup message, the talent stages, the development replies,
// the worn outfit's tips and the watch on a worn timed outfit.

#include "game/dress/DressFixture.h"

#include "app/global/helper/TimeFormats.h"
#include "app/public/LineupPacket.h"
#include "app/public/OutfitPacket.h"
#include "app/public/PlayerPacket.h"
#include "app/public/config/OutfitTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/dress/DressEvents.h"
#include "app/ui/dress/DressStars.h"
#include "app/ui/dress/DressUI.h"
#include "app/ui/dress/DressWindowIds.h"

#include "engine/base/Clock.h"

namespace {

using namespace dresstest;

// The result is a position counted from 1, with 0 kept for an outfit without talents. Level 39
// gives position 1 (stage 40), while level 40 already gives position 2 (stage 80), because a stage
// that is reached is no longer the next one. The talent count limits the search: at level 300 with
// six talents the answer stays at the sixth stage, 240, though later stages exist.
TEST(DressRules, TheNextTalentIsTheFirstStageAboveTheLevelElseTheLast) {
    struct Case {
        std::int64_t level;
        std::size_t stages;
        std::int64_t stage;
    };
    const Case cases[] = {{1, 8, 40},    {39, 8, 40},   {40, 8, 80},   {359, 8, 360},
                          {360, 8, 360}, {900, 8, 360}, {200, 6, 240}, {300, 6, 240}};
    for (const Case& c : cases) {
        const std::size_t index = DressData::nextTalentIndex(c.level, c.stages);
        // This has to stop the test before the next line: the index is unsigned, so 0 minus 1
        // would wrap round and read far outside QHStage.
        ASSERT_GE(index, 1u) << c.level;
        EXPECT_EQ(DressData::QHStage[index - 1], c.stage)
            << "level " << c.level << ", " << c.stages << " talents";
    }
    EXPECT_EQ(DressData::nextTalentIndex(100, 0), 0u) << "no talents, no next one";
    // The formation runtime opens the combined skills at the same levels.
    EXPECT_EQ(DressData::activeHJLevel, gamedata::kDressComboLevel);
    // Both sides are separate constants in separate places, so a change to one opening level has
    // to be made to the other too.
    EXPECT_EQ(DressData::activeCHJLevel, gamedata::kDressSuperComboLevel);
}

// The cap grows with the colour up to 7 and then stays: colour 4 allows no breakthrough, 5 allows
// three, 6 allows five, and 7 and 8 both allow ten. The star row relies on the same caps.
TEST(DressRules, BreakthroughCapsByColour) {
    const std::pair<std::int64_t, std::int64_t> cases[] = {{4, 0}, {5, 3}, {6, 5}, {7, 10}, {8, 10}};
    for (const auto& [colour, cap] : cases) {
        EXPECT_EQ(gamedata::outfitMaxBreakthrough(colour), cap) << "colour " << colour;
    }
}

// List 1 starts with the own look under id 0 and list 2 leaves it out, so an outfit's position
// depends on the list it is looked up in. Positions count from 1: the gold outfit is second in
// list 1 and first in list 2.
TEST_F(DressTest, ALineupRebuildsTheListsWithTheWornOutfitFirst) {
    // The time is read before the lineup is sent, so the end time can only be equal to or behind
    // the server time when ownership is worked out, even if a second passes in between.
    const std::uint32_t now = static_cast<std::uint32_t>(GlobalFun::getServerTime());
    // The orange outfit is timed and ends this very second: no longer owned.
    lineup({outfit(kGold), outfit(kOrange, 2, now)}, kGold, {41});

    EXPECT_EQ(model().getCurDressID(), kGold);
    EXPECT_EQ(model().listIds(1), (std::vector<std::int64_t>{0, kGold, kOrange}));
    EXPECT_EQ(model().listIds(2), (std::vector<std::int64_t>{kGold, kOrange}));
    EXPECT_TRUE(model().isHaveByDressID(0));
    EXPECT_TRUE(model().isHaveByDressID(kGold));
    EXPECT_FALSE(model().isHaveByDressID(kOrange)) << "an end time equal to the server time has run out";
    EXPECT_EQ(model().getRandomIndex(2), 1u);
    EXPECT_EQ(model().getIndexByDressID(0, 1), 1u);
    EXPECT_FALSE(model().getIndexByDressID(0, 2)) << "the own look is only in list 1";
    EXPECT_TRUE(model().getDataByDressID(0)->ownLook);
    EXPECT_EQ(model().getDataByDressID(3), nullptr) << "outfit 3 is not listed";

    // The strengthen levels belong to the outfits by their order in the lineup, so 41 goes to the
    // gold one. It is past stage 40, and the outfit has two talents, which leaves the second,
    // stage 80, as the next.
    const dress::DressRecord& gold = record(kGold);
    EXPECT_EQ(gold.name, "烈焰袍");
    EXPECT_EQ(gold.strengthenLevel(), 41);
    ASSERT_EQ(gold.tianfu.size(), 2u);
    ASSERT_NE(gold.nextTalent(), nullptr);
    EXPECT_EQ(gold.nextTalent()->level, 80);
    ASSERT_TRUE(gold.curTuPoLevelCfg);
    EXPECT_EQ(gold.curTuPoLevelCfg->level, 0) << "no breakthrough entry is level 0";

    const dress::DressRecord& orange = record(kOrange);
    EXPECT_EQ(orange.strengthenLevel(), 1) << "no strengthen entry is level 1";
    // The next-level entry carries what the step to that level costs. An outfit at level 1
    // therefore shows the costs of row 2, taken from the column of its colour.
    EXPECT_EQ(orange.nextQHLevelCfg.level, 2);
    EXPECT_EQ(orange.nextQHLevelCfg.bind, 10000) << "row 2, orange column";
    EXPECT_EQ(orange.nextQHLevelCfg.item, 2);
    ASSERT_TRUE(orange.nextTuPoLevelCfg);
    EXPECT_TRUE(orange.nextTuPoLevelCfg->hasRow);
    // At breakthrough 0 the entry exists but has no table row behind it. Code that shows costs or
    // attributes has to ask hasRow and not just whether the entry is there.
    EXPECT_FALSE(orange.curTuPoLevelCfg->hasRow) << "level 0 has no costs";
    ASSERT_EQ(orange.tianfu.size(), 8u);
    EXPECT_EQ(orange.nextTalent()->level, 40);

    const auto& sets = model().getBookData();
    ASSERT_EQ(sets.size(), 1u);
    // The expired orange outfit also breaks the set: ownership for sets follows the same rule as
    // the lists, so being present in the lineup is not enough.
    EXPECT_FALSE(sets.at(1).isHave) << "one outfit of the set is not owned";
    EXPECT_FALSE(model().isHaveTZ());
    EXPECT_EQ(model().getSetIndexByDressID(kOrange), std::make_pair(std::int64_t{1}, std::size_t{1}));
}

// Ownership is answered from the split made at the last rebuild, not from the packet data
// directly. Whoever needs a newly added outfit to count as owned has to call refreshData first.
TEST_F(DressTest, TheSplitStandsUntilTheNextRebuild) {
    lineup({outfit(kGold)}, 0);
    EXPECT_FALSE(model().isHaveByDressID(kOrange));
    client.push(PktType::S2C_FormationAddDressPacket, pkt::S2C_FormationAddDressPacket{kOrange, 1, 0});
    EXPECT_FALSE(model().isHaveByDressID(kOrange)) << "a new outfit joins at the next rebuild";
    model().refreshData();
    EXPECT_TRUE(model().isHaveByDressID(kOrange));
    EXPECT_EQ(model().listIds(1), (std::vector<std::int64_t>{0, kGold, kOrange})) << "then by colour";
}

TEST_F(DressTest, AStrengthenReplyShiftsTheTrackAndAFailedOneSendsNothing) {
    lineup({outfit(kOrange)}, kOrange, {2});
    std::vector<evt::DRESS_STRENG_SUCCESS> heard;
    // The handler writes into a local vector by reference and is registered under this test as its
    // owner. It has to be removed before the vector goes out of scope, or a later event would
    // write into a dead object.
    EventManager::registEvent(
        EventHandler([&heard](const evt::DRESS_STRENG_SUCCESS& e) { heard.push_back(e); }), this);

    // The first field is the result code and anything but 0 is a failure. The level 3 in this
    // failed reply must be ignored, so the record stays at 2 and no event goes out.
    client.push(PktType::SC_FormationQhDressRet, pkt::SC_FormationQhDressRet{1, kOrange, 3});
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(record(kOrange).strengthenLevel(), 2);

    client.push(PktType::SC_FormationQhDressRet, pkt::SC_FormationQhDressRet{0, kOrange, 3});
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].level, 3);
    // The event carries its own copy of the record because the model's record has already moved on
    // when the event is heard. A listener can compare level 2 with level 3 without having saved
    // anything.
    EXPECT_EQ(heard[0].before.strengthenLevel(), 2) << "the copy from before the reply";
    const dress::DressRecord& now = record(kOrange);
    // The three entries move up together: 1, 2, 3 before the reply becomes 2, 3, 4 after it.
    // Updating only the current one would leave the next step's costs behind by a level.
    EXPECT_EQ(now.preQHLevelCfg.level, 2);
    EXPECT_EQ(now.curQHLevelCfg.level, 3);
    EXPECT_EQ(now.nextQHLevelCfg.level, 4);
    EXPECT_EQ(model().qhData(kOrange), 3);
    EventManager::removeObjectAllFunc(EVT::DRESS_STRENG_SUCCESS, this);
}

TEST_F(DressTest, ARevertListsBindEssenceAndTheOutfitEvenAtZero) {
    lineup({outfit(kOrange)}, 0, {3}, {1});
    std::vector<evt::DRESS_HUANYUAN_SUCCESS> heard;
    EventManager::registEvent(
        EventHandler([&heard](const evt::DRESS_HUANYUAN_SUCCESS& e) { heard.push_back(e); }), this);

    // The reply is value-initialised, so the fields not set below are zero, which is why the bind
    // money arrives with count 0. Operate 1 is the revert itself; 2, used further down, only asks
    // for a preview.
    pkt::SC_FormationHyDressRet reply{};
    reply.dressid = kOrange;
    reply.operate = 1;
    reply.level = 1;
    reply.tplevel = 0;
    client.push(PktType::SC_FormationHyDressRet, reply);
    ASSERT_EQ(heard.size(), 1u);
    // Rows are fixed by position: the bind money first, the outfit's item last. Dropping a row
    // with count 0 would shift the others, so the size is checked before the entries are read.
    ASSERT_EQ(heard[0].rewards.size(), 3u);
    EXPECT_EQ(heard[0].rewards[0].count, 0) << "the bind money, listed with count 0";
    EXPECT_EQ(heard[0].rewards[2].defineid, 43001) << "the outfit's own item";
    EXPECT_EQ(heard[0].rewards[2].count, 1);
    EXPECT_EQ(record(kOrange).strengthenLevel(), 1);
    EXPECT_EQ(record(kOrange).breakthroughLevel(), 0);
    EventManager::removeObjectAllFunc(EVT::DRESS_HUANYUAN_SUCCESS, this);
}

TEST_F(DressTest, WearingAndExpiryShowTheirTips) {
    lineup({outfit(kOrange)}, 0);
    model().dressUpSuccess(0);
    // The second argument 2 selects the expiry tip in place of the success tip. The id is still
    // taken over as the worn outfit in that case.
    model().dressUpSuccess(kOrange, 2);
    EXPECT_EQ(tips, (std::vector<std::string>{"战魄传承成功", "时效传承已过期"}));
    EXPECT_EQ(model().getCurDressID(), kOrange);
}

// The watch's life is half a day; a timed outfit worn for longer is still reported when it runs out.
TEST_F(DressTest, TheWatchOutlivesItsLifeUntilTheOutfitRunsOut) {
    const std::int64_t now = GlobalFun::getServerTime();
    // The clock is frozen and then moved in jumps, so the thirteen hours pass without waiting and
    // the comparisons below do not depend on how long the test runs.
    engine::Clock::setFixed(now);
    // Thirteen hours is chosen to be longer than one watch of twelve: the first watch ends about
    // an hour before the outfit does, and only a renewed watch can notice the end.
    const std::uint32_t end = static_cast<std::uint32_t>(now + 13 * 3600);
    lineup({outfit(kOrange, 2, end)}, kOrange);
    ASSERT_TRUE(model().isWatching());

    engine::Clock::setFixed(now + static_cast<std::int64_t>(DressData::kWatchSeconds) + 5);
    client.runFor(3);
    EXPECT_EQ(client.sentCount(PktType::CS_FormationDressFailure), 0u) << "twelve hours on, it still runs";
    EXPECT_TRUE(model().isWatching()) << "the watch is armed again";

    engine::Clock::setFixed(end + 1);
    client.runFor(3);
    // The count covers the whole test, so exactly 1 shows both that the end was reported and that
    // it was not reported again during the remaining simulated seconds.
    EXPECT_EQ(client.sentCount(PktType::CS_FormationDressFailure), 1u);
    EXPECT_FALSE(model().isWatching());
}

}  // namespace

namespace {

using namespace dresstest;

// The outfit window under the hub: the wear page on the own look, and the caps it checks before sending.
TEST_F(DressTest, TheOutfitWindowChecksItsCapsBeforeSending) {
    // The strengthen cap is twice the player's level, so level 1 puts it at 2, the level the
    // orange outfit already has.
    PlayerData::get().level = 1;
    lineup({outfit(kOrange), outfit(kGold)}, 0, {2, 1});
    client.push(PktType::S2C_PlayerMoneyModify, pkt::SC_PlayerMoneyModify{RewardType::unbind, 300});
    // With the balance confirmed first, the requests missing below can be put down to the level
    // checks and not to a lack of money.
    ASSERT_GE(PlayerData::get().getUnbind(), 300);
    client.open(eUI::UI_DressMain);
    EventManager::sendEvent(evt::DRESS_UPDATE_PAGE{1});
    auto window = client.window<DressUI>(eUI::UI_Dress);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->curPageType(), 1);
    ASSERT_NE(window->selected(), nullptr);
    EXPECT_TRUE(window->selected()->ownLook) << "the worn own look is selected";
    EXPECT_FALSE(client.find("//Button_save")->isVisible());
    // Since positions start at 1, the fallback 0 stands for no card and cannot be mistaken for the
    // first one.
    const std::size_t orange = model().getIndexByDressID(kOrange, 1).value_or(0);
    window->selectCard(orange);
    EXPECT_TRUE(client.find("//Button_save")->isVisible()) << "owned and not worn";

    EventManager::sendEvent(evt::DRESS_UPDATE_PAGE{2});
    EXPECT_EQ(window->curPageType(), 2);
    window->selectCard(model().getIndexByDressID(kOrange, 2).value_or(0));
    window->strengthen();
    EXPECT_EQ(client.sentCount(PktType::CS_FormationQhDress), 0u) << "level 2 is twice the player's level";
    EXPECT_EQ(client.text("//Text_1"), "已达到强化上限");

    EventManager::sendEvent(evt::DRESS_UPDATE_PAGE{3});
    // The gold outfit is at strengthen level 1 and has no breakthrough, so there is nothing to
    // give back and the window answers with a tip of its own. The orange one at level 2 passes the
    // same check and its request goes out.
    window->selectCard(model().getIndexByDressID(kGold, 3).value_or(0));
    window->revertPreview();
    EXPECT_EQ(client.sentCount(PktType::CS_FormationHyDress), 0u);
    EXPECT_EQ(client.text("//Text_1"), "时装未强化，无需还原");
    window->selectCard(model().getIndexByDressID(kOrange, 3).value_or(0));
    window->revertPreview();
    const auto preview = client.lastSent<pkt::CS_FormationHyDress>(PktType::CS_FormationHyDress);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->operate, 2);
    EXPECT_EQ(preview->dressid, kOrange);
}

// The colour's breakthrough cap decides how many of the five places hold a star, and levels above
// 5 turn stars purple from the left. Colour 7 at level 7 gives two purple and three lit ones, and
// level 10 makes all five purple.
TEST(DressRules, TheOutfitStarRow) {
    using dress::kStarGrey;
    using dress::kStarLit;
    using dress::kStarPurple;
    using Row = std::array<std::string, 5>;
    // Colour 5 has a cap of 3, so its three stars sit in the middle with an empty place on either
    // side; level 2 lights two and leaves the third grey.
    EXPECT_EQ(dress::starRow(5, 2), (Row{"", kStarLit, kStarLit, kStarGrey, ""}));
    EXPECT_EQ(dress::starRow(6, 5), (Row{kStarLit, kStarLit, kStarLit, kStarLit, kStarLit}));
    EXPECT_EQ(dress::starRow(7, 7), (Row{kStarPurple, kStarPurple, kStarLit, kStarLit, kStarLit}));
    EXPECT_EQ(dress::starRow(8, 10), (Row{kStarPurple, kStarPurple, kStarPurple, kStarPurple, kStarPurple}));
    EXPECT_EQ(dress::starRow(7, 3), (Row{kStarLit, kStarLit, kStarLit, kStarGrey, kStarGrey}));
    // Colour 4 has a cap of 0, so the level passed in makes no difference and all five places stay
    // empty.
    EXPECT_EQ(dress::starRow(4, 3), Row{});
}

}  // namespace
