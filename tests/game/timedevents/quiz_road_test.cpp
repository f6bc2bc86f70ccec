// A player over the devserver takes a quiz of two questions to its end: the chat log on opening, a right
// answer with its score, a wrong one, the end of the last answer time and the ranking.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServerQuiz.h"

#include "app/ui/GameUI/eUI.h"
#include "app/ui/answer/AnswerDataPool.h"
#include "app/ui/answer/AnswerMsg.h"
#include "app/ui/answer/AnswerRankUI.h"
#include "app/ui/answer/AnswerWindowIds.h"
#include "app/ui/chat/ChatMsg.h"

#include "engine/ui/ListView.h"
#include "engine/ui/TableView.h"

namespace {

using QuizRoadTest = LoginRoadFixture;

// The server moves on only when the test tells it to, and its messages arrive some time later.
// Each action is therefore followed by a wait on the state it should change before anything is
// checked.
TEST_F(QuizRoadTest, TwoQuestionsToTheEnd) {
    ASSERT_NE(logInToMainCity(), nullptr);
    AnswerDataPool& pool = AnswerDataPool::get();
    // No start countdown and 600 seconds to run, so the quiz is under way as soon as the message
    // arrives.
    ASSERT_TRUE(devserver::quiz::begin(server, 0, 600));
    ASSERT_TRUE(waitFor([&] { return pool.endCd() > 0 && pool.getReadyTime() > 0; }));
    AnswerDataPool::openAnswerModule();
    ASSERT_TRUE(waitFor([&] { return client.isOpen(eUI::UI_AnswerMainUI); }));
    ASSERT_TRUE(idle());
    auto* chat = dynamic_cast<engine::ui::ListView*>(client.find("//ListView_chat"));
    ASSERT_NE(chat, nullptr);
    ASSERT_TRUE(waitFor([&] { return chat->getItemCount() == 2; })) << "the broadcast and a player's line";

    ASSERT_TRUE(devserver::quiz::pushQuestion(server, 1));
    ASSERT_TRUE(waitFor([&] { return pool.getAnswerPos() == 1; }));
    ASSERT_TRUE(client.tap("//Button_1"));
    // The score comes with the server's answer, so reaching 10 shows that the choice went there
    // and back.
    ASSERT_TRUE(waitFor([&] { return pool.getMyScore() == 10; })) << "option 1 is right";
    EXPECT_TRUE(pool.getAnswerRight());
    ASSERT_TRUE(waitFor([&] { return chat->getItemCount() == 3; })) << "the answer echoed in the quiz chat";

    ASSERT_TRUE(devserver::quiz::pushQuestion(server, 2));
    ASSERT_TRUE(waitFor([&] { return pool.getAnswerPos() == 2; }));
    // The popup and the tip are closed so that nothing lies over the button tapped next.
    client.close(eUI::UI_CommonAwardTips);
    client.close(eUI::UI_CommonUIShowTips);
    ASSERT_TRUE(client.tap("//Button_2"));
    // A wrong answer leaves the score at 10, so the wait is on the recorded choice instead.
    ASSERT_TRUE(waitFor([&] { return pool.getAnswerId() == 2; }));
    EXPECT_FALSE(pool.getAnswerRight()) << "option 3 was right";
    EXPECT_EQ(pool.getMyScore(), 10);

    // No further question is pushed after the second of two, so the quiz ends for the player when
    // this answer time runs out, well before the 600 seconds are over.
    ASSERT_TRUE(waitFor([&] { return pool.getIsAnswer() == 1; }, 5)) << "the last answer time runs out";
    EXPECT_EQ(client.text("//timeDesc"), "答题已结束");
    EXPECT_FALSE(client.find("//Button_1")->isVisible());

    client.close(eUI::UI_CommonUIShowTips);
    ASSERT_TRUE(client.tap("//Button_rank"));
    // The ranking is asked for by the tap and is empty until the reply, so the table is read only
    // after it has arrived.
    ASSERT_TRUE(waitFor([&] { return pool.getRankData().has_value(); }));
    auto rank = client.window<AnswerRankUI>(eUI::UI_AnswerRankUI);
    ASSERT_TRUE(rank);
    EXPECT_EQ(rank->rankTable()->numberOfCells(), 3u);
    EXPECT_EQ(client.text("//Panel_root/myRank"), "2");
}

}  // namespace
