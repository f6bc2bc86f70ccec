/*
 * Draws the quiz window and turns a press on an option into an answer. The data pool owns the
 * quiz's progress and reaches the window through events, while build draws whatever state the pool
 * already holds, so the window can be closed and reopened during a quiz. Choosing an option sends
 * its text to the chat and its number to the server; the reply then marks the option, and the pool
 * keeps the result for the next opening. Chat and broadcast lines are clones of one hidden model,
 * added to a list of limited length. Options are numbered 1 to 4 throughout, with 0 for no choice,
 * and are reduced by one only to index arrays and columns.
 */
#include "app/ui/answer/AnswerMainUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/Openers.h"
#include "app/public/QuizPacket.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/answer/AnswerDataPool.h"
#include "app/ui/answer/AnswerMsg.h"
#include "app/ui/chat/Chat.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <charconv>

HG_REGISTER_WINDOW(AnswerMainUI);

namespace {

constexpr std::string_view kGuildMark = "$ann_gh:$";
constexpr std::int64_t kTextRefused = 112400;
// A broadcast wider than this is wrapped.
constexpr float kBroadcastWidth = 500;
constexpr const char* kLetters[] = {"A", "B", "C", "D"};

// Empty parts are kept, so positions stay fixed: "a//b" gives "a", "" and "b". A text without the
// mark comes back as a single part.
std::vector<std::string> splitAt(std::string_view text, char mark) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(mark, from);
        parts.emplace_back(
            text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) {
            return parts;
        }
        from = at + 1;
    }
}

// The number must fill the whole text: "12" passes, while "12a", an empty text and a value too
// large for 64 bits fail. The value may have been written even on failure ("12a" leaves 12), so
// use it only when this returns true.
bool wholeNumber(const std::string& text, std::int64_t& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc{} && ptr == end;
}

// Takes the option counted from 0; anything above 2 gives the D column. The result refers into the
// row, which must outlive it.
const std::string& columnOf(const QuweiDatiRow& row, std::size_t option) {
    switch (option) {
        case 0:
            return row.dati_A;
        case 1:
            return row.dati_B;
        case 2:
            return row.dati_C;
        default:
            return row.dati_D;
    }
}

}  // namespace

AnswerMainUI::Pieces AnswerMainUI::analyzeString(std::string_view text) {
    Pieces pieces;
    std::string shown(text);
    if (text.find(kGuildMark) != std::string_view::npos) {
        const std::vector<std::string> parts = splitAt(text, '/');
        std::int64_t level = 0;
        // The length is checked first, so parts[3] is read only when it exists.
        // "$ann_gh:$/7/Wolves/12" splits into the mark, "7", "Wolves" and "12"; the params become
        // "1", "7", "Wolves", "12", and the shown line is built from Wolves and 12.
        const bool formed = parts.size() >= 4 && wholeNumber(parts[3], level);
        if (formed) {
            pieces.params.emplace_back("1");
            pieces.params.insert(pieces.params.end(), parts.begin() + 1, parts.end());
            shown = gamedata::getConsStr(kGuildText, {parts[2], level});
        } else {
            // Without a guild name and a level the line cannot be formed; it stays the player's text.
            engine::log::error("quiz chat: a guild recruitment line with {} parts is shown as plain text",
                               parts.size());
        }
    }
    pieces.runs = ChatMarkup::pieces(shown);
    return pieces;
}

void AnswerMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//barNode"),
        .myScore = binder.ref<engine::ui::Text>("//myScore"),
        .myRank = binder.ref<engine::ui::Text>("//myRank"),
        .myProblem = binder.ref<engine::ui::Text>("//myProblem"),
        .problemDesc = binder.ref<engine::ui::Text>("//problemDesc"),
        .timeDesc = binder.ref<engine::ui::Text>("//timeDesc"),
        .timeCountDown = binder.ref<engine::ui::Text>("//timeCountDown"),
        .chat = binder.ref<engine::ui::ListView>("//ListView_chat"),
        .model = binder.ref<engine::ui::Widget>("//Panel_model"),
    };
    // Read before the first answerCountDown call below, which centres the phase label within this
    // width.
    answerWidth_ = binder.need<engine::ui::Widget>("//Panel_answer")->getContentSize().width;
    // The model only serves as a template. Its clones must be made visible one by one, as the two
    // methods that add lines do.
    widgets_->model->setVisible(false);
    for (int i = 1; i <= 4; ++i) {
        const std::string name = "//Button_" + std::to_string(i);
        const Option& option = options_.emplace_back(Option{
            .button = binder.ref<engine::ui::Widget>(name),
            .answer = binder.ref<engine::ui::Text>(name + "/answer"),
            .resultTip = binder.ref<engine::ui::ImageView>(name + "/resultTip"),
        });
        // The handler captures the number and not the option reference, because the vector may
        // move its elements when the next option is added.
        DialogParts::onClick(option.button, [this, i] { choose(i); });
    }
    binder.onClick("//Button_rank", [] { AnswerDataPool::get().openRankUI(); });
    binder.onClick("//Button_back", [this] { close(); });
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(kHelp); });

    registEvent([this](const evt::ANSWER_CHANGE_PROBLEM& e) { changeProblem(e.question); });
    registEvent([this](const evt::ANSWER_ANSWER_COUNTDOWN& e) { answerCountDown(e.seconds, e.textId); });
    registEvent([this](const evt::ANSWER_ANSWER_RET& e) { answerRet(e.reply); });
    registEvent([this](const evt::ANSWER_ANSWER_END& e) { problemShow(e.shown); });
    registEvent([this](const evt::ANSWER_UPDATE_RANK& e) { updateRank(e.place); });
    registEvent([this](const evt::ANSWER_ANSWER_CHATADD& e) { addChatToList(e.channel); });
    registEvent([this](const evt::ANSWER_BROADCAST& e) { addBroadcastToList(e.text); });

    // The events above report only what happens from now on; what came before the opening is drawn
    // from the pool here.
    AnswerDataPool& pool = AnswerDataPool::get();
    const pkt::SC_OpenAnswerUIRet& base = pool.getBaseData();
    widgets_->myScore->setString(std::to_string(base.score));
    pool.setMyScore(base.score);
    updateRank(base.rank);
    problemShow(false);
    // Once the quiz is over, the question stays hidden and the label shows the closing text with
    // no time.
    if (pool.getIsAnswer() == 1) {
        widgets_->myProblem->setString("0");
        answerCountDown(-1, AnswerDataPool::kOverText);
    } else {
        answerCountDown(pool.getReadyTime(), AnswerDataPool::kReadyText);
        // Stands until a question brings its own count of those left.
        widgets_->myProblem->setString("20");
        if (pool.getCurData()) {
            // This puts the question's full answer time on the label; the pool's next step
            // replaces it with the time of the phase that is running.
            changeProblem(*pool.getCurData());
        }
    }
    // Must follow changeProblem, which enables the buttons and hides the marks again. If the reply
    // is still outstanding, the stored option is 0 and retTip does nothing.
    if (pool.getAnswered()) {
        retTip(pool.getAnswerId(), pool.getAnswerRight());
    }
}

void AnswerMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 6);
}

// Touches only the question and its options; score, rank, phase label and chat stay as they are.
void AnswerMainUI::problemShow(bool shown) {
    widgets_->problemDesc->setVisible(shown);
    for (const Option& option : options_) {
        option.button->setVisible(shown);
    }
}

void AnswerMainUI::changeProblem(const AnswerQuestion& question) {
    selectedId_ = 0;
    widgets_->myProblem->setString(std::to_string(question.remainNum));
    answerCountDown(question.totalCd, AnswerDataPool::kAnswerText);
    widgets_->problemDesc->setString(question.row.title);
    widgets_->problemDesc->setVisible(true);
    for (std::size_t i = 0; i < options_.size(); ++i) {
        const Option& option = options_[i];
        option.button->setVisible(true);
        // Undoes what retTip did to the option chosen in the previous question.
        option.button->setTouchEnabled(true);
        option.button->setBright(true);
        option.answer->setString(std::string(kLetters[i]) + ": " + columnOf(question.row, i));
        option.resultTip->setVisible(false);
    }
}

void AnswerMainUI::choose(int option) {
    AnswerDataPool& pool = AnswerDataPool::get();
    // selectedId_ covers this window alone, while the pool's flag also blocks a second answer
    // after the window was closed and reopened. This comes before the rest check, so a player who
    // has answered is told that and not that the time ran out.
    if (selectedId_ != 0 || pool.getAnswered()) {
        GlobalFun::showErroTips(kAlreadyAnswered);
        return;
    }
    if (pool.getStartWaiting()) {
        GlobalFun::showErroTips(kResting);
        return;
    }
    // Kept until the reply, which carries only the right option's number and is compared with this
    // one.
    selectedId_ = option;
    if (pool.getCurData()) {
        // Option 2 reads column 1, so the chat gets the text of answer B without its letter.
        ChatLines::sendChatMsg(CT_Answer,
                               columnOf(pool.getCurData()->row, static_cast<std::size_t>(option - 1)), "");
    }
    SendChooseAnswer(static_cast<std::uint32_t>(option));
    pool.setAnswered(true);
}

void AnswerMainUI::answerCountDown(std::int64_t seconds, std::int64_t textId) {
    widgets_->timeCountDown->setString(seconds < 0 ? "" : std::to_string(seconds) + "秒");
    widgets_->timeDesc->setString(gamedata::getConsStr(textId));
    // The widths are read after both texts are set, since they depend on them. With an area of
    // 400, a description of 120 and a time of 40, left is 120 and the time starts at 240, so the
    // pair sits centred.
    const float descWidth = widgets_->timeDesc->getContentSize().width;
    const float timeWidth = widgets_->timeCountDown->getContentSize().width;
    const float left = (answerWidth_ - descWidth - timeWidth) / 2;
    // Anchored at their left edges, so the x positions below are where each text begins.
    widgets_->timeDesc->setAnchorPoint({0, 0.5f});
    widgets_->timeCountDown->setAnchorPoint({0, 0.5f});
    widgets_->timeDesc->setPositionX(left);
    widgets_->timeCountDown->setPositionX(left + descWidth);
}

