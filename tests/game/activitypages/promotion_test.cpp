// The referral pool's claim counters and the newcomer road over the devserver: the bind dialog sends the id
// as typed, never empty, at most one a second; an unknown referrer keeps the dialog at its input; the names
// in the confirmation are escaped; binding then claiming leaves a disabled claim button.

#include "game/activitypages/ActivityPagesFixture.h"

#include "devserver/DevServerPromotion.h"

#include "app/public/ActivityPagePacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/activity/ActivityNovice.h"
#include "app/ui/activity/ActivityWindowIds.h"
#include "app/ui/activity/PromotionData.h"
#include "engine/ui/RichText.h"

namespace {

// Rule tests that fill the referral pool by hand, with no login and no window; PromotionRoadTest
// below takes the same pool through a login and the bind dialog. Each test hands a record to the
// object behind g_getPromotionData() and reads the claim state back from it. That object is shared
// by all callers, so it has to be emptied between tests.
class PromotionRulesTest : public RepoTablesTest {
  protected:
    void TearDown() override {
        // The pool outlives the fixture. A record left here would reach the next test, and
        // AClaimMovesTheCountersBeforeAnyNewRecord begins by expecting a pool without one.
        g_clearPromotionData();
        RepoTablesTest::TearDown();
    }
};

// A stage is claimable when its open claims are above zero and the claims already taken are below
// the stage maximum. The two counters are not compared with each other: one open claim with two
// taken still counts, as the next test shows.
TEST_F(PromotionRulesTest, AStageIsClaimableOnlyWithOpenClaimsBelowItsMaximum) {
    // Stage maxima of the sample table: 5, 5, 3.
    struct Case {
        std::vector<std::int32_t> times;
        std::vector<std::int32_t> getalready;
        int stage;
        bool claimable;
    };
    // Stage 3 has a maximum of 3, so four open claims are claimable with two taken and no longer
    // with three. Stages are numbered from 1, which puts 0 and 4 outside the table. The last row
    // sends a record shorter than the table, and stage 2 must then read as not claimable.
    const Case cases[] = {
        {{1, 0, 0}, {0, 0, 0}, 1, true},  {{0, 0, 0}, {0, 0, 0}, 1, false},
        {{2, 0, 0}, {5, 0, 0}, 1, false}, {{0, 0, 4}, {0, 0, 2}, 3, true},
        {{0, 0, 4}, {0, 0, 3}, 3, false}, {{1, 1, 1}, {0, 0, 0}, 4, false},
        {{1, 1, 1}, {0, 0, 0}, 0, false}, {{1}, {0}, 2, false},
    };
    for (const Case& c : cases) {
        // Clearing comes before the reference is fetched, so each case starts without the counters
        // of the one before.
        g_clearPromotionData();
        PromotionData& data = g_getPromotionData();
        ASSERT_EQ(data.stageCount(), 3);
        // The last two fields are the open claims and the claims already taken, one number per
        // stage.
        data.setData(pkt::SC_TGQueryEnc{0, 0, "", 0, c.times, c.getalready});
        EXPECT_EQ(data.getIsCanCollect(c.stage), c.claimable) << "stage " << c.stage;
    }
}

TEST_F(PromotionRulesTest, AClaimMovesTheCountersBeforeAnyNewRecord) {
    PromotionData& data = g_getPromotionData();
    EXPECT_FALSE(data.getIsBinding());
    EXPECT_FALSE(data.getIsCanCollect(1)) << "no record, nothing claimable";
    // Stage 3 has one open claim and two of its three taken, so exactly one more claim fits.
    data.setData(pkt::SC_TGQueryEnc{2, 0, "", 0, {0, 0, 1}, {0, 0, 2}});
    ASSERT_TRUE(data.getIsCanCollect(3));
    EXPECT_TRUE(PromotionMsg::checkShowRedPoint());
    // No setData() follows, so the count of 3 and the vanished red point can only come from this
    // call.
    data.addCollectTimes(3);
    EXPECT_EQ(data.getCollectTimes(3), 3);
    EXPECT_FALSE(data.getIsCanCollect(3));
    EXPECT_FALSE(PromotionMsg::checkShowRedPoint()) << "the tip follows the counters, not a new record";
    // Stage 9 does not exist. The call must leave the counters alone, and stage 1 still reads 0.
    data.addCollectTimes(9);
    EXPECT_EQ(data.getCollectTimes(1), 0);
    EXPECT_EQ(data.rows().front().enclist,
              (std::vector<RewardEntry>{{4, 40002, 5}, {RewardType::unbind, 0, 200}}));
}

// Runs the newcomer page and its bind dialog against the devserver. The page switch and the
// server's promotion state are set in SetUp(), before any test logs in.
class PromotionRoadTest : public ActivityPagesTest {
  protected:
    void SetUp() override {
        ActivityPagesTest::SetUp();
        setNoviceSwitchedOn(true);
        server.featureState<devserver::PromotionState>().open = true;
    }
    void TearDown() override {
        // The switch is not part of the fixture object, so it is put back for the tests that
        // follow.
        setNoviceSwitchedOn(false);
        ActivityPagesTest::TearDown();
    }
    // Waits for the registration that follows the login, adds the list entry and then opens the
    // page. The expectation does not stop the test, so callers check the returned pointer
    // themselves.
    std::shared_ptr<ActivityNovice> novicePage() {
        EXPECT_TRUE(waitFor([] { return isActivityPageRegistered(ActivityType::Novice); }));
        g_addOneActivityToList(ActivityType::Novice);
        return page<ActivityNovice>(ActivityType::Novice);
    }
    // Closes the waiting layer before opening the dialog and steps the client once before looking
    // the window up. The result can be null, which callers assert against.
    std::shared_ptr<NoviceBox> openBox() {
        client.close(eUI::UI_WAITINGLAYER);
        client.open(eUI::UI_NoviceBox);
        client.step();
        return client.window<NoviceBox>(eUI::UI_NoviceBox);
    }
    // An empty optional means that no try packet arrived, which keeps that case apart from a
    // packet with an empty id.
    std::optional<std::string> lastTry() const {
        const auto sent = server.lastReceived<pkt::CS_TGTryBind>(packetId(PktType::CS_TGTryBind));
        return sent ? std::optional<std::string>(sent->playerid) : std::nullopt;
    }
};

TEST_F(PromotionRoadTest, ANewcomerBindsAsTypedAndClaimsOnce) {
    login();
    auto novice = novicePage();
    ASSERT_TRUE(novice);
    EXPECT_TRUE(novice->bindButton()->isVisible());
    EXPECT_FALSE(novice->claimButton()->isVisible());

    auto box = openBox();
    ASSERT_TRUE(box);
    ASSERT_EQ(box->kind(), NoviceBoxType::EDITBOX);
    box->ok();
    EXPECT_EQ(lastTip(), "请输入正确的推广员ID");
    EXPECT_EQ(received(PktType::CS_TGTryBind), 0u) << "an empty id is never sent";

    // Unknown referrer: the dialog keeps its input and the id can be changed.
    box->idBox()->setText("555");
    // The empty press above sent nothing and does not start the one-second wait, so this id goes
    // out without the clock being advanced.
    box->ok();
    ASSERT_TRUE(answered(PktType::CS_TGTryBind, 1));
    EXPECT_EQ(lastTip(), "非法的推广员ID");
    EXPECT_EQ(box->kind(), NoviceBoxType::EDITBOX);

    box->idBox()->setText(" 10086");
    // This press falls within a second of the last one and is swallowed. The padded text stays in
    // the input and goes out with the next press.
    box->ok();
    client.step();
    EXPECT_EQ(received(PktType::CS_TGTryBind), 1u) << "at most one id a second";
    // Moving the engine clock by 1.1 seconds passes the limit without a real wait.
    engine::Clock::advance(1.1);
    box->ok();
    ASSERT_TRUE(answered(PktType::CS_TGTryBind, 2));
    EXPECT_EQ(lastTry(), " 10086") << "as typed";
    EXPECT_EQ(lastTip(), "非法的推广员ID") << "the devserver knows no padded id";

    box->idBox()->setText("10086");
    engine::Clock::advance(1.1);
    box->ok();
    ASSERT_TRUE(answered(PktType::CS_TGTryBind, 3));
    ASSERT_EQ(box->kind(), NoviceBoxType::SURE);
    // The input is changed after the server accepted the id. The bind packet must still carry
    // 10086, the id the player was asked to confirm.
    box->idBox()->setText("changed after");
    engine::Clock::advance(1.1);
    box->ok();
    ASSERT_TRUE(answered(PktType::CS_TGBind, 1));
    const auto bind = server.lastReceived<pkt::CS_TGBind>(packetId(PktType::CS_TGBind));
    ASSERT_TRUE(bind);
    EXPECT_EQ(bind->playerid, "10086") << "the id typed at the input";
    EXPECT_EQ(lastTip(), "绑定成功");
    EXPECT_FALSE(client.isShown(eUI::UI_NoviceBox));
    EXPECT_FALSE(novice->bindButton()->isVisible());
    EXPECT_TRUE(novice->claimButton()->isVisible());
    EXPECT_TRUE(novice->claimButton()->isTouchEnabled());

    // The reply has to make the claim button both untouchable and dim, or a second claim could
    // still be tapped.
    novice->getReward();
    ASSERT_TRUE(answered(PktType::CS_GetBindEnc, 1));
    EXPECT_EQ(lastRewards(), (std::vector<RewardEntry>{{4, 40002, 5}, {RewardType::unbind, 0, 200}}));
    EXPECT_FALSE(novice->claimButton()->isTouchEnabled());
    EXPECT_FALSE(novice->claimButton()->isBright());
}

TEST_F(PromotionRoadTest, TheConfirmationEscapesNamesAndAReopenStartsEmpty) {
    login();
    ASSERT_TRUE(novicePage());
    auto box = openBox();
    ASSERT_TRUE(box);
    box->idBox()->setText("10086");
    box->ok();
    ASSERT_TRUE(answered(PktType::CS_TGTryBind, 1));
    ASSERT_EQ(box->kind(), NoviceBoxType::SURE);
    // The server id became its name in the list; the referrer's markup shows as the letters it is.
    auto* rich = dynamic_cast<engine::ui::RichText*>(client.find("//RichText_question"));
    ASSERT_NE(rich, nullptr);
    std::string question;
    // The question is spread over several elements, so their texts are joined before the
    // comparison. The literal <b> in the result and the count of five together show that the name
    // was not parsed as markup.
    for (const engine::ui::RichElement& element : rich->getElements()) {
        question += element.text;
    }
    EXPECT_EQ(question, "是否确定与【三区 烈焰】-老<b>玩家建立伙伴关系？");
    EXPECT_EQ(rich->getElements().size(), 5u) << "no run of the name's own making";

    // The step after closing lets the old dialog go before a new one opens. The variable box still
    // points at the old window until it is assigned again.
    client.close(eUI::UI_NoviceBox);
    client.step();
    box = openBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->kind(), NoviceBoxType::EDITBOX);
    EXPECT_EQ(box->referrerId(), "");
}

TEST_F(PromotionRoadTest, ASwitchedOffPageIsNeverRegistered) {
    // SetUp() has turned the switch on, so it is turned off again here, ahead of the login that
    // would register the page.
    setNoviceSwitchedOn(false);
    login();
    // Waiting for the record first gives the check below its meaning: without it the page could be
    // missing merely because no reply had arrived yet.
    ASSERT_TRUE(waitFor([] { return g_getPromotionData().record().has_value(); }));
    EXPECT_FALSE(isActivityPageRegistered(ActivityType::Novice));
}

}  // namespace
