// The quiz window and its ranking: what each opening shows from the pool, the answer touch and its gates,
// the result, the chat with its limit and its text pieces, and the ranking's two tabs.

#include "game/timedevents/quiz_fixture.h"

#include "app/public/ChatPacket.h"
#include "app/public/LoginPacket.h"
#include "app/public/QuizPacket.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginEvents.h"
#include "app/ui/LoginModule/MainMsg.h"
#include "app/ui/answer/AnswerMainUI.h"
#include "app/ui/answer/AnswerRankUI.h"
#include "app/ui/answer/AnswerWindowIds.h"
#include "app/ui/chat/Chat.h"
#include "app/ui/chat/ChatDataPool.h"

#include "support/ProbeWindow.h"

#include "engine/ui/ListView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace timedevents {
namespace {

// Adds to the quiz fixture the steps these tests share: opening the window by way of the server's
// reply, and looking up its nodes by path.
class QuizWindowTest : public QuizTest {
  protected:
    // The window is opened by pushing the reply, whose rank and score it shows. Tests that go on
    // to read the window assert on the returned pointer first.
    std::shared_ptr<AnswerMainUI> openQuiz(std::uint32_t rank = 0, std::uint32_t score = 0) {
        push(PktType::SC_OpenAnswerUIRet, pkt::SC_OpenAnswerUIRet{rank, score});
        clearCover();
        return client_->window<AnswerMainUI>(eUI::UI_AnswerMainUI);
    }
    // A node that does not exist counts as not shown, so a false result alone does not prove that
    // the node is there and hidden.
    bool shown(const std::string& path) {
        engine::Node* node = client_->find(path);
        return node != nullptr && node->isVisible();
    }
    // Null when the node is missing or is not a list, so check it before use.
    engine::ui::ListView* chat() {
        return dynamic_cast<engine::ui::ListView*>(client_->find("//ListView_chat"));
    }
};

// Covers how one chat string is cut into runs. A bracketed number becomes a face only if that face
// exists: [3] does, [99] stays text. A closing bracket ends a piece even without an opening one,
// so "a]b[2]" gives "a]", "b" and face 2. Tags such as <b> are kept as plain characters.
TEST_F(QuizWindowTest, ChatPiecesTakeNumberedFacesOnlyAndAGuildLineNeedsItsNameAndLevel) {
    using Run = ChatMarkup::Run;
    const struct {
        const char* text;
        // Each run is a face number and a text. Number 0 marks a text run, and a face run has an
        // empty text.
        std::vector<Run> runs;
        // Filled just for a guild line that is complete: "$ann_gh:$/g1/青龙/5" has four parts
        // between slashes and becomes the recruiting sentence. With the level missing, or not
        // written in digits, the string is shown as it came and carries no parameters.
        std::size_t params;
    } cases[] = {
        {"骆驼[3]", {{0, "骆驼"}, {3, ""}}, 0},
        {"[../face/3]", {{0, "[../face/3]"}}, 0},
        {"a]b[2]", {{0, "a]"}, {0, "b"}, {2, ""}}, 0},
        {"a[99]b", {{0, "a[99]"}, {0, "b"}}, 0},
        {"<b>粗</b>", {{0, "<b>粗</b>"}}, 0},
        {"$ann_gh:$/g1/青龙/5", {{0, "青龙军团招募成员，军团等级5级，快来加入吧！"}}, 4},
        {"$ann_gh:$/g1/青龙", {{0, "$ann_gh:$/g1/青龙"}}, 0},
        {"$ann_gh:$/g1/青龙/五", {{0, "$ann_gh:$/g1/青龙/五"}}, 0},
    };
    for (const auto& c : cases) {
        const AnswerMainUI::Pieces pieces = AnswerMainUI::analyzeString(c.text);
        EXPECT_EQ(pieces.runs, c.runs) << c.text;
        EXPECT_EQ(pieces.params.size(), c.params) << c.text;
    }
}

// No question has arrived, so the number left is a fixed 20 and the time comes from the 8-second
// ready packet. Rank 0 is shown as not listed, while the score is taken as sent.
TEST_F(QuizWindowTest, BeforeTheFirstQuestionItShowsTwentyLeftAndTheReadyCountdown) {
    quizOpen();
    push(PktType::SC_BeginAnswer, pkt::SC_BeginAnswer{8});
    auto window = openQuiz(0, 15);
    ASSERT_TRUE(window);
    EXPECT_EQ(client_->text("//myProblem"), "20");
    EXPECT_EQ(client_->text("//timeCountDown"), "8秒");
    EXPECT_EQ(client_->text("//timeDesc"), "准备时间：");
    EXPECT_EQ(client_->text("//myRank"), "未上榜");
    EXPECT_EQ(client_->text("//myScore"), "15");
    EXPECT_FALSE(shown("//Button_1"));
    EXPECT_FALSE(shown("//problemDesc"));
}

// Question 3 of 20 leaves 17. The window opens before any time has passed, so the countdown shows
// the full 12 seconds. The letter before each answer is added for display; the result mark stays
// hidden until there is a result.
TEST_F(QuizWindowTest, DuringAQuestionItShowsTheFullAnswerTimeAndTheFourAnswers) {
    quizOpen();
    push(PktType::SC_BeginAnswerPos, question(2, 3, 20, 12));
    auto window = openQuiz(4, 30);
    ASSERT_TRUE(window);
    EXPECT_EQ(client_->text("//myProblem"), "17");
    EXPECT_EQ(client_->text("//timeCountDown"), "12秒");
    EXPECT_EQ(client_->text("//problemDesc"), "一年中白昼最长的节气是？");
    EXPECT_EQ(client_->text("//Button_2/answer"), "B: 夏至");
    EXPECT_EQ(client_->text("//myRank"), "4");
    EXPECT_TRUE(shown("//Button_4"));
    EXPECT_FALSE(shown("//Button_4/resultTip"));
}

// The question packet is the one that gives 17 left in the test above, but the over flag sent
// before it wins: the window shows 0, no time and no question.
TEST_F(QuizWindowTest, AnOverQuizShowsNoQuestionNoTimeAndTheOverText) {
    push(PktType::SC_BeginCountDown, pkt::SC_BeginCountDown{0, 600, 1, 0});
    push(PktType::SC_BeginAnswerPos, question(2, 3, 20));
    auto window = openQuiz();
    ASSERT_TRUE(window);
    EXPECT_EQ(client_->text("//myProblem"), "0");
    EXPECT_EQ(client_->text("//timeCountDown"), "");
    EXPECT_EQ(client_->text("//timeDesc"), "答题已结束");
    EXPECT_FALSE(shown("//problemDesc"));
    EXPECT_FALSE(shown("//Button_1"));
}

// One touch sends two packets: the choice, and the answer's text for the quiz channel without its
// letter. The second touch is refused although no result has arrived, so it is the sending that
// closes the question, not the server's reply.
TEST_F(QuizWindowTest, AnAnswerIsSentOnceAndPostedToTheQuizChat) {
    quizOpen();
    push(PktType::SC_BeginAnswerPos, question(1, 1, 2, 10));
    auto window = openQuiz();
    ASSERT_TRUE(window);
    // These 4 seconds must come back as the time cost in the packet.
    later(4);
    ASSERT_TRUE(client_->tap("//Button_1"));
    client_->step();
    const auto sent = client_->lastSent<pkt::CS_ChooseAnswer>(PktType::CS_ChooseAnswer);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->pos, 1u);
    EXPECT_EQ(sent->timecost, 4u);
    EXPECT_EQ(sent->selectNo, 1u);
    const auto said = client_->lastSent<pkt::C2S_ChatRequest>(PktType::C2S_ChatRequest);
    ASSERT_TRUE(said.has_value());
    EXPECT_EQ(said->channeltype, static_cast<std::uint32_t>(CT_Answer));
    EXPECT_EQ(said->chatstring, "骆驼");
    clearCover();
    ASSERT_TRUE(client_->tap("//Button_2"));
    client_->step();
    EXPECT_EQ(client_->sentCount(PktType::CS_ChooseAnswer), 1u);
    ASSERT_FALSE(tips_.empty());
    EXPECT_EQ(tips_.back(), AnswerMainUI::kAlreadyAnswered);
}