void AnswerMainUI::answerRet(const pkt::SC_ChooseAnswerRet& reply) {
    widgets_->myScore->setString(std::to_string(reply.score));
    if (reply.errcode != 0) {
        // The server did not take the answer: it is neither right nor wrong, and the question stays open.
        engine::log::error("quiz: the server refused the answer {} (code {})", selectedId_, reply.errcode);
        GlobalFun::showErroTips(GlobalFun::getConsStr(kTextRefused));
        // Clears both marks that choose checks, so the player can answer the same question again.
        selectedId_ = 0;
        AnswerDataPool::get().setAnswered(false);
        return;
    }
    // The server's right option uses the same numbering from 1 as selectedId_.
    const bool right = reply.rightno == selectedId_;
    if (right) {
        std::vector<RewardEntry> rewards;
        for (const pkt::OneReward& reward : reply.enclist) {
            rewards.push_back(CommonAwardTips::make(static_cast<int>(reward.RewardType),
                                                    static_cast<int>(reward.defineid), reward.count));
        }
        showUI(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = rewards});
    } else {
        GlobalFun::showErroTips(kWrong);
    }
    retTip(selectedId_, right);
    // Stored so that build can mark the option again when the window is reopened during this
    // question.
    AnswerDataPool& pool = AnswerDataPool::get();
    pool.setAnswerId(selectedId_);
    pool.setAnswerRight(right);
}

void AnswerMainUI::retTip(int option, bool right) {
    // 0 means there is no answer to mark; the check also keeps the index below within the four
    // options.
    if (option <= 0 || option > 4) {
        return;
    }
    const Option& chosen = options_[static_cast<std::size_t>(option - 1)];
    // Only the chosen button is dimmed and disabled. The others still take presses, which choose
    // turns down with a tip.
    chosen.button->setBright(false);
    chosen.button->setTouchEnabled(false);
    chosen.resultTip->loadTexture(right ? kRightMark : kWrongMark);
    chosen.resultTip->setVisible(true);
}

// Place 0 means the player is not in the ranking, and a text is shown instead of a number.
void AnswerMainUI::updateRank(std::int64_t place) {
    widgets_->myRank->setString(place <= 0 ? gamedata::getConsStr(kNotRankedText) : std::to_string(place));
}

void AnswerMainUI::addChatToList(int channel) {
    const ChatRecord* record = ChatLines::getChatInfo(static_cast<std::uint32_t>(channel));
    if (record == nullptr) {
        return;
    }
    engine::Node::Ptr line = widgets_->model->clone();
    line->setVisible(true);
    // The clone comes back as a plain node, while the bubble is filled through the widget type.
    if (auto* cell = dynamic_cast<engine::ui::Widget*>(line.get())) {
        ChatBubbleCell::fill(*this, *cell, *record, analyzeString(record->msg.chatstring).runs, kLayout);
    }
    appendLine(line);
}

void AnswerMainUI::addBroadcastToList(const std::string& text) {
    engine::Node::Ptr line = widgets_->model->clone();
    // A broadcast has no speaker, so only the model's frame is kept and a single rich text takes
    // the place of its children.
    line->removeAllChildren();
    line->setVisible(true);
    auto rich = engine::ui::RichText::create();
    rich->setName("RichText_chat");
    ChatMarkup::setRichString(*rich, analyzeString(text).runs);
    const engine::Size size = line->getContentSize();
    // A text 720 wide is held to 500 and wrapped, and the line takes on its new height. One 300
    // wide keeps its size and is centred vertically in the model's height.
    if (rich->getLaidOutSize().width > kBroadcastWidth) {
        rich->ignoreContentAdaptWithSize(false);
        rich->setContentSize({kBroadcastWidth, 0});
        // Lays the text out at the fixed width, so that the height read next is that of the
        // wrapped text.
        rich->formatText();
        line->setContentSize({size.width, rich->getLaidOutSize().height});
        rich->setAnchorPoint({0, 0});
        rich->setPosition(0, 0);
    } else {
        rich->setAnchorPoint({0, 0.5f});
        rich->setPosition(0, size.height / 2);
    }
    line->addChild(rich);
    appendLine(line);
}

void AnswerMainUI::appendLine(const engine::Node::Ptr& line) {
    // The oldest line goes before the new one is added, so the list never grows past the limit
    // through this method.
    if (widgets_->chat->getItemCount() >= kMostChatLines) {
        widgets_->chat->removeItem(0);
    }
    widgets_->chat->pushBackCustomItem(line);
    // The layout is refreshed before the jump, so that the bottom it scrolls to includes the new
    // line.
    widgets_->chat->refreshView();
    widgets_->chat->jumpToBottom();
}
