// The quiz's state: top button 23 and its countdown text, the phases of the player's quiz corrected by the
// time that really passed, a question's arrival, the ranking matched by the player's id, the rank rewards,
// the chat log and the opening gate.

#include "game/timedevents/quiz_fixture.h"

#include "app/global/EventManager.h"
#include "app/public/QuizPacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginEvents.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/answer/AnswerEvents.h"
#include "app/ui/answer/AnswerWindowIds.h"
#include "app/ui/chat/Chat.h"
#include "app/ui/chat/ChatDataPool.h"
#include "app/ui/friend/FriendDataPool.h"
#include "config/Config.h"

#include <optional>
#include <string>
#include <vector>

namespace timedevents {
namespace {

using QuizStateTest = QuizTest;

// Sends one countdown packet per case and compares the button's visibility and its newest text.
// The start countdown takes precedence: with 90 and 600 the text is about the opening, and the end
// is shown when the start is 0. In review the text is still produced, but the button stays hidden.
TEST_F(QuizStateTest, TheTopButtonFollowsBothCountdownsAndStaysHiddenInReview) {
    const struct {
        std::uint32_t opensIn;
        std::uint32_t endsIn;
        bool review;
        bool shown;
        // nullopt means that no button text was raised at all, which is not the same as the empty
        // string raised when a countdown runs out.
        std::optional<std::string> text;
    } cases[] = {
        {0, 0, false, false, std::nullopt},
        {0, 600, false, true, "10分结束"},
        {90, 600, false, true, "1分30秒开启"},
        {90, 600, true, false, "1分30秒开启"},
    };
    for (const auto& c : cases) {
        Config::get().IOSTISHEN = c.review;
        // The fixture gathers signals and texts across pushes, so both are emptied here. Otherwise
        // a case that raises nothing would pass or fail on what an earlier case left behind.
        forgetSignals();
        buttonTexts_.clear();
        push(PktType::SC_BeginCountDown, pkt::SC_BeginCountDown{c.opensIn, c.endsIn, 0, 0});
        EXPECT_EQ(topButton(AnswerDataPool::kTopButton), c.shown) << c.opensIn << "/" << c.endsIn;
        EXPECT_EQ(buttonTexts_.empty() ? std::nullopt : std::optional<std::string>(buttonTexts_.back()),
                  c.text)
            << c.opensIn << "/" << c.endsIn;
        // The timer runs in the 0/0 case too, where neither countdown has anything left.
        EXPECT_TRUE(AnswerDataPool::get().timerRunning());
    }
    // Config is shared by the whole process. Left true, the flag would hide the button in tests
    // that run later.
    Config::get().IOSTISHEN = false;
}

// Walks one quiz from its start countdown to its close: 60 seconds to the start, then 120 to the
// end. The 10 seconds by which the first jump overshoots the start are dropped, not taken off the
// end countdown, so 120 - 119 leaves one second before the last step.
TEST_F(QuizStateTest, TheEndCountdownStartsAfterTheStepThatEndsTheStartAndItsEndClosesTheQuiz) {
    push(PktType::SC_BeginCountDown, pkt::SC_BeginCountDown{60, 120, 0, 0});
    later(70);
    EXPECT_EQ(buttonTexts_.back(), "");
    EXPECT_EQ(AnswerDataPool::get().endCd(), 120) << "not reduced in the step the start ran out";
    later(119);
    EXPECT_EQ(buttonTexts_.back(), "1秒结束");
    // Both windows are opened while a second remains, so that the checks below can see the end
    // countdown close them.
    client_->open(eUI::UI_AnswerMainUI);
    client_->open(eUI::UI_AnswerRankUI);
    client_->step();
    later(1);
    EXPECT_EQ(buttonTexts_.back(), "");
    EXPECT_EQ(topButton(AnswerDataPool::kTopButton), false);
    EXPECT_FALSE(client_->isOpen(eUI::UI_AnswerMainUI));
    EXPECT_FALSE(client_->isOpen(eUI::UI_AnswerRankUI));
    EXPECT_FALSE(AnswerDataPool::get().timerRunning());
}

// Each later() call here stands for one long absence, handled in a single correction. The phase in
// progress loses the whole elapsed time, and what exceeds it is passed on to the next phase.
TEST_F(QuizStateTest, AReturnFromTheBackgroundSubtractsTheWholeAbsenceAndHandsTheRestToTheRest) {
    quizOpen();
    push(PktType::SC_BeginAnswer, pkt::SC_BeginAnswer{5});
    later(3);
    EXPECT_EQ(phases_.back(), (Phase{2, AnswerDataPool::kReadyText}));
    later(2);
    EXPECT_EQ(phases_.back(), (Phase{0, AnswerDataPool::kReadyText}));
    push(PktType::SC_BeginAnswerPos, question(1, 1, 2, 10, 5));
    // Emptied so that the comparison below sees just what the one jump raises.
    phases_.clear();
    // 12 seconds against 10 of answer time: the answer phase reports 0, the excess of 2 is taken
    // from the rest of 5, and the rest reports 3. Both phases are raised in that order within the
    // same step.
    later(12);
    EXPECT_EQ(phases_, (std::vector<Phase>{{0, AnswerDataPool::kAnswerText}, {3, AnswerDataPool::kRestText}}))
        << "two seconds past the answer time come off the rest";
    EXPECT_TRUE(AnswerDataPool::get().getStartWaiting());
    // The cost time is the real time since the question arrived. It is not capped at the 10
    // seconds allowed.
    EXPECT_EQ(AnswerDataPool::get().getCostTime(), 12);
    // 3 seconds of rest minus 10 is held at 0, not negative. Question 1 of 2 is not the last, so
    // the quiz does not end here and waits for the next question packet.
    later(10);
    EXPECT_EQ(phases_.back(), (Phase{0, AnswerDataPool::kRestText})) << "stays at 0 until the next question";
    EXPECT_EQ(ends_, 0);
}

// Question 2 of 2 leaves 2 - 2 = 0 remaining. When its 10 seconds are up, the 5 seconds of rest in
// the packet are ignored and the over phase comes with -1 in place of a time. The pool marks the
// quiz as over by itself, with no packet telling it to, and raises the end once.
TEST_F(QuizStateTest, TheLastQuestionHasNoRestAndEndsThePlayersQuiz) {
    quizOpen();
    push(PktType::SC_BeginAnswerPos, question(3, 2, 2, 10, 5));
    ASSERT_TRUE(AnswerDataPool::get().getCurData().has_value());
    EXPECT_EQ(AnswerDataPool::get().getCurData()->remainNum, 0);
    EXPECT_EQ(AnswerDataPool::get().getCurData()->row.title, "彩虹一般有几种颜色？");
    later(10);
    EXPECT_EQ(phases_.back(), (Phase{-1, AnswerDataPool::kOverText}));
    EXPECT_EQ(ends_, 1);
    EXPECT_EQ(AnswerDataPool::get().getIsAnswer(), 1);
    phases_.clear();
    later(5);
    EXPECT_TRUE(phases_.empty()) << "the phases stop once the quiz is over";
    EXPECT_EQ(ends_, 1);
}

// The third field of the countdown packet says that the player's quiz is over. A question that
// arrives afterwards raises no phases, while the button still counts: 600 - 1 = 599 seconds, or 9
// minutes 59.
TEST_F(QuizStateTest, AnOverFlagStopsThePhasesButNotTheTopButton) {
    push(PktType::SC_BeginCountDown, pkt::SC_BeginCountDown{0, 600, 1, 0});
    push(PktType::SC_BeginAnswerPos, question(1, 1, 2));
    phases_.clear();
    buttonTexts_.clear();
    later(1);
    EXPECT_TRUE(phases_.empty());
    EXPECT_EQ(buttonTexts_, (std::vector<std::string>{"9分59秒结束"}));
}

TEST_F(QuizStateTest, ANewQuestionClearsTheAnswerAndAMissingRowIsLoggedNotFatal) {
    quizOpen();
    AnswerDataPool& pool = AnswerDataPool::get();
    // Leftovers of an earlier question. The next question packet must reset all three, or the
    // player would be taken as having answered already.
    pool.setAnswered(true);
    pool.setAnswerId(2);
    pool.setStartWaiting(true);
    std::vector<AnswerQuestion> shown;
    // The handler refers to the local vector, so it is removed under the same owner before the
    // test returns.
    EventManager::registEvent(
        EventHandler([&](const evt::ANSWER_CHANGE_PROBLEM& e) { shown.push_back(e.question); }), this);
    // Row 999 is not in the table: the id is kept, the title stays empty and the event is still
    // raised. The remaining count comes from the packet alone, 20 - 4 = 16, so it is right even
    // without a row.
    push(PktType::SC_BeginAnswerPos, question(999, 4, 20, 15, 5));
    EventManager::removeObjectAllFunc(EVT::ANSWER_CHANGE_PROBLEM, this);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].row.defineid, 999);
    EXPECT_EQ(shown[0].row.title, "");
    EXPECT_EQ(shown[0].remainNum, 16);
    EXPECT_EQ(shown[0].totalCd, 15);
    EXPECT_FALSE(pool.getAnswered());
    EXPECT_EQ(pool.getAnswerId(), 0);
    EXPECT_FALSE(pool.getStartWaiting());
    EXPECT_EQ(pool.getAnswerPos(), 4);
}