// 11 seconds against 10 of answer time puts the touch in the rest. The button still takes the
// touch, and the player gets a tip instead of a packet.
TEST_F(QuizWindowTest, ATouchInTheRestTimeSendsNothing) {
    quizOpen();
    push(PktType::SC_BeginAnswerPos, question(1, 1, 2, 10));
    auto window = openQuiz();
    ASSERT_TRUE(window);
    later(11);
    clearCover();
    ASSERT_TRUE(client_->tap("//Button_3"));
    client_->step();
    EXPECT_EQ(client_->sentCount(PktType::CS_ChooseAnswer), 0u);
    ASSERT_FALSE(tips_.empty());
    EXPECT_EQ(tips_.back(), AnswerMainUI::kResting);
}

// The reply names the touched button as the right one and even lists a reward, so the error code
// alone must suppress the mark and the popup. It must also undo the lock set when the answer was
// sent, or the second touch would send nothing.
TEST_F(QuizWindowTest, AnAnswerTheServerRefusedIsNeitherRightNorWrongAndMayBeGivenAgain) {
    quizOpen();
    push(PktType::SC_BeginAnswerPos, question(1, 1, 2, 10));
    openQuiz(0, 4);
    ASSERT_TRUE(client_->tap("//Button_1"));
    pkt::SC_ChooseAnswerRet refused{};
    refused.rightno = 1;
    refused.score = 4;
    refused.errcode = 3;
    refused.enclist = {{4, 40101, 2}};
    push(PktType::SC_ChooseAnswerRet, refused);
    EXPECT_FALSE(takePopup().has_value()) << "a refused answer showed rewards";
    ASSERT_FALSE(tips_.empty());
    EXPECT_EQ(tips_.back(), gamedata::getConsStr(112400));
    EXPECT_FALSE(shown("//Button_1/resultTip"));
    clearCover();
    ASSERT_TRUE(client_->tap("//Button_2"));
    client_->step();
    // One packet for the refused touch and one for the new touch.
    EXPECT_EQ(client_->sentCount(PktType::CS_ChooseAnswer), 2u) << "the refused answer closed the question";
}

