// The referrer's side over the devserver: a record at level 30 or more registers the referral page, whose
// stage rows follow the counters and claim through the server; the invitation escapes the names it shows and
// shares the plain words with the link; reaching level 30 lists the page at once and the newcomer entry
// leaves; review mode registers nothing.

#include "game/activitypages/ActivityPagesFixture.h"

#include "devserver/DevServerPromotion.h"

#include "app/public/ActivityPagePacket.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/sdkMgr/SdkMgr.h"
#include "app/ui/activity/ActivityPromotion.h"
#include "app/ui/activity/ActivityWindowIds.h"
#include "app/ui/activity/PromotionData.h"
#include "app/ui/common/SafeMarkup.h"
#include "config/Config.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

class PromotionReferrerTest : public ActivityPagesTest {
  protected:
    // The referrer's counters on the devserver, then the record the page asks for.
    void record(std::vector<std::int32_t> times, std::vector<std::int32_t> getalready) {
        // Fills the server's role first and asks afterwards, so the reply carries these numbers.
        // Indexing creates the role's entry if there is none yet.
        devserver::PromotionRole& role =
            server.featureState<devserver::PromotionState>().roles[PlayerData::get().getPalyerId()];
        role.tgnum = 2;
        role.times = std::move(times);
        role.getalready = std::move(getalready);
        // The count is read before the request, so that the wait is for this reply and not for an
        // earlier one. This lets a test call the helper more than once.
        const std::size_t before = received(PktType::CS_TGQueryEnc);
        PromotionMsg::getPromotionInfo();
        ASSERT_TRUE(answered(PktType::CS_TGQueryEnc, before + 1));
    }
    // Stages count from 1 and cells from 0. A cell the table does not hold gives null, which the
    // two helpers below accept.
    engine::Node* stage(ActivityPromotion& view, int number) {
        engine::Node* cell = view.table()->cellAtIndex(static_cast<std::size_t>(number - 1));
        return cell == nullptr ? nullptr : cell->getChildByName("Stage_" + std::to_string(number));
    }
    std::string textOf(engine::Node* row, const char* name) {
        auto* label = row == nullptr ? nullptr : dynamic_cast<engine::ui::Text*>(row->getChildByName(name));
        return label == nullptr ? "" : label->getString();
    }
    engine::ui::Button* claimOf(engine::Node* row) {
        return row == nullptr ? nullptr
                              : dynamic_cast<engine::ui::Button*>(row->getChildByName("Button_get"));
    }
};

