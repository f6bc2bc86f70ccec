/*
 * Calls the JinDiData pool directly and checks what it answers before a land list arrives, while
 * one is held and after the main scene is left. Lists go in through setCurJinData and come back
 * through the getters, through quick entry notices and through the hooks that other modules call.
 * The pool is reached by static calls, so its state is shared, and the fixture's set-up and
 * tear-down bracket every test. Where time matters, the test moves the fixed clock by hand instead
 * of waiting.
 */
#include "JinDiFixture.h"

#include "app/global/CoreHooks.h"
#include "app/global/EVT.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/MainModule/FenZhengquickEntry.h"
#include "app/ui/MainModule/MainModule.h"

#include <map>
#include <optional>

namespace jinditest {
namespace {

// Listens to the show and hide notices of the quick entries and keeps the latest state of each, so
// a test can compare all of them in one step.
class JinDiStateTest : public JinDiTest {
  protected:
    void SetUp() override {
        JinDiTest::SetUp();
        // Both listeners capture this and are registered with this as their owner, which is the
        // key TearDown removes them by. Notices of other quick entry kinds are skipped.
        EventManager::registEvent(EventHandler([this](const evt::FENZHEN_BTNSHOW_NOTICE& notice) {
                                      if (notice.kind == evt::QuickEntryKind{int{FenZhengquickEntry::JDXL}}) {
                                          entries_[notice.status] = true;
                                      }
                                  }),
                                  this);
        EventManager::registEvent(EventHandler([this](const evt::FENZHEN_BTNHIDE_NOTICE& notice) {
                                      if (notice.kind == evt::QuickEntryKind{int{FenZhengquickEntry::JDXL}}) {
                                          entries_[notice.status] = false;
                                      }
                                  }),
                                  this);
    }
    void TearDown() override {
        // The listeners go before the base fixture is torn down: they write into entries_, so none
        // may still be registered once this object is gone.
        EventManager::removeObjectAllFunc(EVT::FENZHEN_BTNSHOW_NOTICE, this);
        EventManager::removeObjectAllFunc(EVT::FENZHEN_BTNHIDE_NOTICE, this);
        JinDiTest::TearDown();
    }
    // Keyed by the notice's status: true after a show, false after a hide, the last notice
    // winning. A missing key means that no notice came at all, which differs from a hidden entry.
    std::map<int, bool> entries_;
};

// Land ids count from 1, so with two lands the ids 1 and 2 are valid and 3 is the first one past
// the end. Reads outside the list give 0, false or an empty optional.
TEST_F(JinDiStateTest, AShortLandListBoundsEveryReadAndNoListReadsAsNothing) {
    EXPECT_EQ(JinDiData::getLandCnt(), 0);
    EXPECT_EQ(JinDiData::getLeftTimeByIdx(1), 0);
    EXPECT_TRUE(JinDiData::getAllLandLeftTime().empty());
    EXPECT_FALSE(JinDiData::getLandIsGainByIdx(1));
    EXPECT_FALSE(JinDiData::getLandInfo(1, "gain"));
    EXPECT_FALSE(JinDiData::jdSkillIsLight());
    JinDiData::setLandOpenByID(1);  // nothing held: nothing to change, no crash

    JinDiData::setCurJinData(landList({{}, {1, 0, -1}}));
    EXPECT_EQ(JinDiData::getLandCnt(), 2);
    EXPECT_EQ(JinDiData::getAllLandLeftTime().size(), 2U);
    EXPECT_FALSE(JinDiData::getLandInfo(3, "open")) << "past the list's end";
    // Land 2 is the one set up with 0 as its second value, so it is the one still to be gained.
    // Once setLandGainByID(2) has run no candidate is left, and the answer is an empty optional
    // instead of an id of 0.
    EXPECT_EQ(JinDiData::getNeedGainLandID(), 2);
    JinDiData::setLandGainByID(2);
    JinDiData::setLandOpenByID(3);
    EXPECT_EQ(JinDiData::getLandCnt(), 2) << "an id with no land adds none";
    EXPECT_EQ(JinDiData::getNeedGainLandID(), std::nullopt);
}

// Two readings of time are kept apart: getLeftTimeByIdx gives the stored seconds,
// getAllLandLeftTime counts from the end time against the clock. The idle land's -1 and the
// finished land's 0 both read as 0 in the second.
TEST_F(JinDiStateTest, NotificationValuesFollowTheTrueEndNotTheStoredSeconds) {
    JinDiData::setCurJinData(landList({{1, 1, -1}, {1, 1, 0}, {1, 1, 3600}}));
    EXPECT_EQ(JinDiData::getAllLandLeftTime(), (std::vector<std::int64_t>{0, 0, 3600}));
    ASSERT_TRUE(CoreHooks::get().getAllLandLeftTime);
    EXPECT_EQ(CoreHooks::get().getAllLandLeftTime(), (std::vector<std::int64_t>{0, 0, 3600}))
        << "the push manager reads the pool";
    // An hour and a half with the map closed: nothing lowered the stored seconds.
    engine::Clock::setFixed(static_cast<double>(kNow + 1800));
    // With the clock 1800 seconds on, the stored value is still 3600 while the list gives 3600 -
    // 1800 = 1800. At 4000 seconds the difference would be -400, and it is held at 0.
    EXPECT_DOUBLE_EQ(JinDiData::getLeftTimeByIdx(3), 3600);
    EXPECT_EQ(JinDiData::getAllLandLeftTime(), (std::vector<std::int64_t>{0, 0, 1800}));
    engine::Clock::setFixed(static_cast<double>(kNow + 4000));
    EXPECT_EQ(JinDiData::getAllLandLeftTime(), (std::vector<std::int64_t>{0, 0, 0})) << "ended meanwhile";
}

TEST_F(JinDiStateTest, QuickEntriesAndTheRedPoint) {
    struct Case {
        const char* what;
        std::vector<LandSetup> lands;
        std::uint32_t totaltime;
        std::int64_t level;
        std::map<int, bool> entries;
        bool red;
    };
    // Statuses 1, 2 and 3 follow an idle land, finished lands and a skill that can be raised.
    // Finished lands alone show entry 2 but light no red point, and entry 2 stays hidden while
    // another land is idle or still training. Below the open level the expected map is empty: no
    // notice is raised, not even a hiding one.
    const std::vector<Case> cases{
        {"only finished lands", {{1, 1, 0}, {1, 1, 0}}, 0, 60, {{1, false}, {2, true}, {3, false}}, false},
        {"an idle land", {{1, 1, -1}, {1, 1, 100}}, 0, 60, {{1, true}, {2, false}, {3, false}}, true},
        {"skill hours reached, price not asked",
         {{1, 1, 100}},
         200,
         60,
         {{1, false}, {2, false}, {3, true}},
         true},
        {"skill at level 5 never lights",
         {{1, 1, 100, "", 5}},
         99999,
         60,
         {{1, false}, {2, false}, {3, false}},
         false},
        {"hours reached on an unconquered land",
         {{1, 0, -1}},
         99999,
         60,
         {{1, false}, {2, false}, {3, false}},
         false},
        {"below the open level", {{1, 1, -1}}, 0, 10, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a case that raises no notice would be compared with the entries of the
        // case before it.
        entries_.clear();
        PlayerData::get().level = c.level;
        JinDiData::setCurJinData(landList(c.lands, c.totaltime));
        EXPECT_EQ(JinDiData::checkShowRedPoint(), c.red);
        EXPECT_EQ(entries_, c.entries);
    }
}

// The three getters at the start hand their value over and reset it, so a second read finds
// nothing. A caller that needs the value twice has to keep its own copy.
TEST_F(JinDiStateTest, TakeOnceGettersAndPlanRecords) {
    JinDiData::setSelectKnightUid("hero-1");
    EXPECT_EQ(JinDiData::getSelectKnightUid(), "hero-1");
    EXPECT_EQ(JinDiData::getSelectKnightUid(), std::nullopt);
    JinDiData::setIsCollecting(true);
    EXPECT_TRUE(JinDiData::getIsCollecting());
    EXPECT_FALSE(JinDiData::getIsCollecting());
    JinDiData::setCollectingRwdData({{4, 40017, 10}});
    const auto rewards = JinDiData::getCollectingRwdData();
    ASSERT_EQ(rewards.size(), 1U);
    EXPECT_EQ(rewards[0].id, 40017);
    EXPECT_TRUE(JinDiData::getCollectingRwdData().empty());

    JinDiData::setCurJinData(landList({{}, {1, 1, 100, "hero-a"}, {1, 1, 100, "hero-a"}}));
    EXPECT_EQ(std::get<std::int64_t>(*JinDiData::getLandInfo(1, "xltype")), 1) << "style 0 reads as 1";
    EXPECT_EQ(std::get<std::int64_t>(*JinDiData::getLandInfo(1, "timetype")), 1);
    EXPECT_EQ(std::get<std::int64_t>(*JinDiData::getLandInfo(2, "xltype")), 2);
    EXPECT_FALSE(JinDiData::getLandInfo(1, "colour"));
    // Lands 2 and 3 both name hero-a; only land 2 loses the plan.
    JinDiData::clearSameRecord("hero-a");
    EXPECT_EQ(std::get<std::string>(*JinDiData::getLandInfo(2, "partneruid")), "") << "first match only";
    EXPECT_EQ(std::get<std::string>(*JinDiData::getLandInfo(3, "partneruid")), "hero-a");
    // Land id 1 is element 0 of the held list, which is why the raw records are read with at(0).
    JinDiData::addNewRecord(1, "hero-b", 2);
    EXPECT_EQ(JinDiData::curJinDiData()->at(0).record.xltype, 1);
    EXPECT_EQ(JinDiData::curJinDiData()->at(0).record.timetype, 2);

    JinDiData::setRecord();  // nothing pending: plans stay
    EXPECT_EQ(JinDiData::curJinDiData()->at(0).record.guid, "hero-b");
    // The pending plans are matched to lands by position: entry 0 goes to land 1, entry 1 with its
    // empty uid clears land 2, and land 3 keeps hero-a because the list ends before it.
    JinDiData::keepRecordList({{"x", 3, 3}, {"", 0, 0}});
    JinDiData::setRecord();
    EXPECT_EQ(JinDiData::curJinDiData()->at(0).record.guid, "x");
    EXPECT_EQ(JinDiData::curJinDiData()->at(1).record.guid, "");
    EXPECT_EQ(JinDiData::curJinDiData()->at(2).record.guid, "hero-a") << "no entry for land 3";
}

// Leaving the scene drops the land list, the total time and the countdowns, but the list of
// training heroes lives on until the account changes.
TEST_F(JinDiStateTest, TrainingHeroesAndTheExitKeepWhatOutlivesIt) {
    ASSERT_TRUE(BagServices::get().inTraining);
    EXPECT_FALSE(BagServices::get().inTraining("hero-a")) << "no list from the server yet";
    JinDiData::setXiuLianPartnerList({{"hero-a", 10011}});
    EXPECT_TRUE(BagServices::get().inTraining("hero-a"));
    EXPECT_TRUE(JinDiData::checkXiuLianPartnerID(10011));
    EXPECT_FALSE(JinDiData::checkXiuLianPartnerID(10012));

    JinDiData::setCurJinData(landList({{1, 1, 100}}, 500));
    int ticks = 0;
    JinDiData::RegistScheduler([&ticks](double) { ++ticks; });
    client_->step();
    // Taken after a step that is known to have ticked; otherwise an unchanged count after the exit
    // would prove nothing.
    const int before = ticks;
    EXPECT_GT(before, 0);
    MainSceneExit::run(client_->scene());
    EXPECT_EQ(JinDiData::getLandCnt(), 0);
    EXPECT_EQ(JinDiData::getTotalTime(), 0);
    EXPECT_EQ(JinDiData::countdownCount(), 0U);
    client_->step();
    EXPECT_EQ(ticks, before) << "the countdown stopped";
    EXPECT_TRUE(JinDiData::checkXiuLianPartner("hero-a")) << "kept for a reconnect";
    MainSceneExit::accountChanged();
    EXPECT_FALSE(JinDiData::checkXiuLianPartner("hero-a")) << "another account sees no busy heroes";
}

}  // namespace
}  // namespace jinditest