// Plays two questions, one right and one wrong, and then reopens the window. The result is held
// outside the window: the new one marks the choice again and still refuses another answer.
TEST_F(QuizWindowTest, ARightAnswerShowsItsRewardsAndAWrongOneACrossAndBothAreKeptForTheNextOpening) {
    quizOpen();
    push(PktType::SC_BeginAnswerPos, question(1, 1, 2, 10));
    openQuiz();
    ASSERT_TRUE(client_->tap("//Button_1"));
    pkt::SC_ChooseAnswerRet right{};
    right.rightno = 1;
    right.score = 10;
    right.enclist = {{4, 40101, 2}};
    push(PktType::SC_ChooseAnswerRet, right);
    const auto rewards = takePopup();
    ASSERT_TRUE(rewards.has_value());
    EXPECT_EQ(*rewards, (std::vector<RewardEntry>{{4, 40101, 2}}));
    EXPECT_EQ(client_->text("//myScore"), "10");
    EXPECT_TRUE(shown("//Button_1/resultTip"));
    auto* chosen = dynamic_cast<engine::ui::Widget*>(client_->find("//Button_1"));
    ASSERT_NE(chosen, nullptr);
    // The chosen button is switched off after the result, so it can't be touched again for this
    // question.
    EXPECT_FALSE(chosen->isTouchEnabled());

    // A new question frees the buttons. Answer 4 is chosen while 2 is right, so the two stay
    // distinguishable in the checks after reopening.
    push(PktType::SC_BeginAnswerPos, question(2, 2, 2, 10));
    clearCover();
    ASSERT_TRUE(client_->tap("//Button_4"));
    pkt::SC_ChooseAnswerRet wrong{};
    wrong.rightno = 2;
    wrong.score = 10;
    push(PktType::SC_ChooseAnswerRet, wrong);
    EXPECT_FALSE(takePopup().has_value());
    ASSERT_FALSE(tips_.empty());
    EXPECT_EQ(tips_.back(), AnswerMainUI::kWrong);

    client_->close(eUI::UI_AnswerMainUI);
    client_->step();
    openQuiz(0, 10);
    EXPECT_TRUE(shown("//Button_4/resultTip")) << "the chosen answer is marked again";
    // The mark sits on the player's choice. The right answer is not pointed out.
    EXPECT_FALSE(shown("//Button_2/resultTip"));
    clearCover();
    ASSERT_TRUE(client_->tap("//Button_2"));
    client_->step();
    // Two questions, two packets: the touch after reopening added none.
    EXPECT_EQ(client_->sentCount(PktType::CS_ChooseAnswer), 2u);
    EXPECT_EQ(tips_.back(), AnswerMainUI::kAlreadyAnswered);
}