// Two entries share the player's name. Matching by name would give place 1 and score 90; matching
// by id gives place 2 and score 40. Places count from 1, and 0 means not listed.
TEST_F(QuizStateTest, TheOwnPlaceIsFoundByIdSoAnotherServersNamesakeIsNotTakenForThePlayer) {
    PlayerData::get().name = "我";
    std::vector<std::int64_t> places;
    EventManager::registEvent(
        EventHandler([&](const evt::ANSWER_ANSWER_RANK& e) { places.push_back(e.place); }), this);
    // A score that differs from both entries, so that 40 can come only from the player's own row.
    AnswerDataPool::get().setMyScore(7);
    push(PktType::SC_OpenAnswerRankRet,
         pkt::SC_OpenAnswerRankRet{{entry("other-server", "我", 90), entry("role-me", "我", 40)}});
    EXPECT_EQ(places.back(), 2);
    EXPECT_EQ(AnswerDataPool::get().getMyScore(), 40);
    push(PktType::SC_OpenAnswerRankRet, pkt::SC_OpenAnswerRankRet{{entry("other-server", "我", 95)}});
    EXPECT_EQ(places.back(), 0);
    EXPECT_EQ(AnswerDataPool::get().getMyScore(), 40) << "kept when not listed";
    EventManager::removeObjectAllFunc(EVT::ANSWER_ANSWER_RANK, this);
}

