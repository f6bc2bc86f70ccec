// The quick-entry registry: entries posted and withdrawn by kind and status over the two notices.

#include "TopBarFixture.h"

#include "app/global/EVT.h"
#include "app/ui/MainModule/FenZhengquickEntry.h"

namespace topbartest {
namespace {

namespace QE = FenZhengquickEntry;

// Exercises the quick-entry registry purely through events: a show notice adds an entry, a hide
// notice removes it, and the registry sends an update when its list has changed. An entry is
// identified by kind and status together, and the display list keeps the order of posting. The
// recorder counts updates over a whole test, so the expected counts are running totals. The
// registry's state is read back through getDisplayData().
class QuickEntryTest : public TopBarTest {
  protected:
    static void post(int kind, int status) {
        EventManager::sendEvent(EVT::FENZHEN_BTNSHOW_NOTICE, kind, status);
    }
    static void withdraw(int kind, int status) {
        EventManager::sendEvent(EVT::FENZHEN_BTNHIDE_NOTICE, kind, status);
    }
    // (kind, status) of the display list, in order.
    static std::vector<std::pair<int, int>> shown() {
        // The entries are copied into plain pairs, so a result can be compared without holding
        // pointers into the registry.
        std::vector<std::pair<int, int>> entries;
        for (const QE::Entry* entry : QE::getDisplayData()) {
            entries.emplace_back(entry->type, entry->status);
        }
        return entries;
    }