// Twelve lines are pushed into a list that holds eleven, so the first has already gone when the
// broadcast arrives, and the broadcast pushes out one more. The count therefore stays at the limit
// both times.
TEST_F(QuizWindowTest, TheChatHoldsElevenEntriesAndBroadcastsComeOnlyWhileTheWindowIsShown) {
    openQuiz();
    PlayerData::get().name = "我";
    for (int i = 1; i <= 12; ++i) {
        pkt::S2C_ChatRespone said{};
        said.channeltype = CT_Answer;
        said.speakerid = "id-" + std::to_string(i);
        // The last line carries the player's own name, so lines of both kinds pass through the
        // list.
        said.speaker = i == 12 ? "我" : "路人";
        said.chatstring = "第" + std::to_string(i) + "句[2]";
        push(PktType::S2C_ChatRespone, said);
    }
    ASSERT_NE(chat(), nullptr);
    EXPECT_EQ(chat()->getItemCount(), AnswerMainUI::kMostChatLines);
    // A broadcast comes by another packet than the players' lines but lands in the same list.
    push(
        PktType::SC_PlayerChatRespone,
        pkt::SC_PlayerChatRespone{static_cast<std::uint8_t>(EChatChannelType::ActivityMsg), "第二题开始", 0});
    EXPECT_EQ(chat()->getItemCount(), AnswerMainUI::kMostChatLines) << "the oldest makes room";
    // New entries are added at the end, so the last item is the broadcast. It has no further nodes
    // beside its text.
    const engine::Node::Ptr last = chat()->getItems().back();
    ASSERT_EQ(last->getChildren().size(), 1u) << "a broadcast holds only its text";
    EXPECT_EQ(last->getChildren().front()->getName(), "RichText_chat");
}

// The window opens with what the pool holds, here nothing, while the request is on its way. The
// reply then fills the table that is already open, without reopening the window.
TEST_F(QuizWindowTest, TheRankingShowsTheHeldListFirstAndRedrawsOnceForTheReply) {
    quizOpen();
    openQuiz();
    ASSERT_TRUE(client_->tap("//Button_rank"));
    client_->step();
    EXPECT_EQ(client_->sentCount(PktType::CS_OpenAnswerRank), 1u);
    auto rank = client_->window<AnswerRankUI>(eUI::UI_AnswerRankUI);
    ASSERT_TRUE(rank);
    EXPECT_EQ(rank->rankTable()->numberOfCells(), 0u) << "no ranking arrived yet";
    pkt::RankData far = entry("rival", "远方", 50);
    far.gsname = "云海二服";
    push(PktType::SC_OpenAnswerRankRet, pkt::SC_OpenAnswerRankRet{{far, entry("role-me", "我", 20)}});
    EXPECT_EQ(rank->rankTable()->numberOfCells(), 2u);
    EXPECT_EQ(rank->curPage(), 1);
}

TEST_F(QuizWindowTest, TheRewardTabCrownsTheFirstThreeAndListsTheTableOfTheQuizsKind) {
    // A table cell wraps its row as its first child. Returns null for a cell that is absent or
    // empty, which the caller asserts on.
    const auto rowOf = [](AnswerRankUI& rank, std::size_t index) -> engine::Node* {
        engine::ui::TableViewCell* cell = rank.rewardTable()->cellAtIndex(index);
        return cell != nullptr && !cell->getChildren().empty() ? cell->getChildren().front().get() : nullptr;
    };
    // The crown goes to rows for a single place among the first three, not to the first three
    // rows: for kind 1 the second row covers places 2 to 3 and shows its range as text instead.
    const struct {
        std::uint8_t bkf;
        std::size_t rows;
        std::size_t index;
        bool crown;
        const char* range;
    } cases[] = {
        {0, 5, 0, true, "第1名"},
        {0, 5, 2, true, "第3名"},
        {0, 5, 3, false, "第4-10名"},
        {1, 4, 1, false, "第2-3名"},
    };
    for (const auto& c : cases) {
        quizOpen(c.bkf);
        client_->open(eUI::UI_AnswerRankUI);
        client_->step();
        auto rank = client_->window<AnswerRankUI>(eUI::UI_AnswerRankUI);
        ASSERT_TRUE(rank);
        // Switches to the reward tab, whose table is read below.
        rank->onFuncEvent(2);
        EXPECT_EQ(rank->rewardTable()->numberOfCells(), c.rows) << int(c.bkf);
        engine::Node* row = rowOf(*rank, c.index);
        ASSERT_NE(row, nullptr) << c.range;
        auto* label = dynamic_cast<engine::ui::Text*>(row->getChildByName("Text_Sort"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(row->getChildByName("Image_rank_35")->isVisible(), c.crown) << c.range;
        EXPECT_EQ(label->isVisible(), !c.crown) << c.range;
        // The text is set even where the crown hides the label.
        EXPECT_EQ(label->getString(), c.range);
        // Closed after each case, so that the next one opens a window for its own kind.
        client_->close(eUI::UI_AnswerRankUI);
        client_->step();
    }
}

}  // namespace
}  // namespace timedevents
