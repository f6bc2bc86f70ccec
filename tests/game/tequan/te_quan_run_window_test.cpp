// The privileged sweep's run window: the cards of a reply shown one by one, the demon fights, the way out
// after any reply, and a run carried on or ended from the demon popup.

#include "TeQuanFixture.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/public/bagsystem/ItemExp.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/tequan/TeQuanDupCleanMainUI.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace tequantest {
namespace {

// Drives the sweep window through the real pool with replies made by hand and reads back what the
// player would see. startRun fills the pool, sends the first request and only then opens the
// window; reply feeds it an answer, and client().step or runFor lets time pass so that queued
// cards and closings take effect. The helpers look widgets up by name at the moment of the call,
// so they reflect the window's present state. The later tests send the demon popup's events
// directly and check both sides of a run: the window and the pool's queue.
class TeQuanRunWindowTest : public TeQuanTest {
  public:
    void SetUp() override {
        TeQuanTest::SetUp();
        // Below the sample table's highest level, so that the experience shows.
        PlayerData::get().level = 5;
        chapters(1, {kChapter, kNextChapter});
        // Only kTop gets a third value, and in the card cases below only its card shows the
        // no-attempts tip.
        checkpoints(1, kChapter, {record(kFoot, 3), record(kSlope, 3), record(kTop, 3, 3)});
    }
    // A run of the queue with its window open, the first request out.
    void startRun(std::vector<std::uint32_t> queue, TeQuanFlags flags = {}, std::int64_t count = 5) {
        // The pool must be filled before saoDang, which starts the run from these settings. A
        // failed ASSERT leaves startRun alone, not the calling test, so the caller goes on to its
        // own checks.
        pool().setAutoFlay(flags);
        pool().setDupType(1);
        pool().setMaxSaoDang(count);
        pool().setTeqanCleanList(std::move(queue));
        ASSERT_TRUE(pool().saoDang());
        client().open(eUI::UI_TEQQUANDUP_CLEAN_MAIN_UI);
        client().step();
    }
    // A closed window, a missing list and a list without cards all give an empty vector, so a
    // count of 0 does not tell them apart.
    std::vector<engine::Node::Ptr> cards() {
        auto* list = dynamic_cast<engine::ui::ListView*>(client().find("//ListView_list"));
        return list == nullptr ? std::vector<engine::Node::Ptr>{} : list->getItems();
    }
    static std::string textIn(const engine::Node::Ptr& card, std::string_view name) {
        // The search starts at the card and not at the window, because several cards carry labels
        // of the same name.
        auto* label =
            dynamic_cast<engine::ui::Text*>(engine::ui::findByName(card.get(), "//" + std::string(name)));
        // The marker keeps an absent label apart from one whose text is empty, and a failed
        // comparison then names the cause.
        return label == nullptr ? "<missing>" : label->getString();
    }
    // False means hidden or absent, so an EXPECT_FALSE on a misspelt name would pass as well.
    static bool shownIn(const engine::Node::Ptr& card, std::string_view name) {
        engine::Node* node = engine::ui::findByName(card.get(), "//" + std::string(name));
        return node != nullptr && node->isVisible();
    }
    bool finishShown() {
        engine::Node* finish = client().find("//Button_finish");
        return finish != nullptr && finish->isVisible();
    }
};

TEST_F(TeQuanRunWindowTest, ThreeResultsShowThreeCardsAFifthOfASecondApartAndThenTheWayOut) {
    startRun({kFoot, kSlope, kTop});
    reply({swept(kFoot, 5), swept(kSlope, 5), swept(kTop, 3)});
    EXPECT_EQ(cards().size(), 1u) << "the first card at once";
    // When each further card and the way out appeared, frame by frame.
    const double frame = 1.0 / 30;
    // Times count from the reply, when the first card is already there. With cards at 0.2 and 0.4
    // and the button at 0.6, the three gaps are 0.2 each, well inside the 1.5 seconds watched.
    std::vector<double> shownAt;
    std::optional<double> finishAt;
    std::size_t seen = cards().size();
    for (double now = frame; now < 1.5; now += frame) {
        client().step(frame);
        // A frame adds one entry however many cards it brings, so two cards in the same frame
        // would leave shownAt one short and fail the size check.
        if (cards().size() != seen) {
            seen = cards().size();
            shownAt.push_back(now);
        }
        // Only the first sighting is kept; later frames must not move the time.
        if (!finishAt && finishShown()) {
            finishAt = now;
            EXPECT_EQ(cards().size(), 3u) << "the way out follows the last card";
        }
    }
    ASSERT_EQ(shownAt.size(), 2u);
    ASSERT_TRUE(finishAt);
    const double gaps[] = {shownAt[0], shownAt[1] - shownAt[0], *finishAt - shownAt[1]};
    for (const double gap : gaps) {
        // The small allowance below absorbs rounding from adding up frames. The two frames above,
        // up to about 0.267, allow for a timer that can fire only on a frame.
        EXPECT_GE(gap, 0.2 - 1e-6);
        EXPECT_LT(gap, 0.2 + 2 * frame);
    }
    EXPECT_FALSE(client().find("//Button_stop")->isVisible()) << "a privileged run cannot be stopped";

    ASSERT_TRUE(client().tap("//Button_finish"));
    client().step();
    EXPECT_FALSE(client().isOpen(eUI::UI_TEQQUANDUP_CLEAN_MAIN_UI));
}

TEST_F(TeQuanRunWindowTest, ACheckpointCardNamesItsPlaceAndCountsTheRunsSweepsAndStamina) {
    struct Case {
        const char* name;
        pkt::S2C_CleanUp result;
        bool sell;
        std::string title;
        std::string exp;
        std::string money;
        std::string sweeps;
        std::string stamina;
        bool noAttemptsTip;
        bool nothing;
    };
    // Extras are expected as a separate part of the text, "100+20", and not summed into 120.
    pkt::S2C_CleanUp extra = swept(kSlope, 3);
    extra.ExtraExp = 20;
    extra.ExtraBind = 40;
    pkt::S2C_CleanUp hero = swept(kSlope, 3);
    hero.Reward = {{RewardType::partner, 21001, 2}};
    pkt::S2C_CleanUp unlisted = swept(kValley, 1);
    const Case cases[] = {
        {"the slope, 3 of 5", swept(kSlope, 3), false, "扫荡:1-2山腰", "100", "200", "3/5", "30", false,
         true},
        {"the extras", extra, false, "扫荡:1-2山腰", "100+20", "200+40", "3/5", "30", false, true},
        {"a hero kept", hero, false, "扫荡:1-2山腰", "100", "200", "3/5", "30", false, false},
        {"the top, no attempts left", swept(kTop, 2), false, "扫荡:1-3山顶", "100", "200", "2/5", "24", true,
         true},
        {"a chapter not received", unlisted, false, "扫荡:谷口", "100", "200", "1/5", "6", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The queue holds just kSlope in each case, so the titles of kTop and kValley can come
        // only from the reply. The 5 in "3/5" is startRun's default count, and the stamina is the
        // runs times the place's cost: 3 x 10 = 30 on the slope, 2 x 12 = 24 on the top.
        startRun({kSlope}, TeQuanFlags{false, c.sell, false, false});
        reply({c.result});
        ASSERT_EQ(cards().size(), 1u);
        const engine::Node::Ptr card = cards().front();
        EXPECT_EQ(textIn(card, "Label_Title"), c.title);
        EXPECT_EQ(textIn(card, "Label_ExpValue"), c.exp);
        EXPECT_EQ(textIn(card, "Label_MoneyValue"), c.money);
        EXPECT_EQ(textIn(card, "Label_san_dang_num"), c.sweeps);
        EXPECT_EQ(textIn(card, "Label_tili_num"), c.stamina);
        EXPECT_EQ(shownIn(card, "Label_san_tip"), c.noAttemptsTip);
        EXPECT_EQ(shownIn(card, "Label_Nothing"), c.nothing);
        EXPECT_FALSE(shownIn(card, "Label_use_chang"));
        EXPECT_FALSE(shownIn(card, "Label_use_chang_num"));
        // Each row has sell off, which this check relies on; a row with sell on would need its own
        // expectation.
        if (!c.nothing) {
            EXPECT_FALSE(shownIn(card, "sell_icon")) << "with sell off a hero shows no sell mark";
        }
        // Closing drops the old cards, so the next case starts from an empty list and its count of
        // 1 stays meaningful.
        client().close(eUI::UI_TEQQUANDUP_CLEAN_MAIN_UI);
        client().step();
    }

    PlayerData::get().level = 20;
    startRun({kSlope});
    reply({extra});
    ASSERT_EQ(cards().size(), 1u);
    EXPECT_EQ(textIn(cards().front(), "Label_ExpValue"), GlobalFun::getConsStr(110241))
        << "at the highest level the experience gives way to a text";
}

TEST_F(TeQuanRunWindowTest, SoldHeroesAddTheirValueToTheCoins) {
    startRun({kSlope}, TeQuanFlags{false, true, false, false});
    pkt::S2C_CleanUp hero = swept(kSlope, 1);
    hero.Reward = {{RewardType::partner, 21001, 2}};
    reply({hero});
    ASSERT_EQ(cards().size(), 1u);
    const std::int64_t worth = itemmodel::GetPartnerExpConfig(21001, 1);
    // With a worth of 0 the expected text would be 200 whether or not the sale was counted, and
    // the test would prove nothing.
    ASSERT_GT(worth, 0);
    EXPECT_EQ(textIn(cards().front(), "Label_MoneyValue"), std::to_string(200 + 2 * worth));
    EXPECT_TRUE(shownIn(cards().front(), "sell_icon"));
}

TEST_F(TeQuanRunWindowTest, DemonFightsShowAsDemonCards) {
    startRun({kSlope, kTop});
    reply({swept(kSlope, 5), demon("nobody")});
    // Half a second is more than the fifth of a second the second card waits for.
    client().runFor(0.5);
    ASSERT_EQ(cards().size(), 2u);
    EXPECT_EQ(textIn(cards()[0], "Label_san_dang_num"), "5/5") << "the checkpoint card first";
    EXPECT_EQ(textIn(cards()[1], "Label_Title"), "遭遇兽族入侵") << "an owner without a demon record";
    EXPECT_EQ(textIn(cards()[1], "Label_hurt"), "1200");
    EXPECT_FALSE(shownIn(cards()[1], "Label_kill"));

    // No time passes between this reply and the check, so the third card cannot have come from the
    // timer.
    reply({demon("nobody")});
    EXPECT_EQ(cards().size(), 3u) << "a lone fight at once";
}

TEST_F(TeQuanRunWindowTest, ALoneFightLeavesTheWayOutAloneButEveryRunEndingReplyShowsIt) {
    struct Case {
        const char* name;
        std::vector<pkt::S2C_CleanUp> answer;
        bool finish;
        std::size_t cards;
        // The default lets the rows that do not fight automatically leave the field out.
        bool autoKill = false;
    };
    const Case cases[] = {
        {"a lone fight: the popup decides", {demon("a")}, false, 1},
        {"a lone fight fought automatically: no popup comes", {demon("a")}, true, 1, true},
        {"an empty reply", {}, true, 0},
        {"two fights and nothing else", {demon("a"), demon("b")}, true, 2},
        {"two automatic fights and nothing else", {demon("a"), demon("b")}, true, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startRun({kSlope}, TeQuanFlags{.autoKill = c.autoKill});
        reply(c.answer);
        // Two cards need 0.2 seconds and the way out another 0.2, so 0.5 covers the longest case.
        // It also gives a wrongly shown button time to appear in the case that expects none.
        client().runFor(0.5);
        EXPECT_EQ(finishShown(), c.finish);
        EXPECT_EQ(cards().size(), c.cards);
        client().close(eUI::UI_TEQQUANDUP_CLEAN_MAIN_UI);
        client().step();
    }
}

TEST_F(TeQuanRunWindowTest, ADemonLetGoCarriesTheRunOnOrShowsTheWayOut) {
    startRun({kSlope, kFoot}, TeQuanFlags{false, false, true, false});
    reply({demon("a")});
    // Counted after the demon's reply, so the difference is only what the ignore events send.
    const std::size_t before = sweeps();
    EventManager::sendEvent(EVT::MOSHEN_COMEUP_IGNORE);
    EXPECT_EQ(sweeps(), before + 1) << "the queue still holds sweepable checkpoints";
    EXPECT_FALSE(finishShown());

    // Without stamina the queued checkpoints can no longer be swept, so the same event now sends
    // no request and ends the run instead.
    setStamina(0);
    EventManager::sendEvent(EVT::MOSHEN_COMEUP_IGNORE);
    EXPECT_EQ(sweeps(), before + 1);
    EXPECT_TRUE(finishShown()) << "nothing left to sweep";
    EXPECT_TRUE(pool().isCueMoShen());
}

TEST_F(TeQuanRunWindowTest, GoingToFightTheDemonOrClosingEndsTheRun) {
    for (const bool fight : {true, false}) {
        SCOPED_TRACE(fight ? "fight" : "close");
        startRun({kSlope, kFoot}, TeQuanFlags{false, false, true, false});
        // Shows that the flag is off during the run; otherwise finding it on at the end would not
        // prove that the ending restored it.
        ASSERT_FALSE(pool().isCueMoShen());
        if (fight) {
            EventManager::sendEvent(EVT::MOSHEN_COMEUP_FIGHT);
        } else {
            client().close(eUI::UI_TEQQUANDUP_CLEAN_MAIN_UI);
        }
        // The closing is checked after a step, while both ways must also leave the queue empty,
        // which the second pass needs for a fresh start.
        client().step();
        EXPECT_FALSE(client().isOpen(eUI::UI_TEQQUANDUP_CLEAN_MAIN_UI));
        EXPECT_TRUE(pool().getTeqanCleanAll().empty());
        EXPECT_TRUE(pool().isCueMoShen());
    }
}

TEST_F(TeQuanRunWindowTest, TheStaminaItemsHeldFollowTheBag) {
    holdItems(ITEM_ID_TLD, 4);
    startRun({kSlope});
    EXPECT_EQ(client().text("//Text_xc"), "4");
    // The window stays open while the bag changes, so a label filled only at opening would still
    // read 4.
    holdItems(ITEM_ID_TLD, 3);
    EXPECT_EQ(client().text("//Text_xc"), "3");
}

}  // namespace
}  // namespace tequantest
