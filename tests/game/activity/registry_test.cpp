// The page registry: one registration per kind, adding to the list and subscribing as a set, removal of one
// kind and of the server pages, and the road from the entry to the main scene to leaving it.

#include "game/activity/ActivityFixture.h"

#include "app/global/EVT.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MainModule/MainModule.h"

#include <algorithm>

namespace activitytest {
namespace {

// Kinds that no page of the client registers, so a case sees only the pages it registers itself.
constexpr ActivityType kPageA = ActivityType::SJZD;
constexpr ActivityType kPageB = ActivityType::TianQi;
constexpr ActivityType kPageC = ActivityType::DupFanBei;
constexpr ActivityType kServerPage = ActivityType::SJZDFanBei;
constexpr ActivityType kUnregistered = ActivityType::ShenJiangZhaoMu;

// The cases work through the two recorders set up here. A kind is asked for by event, and what its
// page answers is read back as a count, so a double subscription shows up as 2 and a missing one
// as 0.
class RegistryTest : public ActivityTest {
  protected:
    // Asks the owners for the kind's icon and page; what they answered.
    struct Answers {
        std::size_t icons = 0;
        std::size_t pages = 0;
        engine::Node::Ptr page;
    };
    // Both recordings are emptied first, so the counts belong to this one question. No client step
    // runs between sending and counting, so an answer has to arrive while sendEvent is still
    // running.
    Answers ask(ActivityType kind) {
        icons_->clear();
        pages_->clear();
        EventManager::sendEvent(evt::ACTIVITY_INIT{toInt(kind)});
        EventManager::sendEvent(evt::ACTIVITY_INITPANEL{toInt(kind)});
        // The page stays null when nobody answered, because front() on an empty vector is
        // undefined.
        return {icons_->size(), pages_->size(), pages_->empty() ? nullptr : pages_->front().page};
    }

    void SetUp() override {
        ActivityTest::SetUp();
        icons_ = record<evt::ACTIVITY_ADDICON>();
        pages_ = record<evt::ACTIVITY_ADDPANEL>();
    }

    // Counts matches instead of stopping at the first, so an entry listed twice is told apart from
    // one listed once.
    std::size_t entriesOf(ActivityType kind) {
        const auto& list = pool().getActivityList();
        return static_cast<std::size_t>(
            std::count_if(list.begin(), list.end(),
                          [kind](const ActivityListEntry& entry) { return entry.id == toInt(kind); }));
    }