// The level is set before the record arrives because the reply registers the page only from level
// 30 on.
TEST_F(PromotionReferrerTest, AReferrersStagesFollowTheServersCounters) {
    login();
    PlayerData::get().level = 35;
    record({0, 0, 1}, {0, 0, 2});
    ASSERT_TRUE(isActivityPageRegistered(ActivityType::Promotion));
    g_addOneActivityToList(ActivityType::Promotion);
    auto view = page<ActivityPromotion>(ActivityType::Promotion);
    ASSERT_TRUE(view);
    // Asked again with the page open, so the view is drawn from a reply that reaches it while it
    // is showing.
    record({0, 0, 1}, {0, 0, 2});
    EXPECT_EQ(view->countLabel()->getString(), "已推广2位");
    EXPECT_EQ(view->table()->numberOfCells(), 4u) << "three stages and the spacer";

    engine::Node* third = stage(*view, 3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(textOf(third, "Label_condition"), "小伙伴战力达到60万可领取");
    // Two of this stage's three claims are already made and one is open, so the button reacts.
    // Stage 1 has no open claim and its button stays off.
    EXPECT_EQ(textOf(third, "Label_progress"), "2/3");
    ASSERT_NE(claimOf(third), nullptr);
    EXPECT_TRUE(claimOf(third)->isTouchEnabled());
    EXPECT_FALSE(claimOf(stage(*view, 1))->isTouchEnabled()) << "no open claims";

    PromotionMsg::getPromotionReward(3);
    ASSERT_TRUE(answered(PktType::CS_TGGetEnc, 1));
    EXPECT_EQ(lastRewards(), (std::vector<RewardEntry>{{4, 40003, 2}}));
    // The row is looked up again because the reply may have rebuilt the table's cells, which would
    // leave the earlier pointer stale.
    third = stage(*view, 3);
    EXPECT_EQ(textOf(third, "Label_progress"), "3/3");
    EXPECT_FALSE(claimOf(third)->isTouchEnabled()) << "the stage's maximum is reached";
    EXPECT_FALSE(PromotionMsg::checkShowRedPoint());
}

// The same invitation exists in two forms. The one drawn by a rich text label must escape the
// name, while the shared one must not, or other apps would show the escape codes.
TEST_F(PromotionReferrerTest, TheInvitationEscapesNamesAndSharesThePlainWordsWithTheLink) {
    login();
    PlayerData::get().name = "<b>老大";
    const std::string markup = PromotionInvite::markup();
    EXPECT_EQ(markup.find("<b>老大"), std::string::npos);
    EXPECT_NE(markup.find(SafeMarkup::escape("<b>老大")), std::string::npos);
    const std::string plain = PromotionInvite::plain();
    EXPECT_NE(plain.find("<b>老大"), std::string::npos) << "the shared text is plain";
    EXPECT_NE(plain.find(PlayerData::get().getPalyerId()), std::string::npos);
    // Compares just the tail of the text, as long as the link itself, so the link has to be the
    // very last thing in it.
    EXPECT_EQ(plain.substr(plain.size() - std::string("https://game.example.com/share").size()),
              "https://game.example.com/share");

    client.open(eUI::UI_PromotionBox);
    client.step();
    auto box = client.window<PromotionBox>(eUI::UI_PromotionBox);
    ASSERT_TRUE(box);
    // The list of shares keeps growing, so the test counts from its size before the call.
    const std::size_t before = SdkMgr::desktopShares().size();
    box->share();
    ASSERT_EQ(SdkMgr::desktopShares().size(), before + 1);
    EXPECT_EQ(SdkMgr::desktopShares().back().text, plain);
}

TEST_F(PromotionReferrerTest, ReachingLevelThirtyListsThePageAndTheNewcomerEntryLeaves) {
    login();
    // One level below the limit, where a record arrives and still registers nothing.
    PlayerData::get().level = 29;
    record({0, 0, 0}, {0, 0, 0});
    EXPECT_FALSE(isActivityPageRegistered(ActivityType::Promotion))
        << "below 30 the record registers no page";
    // The newcomer entry is put in the list by hand, since its leaving could not be seen if it had
    // not been there.
    ActivityDataPool::get().addActivityToList(toInt(ActivityType::Novice), toInt(ActivityType::Novice));
    PlayerData::get().level = 30;
    // No new record is requested: reaching the level is enough to register and list the page and
    // to take the newcomer entry out.
    BagServices::get().promotionReached();
    EXPECT_TRUE(isActivityPageRegistered(ActivityType::Promotion));
    EXPECT_NE(ActivityDataPool::get().findEntry(toInt(ActivityType::Promotion)), nullptr);
    EXPECT_EQ(ActivityDataPool::get().findEntry(toInt(ActivityType::Novice)), nullptr);
}

TEST_F(PromotionReferrerTest, ReviewModeRegistersNoReferralPage) {
    login();
    // Level 35 would qualify for the page, so the review flag is left as the one reason for it not
    // being registered.
    PlayerData::get().level = 35;
    Config::get().IOSTISHEN = true;
    regActivityPromotion();
    // The flag is global, so it is put back before the check; left on, it would carry over into
    // the tests that run afterwards.
    Config::get().IOSTISHEN = false;
    EXPECT_FALSE(isActivityPageRegistered(ActivityType::Promotion));
}

}  // namespace