TEST_F(QuizStateTest, RankRewardsComeFromTheTableOfTheQuizsKind) {
    const struct {
        std::uint8_t bkf;
        std::int64_t rank;
        // The count of the first reward for that rank, or nullopt where the rank earns nothing.
        // The cases sit on the edges of the bands: for kind 0 rank 50 is the last one paid, for
        // kind 1 it is rank 100. Rank 0, a player not listed, gets nothing.
        std::optional<std::int64_t> firstCount;
    } cases[] = {
        {0, 1, 5},
        {0, 3, 3},
        {0, 4, 2},
        {0, 10, 2},
        {0, 50, 1},
        {0, 51, std::nullopt},
        {0, 0, std::nullopt},
        {1, 1, 10},
        {1, 3, 6},
        {1, 100, 1},
        {1, 101, std::nullopt},
    };
    for (const auto& c : cases) {
        // The kind arrives with the opening packet and selects the reward table, so it is sent
        // again for each case.
        quizOpen(c.bkf);
        const auto rewards = AnswerDataPool::get().getRankRewardData(c.rank);
        EXPECT_EQ(rewards.has_value(), c.firstCount.has_value()) << int(c.bkf) << " rank " << c.rank;
        // A mismatch in presence has been reported just above. This check keeps the test from
        // reading an empty optional after that.
        if (rewards && c.firstCount) {
            ASSERT_FALSE(rewards->empty());
            EXPECT_EQ(rewards->front().num, *c.firstCount) << int(c.bkf) << " rank " << c.rank;
        }
    }
}