    EventRecorder updates_{{EVT::FENZHENG_TOPBTN_UPDATE}};
};

TEST_F(QuickEntryTest, PostingTwiceAddsOneEntryAndWithdrawingTheUnpostedSendsNothing) {
    post(QE::GROUPDUP, 1);
    post(QE::GROUPDUP, 1);
    EXPECT_EQ(shown(), (std::vector<std::pair<int, int>>{{QE::GROUPDUP, 1}}));
    EXPECT_EQ(updates_.count(EVT::FENZHENG_TOPBTN_UPDATE), 1u);
    const QE::Entry& entry = *QE::getDisplayData().front();
    EXPECT_EQ(entry.tipText, "共战神界");
    EXPECT_EQ(entry.btnImage, "play/icon_gongzhan.png");

    // Neither call matches a shown entry: SMKD was not posted, and GROUPDUP is shown with status
    // 1, not 2. Both numbers have to agree before something is removed.
    withdraw(QE::SMKD, 1);
    withdraw(QE::GROUPDUP, 2);
    EXPECT_EQ(updates_.count(EVT::FENZHENG_TOPBTN_UPDATE), 1u) << "nothing was removed, yet an update went";
    withdraw(QE::GROUPDUP, 1);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(updates_.count(EVT::FENZHENG_TOPBTN_UPDATE), 2u);
}

// The list goes from 2, 1 to just 1 and then to 1, 2. It follows the time of posting, so a
// returning entry does not get its old place back.
TEST_F(QuickEntryTest, AnEntryPostedAgainGoesToTheEnd) {
    post(QE::JDXL, 2);
    post(QE::JDXL, 1);
    withdraw(QE::JDXL, 2);
    post(QE::JDXL, 2);
    EXPECT_EQ(shown(), (std::vector<std::pair<int, int>>{{QE::JDXL, 1}, {QE::JDXL, 2}}));
    EXPECT_EQ(QE::shownStatuses(QE::JDXL), (std::set<int>{1, 2}));
    EXPECT_EQ(QE::getDisplayData()[0]->tipText, "秘境寻宝");
    EXPECT_EQ(QE::getDisplayData()[1]->tipText, "寻宝奖励");
}

TEST_F(QuickEntryTest, ACallbackOnceGivenStaysWithItsRecord) {
    int clicks = 0;
    QE::Callback first = [&clicks](engine::ui::Widget*) { ++clicks; };
    EventManager::sendEvent(EVT::FENZHEN_BTNSHOW_NOTICE, static_cast<int>(QE::SZRQ), 1, first);
    withdraw(QE::SZRQ, 1);
    // Posted without a callback. The one given before the withdrawal must still be on the record,
    // so the click below counts.
    post(QE::SZRQ, 1);
    ASSERT_EQ(shown().size(), 1u);
    ASSERT_TRUE(QE::getDisplayData().front()->callback);
    QE::getDisplayData().front()->callback(nullptr);
    EXPECT_EQ(clicks, 1);

    // A second posting while shown changes neither the list nor the callback.
    QE::Callback other = [&clicks](engine::ui::Widget*) { clicks += 100; };
    EventManager::sendEvent(EVT::FENZHEN_BTNSHOW_NOTICE, static_cast<int>(QE::SZRQ), 1, other);
    QE::getDisplayData().front()->callback(nullptr);
    // The second callback would add 100, so a replaced one would show as 101 here instead of 2.
    EXPECT_EQ(clicks, 2);
}

TEST_F(QuickEntryTest, KindsTravelAsNumbersMembersOrNamesAndBadPostingsAreLogged) {
    int jumps = 0;
    QE::Callback jump = [&jumps](engine::ui::Widget*) { ++jumps; };
    // The client inventory posts the treasure entry by name.
    EventManager::sendEvent(EVT::FENZHEN_BTNSHOW_NOTICE, std::string("DB"), 1, jump);
    EventManager::sendEvent(EVT::FENZHEN_BTNSHOW_NOTICE, QE::GENERICARENA, 1);
    EXPECT_EQ(shown(), (std::vector<std::pair<int, int>>{{QE::DB, 1}, {QE::GENERICARENA, 1}}));
    QE::getDisplayData().front()->callback(nullptr);
    EXPECT_EQ(jumps, 1);
    EXPECT_EQ(QE::getDisplayData()[1]->btnImage, "genericarena/ui_fenzheng_shenwang.png");

    // Four notices that must change nothing: a status that kind 3 does not have, an unknown
    // number, an unknown name and a kind of type double. The entry and update counts stay at the
    // two good postings.
    post(QE::SJZD, 2);
    post(99, 1);
    EventManager::sendEvent(EVT::FENZHEN_BTNSHOW_NOTICE, std::string("NOPE"), 1);
    EventManager::sendEvent(EVT::FENZHEN_BTNHIDE_NOTICE, 3.5);
    EXPECT_EQ(shown().size(), 2u);
    EXPECT_EQ(updates_.count(EVT::FENZHENG_TOPBTN_UPDATE), 2u);
    EXPECT_TRUE(client_.log().containsError("kind 3 has no status 2"));
    EXPECT_TRUE(client_.log().containsError("unknown entry kind NOPE"));
}

TEST_F(QuickEntryTest, AHubRefreshThatPostsAgainEndsAndTheMineStaysAcrossTheMainScene) {
    // The hub re-posts from inside its update handler; the shown-already rule stops the recursion.
    int refreshes = 0;
    // The address of the counter serves as the owner key. The handler holds a reference to that
    // local, so it is removed by the same key before the test ends.
    EventManager::registEvent(EVT::FENZHENG_TOPBTN_UPDATE, EventHandler([&refreshes](const EventArgs&) {
                                  ++refreshes;
                                  post(QE::SMKD, 1);
                                  post(QE::VIPDUP, 1);
                              }),
                              &refreshes);
    post(QE::SMKD, 1);
    // The first posting sends update 1; inside it SMKD is already shown and VIPDUP is new, which
    // sends update 2. In that nested call both are shown, nothing more is sent and the recursion
    // ends.
    EXPECT_EQ(refreshes, 2);
    EventManager::removeObjectAllFunc(EVT::FENZHENG_TOPBTN_UPDATE, &refreshes);

    client_.enterMainScene();
    client_.enterLoginScene();
    EXPECT_EQ(shown(), (std::vector<std::pair<int, int>>{{QE::SMKD, 1}, {QE::VIPDUP, 1}}))
        << "leaving the main scene must not clear the quick entries";
}

}  // namespace
}  // namespace topbartest
