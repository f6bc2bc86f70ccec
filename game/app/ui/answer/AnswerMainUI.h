#pragma once

// The quiz window (`AnswerMainUI`, `UI_AnswerMainUI`, no arguments): score, rank, questions left, the phase
// label with its countdown, the question with its four answers A to D, and the quiz chat where the
// players' answers and the server's broadcast lines scroll by.

#include "app/public/QuizPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/answer/AnswerEvents.h"
#include "app/ui/chat/Chat.h"

#include "engine/ui/ListView.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {
class ImageView;
class Text;
}  // namespace engine::ui

class AnswerMainUI : public GameUI {
  public:
    static constexpr const char* kLayout = "answerMainLayer.csb";
    static constexpr std::int64_t kHelp = 44;
    static constexpr std::int64_t kNotRankedText = 110200;
    static constexpr std::int64_t kGuildText = 1232;
    static constexpr std::size_t kMostChatLines = 11;
    static constexpr const char* kAlreadyAnswered = "你已经完成答题";
    static constexpr const char* kResting = "该题已过时，现在处于休息时间";
    static constexpr const char* kWrong = "非常遗憾回答错误";
    static constexpr const char* kRightMark = "common/gougou.png";
    static constexpr const char* kWrongMark = "answer/x.png";

    struct Pieces {
        std::vector<ChatMarkup::Run> runs;
        // A guild recruitment's parameters (1, then the parts after the first); empty otherwise.
        std::vector<std::string> params;
    };
    // A chat text cut at its face tokens, a guild recruitment first turned into its line.
    static Pieces analyzeString(std::string_view text);

    void changeProblem(const AnswerQuestion& question);
    void answerCountDown(std::int64_t seconds, std::int64_t textId);
    void answerRet(const pkt::SC_ChooseAnswerRet& reply);
    void problemShow(bool shown);
    void updateRank(std::int64_t place);
    void addChatToList(int channel);
    void addBroadcastToList(const std::string& text);
    void onShow(const UIArgs& args) override;

    int selectedId() const { return selectedId_; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Text> myScore;
        WidgetRef<engine::ui::Text> myRank;
        WidgetRef<engine::ui::Text> myProblem;
        WidgetRef<engine::ui::Text> problemDesc;
        WidgetRef<engine::ui::Text> timeDesc;
        WidgetRef<engine::ui::Text> timeCountDown;
        WidgetRef<engine::ui::ListView> chat;
        WidgetRef<engine::ui::Widget> model;
    };
    struct Option {
        WidgetRef<engine::ui::Widget> button;
        WidgetRef<engine::ui::Text> answer;
        WidgetRef<engine::ui::ImageView> resultTip;
    };

    void build() override;
    void choose(int option);
    void retTip(int option, bool right);
    void appendLine(const engine::Node::Ptr& line);

    int selectedId_ = 0;
    // Filled in option order when the window is built.
    std::vector<Option> options_;
    std::optional<Widgets> widgets_;
    float answerWidth_ = 0;
};
