/*
 * Keeps the quiz running on the client whether or not its window is open. A countdown record
 * starts a timer whose steps go through updateTime, which takes the server time passed since the
 * last step off the start or end countdown and, while the player's quiz is unfinished, moves its
 * ready, answer and rest phases on. A question record supplies the times those phases count down.
 * Records are stored before they are announced as events, so a window opened later can draw itself
 * from the stored state.
 */
#include "app/ui/answer/AnswerDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/TimerMgr.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/QuizPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/answer/AnswerMsg.h"
#include "app/ui/answer/AnswerWindowIds.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "config/Config.h"

#include "engine/base/Log.h"

#include <any>
#include <cstdlib>
#include <string>

namespace {

void sendTopButtonText(const std::string& text) {
    EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTNCD{AnswerDataPool::kTopButton, true, text});
}

void sendPhase(std::int64_t seconds, std::int64_t textId) {
    EventManager::sendEvent(evt::ANSWER_ANSWER_COUNTDOWN{seconds, textId});
}

}  // namespace

AnswerDataPool& AnswerDataPool::get() {
    static AnswerDataPool instance;
    return instance;
}

// While the start countdown runs, a press only brings up a tip. Otherwise it asks the server, and
// the window opens when the reply reaches setOpenInfo.
void AnswerDataPool::openModule() {
    if (startCd_ > 0) {
        GlobalFun::showErroTips(kNotOpen);
        return;
    }
    SendOpenAnswerUI();
}

// The reply is stored before the window opens, because the window reads its first score and rank
// from it while it is being built.
void AnswerDataPool::setOpenInfo(const pkt::SC_OpenAnswerUIRet& record) {
    baseData_ = record;
    openWindow(eUI::UI_AnswerMainUI);
}

void AnswerDataPool::setCountDown(const pkt::SC_BeginCountDown& record) {
    startTimer();
    startCd_ = record.countDownTime;
    endCd_ = record.activityendtime;
    isAnswerOk_ = record.isanswerok;
    bkf_ = record.bkf == 1;
    // The updateTime call below measures from this moment, so it subtracts next to nothing and
    // mainly puts the text on the button at once. Measured from the initial 0, it would subtract
    // the whole server time and use up the countdown.
    lastTick_ = GlobalFun::getServerTime();
    showAnswer();
    updateTime();
}

void AnswerDataPool::startTimer() {
    // A new countdown record replaces the running timer; without this its handle would be
    // overwritten and nothing could stop it any more.
    stopTimer();
    auto timer = TimerData::create();
    timer->elapse = kTimerLife;
    timer->TimerMgrFrameFunc = [](int, double) { AnswerDataPool::get().updateTime(); };
    timer_ = TimerMgr::SetTimer(timer);
}

void AnswerDataPool::stopTimer() {
    TimerMgr::KillTimerMgr(timer_);
    timer_ = 0;
}

bool AnswerDataPool::timerRunning() const {
    return timer_ != 0 && TimerMgr::GetTimerByHand(timer_) != nullptr;
}

void AnswerDataPool::showAnswer() const {
    const bool shown = !Config::get().IOSTISHEN && (startCd_ > 0 || endCd_ > 0);
    EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kTopButton, shown});
}

void AnswerDataPool::updateTime() {
    const std::int64_t now = GlobalFun::getServerTime();
    const std::int64_t elapsed = now - lastTick_;
    lastTick_ = now;
    stepTopButton(elapsed);
    // An unset optional does not equal 0, so no phase is stepped before the first countdown
    // record, nor after the quiz is over (1).
    if (isAnswerOk_ == 0) {
        stepPhases(now, elapsed);
    }
}

void AnswerDataPool::stepTopButton(std::int64_t elapsed) {
    // The end countdown stands still until the start countdown is used up, so endCd_ counts from
    // the opening and not from the arrival of the record.
    if (startCd_ > 0) {
        startCd_ -= elapsed;
        sendTopButtonText(startCd_ <= 0 ? "" : GlobalFun::changeCDStr(startCd_) + "开启");
    } else if (endCd_ > 0) {
        endCd_ -= elapsed;
        if (endCd_ <= 0) {
            sendTopButtonText("");
            // Both countdowns are used up by now, so this hides the button.
            showAnswer();
            if (GameScene* scene = GameScene::current()) {
                scene->closeUI(eUI::UI_AnswerRankUI);
                scene->closeUI(eUI::UI_AnswerMainUI);
            }
            stopTimer();
        } else {
            sendTopButtonText(GlobalFun::changeCDStr(endCd_) + "结束");
        }
    }
}