    std::shared_ptr<std::vector<evt::ACTIVITY_ADDICON>> icons_;
    std::shared_ptr<std::vector<evt::ACTIVITY_ADDPANEL>> pages_;
};

// While registration 11 stands, registration 22 for the same kind is ignored: the icon is 11 and
// the second class builds nothing. After the removal the same second registration takes effect and
// the icon is 22.
TEST_F(RegistryTest, TheFirstRegistrationOfAKindWinsUntilTheKindIsRemoved) {
    auto first = std::make_shared<int>(0);
    auto second = std::make_shared<int>(0);
    g_regActivityPage(kPageA, pageClass(first), 11, "签到");
    g_regActivityPage(kPageA, pageClass(second), 22, "别的");
    g_addActivityToList();

    Answers answers = ask(kPageA);
    // Must stop the case on failure, since the lines below read front() of the recording.
    ASSERT_EQ(answers.icons, 1u);
    EXPECT_EQ(icons_->front().icon, 11);
    EXPECT_EQ(icons_->front().caption, "签到");
    EXPECT_EQ(answers.pages, 1u);
    EXPECT_EQ(*first, 1);
    EXPECT_EQ(*second, 0);

    removeActivityByType(kPageA);
    g_regActivityPage(kPageA, pageClass(second), 22, "别的");
    // Registering does not subscribe by itself. Without this call the new page would leave both
    // questions below unanswered.
    g_addOneActivityToList(kPageA);
    answers = ask(kPageA);
    EXPECT_EQ(answers.icons, 1u);
    EXPECT_EQ(icons_->front().icon, 22);
    EXPECT_EQ(answers.pages, 1u);
    EXPECT_EQ(*first, 1) << "the removed class is not asked again";
    EXPECT_EQ(*second, 1);
}

TEST_F(RegistryTest, AddingAgainGivesOneEntryAndOneSubscriptionPerPage) {
    auto updates = std::make_shared<std::vector<std::int64_t>>();
    g_regActivityPage(kPageA, pageClass(), 1, "签到", [updates](std::int64_t id) { updates->push_back(id); });
    g_regActivityPage(kPageB, pageClass(), 2, "Vip礼包");
    // Two passes stand for entering twice. A second subscription would make the counts below 2.
    for (int entry = 0; entry < 2; ++entry) {
        g_addActivityToList();
    }
    EXPECT_EQ(entriesOf(kPageA) + entriesOf(kPageB), 2u);
    EXPECT_EQ(ask(kPageA).icons, 1u);
    EXPECT_EQ(ask(kPageB).pages, 1u);

    // The id sent is that of kPageB while the function was registered with kPageA. One recorded id
    // therefore shows both that the function is subscribed once and that it is not filtered by
    // kind.
    EventManager::sendEvent(evt::ACTIVITY_SETUPDATE{toInt(kPageB)});
    EXPECT_EQ(*updates, (std::vector<std::int64_t>{toInt(kPageB)}))
        << "the update function hears every id once and decides itself";
}

// The whole-list add covers the kinds known at that moment. A kind registered later has neither a
// subscription nor a list entry until g_addOneActivityToList names it.
TEST_F(RegistryTest, APageRegisteredAfterTheEntryWaitsForItsOwnAdd) {
    g_addActivityToList();
    // The last argument puts the page into the set that removeFromServerActivity() forgets. The
    // empty braces before it pass no update function.
    g_regActivityPage(kServerPage, pageClass(), 3, "马拉松", {}, true);
    EXPECT_EQ(ask(kServerPage).icons, 0u);
    EXPECT_FALSE(pool().checkActByType(toInt(kServerPage)));

    g_addOneActivityToList(kUnregistered);
    EXPECT_EQ(entriesOf(kUnregistered), 0u) << "an unregistered kind adds nothing";

    g_addOneActivityToList(kServerPage);
    EXPECT_TRUE(pool().checkActByType(toInt(kServerPage)));
    EXPECT_EQ(ask(kServerPage).icons, 1u);
}

TEST_F(RegistryTest, ARemovedKindAnswersNothingWhileItsUpdateFunctionStillHears) {
    auto updates = std::make_shared<int>(0);
    g_regActivityPage(kPageC, pageClass(), 4, "新手福利", [updates](std::int64_t) { ++*updates; });
    g_addActivityToList();

    // Removal by event ends the registration and both answers, but the update function stays
    // subscribed and the list entry stays in the pool. Code that reads the list can therefore meet
    // an entry whose kind is no longer registered.
    EventManager::sendEvent(evt::REMOVE_ACTIVITY_FROM_LIST{toInt(kPageC)});
    EXPECT_FALSE(isActivityPageRegistered(kPageC));
    const Answers answers = ask(kPageC);
    EXPECT_EQ(answers.icons, 0u);
    EXPECT_EQ(answers.pages, 0u);
    EventManager::sendEvent(evt::ACTIVITY_SETUPDATE{toInt(kPageC)});
    EXPECT_EQ(*updates, 1);
    EXPECT_TRUE(pool().checkActByType(toInt(kPageC))) << "the list entry goes only with delActivityToList";
    removeActivityByType(kPageC);  // nothing left to remove
}

TEST_F(RegistryTest, ServerPagesAreForgottenOnceAndLoadTimePagesStay) {
    g_regActivityPage(kPageA, pageClass(), 1, "签到");
    g_regActivityPage(kServerPage, pageClass(), 2, "马拉松", {}, true);
    g_regActivityPage(kPageC, pageClass(), 3, "新手福利", {}, true);
    // This removal has to take the kind out of the server set as well. If it stayed there, the
    // removal of the server pages below would also drop the plain registration that follows.
    removeActivityByType(kPageC);
    // A later registration of the kind is not the one the server set holds.
    g_regActivityPage(kPageC, pageClass(), 3, "新手福利");
    g_addActivityToList();

    removeFromServerActivity();
    EXPECT_TRUE(isActivityPageRegistered(kPageA));
    EXPECT_FALSE(isActivityPageRegistered(kServerPage));
    EXPECT_TRUE(isActivityPageRegistered(kPageC));
    EXPECT_EQ(ask(kServerPage).icons, 0u);
    EXPECT_EQ(ask(kPageA).icons, 1u);

    // Registered without the server flag this time. A set that still held the kind from before
    // would make the second removal take this registration away.
    g_regActivityPage(kServerPage, pageClass(), 2, "马拉松");
    removeFromServerActivity();
    EXPECT_TRUE(isActivityPageRegistered(kServerPage)) << "the set was emptied by the first call";
}

TEST_F(RegistryTest, TheEntryToTheMainSceneListsPagesAndHeldActivitiesAndAppliesPendingTips) {
    g_regActivityPage(kPageA, pageClass(), 1, "签到");
    g_regActivityPage(kPageB, pageClass(), 2, "Vip礼包");
    hold({activity(501, ActivityType::LeiChong)});
    // Entry 777 has neither a held activity nor a registered page behind it. It is the stale entry
    // that must not come back when the list is rebuilt, while 501 returns because its activity is
    // held.
    pool().addActivityToList(777, toInt(ActivityType::ExpAdd));
    // Before the list exists a first tip state is only recorded.
    pool().clearActivityList();
    pool().updateTipList(toInt(kPageB));
    EXPECT_TRUE(pool().getActivityList().empty());

    auto redPoints = record<evt::UI_RED_POINT_OPEN>();
    client_->enterMainScene();
    EnterMainCall::run();

    std::vector<std::int64_t> ids;
    for (const ActivityListEntry& entry : pool().getActivityList()) {
        // The client's own pages are listed too; the case looks at its own.
        if (entry.id == 501 || entry.id == 777 || entry.id == toInt(kPageA) || entry.id == toInt(kPageB)) {
            ids.push_back(entry.id);
        }
    }
    // Both sides are sorted because the case makes no claim about list order. Duplicates are kept,
    // so a kind listed twice would still break the comparison.
    std::sort(ids.begin(), ids.end());
    std::vector<std::int64_t> wanted{501, toInt(kPageA), toInt(kPageB)};
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(ids, wanted) << "the stale entry went with the list";
    ASSERT_NE(pool().findEntry(toInt(kPageB)), nullptr);
    EXPECT_TRUE(pool().findEntry(toInt(kPageB))->tip);
    EXPECT_FALSE(pool().findEntry(toInt(kPageA))->tip);
    EXPECT_TRUE(std::any_of(redPoints->begin(), redPoints->end(), [](const evt::UI_RED_POINT_OPEN& open) {
        return open.key == evt::RedPointKey(eUI::UI_ActivityMain);
    })) << "the activity button lights at ENTER_MAIN";
}

TEST_F(RegistryTest, LeavingTheMainSceneForgetsServerPagesAndDropsEveryPageInstance) {
    g_regActivityPage(kPageA, pageClass(), 1, "签到");
    g_regActivityPage(kServerPage, pageClass(), 2, "马拉松", {}, true);
    client_->enterMainScene();
    EnterMainCall::run();
    // The handler holds the counter by shared pointer, so the counter stays valid for as long as
    // the handler is registered. It counts events, so one event must do for dropping the pages.
    auto dropped = std::make_shared<int>(0);
    EventManager::registEvent(EVT::ACTIVITY_REMOVEPAGE,
                              EventHandler([dropped](const EventArgs&) { ++*dropped; }), this);

    client_->enterLoginScene();
    client_->step();
    EXPECT_EQ(*dropped, 1);
    EXPECT_FALSE(isActivityPageRegistered(kServerPage));
    EXPECT_TRUE(isActivityPageRegistered(kPageA)) << "pages of the load survive the return to login";
}

}  // namespace
}  // namespace activitytest