// Both events feed one vector, so the test also proves the order between player lines and
// broadcasts. An entry with neither speaker id nor speaker name becomes a broadcast, and the
// blacklisted speaker's line raises no event.
TEST_F(QuizStateTest, TheChatLogSkipsTheBlacklistAndSplitsLinesFromBroadcasts) {
    pkt::FriendOne bad{};
    bad.playerid = "bad-guid";
    // Done before the log arrives, because the list is consulted while the log is being taken in.
    FriendDataPool::get().addStrangerToBlacklist(bad);
    std::vector<std::string> heard;
    EventManager::registEvent(
        EventHandler([&](const evt::ANSWER_ANSWER_CHATADD& e) {
            // The event carries a channel, not the text, so the line is looked up in the chat
            // pool.
            heard.push_back(
                ChatDataPool::get().getChatInfo(static_cast<std::uint32_t>(e.channel))->msg.chatstring);
        }),
        this);
    EventManager::registEvent(
        EventHandler([&](const evt::ANSWER_BROADCAST& e) { heard.push_back("*" + e.text); }), this);
    const auto line = [](const std::string& id, const std::string& speaker, const std::string& text) {
        pkt::S2C_ChatRespone said{};
        said.channeltype = CT_Answer;
        said.speakerid = id;
        said.speaker = speaker;
        said.chatstring = text;
        return said;
    };
    push(PktType::SC_OpenAnswerChatLog,
         pkt::SC_OpenAnswerChatLog{
             {line("a", "甲", "骆驼"), line("bad-guid", "坏人", "二"), line("", "", "第一题开始")}});
    EXPECT_EQ(heard, (std::vector<std::string>{"骆驼", "*第一题开始"}));
    EventManager::removeObjectAllFunc(EVT::ANSWER_ANSWER_CHATADD, this);
    EventManager::removeObjectAllFunc(EVT::ANSWER_BROADCAST, this);
}

// While the start countdown runs, a press gives a tip and sends no request. Once it has reached 0
// the press sends one, and the window opens on the server's reply.
TEST_F(QuizStateTest, TheButtonOpensTheQuizOnlyOnceTheStartCountdownIsOver) {
    push(PktType::SC_BeginCountDown, pkt::SC_BeginCountDown{30, 600, 0, 0});
    AnswerDataPool::openAnswerModule();
    client_->step();
    EXPECT_EQ(client_->sentCount(PktType::CS_OpenAnswerUI), 0u);
    ASSERT_FALSE(tips_.empty());
    EXPECT_EQ(tips_.back(), AnswerDataPool::kNotOpen);
    later(30);
    AnswerDataPool::openAnswerModule();
    client_->step();
    EXPECT_EQ(client_->sentCount(PktType::CS_OpenAnswerUI), 1u);
    push(PktType::SC_OpenAnswerUIRet, pkt::SC_OpenAnswerUIRet{3, 20});
    EXPECT_TRUE(client_->isOpen(eUI::UI_AnswerMainUI));
}

TEST_F(QuizStateTest, TheEntryStepShowsTheButtonFromTheKeptCountdowns) {
    push(PktType::SC_BeginCountDown, pkt::SC_BeginCountDown{0, 600, 0, 0});
    client_->enterLoginScene();
    client_->step();
    // Drops the signals raised by the countdown packet, so that the button state checked below can
    // come only from the entry step.
    forgetSignals();
    EnterMainCall::run();
    EXPECT_EQ(topButton(AnswerDataPool::kTopButton), true);
}

// Leaving the main scene stops the timer but keeps the current question in the pool. A change of
// account empties both the question and the countdowns, so nothing of one player's quiz reaches
// the next.
TEST_F(QuizStateTest, TheStateOutlivesTheMainScenesExitButNotAnotherAccount) {
    quizOpen();
    push(PktType::SC_BeginAnswerPos, question(1, 1, 2));
    client_->enterLoginScene();
    client_->step();
    EXPECT_FALSE(AnswerDataPool::get().timerRunning());
    EXPECT_TRUE(AnswerDataPool::get().getCurData().has_value());
    MainSceneExit::accountChanged();
    EXPECT_FALSE(AnswerDataPool::get().getCurData().has_value());
    EXPECT_EQ(AnswerDataPool::get().endCd(), 0);
}

}  // namespace
}  // namespace timedevents