void AnswerDataPool::stepPhases(std::int64_t now, std::int64_t elapsed) {
    if (readyCd_ > 0) {
        // The ready time has its own tick because setReadyTime can come between two steps; the
        // shared elapsed time would also charge it for the seconds before it was set.
        readyCd_ = std::max<std::int64_t>(0, readyCd_ - (now - readyTick_));
        readyTick_ = now;
        sendPhase(readyCd_, kReadyText);
    }
    // Time beyond the end of the answer phase counts towards the rest. With 3 seconds left to
    // answer, 10 of rest and 5 elapsed, answerCd_ goes to -2, carry becomes 2 and the rest drops
    // to 8.
    std::int64_t carry = elapsed;
    if (answerCd_ > 0) {
        answerCd_ -= elapsed;
        costTime_ += elapsed;
        if (answerCd_ <= 0) {
            startWaiting_ = true;
            carry = std::llabs(answerCd_);
            answerCd_ = 0;
        }
        sendPhase(answerCd_, kAnswerText);
    }
    // In the step that ends the answer time this follows the answer notice, so the label finishes
    // on the rest text.
    if (startWaiting_ && remainNum_ > 0) {
        restCd_ = std::max<std::int64_t>(0, restCd_ - carry);
        sendPhase(restCd_, kRestText);
    } else if (startWaiting_ && remainNum_ == 0) {
        // Marks the quiz as finished, so updateTime skips the phases from now on and the end is
        // announced once.
        isAnswerOk_ = 1;
        sendPhase(-1, kOverText);
        EventManager::sendEvent(evt::ANSWER_ANSWER_END{false});
    }
}

void AnswerDataPool::setReadyTime(std::int64_t seconds) {
    readyCd_ = seconds;
    readyTick_ = GlobalFun::getServerTime();
}

// Clears everything that belonged to the previous question before the event goes out, since the
// window checks the answered and waiting flags when an option is pressed.
void AnswerDataPool::setAnswerInfo(const pkt::SC_BeginAnswerPos& record) {
    startWaiting_ = false;
    answered_ = false;
    answerId_ = 0;
    answerRight_ = false;
    restCd_ = record.resttime;
    answerCd_ = record.answertime;
    costTime_ = 0;
    answerPos_ = record.curpos;
    // Both sides are widened to signed 64 bits before subtracting. At question 3 of 20 this gives
    // 17; at the last it gives 0, which makes stepPhases end the quiz instead of resting.
    remainNum_ = static_cast<std::int64_t>(record.total) - static_cast<std::int64_t>(record.curpos);
    AnswerQuestion question;
    if (const QuweiDatiRow* row = getAnswerCurDescData(record.problemNo)) {
        question.row = *row;
    } else {
        // The timing still holds, so the question runs with no texts rather than stalling the quiz.
        engine::log::error("quiz: question {} has no row in quwei_dati", record.problemNo);
        question.row.defineid = record.problemNo;
    }
    question.remainNum = remainNum_;
    question.totalCd = record.answertime;
    curData_ = question;
    EventManager::sendEvent(evt::ANSWER_CHANGE_PROBLEM{*curData_});
}

void AnswerDataPool::setAnswerRetInfo(const pkt::SC_ChooseAnswerRet& reply) {
    myScore_ = reply.score;
    EventManager::sendEvent(evt::ANSWER_ANSWER_RET{reply});
}

// The window opens without waiting for the reply; the list follows through setRankInfo.
void AnswerDataPool::openRankUI() {
    SendOpenAnswerRank();
    openWindow(eUI::UI_AnswerRankUI);
}

void AnswerDataPool::setRankInfo(const pkt::SC_OpenAnswerRankRet& reply) {
    rankList_ = reply.ranklist;
    std::int64_t place = 0;
    // By id: names repeat across the servers of a cross-server quiz.
    const std::string& me = PlayerData::get().getPalyerId();
    for (std::size_t i = 0; i < reply.ranklist.size(); ++i) {
        // The place is the position in the list plus one, so index 4 is place 5. The empty check
        // keeps a player whose id is not known from matching an entry without one.
        if (!me.empty() && reply.ranklist[i].playerid == me) {
            place = static_cast<std::int64_t>(i) + 1;
            myScore_ = reply.ranklist[i].score;
            break;
        }
    }
    EventManager::sendEvent(evt::ANSWER_UPDATE_RANK{place});
    EventManager::sendEvent(evt::ANSWER_ANSWER_RANK{place});
}

std::optional<std::vector<QuweiReward>> AnswerDataPool::getRankRewardData(std::int64_t rank) const {
    const std::string_view name = bkf_ ? QuweiJiangliRow::kCrossTable : QuweiJiangliRow::kTable;
    for (const auto& [id, row] : gamedata::loader().table<QuweiJiangliRow>(name).rows()) {
        if (row->StartRank <= rank && row->EndRank >= rank) {
            return row->Reward1;
        }
    }
    return std::nullopt;
}

const QuweiDatiRow* AnswerDataPool::getAnswerCurDescData(std::int64_t problemNo) const {
    return gamedata::loader().row<QuweiDatiRow>(problemNo);
}

// The timer is stopped first, because the assignment sets the handle back to 0 and would leave the
// timer running.
void AnswerDataPool::reset() {
    stopTimer();
    *this = AnswerDataPool();
}

HG_REGISTER_POOL("AnswerDataPool", [] { AnswerDataPool::get().reset(); });
